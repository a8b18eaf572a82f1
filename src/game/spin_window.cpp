// SPDX-License-Identifier: MIT
// The engine's recent-result windows of each even-money pair and their share.
#include "game/spin_window.h"

#include <algorithm>

namespace quintaro {

TSpinWindow::TSpinWindow(std::string_view entries)
    : Entries(entries),
      OnesHeld(static_cast<int>(std::count(entries.begin(), entries.end(), '1'))) {}

void TSpinWindow::Append(char entry) {
    Entries.push_back(entry);
    OnesHeld += entry == '1' ? 1 : 0;
}

void TSpinWindow::DropOldest() {
    if (!Entries.empty()) {
        OnesHeld -= Entries.front() == '1' ? 1 : 0;
        Entries.erase(0, 1);
    }
}

const TSpinWindow& DefaultWindowTemplate() {
    static const TSpinWindow pattern("010101010101");
    return pattern;
}

int ShareOf(const TSpinWindow& window) {
    return window.Ones() * 100 / kWindowLength;
}

} // namespace quintaro
