// SPDX-License-Identifier: MIT
#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>

namespace quintaro::ui {

namespace {

struct TFaceFamilies {
    TFace Face;
    const char* Designed;
    const char* StandIn;
};

constexpr std::array kFaceFamilies{
    TFaceFamilies{TFace::ArialNarrow, "Arial Narrow", "Liberation Sans Narrow"},
    TFaceFamilies{TFace::Arial, "Arial", "Liberation Sans"},
    TFaceFamilies{TFace::Candara, "Candara", "Carlito"},
    TFaceFamilies{TFace::MsSansSerif, "MS Sans Serif", "Liberation Sans"},
};

const TFaceFamilies& FamiliesOf(TFace face) {
    for (const TFaceFamilies& families : kFaceFamilies) {
        if (families.Face == face) {
            return families;
        }
    }
    return kFaceFamilies.back();
}

// Read once: the desktop's fonts do not change while the window is built.
const QStringList& InstalledFamilies() {
    static const QStringList installed = QFontDatabase::families();
    return installed;
}

} // namespace

// A font that names a family the desktop lacks sends the toolkit looking for
// that family's substitutes, and a font that names a second family makes it
// gather the whole list of fallback faces up front; both cost a search through
// every installed font, for every font of the window. Naming the one family
// that is there spares both and draws the same face.
QStringList FaceFamilies(TFace face, const QStringList& installed) {
    const TFaceFamilies& families = FamiliesOf(face);
    const QString designed = QString::fromLatin1(families.Designed);
    const QString standIn = QString::fromLatin1(families.StandIn);
    if (installed.contains(designed, Qt::CaseInsensitive)) {
        return {designed};
    }
    if (installed.contains(standIn, Qt::CaseInsensitive)) {
        return {standIn};
    }
    return {designed, standIn};
}

QFont MakeFont(TFace face, int pixelSize, TFontStyle style) {
    QFont font;
    font.setFamilies(FaceFamilies(face, InstalledFamilies()));
    font.setPixelSize(pixelSize);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    return font;
}

} // namespace quintaro::ui
