// SPDX-License-Identifier: MIT
// The bar counts in thousandths, smooth however long the job, and writes whole percentages.
#include "ui/kit/progress_bar.h"

#include "ui/kit/number_text.h"

#include <QProgressBar>

#include <algorithm>

namespace quintaro::ui {

namespace {

constexpr int kSteps = 1000;

// "52 %": the percentage as the added windows write it, the sign kept on its number's line.
QString PercentDone(int percent) {
    return WithPercentSign(GroupedNumber(percent));
}

} // namespace

QProgressBar* MakeProgressBar(QWidget* parent, const char* objectName, const char* spokenName) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(objectName));
    bar->setAccessibleName(QString::fromUtf8(spokenName));
    bar->setRange(0, kSteps);
    ShowIdle(*bar);
    return bar;
}

void ShowProgress(QProgressBar& bar, double share) {
    const int steps = std::clamp(static_cast<int>(share * kSteps), 0, kSteps);
    bar.setValue(steps);
    // The bar's own "%p" would put an ordinary space or none before the sign.
    bar.setFormat(PercentDone(steps * 100 / kSteps));
    bar.setTextVisible(true);
}

void ShowIdle(QProgressBar& bar) {
    bar.setValue(0);
    bar.setFormat(QString());
    bar.setTextVisible(false);
}

} // namespace quintaro::ui
