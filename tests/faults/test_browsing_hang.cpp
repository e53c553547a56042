// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
//
// The window while a file system holds its answers, as a network share does when its server went
// away: the window's thread never waits for it. A timer ticks on that thread all along, and no gap
// between its ticks may exceed 100 ms; the user can go elsewhere, the create button uses what is
// listed, and the window closes at once.
#include "faults/gap_ticker.h"
#include "faults/page_reading.h"
#include "support/gate.h"
#include "support/held_folder_reader.h"
#include "support/scripted_services.h"
#include "support/settle_browsing.h"
#include "support/window_controls.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/browsing/reading_row.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString readingRow = readingRowText();
constexpr qint64 longestGapMs = 100;

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

// The files a stored page links to, as a browser reads the links.
QStringList linkedFiles(const QString &pagePath)
{
    QStringList names;
    for (const PageReading::Entry &entry : PageReading(pagePath).entries())
        names.append(entry.link.ok() ? entry.link.text : QStringLiteral("broken: ") + entry.link.error);
    return names;
}

// The window over scripted services and the folder reader given. Its clicks wait for nothing: the
// reads they set off may be held.
struct Window : WindowControls, ScriptedServices
{
    std::unique_ptr<Form1> form;

    Window(std::shared_ptr<listing::FolderReader> reader, const QString &startFolder,
           const QStringList &otherDrives = {}, Gate *drivesGate = nullptr)
    {
        for (const QString &root : otherDrives)
            drives->add(root);
        drives->holdAt(drivesGate);
        WindowServices given = services();
        given.folderReader = std::move(reader);
        form = std::make_unique<Form1>(given, startFolder);
        tabs()->setCurrentIndex(0);
    }

    void selectAll() const { selectAllButton()->click(); }
    void create() const { createButton()->click(); }

    QStringList items() const
    {
        QStringList names;
        for (int i = 0; i < files()->count(); ++i)
            names.append(files()->item(i));
        return names;
    }
    QStringList folderRows() const
    {
        QStringList rows;
        for (int i = 0; i < folders()->count(); ++i)
            rows.append(folders()->item(i)->text().trimmed());
        return rows;
    }

protected:
    QWidget *searchRoot() const override { return form.get(); }
};

} // namespace

class TestBrowsingHang : public QObject
{
    Q_OBJECT

private slots:
    void heldFolderStopsNothing();
    void runDuringHeldRefreshUsesWhatIsListed();
    void heldDrivesStopNothing();
};

void TestBrowsingHang::heldFolderStopsNothing()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString local = temporary.filePath(QStringLiteral("local"));
    const QString held = temporary.filePath(QStringLiteral("held"));
    QVERIFY(QDir().mkpath(local));
    QVERIFY(QDir().mkpath(held + QStringLiteral("/sub")));
    touch(local + QStringLiteral("/a.jpg"));
    touch(local + QStringLiteral("/b.jpg"));
    touch(held + QStringLiteral("/h.jpg"));
    const auto reader = std::make_shared<HeldFolderReader>(held);

    // Making the window is work of its own, not a wait; a wait for the held folder would not end.
    auto window = std::make_unique<Window>(reader, local);
    GapTicker ticker;
    QTRY_VERIFY(window->files()->isFolderRead());
    QCOMPARE(window->items(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));

    // Into the folder that holds its answers: both lists say it is being read.
    window->folders()->setPath(held);
    QCOMPARE(window->folders()->path(), held);
    QCOMPARE(window->files()->folder(), held);
    QTRY_VERIFY(reader->gate().waiting() >= 2);
    QCOMPARE(window->folderRows().last(), readingRow);
    QCOMPARE(window->files()->count(), 0);
    QCOMPARE(window->files()->model()->rowCount(), 1);
    QCOMPARE(window->files()->model()->index(0, 0).data().toString(), readingRow);
    QVERIFY(!(window->files()->model()->index(0, 0).flags() & Qt::ItemIsEnabled));
    QVERIFY(!window->files()->isFolderRead());

    // Select all marks nothing; the create button says the folder is still being read and writes
    // nothing.
    window->takeBoxes();
    window->selectAll();
    QVERIFY(window->files()->markedItems().isEmpty());
    window->create();
    const QList<FakeMessageBoxes::Box> warned = window->takeBoxes();
    QCOMPARE(warned.size(), 1);
    QCOMPARE(warned[0].kind, QStringLiteral("warning"));
    QCOMPARE(warned[0].title, QStringLiteral("Orvanta"));
    QCOMPARE(warned[0].text,
             QStringLiteral("Папка «%1» ещё читается. Подождите, пока список файлов заполнится.")
                 .arg(QDir::toNativeSeparators(held)));
    QVERIFY(!QFile::exists(held + QStringLiteral("/index.html")));

    // Elsewhere at once, and the page run works there.
    window->folders()->setPath(local);
    QTRY_VERIFY(window->files()->isFolderRead());
    QCOMPARE(window->folders()->path(), local);
    QCOMPARE(window->items(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // The folder list reads its subfolders on a thread of its own, apart from the file list.
    QTRY_VERIFY(!window->folderRows().contains(readingRow));
    window->selectAll();
    window->create();
    QCOMPARE(window->takeBoxes().size(), 1);
    QCOMPARE(linkedFiles(local + QStringLiteral("/index.html")),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));

    // Back into it, and the window closes while the reads are still held.
    window->folders()->setPath(held);
    QTRY_VERIFY(reader->gate().waiting() >= 4);
    window.reset();
    QTest::qWait(50);
    QVERIFY2(ticker.longestMs() <= longestGapMs,
             qPrintable(QStringLiteral("the window's thread stood still for %1 ms").arg(ticker.longestMs())));
    QVERIFY(ticker.ticks() > 0);

    // The reads let go end on their own; their names go nowhere.
    reader->gate().open();
    QVERIFY(reader->gate().waitUntilEmpty());
    QTest::qWait(20);
}

void TestBrowsingHang::runDuringHeldRefreshUsesWhatIsListed()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.path();
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        touch(folder + QLatin1Char('/') + QLatin1String(name));
    const auto reader = std::make_shared<HeldFolderReader>();

    Window window(reader, folder);
    GapTicker ticker;
    QVERIFY(settleBrowsing({window.form.get()}));
    window.files()->setMarked(0, true);
    window.files()->setMarked(2, true);
    window.takeBoxes();

    // A refresh that does not come back: the run takes what is listed and marked now.
    reader->setHeldFolder(folder);
    touch(folder + QStringLiteral("/d.jpg"));
    window.files()->refresh();
    QTRY_VERIFY(reader->gate().waiting() >= 1);
    QVERIFY(window.files()->isFolderRead());
    window.create();
    const QList<FakeMessageBoxes::Box> shown = window.takeBoxes();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Документ готов!"));
    QCOMPARE(linkedFiles(folder + QStringLiteral("/index.html")),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
    QCOMPARE(window.items(),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")}));
    QVERIFY2(ticker.longestMs() <= longestGapMs,
             qPrintable(QStringLiteral("the window's thread stood still for %1 ms").arg(ticker.longestMs())));

    // Once the folder answers, the list shows it as it is now, with the marks kept.
    reader->gate().open();
    QVERIFY(settleBrowsing({window.form.get()}));
    QCOMPARE(window.items(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"),
                                          QStringLiteral("c.jpg"), QStringLiteral("d.jpg")}));
    QCOMPARE(window.files()->markedItems(), (QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
}

void TestBrowsingHang::heldDrivesStopNothing()
{
#ifdef Q_OS_WIN
    QSKIP("the held drives are mount paths under \"/\", which Windows paths never start with");
#endif
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString usb = temporary.filePath(QStringLiteral("usb"));
    const QString local = temporary.filePath(QStringLiteral("local"));
    QVERIFY(QDir().mkpath(usb));
    QVERIFY(QDir().mkpath(local));
    touch(local + QStringLiteral("/a.jpg"));
    Gate gate(true);

    GapTicker ticker;
    auto window =
        std::make_unique<Window>(listing::systemFolderReader(), temporary.path(), QStringList{usb}, &gate);
    // The list of drives is held; the window is there and its start folder is listed all the same.
    QTRY_VERIFY(gate.waiting() >= 1);
    QTRY_VERIFY(window->files()->isFolderRead());
    QCOMPARE(window->driveList()->drive(), QStringLiteral("/"));

    // Opening the drive list asks again, and waits for nothing.
    window->driveList()->show();
    window->driveList()->showPopup();
    window->driveList()->hidePopup();
    QTRY_VERIFY(gate.waiting() >= 2);
    gate.open();
    QTRY_COMPARE(window->driveList()->count(), 2);
    QVERIFY(settleBrowsing({window->form.get()}));

    // A drive that does not say whether it is ready: the user goes to another folder meanwhile, and
    // the drive's late answer does not take the window away from it.
    gate.shut();
    window->driveList()->setDrive(usb);
    QTRY_VERIFY(gate.waiting() >= 1);
    window->folders()->setPath(local);
    QTRY_VERIFY(window->files()->isFolderRead());
    QCOMPARE(window->items(), QStringList{QStringLiteral("a.jpg")});
    QCOMPARE(window->driveList()->drive(), QStringLiteral("/"));

    // Asked again, held again, and the window closes meanwhile.
    window->driveList()->setDrive(usb);
    QTRY_VERIFY(gate.waiting() >= 2);
    window.reset();
    QTest::qWait(50);
    QVERIFY2(ticker.longestMs() <= longestGapMs,
             qPrintable(QStringLiteral("the window's thread stood still for %1 ms").arg(ticker.longestMs())));
    gate.open();
    QVERIFY(gate.waitUntilEmpty());
    QTest::qWait(20);
}

QTEST_MAIN(TestBrowsingHang)
#include "test_browsing_hang.moc"
