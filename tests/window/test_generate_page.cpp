// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/generate_page.h"

#include "page/expected_page.h"
#include "page/page_options.h"
#include "platform/long_date.h"
#include "support/earlier_orvanta_page.h"
#include "support/fake_page_store.h"
#include "support/keeping_page_store.h"
#include "support/read_all.h"
#include "support/recording_window.h"
#include "support/store_failure_told.h"
#include "support/test_folder.h"
#include "support/write_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Windows has no limit on the size of a process's files, so a full disk is made on Linux only.
#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

// Everything in a folder, hidden files included.
QStringList folderListing(const QString &folder)
{
    // QDir::Hidden is what makes a name such as ".html" visible on Unix, and QDir::System adds
    // pipes and broken links. Without them a leftover of a run could go unseen, since the tests
    // compare this list before and after. The order by name lets callers compare it with a fixed
    // list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The form in which RecordingWindow records that the run set a new list pattern: the word
// "pattern", a space, then the pattern itself.
const QString graphicsEvent = QStringLiteral("pattern *.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
// A plain name, one with a space and one in Cyrillic. They stand in sorted order, so a folder that
// holds just these three lists them in this same order.
const QStringList threeEntries = {QStringLiteral("cat.jpg"), QStringLiteral("dog photo.gif"),
                                  QStringLiteral("фото.bmp")};

// Works in another folder for the length of one test.
class WorkingFolder
{
public:
    // The old folder is read in the initialiser, before the body changes it. The working folder
    // belongs to the whole process, so code run meanwhile sees the new one too.
    explicit WorkingFolder(const QString &folder) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    // Runs on an early return from a failed QVERIFY as well, so the next test starts in the usual
    // folder.
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    // A copy would set the folder back a second time, at the end of its own life.
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

private:
    QString m_previous;
};

#ifdef Q_OS_UNIX
// Lets no file of this process grow beyond a few bytes, as a full disk would; a write past the limit
// fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    // Takes the limit in bytes for each file the process writes. It stays in force until the
    // object is destroyed and covers the whole process, not just the page.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // The default action of SIGXFSZ ends the process, so the signal is ignored before the
        // limit is lowered.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old values keeps the hard limit as it was. Only the soft limit drops,
        // and an ordinary process may raise that again up to the hard one, which the destructor
        // relies on.
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse: the limit is lifted first, so at no moment is the low
    // limit in force with the old signal handling back.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};
#endif

// The ways in which failureIsReported makes storing fail; its switch sets up each one. DiskFull
// exists on every platform so that the switch compiles, but gets a row on Unix only.
enum class Failure
{
    TargetIsFolder,
    FolderGone,
    NameTooLong,
    DiskFull
};

// What the page's name holds before the run.
enum class Existing
{
    // The kinds fall in two groups: the first two and the links must bring up a question, while
    // the two kinds of page written by Orvanta are replaced without one.
    UsersOwnPage,
    EmptyFile,
    PageOfAnOlderVersion,
    PageWithUnixLineEnds,
    // For both link kinds index.html is itself a symbolic link, so the test can tell replacing the
    // link from writing through it.
    LinkToAUsersFile,
    LinkToAPipe
};

} // namespace

// QTest::addColumn and QFETCH carry values by their meta type, so these enums have to be declared
// to Qt. The macro specialises a Qt template and must stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Existing)

Q_DECLARE_METATYPE(FileType)

class TestGeneratePage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots in the order declared. A slot ending in _data is not a test:
    // it fills the table for its namesake, which then runs once for each row. Each test builds its
    // own folder and window, so no state passes from one to the next.
    void storesThePage_data();
    void storesThePage();
    void replacesAnEarlierPage();
    void emptyFileName();
    void backgroundGuard();
    void pictureChosenNoGuard();
    void listPattern_data();
    void listPattern();
    void leavesTempInWorkingFolderAlone();
    void failureIsReported_data();
    void failureIsReported();
    void goneEntriesAreLeftOut_data();
    void goneEntriesAreLeftOut();
    void fileNameOutsideTheFolderIsRefused_data();
    void fileNameOutsideTheFolderIsRefused();
    void asksBeforeReplacingAForeignFile_data();
    void asksBeforeReplacingAForeignFile();
    void storesThroughItsStore_data();
    void storesThroughItsStore();
    void refusedRunStoresNothing_data();
    void refusedRunStoresNothing();
    void boxesShowControlsQuoted_data();
    void boxesShowControlsQuoted();
};

// The fixture column names the expected page. The last row shares its fixture with the second,
// because openWhenDone must change what happens after storing and not the page.
void TestGeneratePage::storesThePage_data()
{
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("insertDate");
    QTest::addColumn<bool>("openWhenDone");
    QTest::addColumn<QString>("fixture");

    QTest::newRow("no entries") << QStringList() << false << true << "defaults_empty";
    QTest::newRow("three images") << threeEntries << false << true << "defaults_three_images";
    QTest::newRow("today's date") << QStringList() << true << true << "date_plain";
    QTest::newRow("not opened when done") << threeEntries << false << false << "defaults_three_images";
}

// A full successful run: the store keeps a record of its job and the page also lands on disk, so
// both the job and the bytes can be checked.
void TestGeneratePage::storesThePage()
{
    QFETCH(QStringList, marked);
    QFETCH(bool, insertDate);
    QFETCH(bool, openWhenDone);
    QFETCH(QString, fixture);

    TestFolder folder;
    folder.createFiles(marked);
    RecordingWindow window(folder.path(), marked);
    KeepingPageStore store;
    PageOptions options;
    options.insertDate = insertDate;
    options.openWhenDone = openWhenDone;

    // A fixed leap day keeps the result independent of the day the test runs. The expected page
    // gets its date from the same platform::longDate call, so the wording of the date is not
    // spelled out here.
    window.fixedClock().setToday(QDate(2024, 2, 29));
    QVERIFY(GeneratePage(options, window, window.services(store)));

    const QString target = QDir::toNativeSeparators(folder.path() + QStringLiteral("/index.html"));
    // The test leaves options.folder unset. The run fills it from the window, in the caller's own
    // object, so the options passed in are changed by the call.
    QCOMPARE(options.folder, folder.path());
    QCOMPARE(store.jobs().size(), 1);
    QCOMPARE(store.jobs().first().entries.toStringList(), marked);
    // The refresh comes last and only after a stored page; the failing runs below end at "normal".
    QCOMPARE(window.events(),
             QStringList({QStringLiteral("busy"), QStringLiteral("normal"), QStringLiteral("refresh")}));
    QCOMPARE(window.boxes().boxes().size(), 1);
    QCOMPARE(window.boxes().boxes()[0].kind, QStringLiteral("information"));
    QCOMPARE(window.boxes().boxes()[0].title, QStringLiteral("index.html"));
    QCOMPARE(window.boxes().boxes()[0].text, QStringLiteral("Документ готов!"));
    QCOMPARE(window.fakeShell().opened(), openWhenDone ? QStringList{target} : QStringList());

    const QByteArray page = readAll(target);
    const QByteArray expected = expectedPage(fixture);
    comparePages(page, withLongDate(expected, platform::longDate(QDate(2024, 2, 29))));
    // The full listing also proves that no helper file is left behind. The sort is needed because
    // index.html is appended last but belongs between "dog photo.gif" and "фото.bmp".
    QStringList listing = marked + QStringList{QStringLiteral("index.html")};
    listing.sort();
    QCOMPARE(folderListing(folder.path()), listing);
}

// A larger page of an earlier run is replaced whole and without a question.
void TestGeneratePage::replacesAnEarlierPage()
{
    TestFolder folder;
    const QString target = folder.filePath(QStringLiteral("index.html"));
    // The old page is made larger than the new one, so a run that wrote over it without cutting it
    // short would leave a tail that comparePages finds.
    QVERIFY(writeFile(target, earlierOrvantaPage(100000)));
    folder.createFiles(threeEntries);
    RecordingWindow window(folder.path(), threeEntries);
    PageOptions options;
    QVERIFY(GeneratePage(options, window, window.services()));
    comparePages(readAll(target), expectedPage(QStringLiteral("defaults_three_images")));
    QCOMPARE(folderListing(folder.path()),
             QStringList({QStringLiteral("cat.jpg"), QStringLiteral("dog photo.gif"),
                          QStringLiteral("index.html"), QStringLiteral("фото.bmp")}));
    // A single box, and that one the information, means no question was asked about the old page.
    QCOMPARE(window.boxes().boxes().size(), 1);
    QCOMPARE(window.boxes().boxes()[0].kind, QStringLiteral("information"));
}

// An empty name is accepted, not refused: only the suffix is added, so the page is called ".html",
// and that name is also the title of the box and the file opened.
void TestGeneratePage::emptyFileName()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordingWindow window(folder.path(), {});
    PageOptions options;
    options.fileName.clear();
    QVERIFY(GeneratePage(options, window, window.services()));
    QCOMPARE(folderListing(folder.path()), QStringList{QStringLiteral(".html")});
    QCOMPARE(window.boxes().boxes().size(), 1);
    QCOMPARE(window.boxes().boxes()[0].title, QStringLiteral(".html"));
    QCOMPARE(window.fakeShell().opened(),
             QStringList{QDir::toNativeSeparators(folder.path() + QStringLiteral("/.html"))});
}

// Only the picture's name is set here, not its path, and that counts as no picture chosen. The run
// warns, clears the flag in the caller's options, unchecks the box in the window and still writes
// the page.
void TestGeneratePage::backgroundGuard()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordingWindow window(folder.path(), {});
    PageOptions options;
    options.useBackgroundImage = true;
    options.backgroundImageName = QStringLiteral("sky.jpg");

    QVERIFY(GeneratePage(options, window, window.services()));
    QVERIFY(!options.useBackgroundImage);
    QCOMPARE(window.events(), QStringList({QStringLiteral("busy"), QStringLiteral("uncheck background image"),
                                           QStringLiteral("normal"), QStringLiteral("refresh")}));
    // The warning comes first and the "ready" message second, because the guard acts before the
    // page is stored.
    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
    QCOMPARE(boxes[0].text, QStringLiteral("Вы не выбрали фоновый рисунок!"));
    QCOMPARE(boxes[1].kind, QStringLiteral("information"));
    // The page must equal the one made with no background asked for, so the leftover name
    // "sky.jpg" may not reach it.
    comparePages(readAll(folder.filePath(QStringLiteral("index.html"))),
                 expectedPage(QStringLiteral("defaults_empty")));
}

// The counterpart of backgroundGuard: with the path set as well, the flag stays on and no warning
// comes. No sky.jpg is ever created in the folder, so the guard goes by the path being given, not
// by the file being there.
void TestGeneratePage::pictureChosenNoGuard()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordingWindow window(folder.path(), {});
    PageOptions options;
    options.useBackgroundImage = true;
    options.backgroundImagePath = folder.filePath(QStringLiteral("sky.jpg"));
    options.backgroundImageName = QStringLiteral("sky.jpg");
    options.textColorHex = QStringLiteral("336699");

    QVERIFY(GeneratePage(options, window, window.services()));
    QVERIFY(options.useBackgroundImage);
    QVERIFY(!window.events().contains(QStringLiteral("uncheck background image")));
    QCOMPARE(window.boxes().boxes().size(), 1);
    comparePages(readAll(folder.filePath(QStringLiteral("index.html"))),
                 expectedPage(QStringLiteral("background_picture")));
}

// The list holds the marks of a.png, b.tiff and c.jpg under the pattern listed; kept: the marks the run's
// pattern keeps, as the list keeps them when the run sets it.
void TestGeneratePage::listPattern_data()
{
    // patternEvents is what the window records between "busy" and "normal"; it is empty when the
    // run leaves the list's pattern alone. kept is what the store's job must hold.
    QTest::addColumn<FileType>("fileType");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QStringList>("patternEvents");
    QTest::addColumn<QStringList>("kept");

    const QString start = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp");
    const QString graphics = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
    const QStringList all = {QStringLiteral("a.png"), QStringLiteral("b.tiff"), QStringLiteral("c.jpg")};
    QTest::newRow("graphics, start pattern kept") << FileType::Graphics << start << QStringList() << all;
    QTest::newRow("graphics, graphics button's pattern kept")
        << FileType::Graphics << graphics << QStringList() << all;
    // Here the listed pattern is neither of the two that graphics accept as they are, so the run
    // sets the wide one. It covers png, tiff and jpg, and all three marks survive.
    QTest::newRow("graphics, another pattern widened to png and tiff")
        << FileType::Graphics << QStringLiteral("*.zip;*.rar;*.arj;*.lzh") << QStringList{graphicsEvent}
        << all;
    // None of a.png, b.tiff and c.jpg matches the archive pattern, so setting it empties the
    // marks. The run still succeeds with an empty list, unlike a run whose marked files have all
    // gone from the folder.
    QTest::newRow("archives, no marked archive kept")
        << FileType::Archives << start << QStringList{QStringLiteral("pattern *.zip;*.rar;*.arj;*.lzh")}
        << QStringList();
    // Archives set their pattern even when it is already the one listed, whereas graphics leave a
    // fitting one alone.
    QTest::newRow("archives, already listed")
        << FileType::Archives << QStringLiteral("*.zip;*.rar;*.arj;*.lzh")
        << QStringList{QStringLiteral("pattern *.zip;*.rar;*.arj;*.lzh")} << QStringList();
    // These four types set no pattern, so the marks reach the store whatever their endings.
    QTest::newRow("html unchanged") << FileType::Html << start << QStringList() << all;
    QTest::newRow("media unchanged") << FileType::Media << start << QStringList() << all;
    QTest::newRow("pdf and doc unchanged") << FileType::PdfDoc << start << QStringList() << all;
    QTest::newRow("text unchanged") << FileType::Text << start << QStringList() << all;
}

void TestGeneratePage::listPattern()
{
    QFETCH(FileType, fileType);
    QFETCH(QString, listed);
    QFETCH(QStringList, patternEvents);
    QFETCH(QStringList, kept);

    TestFolder folder;
    const QStringList marked = {QStringLiteral("a.png"), QStringLiteral("b.tiff"), QStringLiteral("c.jpg")};
    folder.createFiles(marked);
    RecordingWindow window(folder.path(), marked, listed);
    KeepingPageStore store;
    PageOptions options;
    options.fileType = fileType;
    QVERIFY(GeneratePage(options, window, window.services(store)));

    // A pattern change has to fall after "busy" and before "normal", so the expected list is put
    // together around patternEvents.
    QCOMPARE(window.events(), QStringList{QStringLiteral("busy")} + patternEvents +
                                  QStringList({QStringLiteral("normal"), QStringLiteral("refresh")}));
    QCOMPARE(store.jobs().size(), 1);
    QCOMPARE(store.jobs().first().entries.toStringList(), kept);
    // Only the graphics rows check for img tags. All three names must be there, png and tiff
    // included, even when the start pattern was listed.
    if (fileType == FileType::Graphics) {
        const QByteArray page = readAll(folder.filePath(QStringLiteral("index.html")));
        for (const QString &name : marked)
            QVERIFY(page.contains(QByteArray("<img border=\"0\" src=\"" + name.toLatin1() + "\"")));
    }
}

// The page is built beside its target; a user's own file named "temp" in the working folder is
// neither read, overwritten nor removed, after a stored page and after a failed run alike.
void TestGeneratePage::leavesTempInWorkingFolderAlone()
{
    QTemporaryDir work;
    QVERIFY(work.isValid());
    TestFolder folder;
    const QString userFile = work.filePath(QStringLiteral("temp"));
    const QByteArray notes("my own notes, not a page\n");
    QVERIFY(writeFile(userFile, notes));
    {
        // Sets the file's time back to 2020. A run that rewrote the same bytes would pass the
        // check on contents, but would move this time to the present. The block closes the file
        // before the time is read.
        QFile file(userFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)),
                                 QFileDevice::FileModificationTime));
    }
    // Read back from the disk instead of reusing the value set above, as a file system may store
    // times more coarsely.
    const QDateTime modified = QFileInfo(userFile).lastModified();

    folder.createFiles(threeEntries);
    // Declared after work, so it is destroyed first and the process has left the temporary folder
    // before that folder is removed; Windows does not delete a folder that is some process's
    // current one.
    WorkingFolder cd(work.path());
    {
        RecordingWindow window(folder.path(), threeEntries);
        PageOptions options;
        QVERIFY(GeneratePage(options, window, window.services()));
    }
    {
        // The second run fails because its folder does not exist. Both runs share one working
        // folder, so the checks below cover the success and the failure together.
        RecordingWindow window(folder.path() + QStringLiteral("/gone"), threeEntries);
        PageOptions options;
        QVERIFY(!GeneratePage(options, window, window.services()));
    }
    QCOMPARE(readAll(userFile), notes);
    QCOMPARE(QFileInfo(userFile).lastModified(), modified);
    QCOMPARE(folderListing(work.path()), QStringList{QStringLiteral("temp")});
    // The page of the first run must still be there, and the failed run may add nothing beside it.
    QCOMPARE(folderListing(folder.path()),
             QStringList({QStringLiteral("cat.jpg"), QStringLiteral("dog photo.gif"),
                          QStringLiteral("index.html"), QStringLiteral("фото.bmp")}));
}

void TestGeneratePage::failureIsReported_data()
{
    QTest::addColumn<Failure>("failure");

    QTest::newRow("target name taken by a folder") << Failure::TargetIsFolder;
    QTest::newRow("folder gone") << Failure::FolderGone;
    QTest::newRow("name longer than the file system allows") << Failure::NameTooLong;
#ifdef Q_OS_UNIX
    QTest::newRow("disk full, earlier page kept") << Failure::DiskFull;
#endif
}

void TestGeneratePage::failureIsReported()
{
    QFETCH(Failure, failure);

    TestFolder parent;
    // folder is where the run is told to work; parent is what the checks look at. They differ only
    // for FolderGone.
    QString folder = parent.path();
    PageOptions options;
    const QByteArray earlierPage = earlierOrvantaPage();
    switch (failure) {
    case Failure::TargetIsFolder:
        QVERIFY(QDir(folder).mkdir(QStringLiteral("index.html")));
        break;
    case Failure::FolderGone:
        folder += QStringLiteral("/gone");
        break;
    case Failure::NameTooLong:
        // With ".html" the name comes to 305 characters, while common file systems stop at 255.
        options.fileName = QString(300, QLatin1Char('n'));
        break;
    case Failure::DiskFull:
        // The earlier page is written in full here, before the size limit is in force.
        QVERIFY(writeFile(parent.filePath(QStringLiteral("index.html")), earlierPage));
        break;
    }
    if (failure != Failure::FolderGone)
        parent.createFiles(threeEntries);
    // Taken after the set-up, so it includes the folder named index.html or the earlier page, and
    // any difference later is the run's doing.
    const QStringList listingBefore = folderListing(parent.path());
    const QString target =
        QDir::toNativeSeparators(folder + QLatin1Char('/') + options.fileName + QStringLiteral(".html"));

    RecordingWindow window(folder, threeEntries);
    bool stored = true;
    {
#ifdef Q_OS_UNIX
        // The limit lives only inside this block. It holds for the whole process, so the checks
        // and the test log must not run under it.
        std::unique_ptr<FileSizeLimit> limit;
        // 200 bytes is less than the page needs, so the write breaks off partway, as it would on a
        // full disk.
        if (failure == Failure::DiskFull)
            limit = std::make_unique<FileSizeLimit>(200);
#endif
        stored = GeneratePage(options, window, window.services());
    }

    QVERIFY(!stored);
    checkStoreFailureTold(window, target);
    // A failed check inside the helper returns only from the helper, so the test has to ask and
    // stop by itself.
    if (QTest::currentTestFailed())
        return;

    // A failed run must leave no half-written page and no helper file.
    QCOMPARE(folderListing(parent.path()), listingBefore);
    if (failure == Failure::DiskFull)
        QCOMPARE(readAll(parent.filePath(QStringLiteral("index.html"))), earlierPage);
    if (failure == Failure::TargetIsFolder)
        QVERIFY(QFileInfo(target).isDir());
}

// The %1 in each warning is left open for the test, which puts in the folder, since its path is
// not known until then.
void TestGeneratePage::goneEntriesAreLeftOut_data()
{
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QString>("warning");

    QTest::newRow("one of three deleted")
        << QStringList{QStringLiteral("cat.jpg"), QStringLiteral("фото.bmp")}
        << QStringList{QStringLiteral("dog photo.gif")}
        << QStringLiteral(
               "Этих отмеченных файлов больше нет в папке «%1», в страницу они не вошли:\n«dog photo.gif»");
    QTest::newRow("all deleted") << QStringList()
                                 << QStringList{QStringLiteral("cat.jpg"), QStringLiteral("dog photo.gif")}
                                 << QStringLiteral("Отмеченных файлов больше нет в папке «%1», страница не "
                                                   "записана:\n«cat.jpg»\n«dog photo.gif»");
    // Makes gone00.jpg to gone24.jpg; the two-digit padding turns 7 into gone07.jpg.
    QStringList many;
    for (int i = 0; i < 25; ++i)
        many.append(QStringLiteral("gone%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
    QString manyLines;
    // The box names gone00.jpg to gone19.jpg, one to a line, and sums up the rest: 25 - 20 leaves
    // the 5 in the last line.
    for (int i = 0; i < 20; ++i)
        manyLines += QStringLiteral("\n«%1»").arg(many[i]);
    QTest::newRow("many deleted, the first twenty named")
        << QStringList{QStringLiteral("cat.jpg")} << many
        << QStringLiteral("Этих отмеченных файлов больше нет в папке «%1», в страницу они не вошли:") +
               manyLines + QStringLiteral("\n…и ещё 5");
}

// Files deleted or renamed after they were marked are not put on the page as if they were there.
void TestGeneratePage::goneEntriesAreLeftOut()
{
    QFETCH(QStringList, kept);
    QFETCH(QStringList, gone);
    QFETCH(QString, warning);

    TestFolder folder;
    folder.createFiles(kept);
    // The missing names are marked ahead of the present ones, so leaving them out has to work from
    // the front of the list and keep the order of the rest.
    RecordingWindow window(folder.path(), gone + kept);
    KeepingPageStore store;
    PageOptions options;
    const bool stored = GeneratePage(options, window, window.services(store));

    // The run fails only when nothing is left. With one file or more it warns and goes on.
    QCOMPARE(stored, !kept.isEmpty());
    QCOMPARE(store.jobs().size(), kept.isEmpty() ? 0 : 1);
    if (!kept.isEmpty())
        QCOMPARE(store.jobs().first().entries.toStringList(), kept);
    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    // One box when all are gone, the warning alone; otherwise two, the warning and then the
    // "ready" message.
    QCOMPARE(boxes.size(), kept.isEmpty() ? 1 : 2);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
    QCOMPARE(boxes[0].text, warning.arg(folder.path()));
    const QString page = folder.filePath(QStringLiteral("index.html"));
    if (kept.isEmpty()) {
        QVERIFY(!QFileInfo::exists(page));
        QVERIFY(window.fakeShell().opened().isEmpty());
        QCOMPARE(window.events(), QStringList({QStringLiteral("busy"), QStringLiteral("normal")}));
        return;
    }
    QCOMPARE(boxes[1].text, QStringLiteral("Документ готов!"));
    const QByteArray bytes = readAll(page);
    // The whole page is searched, not just its img tags. The missing names are plain ASCII, so
    // their UTF-8 bytes serve for the search.
    for (const QString &name : gone)
        QVERIFY2(!bytes.contains(name.toUtf8()), qPrintable(name));
    // cat.jpg is among the kept files in every row that gets this far, which guards against an
    // empty page passing the check above.
    QVERIFY(bytes.contains("src=\"cat.jpg\""));
}

void TestGeneratePage::fileNameOutsideTheFolderIsRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("warning");

    const QString slash = QStringLiteral("Имя файла «%1» содержит знак «/»: страница пишется только в "
                                         "выбранную папку. Уберите этот знак из имени.");
    const QString dots = QStringLiteral("Имя файла «%1» не годится: так называется папка, а не страница.");
    // Any "/" is refused, wherever it stands: "pages/index" stays inside the chosen folder and
    // "index/" has nothing after the sign, yet both get the same warning.
    QTest::newRow("parent folder") << QStringLiteral("../index") << slash.arg(QStringLiteral("../index"));
    QTest::newRow("subfolder") << QStringLiteral("pages/index") << slash.arg(QStringLiteral("pages/index"));
    QTest::newRow("full path") << QStringLiteral("/tmp/index") << slash.arg(QStringLiteral("/tmp/index"));
    QTest::newRow("trailing slash") << QStringLiteral("index/") << slash.arg(QStringLiteral("index/"));
    // "." and ".." contain no slash and so need a rule and a message of their own.
    QTest::newRow("dot") << QStringLiteral(".") << dots.arg(QStringLiteral("."));
    QTest::newRow("two dots") << QStringLiteral("..") << dots.arg(QStringLiteral(".."));
#ifdef Q_OS_WIN
    // A backslash separates folders on Windows only; elsewhere it is an ordinary character in a
    // name.
    QTest::newRow("backslash")
        << QStringLiteral("..\\index")
        << QStringLiteral("Имя файла «..\\index» содержит знак «\\»: страница пишется только в выбранную "
                          "папку. Уберите этот знак из имени.");
#endif
}

void TestGeneratePage::fileNameOutsideTheFolderIsRefused()
{
    QFETCH(QString, fileName);
    QFETCH(QString, warning);

    TestFolder parent;
    // The chosen folder sits one level down, so a page written to "../index" would land in parent,
    // where the listing shows it.
    const QString folder = parent.createFolder(QStringLiteral("album"));
    // This subfolder exists so that "pages/index" is a path that could be written, and only the
    // refusal keeps it empty.
    parent.createFolder(QStringLiteral("album/pages"));
    parent.createFilesIn(QStringLiteral("album"), threeEntries);
    const QStringList parentBefore = folderListing(parent.path());
    const QStringList folderBefore = folderListing(folder);
    RecordingWindow window(folder, threeEntries);
    PageOptions options;
    options.fileName = fileName;

    QVERIFY(!GeneratePage(options, window, window.services()));

    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].text, warning);
    QCOMPARE(window.events(), QStringList({QStringLiteral("busy"), QStringLiteral("normal")}));
    QCOMPARE(folderListing(parent.path()), parentBefore);
    QCOMPARE(folderListing(folder), folderBefore);
    QCOMPARE(folderListing(folder + QStringLiteral("/pages")), QStringList());
    QVERIFY(window.fakeShell().opened().isEmpty());
}

void TestGeneratePage::asksBeforeReplacingAForeignFile_data()
{
    QTest::addColumn<Existing>("existing");
    // yes is both the answer given to the question and the expected result. Where asked is false
    // no question comes, so yes is true there: the page is simply stored.
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("yes");

    QTest::newRow("a user's own page, Нет") << Existing::UsersOwnPage << true << false;
    QTest::newRow("a user's own page, Да") << Existing::UsersOwnPage << true << true;
    // An empty file bears no sign of Orvanta, so it counts as the user's own.
    QTest::newRow("an empty file, Нет") << Existing::EmptyFile << true << false;
#ifdef Q_OS_UNIX
    // Symbolic links and pipes as a page's name: Unix file systems.
    QTest::newRow("a link to a user's file, Нет") << Existing::LinkToAUsersFile << true << false;
    QTest::newRow("a link to a user's file, Да") << Existing::LinkToAUsersFile << true << true;
    QTest::newRow("a link to a pipe, Нет") << Existing::LinkToAPipe << true << false;
#endif
    QTest::newRow("a page of an older version") << Existing::PageOfAnOlderVersion << false << true;
    QTest::newRow("a page of ours saved with LF line ends")
        << Existing::PageWithUnixLineEnds << false << true;
}

// A user's own index.html in a web folder is not lost without a word; pages of ours are replaced
// silently, as always.
void TestGeneratePage::asksBeforeReplacingAForeignFile()
{
    QFETCH(Existing, existing);
    QFETCH(bool, asked);
    QFETCH(bool, yes);

    TestFolder folder;
    folder.createFiles(threeEntries);
    const QString target = folder.filePath(QStringLiteral("index.html"));
    const QString usersFile = folder.filePath(QStringLiteral("notes.txt"));
    QByteArray before = "<html><head><title>My own page</title></head></html>\n";
    switch (existing) {
    case Existing::UsersOwnPage:
        QVERIFY(writeFile(target, before));
        break;
    case Existing::EmptyFile:
        before.clear();
        QVERIFY(writeFile(target, before));
        break;
    case Existing::PageOfAnOlderVersion:
        before = asWrittenByVersion(earlierOrvantaPage(), "2.9.1");
        // Checks the fixture itself: if the version had not been put in, the row would pass
        // without testing an older page. The \xae is one byte, the registered sign in a
        // single-byte code page.
        QVERIFY(before.contains("Kelvane\xae Orvanta v2.9.1\">"));
        QVERIFY(writeFile(target, before));
        break;
    case Existing::PageWithUnixLineEnds:
        // Pages are written with CRLF. This gives what an editor or a transfer that changes line
        // ends leaves, which must still be known as a page of Orvanta.
        before = earlierOrvantaPage().replace("\r\n", "\n");
        QVERIFY(writeFile(target, before));
        break;
    case Existing::LinkToAUsersFile:
        QVERIFY(writeFile(usersFile, before));
        // The link holds a relative name, which resolves from the link's own folder and not from
        // the working folder.
        QVERIFY(QFile::link(QStringLiteral("notes.txt"), target));
        break;
    case Existing::LinkToAPipe:
#ifdef Q_OS_UNIX
        // Opening a pipe for reading waits until someone writes to it. A run that simply opened
        // the target to see who made it would hang here, so the question has to come without that.
        QVERIFY(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0644) == 0);
        QVERIFY(QFile::link(QStringLiteral("pipe"), target));
#endif
        break;
    }
    RecordingWindow window(folder.path(), threeEntries);
    // Set before the run, because the question is asked and answered inside GeneratePage.
    window.boxes().answerNext(yes);
    PageOptions options;

    const bool stored = GeneratePage(options, window, window.services());

    QCOMPARE(stored, yes);
    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    // Asked and refused gives 1 box, the question; asked and agreed gives 2, the question and the
    // "ready" message; not asked gives 1, the message alone.
    QCOMPARE(boxes.size(), asked && !yes ? 1 : asked ? 2 : 1);
    if (asked) {
        QCOMPARE(boxes[0].kind, QStringLiteral("question"));
        QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
        QCOMPARE(boxes[0].text,
                 QStringLiteral("Файл «%1» уже существует и создан не программой Orvanta. Заменить его?")
                     .arg(QDir::toNativeSeparators(target)));
    }
    if (!yes) {
        QCOMPARE(window.events(), QStringList({QStringLiteral("busy"), QStringLiteral("normal")}));
        QVERIFY(window.fakeShell().opened().isEmpty());
        // For links the check is that the link is still there. Reading through it is no use for
        // the pipe, as that would wait for a writer.
        if (existing == Existing::LinkToAUsersFile || existing == Existing::LinkToAPipe)
            QVERIFY(QFileInfo(target).isSymLink());
        else
            QCOMPARE(readAll(target), before);
        return;
    }
    QCOMPARE(boxes.last().text, QStringLiteral("Документ готов!"));
    comparePages(readAll(target), expectedPage(QStringLiteral("defaults_three_images")));
    // After "Да" the link itself gives way to a plain file. Its target notes.txt keeps its text,
    // which the next check confirms; writing through the link would have destroyed it.
    QVERIFY(!QFileInfo(target).isSymLink());
    if (existing == Existing::LinkToAUsersFile)
        QCOMPARE(readAll(usersFile), before);
}

void TestGeneratePage::storesThroughItsStore_data()
{
    // An empty failure means the store succeeds; any other text is the reason it gives.
    QTest::addColumn<QString>("failure");
    QTest::addColumn<bool>("openWhenDone");

    QTest::newRow("stored and opened") << QString() << true;
    QTest::newRow("stored, not opened") << QString() << false;
    // openWhenDone is on here so that the empty list of opened files shows the failure at work and
    // not the option.
    QTest::newRow("failed with the store's reason") << QStringLiteral("Нет места на диске") << true;
}

// The run hands its store one job, the page as it is to be written, and tells what the store answers;
// it writes nothing itself.
void TestGeneratePage::storesThroughItsStore()
{
    QFETCH(QString, failure);
    QFETCH(bool, openWhenDone);

    TestFolder folder;
    folder.createFiles(threeEntries);
    const QStringList before = folderListing(folder.path());
    RecordingWindow window(folder.path(), threeEntries);
    window.fixedClock().setToday(QDate(2024, 2, 29));
    // This store records its job and puts nothing on disk, so a file found in the folder
    // afterwards could only come from the run itself.
    FakePageStore store;
    store.failWith(failure);
    PageOptions options;
    options.insertDate = true;
    options.pageTitle = QStringLiteral("Дача");
    options.openWhenDone = openWhenDone;

    QCOMPARE(GeneratePage(options, window, window.services(store)), failure.isEmpty());

    const QString target = QDir::toNativeSeparators(folder.path() + QStringLiteral("/index.html"));
    QCOMPARE(store.jobs().size(), 1);
    const run::PageJob &job = store.jobs().first();
    QCOMPARE(job.targetPath, target);
    QCOMPARE(job.dateLine, platform::longDate(QDate(2024, 2, 29)));
    QCOMPARE(job.options.folder, folder.path());
    QCOMPARE(job.entries.toStringList(), threeEntries);
    QCOMPARE(job.options.pageTitle, QStringLiteral("Дача"));
    QVERIFY(job.options.insertDate);
    // Holds in the successful rows too, where the box reports the page ready although the fake
    // wrote none.
    QCOMPARE(folderListing(folder.path()), before);

    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    QCOMPARE(boxes.size(), 1);
    if (failure.isEmpty()) {
        QCOMPARE(window.events(),
                 QStringList({QStringLiteral("busy"), QStringLiteral("normal"), QStringLiteral("refresh")}));
        QCOMPARE(boxes[0].kind, QStringLiteral("information"));
        QCOMPARE(boxes[0].text, QStringLiteral("Документ готов!"));
        QCOMPARE(window.fakeShell().opened(), openWhenDone ? QStringList{target} : QStringList());
        return;
    }
    QCOMPARE(window.events(), QStringList({QStringLiteral("busy"), QStringLiteral("normal")}));
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    // Giving both values to one arg call fills them in a single pass, so a "%2" inside the path
    // would not be taken for a place to fill.
    QCOMPARE(boxes[0].text, QStringLiteral("Не удалось сохранить страницу «%1».\n%2").arg(target, failure));
    QVERIFY(window.fakeShell().opened().isEmpty());
}

void TestGeneratePage::refusedRunStoresNothing_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("foreignPage");
    // The marks {folder} and {target} stand for paths known only once the test has made its
    // folder.
    QTest::addColumn<QString>("warning");

    QTest::newRow("a name that leaves the folder")
        << QStringLiteral("../index") << threeEntries << false
        << QStringLiteral(
               "Имя файла «../index» содержит знак «/»: страница пишется только в выбранную папку. "
               "Уберите этот знак из имени.");
    QTest::newRow("every marked file gone")
        << QStringLiteral("index") << QStringList() << false
        << QStringLiteral(
               "Отмеченных файлов больше нет в папке «{folder}», страница не записана:\n«cat.jpg»\n«dog "
               "photo.gif»\n«фото.bmp»");
    QTest::newRow("a page Orvanta did not write, Нет")
        << QStringLiteral("index") << threeEntries << true
        << QStringLiteral("Файл «{target}» уже существует и создан не программой Orvanta. Заменить его?");
}

// Nothing reaches the store of a run that the plan refuses or the user stops.
void TestGeneratePage::refusedRunStoresNothing()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, present);
    QFETCH(bool, foreignPage);
    QFETCH(QString, warning);

    TestFolder folder;
    folder.createFiles(present);
    const QString target = folder.filePath(QStringLiteral("index.html"));
    if (foreignPage)
        QVERIFY(writeFile(target, "<html>mine</html>\n"));
    RecordingWindow window(folder.path(), threeEntries);
    // Matters only for the row with the foreign page; the other two rows are stopped by a warning
    // that needs no answer.
    window.boxes().answerNext(false);
    FakePageStore store;
    PageOptions options;
    options.fileName = fileName;

    QVERIFY(!GeneratePage(options, window, window.services(store)));

    // The point of the test: the store is not merely failing, it is not called at all.
    QVERIFY(store.jobs().isEmpty());
    QCOMPARE(window.events(), QStringList({QStringLiteral("busy"), QStringLiteral("normal")}));
    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    QCOMPARE(boxes.size(), 1);
    // replace changes the string it is called on, so it works on a copy of the fetched text.
    QCOMPARE(boxes[0].text, QString(warning)
                                .replace(QStringLiteral("{folder}"), folder.path())
                                .replace(QStringLiteral("{target}"), QDir::toNativeSeparators(target)));
    QVERIFY(window.fakeShell().opened().isEmpty());
}

void TestGeneratePage::boxesShowControlsQuoted_data()
{
    QTest::addColumn<QString>("subfolder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Quoting is done in shell style, in joined pieces: a, ESC, [31m.jpg becomes 'a', then
    // $'\033', then '[31m.jpg'. cat.jpg exists and needs no quotes; it keeps the run from being
    // refused, so the warning is the one for files left out.
    QTest::newRow("marked files gone")
        << QString() << QStringLiteral("index")
        << QStringList{QStringLiteral("cat.jpg"), QStringLiteral("a\033[31m.jpg"), QStringLiteral("b\n.jpg")}
        << QString() << QStringLiteral("Orvanta")
        << QStringLiteral("Этих отмеченных файлов больше нет в папке «{folder}», в страницу они не вошли:\n"
                          "«'a'$'\\033''[31m.jpg'»\n«'b'$'\\n''.jpg'»");
    // With no files marked, nothing can be reported as gone, and the store's failure is the first
    // box.
    QTest::newRow("a store that fails in a folder named with controls")
        << QStringLiteral("x\033[2J") << QStringLiteral("index") << QStringList()
        << QStringLiteral("Нет места") << QStringLiteral("Orvanta")
        << QStringLiteral("Не удалось сохранить страницу «'{target}'».\nНет места");
#ifdef Q_OS_UNIX
    // Windows refuses such a page name.
    QTest::newRow("a page named with controls")
        << QString() << QStringLiteral("idx\033[31m") << QStringList{QStringLiteral("cat.jpg")} << QString()
        << QStringLiteral("'idx'$'\\033''[31m.html'") << QStringLiteral("Документ готов!");
#endif
}

// Control characters in the names a box shows are quoted as orvanta-page quotes them, in its text and its
// title.
void TestGeneratePage::boxesShowControlsQuoted()
{
    QFETCH(QString, subfolder);
    QFETCH(QString, fileName);
    QFETCH(QStringList, marked);
    QFETCH(QString, failure);
    QFETCH(QString, title);
    QFETCH(QString, text);

    TestFolder folder;
    folder.createFile(QStringLiteral("cat.jpg"));
    // A subfolder that is not there: the store is the fake's, and nothing else looks into it.
    const QString listed = subfolder.isEmpty() ? folder.path() : folder.filePath(subfolder);
    RecordingWindow window(listed, marked);
    FakePageStore store;
    store.failWith(failure);
    PageOptions options;
    options.fileName = fileName;
    // The result is not checked, as it differs between the rows: the one with a failing store
    // returns false. Only the first box matters here.
    GeneratePage(options, window, window.services(store));

    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    // Stops the test before first() is called on an empty list, which is not allowed.
    QVERIFY(!boxes.isEmpty());
    // The target's own separators quoted: the subfolder is the one part that needs the quotes.
    const QString target = QDir::toNativeSeparators(folder.path() + QStringLiteral("/x")) +
                           QStringLiteral("'$'\\033''[2J") + QDir::separator() + QStringLiteral("index.html");
    QCOMPARE(boxes.first().title, title);
    QCOMPARE(boxes.first().text, QString(text)
                                     .replace(QStringLiteral("{folder}"), folder.path())
                                     .replace(QStringLiteral("{target}"), target));
}

QTEST_GUILESS_MAIN(TestGeneratePage)
#include "test_generate_page.moc"
