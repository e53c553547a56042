// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "page/page_writer.h"

#include <QBuffer>
#include <QTest>

namespace {

// A device that takes a given number of bytes and then refuses every write, as a full disk does.
class FailingDevice : public QIODevice
{
public:
    // Opens itself, because QIODevice turns down a write to a closed device before writeData is
    // reached.
    FailingDevice(qint64 capacity, const QString &reason) : m_capacity(capacity), m_reason(reason)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    QByteArray received;
    int refusedWrites = 0;

protected:
    // Pure virtual in QIODevice, so it has to be defined although the device is open for writing
    // only.
    qint64 readData(char *, qint64) override { return -1; }
    // A write that crosses the limit is cut short, not refused. With a capacity of 10 and a block
    // of 70 bytes, the first call takes 10 and returns 10; the next finds no room, counts one
    // refusal and returns -1.
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 room = m_capacity - received.size();
        if (room <= 0) {
            ++refusedWrites;
            if (!m_reason.isEmpty())
                setErrorString(m_reason);
            return -1;
        }
        const qint64 taken = qMin(room, size);
        received.append(data, taken);
        return taken;
    }

private:
    qint64 m_capacity;
    QString m_reason;
};

} // namespace

// Checks the bytes PageWriter hands to a QBuffer, then its error reports on a FailingDevice that
// runs out of room.
class TestPageWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesWindows1251WithCrLf_data();
    void writesWindows1251WithCrLf();
    void destructionHandsOverTheRest();
    void failedWriteIsNoticed_data();
    void failedWriteIsNoticed();
};

void TestPageWriter::writesWindows1251WithCrLf_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("one ASCII line") << QStringList{QStringLiteral("<html>")} << QByteArray("<html>\r\n");
    QTest::newRow("empty line") << QStringList{QString()} << QByteArray("\r\n");
    // Each Cyrillic letter is one byte in windows-1251. A hex escape swallows any hex digits that
    // follow it, so a letter from a to f right after one would need a split literal.
    QTest::newRow("Cyrillic and signs")
        << QStringList{QStringLiteral("Документ готов!"), QStringLiteral("Kelvane® «ё»")}
        << QByteArray(
               "\xC4\xEE\xEA\xF3\xEC\xE5\xED\xF2 \xE3\xEE\xF2\xEE\xE2!\r\nKelvane\xAE \xAB\xB8\xBB\r\n");
    // The code page has no byte for this character, so a decimal reference stands in for it:
    // U+65E5 is 26085.
    QTest::newRow("character outside the code page")
        << QStringList{QStringLiteral("日")} << QByteArray("&#26085;\r\n");
    QTest::newRow("no lines") << QStringList{} << QByteArray();
}

void TestPageWriter::writesWindows1251WithCrLf()
{
    QFETCH(QStringList, lines);
    QFETCH(QByteArray, bytes);

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    PageWriter writer(buffer);
    for (const QString &line : lines)
        writer.writeLine(line);
    // The flush comes before the buffer is compared, as the writer may still hold lines back.
    QVERIFY(writer.flush());
    QVERIFY(writer.ok());
    QVERIFY(writer.errorString().isEmpty());
    QCOMPARE(buffer.data(), bytes);
}

void TestPageWriter::destructionHandsOverTheRest()
{
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    {
        // The inner scope destroys the writer while the buffer is still alive, and no flush is
        // called, so the bytes can only arrive through the destructor.
        PageWriter writer(buffer);
        writer.writeLine(QStringLiteral("</html>"));
    }
    QCOMPARE(buffer.data(), QByteArray("</html>\r\n"));
}

void TestPageWriter::failedWriteIsNoticed_data()
{
    QTest::addColumn<qint64>("capacity");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("reported");

    const QString full = QStringLiteral("No space left on device");
    const QString generic = QStringLiteral("Не удалось записать данные");
    QTest::newRow("nothing fits") << qint64(0) << 3 << full << full;
    // Ten bytes hold only the start of the first line: with CR LF a line is 70 bytes, three make
    // 210.
    QTest::newRow("first lines fit") << qint64(10) << 3 << full << full;
    QTest::newRow("fails after several blocks") << qint64(150000) << 5000 << full << full;
    // The device sets no error text here, so the writer has to report a general message of its
    // own.
    QTest::newRow("device without a reason") << qint64(5) << 3 << QString() << generic;
}

void TestPageWriter::failedWriteIsNoticed()
{
    QFETCH(qint64, capacity);
    QFETCH(int, lineCount);
    QFETCH(QString, reason);
    QFETCH(QString, reported);

    FailingDevice device(capacity, reason);
    PageWriter writer(device);
    const QString line =
        QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"фото.jpg\" alt=\"фото.jpg\"></p>");
    for (int i = 0; i < lineCount; ++i)
        writer.writeLine(line);
    // The loop checks nothing, so a failure met during it must be remembered until flush, ok and
    // errorString are asked.
    QVERIFY(!writer.flush());
    QVERIFY(!writer.ok());
    QCOMPARE(writer.errorString(), reported);
    QVERIFY(device.received.size() <= capacity);

    // Once failed, the writer leaves the device alone.
    const int refused = device.refusedWrites;
    writer.writeLine(line);
    QVERIFY(!writer.flush());
    QCOMPARE(device.refusedWrites, refused);
}

QTEST_GUILESS_MAIN(TestPageWriter)
#include "test_page_writer.moc"
