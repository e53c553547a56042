// The window under faults of the disk and odd folders: it never crashes or hangs, every failure is
// told in a warning, and a page claimed as done is whole and holds exactly the files listed.
#include "faults/page_reading.h"
#include "faults/tmpfs_mount.h"
#include "support/fake_colour_dialog.h"
#include "support/fake_drives.h"
#include "support/fake_file_dialog.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "support/settle_browsing.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace {

// The window over scripted services, with the drive "/" and any others the test adds first.
struct Window
{
    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    std::shared_ptr<FakeDrives> drives = std::make_shared<FakeDrives>();
    std::unique_ptr<Form1> form;

    explicit Window(const QList<QPair<QString, platform::DriveState>> &otherDrives = {})
    {
        drives->add(QStringLiteral("/"));
        for (const auto &drive : otherDrives)
            drives->add(drive.first, drive.second);
        form = std::make_unique<Form1>(WindowServices{boxes, shell, fileDialog, colourDialog, drives});
        form->findChild<QTabWidget *>(QStringLiteral("tab4"))->setCurrentIndex(0);
        settle();
    }

    // Lets the event loop run until the lists have read what they were asked to.
    void settle() const
    {
        if (!settleBrowsing({form.get()}))
            qFatal("the lists are still reading");
    }

    template <typename T> T *control(const char *name) const
    {
        T *found = form->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    FolderList *folders() const { return control<FolderList>("Dir1"); }
    FileList *files() const { return control<FileList>("File1"); }
    DriveList *driveList() const { return control<DriveList>("Drive1"); }

    void open(const QString &folder) const
    {
        folders()->setPath(folder);
        settle();
    }
    void selectAll() const { control<QAbstractButton>("Command2")->click(); }
    void create() const
    {
        QAbstractButton *button = control<QAbstractButton>("Command1");
        QVERIFY(button->isEnabled());
        button->click();
        settle();
    }
    QStringList items() const
    {
        QStringList names;
        for (int i = 0; i < files()->count(); ++i)
            names.append(files()->item(i));
        return names;
    }
    // The boxes shown since the last call.
    QList<FakeMessageBoxes::Box> takeBoxes()
    {
        const QList<FakeMessageBoxes::Box> shown = boxes.boxes();
        boxes.clear();
        return shown;
    }
};

bool createFile(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, "x", 1) == 1;
    return ::close(fd) == 0 && written;
}

bool createFile(const QString &path)
{
    return createFile(QFile::encodeName(path));
}

QStringList linkedFiles(const QString &pagePath)
{
    QStringList names;
    for (const PageReading::Entry &entry : PageReading(pagePath).entries())
        names.append(entry.link.ok() ? entry.link.text : QStringLiteral("broken: ") + entry.link.error);
    return names;
}

// The run stored its page: a whole one, announced once, and the pointer is normal again.
void verifyStored(Window &window, const QString &page)
{
    const QList<FakeMessageBoxes::Box> shown = window.takeBoxes();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, QStringLiteral("information"));
    QCOMPARE(shown[0].text, QStringLiteral("Документ готов!"));
    QVERIFY(PageReading(page).bytes().endsWith("</body>\r\n</html>\r\n"));
    QVERIFY(QApplication::overrideCursor() == nullptr);
}

} // namespace

class TestWindowFaults : public QObject
{
    Q_OBJECT

private slots:
    void namesNotInUtf8AreLeftOutWithAWarning();
    void folderVanishesWhileShown();
    void diskFaults_data();
    void diskFaults();
    void driveNotReady();
    void symlinkLoopsUnderTheFolderList();
    void folderOfHundredThousandFiles();
};

// Such a name has no text that would reach the file again, neither on the page nor in a path: the
// list leaves it out and says which, and the page holds the other files.
void TestWindowFaults::namesNotInUtf8AreLeftOutWithAWarning()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray base = QFile::encodeName(folder.path());
    // QTemporaryDir cannot remove what no text names; these go by their bytes.
    const QList<QByteArray> badNames = {base + "/bad\xff\xfe.jpg", base + "/cp1251-\xf4\xee\xf2\xee.jpg",
                                        base + "/cut\xd0.jpg"};
    const auto removeBad = qScopeGuard([&] {
        for (const QByteArray &path : badNames)
            ::unlink(path.constData());
    });
    QVERIFY(createFile(base + "/good.jpg"));
    QVERIFY(createFile(base + "/\xd0\xb5\xd0\xbb\xd0\xba\xd0\xb0.jpg")); // "елка" in UTF-8
    for (const QByteArray &path : badNames)
        QVERIFY(createFile(path));

    Window window;
    window.takeBoxes();
    window.open(folder.path());

    QCOMPARE(window.items(), (QStringList{QStringLiteral("good.jpg"), QStringLiteral("елка.jpg")}));
    QCoreApplication::processEvents();
    const QList<FakeMessageBoxes::Box> warned = window.takeBoxes();
    QCOMPARE(warned.size(), 1);
    QCOMPARE(warned[0].kind, QStringLiteral("warning"));
    QCOMPARE(warned[0].title, QStringLiteral("Orvanta"));
    QVERIFY2(warned[0].text.startsWith(QStringLiteral("В папке «%1» есть файлы").arg(folder.path())),
             qPrintable(warned[0].text));
    for (const char *name : {"«bad\\xFF\\xFE.jpg»", "«cp1251-\\xF4\\xEE\\xF2\\xEE.jpg»", "«cut\\xD0.jpg»"})
        QVERIFY2(warned[0].text.contains(QString::fromUtf8(name)), qPrintable(warned[0].text));

    // The refresh after the run reads the folder again without warning once more.
    window.selectAll();
    window.create();
    const QString page = folder.filePath(QStringLiteral("index.html"));
    verifyStored(window, page);
    QCOMPARE(linkedFiles(page), (QStringList{QStringLiteral("good.jpg"), QStringLiteral("елка.jpg")}));
    for (const QString &name : linkedFiles(page))
        QVERIFY(QFileInfo::exists(folder.filePath(name)));
}

void TestWindowFaults::folderVanishesWhileShown()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(createFile(folder + QStringLiteral("/a.jpg")));
    QVERIFY(createFile(folder + QStringLiteral("/b.png")));

    Window window;
    window.open(folder);
    window.selectAll();
    window.takeBoxes();
    QVERIFY(QDir(folder).removeRecursively());

    window.create();
    const QList<FakeMessageBoxes::Box> warned = window.takeBoxes();
    QCOMPARE(warned.size(), 1);
    QCOMPARE(warned[0].kind, QStringLiteral("warning"));
    QCOMPARE(warned[0].text,
             QStringLiteral("Не удалось сохранить страницу «%1/index.html».\nNo such file or directory")
                 .arg(folder));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(window.shell.opened().isEmpty());
    QVERIFY(QApplication::overrideCursor() == nullptr);

    // The window goes on: the next folder and the next page work.
    const QString next = temporary.filePath(QStringLiteral("next"));
    QVERIFY(QDir().mkpath(next));
    QVERIFY(createFile(next + QStringLiteral("/c.jpg")));
    window.open(next);
    QCOMPARE(window.folders()->path(), next);
    window.selectAll();
    window.create();
    verifyStored(window, next + QStringLiteral("/index.html"));
    QCOMPARE(linkedFiles(next + QStringLiteral("/index.html")), QStringList{QStringLiteral("c.jpg")});
}

void TestWindowFaults::diskFaults_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("reason");
    QTest::newRow("read-only folder") << false << QStringLiteral("is not writable");
    QTest::newRow("full disk") << true << QStringLiteral("No space left on device");
}

// The run fails on the disk: the earlier page stays, nothing else is left, the marks stay and the
// window goes on.
void TestWindowFaults::diskFaults()
{
    QFETCH(bool, full);
    QFETCH(QString, reason);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(folder));
    TmpfsMount disk(folder, QStringLiteral("size=64k"));
    if (!disk.ok())
        QSKIP(qPrintable(disk.reason()));
    const QByteArray earlier = "<html>earlier page</html>\r\n";
    {
        QFile page(folder + QStringLiteral("/index.html"));
        QVERIFY(page.open(QIODevice::WriteOnly) && page.write(earlier) == earlier.size());
    }
    // Enough long names that their page cannot fit on the small disk; empty files take no room.
    for (int i = 0; i < (full ? 3000 : 3); ++i) {
        QFile file(folder +
                   QStringLiteral("/фотография_с_длинным_именем_%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (!full)
        QVERIFY2(disk.makeReadOnly(), qPrintable(disk.reason()));
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    Window window;
    window.open(folder);
    window.selectAll();
    const QStringList marked = window.files()->markedItems();
    window.takeBoxes();
    window.create();

    const QList<FakeMessageBoxes::Box> warned = window.takeBoxes();
    QCOMPARE(warned.size(), 1);
    QCOMPARE(warned[0].kind, QStringLiteral("warning"));
    QVERIFY2(warned[0].text.startsWith(
                 QStringLiteral("Не удалось сохранить страницу «%1/index.html».\n").arg(folder)),
             qPrintable(warned[0].text));
    QVERIFY2(warned[0].text.contains(reason), qPrintable(warned[0].text));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QFile page(folder + QStringLiteral("/index.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QCOMPARE(page.readAll(), earlier);
    QVERIFY(window.shell.opened().isEmpty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window.files()->markedItems(), marked);
    QVERIFY(window.control<QAbstractButton>("Command1")->isEnabled());
}

void TestWindowFaults::driveNotReady()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(createFile(folder.filePath(QStringLiteral("a.jpg"))));
    const QString usb = QStringLiteral("/media/orvanta-test-usb");
    Window window({{usb, platform::DriveState::NotReady}});
    window.open(folder.path());
    window.selectAll();
    window.takeBoxes();

    window.driveList()->setDrive(usb);
    window.settle();
    const QList<FakeMessageBoxes::Box> warned = window.takeBoxes();
    QCOMPARE(warned.size(), 1);
    QCOMPARE(warned[0].text, QStringLiteral("Устройство не готово. Вставьте диск."));
    QCOMPARE(window.driveList()->drive(), QStringLiteral("/"));
    QCOMPARE(window.folders()->path(), folder.path());

    // The drive comes back later: choosing it again opens it like any other, and the run works.
    window.drives->setState(usb, platform::DriveState::Failed);
    window.driveList()->setDrive(usb);
    window.settle();
    QCOMPARE(window.takeBoxes().size(), 1);
    window.open(folder.path());
    window.selectAll();
    window.create();
    verifyStored(window, folder.filePath(QStringLiteral("index.html")));
    QCOMPARE(linkedFiles(folder.filePath(QStringLiteral("index.html"))),
             QStringList{QStringLiteral("a.jpg")});
}

void TestWindowFaults::symlinkLoopsUnderTheFolderList()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString base = folder.path();
    QVERIFY(createFile(base + QStringLiteral("/photo.jpg")));
    QVERIFY(QFile::link(base, base + QStringLiteral("/again")));
    QVERIFY(QFile::link(base + QStringLiteral("/pong"), base + QStringLiteral("/ping")));
    QVERIFY(QFile::link(base + QStringLiteral("/ping"), base + QStringLiteral("/pong")));
    QVERIFY(QFile::link(base + QStringLiteral("/self.jpg"), base + QStringLiteral("/self.jpg")));

    Window window;
    window.open(base);
    QCOMPARE(window.items(), QStringList{QStringLiteral("photo.jpg")});
    QStringList subfolders;
    for (int i = 0; i < window.folders()->count(); ++i)
        subfolders.append(window.folders()->item(i)->data(FolderList::PathRole).toString());
    QVERIFY(subfolders.contains(base + QStringLiteral("/again")));
    QVERIFY(!subfolders.contains(base + QStringLiteral("/ping")));

    const QString deep = base + QStringLiteral("/again").repeated(30);
    window.open(deep);
    QCOMPARE(window.folders()->path(), deep);
    QCOMPARE(window.items(), QStringList{QStringLiteral("photo.jpg")});
    window.selectAll();
    window.takeBoxes();
    window.create();
    verifyStored(window, base + QStringLiteral("/index.html"));
    QCOMPARE(linkedFiles(base + QStringLiteral("/index.html")), QStringList{QStringLiteral("photo.jpg")});
}

void TestWindowFaults::folderOfHundredThousandFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray base = QFile::encodeName(folder.path());
    constexpr int count = 100000;
    for (int i = 0; i < count; ++i) {
        if (!createFile(base + QByteArray("/img_") + QByteArray::number(i).rightJustified(6, '0') + ".jpg"))
            QFAIL("cannot create the files");
    }
    QVERIFY(createFile(base + "/notes.txt"));

    Window window;
    window.open(folder.path());
    QCOMPARE(window.files()->count(), count);
    QCOMPARE(window.files()->item(count - 1), QStringLiteral("img_099999.jpg"));
    window.selectAll();
    QCOMPARE(window.files()->markedItems().size(), count);
    window.takeBoxes();
    window.create();
    const QString page = folder.filePath(QStringLiteral("index.html"));
    verifyStored(window, page);
    const QStringList linked = linkedFiles(page);
    QCOMPARE(linked.size(), count);
    QCOMPARE(linked.first(), QStringLiteral("img_000000.jpg"));
    QCOMPARE(linked.last(), QStringLiteral("img_099999.jpg"));
    // The list still shows the marks after the run's refresh.
    QCOMPARE(window.files()->markedItems().size(), count);
}

QTEST_MAIN(TestWindowFaults)
#include "test_window_faults.moc"
