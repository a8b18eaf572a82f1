// SPDX-License-Identifier: MIT
// What a setting's text reads as, and the note each correction leaves.
#include "ui/simulation/setting_box.h"

#include "ui/kit/russian_words.h"
#include "ui/simulation/simulation_texts.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>
#include <optional>

namespace quintaro::ui {

namespace {

// More digits than this are quoted by their count: the note stays a line.
constexpr qsizetype kMostQuotedDigits = 12;
// More digits than this lie beyond any int.
constexpr qsizetype kMostIntDigits = std::numeric_limits<int>::digits10 + 1;

// A setting's text read as the user typed it: digits in any script, split by any spaces, with
// a sign in front.
struct TTyped {
    enum class TKind { Number, Blank, NotNumber };
    TKind Kind = TKind::Blank;
    bool Negative = false;
    QString Digits; // without leading zeros, "0" for zero
    QChar Refused;  // for a NotNumber, the first character that is not a digit
};

bool IsSign(QChar character) {
    return character == u'-' || character == u'+' || character == QChar(0x2212);
}

TTyped ReadTyped(const QString& text) {
    TTyped typed;
    for (const QChar character : text) {
        if (character.isSpace()) {
            continue;
        }
        if (IsSign(character) && typed.Digits.isEmpty() && !typed.Negative) {
            typed.Negative = character != u'+';
        } else if (character.isDigit()) {
            typed.Digits += QChar(u'0' + character.digitValue());
        } else {
            return {TTyped::TKind::NotNumber, false, {}, character};
        }
    }
    while (typed.Digits.size() > 1 && typed.Digits.front() == u'0') {
        typed.Digits.remove(0, 1);
    }
    typed.Kind = typed.Digits.isEmpty() ? TTyped::TKind::Blank : TTyped::TKind::Number;
    return typed;
}

// The typed number, unless it lies beyond every int.
std::optional<qlonglong> TypedValue(const TTyped& typed) {
    if (typed.Kind != TTyped::TKind::Number || typed.Digits.size() > kMostIntDigits) {
        return std::nullopt;
    }
    const qlonglong magnitude = typed.Digits.toLongLong();
    return typed.Negative ? -magnitude : magnitude;
}

// The typed number taken into [low, high].
int Clamped(const TTyped& typed, int low, int high) {
    const std::optional<qlonglong> value = TypedValue(typed);
    if (!value) {
        return typed.Negative ? low : high;
    }
    return static_cast<int>(std::clamp<qlonglong>(*value, low, high));
}

// "−5", "999 999 999 999", or "число из 40 цифр".
QString TypedNumberText(const TTyped& typed) {
    const auto count = static_cast<int>(typed.Digits.size());
    if (count > kMostQuotedDigits) {
        return QString::fromUtf8("число из ") + CountOf(count, TNoun::Digit, TCountCase::Genitive);
    }
    const qlonglong magnitude = typed.Digits.toLongLong();
    return GroupedNumber(typed.Negative ? -magnitude : magnitude);
}

} // namespace

TSettingBox::TSettingBox(QWidget* parent, const QString& title, int low, int high, int start)
    : QSpinBox(parent), FTitle(title), FNoteValue(start) {
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    setRange(low, high);
    setValue(start);
    // A note lasts while the value it speaks of stands.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { SetNote({}, value()); });
    connect(this, &QSpinBox::valueChanged, this, [this](int now) {
        if (now != FNoteValue) {
            SetNote({}, now);
        }
    });
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] {
        SetNote(FTitle + QString::fromUtf8(": «") + FRefused + QString::fromUtf8("» не цифра — ") +
                    QString::fromUtf8("введите целое число ") + RangeText(),
                value());
    });
}

QString TSettingBox::RangeText() const {
    return QString::fromUtf8("от ") + GroupedNumber(minimum()) + QString::fromUtf8(" до ") +
           GroupedNumber(maximum());
}

// Any number is let in as it is typed, in the range or not: fixup takes it in when the typing
// ends. Only a character that is no digit is refused, and told.
QValidator::State TSettingBox::validate(QString& text, int& /*position*/) const {
    const TTyped typed = ReadTyped(text);
    switch (typed.Kind) {
    case TTyped::TKind::NotNumber:
        FRefused = typed.Refused;
        return QValidator::Invalid;
    case TTyped::TKind::Blank:
        return QValidator::Intermediate;
    case TTyped::TKind::Number:
        break;
    }
    const std::optional<qlonglong> value = TypedValue(typed);
    return value && *value >= minimum() && *value <= maximum() ? QValidator::Acceptable
                                                               : QValidator::Intermediate;
}

// A number beyond the range is taken at its nearest end; a blank is left for the box to put its
// value back. Either is told. The toolkit makes this const, yet it is where the correction is
// made: the note is the one thing it changes.
void TSettingBox::fixup(QString& text) const {
    auto& self = const_cast<TSettingBox&>(*this);
    const TTyped typed = ReadTyped(text);
    if (typed.Kind != TTyped::TKind::Number) {
        const QString what = text.trimmed().isEmpty() ? QString::fromUtf8("пусто")
                                                      : QString::fromUtf8("«") + text.trimmed() +
                                                            QString::fromUtf8("» не число");
        self.SetNote(FTitle + QString::fromUtf8(": ") + what + QString::fromUtf8(" — оставлено ") +
                         GroupedNumber(value()),
                     value());
        return;
    }
    const int taken = Clamped(typed, minimum(), maximum());
    const std::optional<qlonglong> typedValue = TypedValue(typed);
    const bool below = typedValue ? *typedValue < minimum() : typed.Negative;
    self.SetNote(FTitle + QString::fromUtf8(": ") + TypedNumberText(typed) +
                     QString::fromUtf8(below ? " меньше наименьшего — взято "
                                             : " больше наибольшего — взято ") +
                     GroupedNumber(taken),
                 taken);
    text = textFromValue(taken);
}

QString TSettingBox::textFromValue(int value) const {
    return GroupedNumber(value);
}

int TSettingBox::valueFromText(const QString& text) const {
    const TTyped typed = ReadTyped(text);
    return typed.Kind == TTyped::TKind::Number ? Clamped(typed, minimum(), maximum()) : value();
}

// Enter in a box that was blank only puts its value back: nothing is run with a value the user
// did not see.
void TSettingBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool blank = ReadTyped(lineEdit()->text()).Kind != TTyped::TKind::Number;
    QSpinBox::keyPressEvent(event);
    if (enter && blank) {
        event->accept();
    }
}

void TSettingBox::SetNote(const QString& note, int about) {
    FNoteValue = about;
    if (note != FNote) {
        FNote = note;
        emit noteChanged();
    }
}

} // namespace quintaro::ui
