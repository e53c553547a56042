// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// A run that cannot store its page leaves the folder as it was and says so: the earlier page intact,
// no temporary file left, a warning that names the path and the system's reason, no success box.
#include "faults/many_entries.h"
#include "faults/tmpfs_mount.h"
#include "page/file_types.h"
#include "page/page_options.h"
#include "run/page_path.h"
#include "support/earlier_orvanta_page.h"
#include "support/entries_of.h"
#include "support/read_all.h"
#include "support/recording_window.h"
#include "support/root_cases.h"
#include "support/test_folder.h"
#include "support/vanishing_folder_window.h"
#include "support/write_file.h"
#include "window/generate_page.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Each value picks the setup, the reason looked for in the warning and the checks after the run.
// The two read-only cases and FullDisk need a mounted disk of their own; the others work in the
// plain temporary folder.
enum class Fault
{
    ReadOnlyFolder,
    ReadOnlyFolderNoPage,
    FolderRemoved,
    TargetIsFolder,
    FullDisk,
    NameTooLong
};

} // namespace

// QFETCH and the Fault column carry the value through QVariant, which needs this. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Fault)

class TestPageFaults : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a test with its table by name alone: the slot ending in _data fills the rows,
    // then the test runs once per row. Rename both together.
    void failedRunLeavesFolderAsItWas_data();
    void failedRunLeavesFolderAsItWas();
    void emptyFileNameWritesDotHtml();
    void linkAsPageNameIsReplacedItself_data();
    void linkAsPageNameIsReplacedItself();
};

void TestPageFaults::failedRunLeavesFolderAsItWas_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << QStringLiteral("Read-only file system");
    QTest::newRow("read-only folder without an earlier page")
        << Fault::ReadOnlyFolderNoPage << QStringLiteral("Read-only file system");
    QTest::newRow("folder removed after it was listed")
        << Fault::FolderRemoved << QStringLiteral("No such file or directory");
    // The reason here is a Russian word and not a system error text, unlike in the other rows.
    QTest::newRow("target name taken by a folder") << Fault::TargetIsFolder << QStringLiteral("папка");
    QTest::newRow("full disk") << Fault::FullDisk << QStringLiteral("No space left on device");
    QTest::newRow("name over the file system's limit")
        << Fault::NameTooLong << QStringLiteral("File name too long");
}

void TestPageFaults::failedRunLeavesFolderAsItWas()
{
    QFETCH(Fault, fault);
    QFETCH(QString, reason);

    TestFolder temporary;
    const QString folder = temporary.createFolder(QStringLiteral("photos"));
    // Declared after the temporary folder, so it is destroyed before the folder it is mounted on.
    std::unique_ptr<TmpfsMount> disk;
    const bool readOnly = fault == Fault::ReadOnlyFolder || fault == Fault::ReadOnlyFolderNoPage;
    // The mount comes before any file is written: files made earlier in the folder would be hidden
    // beneath it.
    if (readOnly || fault == Fault::FullDisk) {
        ORVANTA_ROOT_CASE();
        disk = std::make_unique<TmpfsMount>(folder, fault == Fault::FullDisk ? QStringLiteral("size=64k")
                                                                             : QStringLiteral("size=1m"));
        if (!disk->ok())
            QSKIP(qPrintable(disk->reason()));
    }

    const QByteArray earlierPage = earlierOrvantaPage();
    PageOptions options;
    // 300 one-byte characters pass the 255 bytes that common Linux file systems allow for one
    // name.
    if (fault == Fault::NameTooLong)
        options.fileName = QString(300, QLatin1Char('n'));
    const QString target = run::pageTargetPath(folder, options.fileName);
    // Two rows start with nothing at the target: the overlong name cannot be created at all, and
    // ReadOnlyFolderNoPage is about a folder that has no page yet.
    if (fault == Fault::TargetIsFolder)
        QVERIFY(QDir().mkdir(target));
    else if (fault != Fault::NameTooLong && fault != Fault::ReadOnlyFolderNoPage)
        QVERIFY(writeFile(target, earlierPage));
    // 3000 entries overfill the disk: 64k is 65536 bytes, under 22 bytes per entry, and one link
    // with its markup takes more than that. The other rows need just one entry.
    const QStringList marked =
        fault == Fault::FullDisk ? manyEntries(3000) : QStringList{QStringLiteral("a.jpg")};
    // Empty files take no room, so the page alone meets the full disk.
    temporary.createFilesIn(QStringLiteral("photos"), marked);
    // Only now, since the earlier page and the marked files had to be written first.
    if (readOnly)
        QVERIFY2(disk->makeReadOnly(), qPrintable(disk->reason()));
    // Taken after the whole setup, so any difference later on is the work of the run.
    const QStringList before = entriesOf(folder);

    std::unique_ptr<RecordingWindow> window = fault == Fault::FolderRemoved
                                                  ? std::make_unique<VanishingFolderWindow>(folder, marked)
                                                  : std::make_unique<RecordingWindow>(folder, marked);

    QVERIFY(!GeneratePage(options, *window, window->services()));

    // With the folder gone there is no list to compare. What matters is that storing the page did
    // not create the folder anew.
    if (fault == Fault::FolderRemoved) {
        QVERIFY2(!QFileInfo::exists(folder), "the vanished folder was made again");
    } else {
        // The list holds hidden names too, as the ".html" test below relies on, so a leftover
        // temporary file shows up here whether or not its name starts with a dot.
        QCOMPARE(entriesOf(folder), before);
        if (fault == Fault::TargetIsFolder)
            QVERIFY(QFileInfo(target).isDir());
        else if (fault != Fault::NameTooLong && fault != Fault::ReadOnlyFolderNoPage)
            QCOMPARE(readAll(target), earlierPage);
    }

    // A single box rules out a success message after the warning as well as a second warning for
    // the same failure.
    const QList<FakeMessageBoxes::Box> &boxes = window->boxes().boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
    const QString head = QStringLiteral("Не удалось сохранить страницу «%1».\n").arg(target);
    QVERIFY2(boxes[0].text.startsWith(head), qPrintable(boxes[0].text));
    QVERIFY2(boxes[0].text.contains(reason, Qt::CaseInsensitive), qPrintable(boxes[0].text));
    // The window must leave its busy state on the failing path too, and nothing else may be
    // recorded between the two events.
    QCOMPARE(window->events(), (QStringList{QStringLiteral("busy"), QStringLiteral("normal")}));
    // The default options open the page after a good run, as the next test shows, so an empty list
    // here means that the failure stopped it.
    QVERIFY(window->fakeShell().opened().isEmpty());
}

// An empty file name is kept as it stands: the page is the hidden file ".html" of the folder.
void TestPageFaults::emptyFileNameWritesDotHtml()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    PageOptions options;
    options.fileName.clear();
    // No file is marked: a page without entries is still written and counts as a success.
    RecordingWindow window(folder.path(), {});

    QVERIFY(GeneratePage(options, window, window.services()));

    const QString target = folder.filePath(QStringLiteral(".html"));
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral(".html")});
    const QByteArray page = readAll(target);
    QVERIFY(page.startsWith("<html>\r\n<head>\r\n"));
    QVERIFY(page.endsWith("</body>\r\n</html>\r\n"));
    QCOMPARE(window.boxes().boxes().size(), 1);
    QCOMPARE(window.boxes().boxes()[0].kind, QStringLiteral("information"));
    // The success box carries the file name of the page as its title, while the warnings use the
    // program's name.
    QCOMPARE(window.boxes().boxes()[0].title, QStringLiteral(".html"));
    QCOMPARE(window.fakeShell().opened(), QStringList{target});
}

void TestPageFaults::linkAsPageNameIsReplacedItself_data()
{
    QTest::addColumn<bool>("linksToOurPage");
    QTest::newRow("a link to another user's notes") << false;
    QTest::newRow("a link to a page of ours elsewhere") << true;
}

// In a shared folder someone planted index.html -> ../other/notes.txt: the run replaces the link
// with the page and leaves what it pointed to as it was. A link to a file not of ours is asked about.
void TestPageFaults::linkAsPageNameIsReplacedItself()
{
    QFETCH(bool, linksToOurPage);

    TestFolder temporary;
    const QString folder = temporary.createFolder(QStringLiteral("shared"));
    const QString other = temporary.createFolder(QStringLiteral("other"));
    // The name pointed to and its bytes change together: a page that the run recognises as its
    // own, or a plain text file that it does not.
    const QString pointedTo =
        other + (linksToOurPage ? QStringLiteral("/index.html") : QStringLiteral("/notes.txt"));
    const QByteArray pointedBytes = linksToOurPage ? earlierOrvantaPage() : QByteArray("export SECRET=1\n");
    QVERIFY(writeFile(pointedTo, pointedBytes));
    const QString page = folder + QStringLiteral("/index.html");
    // The system resolves a relative link from the folder that holds the link, so ../other leads
    // from shared to its neighbour.
    QVERIFY(QFile::link(
        linksToOurPage ? QStringLiteral("../other/index.html") : QStringLiteral("../other/notes.txt"), page));
    temporary.createFile(QStringLiteral("shared/a.jpg"));
    RecordingWindow window(folder, {QStringLiteral("a.jpg")});
    PageOptions options;

    QVERIFY(GeneratePage(options, window, window.services()));

    QCOMPARE(readAll(pointedTo), pointedBytes);
    // Checked before the page is read, because reading follows links: a page written through the
    // link would pass the next check as well.
    QVERIFY(!QFileInfo(page).isSymLink());
    QVERIFY(readAll(page).contains("<img border=\"0\" src=\"a.jpg\""));
    // Nothing may be left beside the file pointed to, such as a temporary file made in the link's
    // destination folder.
    QCOMPARE(entriesOf(other), QStringList{QFileInfo(pointedTo).fileName()});
    QStringList kinds;
    for (const FakeMessageBoxes::Box &box : window.boxes().boxes())
        kinds.append(box.kind);
    // The run returned true in both rows, so the recorded question was answered in favour of
    // replacing. A link to one of our own pages is replaced without a question.
    QCOMPARE(kinds, linksToOurPage
                        ? QStringList{QStringLiteral("information")}
                        : QStringList({QStringLiteral("question"), QStringLiteral("information")}));
}

QTEST_GUILESS_MAIN(TestPageFaults)
#include "test_page_faults.moc"
