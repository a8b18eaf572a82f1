// SPDX-License-Identifier: MIT
// A toolkit path as the system spells it.
#include "ui/kit/native_path.h"

#include <QFile>

namespace quintaro::ui {

std::filesystem::path NativePath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

} // namespace quintaro::ui
