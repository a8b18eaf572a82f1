// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QStringList>

namespace quintaro::ui {

// The faces the window was designed with. Each one is asked for by its own
// name first, then by a free face with the same metrics, so the layout holds
// on a desktop that only has the free fonts.
enum class TFace { ArialNarrow, Arial, Candara, MsSansSerif };

struct TFontStyle {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

// The families a font of the face names, given the families the desktop has:
// the designed family where it is there, else its stand-in; both, designed
// first, where neither is, so that the desktop's own substitutes decide.
QStringList FaceFamilies(TFace face, const QStringList& installed);

// Sizes are character heights in pixels, never points: the layout is in pixels.
QFont MakeFont(TFace face, int pixelSize, TFontStyle style = {});

} // namespace quintaro::ui
