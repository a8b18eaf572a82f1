// SPDX-License-Identifier: MIT
// The desktop's own keys and clicks: SendInput on Windows, XTest through xdotool on an X server.
#include "kit/desktop_input.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

#include <vector>
#endif

namespace quintaro::test {

namespace {

// The point in the desktop's own pixels, which the window system counts in: the tests run on one
// screen at the desktop's origin, whose pixels are the toolkit's times the screen's scale.
QPoint DevicePoint(const QWidget& control, QPoint at) {
    return (control.mapToGlobal(QPointF(at)) * control.devicePixelRatioF()).toPoint();
}

// Where xdotool is: under Wine on the host, seen through Wine's drive Z:.
QString Xdotool() {
#ifdef Q_OS_WIN
    for (const char* path : {"Z:/usr/bin/xdotool", "Z:/usr/local/bin/xdotool"}) {
        if (QFileInfo::exists(QString::fromLatin1(path))) {
            return QString::fromLatin1(path);
        }
    }
    return {};
#else
    return QStandardPaths::findExecutable(QStringLiteral("xdotool"));
#endif
}

// Wine starts a program of the host when asked to, but hands back no process to wait for: under
// Wine, what it typed or clicked is waited for as the window receives it.
bool RunXdotool(const QStringList& arguments) {
#ifdef Q_OS_WIN
    QProcess::startDetached(Xdotool(), arguments);
    return true;
#else
    return QProcess::execute(Xdotool(), arguments) == 0;
#endif
}

bool XClick(QPoint point) {
    return RunXdotool({QStringLiteral("mousemove"), QString::number(point.x()),
                       QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// As xdotool names a key: "F2", "Escape", "ctrl+v".
QString XKeyName(QKeyCombination key) {
    QString name;
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) {
        name = QStringLiteral("F") + QString::number(key.key() - Qt::Key_F1 + 1);
    } else if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        name = QChar(u'a' + (key.key() - Qt::Key_A));
    } else {
        name = key.key() == Qt::Key_Escape ? QStringLiteral("Escape") : QStringLiteral("Return");
    }
    if (key.keyboardModifiers().testFlag(Qt::ControlModifier)) {
        name.prepend(QStringLiteral("ctrl+"));
    }
    return name;
}

bool XKey(QKeyCombination key) {
    return RunXdotool({QStringLiteral("key"), XKeyName(key)});
}

#ifdef Q_OS_WIN
constexpr int kDeliveryWaitMs = 10'000;

WORD VirtualKey(Qt::Key key) {
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<WORD>('A' + (key - Qt::Key_A));
    }
    return key == Qt::Key_Escape ? VK_ESCAPE : VK_RETURN;
}

INPUT KeyInput(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

bool SendKey(QKeyCombination key) {
    const bool control = key.keyboardModifiers().testFlag(Qt::ControlModifier);
    std::vector<INPUT> inputs;
    if (control) {
        inputs.push_back(KeyInput(VK_CONTROL, false));
    }
    inputs.push_back(KeyInput(VirtualKey(key.key()), false));
    inputs.push_back(KeyInput(VirtualKey(key.key()), true));
    if (control) {
        inputs.push_back(KeyInput(VK_CONTROL, true));
    }
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) ==
           inputs.size();
}

bool SendClick(QPoint point) {
    SetCursorPos(point.x(), point.y());
    std::vector<INPUT> inputs(2);
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) ==
           inputs.size();
}

// Sees the message that ends an input (a button's or a key's release) come to any of the
// program's windows, before the toolkit looks at it.
class TDeliveryWatch : public QAbstractNativeEventFilter {
public:
    TDeliveryWatch(UINT message, WPARAM key) : FMessage(message), FKey(key) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TDeliveryWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    TDeliveryWatch(const TDeliveryWatch&) = delete;
    TDeliveryWatch& operator=(const TDeliveryWatch&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const MSG& sent = *static_cast<const MSG*>(message);
        if (type == "windows_generic_MSG" && sent.message == FMessage &&
            (FKey == 0 || sent.wParam == FKey)) {
            FSeen = true;
        }
        return false;
    }

    bool Wait() const {
        const QDeadlineTimer deadline(kDeliveryWaitMs);
        while (!FSeen && !deadline.hasExpired()) {
            QTest::qWait(10);
        }
        return FSeen;
    }

private:
    UINT FMessage;
    WPARAM FKey;
    bool FSeen = false;
};
#endif

} // namespace

bool UnderWine() {
#ifdef Q_OS_WIN
    // Wine's own ntdll.dll exports its version; Windows' does not.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

QString DesktopInputMissing() {
#ifdef Q_OS_WIN
    if (!UnderWine()) {
        return {};
    }
#endif
    if (Xdotool().isEmpty()) {
        return QStringLiteral("xdotool, which types and clicks through the X server, is missing");
    }
    return {};
}

bool DesktopClick(const QWidget& control, QPoint at, TClicked clicked) {
    const QPoint point = DevicePoint(control, at);
#ifdef Q_OS_WIN
    const TDeliveryWatch released(WM_LBUTTONUP, 0);
    const bool given = UnderWine() ? XClick(point) : SendClick(point);
#else
    const bool given = XClick(point);
#endif
    if (!given || clicked == TClicked::Blocked) {
        QTest::qWait(1000); // for what the desktop does with a blocked window's click
        return given;
    }
#ifdef Q_OS_WIN
    return released.Wait();
#else
    return true;
#endif
}

bool DesktopKey(QKeyCombination key) {
#ifdef Q_OS_WIN
    const TDeliveryWatch released(WM_KEYUP, VirtualKey(key.key()));
    return (UnderWine() ? XKey(key) : SendKey(key)) && released.Wait();
#else
    return XKey(key);
#endif
}

bool FocusedWindowKey(QKeyCombination key) {
#ifdef Q_OS_WIN
    const TDeliveryWatch released(WM_KEYUP, VirtualKey(key.key()));
    return SendKey(key) && released.Wait();
#else
    return XKey(key);
#endif
}

} // namespace quintaro::test
