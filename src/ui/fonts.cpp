#include "ui/fonts.h"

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

} // namespace

QFont MakeFont(TFace face, int pixelSize, TFontStyle style) {
    const TFaceFamilies& families = FamiliesOf(face);
    QFont font;
    font.setFamilies(
        {QString::fromLatin1(families.Designed), QString::fromLatin1(families.StandIn)});
    font.setPixelSize(pixelSize);
    font.setBold(style.Bold);
    font.setItalic(style.Italic);
    font.setUnderline(style.Underline);
    return font;
}

} // namespace quintaro::ui
