// SPDX-License-Identifier: MIT
// The guide's window: where it opens, its keys, and a link followed as a reader expects.
#include "ui/guide/guide_window.h"

#include "ui/kit/fonts.h"
#include "ui/kit/readable_widgets.h"
#include "ui/stats/window_place.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <optional>

namespace quintaro::ui {

namespace {

constexpr QSize kStartSize{640, 720};
constexpr QSize kLeastSize{420, 300};
// Before its first show a window has no frame yet: room for a title bar.
constexpr QSize kUnknownFrame{16, 48};

QSize FrameExtra(const QWidget& window) {
    const QSize known = window.frameGeometry().size() - window.size();
    return known.isEmpty() ? kUnknownFrame : known;
}

// The one place that decides where the guide opens: beside the main window, by the statistics
// window's rule, so that the board stays in view while the player reads.
QRect GuidePlace(const QWidget& window, const QWidget& owner, const QWidget& board,
                 const QScreen& screen) {
    const QSize frame = FrameExtra(window);
    return PlaceBeside({.Room = screen.availableGeometry(),
                        .Owner = owner.frameGeometry(),
                        .Board = QRect(board.mapToGlobal(QPoint(0, 0)), board.size()),
                        .Wanted = window.size() + frame,
                        .Least = window.minimumSize() + frame});
}

// Where the anchor of that name stands in the text, if anywhere.
std::optional<int> AnchorPosition(const QTextDocument& document, const QString& name) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name)) {
                return fragment.fragment().position();
            }
        }
    }
    return std::nullopt;
}

} // namespace

TGuideWindow::TGuideWindow(QWidget* owner, const QWidget& board)
    : QWidget(owner, Qt::Window), FOwner(owner), FOwnerBoard(board), FText(new QTextBrowser(this)) {
    SetAccessibleRole(staticMetaObject, QAccessible::Window);
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(QString::fromUtf8(kGuideTitle));
    setAccessibleName(windowTitle());
    setAttribute(Qt::WA_QuitOnClose, false);
    FText->setObjectName(QStringLiteral("GuideText"));
    FText->setAccessibleName(QString::fromUtf8(kGuideTextName));
    FText->setFont(MakeFont(TFace::MsSansSerif, 14));
    FText->setTextInteractionFlags(Qt::TextBrowserInteraction); // links by mouse and keyboard
    FText->setOpenExternalLinks(false);                         // the guide links only to itself
    FText->setSource(QUrl(QString::fromLatin1(kGuideSource)));
    connect(FText, &QTextBrowser::anchorClicked, this, &TGuideWindow::FollowAnchor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FText);
    setMinimumSize(kLeastSize);
    resize(kStartSize);
    // A window with a transient parent is kept above it by the desktop: this one is a window of
    // its own, which the main window can cover when clicked.
    create();
    windowHandle()->setTransientParent(nullptr);
}

void TGuideWindow::Open() {
    if (!FPlaced && FOwner->screen() != nullptr) {
        const QRect place = GuidePlace(*this, *FOwner, FOwnerBoard, *FOwner->screen());
        resize(place.size() - FrameExtra(*this));
        move(place.topLeft());
        FPlaced = true;
    }
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
    // The desktop may frame it larger than guessed: once shown, it is kept inside the screen.
    QTimer::singleShot(0, this, [this] {
        if (screen() != nullptr) {
            const QRect inside = KeptInside(frameGeometry(), screen()->availableGeometry());
            if (inside != frameGeometry()) {
                resize(inside.size() - FrameExtra(*this));
                move(inside.topLeft());
            }
        }
    });
}

// Esc closes the guide; the browser leaves it alone, having no use for it.
void TGuideWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The browser scrolls to the section; the heading is selected too, as a focused link is, since
// Tab goes on from a selection and would start again at the top without one.
void TGuideWindow::FollowAnchor(const QUrl& link) {
    const std::optional<int> position = AnchorPosition(*FText->document(), link.fragment());
    if (!position) {
        return;
    }
    QTextCursor caret(FText->document());
    caret.setPosition(*position);
    caret.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    FText->setTextCursor(caret);
    FText->scrollToAnchor(link.fragment());
}

} // namespace quintaro::ui
