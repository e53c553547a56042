// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/page_text_pipe.h"

#include "page/document.h"
#include "page/page_writer.h"
#include "run/page_plan.h"

#include <QBuffer>
#include <QTest>

#include <memory>

namespace {

run::PageJob jobOf(int entries)
{
    run::PageJob job;
    job.options.insertDate = true;
    job.options.namesAsLinks = true;
    job.dateLine = QStringLiteral("20 декабря 2026 г.");
    QStringList names;
    for (int i = 0; i < entries; ++i)
        names.append(QStringLiteral("фото %1 & #%1.jpg").arg(i));
    job.entries = EntryNames(names);
    return job;
}

QByteArray wholePage(const run::PageJob &job)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    PageWriter writer(buffer);
    writeDocument(writer, job.options, job.dateLine, job.entries);
    writer.flush();
    return buffer.data();
}

// Takes the first bytes it is given, then refuses as a full disk does.
class FillingDevice : public QIODevice
{
public:
    explicit FillingDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        if (m_room <= 0) {
            setErrorString(QStringLiteral("На устройстве не осталось свободного места"));
            return -1;
        }
        const qint64 taken = qMin(size, m_room);
        m_room -= taken;
        return taken;
    }

private:
    qint64 m_room;
};

// Keeps the size of each write it is given.
class PieceDevice : public QIODevice
{
public:
    PieceDevice() { open(QIODevice::WriteOnly); }

    QList<qint64> pieces;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 size) override
    {
        pieces.append(size);
        return size;
    }
};

} // namespace

class TestPageTextPipe : public QObject
{
    Q_OBJECT

private slots:
    void givesTheWholePage_data();
    void givesTheWholePage();
    void handsTheTextOnInLargePieces();
    void tellsTheDevicesFailure();
    void outlivesTheCallersJob();
    void keptBlocksHoldNoEarlierText_data();
    void keptBlocksHoldNoEarlierText();
};

void TestPageTextPipe::givesTheWholePage_data()
{
    QTest::addColumn<int>("entries");

    QTest::newRow("no entries") << 0;
    QTest::newRow("one entry") << 1;
    QTest::newRow("more blocks than go round") << 20000;
}

// The store gets the page byte for byte as it is written whole, and a second writing (a store that
// starts again) gets it all again.
void TestPageTextPipe::givesTheWholePage()
{
    QFETCH(int, entries);
    const run::PageJob job = jobOf(entries);
    const QByteArray expected = wholePage(job);

    run::PageTextPipe pipe(job);
    for (int writing = 0; writing < 2; ++writing) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QCOMPARE(pipe.writeInto(buffer), QString());
        QCOMPARE(buffer.data().size(), expected.size());
        QVERIFY(buffer.data() == expected);
    }
}

// The store gets the text in the pipe's blocks, each but the last one whole, not in the writer's
// smaller ones.
void TestPageTextPipe::handsTheTextOnInLargePieces()
{
    const run::PageJob job = jobOf(20000);
    const qint64 size = wholePage(job).size();
    QVERIFY(size > 3 * run::PageTextPipe::blockSize);
    run::PageTextPipe pipe(job);
    PieceDevice device;
    QCOMPARE(pipe.writeInto(device), QString());
    const QList<qint64> expected =
        QList<qint64>(size / run::PageTextPipe::blockSize, run::PageTextPipe::blockSize)
        << size % run::PageTextPipe::blockSize;
    QCOMPARE(device.pieces, expected);
}

// A device that fails half-way: the failure is its reason, and the text still being made stops, so the
// pipe goes without waiting for a taker.
void TestPageTextPipe::tellsTheDevicesFailure()
{
    const run::PageJob job = jobOf(20000);
    FillingDevice device(wholePage(job).size() / 2);
    run::PageTextPipe pipe(job);
    QCOMPARE(pipe.writeInto(device), QStringLiteral("На устройстве не осталось свободного места"));
}

// The text is made from a copy of the job: the caller may change or drop its own meanwhile.
void TestPageTextPipe::outlivesTheCallersJob()
{
    auto job = std::make_unique<run::PageJob>(jobOf(5000));
    const QByteArray expected = wholePage(*job);
    run::PageTextPipe pipe(*job);
    job.reset();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QCOMPARE(pipe.writeInto(buffer), QString());
    QVERIFY(buffer.data() == expected);
}

void TestPageTextPipe::keptBlocksHoldNoEarlierText_data()
{
    QTest::addColumn<QString>("before");

    QTest::newRow("after a larger page") << QStringLiteral("page");
    QTest::newRow("after a page whose device failed half-way") << QStringLiteral("failed");
    QTest::newRow("after blocks made ready") << QStringLiteral("prepared");
}

// A pipe takes the blocks that an earlier one kept, or that were made ready: the page it gives is its
// own, byte for byte, without a byte of what the blocks held before.
void TestPageTextPipe::keptBlocksHoldNoEarlierText()
{
    QFETCH(QString, before);
    const run::PageJob earlier = jobOf(20000);
    if (before == QLatin1String("failed")) {
        FillingDevice device(wholePage(earlier).size() / 2);
        run::PageTextPipe pipe(earlier);
        QVERIFY(!pipe.writeInto(device).isEmpty());
    } else {
        run::PageTextPipe pipe(earlier);
        // The pipe holds the kept blocks, so new ones are made, and kept in place of the pipe's.
        if (before == QLatin1String("prepared"))
            run::PageTextPipe::prepareBlocks();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QCOMPARE(pipe.writeInto(buffer), QString());
    }

    for (const int entries : {1, 3000}) {
        const run::PageJob job = jobOf(entries);
        run::PageTextPipe pipe(job);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QCOMPARE(pipe.writeInto(buffer), QString());
        QVERIFY(buffer.data() == wholePage(job));
    }
}

QTEST_GUILESS_MAIN(TestPageTextPipe)
#include "test_page_text_pipe.moc"
