// SPDX-License-Identifier: MIT
// The few toolkit words its own Russian translation leaves in English: the file dialog's
// "Folder", "Drive" and "File" in its type column.
#pragma once

#include <QTranslator>

namespace quintaro::ui {

// Answers only for its own table and leaves every other text to the translators installed
// beside it, so the order they are installed in does not matter.
class TToolkitGaps : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
};

} // namespace quintaro::ui
