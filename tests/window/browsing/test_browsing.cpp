// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "browsing_rig.h"
#include "listing/folder_listing.h"
#include "page/file_types.h"
#include "platform/system_drives.h"
#include "support/counting_folder_reader.h"
#include "support/file_list_items.h"
#include "support/inotify_queue_limit.h"
#include "support/mixed_entries.h"
#include "support/test_folder.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/browsing/folder_pictures.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using platform::DriveState;

namespace {

// The masks are parted by semicolons and match without regard to case, since IMG.JPG counts as one
// of the 8 entries the fixture gives for this pattern. Tests that compare row numbers rely on that
// count and on the order .x.jpg, anim.gif, IMG.JPG, link.jpg at the top.
const QString graphicsPattern = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
// Narrower than graphicsPattern: shot.png drops out when a list goes from that pattern to this
// one, which the test on keeping marks builds on.
const QString startGraphicsPattern = QString::fromLatin1(graphicsStartPattern);

// Takes the full paths from PathRole in row order, so an index found in the result is also the row
// to pass to item() or setCurrentRow(). A path that is not listed gives -1.
QStringList folderEntries(const FolderList &list)
{
    QStringList paths;
    for (int i = 0; i < list.count(); ++i)
        paths.append(list.item(i)->data(FolderList::PathRole).toString());
    return paths;
}

} // namespace

// Drives the file list, the folder list and the browser that joins them through real folders on
// disk, mostly with real clicks and key presses. The lists read their folders in the background,
// so a test asks for something, waits with waitForRead(), settle() or a QTRY macro, and only then
// compares rows, marks and signals. Tests of a single list make their own widget, while those
// about drives use BrowsingRig with fake drives and scripted boxes. The last two ask the system's
// own drives. Slots ending in _data supply rows to the test of the same name.
class TestBrowsing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again for each data row, so a test may
    // delete or add files without touching the next one.
    void init();

    void fileListShowsWhatListFolderGives_data();
    void fileListShowsWhatListFolderGives();
    // There is no test of this name, and Qt Test does not run a slot ending in _data by itself.
    // Three other _data slots call it to share its two rows.
    void changesReachTheList_data();
    void unreadableFolderGivesEmptyList_data();
    void unreadableFolderGivesEmptyList();

    void markAllAndClearAll();
    void markAllOnEmptyListDoesNothing();
    void newPatternKeepsMarksOfItemsThatStay();
    void samePatternAgainChangesNothing();
    void refreshKeepsMarksAndShowsNewFiles_data();
    void refreshKeepsMarksAndShowsNewFiles();
    void folderChangeClearsMarks();
    void readFillsListFromEventLoop_data();
    void readFillsListFromEventLoop();
    void watchThatRunsOverReadsAgain();
    void latestFolderWins();
    void clickTogglesOneMark();
    void spaceTogglesCurrentItem();
    void doubleClickIsTwoClicks();

    void folderListShowsChainThenSubfolders();
    void openingEntryMakesItCurrent();
    void linkLoopDoesNotHang();
    void vanishedFolderGoesToNearestParent();

    void startOpensFolderOnItsDrive();
    void startOpensGivenFolderOnItsDrive();
    void driveNotReadyWarnsOnceAndReturns();
    void driveFailureWarnsAndKeepsFolder();
    void folderOnAnotherDriveMovesDriveList();
    void driveOpensOnLastFolderUsedOnIt();
    void drivesReadAgainWhenListOpens();

    void systemDrivesListRootFirst();
    void systemDriveStates();

private:
    // Held by pointer so that init() can put a new folder in place of the last test's.
    std::unique_ptr<TestFolder> m_dir;
    QString m_files; // the fixture folder of mixed entries
};

void TestBrowsing::init()
{
    m_dir = std::make_unique<TestFolder>();
    // Has to follow the new m_dir, as the path lies inside it; taken earlier it would name the
    // previous test's folder.
    m_files = m_dir->filePath(QStringLiteral("files"));
    createMixedEntries(*m_dir, QStringLiteral("files"));
}

// The file list and orvanta-page list a folder the same way: the list shows what listFolder gives,
// whether the pattern comes before or after the folder.
void TestBrowsing::fileListShowsWhatListFolderGives_data()
{
    QTest::addColumn<QString>("pattern");
    // The rows come from the table of file types itself, so a type added there is tested without a
    // change here.
    for (const FileTypeEntry &entry : fileTypes)
        QTest::newRow(entry.name) << QString::fromLatin1(entry.listPattern);
    QTest::newRow("graphics at start") << QString::fromLatin1(graphicsStartPattern);
    QTest::newRow("every file") << QStringLiteral("*");
}

// Takes listFolder's answer as the expected one and compares two lists with it: one given its
// pattern before the folder, the other after the folder has been read.
void TestBrowsing::fileListShowsWhatListFolderGives()
{
    QFETCH(QString, pattern);
    // Cyrillic names in both cases bring letters outside ASCII into the comparison, so that the
    // two listings must also agree on the order of such names when a pattern such as * lets
    // several through.
    m_dir->createFiles(
        {QStringLiteral("files/Я.jpg"), QStringLiteral("files/ж.txt"), QStringLiteral("files/Ж.mp3")});
    const listing::FolderListing expected = listing::listFolder(m_files, pattern);
    QVERIFY(expected.readable);
    // Two empty lists would agree and prove nothing, so each pattern in the table has to match
    // something in the fixture.
    QVERIFY(!expected.files().isEmpty());

    FileList list;
    list.setPattern(pattern);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    QCOMPARE(itemsOf(list), expected.files());
    QCOMPARE(list.pattern(), pattern);
    QCOMPARE(list.folder(), m_files);

    // This list reads the folder under the pattern it starts with. The pattern set afterwards must
    // give the same rows with no further waitForRead() here.
    FileList later;
    later.setFolder(m_files);
    QVERIFY(later.waitForRead());
    later.setPattern(pattern);
    QCOMPARE(itemsOf(later), expected.files());
}

// How the list learns that its folder changed: a watch tells it, or, where the system has none, the
// list reads the folder again when asked.
void TestBrowsing::changesReachTheList_data()
{
    // The value goes to CountingFolderReader, which then offers a watch or does without one. Tests
    // that use these rows branch on it where the list has to be told to refresh.
    QTest::addColumn<bool>("watches");
    QTest::newRow("followed through a watch") << true;
    QTest::newRow("read again without a watch") << false;
}

void TestBrowsing::unreadableFolderGivesEmptyList_data()
{
    changesReachTheList_data();
}

// Empties a list by deleting its folder, once with a watch and once with a refresh, then sets the
// missing folder anew. Both ways must end with no rows, no marks and no error to the caller.
void TestBrowsing::unreadableFolderGivesEmptyList()
{
    QFETCH(bool, watches);
    const auto reader = std::make_shared<CountingFolderReader>(watches);
    FileList list;
    // Set before the folder, so that the very first read already goes through the reader that
    // counts.
    list.setFolderReader(reader);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    // The list must start with rows, or the zero checked after the deletion would show no change.
    QVERIFY(list.count() > 0);
    QCOMPARE(list.followsFolder(), watches);
    list.markAll();

    // A watch that loses its folder reads it again, as a refresh does without one.
    QVERIFY(QDir(m_files).removeRecursively());
    if (!watches)
        list.refresh();
    // One read for setFolder and one for the deletion make 2. The second starts from the event
    // loop when a watch reports the loss, hence a check that keeps trying; waitForRead() then lets
    // that read finish.
    QTRY_COMPARE(reader->fileReads(), 2);
    QVERIFY(list.waitForRead());
    QCOMPARE(list.count(), 0);
    QVERIFY(list.markedItems().isEmpty());
    // Holds in both rows: with the folder gone, there is nothing left to watch even where watches
    // work.
    QVERIFY(!list.followsFolder());

    // A folder that cannot be read is still taken as the list's folder: the rows stay empty, but
    // folder() gives the path that was set.
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    QCOMPARE(list.count(), 0);
    QCOMPARE(list.folder(), m_files);
}

void TestBrowsing::markAllAndClearAll()
{
    FileList list;
    list.setPattern(graphicsPattern);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    QCOMPARE(list.count(), 8);
    QVERIFY(list.markedItems().isEmpty());

    list.markAll();
    for (int i = 0; i < list.count(); ++i)
        QVERIFY(list.isMarked(i));
    // Marked names come in the order of the rows, so with all rows marked the two lists are equal,
    // not merely the same set.
    QCOMPARE(list.markedItems(), itemsOf(list));

    list.clearAll();
    for (int i = 0; i < list.count(); ++i)
        QVERIFY(!list.isMarked(i));
    QVERIFY(list.markedItems().isEmpty());
}

// With no rows, row 0 is already out of range. Asking for its mark must give false, and setting a
// mark at 0 or -1 must be ignored.
void TestBrowsing::markAllOnEmptyListDoesNothing()
{
    FileList list;
    list.setPattern(QStringLiteral("*.none"));
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    QCOMPARE(list.count(), 0);
    list.markAll();
    QVERIFY(list.markedItems().isEmpty());
    QVERIFY(!list.isMarked(0));
    list.setMarked(0, true);
    list.setMarked(-1, true);
    QVERIFY(list.markedItems().isEmpty());
}

void TestBrowsing::newPatternKeepsMarksOfItemsThatStay()
{
    FileList list;
    list.setPattern(graphicsPattern);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    // Rows are looked up by name while the wide pattern is in force; the numbers hold for this
    // pattern only, since a narrower one moves the rows.
    const int img = int(itemsOf(list).indexOf(QStringLiteral("IMG.JPG")));
    const int png = int(itemsOf(list).indexOf(QStringLiteral("shot.png")));
    list.setMarked(img, true);
    list.setMarked(png, true);
    list.setMarked(0, true); // .x.jpg, hidden

    list.setPattern(startGraphicsPattern);
    // Of the three marks, shot.png's goes with its row. The two left come in row order, with
    // .x.jpg first though it was marked last.
    QCOMPARE(list.markedItems(), (QStringList{QStringLiteral(".x.jpg"), QStringLiteral("IMG.JPG")}));

    // An item that left the list comes back without its mark.
    list.setPattern(graphicsPattern);
    QCOMPARE(list.markedItems(), (QStringList{QStringLiteral(".x.jpg"), QStringLiteral("IMG.JPG")}));

    // No marked picture matches an archive mask, so the last marks go too.
    list.setPattern(QStringLiteral("*.zip;*.rar;*.arj;*.lzh"));
    QVERIFY(list.markedItems().isEmpty());
}

void TestBrowsing::samePatternAgainChangesNothing()
{
    FileList list;
    list.setPattern(startGraphicsPattern);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    list.setMarked(1, true);
    list.setMarked(3, true);
    const QStringList items = itemsOf(list);
    const QStringList marked = list.markedItems();

    // Even a file added meanwhile does not show: the list is not read again.
    m_dir->createFile(QStringLiteral("files/late.jpg"));
    // The spies start after the marks are set, so they count only what the repeated setPattern()
    // causes. Neither a reset nor a changed item may be reported, as either would make the view
    // redraw or lose its place.
    QSignalSpy resets(list.model(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy changes(list.model(), &QAbstractItemModel::dataChanged);
    list.setPattern(startGraphicsPattern);
    QCOMPARE(resets.count(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(itemsOf(list), items);
    QCOMPARE(list.markedItems(), marked);
}

void TestBrowsing::refreshKeepsMarksAndShowsNewFiles_data()
{
    changesReachTheList_data();
}

// Changes the folder under a fully marked list, by one file added and one removed, and checks the
// rows, the marks and how many reads it took.
void TestBrowsing::refreshKeepsMarksAndShowsNewFiles()
{
    QFETCH(bool, watches);
    const auto reader = std::make_shared<CountingFolderReader>(watches);
    FileList list;
    list.setFolderReader(reader);
    list.setPattern(QStringLiteral("*.htm;*.html;*.shtml"));
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    list.markAll(); // index.HTML, page.htm, ssi.shtml

    // Differs from the marked index.HTML in case alone, so the test needs a file system that keeps
    // the two apart. The new file must come without a mark, which shows that marks are matched by
    // exact name.
    m_dir->createFile(QStringLiteral("files/index.html"));
    QVERIFY(QFile::remove(m_files + QStringLiteral("/page.htm")));
    // Called in both rows on purpose: where a watch keeps the list current, asking for a refresh
    // must not cost a read, as the count at the end checks.
    list.refresh();
    const QStringList now = {QStringLiteral("index.HTML"), QStringLiteral("index.html"),
                             QStringLiteral("ssi.shtml")};
    // Keeps trying because the change arrives later either way, as a notice from the watch or as
    // the answer to the refresh.
    QTRY_COMPARE(itemsOf(list), now);
    QCOMPARE(list.markedItems(), (QStringList{QStringLiteral("index.HTML"), QStringLiteral("ssi.shtml")}));
    QCOMPARE(list.pattern(), QStringLiteral("*.htm;*.html;*.shtml"));
    // A list that follows its folder is current without reading it again.
    QCOMPARE(reader->fileReads(), watches ? 1 : 2);
}

void TestBrowsing::folderChangeClearsMarks()
{
    const QString other = m_dir->createFolder(QStringLiteral("other"));
    // The same name as a file in the first folder: a mark carried over by name would show up here.
    m_dir->createFile(QStringLiteral("other/IMG.JPG"));

    FileList list;
    list.setPattern(graphicsPattern);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    list.markAll();
    list.setFolder(other);
    QVERIFY(list.waitForRead());
    QCOMPARE(itemsOf(list), QStringList{QStringLiteral("IMG.JPG")});
    QVERIFY(list.markedItems().isEmpty());

    // Setting the folder already shown counts as a change of folder and clears the marks, unlike
    // refresh(), which keeps them.
    list.markAll();
    list.setFolder(other);
    QVERIFY(list.waitForRead());
    QVERIFY(list.markedItems().isEmpty());
}

void TestBrowsing::readFillsListFromEventLoop_data()
{
    changesReachTheList_data();
}

// Looks at the model directly and calls nothing that waits, so rows can appear only if the list
// takes in its read from the event loop by itself.
void TestBrowsing::readFillsListFromEventLoop()
{
    QFETCH(bool, watches);
    FileList list;
    list.setFolderReader(std::make_shared<CountingFolderReader>(watches));
    list.setPattern(graphicsPattern);
    list.setFolder(m_files);
    // Without a call that waits, the rows come from the event loop.
    QTRY_COMPARE(list.model()->rowCount(), 8);
    QCOMPARE(list.model()->index(2, 0).data().toString(), QStringLiteral("IMG.JPG"));

    // A new file joins the rows from the event loop too, the marks kept: told by the watch, or by a
    // refresh that keeps the rows on show until its read is in.
    list.setMarked(2, true);
    m_dir->createFile(QStringLiteral("files/zz.png"));
    if (!watches) {
        list.refresh();
        // Checked before the event loop runs again: the old rows stay until the new read is in, so
        // the list does not flash empty. The ninth row, zz.png, comes only after that.
        QCOMPARE(list.model()->rowCount(), 8);
    }
    QTRY_COMPARE(list.model()->rowCount(), 9);
    QCOMPARE(list.markedItems(), QStringList{QStringLiteral("IMG.JPG")});
}

// More changes than the system keeps notices of, while the window is busy: the watch is lost, and the
// list reads its folder again, with the marks kept.
void TestBrowsing::watchThatRunsOverReadsAgain()
{
    // The number sets how many files the test must make, so it skips when the limit is unknown or
    // above 100000. A limit of 16384, for example, means 21384 new files.
    const int kept = inotifyQueueLimit();
    if (kept <= 0)
        QSKIP("the system does not tell how many notices it keeps");
    if (kept > 100000)
        QSKIP("the system keeps too many notices to run over them here");

    const auto reader = std::make_shared<CountingFolderReader>(true);
    FileList list;
    list.setFolderReader(reader);
    list.setPattern(QStringLiteral("*.jpg;*.png"));
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    QVERIFY(list.followsFolder());
    list.markAll();
    const QStringList marked = list.markedItems();
    // Counted before the flood, as the final count has to be exactly this plus the files made.
    const int before = list.count();

    // The window handles no event meanwhile.
    for (int i = 0; i < kept + 5000; ++i)
        m_dir->createFile(QStringLiteral("files/p%1.png").arg(i));
    // At least 2, not exactly 2: the list may need more than one further read before it has caught
    // up.
    QTRY_VERIFY_WITH_TIMEOUT(reader->fileReads() >= 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(list.count(), before + kept + 5000, 10000);
    // After the reread the list must be following its folder again; without that, later changes
    // would go unseen.
    QTRY_VERIFY(list.followsFolder());
    // Looks for each old mark by name, so that a failure says which one was lost.
    for (const QString &name : marked)
        QVERIFY2(list.markedItems().contains(name), qPrintable(name));
}

// Asks for one folder, a refresh and another folder without waiting in between. Only the last
// request may fill the list, whatever order the answers come in.
void TestBrowsing::latestFolderWins()
{
    const QString other = m_dir->createFolder(QStringLiteral("other"));
    m_dir->createFile(QStringLiteral("other/only.jpg"));

    FileList list;
    list.setFolder(m_files);
    list.refresh();
    list.setFolder(other);
    QVERIFY(list.waitForRead());
    QCOMPARE(itemsOf(list), QStringList{QStringLiteral("only.jpg")});
    // Runs the event loop a little longer, so that a late answer for the first folder would have
    // its chance to overwrite the rows.
    QTest::qWait(50);
    QCOMPARE(itemsOf(list), QStringList{QStringLiteral("only.jpg")});
    QCOMPARE(list.folder(), other);

    list.setMarked(0, true);
    // Two refreshes in a row must not lose the mark, even though the second is asked for before
    // the first has been waited for.
    list.refresh();
    list.refresh();
    QVERIFY(list.waitForRead());
    QCOMPARE(list.markedItems(), QStringList{QStringLiteral("only.jpg")});
}

// Each left click turns the mark of the row under it on or off and leaves the others alone, so the
// second click adds link.jpg instead of replacing anim.gif. A right click changes no mark.
void TestBrowsing::clickTogglesOneMark()
{
    FileList list;
    list.resize(200, 300);
    list.setPattern(graphicsPattern);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    QCOMPARE(list.count(), 8);
    list.show();
    // The clicks below aim at row centres, so the list has to be on screen and laid out before
    // visualRect() is asked.
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const QPoint second = list.visualRect(list.model()->index(1, 0)).center();
    const QPoint fourth = list.visualRect(list.model()->index(3, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(list.markedItems(), QStringList{QStringLiteral("anim.gif")});
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, fourth);
    QCOMPARE(list.markedItems(), (QStringList{QStringLiteral("anim.gif"), QStringLiteral("link.jpg")}));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(list.markedItems(), QStringList{QStringLiteral("link.jpg")});
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, second);
    QCOMPARE(list.markedItems(), QStringList{QStringLiteral("link.jpg")});
}

void TestBrowsing::spaceTogglesCurrentItem()
{
    FileList list;
    list.setPattern(graphicsPattern);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    QCOMPARE(list.count(), 8);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.setFocus();

    // Sets the current row without marking it. Space acts on the current row: 2 is IMG.JPG, Down
    // leads to 3, link.jpg, and Up returns to 2, where Space takes the mark off again.
    list.setCurrentIndex(list.model()->index(2, 0));
    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(list.markedItems(), QStringList{QStringLiteral("IMG.JPG")});
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(list.markedItems(), (QStringList{QStringLiteral("IMG.JPG"), QStringLiteral("link.jpg")}));
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_Space);
    QCOMPARE(list.markedItems(), QStringList{QStringLiteral("link.jpg")});
}

void TestBrowsing::doubleClickIsTwoClicks()
{
    FileList list;
    list.setPattern(graphicsPattern);
    list.setFolder(m_files);
    QVERIFY(list.waitForRead());
    QCOMPARE(list.count(), 8);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    // As the system delivers it: press, release, then the double-click event.
    const QPoint first = list.visualRect(list.model()->index(0, 0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, first);
    QVERIFY(list.markedItems().isEmpty());
    // A further click marks the row again, so the empty result above came from two toggles and not
    // from clicks that were ignored.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first);
    QCOMPARE(list.markedItems(), QStringList{QStringLiteral(".x.jpg")});
}

void TestBrowsing::folderListShowsChainThenSubfolders()
{
    const QString base = m_dir->filePath(QStringLiteral("tree"));
    // Made out of order and with a hidden one among them, so the expected rows show both the
    // list's sorting and that hidden folders appear. The plain file made next must not.
    for (const char *sub : {"b", "A", ".hidden", "c"})
        QVERIFY(QDir().mkpath(base + QLatin1Char('/') + QLatin1String(sub)));
    m_dir->createFile(QStringLiteral("tree/file"));

    FolderList list;
    QSignalSpy changes(&list, &FolderList::pathChanged);
    // The slash at the end is dropped: path(), the signal and the rows all use the path without
    // it.
    list.setPath(base + QLatin1Char('/'));
    QVERIFY(list.waitForRead());
    QCOMPARE(list.path(), base);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), base);

    QStringList expected;
    // Climbs from the folder to the root, putting each parent in front. For /tmp/x/tree the chain
    // is /, /tmp, /tmp/x, /tmp/x/tree, and the current row is 4 - 1 = 3. The root is added after
    // the loop, which stops on reaching it.
    for (QString at = base; at != QStringLiteral("/"); at = QFileInfo(at).path())
        expected.prepend(at);
    expected.prepend(QStringLiteral("/"));
    QCOMPARE(list.currentRow(), int(expected.size()) - 1);
    expected << base + QStringLiteral("/.hidden") << base + QStringLiteral("/A")
             << base + QStringLiteral("/b") << base + QStringLiteral("/c");
    QCOMPARE(folderEntries(list), expected);
    // The folders down to the current one carry the open folder's picture, its subfolders the closed one's.
    const auto picture = [](const QIcon &icon) {
        return icon.pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const auto drawn = [](const quint32 *pixels) {
        // QImage only wraps the array it is given; copy() gives the result pixels of its own.
        return QImage(reinterpret_cast<const uchar *>(pixels), folderPictureSize, folderPictureSize,
                      QImage::Format_ARGB32)
            .copy();
    };
    const QImage openDrawn = drawn(openFolderPicture);
    const QImage closedDrawn = drawn(closedFolderPicture);
    // Both pictures have a body, not only transparent pixels.
    QVERIFY(qAlpha(openDrawn.pixel(8, 10)) == 255);
    QVERIFY(qAlpha(closedDrawn.pixel(8, 10)) == 255);
    // As a shown icon gives them back.
    const QImage open = picture(QIcon(QPixmap::fromImage(openDrawn)));
    const QImage closed = picture(QIcon(QPixmap::fromImage(closedDrawn)));
    // If the two pictures looked alike, the check of each row below could not tell an open folder
    // from a closed one.
    QVERIFY(open != closed);
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(picture(list.item(row)->icon()), row <= list.currentRow() ? open : closed);

    list.setPath(QStringLiteral("/"));
    QVERIFY(list.waitForRead());
    QCOMPARE(list.path(), QStringLiteral("/"));
    QCOMPARE(folderEntries(list).first(), QStringLiteral("/"));
    QCOMPARE(changes.count(), 2);
    // Setting the path already shown must not announce a change, so the count stays at 2.
    list.setPath(QStringLiteral("/"));
    QVERIFY(list.waitForRead());
    QCOMPARE(changes.count(), 2);
}

void TestBrowsing::openingEntryMakesItCurrent()
{
    const QString base = m_dir->filePath(QStringLiteral("tree"));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/inner/deeper")));
    FolderList list;
    list.setPath(base);
    QVERIFY(list.waitForRead());
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));

    const int inner = int(folderEntries(list).indexOf(base + QStringLiteral("/inner")));
    // Row 0 is the root and -1 means not found, so a row above 0 is a real entry further down.
    QVERIFY(inner > 0);
    // A double click as the system delivers it: press, release, then the double-click event.
    const QPoint at = list.visualItemRect(list.item(inner)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    // A single click only selects; the folder opens on the double click.
    QCOMPARE(list.path(), base);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(list.path(), base + QStringLiteral("/inner"));
    // The path changes at once, but the new rows come with the read, and the next step looks one
    // of them up.
    QVERIFY(list.waitForRead());

    list.setFocus();
    list.setCurrentRow(int(folderEntries(list).indexOf(base + QStringLiteral("/inner/deeper"))));
    QTest::keyClick(&list, Qt::Key_Return);
    QCOMPARE(list.path(), base + QStringLiteral("/inner/deeper"));
    QVERIFY(list.waitForRead());

    // Up the chain again to the folder that holds them.
    list.setCurrentRow(int(folderEntries(list).indexOf(base)));
    // Enter on the keypad is a separate key from Return, used above; both must open the current
    // entry.
    QTest::keyClick(&list, Qt::Key_Enter);
    QCOMPARE(list.path(), base);
}

// A link inside a folder that points back to it gives paths of any length. The list must go one
// level at a time and keep the path as it was asked for, not the one the link resolves to, so the
// last entry is just one more /again.
void TestBrowsing::linkLoopDoesNotHang()
{
    const QString base = m_dir->createFolder(QStringLiteral("loop"));
    QVERIFY(QFile::link(base, base + QStringLiteral("/again")));
    FolderList list;
    list.setPath(base);
    QVERIFY(list.waitForRead());
    QVERIFY(folderEntries(list).contains(base + QStringLiteral("/again")));
    list.setPath(base + QStringLiteral("/again/again/again"));
    QVERIFY(list.waitForRead());
    QCOMPARE(list.path(), base + QStringLiteral("/again/again/again"));
    QCOMPARE(folderEntries(list).last(), base + QStringLiteral("/again/again/again/again"));
}

void TestBrowsing::vanishedFolderGoesToNearestParent()
{
    const QString base = m_dir->filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(base + QStringLiteral("/child/grandchild")));
    FolderList list;
    list.setPath(base);
    QVERIFY(list.waitForRead());
    QVERIFY(QDir(base + QStringLiteral("/child")).removeRecursively());

    // Opening the entry that vanished ends here again and shows the subfolders as they are now.
    QSignalSpy changes(&list, &FolderList::pathChanged);
    list.setPath(base + QStringLiteral("/child"));
    QVERIFY(list.waitForRead());
    QCOMPARE(list.path(), base);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(0).toString(), base);
    QVERIFY(!folderEntries(list).contains(base + QStringLiteral("/child")));

    // The folder shown itself vanished: opening anything below it lands on the nearest parent left.
    QVERIFY(QDir(base).removeRecursively());
    changes.clear();
    list.setPath(base + QStringLiteral("/child/grandchild"));
    QVERIFY(list.waitForRead());
    QCOMPARE(list.path(), m_dir->path());
    // The grandchild, its parent and gone itself are all missing, yet there are still two signals:
    // the list goes straight to the nearest folder left and does not announce each level on the
    // way.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.last().at(0).toString(), m_dir->path());
}

void TestBrowsing::startOpensFolderOnItsDrive()
{
    BrowsingRig rig({{m_files, DriveState::Ready}});
    rig.fileList.setPattern(QStringLiteral("*"));
    // Made before start(), so that a detour through the drive's root would show as a second
    // change.
    QSignalSpy folderChanges(&rig.folderList, &FolderList::pathChanged);

    QVERIFY(rig.start(m_dir->path()));
    // The root, which the rig always adds first, and the one given here.
    QCOMPARE(rig.driveList.count(), 2);
    QCOMPARE(rig.driveList.itemText(0), QStringLiteral("/"));
    QCOMPARE(rig.driveList.drive(), QStringLiteral("/"));
    QCOMPARE(rig.folderList.path(), m_dir->path());
    QCOMPARE(rig.fileList.folder(), m_dir->path());
    QCOMPARE(folderChanges.count(), 1);
    QVERIFY(rig.boxes.boxes().isEmpty());

    // Choosing the other drive opens it at its root and lists its files.
    rig.driveList.setCurrentIndex(1);
    QVERIFY(rig.settle());
    QCOMPARE(rig.driveList.drive(), m_files);
    QCOMPARE(rig.folderList.path(), m_files);
    QCOMPARE(rig.fileList.folder(), m_files);
    QVERIFY(itemsOf(rig.fileList).contains(QStringLiteral("IMG.JPG")));
}

// A start folder below another drive's root: that drive is shown, the lists open on the folder itself
// without reading the drive's root first, and the drive opens on it again later.
void TestBrowsing::startOpensGivenFolderOnItsDrive()
{
    // A folder in spite of its name, so the folder list can open it and stay there.
    const QString inner = m_files + QStringLiteral("/a.jpg");
    BrowsingRig rig({{m_dir->path(), DriveState::Ready}});
    rig.fileList.setPattern(QStringLiteral("*"));
    QSignalSpy folderChanges(&rig.folderList, &FolderList::pathChanged);

    QVERIFY(rig.start(m_files));
    QCOMPARE(rig.driveList.drive(), m_dir->path());
    QCOMPARE(rig.folderList.path(), m_files);
    QCOMPARE(rig.fileList.folder(), m_files);
    QCOMPARE(folderChanges.count(), 1);
    QVERIFY(itemsOf(rig.fileList).contains(QStringLiteral("IMG.JPG")));
    QVERIFY(rig.boxes.boxes().isEmpty());

    // Moves on from the start folder, so that coming back to the drive shows whether the last
    // folder used is remembered or only the first.
    rig.folderList.setPath(inner);
    QVERIFY(rig.settle());
    rig.driveList.setDrive(QStringLiteral("/"));
    QVERIFY(rig.settle());
    // Nothing has been opened on this drive yet, so it opens at its root.
    QCOMPARE(rig.folderList.path(), QStringLiteral("/"));
    rig.driveList.setDrive(m_dir->path());
    QVERIFY(rig.settle());
    QCOMPARE(rig.folderList.path(), inner);
}

void TestBrowsing::driveNotReadyWarnsOnceAndReturns()
{
    const QString usb = m_dir->createFolder(QStringLiteral("usb"));
    BrowsingRig rig({{usb, DriveState::NotReady}});
    rig.fileList.setPattern(graphicsPattern);
    QVERIFY(rig.start(m_dir->path()));
    rig.folderList.setPath(m_files);
    QVERIFY(rig.settle());
    // Serves as a witness: setting a folder clears the marks, even for the folder already shown,
    // so a mark that survives shows the file list was left alone during the failed switch.
    rig.fileList.setMarked(0, true);
    QSignalSpy driveChanges(&rig.driveList, &DriveList::driveChanged);

    rig.driveList.setDrive(usb);
    QVERIFY(rig.settle());
    // Exactly one box: the way back to the former drive must not raise another.
    QCOMPARE(rig.boxes.boxes().size(), 1);
    QCOMPARE(rig.boxes.boxes().at(0).kind, QStringLiteral("warning"));
    QCOMPARE(rig.boxes.boxes().at(0).title, QStringLiteral("Orvanta"));
    QCOMPARE(rig.boxes.boxes().at(0).text, QStringLiteral("Устройство не готово. Вставьте диск."));
    // Back on the drive of the folder still shown, which that drive opens on again.
    QCOMPARE(rig.driveList.drive(), QStringLiteral("/"));
    QCOMPARE(rig.driveList.currentText(), QStringLiteral("/"));
    // One change to the drive that is not ready and one back.
    QCOMPARE(driveChanges.count(), 2);
    QCOMPARE(rig.folderList.path(), m_files);
    QCOMPARE(rig.fileList.folder(), m_files);
    QCOMPARE(rig.fileList.markedItems(), QStringList{QStringLiteral(".x.jpg")});
    QCOMPARE(rig.drives->driveOf(rig.folderList.path()), rig.driveList.drive());
}

// Unlike a drive that is not ready, one that fails stays chosen in the drive list after the
// warning, while the folder and file lists keep what they showed.
void TestBrowsing::driveFailureWarnsAndKeepsFolder()
{
    const QString broken = m_dir->createFolder(QStringLiteral("broken"));
    BrowsingRig rig({{broken, DriveState::Failed}});
    QVERIFY(rig.start(m_dir->path()));
    rig.folderList.setPath(m_files);
    QVERIFY(rig.settle());

    rig.driveList.setDrive(broken);
    QVERIFY(rig.settle());
    QCOMPARE(rig.boxes.boxes().size(), 1);
    QCOMPARE(rig.boxes.boxes().at(0).kind, QStringLiteral("warning"));
    QCOMPARE(rig.boxes.boxes().at(0).title, QStringLiteral("Orvanta"));
    QCOMPARE(rig.boxes.boxes().at(0).text, QStringLiteral("Произошла внутренняя ошибка."));
    QCOMPARE(rig.driveList.drive(), broken);
    QCOMPARE(rig.folderList.path(), m_files);
    QCOMPARE(rig.fileList.folder(), m_files);
}

void TestBrowsing::folderOnAnotherDriveMovesDriveList()
{
    BrowsingRig rig({{m_dir->path(), DriveState::Ready}});
    QVERIFY(rig.start(m_dir->path()));
    // Taken after the start, which may ask for the drive's state itself, so that only the queries
    // made by changing folders are compared.
    const int queries = rig.drives->stateQueries();
    QSignalSpy driveChanges(&rig.driveList, &DriveList::driveChanged);

    rig.folderList.setPath(m_files);
    QVERIFY(rig.settle());
    QCOMPARE(rig.driveList.drive(), m_dir->path());
    QCOMPARE(rig.fileList.folder(), m_files);
    // A folder on the same drive is no change of drive: no signal, and no new question about the
    // drive's state.
    QCOMPARE(driveChanges.count(), 0);
    QCOMPARE(rig.drives->stateQueries(), queries);

    rig.folderList.setPath(QStringLiteral("/"));
    QVERIFY(rig.settle());
    // The root lies outside the other drive's folder, so the drive list has to follow the folder
    // list here.
    QCOMPARE(rig.driveList.drive(), QStringLiteral("/"));
    QVERIFY(rig.boxes.boxes().isEmpty());
}

void TestBrowsing::driveOpensOnLastFolderUsedOnIt()
{
    const QString usb = m_dir->filePath(QStringLiteral("usb"));
    QVERIFY(QDir().mkpath(usb + QStringLiteral("/photos")));
    BrowsingRig rig({{usb, DriveState::Ready}});
    QVERIFY(rig.start(m_dir->path()));

    rig.driveList.setDrive(usb);
    QVERIFY(rig.settle());
    rig.folderList.setPath(usb + QStringLiteral("/photos"));
    QVERIFY(rig.settle());
    rig.driveList.setDrive(QStringLiteral("/"));
    QVERIFY(rig.settle());
    // The start folder counts as the last one used on its drive, so the drive opens there and not
    // at its root.
    QCOMPARE(rig.folderList.path(), m_dir->path());
    rig.driveList.setDrive(usb);
    QVERIFY(rig.settle());
    QCOMPARE(rig.folderList.path(), usb + QStringLiteral("/photos"));
    QCOMPARE(rig.fileList.folder(), usb + QStringLiteral("/photos"));
}

void TestBrowsing::drivesReadAgainWhenListOpens()
{
    const QString usb = m_dir->filePath(QStringLiteral("usb"));
    const QString card = m_dir->filePath(QStringLiteral("card"));
    QVERIFY(QDir().mkpath(usb));
    QVERIFY(QDir().mkpath(card));
    BrowsingRig rig({{usb, DriveState::Ready}});
    QVERIFY(rig.start(m_dir->path()));
    rig.driveList.setDrive(usb);
    QVERIFY(rig.settle());
    QCOMPARE(rig.folderList.path(), usb);

    // A drive plugged in since shows up; the one shown stays.
    rig.drives->add(card);
    rig.driveList.show();
    // Opening the popup is what makes the list read the drives again; the test closes it at once
    // and looks at the result.
    rig.driveList.showPopup();
    rig.driveList.hidePopup();
    QVERIFY(rig.settle());
    QCOMPARE(rig.driveList.count(), 3);
    QCOMPARE(rig.driveList.drive(), usb);

    // The drive shown was taken out: the list goes to the drive of the folder shown.
    rig.drives->remove(usb);
    rig.driveList.showPopup();
    rig.driveList.hidePopup();
    QVERIFY(rig.settle());
    QCOMPARE(rig.driveList.count(), 2);
    QCOMPARE(rig.driveList.drive(), QStringLiteral("/"));
    QCOMPARE(rig.drives->driveOf(rig.folderList.path()), rig.driveList.drive());
    QVERIFY(rig.boxes.boxes().isEmpty());
}

// Runs against the machine's real drives, so it checks only what must hold anywhere: the root
// comes first, each drive is a folder, and none lies under /proc.
void TestBrowsing::systemDrivesListRootFirst()
{
    platform::SystemDrives drives;
    const QList<platform::Drive> all = drives.drives();
    QVERIFY(!all.isEmpty());
    QCOMPARE(all.first().rootPath, QStringLiteral("/"));
    QCOMPARE(all.first().label, QStringLiteral("/"));
    for (const platform::Drive &drive : all) {
        QVERIFY2(QFileInfo(drive.rootPath).isDir(), qPrintable(drive.rootPath));
        QVERIFY2(!drive.rootPath.startsWith(QLatin1String("/proc")), qPrintable(drive.rootPath));
        // A drive's root belongs to that drive and not to the one it sits on, although / is a
        // parent of them all.
        QCOMPARE(drives.driveOf(drive.rootPath), drive.rootPath);
        // A drive on which no folder has been used yet opens at its root.
        QCOMPARE(drives.currentFolder(drive.rootPath), drive.rootPath);
    }
    QCOMPARE(drives.driveOf(QStringLiteral("/")), QStringLiteral("/"));
    // By the path's text, so a folder that has gone still has its drive.
    const QString gone = m_dir->filePath(QStringLiteral("no/such/folder"));
    QCOMPARE(drives.driveOf(gone), drives.driveOf(m_dir->path()));
}

void TestBrowsing::systemDriveStates()
{
    platform::SystemDrives drives;
    QCOMPARE(drives.state(QStringLiteral("/")), DriveState::Ready);
    // A drive whose mount folder went with it.
    QCOMPARE(drives.state(m_dir->filePath(QStringLiteral("unplugged"))), DriveState::NotReady);
    // Not a drive at all: some other failure.
    QCOMPARE(drives.state(m_files + QStringLiteral("/IMG.JPG")), DriveState::Failed);
}

// Makes the application object that the widgets need before any test runs.
QTEST_MAIN(TestBrowsing)
#include "test_browsing.moc"
