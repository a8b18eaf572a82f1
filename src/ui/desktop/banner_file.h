// SPDX-License-Identifier: MIT
// The banner picture beside the program, read and decoded at start-up.
#pragma once

#include <QImage>
#include <QString>

namespace quintaro::ui {

// The banner picture the program shows instead of its built-in one, when the
// file beside the executable holds one.
inline constexpr const char* kBannerFileName = "bnr.jpg";

enum class TBannerStatus {
    Loaded,       // Picture holds the banner
    CannotOpen,   // start-up stops at this step; Message says why
    CannotDecode, // the built-in banner stays and start-up goes on; Message says why
};

struct TBannerLoad {
    TBannerStatus Status = TBannerStatus::CannotOpen;
    QImage Picture;
    QString Message;
};

// Reads and decodes the banner file at the given full path.
TBannerLoad LoadBannerFile(const QString& path);

} // namespace quintaro::ui
