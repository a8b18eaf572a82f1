// SPDX-License-Identifier: MIT
// The two files beside the program. The banner picture in every state it can be in (good, missing,
// no file at all, undecodable, huge, unreadable, declaring a giant picture), as one table of what
// start-up then reports, shows and leaves on the slider; and a banner link file that is huge or
// binary. Each time the real window goes through its start-up and the program carries on, with
// the built-in banner or an empty link where the file cannot serve; and where a file is huge the
// process's peak memory shows that it is not read whole.
#include "form_fixture.h"
#include "jpeg_bytes.h"
#include "test_registry.h"

#include "ui/desktop/banner_file.h"
#include "ui/desktop/links.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRandomGenerator>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <functional>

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

#ifdef _WIN32
qint64 PeakMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return qint64(counters.PeakWorkingSetSize);
}

// Windows has no read permission to take away: there, a file that another program holds open
// without sharing it is the one start-up cannot read. Held until the case ends.
class THeldFile {
public:
    static void Hold(const QString& path) {
        Handle() = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ, 0,
                               nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(Handle() != INVALID_HANDLE_VALUE);
    }
    THeldFile() = default;
    THeldFile(const THeldFile&) = delete;
    THeldFile& operator=(const THeldFile&) = delete;
    ~THeldFile() {
        if (Handle() != INVALID_HANDLE_VALUE) {
            CloseHandle(Handle());
            Handle() = INVALID_HANDLE_VALUE;
        }
    }

private:
    static HANDLE& Handle() {
        static HANDLE held = INVALID_HANDLE_VALUE;
        return held;
    }
};
#else
qint64 PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}
#endif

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
// time, so the test itself never holds the whole file. Call it through CHECKED.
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

// Puts the banner file, or whatever stands in its place, beside the program.
using TBannerSetup = std::function<void(const TFormFixture& fixture)>;

TBannerSetup Bytes(const QByteArray& bytes) {
    return [bytes](const TFormFixture& fixture) { fixture.WriteFile(kBanner, bytes); };
}

TBannerSetup Long(const QByteArray& head, const QByteArray& filler) {
    return [head, filler](const TFormFixture& fixture) {
        WriteLong(fixture.FolderFile(kBanner), head, filler, 30 * kMiB);
    };
}

// The slider start-up leaves: narrowed to 51-66 at 60 when it ran to its end, its built range of
// 51-100 at 65 when it ended at the banner.
struct TSlider {
    int Maximum;
    int Position;
    const char* Caption;
};
const TSlider kStartedUp{66, 60, "СОВЕТНИК    60"};
const TSlider kEndedAtTheBanner{100, 65, "СОВЕТНИК"};

const char* const kCannotOpen = "Cannot open file \"%1\". ";
const char* const kCannotShow = "Cannot show picture \"%1\". ";

// One state of the banner file and what start-up does with it.
struct TBannerCase {
    TBannerSetup Setup;
    const char* Refusal; // the start of the one error reported, %1 the file's path; none if null
    QString Rest;        // the rest of the error when it is known whole, else a part it must hold
    bool RestIsWhole;
    QSize Banner; // the picture the banner shows afterwards
    TSlider Slider;
    bool PeakMatters;                   // the file is far larger than anything start-up should hold
    const char* NotOnWindows = nullptr; // why Windows has no such file, if it has none
};

TBannerCase NotOnWindows(TBannerCase state, const char* reason) {
    state.NotOnWindows = reason;
    return state;
}

#ifdef _WIN32
TBannerSetup Pipe() {
    return [](const TFormFixture&) {};
}

TBannerSetup LinkToItself() {
    return [](const TFormFixture&) {};
}

TBannerSetup Unreadable() {
    return [](const TFormFixture& fixture) {
        CHECKED(fixture.PutGoodBanner());
        THeldFile::Hold(fixture.FolderFile(kBanner));
    };
}
#else
TBannerSetup Pipe() {
    return [](const TFormFixture& fixture) {
        const QByteArray path = QFile::encodeName(fixture.FolderFile(kBanner));
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    };
}

TBannerSetup LinkToItself() {
    return [](const TFormFixture& fixture) {
        const QString path = fixture.FolderFile(kBanner);
        QVERIFY(QFile::link(path, path));
    };
}

TBannerSetup Unreadable() {
    return [](const TFormFixture& fixture) {
        CHECKED(fixture.PutGoodBanner());
        QVERIFY(QFile::setPermissions(fixture.FolderFile(kBanner), {}));
    };
}
#endif

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Only the error's start is known: the system words the rest.
TBannerCase Refused(TBannerSetup setup, const char* refusal, TSlider slider) {
    return {std::move(setup), refusal, {}, false, kBuiltInBanner, slider, false};
}

TBannerCase CannotOpen(TBannerSetup setup, int error) {
    return {std::move(setup), kCannotOpen,       Reason(error), true,
            kBuiltInBanner,   kEndedAtTheBanner, false};
}

TBannerCase GoodPicture() {
    return {[](const TFormFixture& fixture) { fixture.PutGoodBanner(); },
            nullptr,
            {},
            false,
            kGoodBanner,
            kStartedUp,
            false};
}

TBannerCase Huge(TBannerSetup setup, bool shown) {
    return {std::move(setup),
            shown ? nullptr : kCannotShow,
            {},
            false,
            shown ? kGoodBanner : kBuiltInBanner,
            kStartedUp,
            true};
}

void ExpectReported(const TFormFixture& fixture, const TBannerCase& state) {
    if (state.Refusal == nullptr) {
        QCOMPARE(fixture.Errors, QStringList());
        return;
    }
    QCOMPARE(fixture.Errors.size(), 1);
    const QString error = fixture.Errors[0];
    const QString start = QString::fromUtf8(state.Refusal).arg(fixture.FolderFile(kBanner));
    if (state.RestIsWhole) {
        QCOMPARE(error, start + state.Rest);
        return;
    }
    QVERIFY2(error.startsWith(start), qPrintable(error));
    QVERIFY2(error.contains(state.Rest), qPrintable(error));
}

void ExpectSlider(const QWidget& form, const TSlider& expected) {
    const auto* slider = Control<QSlider>(form, "TrackBar1");
    QCOMPARE(slider->minimum(), 51);
    QCOMPARE(slider->maximum(), expected.Maximum);
    QCOMPARE(slider->value(), expected.Position);
    QCOMPARE(Control<QGroupBox>(form, "GroupBox3")->title(), QString::fromUtf8(expected.Caption));
}

// Start-up ran to its end: the slider narrowed to 51-66 at 60, the caption showing it.
void ExpectStartUpCompleted(const QWidget& form) {
    CHECKED(ExpectSlider(form, kStartedUp));
}

// The program still records a result after such a start.
void ExpectWindowWorks(const QWidget& form) {
    ClickTile(form, 17);
    QVERIFY(Control<QStatusBar>(form, "StatusBar1")->currentMessage().startsWith("17"));
    QVERIFY(!Control<QTextEdit>(form, "Memo4")->toPlainText().isEmpty());
}

} // namespace

class TProgramFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void bannerFile_data();
    void bannerFile();
    void bannerInAFolderNamedInCyrillic_data();
    void bannerInAFolderNamedInCyrillic();
    void hostileLinkFiles_data();
    void hostileLinkFiles();

private:
    qint64 FPeakBefore = 0;
    bool FPeakMatters = true;
};

// One window started and gone first, so the peak memory already holds everything a start-up
// takes and each case shows only what its file adds.
void TProgramFilesTest::initTestCase() {
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    fixture.Start();
}

void TProgramFilesTest::init() {
    FPeakBefore = PeakMemory();
    FPeakMatters = true;
}

void TProgramFilesTest::cleanup() {
    if (!kPeakMemoryTells || !FPeakMatters) {
        return;
    }
    const qint64 growth = PeakMemory() - FPeakBefore;
    QVERIFY2(growth < kGrowthBound,
             qPrintable(QStringLiteral("peak memory grew by %1 MiB").arg(growth / kMiB)));
}

Q_DECLARE_METATYPE(TBannerCase)

void TProgramFilesTest::bannerFile_data() {
    QTest::addColumn<TBannerCase>("state");
    const auto row = [](const char* name, const TBannerCase& state) {
        QTest::newRow(name) << state;
    };
    const QByteArray picture = ResourceBytes("advisor.jpg");
    row("a good picture", GoodPicture());
    row("missing", CannotOpen([](const TFormFixture&) {}, ENOENT));
    // The same words on every system: Windows would refuse to open it at all.
    row("a folder",
        CannotOpen(
            [](const TFormFixture& fixture) { QVERIFY(QDir().mkdir(fixture.FolderFile(kBanner))); },
            EISDIR));
    // Reading a pipe nobody writes to would block the start-up for ever.
    row("a pipe", NotOnWindows(Refused(Pipe(), kCannotOpen, kEndedAtTheBanner),
                               "Windows keeps named pipes out of the file system"));
    // A link that leads back to itself: no user, root included, can open it.
    row("a link to itself",
        NotOnWindows(CannotOpen(LinkToItself(), ELOOP),
                     "Windows makes symbolic links only with administrator rights or developer "
                     "mode, and QFile::link makes a shortcut file there"));
    row("no read permission", CannotOpen(Unreadable(), EACCES));
    // The user is told, the built-in banner stays and start-up goes on.
    row("empty", Refused(Bytes({}), kCannotShow, kStartedUp));
    row("text", Refused(Bytes("This is no picture.\n"), kCannotShow, kStartedUp));
    row("JPEG start only",
        Refused(Bytes(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10)), kCannotShow, kStartedUp));
    // A header that declares 65500 x 65500 pixels: refused before any pixel memory.
    row("absurd size", Refused(Bytes(QByteArray("\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\xDC\xFF\xDC\x03"
                                                "\x01\x22\x00\x02\x11\x01\x03\x11\x01",
                                                21)),
                               kCannotShow, kStartedUp));
    // The decoder stops at the picture's end marker and never reads the padding.
    row("picture, then 30 MB of padding", Huge(Long(picture, QByteArray(kMiB, '\0')), true));
    row("30 MB of garbage", Huge(Long({}, Garbage(kMiB, 1)), false));
    // A start marker makes the library search the rest for the next marker, a buffer at a time.
    row("start marker, then 30 MB of garbage",
        Huge(Long(QByteArray("\xFF\xD8", 2), Garbage(kMiB, 2)), false));
    // A real picture whose frame header alone is changed: tables, scan and data all in order.
    // Each side within the limit, the whole far beyond it: 400 million pixels.
    for (const unsigned side : {60000u, 20000u}) {
        const QString size = QStringLiteral("%1 x %1 pixels").arg(side);
        TBannerCase giant =
            Refused(Bytes(DeclaredAs(picture, side, side)), kCannotShow, kStartedUp);
        giant.Rest = size;
        giant.PeakMatters = true;
        QTest::newRow(qPrintable(QStringLiteral("declares ") + size)) << giant;
    }
}

void TProgramFilesTest::bannerFile() {
    QFETCH(TBannerCase, state);
    TFormFixture fixture;
    FPeakMatters = state.PeakMatters;
#ifdef _WIN32
    if (state.NotOnWindows != nullptr) {
        QSKIP(state.NotOnWindows);
    }
    const THeldFile heldUntilTheEnd;
    CHECKED(state.Setup(fixture));
#else
    CHECKED(state.Setup(fixture));
    // A user who reads files whatever their permissions (root) cannot see that row's refusal.
    const QString path = fixture.FolderFile(kBanner);
    if (state.Rest == Reason(EACCES) && ::access(QFile::encodeName(path).constData(), R_OK) == 0) {
        QSKIP("this user reads files without read permission");
    }
#endif
    const ui::TForm1& form = fixture.Start();
    CHECKED(ExpectReported(fixture, state));
    QCOMPARE(BannerShown(form), state.Banner);
    CHECKED(ExpectSlider(form, state.Slider));
    QCOMPARE(form.windowTitle(), QStringLiteral("Quintaro"));
    CHECKED(ExpectWindowWorks(form));
}

void TProgramFilesTest::bannerInAFolderNamedInCyrillic_data() {
    QTest::addColumn<TBannerCase>("state");
    QTest::newRow("a good picture") << GoodPicture();
    QTest::newRow("missing") << CannotOpen([](const TFormFixture&) {}, ENOENT);
}

// A folder name outside ASCII reaches the file whole, and the error names it whole.
void TProgramFilesTest::bannerInAFolderNamedInCyrillic() {
    QFETCH(TBannerCase, state);
    TFormFixture fixture(QStringLiteral("Папка"));
    CHECKED(state.Setup(fixture));
    const ui::TForm1& form = fixture.Start();
    CHECKED(ExpectReported(fixture, state));
    QVERIFY(fixture.FolderFile(kBanner).contains(QStringLiteral("/Папка/")));
    QCOMPARE(BannerShown(form), state.Banner);
    CHECKED(ExpectSlider(form, state.Slider));
}

void TProgramFilesTest::hostileLinkFiles_data() {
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
void TProgramFilesTest::hostileLinkFiles() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, filler);
    QFETCH(qint64, size);
    TFormFixture fixture;
    CHECKED(fixture.PutGoodBanner());
    CHECKED(WriteLong(fixture.FolderFile(kLink), head, filler, qMax(size, qint64(head.size()))));
    const ui::TForm1& form = fixture.Start();
    QCOMPARE(fixture.Errors, QStringList());
    CHECKED(ExpectStartUpCompleted(form));
    QTest::mouseClick(Control<QWidget>(form, "Image2"), Qt::LeftButton);
    QCOMPARE(fixture.Opened, QList<QUrl>{});
}

QUINTARO_TEST_MAIN(TProgramFilesTest)
#include "test_program_files.moc"
