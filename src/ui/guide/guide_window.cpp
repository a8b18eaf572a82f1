// SPDX-License-Identifier: MIT
// The guide's window: its text, its keys, and a link followed as a reader expects.
#include "ui/guide/guide_window.h"

#include "ui/kit/fonts.h"
#include "ui/kit/readable_widgets.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace quintaro::ui {

namespace {

constexpr QSize kStartSize{640, 720};
constexpr QSize kLeastSize{420, 300};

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

TGuideWindow::TGuideWindow(QWidget* owner)
    : QWidget(owner, Qt::Window), FText(new QTextBrowser(this)) {
    SetAccessibleRole(staticMetaObject, QAccessible::Window);
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(QString::fromUtf8(kGuideTitle));
    setAccessibleName(windowTitle());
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
}

void TGuideWindow::Open() {
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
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
