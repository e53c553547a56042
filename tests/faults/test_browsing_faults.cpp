// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The folder and file lists under odd names: a file or folder whose name is not valid UTF-8 is left
// out of the list, and the user is told which, once per folder opened; a folder whose path is too long
// to open is not entered; names that look like markup show in the tooltips exactly as they stand.
#include "support/fake_drives.h"
#include "support/fake_message_boxes.h"
#include "support/settle_browsing.h"
#include "support/test_folder.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_browser.h"
#include "window/browsing/folder_list.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

#include <climits>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class TestBrowsingFaults : public QObject
{
    Q_OBJECT

private slots:
    void namesNotInUtf8AreToldOnce();
    void folderNamesNotInUtf8AreToldOnce();
    void pathTooLongIsRefused();
    void tooltipsShowMarkupNamesAsTheyStand();
};

namespace {

// The drive, folder and file lists tied together over one fake drive, "/", started on a folder of
// their own.
struct Browsing
{
    std::shared_ptr<FakeDrives> drives = std::make_shared<FakeDrives>();
    FakeMessageBoxes boxes;
    DriveList driveList;
    FolderList folderList;
    FileList fileList;
    FolderBrowser browser{driveList, folderList, fileList, drives, boxes};
    TestFolder start;

    Browsing()
    {
        drives->add(QStringLiteral("/"));
        browser.start(start.path());
        settle();
        boxes.clear();
    }
    void settle()
    {
        if (!settleBrowsing({&browser, &folderList, &fileList}))
            qFatal("the lists are still reading");
    }
    QStringList subfolders() const
    {
        QStringList paths;
        for (int i = 0; i < folderList.count(); ++i) {
            const QString path = folderList.item(i)->data(FolderList::PathRole).toString();
            if (path.startsWith(folderList.path() + QLatin1Char('/')))
                paths.append(path.mid(folderList.path().size() + 1));
        }
        return paths;
    }
};

// Folders made by their bytes, removed again by them.
class ByteFolders
{
public:
    explicit ByteFolders(const QString &parent) : m_parent(QFile::encodeName(parent)) {}
    ~ByteFolders()
    {
        for (const QByteArray &path : m_paths)
            ::rmdir(path.constData());
    }
    ByteFolders(const ByteFolders &) = delete;
    ByteFolders &operator=(const ByteFolders &) = delete;

    void make(const QByteArray &name)
    {
        const QByteArray path = m_parent + '/' + name;
        if (::mkdir(path.constData(), 0755) != 0)
            qFatal("cannot make the folder %s", path.constData());
        m_paths.append(path);
    }

private:
    QByteArray m_parent;
    QList<QByteArray> m_paths;
};
// A tooltip as the tooltip shows it: the text a reader sees, and whether it would load anything.
void verifyShowsExactly(const QString &tip, const QString &text)
{
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), text);
    for (QTextBlock block = shown.begin(); block != shown.end(); block = block.next()) {
        for (QTextBlock::iterator piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            QVERIFY2(!format.isImageFormat(), qPrintable(tip));
            QVERIFY2(format.fontWeight() == QFont::Normal && !format.fontItalic(), qPrintable(tip));
        }
    }
}

} // namespace

void TestBrowsingFaults::namesNotInUtf8AreToldOnce()
{
    TestFolder folder;
    folder.createFile(QStringLiteral("good.jpg"));
    folder.createFileByBytes("bad\xff.jpg");
    for (int i = 0; i < 12; ++i)
        folder.createFileByBytes("many-" + QByteArray::number(i).rightJustified(2, '0') + "-\xe9.jpg");

    const auto drives = std::make_shared<FakeDrives>();
    drives->add(QStringLiteral("/"));
    FakeMessageBoxes boxes;
    DriveList driveList;
    FolderList folderList;
    FileList fileList;
    fileList.setPattern(QStringLiteral("*.jpg"));
    FolderBrowser browser(driveList, folderList, fileList, drives, boxes);
    const TestFolder start;
    browser.start(start.path());
    QVERIFY(settleBrowsing({&browser, &folderList, &fileList}));
    boxes.clear();

    folderList.setPath(folder.path());
    QVERIFY(fileList.waitForRead());
    QCOMPARE(fileList.count(), 1);
    QCOMPARE(fileList.item(0), QStringLiteral("good.jpg"));
    // The warning is shown from the event loop, not from inside the getter that ended the read.
    QVERIFY(boxes.boxes().isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(boxes.boxes().size(), 1);
    const QString text = boxes.boxes()[0].text;
    QCOMPARE(boxes.boxes()[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes.boxes()[0].title, QStringLiteral("Orvanta"));
    QVERIFY2(text.startsWith(QStringLiteral("В папке «%1» есть файлы, имена которых не в кодировке UTF-8.")
                                 .arg(folder.path())),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("«'bad'$'\\377''.jpg'»")), qPrintable(text));
    // Ten names at most, then how many more.
    QCOMPARE(text.count(QStringLiteral("\n«")), 10);
    QVERIFY2(text.endsWith(QStringLiteral("\nи ещё 3.")), qPrintable(text));

    fileList.refresh();
    QVERIFY(fileList.waitForRead());
    QCOMPARE(fileList.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(boxes.boxes().size(), 1);
}

// A folder name that is not UTF-8 names no folder that could be opened again: it is not listed, and
// the user is told which, once per folder opened.
void TestBrowsingFaults::folderNamesNotInUtf8AreToldOnce()
{
    TestFolder folder;
    folder.createFolder(QStringLiteral("good"));
    ByteFolders bad(folder.path());
    bad.make("bad\xff");
    bad.make("\xe9t\xe9");
    Browsing lists;

    lists.folderList.setPath(folder.path());
    lists.settle();
    QCOMPARE(lists.subfolders(), QStringList{QStringLiteral("good")});
    QCOMPARE(lists.boxes.boxes().size(), 1);
    const FakeMessageBoxes::Box box = lists.boxes.boxes()[0];
    QCOMPARE(box.kind, QStringLiteral("warning"));
    QCOMPARE(box.title, QStringLiteral("Orvanta"));
    QVERIFY2(
        box.text.startsWith(QStringLiteral("В папке «%1» есть папки, имена которых не в кодировке UTF-8.")
                                .arg(folder.path())),
        qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("«'bad'$'\\377'»")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("«''$'\\351''t'$'\\351'»")), qPrintable(box.text));

    // The same folder read again says nothing more; opened anew, it says it again.
    lists.folderList.setPath(folder.path());
    lists.settle();
    QCOMPARE(lists.boxes.boxes().size(), 1);
    lists.folderList.setPath(folder.filePath(QStringLiteral("good")));
    lists.settle();
    lists.folderList.setPath(folder.path());
    lists.settle();
    QCOMPARE(lists.boxes.boxes().size(), 2);
}

// A folder whose path is longer than the system opens can be listed but not entered: the lists stay
// where they are, with a warning, so no page run goes to the folder above it.
void TestBrowsingFaults::pathTooLongIsRefused()
{
    TestFolder folder;
    const QByteArray step(200, 'd');
    // Nested by relative steps, as mkdir takes no path that long; each fd is the folder at that depth.
    QList<int> fds = {::open(QFile::encodeName(folder.path()).constData(), O_DIRECTORY | O_RDONLY)};
    QVERIFY(fds.last() >= 0);
    QByteArray deep = QFile::encodeName(folder.path());
    const auto remove = qScopeGuard([&] {
        for (qsizetype i = fds.size() - 1; i > 0; --i) {
            ::close(fds[i]);
            ::unlinkat(fds[i - 1], step.constData(), AT_REMOVEDIR);
        }
        ::close(fds.first());
    });
    for (;;) {
        QVERIFY(::mkdirat(fds.last(), step.constData(), 0755) == 0);
        fds.append(::openat(fds.last(), step.constData(), O_DIRECTORY | O_RDONLY));
        QVERIFY(fds.last() >= 0);
        if ((deep + '/' + step + '/' + step).size() >= PATH_MAX)
            break;
        deep += '/' + step;
    }
    QVERIFY(::mkdirat(fds.last(), step.constData(), 0755) == 0);
    fds.append(::openat(fds.last(), step.constData(), O_DIRECTORY | O_RDONLY));
    QVERIFY(fds.last() >= 0);
    const QString shown = QFile::decodeName(deep + '/' + step);
    const QString tooLong = shown + QLatin1Char('/') + QString::fromLatin1(step);
    Browsing lists;
    lists.folderList.setPath(shown);
    lists.settle();
    QCOMPARE(lists.folderList.path(), shown);
    QCOMPARE(lists.subfolders(), QStringList{QString::fromLatin1(step)});
    QVERIFY(lists.boxes.boxes().isEmpty());

    QSignalSpy changes(&lists.folderList, &FolderList::pathChanged);
    lists.folderList.setPath(tooLong);
    lists.settle();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(lists.folderList.path(), shown);
    QCOMPARE(lists.fileList.folder(), shown);
    QCOMPARE(lists.boxes.boxes().size(), 1);
    QCOMPARE(lists.boxes.boxes()[0].kind, QStringLiteral("warning"));
    QVERIFY2(lists.boxes.boxes()[0].text.startsWith(QStringLiteral("Путь к папке «%1» длиннее").arg(tooLong)),
             qPrintable(lists.boxes.boxes()[0].text.left(80)));
}

// Such names crashed the program or made it wait for ever when the pointer rested on them: a tooltip
// that looks like markup is read as markup.
void TestBrowsingFaults::tooltipsShowMarkupNamesAsTheyStand()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QStringList folders = {QStringLiteral("<b>Bold"), QStringLiteral("<img src=nonexistent-orvanta>"),
                                 QStringLiteral("a  b & <i>c")};
    const QStringList files = {QStringLiteral("<img width=300 height=300 src=x>.jpg"),
                               QStringLiteral("<b>Bold.jpg"), QStringLiteral("two  spaces &amp;.jpg")};
    for (const QString &name : folders)
        QVERIFY(QDir(folder.path()).mkdir(name));
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    const auto drives = std::make_shared<FakeDrives>();
    drives->add(QStringLiteral("/"));
    FakeMessageBoxes boxes;
    DriveList driveList;
    FolderList folderList;
    FileList fileList;
    fileList.setPattern(QStringLiteral("*.jpg"));
    FolderBrowser browser(driveList, folderList, fileList, drives, boxes);
    browser.start(folder.path());
    QVERIFY(settleBrowsing({&browser, &folderList, &fileList}));

    const QString inside = folder.path() + QStringLiteral("/<b>Bold");
    int seen = 0;
    for (int row = 0; row < folderList.count(); ++row) {
        const QListWidgetItem *entry = folderList.item(row);
        for (const QString &name : folders) {
            if (entry->text().trimmed() == name) {
                verifyShowsExactly(entry->toolTip(), QDir::toNativeSeparators(folder.filePath(name)));
                ++seen;
            }
        }
    }
    QCOMPARE(seen, folders.size());
    folderList.setPath(inside);
    QVERIFY(settleBrowsing({&browser, &folderList, &fileList}));
    QCOMPARE(folderList.currentItem()->text().trimmed(), QStringLiteral("<b>Bold"));
    verifyShowsExactly(folderList.currentItem()->toolTip(), inside);
    folderList.setPath(folder.path());
    QVERIFY(settleBrowsing({&browser, &folderList, &fileList}));

    QCOMPARE(fileList.count(), files.size());
    fileList.resize(200, 200);
    fileList.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fileList));
    for (int row = 0; row < fileList.count(); ++row) {
        const QModelIndex index = fileList.model()->index(row, 0);
        const QPoint at = fileList.visualRect(index).center();
        QHelpEvent help(QEvent::ToolTip, at, fileList.viewport()->mapToGlobal(at));
        QApplication::sendEvent(fileList.viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        verifyShowsExactly(QToolTip::text(), fileList.item(row));
        QToolTip::hideText();
    }
}

QTEST_MAIN(TestBrowsingFaults)
#include "test_browsing_faults.moc"
