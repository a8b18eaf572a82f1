// SPDX-License-Identifier: MIT
// What the main window's three readout groups show, in their tooltips: how to read each figure.
#pragma once

class QGroupBox;

namespace quintaro::ui {

// The tooltips of the main window's three readout groups. The slider keeps its own.
inline constexpr char kProbabilityHint[] =
    "Число у стороны — доля противоположной стороны среди последних двенадцати результатов, "
    "а не вероятность: на честном колесе у каждой стороны 48,6 % на каждом спине, "
    "что бы ни выпадало до него.";
inline constexpr char kAdvisorHint[] =
    "Совет называет сторону, чьё число в группе «ВЕРОЯТНОСТЬ» выше порога на ползунке. "
    "Следующий результат проверяет каждый совет как ставку в одну единицу; "
    "итог — в таблице «Советы» подробной статистики (F2).";
inline constexpr char kStatisticsHint[] =
    "«Число ходов» — результаты этой игры; под ним — сколько раз выпали красное, чёрное, ODD, "
    "EVEN, 1-18, 19-36 и Zero, а справа — доля каждого от числа ходов, целыми процентами. "
    "Зеро не входит ни в одну сторону. Обычный разброс каждого счёта — в подробной "
    "статистике (F2).";

void HintReadoutGroups(QGroupBox& statistics, QGroupBox& probability, QGroupBox& advisor);

} // namespace quintaro::ui
