// SPDX-License-Identifier: MIT
// The toolkit's own texts in the program's language: the file dialogs, the text boxes' context
// menus, the spin boxes' and message boxes' buttons.
#pragma once

class QCoreApplication;

namespace quintaro::ui {

// The program speaks Russian on every desktop, whatever the user's locale: the toolkit's words
// follow it, not the locale.
inline constexpr char kToolkitTranslation[] = "qtbase_ru";
// Where the Windows packages carry it, beside the program.
inline constexpr char kTranslationFolderName[] = "translations";

// Loads the toolkit's Russian texts into the application from beside the program, else from the
// toolkit's own translations folder; false when neither has them, and the toolkit then stays in
// English, which loses nothing but words.
bool InstallToolkitTranslation(QCoreApplication& application);

} // namespace quintaro::ui
