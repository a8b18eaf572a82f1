// SPDX-License-Identifier: MIT
// The table's words (game/table_words) as the windows show them: every side, group, set and pair
// the added windows name comes from here, so that each is written one way.
#pragma once

#include "game/table_words.h"
#include "game/wheel_layout.h"

#include <QString>

namespace quintaro::ui {

// "Красное", "EVEN", "1-18", "Zero".
QString SideName(TTally side);
// "Дюжины", "Колонны", "Зеро", "Сектора".
QString GroupCaption(TNumberGroup group);
// "1–12", "1, 4 … 34", "0", "Voisins du zéro".
QString SetName(const TNumberSet& set);
// "Красное и Чёрное", "EVEN и ODD", "1-18 и 19-36".
QString SidePairName(const TSidePair& pair);

} // namespace quintaro::ui
