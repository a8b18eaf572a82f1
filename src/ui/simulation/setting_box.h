// SPDX-License-Identifier: MIT
// A whole-number setting of the advisor check that says its range and never drops what was typed
// in silence.
#pragma once

#include <QSpinBox>

namespace quintaro::ui {

// A spin box whose every correction is told: a number outside the range is taken at its nearest
// end, an empty box gets its value back (and Enter then starts nothing), a character that is no
// digit is not taken; each leaves a note that says so, until the box is next changed.
class TSettingBox : public QSpinBox {
    Q_OBJECT

public:
    // `title` names the setting in its notes: "Всего спинов".
    TSettingBox(QWidget* parent, const QString& title, int low, int high, int start);

    // "от 10 000 до 100 000 000".
    QString RangeText() const;
    // What the box last did with a value typed into it, or nothing.
    const QString& Note() const { return FNote; }

signals:
    void noteChanged();

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
    // Written as every figure of the added windows is, not in the toolkit's locale: "10 000",
    // "9999".
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetNote(const QString& note, int about);

    QString FTitle;
    QString FNote;
    int FNoteValue = 0; // the value the note speaks of: another value makes it stale
    // The first character the last refused edit could not take, for its note.
    mutable QChar FRefused;
};

} // namespace quintaro::ui
