#include "game/spin_window.h"

#include <algorithm>

namespace quintaro {

void TSpinWindow::DropOldest() {
    if (!Entries.empty()) {
        Entries.erase(0, 1);
    }
}

int TSpinWindow::Ones() const {
    return static_cast<int>(std::count(Entries.begin(), Entries.end(), '1'));
}

const TSpinWindow& DefaultWindowTemplate() {
    static const TSpinWindow pattern("010101010101");
    return pattern;
}

int ShareOf(const TSpinWindow& window) {
    return window.Ones() * 100 / kWindowLength;
}

} // namespace quintaro
