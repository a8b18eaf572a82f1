// SPDX-License-Identifier: MIT
// The added windows' progress bar: empty and without a figure while nothing runs, its length and
// a whole percentage with a no-break space while a job runs, whatever share it is handed.
#include "form_fixture.h"
#include "test_registry.h"

#include "ui/kit/progress_bar.h"

#include <QAccessible>
#include <QProgressBar>
#include <QTest>

using namespace quintaro;

namespace {

// Empty, with no figure drawn or read out.
void ExpectIdle(const QProgressBar& bar) {
    QCOMPARE(bar.value(), bar.minimum());
    QVERIFY(!bar.isTextVisible());
    QVERIFY(bar.text().isEmpty());
}

} // namespace

class TProgressBarTest : public QObject {
    Q_OBJECT

private slots:
    void startsIdleAndNamed();
    void runningShowsAWholePercentage_data();
    void runningShowsAWholePercentage();
};

void TProgressBarTest::startsIdleAndNamed() {
    QWidget window;
    QProgressBar* bar = ui::MakeProgressBar(&window, "JobProgress", "Ход работы");
    QCOMPARE(bar->parent(), &window);
    QCOMPARE(bar->objectName(), QStringLiteral("JobProgress"));
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name),
             QString::fromUtf8("Ход работы"));
    CHECKED(ExpectIdle(*bar));
}

void TProgressBarTest::runningShowsAWholePercentage_data() {
    QTest::addColumn<double>("share");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("length"); // of the whole bar
    const QString nbsp(QChar(0x00A0));
    QTest::newRow("just started") << 0.0 << QStringLiteral("0") + nbsp + u'%' << 0.0;
    QTest::newRow("half way, truncated") << 0.5239 << QStringLiteral("52") + nbsp + u'%' << 0.523;
    QTest::newRow("nearly done") << 0.9999 << QStringLiteral("99") + nbsp + u'%' << 0.999;
    QTest::newRow("done") << 1.0 << QStringLiteral("100") + nbsp + u'%' << 1.0;
    QTest::newRow("a count ahead of its total")
        << 1.7 << QStringLiteral("100") + nbsp + u'%' << 1.0;
    QTest::newRow("below nothing") << -0.2 << QStringLiteral("0") + nbsp + u'%' << 0.0;
}

// And back to idle when the job ends, whatever it showed.
void TProgressBarTest::runningShowsAWholePercentage() {
    QFETCH(double, share);
    QFETCH(QString, text);
    QFETCH(double, length);
    QWidget window;
    QProgressBar* bar = ui::MakeProgressBar(&window, "JobProgress", "Ход работы");
    ui::ShowProgress(*bar, share);
    QVERIFY(bar->isTextVisible());
    QCOMPARE(bar->text(), text);
    QCOMPARE(static_cast<double>(bar->value() - bar->minimum()) / (bar->maximum() - bar->minimum()),
             length);
    ui::ShowIdle(*bar);
    CHECKED(ExpectIdle(*bar));
}

QUINTARO_TEST_MAIN(TProgressBarTest)
#include "test_progress_bar.moc"
