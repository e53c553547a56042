// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The page run leaves the window's thread for what waits for the file system: a timer on that thread
// ticks all along, and no gap between its ticks exceeds 100 ms, with 100,000 files marked and while a
// store is held; the window takes no click meanwhile, and a window closed during a store leaves the
// page whole. The closing case ends the event loops of the process, so it comes last.
#include "faults/gap_ticker.h"
#include "page/document.h"
#include "page/page_writer.h"
#include "platform/running_stores.h"
#include "support/held_page_store.h"
#include "support/read_all.h"
#include "support/scripted_services.h"
#include "support/settle_browsing.h"
#include "support/test_folder.h"
#include "support/window_controls.h"
#include "window/form1.h"

#include <QApplication>
#include <QBuffer>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

namespace {

constexpr qint64 longestGapMs = 100;

// The window over scripted boxes and dialogs and the store given.
struct Window : WindowControls, ScriptedServices
{
    std::unique_ptr<Form1> form;

    Window(const QString &folder, std::shared_ptr<run::PageStore> store)
    {
        WindowServices given = services();
        if (store)
            given.pageStore = std::move(store);
        form = std::make_unique<Form1>(given, folder);
        form->buildRest();
        if (!settleBrowsing({form.get()}, 60000))
            qFatal("the lists are still reading");
    }

protected:
    QWidget *searchRoot() const override { return form.get(); }
};

// The page a job makes, as the store writes it.
QByteArray pageOf(const run::PageJob &job)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PageWriter writer(buffer);
    writeDocument(writer, job.options, job.dateLine, job.entries);
    writer.flush();
    return bytes;
}

} // namespace

class TestPageRunThreads : public QObject
{
    Q_OBJECT

private slots:
    void paintsDuringARunOf100000();
    void aHeldStoreStopsNothing();
    void closingDuringAStoreKeepsThePageWhole();
};

void TestPageRunThreads::paintsDuringARunOf100000()
{
    TestFolder folder;
    const QByteArray path = QFile::encodeName(folder.path());
    for (int i = 0; i < 100000; ++i) {
        const QByteArray name = path + "/IMG_" + QByteArray::number(i).rightJustified(6, '0') + ".jpg";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }
    Window window(folder.path(), nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(window.files()->followsFolder(), 60000);
    QCOMPARE(window.files()->count(), 100000);
    window.selectAllButton()->click();

    GapTicker ticker;
    QTest::qWait(30);
    window.createButton()->click();
    QTRY_VERIFY(window.files()->holds(QStringLiteral("index.html")));
    QVERIFY2(ticker.longestMs() <= longestGapMs,
             qPrintable(QStringLiteral("the window's thread stood still for %1 ms").arg(ticker.longestMs())));
    QCOMPARE(window.boxes.boxes().last().text, QStringLiteral("Документ готов!"));
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("index.html"))).size() > 100000 * 60);
}

// While the store waits, the window paints, shows the busy pointer and takes no click; the page is
// stored once the store goes on.
void TestPageRunThreads::aHeldStoreStopsNothing()
{
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    const auto store = std::make_shared<HeldPageStore>();
    Window window(folder.path(), store);
    window.selectAllButton()->click();

    GapTicker ticker;
    bool busy = false;
    bool storing = false;
    QTimer::singleShot(200, [&] {
        busy = QApplication::overrideCursor() != nullptr;
        storing = platform::storeRunning();
        // Taken by the window no more than a click in a frozen window would be.
        QTest::mouseClick(window.clearAllButton(), Qt::LeftButton);
    });
    QTimer::singleShot(400, [&] { store->gate().open(); });
    window.createButton()->click();

    QVERIFY(store->gate().passed() == 1);
    QVERIFY(busy);
    QVERIFY(storing);
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY2(ticker.longestMs() <= longestGapMs,
             qPrintable(QStringLiteral("the window's thread stood still for %1 ms").arg(ticker.longestMs())));
    QVERIFY(ticker.ticks() >= 20);
    QCOMPARE(window.files()->markedItems(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    QCOMPARE(window.boxes.boxes().last().text, QStringLiteral("Документ готов!"));
    QCOMPARE(readAll(folder.filePath(QStringLiteral("index.html"))), pageOf(store->jobs().first()));
}

// The program is asked to quit while its store is held: the store finishes, the page is whole, and
// nothing more is told or opened.
void TestPageRunThreads::closingDuringAStoreKeepsThePageWhole()
{
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    const auto store = std::make_shared<HeldPageStore>();
    Window window(folder.path(), store);
    window.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.form.get()));
    window.selectAllButton()->click();

    std::thread opener;
    QTimer::singleShot(100, [&] {
        // As the last window closing ends the program's event loop: the store is still held.
        window.form->close();
        QCoreApplication::exit(0);
        opener = std::thread([&store] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            store->gate().open();
        });
    });
    window.createButton()->click();
    opener.join();

    QCOMPARE(store->jobs().size(), 1);
    QCOMPARE(readAll(folder.filePath(QStringLiteral("index.html"))), pageOf(store->jobs().first()));
    QVERIFY(!platform::storeRunning());
    QVERIFY(window.boxes.boxes().isEmpty());
    QVERIFY(window.shell.opened().isEmpty());
}

QTEST_MAIN(TestPageRunThreads)
#include "test_page_run_threads.moc"
