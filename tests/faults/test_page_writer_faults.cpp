// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// A device that fills up under the page writer, on every system.
#include "faults/failing_device.h"
#include "faults/many_entries.h"
#include "page/document.h"
#include "page/page_options.h"
#include "page/page_writer.h"

#include <QtTest>

// Writes a whole document through PageWriter into a device with limited room, then checks that the
// failure shows in flush(), ok() and errorString(). The rows vary the room, the number of entries
// and the way the device fails. A further write then shows that the failure lasts.
class TestPageWriterFaults : public QObject
{
    Q_OBJECT

private slots:
    void writerNoticesFullDevice_data();
    void writerNoticesFullDevice();
};

void TestPageWriterFaults::writerNoticesFullDevice_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<int>("entries");
    QTest::addColumn<FailingDevice::Failure>("failure");
    QTest::newRow("no room at all, short write") << qint64(0) << 0 << FailingDevice::Failure::ShortWrite;
    QTest::newRow("no room at all, write error") << qint64(0) << 0 << FailingDevice::Failure::Error;
    // Even without entries the document must outgrow these 500 bytes, or flush() would succeed and
    // the row would fail.
    QTest::newRow("full in the final block") << qint64(500) << 0 << FailingDevice::Failure::ShortWrite;
    // With 5000 entries, an average above 20 bytes each is enough to outgrow 100000 bytes.
    QTest::newRow("full after the first blocks, short write")
        << qint64(100000) << 5000 << FailingDevice::Failure::ShortWrite;
    QTest::newRow("full after the first blocks, write error")
        << qint64(100000) << 5000 << FailingDevice::Failure::Error;
}

void TestPageWriterFaults::writerNoticesFullDevice()
{
    QFETCH(qint64, room);
    QFETCH(int, entries);
    QFETCH(FailingDevice::Failure, failure);

    PageOptions options;
    options.selectedEntries = manyEntries(entries);
    FailingDevice device(room, failure);
    PageWriter writer(device);
    writeDocument(writer, options, QStringLiteral("20 декабря 2026 г."));

    // This also has to report a failure met earlier, inside writeDocument().
    QVERIFY(!writer.flush());
    QVERIFY(!writer.ok());
    // Short writes and write errors must both end in this same text.
    QCOMPARE(writer.errorString(), QStringLiteral("No space left on device"));
    QVERIFY(device.stored().size() <= room);
    // Nothing is written after the first failure.
    writer.writeLine(QStringLiteral("more"));
    QVERIFY(!writer.flush());
    QVERIFY(device.stored().size() <= room);
}

QTEST_GUILESS_MAIN(TestPageWriterFaults)
#include "test_page_writer_faults.moc"
