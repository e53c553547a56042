// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "platform/long_date.h"
#include "platform/system_clock.h"

#include <QLocale>
#include <QTest>

// Compares the long date of three fixed days with the one Qt gives for the system locale, and the
// clock's idea of today with Qt's current date.
class TestLongDate : public QObject
{
    Q_OBJECT

private slots:
    void followsTheSystemLongFormat_data();
    void followsTheSystemLongFormat();
    void todayIsTheCurrentDate();
};

void TestLongDate::followsTheSystemLongFormat_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("new year") << QDate(2026, 1, 1);
    QTest::newRow("leap day") << QDate(2024, 2, 29);
    QTest::newRow("end of year") << QDate(1999, 12, 31);
}

void TestLongDate::followsTheSystemLongFormat()
{
    QFETCH(QDate, date);
    const QString text = platform::longDate(date);
    QCOMPARE(text, QLocale::system().toString(date, QLocale::LongFormat));
    // Two empty strings would pass the comparison above; the year shows that a date was really
    // written.
    QVERIFY(text.contains(QString::number(date.year())));
    QVERIFY(text != QLocale::system().toString(date, QLocale::ShortFormat));
}

void TestLongDate::todayIsTheCurrentDate()
{
    platform::SystemClock clock;
    // The date is read before and after the clock, so a midnight between the calls does not fail
    // the test.
    const QDate before = QDate::currentDate();
    const QDate today = clock.today();
    const QDate after = QDate::currentDate();
    QVERIFY(today == before || today == after);
}

QTEST_GUILESS_MAIN(TestLongDate)
#include "test_long_date.moc"
