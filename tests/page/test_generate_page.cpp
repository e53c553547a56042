/*
 * Runs GeneratePage in temporary folders against a RecordingHost and checks both what lands on
 * disk and what the host was asked to do. A typical test builds a host from a folder and a list of
 * marked entries, adjusts a PageOptions, makes the call, then compares the ordered events, message
 * boxes, opened paths and stored bytes. PageOptions works in both directions: tests read the
 * folder, the entries and the background flag back from it. WorkingFolder and FileSizeLimit change
 * state of the whole process and undo it in their destructors, so their scopes decide which steps
 * run under the change.
 */
#include "expected_page.h"
#include "page/generate_page.h"
#include "page/page_options.h"
#include "platform/long_date.h"
#include "support/read_all.h"
#include "support/recording_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// WriteOnly truncates, so an existing file is replaced. A failed write returns -1 and a short one
// a smaller count; both differ from the size and give false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything in a folder, hidden files included.
QStringList folderListing(const QString &folder)
{
    // Hidden entries matter because a page with an empty name is stored as ".html", which Unix
    // treats as hidden. Sorting by name keeps the lists comparable with fixed ones.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The event recorded when the list pattern is switched for graphics. Tests that leave fileType at
// its default expect it too.
const QString graphicsEvent = QStringLiteral("pattern *.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
// A plain name, one with a space and one outside Latin-1. The order counts, because
// selectedEntries is compared with this list.
const QStringList threeEntries = {QStringLiteral("cat.jpg"), QStringLiteral("dog photo.gif"),
                                  QStringLiteral("фото.bmp")};

// Works in another folder for the length of one test.
class WorkingFolder
{
public:
    // The initializer saves the current folder before the body changes it.
    explicit WorkingFolder(const QString &folder) : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    // A copy would restore the folder a second time, at a moment nobody expects.
    WorkingFolder(const WorkingFolder &) = delete;
    WorkingFolder &operator=(const WorkingFolder &) = delete;

private:
    QString m_previous;
};

// Lets no file of this process grow beyond a few bytes, as a full disk would; a write past the limit
// fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // The signal is ignored before the limit drops, since by default SIGXFSZ ends the process.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        // Only the soft limit is lowered. With the hard limit untouched, the destructor may raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit goes back up first, so the old handler is not active
        // while the low limit still holds.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

// Ways to make storing fail. failureIsReported has a case in its switch for each value, so a new
// value needs both a case and a data row.
enum class Failure
{
    TargetIsFolder,
    FolderGone,
    NameTooLong,
    DiskFull
};

} // namespace

// Lets the enum travel through the test data table, which keeps its cells as QVariant. The macro
// specializes a Qt template and so must stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(FileType)

class TestGeneratePage : public QObject
{
    Q_OBJECT

private slots:
    void targetPath_data();
    void targetPath();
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
};

void TestGeneratePage::targetPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");

    QTest::newRow("root") << "/"
                          << "index"
                          << "/index.html";
    QTest::newRow("folder") << "/tmp/x"
                            << "index"
                            << "/tmp/x/index.html";
    // A trailing separator must not be doubled: "/tmp/x/" and "/tmp/x" lead to the same path.
    QTest::newRow("folder with separator") << "/tmp/x/"
                                           << "index"
                                           << "/tmp/x/index.html";
    QTest::newRow("empty file name") << "/tmp/x"
                                     << ""
                                     << "/tmp/x/.html";
    QTest::newRow("name with spaces and Cyrillic") << "/tmp/x"
                                                   << "мой альбом"
                                                   << "/tmp/x/мой альбом.html";
}

void TestGeneratePage::targetPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(QString, path);
    QCOMPARE(pageTargetPath(folder, fileName), path);
}

void TestGeneratePage::storesThePage_data()
{
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<bool>("insertDate");
    QTest::addColumn<bool>("openWhenDone");
    QTest::addColumn<QString>("fixture");

    QTest::newRow("no entries") << QStringList() << false << true << "defaults_empty";
    QTest::newRow("three images") << threeEntries << false << true << "defaults_three_images";
    QTest::newRow("today's date") << QStringList() << true << true << "date_plain";
    // Shares its fixture with the "three images" row, so openWhenDone may change only the opening,
    // not the bytes of the page.
    QTest::newRow("not opened when done") << threeEntries << false << false << "defaults_three_images";
}

void TestGeneratePage::storesThePage()
{
    QFETCH(QStringList, marked);
    QFETCH(bool, insertDate);
    QFETCH(bool, openWhenDone);
    QFETCH(QString, fixture);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordingHost host(folder.path(), marked);
    PageOptions options;
    options.insertDate = insertDate;
    options.openWhenDone = openWhenDone;

    // Pins the date before the call, so the result does not depend on the day the test runs. The
    // expected page gets the long form of the same date below.
    host.fixedClock().setToday(QDate(2024, 2, 29));
    QVERIFY(GeneratePage(options, host));

    const QString target = folder.path() + QStringLiteral("/index.html");
    // The folder and the marked entries come from the host and are written back into the options.
    QCOMPARE(options.folder, folder.path());
    QCOMPARE(options.selectedEntries, marked);
    // The order is part of the check. "refresh" comes last and belongs to success only; the
    // failure test expects the list to end at "normal".
    QCOMPARE(host.events(), QStringList({"busy", graphicsEvent, "normal", "refresh"}));
    QCOMPARE(host.boxes().boxes().size(), 1);
    QCOMPARE(host.boxes().boxes()[0].kind, QStringLiteral("information"));
    QCOMPARE(host.boxes().boxes()[0].title, QStringLiteral("index.html"));
    QCOMPARE(host.boxes().boxes()[0].text, QStringLiteral("Документ готов!"));
    QCOMPARE(host.fakeShell().opened(), openWhenDone ? QStringList{target} : QStringList());

    const QByteArray page = readAll(target);
    const QByteArray expected = expectedPage(fixture);
    comparePages(page, withLongDate(expected, platform::longDate(QDate(2024, 2, 29))));
    // A single entry also shows that no intermediate file stays behind.
    QCOMPARE(folderListing(folder.path()), QStringList{"index.html"});
}

void TestGeneratePage::replacesAnEarlierPage()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("index.html"));
    // Filler well beyond a small page: if the old file were overwritten in place without
    // truncation, a tail of x would remain and the comparison would fail.
    QVERIFY(writeFile(target, QByteArray(100000, 'x')));
    RecordingHost host(folder.path(), threeEntries);
    PageOptions options;
    QVERIFY(GeneratePage(options, host));
    comparePages(readAll(target), expectedPage(QStringLiteral("defaults_three_images")));
    QCOMPARE(folderListing(folder.path()), QStringList{"index.html"});
}

void TestGeneratePage::emptyFileName()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordingHost host(folder.path(), {});
    PageOptions options;
    // With no name only the extension is left, so the file, the box title and the opened path all
    // use ".html".
    options.fileName.clear();
    QVERIFY(GeneratePage(options, host));
    QCOMPARE(folderListing(folder.path()), QStringList{".html"});
    QCOMPARE(host.boxes().boxes().size(), 1);
    QCOMPARE(host.boxes().boxes()[0].title, QStringLiteral(".html"));
    QCOMPARE(host.fakeShell().opened(), QStringList{folder.path() + QStringLiteral("/.html")});
}

void TestGeneratePage::backgroundGuard()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordingHost host(folder.path(), {});
    PageOptions options;
    options.useBackgroundImage = true;
    // The name is set but backgroundImagePath keeps its default, and that is what triggers the
    // guard. pictureChosenNoGuard sets the path as well and gets no warning.
    options.backgroundImageName = QStringLiteral("sky.jpg");

    QVERIFY(GeneratePage(options, host));
    // The guard clears the flag in the caller's options and also tells the host to uncheck its
    // box, which keeps the two in step.
    QVERIFY(!options.useBackgroundImage);
    QCOMPARE(host.events(), QStringList({"busy", "uncheck Check3", graphicsEvent, "normal", "refresh"}));
    const QList<FakeMessageBoxes::Box> &boxes = host.boxes().boxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
    QCOMPARE(boxes[0].text, QStringLiteral("Вы не выбрали фоновый рисунок!"));
    QCOMPARE(boxes[1].kind, QStringLiteral("information"));
    // The page equals the one made with defaults, so the leftover picture name leaves no trace in
    // it.
    comparePages(readAll(folder.filePath(QStringLiteral("index.html"))),
                 expectedPage(QStringLiteral("defaults_empty")));
}

void TestGeneratePage::pictureChosenNoGuard()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    RecordingHost host(folder.path(), {});
    PageOptions options;
    options.useBackgroundImage = true;
    // sky.jpg is never created in the folder; a path that is set is enough, whether or not the
    // file exists.
    options.backgroundImagePath = folder.filePath(QStringLiteral("sky.jpg"));
    options.backgroundImageName = QStringLiteral("sky.jpg");
    options.textColorHex = QStringLiteral("336699");

    QVERIFY(GeneratePage(options, host));
    QVERIFY(options.useBackgroundImage);
    QVERIFY(!host.events().contains(QStringLiteral("uncheck Check3")));
    QCOMPARE(host.boxes().boxes().size(), 1);
    comparePages(readAll(folder.filePath(QStringLiteral("index.html"))),
                 expectedPage(QStringLiteral("background_picture")));
}

void TestGeneratePage::listPattern_data()
{
    QTest::addColumn<FileType>("fileType");
    QTest::addColumn<QStringList>("patternEvents");

    QTest::newRow("graphics, png and tiff included") << FileType::Graphics << QStringList{graphicsEvent};
    QTest::newRow("archives") << FileType::Archives << QStringList{"pattern *.zip;*.rar;*.arj;*.lzh"};
    // An empty list means that no pattern event is expected for this type.
    QTest::newRow("html unchanged") << FileType::Html << QStringList();
    QTest::newRow("media unchanged") << FileType::Media << QStringList();
    QTest::newRow("pdf and doc unchanged") << FileType::PdfDoc << QStringList();
    QTest::newRow("text unchanged") << FileType::Text << QStringList();
}

void TestGeneratePage::listPattern()
{
    QFETCH(FileType, fileType);
    QFETCH(QStringList, patternEvents);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList marked = {QStringLiteral("a.png"), QStringLiteral("b.tiff"), QStringLiteral("c.jpg")};
    RecordingHost host(folder.path(), marked);
    PageOptions options;
    options.fileType = fileType;
    QVERIFY(GeneratePage(options, host));

    // For archives this gives busy, the pattern, normal, refresh; for html just busy, normal,
    // refresh.
    QCOMPARE(host.events(), QStringList{"busy"} + patternEvents + QStringList({"normal", "refresh"}));
    // The marked entries survive a pattern change, even one such as *.zip that matches none of
    // them.
    QCOMPARE(options.selectedEntries, marked);
    if (fileType == FileType::Graphics) {
        const QByteArray page = readAll(folder.filePath(QStringLiteral("index.html")));
        for (const QString &name : marked)
            QVERIFY(page.contains("<img border=\"0\" src=\"" + name.toLatin1() + "\""));
    }
}

// The page is built beside its target; a user's own file named "temp" in the working folder is
// neither read, overwritten nor removed, after a stored page and after a failed run alike.
void TestGeneratePage::leavesTempInWorkingFolderAlone()
{
    QTemporaryDir work;
    QTemporaryDir folder;
    QVERIFY(work.isValid() && folder.isValid());
    const QString userFile = work.filePath(QStringLiteral("temp"));
    const QByteArray notes("my own notes, not a page\n");
    QVERIFY(writeFile(userFile, notes));
    {
        QFile file(userFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // An old time makes any later rewrite visible, even on a file system with coarse
        // timestamps. ReadWrite opens the file without truncating the notes.
        QVERIFY(file.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)),
                                 QFileDevice::FileModificationTime));
    }
    // Read back instead of reusing the constant, since the file system may round the time.
    const QDateTime modified = QFileInfo(userFile).lastModified();

    // Declared after the temporary folders and so destroyed first: the process leaves the work
    // folder before that folder is removed.
    WorkingFolder cd(work.path());
    {
        RecordingHost host(folder.path(), threeEntries);
        PageOptions options;
        QVERIFY(GeneratePage(options, host));
    }
    {
        // This subfolder is never created, which forces the failed run.
        RecordingHost host(folder.path() + QStringLiteral("/gone"), threeEntries);
        PageOptions options;
        QVERIFY(!GeneratePage(options, host));
    }
    QCOMPARE(readAll(userFile), notes);
    QCOMPARE(QFileInfo(userFile).lastModified(), modified);
    QCOMPARE(folderListing(work.path()), QStringList{"temp"});
    QCOMPARE(folderListing(folder.path()), QStringList{"index.html"});
}

void TestGeneratePage::failureIsReported_data()
{
    QTest::addColumn<Failure>("failure");

    QTest::newRow("target name taken by a folder") << Failure::TargetIsFolder;
    QTest::newRow("folder gone") << Failure::FolderGone;
    QTest::newRow("name longer than the file system allows") << Failure::NameTooLong;
    QTest::newRow("disk full, earlier page kept") << Failure::DiskFull;
}

void TestGeneratePage::failureIsReported()
{
    QFETCH(Failure, failure);

    QTemporaryDir parent;
    QVERIFY(parent.isValid());
    QString folder = parent.path();
    PageOptions options;
    const QByteArray earlierPage("<html>an earlier page</html>\r\n");
    switch (failure) {
    case Failure::TargetIsFolder:
        QVERIFY(QDir(folder).mkdir(QStringLiteral("index.html")));
        break;
    case Failure::FolderGone:
        folder += QStringLiteral("/gone");
        break;
    case Failure::NameTooLong:
        // 300 letters plus ".html" make 305, above the usual limit of 255 bytes for one name.
        options.fileName = QString(300, QLatin1Char('n'));
        break;
    case Failure::DiskFull:
        // Written before the size limit applies, so that there is an earlier page to lose.
        QVERIFY(writeFile(parent.filePath(QStringLiteral("index.html")), earlierPage));
        break;
    }
    // Taken after the setup, so the folder or page placed there counts as the starting state.
    const QStringList listingBefore = folderListing(parent.path());
    const QString target = folder + QLatin1Char('/') + options.fileName + QStringLiteral(".html");

    RecordingHost host(folder, threeEntries);
    // Starts as true so that only a real false from GeneratePage passes the check.
    bool stored = true;
    {
        // The limit lives only in this block. It must be gone before the checks, whose own output
        // may go to a file. The 200 bytes have to stay below the size of the page, or the write
        // would succeed.
        std::unique_ptr<FileSizeLimit> limit;
        if (failure == Failure::DiskFull)
            limit = std::make_unique<FileSizeLimit>(200);
        stored = GeneratePage(options, host);
    }

    QVERIFY(!stored);
    QCOMPARE(host.events(), QStringList({"busy", graphicsEvent, "normal"}));
    const QList<FakeMessageBoxes::Box> &boxes = host.boxes().boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
    // The first line is fixed and names the full target path. The second carries the system's
    // reason, which varies by platform and language, so it only has to be non-empty.
    const QStringList text = boxes[0].text.split(QLatin1Char('\n'));
    QCOMPARE(text.size(), 2);
    QCOMPARE(text[0], QStringLiteral("Не удалось сохранить страницу «%1».").arg(target));
    QVERIFY2(!text[1].trimmed().isEmpty(), "the system's reason is missing");
    QVERIFY(host.fakeShell().opened().isEmpty());

    // A failed run leaves neither a partial page nor a temporary file.
    QCOMPARE(folderListing(parent.path()), listingBefore);
    if (failure == Failure::DiskFull)
        QCOMPARE(readAll(parent.filePath(QStringLiteral("index.html"))), earlierPage);
    if (failure == Failure::TargetIsFolder)
        QVERIFY(QFileInfo(target).isDir());
}

// Runs under QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestGeneratePage)
#include "test_generate_page.moc"
