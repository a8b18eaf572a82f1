// SPDX-License-Identifier: MIT
// The table's words put together: a pair of sides.
#include "game/table_words.h"

namespace quintaro {

std::string PairName(const TSidePair& pair) {
    return std::string(TallyName(pair[0])) + " и " + std::string(TallyName(pair[1]));
}

} // namespace quintaro
