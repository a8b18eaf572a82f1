// SPDX-License-Identifier: MIT
// The file dialog worked while it is up: the desktop's from a thread of its own through Windows'
// interfaces, the toolkit's from the event loop the dialog runs.
#include "kit/file_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>

#include <chrono>
#include <thread>
#include <vector>
#endif

namespace quintaro::test {

namespace {

constexpr int kDialogWaitMs = 20'000; // the first dialog of a Wine prefix builds its shell first

QString Shown(QString text) {
    return text.remove(QLatin1Char('&'));
}

#ifdef Q_OS_WIN
QString WindowText(HWND window) {
    std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1);
    GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return QString::fromWCharArray(text.data());
}

QString ClassName(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return QString::fromWCharArray(name);
}

// The desktop's dialog: a window of the dialog class "#32770" of this process, on screen.
HWND FindDesktopDialog() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process != GetCurrentProcessId() || !IsWindowVisible(window) ||
                ClassName(window) != QLatin1String("#32770")) {
                return TRUE;
            }
            *reinterpret_cast<HWND*>(data) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

QStringList DesktopDialogTexts(HWND dialog) {
    QStringList texts;
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            const QString name = ClassName(child);
            if (IsWindowVisible(child) &&
                (name == QLatin1String("Static") || name == QLatin1String("Button"))) {
                *reinterpret_cast<QStringList*>(data) << Shown(WindowText(child));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    texts.removeAll(QString());
    return texts;
}

// Typed as characters, whatever the keyboard's layout, then Return.
void TypeAndConfirm(const QString& text) {
    std::vector<INPUT> inputs;
    for (const QChar unit : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = unit.unicode();
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        inputs.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    for (const DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_RETURN;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The thread touches nothing of the toolkit's: the dialog runs on the window's thread.
void WorkDesktopDialog(const QString& path, TDialogSeen& seen) {
    HWND dialog = nullptr;
    if (!WaitFor([&dialog] { return (dialog = FindDesktopDialog()) != nullptr; }, kDialogWaitMs)) {
        return;
    }
    seen.Shown = true;
    seen.Title = WindowText(dialog);
    seen.Texts = DesktopDialogTexts(dialog);
    if (path.isEmpty()) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    } else {
        SetForegroundWindow(dialog);
        TypeAndConfirm(QDir::toNativeSeparators(path));
    }
    seen.Closed =
        WaitFor([dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, 10'000);
    if (!seen.Closed) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0); // so that the test goes on to fail
    }
}

TDialogSeen WithDesktopDialog(const std::function<void()>& open, const QString& path) {
    TDialogSeen seen;
    std::thread worker(WorkDesktopDialog, path, std::ref(seen));
    open();
    worker.join();
    return seen;
}
#endif

QStringList ToolkitDialogTexts(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        texts << Shown(label->text());
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        texts << Shown(button->text());
    }
    texts.removeAll(QString());
    return texts;
}

// Typed into the file name box and confirmed with the dialog's Open button, as a person does.
void WorkToolkitDialog(QFileDialog& dialog, const QString& path, TDialogSeen& seen) {
    seen.Shown = true;
    seen.Title = dialog.windowTitle();
    seen.Texts = ToolkitDialogTexts(dialog);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (path.isEmpty() || name == nullptr || buttons == nullptr) {
        dialog.reject();
        seen.Closed = path.isEmpty();
        return;
    }
    name->setText(QDir::toNativeSeparators(path));
    buttons->button(QDialogButtonBox::Open)->click();
    if (dialog.isVisible()) {
        dialog.reject(); // it did not take the file: the test goes on to fail
        return;
    }
    seen.Closed = true;
}

TDialogSeen WithToolkitDialog(const std::function<void()>& open, const QString& path) {
    TDialogSeen seen;
    QTimer poll;
    poll.setInterval(50);
    const QDeadlineTimer deadline(kDialogWaitMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible()) {
            poll.stop();
            WorkToolkitDialog(*dialog, path, seen);
        } else if (deadline.hasExpired()) {
            poll.stop();
        }
    });
    poll.start();
    open();
    return seen;
}

} // namespace

TDialogSeen WorkFileDialog(const std::function<void()>& open, const QString& path) {
#ifdef Q_OS_WIN
    if (QGuiApplication::platformName() == QLatin1String("windows")) {
        return WithDesktopDialog(open, path);
    }
#endif
    return WithToolkitDialog(open, path);
}

} // namespace quintaro::test
