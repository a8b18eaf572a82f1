// SPDX-License-Identifier: MIT
// A path the toolkit holds as the system spells it: UTF-16 on Windows, the file system's bytes
// elsewhere, so that a Cyrillic folder name reaches the file it names.
#pragma once

#include <QString>

#include <filesystem>

namespace quintaro::ui {

std::filesystem::path NativePath(const QString& path);

} // namespace quintaro::ui
