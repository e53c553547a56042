// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Bad command lines: each gets its message on standard error, exit code 2 and a pointer to --help, and
// nothing is written. Bad input that is not a usage error gets a clear message and no half page.
#include "cli_process.h"
#include "support/write_file.h"

#include <QTemporaryDir>
#include <QtTest>

// Gives orvanta-page bad or extreme input and checks its message, its exit code and what it leaves
// on disk. initTestCase makes a folder of small files and a set of JSON records, each wrong in one
// way; rows of the table point at them. badCommandLine runs a row between two treeContents
// snapshots, which must agree, and the two tests after it do the same for a bad argument byte and
// a bad environment value. The last two take valid command lines: huge texts that must come out
// whole, and an output that takes no bytes.
class TestCliErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void badCommandLine_data();
    void badCommandLine();
    void argumentNotInUtf8();
    void sourceDateEpochNotANumber();
    void hugeTexts();
    void fullStandardOutput();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void writeFile(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
    QString m_folder;
};

void TestCliErrors::writeFile(const QString &name, const QByteArray &bytes)
{
    QVERIFY(::writeFile(path(name), bytes));
}

void TestCliErrors::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_folder = path(QStringLiteral("photos"));
    QVERIFY(QDir().mkdir(m_folder));
    // notes.txt serves the row that names a file which exists but is not in the list.
    for (const char *name : {"photos/a.jpg", "photos/b.png", "photos/notes.txt"})
        writeFile(QLatin1String(name), "x");
    // The first two are valid JSON but not objects, the third breaks off before its value, and the
    // rest are objects with one wrong key or value each.
    writeFile(QStringLiteral("array.json"), "[1, 2]");
    writeFile(QStringLiteral("string.json"), "\"pageTitle\"");
    writeFile(QStringLiteral("broken.json"), "{\"pageTitle\": ");
    writeFile(QStringLiteral("unknown.json"), "{\"pageTitel\": \"x\"}");
    writeFile(QStringLiteral("wrong_kind.json"), "{\"insertDate\": \"yes\"}");
    writeFile(QStringLiteral("bad_type.json"), "{\"fileType\": \"graphics\"}");
    // Six good digits behind the sign, so the # alone is what must be refused.
    writeFile(QStringLiteral("bad_colour.json"), "{\"backColorHex\": \"#FFFFFF\"}");
    writeFile(QStringLiteral("slash.json"), "{\"fileName\": \"../index\"}");
}

void TestCliErrors::badCommandLine_data()
{
    // message is only a part of the expected error; badCommandLine checks the prefix, the closing
    // pointer to --help and the exit code for every row alike.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString f = m_folder;
    const auto json = [this](const char *name) { return path(QLatin1String(name)); };
    QTest::newRow("nothing") << QStringList{} << QStringLiteral("не указана ПАПКА");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus"), f}
                                    << QStringLiteral("неизвестный параметр «--bogus»");
    QTest::newRow("unknown short option")
        << QStringList{QStringLiteral("-x"), f} << QStringLiteral("неизвестный параметр «-x»");
    // The folder comes first so that the option stands last; the other way round the folder would
    // be taken as its value.
    QTest::newRow("missing value") << QStringList{f, QStringLiteral("--page-title")}
                                   << QStringLiteral("параметру --page-title нужно значение");
    QTest::newRow("value for a switch") << QStringList{QStringLiteral("--insert-date=yes"), f}
                                        << QStringLiteral("параметр --insert-date не принимает значения");
    QTest::newRow("colour of five digits")
        << QStringList{QStringLiteral("--back-color"), QStringLiteral("FFFFF"), f}
        << QStringLiteral("цвет --back-color «FFFFF»");
    // The length is right here, so the G alone must be caught; the row above is the reverse, hex
    // digits but only five.
    QTest::newRow("colour not hex") << QStringList{QStringLiteral("--text-color"), QStringLiteral("12345G"),
                                                   f}
                                    << QStringLiteral("цвет --text-color «12345G»");
    // Six characters with the sign counted, so a check of length alone would let it through. The
    // option is given as --text-color-hex and the message names it --text-color.
    QTest::newRow("colour with #") << QStringList{QStringLiteral("--text-color-hex"),
                                                  QStringLiteral("#00000"), f}
                                   << QStringLiteral("цвет --text-color «#00000»");
    QTest::newRow("unknown file type")
        << QStringList{QStringLiteral("--file-type"), QStringLiteral("video"), f}
        << QStringLiteral("неизвестный тип файлов «video» для --file-type");
    QTest::newRow("file name with a slash")
        << QStringList{QStringLiteral("--file-name"), QStringLiteral("a/b"), f}
        << QStringLiteral("Имя файла «a/b» содержит знак «/»: страница пишется только в выбранную папку.");
    QTest::newRow("empty file name") << QStringList{QStringLiteral("--file-name"), QStringLiteral(""), f}
                                     << QStringLiteral("не может быть пустым");
    // It holds no slash, so the check for one does not stop it and it needs its own refusal.
    QTest::newRow("file name of a folder")
        << QStringList{QStringLiteral("--file-name"), QStringLiteral(".."), f}
        << QStringLiteral("«..» не годится");
    QTest::newRow("empty file name given with =")
        << QStringList{QStringLiteral("--file-name="), f} << QStringLiteral("не может быть пустым");
    QTest::newRow("missing folder") << QStringList{f + QStringLiteral("/nowhere")}
                                    << QStringLiteral("нет папки «") + f + QStringLiteral("/nowhere»");
    QTest::newRow("folder is a file") << QStringList{f + QStringLiteral("/a.jpg")}
                                      << QStringLiteral("«") + f + QStringLiteral("/a.jpg» не папка");
    // An empty argument is told apart from a missing one, which the first row covers with another
    // message.
    QTest::newRow("empty folder name")
        << QStringList{QStringLiteral("")} << QStringLiteral("пустое имя ПАПКИ");
    // a.jpg is listed, yet the one unknown name refuses the whole command: the tree check shows no
    // page made from the rest.
    QTest::newRow("name not listed") << QStringList{f, QStringLiteral("a.jpg"), QStringLiteral("nosuch.jpg")}
                                     << QStringLiteral("файла «nosuch.jpg» нет в списке папки");
    QTest::newRow("name of another type") << QStringList{f, QStringLiteral("notes.txt")}
                                          << QStringLiteral("файла «notes.txt» нет в списке папки");
    QTest::newRow("names in a tree") << QStringList{QStringLiteral("--recursive"), f, QStringLiteral("a.jpg")}
                                     << QStringLiteral("с --recursive имена файлов");
    QTest::newRow("one output for a tree")
        << QStringList{QStringLiteral("-r"), QStringLiteral("-o"), path(QStringLiteral("x.html")), f}
        << QStringLiteral("не сочетается с --recursive");
    QTest::newRow("empty output") << QStringList{QStringLiteral("--output="), f}
                                  << QStringLiteral("пустое имя файла для --output");
    QTest::newRow("empty include") << QStringList{QStringLiteral("--include"), QStringLiteral(""), f}
                                   << QStringLiteral("пустой шаблон для --include");
    QTest::newRow("missing picture") << QStringList{QStringLiteral("--background-image"),
                                                    f + QStringLiteral("/sky.jpg"), f}
                                     << QStringLiteral("файл «") + f +
                                            QStringLiteral("/sky.jpg» для --background-image не найден");
    // The folder stands here twice, first as the option's value and then as the argument; the path
    // exists, so existence alone must not be enough.
    QTest::newRow("picture is a folder") << QStringList{QStringLiteral("--background-sound"), f, f}
                                         << QStringLiteral("для --background-sound не найден");
    QTest::newRow("options file missing")
        << QStringList{QStringLiteral("--options"), json("none.json"), f}
        << QStringLiteral("не удалось прочитать «") + json("none.json") + QStringLiteral("»");
    QTest::newRow("options not JSON")
        << QStringList{QStringLiteral("--options"), json("broken.json"), f}
        << QStringLiteral("«") + json("broken.json") + QStringLiteral("» не JSON");
    QTest::newRow("options an array") << QStringList{QStringLiteral("--options"), json("array.json"), f}
                                      << QStringLiteral("не объект JSON");
    QTest::newRow("options a string") << QStringList{QStringLiteral("--options"), json("string.json"), f}
                                      << QStringLiteral("не объект JSON");
    QTest::newRow("unknown key") << QStringList{QStringLiteral("--options"), json("unknown.json"), f}
                                 << QStringLiteral("неизвестный ключ «pageTitel»");
    QTest::newRow("wrong kind") << QStringList{QStringLiteral("--options"), json("wrong_kind.json"), f}
                                << QStringLiteral(
                                       "у ключа «insertDate» значение не того вида: нужно true или false");
    // The record wants Graphics, spelt with a capital, so the lower-case word is refused.
    QTest::newRow("type named as on the command line")
        << QStringList{QStringLiteral("--options"), json("bad_type.json"), f}
        << QStringLiteral("у ключа «fileType» значение не того вида");
    // A bad value in a record gets the message that the option would get, so it names --back-color
    // and not the key backColorHex.
    QTest::newRow("colour in the record")
        << QStringList{QStringLiteral("--options"), json("bad_colour.json"), f}
        << QStringLiteral("цвет --back-color «#FFFFFF»");
    QTest::newRow("file name in the record")
        << QStringList{QStringLiteral("--options"), json("slash.json"), f}
        << QStringLiteral("содержит знак «/»: страница пишется только в выбранную папку.");
}

void TestCliErrors::badCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Taken before the run, and of the whole temporary folder, so a page written beside photos
    // shows up too.
    const QStringList before = treeContents(m_dir.path());
    const CliRun run = runCli(arguments);
    // A crash is ruled out first, since the exit code means nothing after one.
    QVERIFY2(!run.crashed, qPrintable(run.err));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(QStringLiteral("orvanta-page: ")), qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QVERIFY2(run.err.endsWith(QStringLiteral("orvanta-page: Подробнее: orvanta-page --help\n")),
             qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
    QCOMPARE(treeContents(m_dir.path()), before);
}

// An argument that is not UTF-8 can name no file; it is refused by name. The bytes go in through a
// shell's printf, since a QProcess argument is a text.
void TestCliErrors::argumentNotInUtf8()
{
    const QStringList before = treeContents(m_dir.path());
    // runCli puts the shell's own arguments before the others, so the program becomes $0 and the
    // folder $1. printf makes the name from a, the byte 0xff and .jpg, and exec hands the
    // program's exit code straight back.
    const CliRun run =
        runCli({cliProgram(), m_folder}, cliEnvironment(), QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$1\" \"$(printf 'a\\377.jpg')\"")});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("не в кодировке UTF-8")), qPrintable(run.err));
    QCOMPARE(treeContents(m_dir.path()), before);
}

void TestCliErrors::sourceDateEpochNotANumber()
{
    const QStringList before = treeContents(m_dir.path());
    // The default environment would drop SOURCE_DATE_EPOCH, so the bad value is passed in here.
    const CliRun run = runCli({m_folder}, cliEnvironment(QStringLiteral("yesterday")));
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(QStringLiteral("SOURCE_DATE_EPOCH «yesterday» не число секунд")),
             qPrintable(run.err));
    QCOMPARE(treeContents(m_dir.path()), before);
}

// 10 MB texts from a record: the page is written whole, with every text in it, and in good time.
void TestCliErrors::hugeTexts()
{
    // 10,485,760 letters that neither JSON nor HTML has to escape, so the same run of bytes can be
    // looked for in the page.
    const QByteArray huge(10 * 1024 * 1024, 'x');
    writeFile(QStringLiteral("huge.json"), "{\"pageTitle\": \"" + huge + "\", \"openMessage\": \"" + huge +
                                               "\", \"openAlert\": true, \"statusText\": \"" + huge +
                                               "\", \"scrollingStatus\": true}");
    const QString page = path(QStringLiteral("huge.html"));
    const CliRun run = runCli({QStringLiteral("--options"), path(QStringLiteral("huge.json")),
                               QStringLiteral("-o"), page, m_folder});
    QVERIFY2(!run.crashed && run.exitCode == 0, qPrintable(run.err));
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.endsWith("</body>\r\n</html>\r\n"));
    QVERIFY(bytes.contains(QByteArray("<title>" + huge + "</title>")));
    // The three texts alone make 31,457,280 bytes, and the markup adds to that, so a page that
    // lost one of them would fall short.
    QVERIFY(bytes.size() > 3 * huge.size());
    file.close();
    QFile::remove(page);
}

// A page for standard output that does not fit: told, and the exit code says it failed.
void TestCliErrors::fullStandardOutput()
{
    // runCli collects standard output, so this test starts the process itself to send it
    // elsewhere. Every write to /dev/full fails as if the disk had no room left.
    QProcess process;
    process.setProcessEnvironment(cliEnvironment());
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(cliProgram(), {QStringLiteral("--output"), QStringLiteral("-"), m_folder});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    // The exit code is 1 and not 2, because the command line is right and only the writing failed.
    QCOMPARE(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(errors.contains(QStringLiteral("не удалось записать страницу в стандартный вывод: ")),
             qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestCliErrors)
#include "test_cli_errors.moc"
