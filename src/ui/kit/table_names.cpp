// SPDX-License-Identifier: MIT
// The table's words as the windows' strings.
#include "ui/kit/table_names.h"

#include <string_view>

namespace quintaro::ui {

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString SideName(TTally side) {
    return FromUtf8(TallyName(side));
}

QString GroupCaption(TNumberGroup group) {
    return FromUtf8(GroupName(group));
}

QString SetName(const TNumberSet& set) {
    return FromUtf8(set.Label);
}

QString SidePairName(const TSidePair& pair) {
    return QString::fromStdString(PairName(pair));
}

} // namespace quintaro::ui
