// SPDX-License-Identifier: MIT
// The paste dialog, "Вставка результатов": the list in an editable box and its verdict.
#include "ui/paste/paste_dialog.h"

#include "ui/paste/paste_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace quintaro::ui {

namespace {

constexpr int kTextLines = 6;
constexpr int kProblemLines = 5; // of the 50 bad tokens shown, the rest scroll: the dialog fits
                                 // below the board on 1366 x 768 in the Windows style too
constexpr int kWidthInCharacters = 80; // the preview and the reason beside it without wrapping
constexpr int kSummaryLines = 3;

// The text box takes a bounded head of what is pasted into it too, as the
// dialog takes of the clipboard.
class TPasteBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (source->hasText()) {
            insertPlainText(NormalisedPaste(HeadOfPaste(source->text()).Text));
        }
    }
};

// A part whose height stays whatever it shows, so that the dialog neither
// grows nor jumps as messages come and go.
void KeepHeight(QWidget& part, int lines) {
    part.setFixedHeight(part.fontMetrics().lineSpacing() * lines + 2);
    QSizePolicy policy = part.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part.setSizePolicy(policy);
}

template <class TControl>
TControl* Named(TControl* control, const char* name, const char* spokenName) {
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(QString::fromUtf8(spokenName));
    return control;
}

// A label a screen reader reads by its text, which changes with the list.
QLabel* LiveLabel(QWidget* owner, const char* name) {
    auto* label = new QLabel(owner);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TPasteDialog::TPasteDialog(QWidget* owner, const QString& text, const TGameResults& game,
                           bool newestFirst)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      FOwner(owner), FGame(game) {
    setObjectName(QStringLiteral("PasteDialog"));
    setWindowTitle(QString::fromUtf8("Вставка результатов"));
    setWindowModality(Qt::WindowModal);
    const TPasteHead head = HeadOfPaste(text);
    // Shown as it is read: a full-width "３" as "3", which every font has.
    BuildControls(NormalisedPaste(head.Text), newestFirst);
    FLeftOut->setText(LeftOutLine(head.LeftOut));
    FLeftOut->setVisible(head.LeftOut > 0);
    setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInCharacters);
    Review();
    FText->moveCursor(QTextCursor::End); // what is typed next adds to the list
    owner->installEventFilter(this);
}

// The keyboard goes to the text box whichever window opened the dialog, and
// whatever the desktop does about the focus.
void TPasteDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TakeFocus();
}

void TPasteDialog::TakeFocus() {
    if (!isVisible()) {
        return;
    }
    activateWindow();
    raise();
    FText->setFocus(Qt::ActiveWindowFocusReason);
}

void TPasteDialog::BuildControls(const QString& text, bool newestFirst) {
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(
        QString::fromUtf8("Номера от 0 до 36 или Zero (Зеро), через пробел, запятую, точку с "
                          "запятой или с новой строки:"),
        this);
    caption->setWordWrap(true);
    FText = Named(new TPasteBox(text, this), "PasteText", "Список результатов");
    FText->setTabChangesFocus(true);
    FText->setMinimumHeight(FText->fontMetrics().lineSpacing() * kTextLines);
    caption->setBuddy(FText);
    FNewestFirst = Named(new QCheckBox(QString::fromUtf8("Последний результат — первым"), this),
                         "NewestFirst", "Последний результат — первым");
    FNewestFirst->setChecked(newestFirst);
    BuildMessages();
    FNewGame = Named(new QCheckBox(QString::fromUtf8("Начать новую игру с ними"), this), "NewGame",
                     "Начать новую игру с ними");
    KeepHeight(*FNewGame, 1);
    FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FButtons->setObjectName(QStringLiteral("PasteButtons"));
    FButtons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Отмена"));
    for (QWidget* control :
         std::initializer_list<QWidget*>{caption, FText, FLeftOut, FNewestFirst}) {
        layout->addWidget(control);
    }
    auto* summary = new QHBoxLayout;
    summary->addWidget(FPreview, 1);
    summary->addWidget(FReason, 1);
    layout->addLayout(summary);
    for (QWidget* control : std::initializer_list<QWidget*>{FProblemArea, FNewGame, FButtons}) {
        layout->addWidget(control);
    }
    connect(FText, &QPlainTextEdit::textChanged, this, &TPasteDialog::Review);
    connect(FNewestFirst, &QCheckBox::toggled, this, &TPasteDialog::Review);
    connect(FNewGame, &QCheckBox::toggled, this, &TPasteDialog::Review);
    FText->installEventFilter(this);
    connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The lines that change with the list, each in a space of its own.
void TPasteDialog::BuildMessages() {
    FLeftOut = LiveLabel(this, "PasteLeftOut");
    FPreview = LiveLabel(this, "PastePreview");
    FReason = LiveLabel(this, "PasteReason");
    for (QLabel* line : {FLeftOut, FPreview, FReason}) {
        KeepHeight(*line, kSummaryLines);
    }
    FProblems = LiveLabel(this, "PasteProblems");
    auto* problems = new QScrollArea(this);
    problems->setWidget(FProblems);
    problems->setWidgetResizable(true);
    problems->setFrameShape(QFrame::NoFrame);
    problems->setObjectName(QStringLiteral("PasteProblemArea"));
    problems->setAccessibleName(QString::fromUtf8("Ошибки в списке"));
    KeepHeight(*problems, kProblemLines);
    FProblemArea = problems;
}

// Return is the box's own, for lists written a result a line: Ctrl+Return in
// the box is OK.
bool TPasteDialog::eventFilter(QObject* watched, QEvent* event) {
    // Seen under some window managers: the window the dialog blocks is
    // activated while the dialog is up, and typing and Esc go nowhere.
    if (watched == FOwner && event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(0, this, &TPasteDialog::TakeFocus);
        return false;
    }
    if (watched != FText || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) {
        return false;
    }
    FButtons->button(QDialogButtonBox::Ok)->animateClick();
    return true;
}

bool TPasteDialog::NewestFirst() const {
    return FNewestFirst->isChecked();
}

void TPasteDialog::Review() {
    // The engine folds the text as it reads it, whatever was typed into the box since.
    FVerdict =
        JudgePaste(ParseResultList(FText->toPlainText().toStdString(), FNewestFirst->isChecked()),
                   FGame, FNewGame->isChecked());
    const TPasteView view = ViewPaste(FVerdict);
    FPreview->setText(view.Preview);
    FReason->setText(view.Reason);
    FProblems->setText(view.Problems);
    // Read out when the area takes the focus, to scroll a long list.
    FProblemArea->setAccessibleDescription(view.Problems);
    // The new game is offered where the list does not fit, and open where it fits a new one.
    FNewGame->setVisible(!FVerdict.Plan().Fits);
    FNewGame->setEnabled(FVerdict.Plan().FitsNewGame);
    FButtons->button(QDialogButtonBox::Ok)->setEnabled(FVerdict.CanEnter());
}

} // namespace quintaro::ui
