// SPDX-License-Identifier: MIT
// The banner picture beside the program, read and decoded at start-up.
#pragma once

#include <QImage>
#include <QSize>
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

// Reads and decodes the banner file at the given full path. Where the file is the very banner the
// program ships and the build prepared that one stretched to shownAt (in device pixels), Picture
// is the prepared copy instead, already at the size it is shown: nothing to decode or stretch.
TBannerLoad LoadBannerFile(const QString& path, QSize shownAt = {});

} // namespace quintaro::ui
