// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// On Windows the page's date is the system's own long date: what GetDateFormatEx gives for the user's
// regional settings with DATE_LONGDATE.
#include "platform/long_date.h"

#include <QDate>
#include <QTest>

#include <windows.h>

// Formats four fixed days directly through the Windows API and expects the same text from the
// platform's long date.
class TestLongDateWindows : public QObject
{
    Q_OBJECT

private slots:
    void isTheSystemsLongDate_data();
    void isTheSystemsLongDate();
};

void TestLongDateWindows::isTheSystemsLongDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("new year") << QDate(2026, 1, 1);
    QTest::newRow("leap day") << QDate(2024, 2, 29);
    QTest::newRow("end of year") << QDate(1999, 12, 31);
    QTest::newRow("a day in May") << QDate(2026, 5, 9);
}

void TestLongDateWindows::isTheSystemsLongDate()
{
    QFETCH(QDate, date);
    SYSTEMTIME time = {};
    time.wYear = WORD(date.year());
    time.wMonth = WORD(date.month());
    time.wDay = WORD(date.day());
    // Qt counts Monday as 1 to Sunday as 7, SYSTEMTIME Sunday as 0 to Saturday as 6. The remainder
    // turns 7 into 0 and leaves the rest, so Saturday 9 May 2026 stays 6.
    time.wDayOfWeek = WORD(date.dayOfWeek() % 7);
    wchar_t text[256];
    const int length =
        GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_LONGDATE, &time, nullptr, text, 256, nullptr);
    // The length includes the closing null and is 0 on failure, so more than 1 means there is
    // text; the null is dropped below.
    QVERIFY(length > 1);
    QCOMPARE(platform::longDate(date), QString::fromWCharArray(text, length - 1));
}

QTEST_GUILESS_MAIN(TestLongDateWindows)
#include "test_long_date_windows.moc"
