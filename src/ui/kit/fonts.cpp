// SPDX-License-Identifier: MIT
// The faces the windows were designed with, their stand-ins and the font folder.
#include "ui/kit/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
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

// The faces whose stand-ins the font folder carries.
constexpr std::array kFolderFaces{TFace::ArialNarrow, TFace::Arial, TFace::Candara};

QStringList AddFontFiles(const QDir& folder) {
    QStringList added;
    const QStringList files = folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                               QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& file : files) {
        const QString path = folder.filePath(file);
        const int font = QFontDatabase::addApplicationFont(path);
        if (font < 0) {
            qWarning("quintaro: cannot load the font %s",
                     qPrintable(QDir::toNativeSeparators(path)));
            continue;
        }
        added += QFontDatabase::applicationFontFamilies(font);
    }
    added.removeDuplicates();
    return added;
}

// Through QApplication, not QGuiApplication: that also drops the platform's
// fonts for particular widgets, the message box's among them.
void UsePlainFaceEverywhere() {
    QFont font = QApplication::font();
    font.setFamilies(FaceFamilies(TFace::Arial, QFontDatabase::families()));
    QApplication::setFont(font);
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

bool LacksDesignedFamily(const QStringList& installed) {
    return std::any_of(kFolderFaces.begin(), kFolderFaces.end(), [&installed](TFace face) {
        return !installed.contains(QString::fromLatin1(FamiliesOf(face).Designed),
                                   Qt::CaseInsensitive);
    });
}

QStringList AddFontFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir() || !LacksDesignedFamily(QFontDatabase::families())) {
        return {};
    }
    QStringList added = AddFontFiles(QDir(folder));
    if (!added.isEmpty()) {
        UsePlainFaceEverywhere();
    }
    return added;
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
