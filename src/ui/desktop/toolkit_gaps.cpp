// SPDX-License-Identifier: MIT
// The toolkit's file-type words in Russian, as Windows Explorer writes them in Russian.
#include "ui/desktop/toolkit_gaps.h"

#include <array>
#include <cstring>

namespace quintaro::ui {

namespace {

struct TGap {
    const char* Context;
    const char* English;
    const char* Russian;
};

// The file dialog's type column names what the desktop's file types do not (the translation
// shipped with the toolkit has these under a context the toolkit no longer asks).
constexpr std::array kGaps{
    TGap{"QAbstractFileIconProvider", "Folder", "Папка"},
    TGap{"QAbstractFileIconProvider", "Drive", "Диск"},
    TGap{"QAbstractFileIconProvider", "File", "Файл"},
    TGap{"QAbstractFileIconProvider", "%1 File", "Файл «%1»"},
    TGap{"QAbstractFileIconProvider", "Shortcut", "Ярлык"},
    TGap{"QAbstractFileIconProvider", "Alias", "Псевдоним"},
    TGap{"QAbstractFileIconProvider", "Unknown", "Неизвестный"},
};

} // namespace

QString TToolkitGaps::translate(const char* context, const char* sourceText,
                                const char* /*disambiguation*/, int /*n*/) const {
    if (context == nullptr || sourceText == nullptr) {
        return {};
    }
    for (const TGap& gap : kGaps) {
        if (std::strcmp(gap.Context, context) == 0 && std::strcmp(gap.English, sourceText) == 0) {
            return QString::fromUtf8(gap.Russian);
        }
    }
    return {};
}

} // namespace quintaro::ui
