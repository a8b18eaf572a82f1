#pragma once

#include "game/game_readout.h"
#include "ui/Unit1.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <string>
#include <vector>

class QTextEdit;

namespace quintaro::test {

// The program's folder in a temporary directory, the window's options with a
// recording opener and error reporter, and the window built on them.
class TFormFixture {
public:
    TFormFixture();

    QString FolderFile(const QString& name) const;
    void WriteFile(const QString& name, const QByteArray& bytes) const;
    // A picture from the program's own resources folder, copied in as name.
    void CopyPicture(const QString& resourceName, const QString& name) const;
    void PutGoodBanner() const; // the 95 x 79 advisor picture, told apart from the built-in banner

    // Builds and shows the window, then runs its start-up.
    ui::TForm1& Start();
    ui::TForm1& Form() const { return *FForm; }

    QList<QUrl> Opened;
    QStringList Errors;
    QString Website = QStringLiteral("https://quintaro.example.com");

private:
    QTemporaryDir FFolder;
    std::unique_ptr<ui::TForm1> FForm;
};

inline QColor Rgb(QRgb value) {
    return QColor::fromRgb(value);
}

// A test class whose every test function starts with a freshly started
// window, the banner file in place.
class TStartedFormTest : public QObject {
    Q_OBJECT

protected:
    ui::TForm1& Form() const { return FFixture->Form(); }
    TFormFixture& Fixture() const { return *FFixture; }
    // Runs after the window has started, before each test function.
    virtual void Started() {}

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<TFormFixture> FFixture;
};

template <class TControl> TControl* Control(const QWidget& form, const char* name) {
    return form.findChild<TControl*>(QString::fromLatin1(name));
}

// A control's place in its parent's client area: inside the parent's border,
// where the parent has one.
QRect ClientGeometry(const QWidget& control);

void ClickTile(const QWidget& form, int number);
void ClickTiles(const QWidget& form, const std::vector<int>& numbers);
void SetThreshold(const QWidget& form, int position);

QStringList Lines(const std::vector<std::string>& lines);
QStringList ShownLines(const QTextEdit& memo);

// Compares every control that shows part of the readout with the readout.
// Check QTest::currentTestFailed() after it.
void ExpectShows(const QWidget& form, const TGameReadout& readout);

} // namespace quintaro::test
