// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// orvanta-page --recursive over a tree of folders: nested folders, a loop of symbolic links, a link to a
// folder, a folder it may not use (read-only under root, unreadable otherwise), an empty one, one whose
// files are of another type, one whose name is not UTF-8 and one with a page that Orvanta did not write.
#include "cli_process.h"
#include "faults/tmpfs_mount.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The page that stands in for one written by hand. It holds no src=" text, so once entriesOf finds
// k.jpg in foreign/index.html, that page must have been replaced.
const QByteArray foreignPage = "<html><body>written by hand</body></html>\n";

} // namespace

// Runs the real program over one tree of folders, built anew by init before each test and data row
// and taken down by cleanup. The tests differ in their options and compare the pages written, the
// messages, the exit code and the summary. In the whole tree two folders fail whatever the options
// are: locked and the one whose name is not UTF-8. So those runs end with 1 even though pages are
// written, and a new folder in init changes the counts the tests expect.
class TestCliTrees : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pagesOfATree();
    void dryRunListsAndWritesNothing();
    void keepEmptyAndForce();
    void progressOnATerminal_data();
    void progressOnATerminal();

private:
    // With an empty argument this gives the top folder with a slash at its end, which init relies
    // on when it appends raw names and which pagesOfATree chops off for a message.
    QString path(const QString &relative) const { return m_dir->filePath(QStringLiteral("top/") + relative); }
    void makeFile(const QString &relative, const QByteArray &bytes = "x");
    QStringList entriesOf(const QString &page) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TmpfsMount> m_mount;
    // Kept as bytes, since the name is not valid UTF-8 and would not survive a trip through
    // QString.
    QByteArray m_badFolder;
    // Tells which failure the locked folder gives: true means its files can be read but no page
    // can be stored, false means it cannot be read at all. The expected messages and the dry run's
    // list depend on it.
    bool m_lockedByMount = false;
};

// A failed check returns from this function only, not from its caller: the test is marked as
// failed, but init goes on to its next step.
void TestCliTrees::makeFile(const QString &relative, const QByteArray &bytes)
{
    QFile file(path(relative));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(relative));
    file.write(bytes);
}

void TestCliTrees::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Parents stand before their children in this list, because mkdir makes one level only.
    for (const char *folder : {"top", "top/sub1", "top/sub1/deeper", "top/sub1/deeper/deepest", "top/empty",
                               "top/textonly", "top/foreign", "top/locked"})
        QVERIFY(QDir(m_dir->path()).mkdir(QLatin1String(folder)));
    for (const char *file : {"a.jpg", "b.png", "sub1/c.jpg", "sub1/deeper/d.gif", "sub1/deeper/deepest/e.bmp",
                             "textonly/notes.txt", "foreign/k.jpg"})
        makeFile(QLatin1String(file));
    makeFile(QStringLiteral("foreign/index.html"), foreignPage);
    // A loop back to the top and a link to a folder of the tree: neither is followed.
    QVERIFY(QFile::link(QStringLiteral(".."), path(QStringLiteral("sub1/deeper/deepest/up"))));
    QVERIFY(QFile::link(path(QStringLiteral("sub1")), path(QStringLiteral("link to sub1"))));

    const QByteArray top = QFile::encodeName(path(QString()));
    // The byte 0xff occurs nowhere in valid UTF-8. The names made with it go straight to system
    // calls, which take bytes. In "h\xff.jpg" below, the dot ends the hex escape; a hex digit in
    // its place would be read as part of it.
    m_badFolder = top + "bad\xff";
    QVERIFY(::mkdir(m_badFolder.constData(), 0755) == 0);
    const int inBad = ::open(QByteArray(m_badFolder + "/f.jpg").constData(), O_CREAT | O_WRONLY, 0644);
    const int badFile = ::open(QByteArray(top + "h\xff.jpg").constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(inBad >= 0 && badFile >= 0);
    ::close(inBad);
    ::close(badFile);

    // A folder the program may not use: as root nothing but a read-only file system stops it, so there
    // it cannot be written; otherwise it cannot be read.
    if (geteuid() == 0) {
        m_mount = std::make_unique<TmpfsMount>(path(QStringLiteral("locked")), QStringLiteral("size=1m"));
        if (!m_mount->ok())
            QSKIP(qPrintable(m_mount->reason()));
        // Written after the mount, which would hide a file made in the folder before it, and
        // before the file system turns read-only.
        makeFile(QStringLiteral("locked/g.jpg"));
        QVERIFY(m_mount->makeReadOnly());
        m_lockedByMount = true;
    } else {
        // The file must come first: with mode 0 the folder takes no new entries from an ordinary
        // user.
        makeFile(QStringLiteral("locked/g.jpg"));
        QVERIFY(::chmod(QFile::encodeName(path(QStringLiteral("locked"))).constData(), 0) == 0);
    }
}

void TestCliTrees::cleanup()
{
    // The mount goes before the folder it stands on; while it is there, the locked folder cannot
    // be removed with the rest of the tree.
    m_mount.reset();
    ::chmod(QFile::encodeName(path(QStringLiteral("locked"))).constData(), 0755);
    const QByteArray top = QFile::encodeName(path(QString()));
    // QTemporaryDir cannot remove what no text names; these go by their bytes.
    ::unlink(QByteArray(m_badFolder + "/f.jpg").constData());
    ::rmdir(m_badFolder.constData());
    ::unlink(QByteArray(top + "h\xff.jpg").constData());
    m_dir.reset();
}

// Gives the src values of a page in their order, at most one for each line. A page that cannot be
// opened gives "no page" instead of an empty list, so a missing page is not taken for one without
// entries.
QStringList TestCliTrees::entriesOf(const QString &page) const
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("no page")};
    QStringList entries;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // In <img src="a.jpg"> the match is at 5, the name starts at 10 and the closing quote is
        // at 15, so the length is 15 - 5 - 5 = 5.
        const qsizetype start = line.indexOf("src=\"");
        if (start >= 0)
            entries.append(
                QString::fromLatin1(line.mid(start + 5, line.indexOf('"', start + 5) - start - 5)));
    }
    return entries;
}

void TestCliTrees::pagesOfATree()
{
    const CliRun run = runCli({QStringLiteral("--recursive"), m_dir->filePath(QStringLiteral("top"))});
    QVERIFY2(!run.crashed, qPrintable(run.err));
    QCOMPARE(run.exitCode, 1);

    // The file h\xff.jpg is not among the entries: its name is reported in a message and the page
    // is written without it.
    QCOMPARE(entriesOf(path(QStringLiteral("index.html"))),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.png")}));
    QCOMPARE(entriesOf(path(QStringLiteral("sub1/index.html"))), QStringList{QStringLiteral("c.jpg")});
    QCOMPARE(entriesOf(path(QStringLiteral("sub1/deeper/index.html"))), QStringList{QStringLiteral("d.gif")});
    QCOMPARE(entriesOf(path(QStringLiteral("sub1/deeper/deepest/index.html"))),
             QStringList{QStringLiteral("e.bmp")});
    // Folders without pictures get no page, and they do not count as failures either.
    QVERIFY(!QFile::exists(path(QStringLiteral("empty/index.html"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("textonly/index.html"))));
    QVERIFY(!QFile::exists(path(QStringLiteral("locked/index.html"))));
    QFile foreign(path(QStringLiteral("foreign/index.html")));
    QVERIFY(foreign.open(QIODevice::ReadOnly));
    QCOMPARE(foreign.readAll(), foreignPage);

    const QString top = path(QString());
    // Each text is looked for on its own, so only the place of the last one, the summary, is
    // checked. Names that are not UTF-8 are expected in shell quoting, with 0xff as octal \377.
    // The four pages are those of top, sub1, deeper and deepest; the three not written are
    // foreign, locked and the badly named folder.
    QStringList expected = {
        QStringLiteral("В папке «%1» есть файлы, имена которых не в кодировке UTF-8")
            .arg(path(QString()).chopped(1)),
        QStringLiteral(":\n«'h'$'\\377''.jpg'»\n"),
        QStringLiteral("папка «'%1bad'$'\\377'» пропущена: её имя не в кодировке UTF-8").arg(top),
        QStringLiteral(
            "Файл «%1» уже существует и создан не программой Orvanta. Заменить его? Нет: заменить его "
            "можно с --force.")
            .arg(path(QStringLiteral("foreign/index.html"))),
        m_lockedByMount
            ? QStringLiteral("Не удалось сохранить страницу «%1».")
                  .arg(path(QStringLiteral("locked/index.html")))
            : QStringLiteral("не удалось прочитать папку «%1»: ").arg(path(QStringLiteral("locked"))),
        QStringLiteral("orvanta-page: страниц записано: 4, не записано: 3\n"),
    };
    for (const QString &message : expected)
        QVERIFY2(run.err.contains(message), qPrintable(message + QStringLiteral("\nnot in\n") + run.err));
    QVERIFY2(run.err.endsWith(expected.last()), qPrintable(run.err));
    // Not on a terminal: no progress line.
    QVERIFY(!run.err.contains(QLatin1Char('\r')));
}

void TestCliTrees::dryRunListsAndWritesNothing()
{
    const QStringList before = treeContents(m_dir->path());
    const CliRun run = runCli({QStringLiteral("--dry-run"), QStringLiteral("-r"), path(QString())});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(treeContents(m_dir->path()), before);

    // Each line is the number of pictures, a tab and the page's path, with a folder before its
    // subfolders. The top counts 2, without h\xff.jpg. The locked folder is listed only where it
    // can be read, and foreign is left out because its page would be refused.
    QStringList expected = {QStringLiteral("2\t") + path(QStringLiteral("index.html"))};
    if (m_lockedByMount)
        expected << QStringLiteral("1\t") + path(QStringLiteral("locked/index.html"));
    expected << QStringLiteral("1\t") + path(QStringLiteral("sub1/index.html"))
             << QStringLiteral("1\t") + path(QStringLiteral("sub1/deeper/index.html"))
             << QStringLiteral("1\t") + path(QStringLiteral("sub1/deeper/deepest/index.html"));
    QCOMPARE(QString::fromUtf8(run.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
    QVERIFY2(run.err.contains(
                 QStringLiteral("Файл «%1» уже существует и создан не программой Orvanta; заменить его "
                                "можно с --force.")
                     .arg(path(QStringLiteral("foreign/index.html")))),
             qPrintable(run.err));
}

void TestCliTrees::keepEmptyAndForce()
{
    const CliRun run = runCli({QStringLiteral("-r"), QStringLiteral("--keep-empty"),
                               QStringLiteral("--force"), QStringLiteral("--quiet"), path(QString())});
    QCOMPARE(run.exitCode, 1); // the locked folder and the folder named in bytes stay
    // An empty list here means a page without entries; a missing page would give "no page".
    QCOMPARE(entriesOf(path(QStringLiteral("empty/index.html"))), QStringList{});
    QVERIFY(QFile::exists(path(QStringLiteral("empty/index.html"))));
    QVERIFY(QFile::exists(path(QStringLiteral("textonly/index.html"))));
    QCOMPARE(entriesOf(path(QStringLiteral("foreign/index.html"))), QStringList{QStringLiteral("k.jpg")});
    // Seven are the four ordinary folders plus empty, textonly and foreign. The summary is there
    // in spite of --quiet.
    QVERIFY2(run.err.contains(QStringLiteral("страниц записано: 7, не записано: 2")), qPrintable(run.err));

    // A page of ours is replaced without --force.
    const CliRun again = runCli({QStringLiteral("-r"), QStringLiteral("-q"), path(QString())});
    // Still 1 because of the two folders that cannot be done; the check below shows that the
    // foreign page, replaced by the first run, no longer needs --force.
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(!again.err.contains(QStringLiteral("--force")), qPrintable(again.err));
}

void TestCliTrees::progressOnATerminal_data()
{
    QTest::addColumn<bool>("quiet");
    QTest::newRow("progress") << false;
    QTest::newRow("quiet") << true;
}

// Standard error on a pseudo-terminal of the test's own: the progress line is there, unless --quiet.
void TestCliTrees::progressOnATerminal()
{
    QFETCH(bool, quiet);
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test itself.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(master >= 0);
    const auto closeMaster = qScopeGuard([master] { ::close(master); });
    // Both calls are needed before the other end of the terminal can be opened, which happens when
    // the process starts.
    QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
    const QString terminal = QString::fromLocal8Bit(::ptsname(master));

    QProcess process;
    process.setProcessEnvironment(cliEnvironment());
    process.setStandardErrorFile(terminal);
    // Only sub1 is walked: it holds three folders with one picture each and none of those that
    // fail, so the exit code is 0.
    QStringList arguments = {QStringLiteral("--recursive"), path(QStringLiteral("sub1"))};
    if (quiet)
        arguments.prepend(QStringLiteral("--quiet"));
    process.start(cliProgram(), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);

    QByteArray shown;
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    char buffer[4096];
    // The program has ended, so what it wrote is waiting here. The loop stops at the first read
    // that gives no bytes or an error; without O_NONBLOCK a read could wait forever if something
    // still held the terminal open.
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, n);
    const QString text = QString::fromUtf8(shown);
    if (quiet) {
        QVERIFY2(text.isEmpty(), qPrintable(text));
        return;
    }
    // One line for each folder done; the writers store pages side by side, so the middle counts vary.
    QCOMPARE(text.count(QStringLiteral("\rпапок: ")), 3);
    QVERIFY2(text.contains(QStringLiteral("\rпапок: 3 из 3, страниц записано: 3")), qPrintable(text));
    // The line is wiped before the summary, which stands on a line of its own.
    QVERIFY2(text.contains(QStringLiteral("\r\033[Korvanta-page: страниц записано: 3, не записано: 0")),
             qPrintable(text));
}

QTEST_GUILESS_MAIN(TestCliTrees)
#include "test_cli_trees.moc"
