// SPDX-License-Identifier: MIT
// The paste dialog, "Вставка результатов": the list in an editable box and its verdict.
#include "ui/paste/paste_dialog.h"

#include "ui/paste/paste_texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace quintaro::ui {

namespace {

constexpr int kTextLines = 6;
constexpr int kProblemLines = 8;       // of the 50 bad tokens shown, the rest scroll
constexpr int kWidthInCharacters = 60; // a preview line and a problem line without wrapping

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

TPasteDialog::TPasteDialog(QWidget* owner, const QString& text, std::size_t gameSize,
                           bool newestFirst)
    : QDialog(owner), FGameSize(gameSize) {
    setObjectName(QStringLiteral("PasteDialog"));
    setWindowTitle(QString::fromUtf8("Вставка результатов"));
    setWindowModality(Qt::WindowModal);
    BuildControls(text, newestFirst);
    setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInCharacters);
    Review();
    FText->setFocus();
}

void TPasteDialog::BuildControls(const QString& text, bool newestFirst) {
    auto* layout = new QVBoxLayout(this);
    auto* caption = new QLabel(
        QString::fromUtf8("Номера от 0 до 36 или Zero, через пробел, запятую, точку с запятой "
                          "или с новой строки:"),
        this);
    caption->setWordWrap(true);
    FText = Named(new QPlainTextEdit(text, this), "PasteText", "Список результатов");
    FText->setTabChangesFocus(true);
    FText->setMinimumHeight(FText->fontMetrics().lineSpacing() * kTextLines);
    caption->setBuddy(FText);
    FNewestFirst = Named(new QCheckBox(QString::fromUtf8("Последний результат — первым"), this),
                         "NewestFirst", "Последний результат — первым");
    FNewestFirst->setChecked(newestFirst);
    FPreview = LiveLabel(this, "PastePreview");
    FProblems = LiveLabel(this, "PasteProblems");
    auto* problems = new QScrollArea(this);
    problems->setWidget(FProblems);
    problems->setWidgetResizable(true);
    problems->setFrameShape(QFrame::NoFrame);
    problems->setObjectName(QStringLiteral("PasteProblemArea"));
    problems->setAccessibleName(QString::fromUtf8("Ошибки в списке"));
    problems->setMaximumHeight(FProblems->fontMetrics().lineSpacing() * kProblemLines);
    FProblemArea = problems;
    FNewGame = Named(new QCheckBox(QString::fromUtf8("Начать новую игру с ними"), this), "NewGame",
                     "Начать новую игру с ними");
    FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FButtons->setObjectName(QStringLiteral("PasteButtons"));
    FButtons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Отмена"));
    for (QWidget* control : std::initializer_list<QWidget*>{caption, FText, FNewestFirst, FPreview,
                                                            FProblemArea, FNewGame, FButtons}) {
        layout->addWidget(control);
    }
    connect(FText, &QPlainTextEdit::textChanged, this, &TPasteDialog::Review);
    connect(FNewestFirst, &QCheckBox::toggled, this, &TPasteDialog::Review);
    connect(FNewGame, &QCheckBox::toggled, this, &TPasteDialog::Review);
    FText->installEventFilter(this);
    connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Return is the box's own, for lists written a result a line: Ctrl+Return in
// the box is OK.
bool TPasteDialog::eventFilter(QObject* watched, QEvent* event) {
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
    FList = ParseResultList(FText->toPlainText().toStdString(), FNewestFirst->isChecked());
    const TPasteView view = ViewPaste(FList, FGameSize, FNewGame->isChecked());
    FPreview->setText(view.Preview);
    FProblems->setText(view.Problems);
    FProblemArea->setVisible(!view.Problems.isEmpty());
    // Read out when the area takes the focus, to scroll a long list.
    FProblemArea->setAccessibleDescription(view.Problems);
    FNewGame->setVisible(view.OffersNewGame);
    FNewGame->setEnabled(view.NewGameFits);
    FIntoNewGame = view.IntoNewGame;
    FButtons->button(QDialogButtonBox::Ok)->setEnabled(view.CanEnter);
}

} // namespace quintaro::ui
