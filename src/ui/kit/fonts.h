// SPDX-License-Identifier: MIT
// The faces the windows were designed with, their stand-ins and the font folder.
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

// The folder beside the program that may carry the free stand-in faces: the
// Windows packages do, since Windows lacks some of the designed families; the
// Linux package takes them from the system's font packages instead.
inline constexpr const char* kFontFolderName = "fonts";

// Whether the desktop lacks any of the designed families (Arial Narrow,
// Arial, Candara) the folder's faces stand in for.
bool LacksDesignedFamily(const QStringList& installed);

// Where the desktop lacks a designed family and the folder exists, adds its
// font files for this process and makes the face plain text is drawn in the
// application's font, so that message boxes draw in it rather than in
// whatever the system falls back to (a serif face, where Arial is missing).
// Returns the families added. Called before the window is built: the window's
// fonts read the desktop's families once.
QStringList AddFontFolder(const QString& folder);

} // namespace quintaro::ui
