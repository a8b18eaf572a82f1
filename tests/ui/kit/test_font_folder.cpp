// SPDX-License-Identifier: MIT
// The folder of free stand-in faces beside the program: when it is read, what it adds, and the
// face message boxes are then drawn in. The folder is made of the free faces as the system's font
// packages install them.
#include "form_fixture.h"
#include "test_registry.h"
#include "ui/kit/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quintaro;

namespace {

// The free faces, by the folder each font package puts them in.
struct TStandInFiles {
    const char* Folder;
    const char* Pattern;
};
constexpr TStandInFiles kStandInFiles[] = {
    {"liberation", "LiberationSans-*.ttf"},
    {"liberation", "LiberationSansNarrow-*.ttf"},
    {"crosextra", "Carlito-*.ttf"},
};

const QStringList kStandInFamilies{"Carlito", "Liberation Sans", "Liberation Sans Narrow"};

// Copies the system's stand-in faces into folder. Call it through CHECKED.
void CopyStandIns(const QDir& folder) {
    for (const TStandInFiles& files : kStandInFiles) {
        const QDir system(QStringLiteral(QUINTARO_SYSTEM_FONT_DIR "/") +
                          QString::fromLatin1(files.Folder));
        const QStringList names = system.entryList({QString::fromLatin1(files.Pattern)});
        QVERIFY2(!names.isEmpty(), files.Pattern);
        for (const QString& name : names) {
            QVERIFY(QFile::copy(system.filePath(name), folder.filePath(name)));
        }
    }
}

QStringList Sorted(QStringList families) {
    families.sort();
    return families;
}

// The face a message box's text is drawn in, as the font system resolves it.
QString MessageBoxFace() {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quintaro"),
                    QStringLiteral("Cannot open file"));
    box.ensurePolished();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    return label != nullptr ? QFontInfo(label->font()).family() : QString();
}

} // namespace

class TFontFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lacksDesignedFamily_data();
    void lacksDesignedFamily();
    void standInsAreAddedAndDrawMessages();
    void aFontThatWillNotLoadIsPassedOver();
    void noFolderAddsNothing();

private:
    QString FontFolder() const {
        return FFolder.filePath(QString::fromLatin1(ui::kFontFolderName));
    }

    QTemporaryDir FFolder;
    QFont FApplicationFont;
};

void TFontFolderTest::init() {
    FApplicationFont = QApplication::font();
    QVERIFY(FFolder.isValid());
}

void TFontFolderTest::cleanup() {
    QFontDatabase::removeAllApplicationFonts();
    QApplication::setFont(FApplicationFont);
    QDir(FontFolder()).removeRecursively();
}

void TFontFolderTest::lacksDesignedFamily_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("lacks");
    const QStringList designed{"Arial Narrow", "Arial", "Candara"};
    QTest::newRow("all three") << designed << false;
    QTest::newRow("all three, other case")
        << QStringList{"arial narrow", "ARIAL", "candara"} << false;
    QTest::newRow("no Arial Narrow") << QStringList{"Arial", "Candara"} << true;
    QTest::newRow("no Candara") << QStringList{"Arial Narrow", "Arial", "Calibri"} << true;
    QTest::newRow("stand-ins only") << kStandInFamilies << true;
    QTest::newRow("none at all") << QStringList() << true;
}

void TFontFolderTest::lacksDesignedFamily() {
    QFETCH(QStringList, installed);
    QFETCH(bool, lacks);
    QCOMPARE(ui::LacksDesignedFamily(installed), lacks);
}

#define SKIP_WHERE_NOTHING_LACKS()                                                                 \
    if (!ui::LacksDesignedFamily(QFontDatabase::families())) {                                     \
        QSKIP("this desktop has every designed family, so the folder is never read");              \
    }

// The sans stand-in (or Arial, where only another family is missing) draws plain text, message
// boxes included.
void TFontFolderTest::standInsAreAddedAndDrawMessages() {
    SKIP_WHERE_NOTHING_LACKS();
    QVERIFY(QDir().mkpath(FontFolder()));
    CHECKED(CopyStandIns(QDir(FontFolder())));
    QCOMPARE(Sorted(ui::AddFontFolder(FontFolder())), kStandInFamilies);
    const QString plain = ui::FaceFamilies(ui::TFace::Arial, QFontDatabase::families()).first();
    QCOMPARE(QApplication::font().family(), plain);
    QCOMPARE(MessageBoxFace(), plain);
}

void TFontFolderTest::aFontThatWillNotLoadIsPassedOver() {
    SKIP_WHERE_NOTHING_LACKS();
    QVERIFY(QDir().mkpath(FontFolder()));
    CHECKED(CopyStandIns(QDir(FontFolder())));
    QFile broken(QDir(FontFolder()).filePath(QStringLiteral("Broken.ttf")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("This is no font.\n");
    broken.close();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^quintaro: cannot load the font .*Broken.ttf$"));
    QCOMPARE(Sorted(ui::AddFontFolder(FontFolder())), kStandInFamilies);
}

// The Linux package has no folder: the application's font stays the desktop's.
void TFontFolderTest::noFolderAddsNothing() {
    const QFont before = QApplication::font();
    QCOMPARE(ui::AddFontFolder(FontFolder()), QStringList());
    QVERIFY(QDir().mkpath(FontFolder()));
    QCOMPARE(ui::AddFontFolder(FontFolder()), QStringList());
    QCOMPARE(QApplication::font(), before);
}

QUINTARO_TEST_MAIN(TFontFolderTest)
#include "test_font_folder.moc"
