// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The window under faults of the disk and odd folders: it never crashes or hangs, every failure is
// told in a warning, and a page claimed as done is whole and holds exactly the files listed.
#include "faults/page_reading.h"
#include "faults/tmpfs_mount.h"
#include "support/earlier_orvanta_page.h"
#include "support/read_all.h"
#include "support/root_cases.h"
#include "support/test_folder.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

QStringList linkedFiles(const QString &pagePath)
{
    QStringList names;
    for (const PageReading::Entry &entry : PageReading(pagePath).entries())
        names.append(entry.link.ok() ? entry.link.text : QStringLiteral("broken: ") + entry.link.error);
    return names;
}

// The run stored its page: a whole one, announced once, and the pointer is normal again.
void verifyStored(WindowFixture &window, const QString &page)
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
    void leadingByteOrderMarkIsKept();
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
    TestFolder folder;
    folder.createFile(QStringLiteral("good.jpg"), "x");
    folder.createFile(QStringLiteral("елка.jpg"), "x");
    for (const QByteArray &name : {QByteArray("bad\xff\xfe.jpg"), QByteArray("cp1251-\xf4\xee\xf2\xee.jpg"),
                                   QByteArray("cut\xd0.jpg")})
        folder.createFileByBytes(name, "x");

    WindowFixture window;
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
    for (const char *name :
         {"«'bad'$'\\377\\376''.jpg'»", "«'cp1251-'$'\\364\\356\\362\\356''.jpg'»", "«'cut'$'\\320''.jpg'»"})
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

// A name may start with U+FEFF. The file is listed and linked as itself, not as the file without
// the mark: the name read from disk, written into the page and read back as a browser reads it, is the
// bytes on disk. A folder so named is entered, not its parent.
void TestWindowFaults::leadingByteOrderMarkIsKept()
{
    // Built by hand: QString::fromUtf8 itself drops a leading mark.
    const QString mark(QChar(0xFEFF));
    TestFolder folder;
    const QByteArray marked = folder.createFileByBytes("\xef\xbb\xbfphoto.gif", "GIF89a");
    const QByteArray markedName = marked.mid(marked.lastIndexOf('/') + 1);
    const QString markedText = mark + QStringLiteral("photo.gif");
    folder.createFile(QStringLiteral("photo.gif"), "another");
    const QString album = folder.createFolder(mark + QStringLiteral("Album"));
    folder.createFile(mark + QStringLiteral("Album/inside.gif"), "GIF89a");
    QVERIFY(QFile::exists(QFile::decodeName(QFile::encodeName(folder.path()) + "/\xef\xbb\xbf"
                                                                               "Album/inside.gif")));

    WindowFixture window;
    window.open(folder.path());
    QCOMPARE(window.items(), (QStringList{QStringLiteral("photo.gif"), markedText}));
    window.files()->setMarked(1, true);
    window.create();
    const QString page = folder.filePath(QStringLiteral("index.html"));
    verifyStored(window, page);
    const QList<PageReading::Entry> entries = PageReading(page).entries();
    QCOMPARE(entries.size(), 1);
    QVERIFY2(entries[0].link.ok(), qPrintable(entries[0].link.error));
    QCOMPARE(entries[0].link.bytes, markedName);
    QVERIFY2(entries[0].shown.ok(), qPrintable(entries[0].shown.error));
    QCOMPARE(entries[0].shown.text, markedText);

    bool listed = false;
    for (int i = 0; i < window.folders()->count(); ++i)
        listed = listed || window.folders()->item(i)->data(FolderList::PathRole).toString() == album;
    QVERIFY(listed);
    window.open(album);
    QCOMPARE(window.folders()->path(), album);
    QCOMPARE(window.files()->folder(), album);
    QCOMPARE(window.items(), QStringList{QStringLiteral("inside.gif")});
}

void TestWindowFaults::folderVanishesWhileShown()
{
    TestFolder temporary;
    const QString folder = temporary.createFolder(QStringLiteral("photos"));
    temporary.createFiles({QStringLiteral("photos/a.jpg"), QStringLiteral("photos/b.png")}, "x");

    WindowFixture window;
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
    const QString next = temporary.createFolder(QStringLiteral("next"));
    temporary.createFile(QStringLiteral("next/c.jpg"), "x");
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
    QTest::newRow("read-only folder") << false << QStringLiteral("Read-only file system");
    QTest::newRow("full disk") << true << QStringLiteral("No space left on device");
}

// The run fails on the disk: the earlier page stays, nothing else is left, the marks stay and the
// window goes on.
void TestWindowFaults::diskFaults()
{
    ORVANTA_ROOT_CASE();
    QFETCH(bool, full);
    QFETCH(QString, reason);

    TestFolder temporary;
    const QString folder = temporary.createFolder(QStringLiteral("photos"));
    TmpfsMount disk(folder, QStringLiteral("size=64k"));
    if (!disk.ok())
        QSKIP(qPrintable(disk.reason()));
    const QByteArray earlier = earlierOrvantaPage();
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

    WindowFixture window;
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
    QCOMPARE(readAll(folder + QStringLiteral("/index.html")), earlier);
    QVERIFY(window.shell.opened().isEmpty());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(window.files()->markedItems(), marked);
    QVERIFY(window.createButton()->isEnabled());
}

void TestWindowFaults::driveNotReady()
{
    TestFolder folder;
    folder.createFile(QStringLiteral("a.jpg"), "x");
    const QString usb = QStringLiteral("/media/orvanta-test-usb");
    WindowFixture window({{usb, platform::DriveState::NotReady}});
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
    TestFolder folder;
    const QString base = folder.path();
    folder.createFile(QStringLiteral("photo.jpg"), "x");
    QVERIFY(QFile::link(base, base + QStringLiteral("/again")));
    QVERIFY(QFile::link(base + QStringLiteral("/pong"), base + QStringLiteral("/ping")));
    QVERIFY(QFile::link(base + QStringLiteral("/ping"), base + QStringLiteral("/pong")));
    QVERIFY(QFile::link(base + QStringLiteral("/self.jpg"), base + QStringLiteral("/self.jpg")));

    WindowFixture window;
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
    TestFolder folder;
    constexpr int count = 100000;
    for (int i = 0; i < count; ++i)
        folder.createFile(QStringLiteral("img_%1.jpg").arg(i, 6, 10, QLatin1Char('0')), "x");
    folder.createFile(QStringLiteral("notes.txt"), "x");

    WindowFixture window;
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
