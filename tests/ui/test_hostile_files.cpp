// Hostile files beside the program: a banner picture that is huge, unreadable or declares a giant
// picture, and a banner link file that is huge or binary. Each time the real window goes through
// its start-up and the program carries on, with the built-in banner or an empty link where the
// file cannot serve; and the process's peak memory shows that no such file is read whole.
#include "form_fixture.h"
#include "jpeg_bytes.h"
#include "test_registry.h"

#include "ui/banner_file.h"
#include "ui/links.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRandomGenerator>
#include <QSlider>
#include <QStatusBar>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace quintaro;
using namespace quintaro::test;

namespace {

constexpr qint64 kMiB = 1024 * 1024;
// Far below the tens of megabytes the huge files hold, far above what one start-up adds once the
// first window has been made.
constexpr qint64 kGrowthBound = 16 * kMiB;

// AddressSanitizer holds freed memory back from reuse, so there every start-up adds to the peak.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kPeakMemoryTells = false;
#else
constexpr bool kPeakMemoryTells = true;
#endif

const QString kBanner = QString::fromLatin1(ui::kBannerFileName);
const QString kLink = QString::fromLatin1(ui::kBannerLinkFileName);
const QSize kBuiltInBanner{160, 600};
const QSize kGoodBanner{95, 79};

qint64 PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

QByteArray ResourceBytes(const char* name) {
    QFile file(QStringLiteral(QUINTARO_RESOURCE_DIR "/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes from a fixed random state, so that every run writes the same garbage.
QByteArray Garbage(qint64 size, quint32 start) {
    QRandomGenerator generator(start);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes) {
        byte = char(generator.bounded(256));
    }
    return bytes;
}

// head, then `total` bytes in all, the rest made of `filler` over and over; written a piece at a
// time, so the test itself never holds the whole file.
void WriteLong(const QString& path, const QByteArray& head, const QByteArray& filler,
               qint64 total) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(head), head.size());
    for (qint64 written = head.size(); written < total; written += filler.size()) {
        QCOMPARE(file.write(filler.left(total - written)), qMin(filler.size(), total - written));
    }
}

QByteArray DeclaredAs(const QByteArray& jpeg, unsigned width, unsigned height) {
    const TBytes patched = test::WithDeclaredSize(TBytes(jpeg.begin(), jpeg.end()), width, height);
    return QByteArray(reinterpret_cast<const char*>(patched.data()), qsizetype(patched.size()));
}

QSize BannerShown(const QWidget& form) {
    return Control<QLabel>(form, "Image2")->pixmap().size();
}

// One error reported, the picture refused and the built-in banner standing.
void ExpectPictureRefused(const TFormFixture& fixture, const QWidget& form) {
    QCOMPARE(fixture.Errors.size(), 1);
    const QString refusal = QStringLiteral("Cannot show picture \"%1\". ");
    QVERIFY2(fixture.Errors[0].startsWith(refusal.arg(fixture.FolderFile(kBanner))),
             qPrintable(fixture.Errors[0]));
    QCOMPARE(BannerShown(form), kBuiltInBanner);
}

// Start-up ran to its end: the slider narrowed to 51-66 at 60, the caption showing it.
void ExpectStartUpCompleted(const QWidget& form) {
    const auto* slider = Control<QSlider>(form, "TrackBar1");
    QCOMPARE(slider->maximum(), 66);
    QCOMPARE(slider->value(), 60);
    QCOMPARE(Control<QGroupBox>(form, "GroupBox3")->title(), QStringLiteral("СОВЕТНИК    60"));
}

// Start-up ended at the banner: the slider keeps its built range.
void ExpectStartUpEndedAtTheBanner(const QWidget& form) {
    const auto* slider = Control<QSlider>(form, "TrackBar1");
    QCOMPARE(slider->maximum(), 100);
    QCOMPARE(slider->value(), 65);
}

// The program still records a result after such a start.
void ExpectWindowWorks(const QWidget& form) {
    ClickTile(form, 17);
    QVERIFY(Control<QStatusBar>(form, "StatusBar1")->currentMessage().startsWith("17"));
}

} // namespace

class THostileFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hugeBannerFiles_data();
    void hugeBannerFiles();
    void giantDeclaredPicture_data();
    void giantDeclaredPicture();
    void unreadableBannerFile_data();
    void unreadableBannerFile();
    void hostileLinkFiles_data();
    void hostileLinkFiles();

private:
    qint64 FPeakBefore = 0;
};

// One window started and gone first, so the peak memory already holds everything a start-up
// takes and each case shows only what its file adds.
void THostileFilesTest::initTestCase() {
    TFormFixture fixture;
    fixture.PutGoodBanner();
    fixture.Start();
}

void THostileFilesTest::init() {
    FPeakBefore = PeakMemory();
}

void THostileFilesTest::cleanup() {
    if (!kPeakMemoryTells) {
        return;
    }
    const qint64 growth = PeakMemory() - FPeakBefore;
    QVERIFY2(growth < kGrowthBound,
             qPrintable(QStringLiteral("peak memory grew by %1 MiB").arg(growth / kMiB)));
}

void THostileFilesTest::hugeBannerFiles_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<bool>("shown"); // else refused, the built-in banner standing
    const QByteArray picture = ResourceBytes("advisor.jpg");
    // The decoder stops at the picture's end marker and never reads the padding.
    QTest::newRow("picture, then 30 MB of padding") << picture << QByteArray(kMiB, '\0') << true;
    QTest::newRow("30 MB of garbage") << QByteArray() << Garbage(kMiB, 1) << false;
    // A start marker makes the library search the rest for the next marker, a buffer at a time.
    QTest::newRow("start marker, then 30 MB of garbage")
        << QByteArray("\xFF\xD8", 2) << Garbage(kMiB, 2) << false;
}

void THostileFilesTest::hugeBannerFiles() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, filler);
    QFETCH(bool, shown);
    TFormFixture fixture;
    WriteLong(fixture.FolderFile(kBanner), head, filler, 30 * kMiB);
    const ui::TForm1& form = fixture.Start();
    if (shown) {
        QCOMPARE(fixture.Errors, QStringList());
        QCOMPARE(BannerShown(form), kGoodBanner);
    } else {
        ExpectPictureRefused(fixture, form);
    }
    ExpectStartUpCompleted(form);
    ExpectWindowWorks(form);
}

void THostileFilesTest::giantDeclaredPicture_data() {
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::newRow("60000 x 60000") << 60000u << 60000u;
    // Each side within the limit, the whole far beyond it: 400 million pixels.
    QTest::newRow("20000 x 20000") << 20000u << 20000u;
}

// A real picture whose frame header alone is changed: tables, scan and data all in order.
void THostileFilesTest::giantDeclaredPicture() {
    QFETCH(uint, width);
    QFETCH(uint, height);
    TFormFixture fixture;
    fixture.WriteFile(kBanner, DeclaredAs(ResourceBytes("advisor.jpg"), width, height));
    const ui::TForm1& form = fixture.Start();
    ExpectPictureRefused(fixture, form);
    QVERIFY2(
        fixture.Errors.value(0).contains(QStringLiteral("%1 x %2 pixels").arg(width).arg(height)),
        qPrintable(fixture.Errors.value(0)));
    ExpectStartUpCompleted(form);
}

void THostileFilesTest::unreadableBannerFile_data() {
    QTest::addColumn<bool>("loop"); // else a picture without read permission
    QTest::addColumn<int>("error");
    // A link that leads back to itself: no user, root included, can open it.
    QTest::newRow("link to itself") << true << ELOOP;
    QTest::newRow("no read permission") << false << EACCES;
}

void THostileFilesTest::unreadableBannerFile() {
    QFETCH(bool, loop);
    QFETCH(int, error);
    TFormFixture fixture;
    const QString path = fixture.FolderFile(kBanner);
    if (loop) {
        QVERIFY(QFile::link(path, path));
    } else {
        fixture.PutGoodBanner();
        QVERIFY(QFile::setPermissions(path, {}));
        if (::access(QFile::encodeName(path).constData(), R_OK) == 0) {
            QSKIP("this user reads files without read permission");
        }
    }
    const ui::TForm1& form = fixture.Start();
    const QString expected = QStringLiteral("Cannot open file \"%1\". %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(error)));
    QCOMPARE(fixture.Errors, QStringList{expected});
    QCOMPARE(BannerShown(form), kBuiltInBanner);
    ExpectStartUpEndedAtTheBanner(form);
    ExpectWindowWorks(form);
}

void THostileFilesTest::hostileLinkFiles_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("filler");
    QTest::addColumn<qint64>("size");
    const QByteArray address("https://ads.example.net/");
    QTest::newRow("a megabyte on one line") << address << QByteArray(4096, 'a') << kMiB;
    QTest::newRow("30 MB on one line") << address << QByteArray(kMiB, 'a') << 30 * kMiB;
    QTest::newRow("binary garbage") << QByteArray() << Garbage(64 * 1024, 3) << qint64(64 * 1024);
    QTest::newRow("a picture instead of a link")
        << ResourceBytes("advisor.jpg") << QByteArray(1, '\0') << qint64(0);
}

// With a good banner, so start-up runs through; the banner then opens nothing.
void THostileFilesTest::hostileLinkFiles() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, filler);
    QFETCH(qint64, size);
    TFormFixture fixture;
    fixture.PutGoodBanner();
    WriteLong(fixture.FolderFile(kLink), head, filler, qMax(size, qint64(head.size())));
    const ui::TForm1& form = fixture.Start();
    QCOMPARE(fixture.Errors, QStringList());
    ExpectStartUpCompleted(form);
    QTest::mouseClick(Control<QWidget>(form, "Image2"), Qt::LeftButton);
    QCOMPARE(fixture.Opened, QList<QUrl>{});
}

QUINTARO_TEST_MAIN(THostileFilesTest)
#include "test_hostile_files.moc"
