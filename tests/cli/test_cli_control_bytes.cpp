// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Names and texts that hold control characters, C1 controls or bytes that are not UTF-8, in every message
// of orvanta-page and in its --dry-run list: each is shown quoted as ls quotes it, so that nothing of it
// reaches the terminal raw or splits a line, and plain names stand as they are.
#include "cli_process.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Runs orvanta-page on names and texts that hold control characters and checks that both of its
// streams show them quoted. initTestCase builds one tree of odd folders and files, which the rows
// of the table then name in their arguments. namesShownQuoted runs a row through runCli, passes
// both streams to rawBytes, and only then compares them with the row's texts. An argument that no
// QString can hold goes in through a shell instead. cleanupTestCase must unlink the badly named
// file before the temporary folder goes.
class TestCliControlBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void namesShownQuoted_data();
    void namesShownQuoted();
    void argumentNotUtf8ShownQuoted();

private:
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    void makeFile(const QString &relative, const QByteArray &bytes = "x");

    QTemporaryDir m_dir;
    // Full path as raw bytes, since a QString cannot carry the 0xff in it. Set in initTestCase and
    // kept for the unlink at the end.
    QByteArray m_badName;
};

namespace {

// Whatever came out on a stream: nothing that a terminal takes for a command, only the line ends (and
// on standard output the tab that parts a count from its page), all of it UTF-8.
QString rawBytes(const QByteArray &bytes, bool tabs)
{
    // This test must come first: fromUtf8 turns a bad byte into U+FFFD, which the loop below would
    // let pass.
    if (!QByteArrayView(bytes).isValidUtf8())
        return QStringLiteral("bytes that are not UTF-8");
    const QString text = QString::fromUtf8(bytes);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Refuses U+0000 to U+001F but for the line end and, if allowed, the tab, then DEL and the
        // C1 range up to U+009F. An escape, 0x1B, gives "a raw control U+001b"; a carriage return
        // is refused as well.
        if ((u < 0x20 && u != u'\n' && !(tabs && u == u'\t')) || (u >= 0x7F && u <= 0x9F))
            return QStringLiteral("a raw control U+%1").arg(int(u), 4, 16, QLatin1Char('0'));
    }
    return QString();
}

} // namespace

void TestCliControlBytes::makeFile(const QString &relative, const QByteArray &bytes)
{
    QFile file(path(relative));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(relative));
    file.write(bytes);
}

void TestCliControlBytes::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (const QString &folder :
         {QStringLiteral("esc/sub\033[31mRED"), QStringLiteral("esc/nl\nfake"),
          QStringLiteral("esc/plain name"), QStringLiteral("own\a"), QStringLiteral("photos")})
        QVERIFY(QDir().mkpath(path(folder)));
    // One picture in each of the three folders gives each page the count 1; esc itself holds only
    // folders and has no line in the expected list.
    makeFile(QStringLiteral("esc/sub\033[31mRED/x.jpg"));
    makeFile(QStringLiteral("esc/nl\nfake/y.jpg"));
    makeFile(QStringLiteral("esc/plain name/z.jpg"));
    makeFile(QStringLiteral("own\a/a.jpg"));
    makeFile(QStringLiteral("own\a/index.html"), "<html><body>written by hand</body></html>\n");
    makeFile(QStringLiteral("photos/a.jpg"));
    makeFile(QStringLiteral("file\033"));
    // The doubled backslash leaves the escape to JSON, so the file is plain ASCII and the control
    // appears only once the key is decoded.
    makeFile(QStringLiteral("key.json"), "{\"\\u001b[31m\": 1}");
    // 0xff occurs in no UTF-8 text, so the name is put together as bytes and the file made with
    // open(), as a QString name could not hold it.
    m_badName = QFile::encodeName(path(QStringLiteral("photos/bad"))) + "\xff\033.jpg";
    const int bad = ::open(m_badName.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    QVERIFY(bad >= 0);
    ::close(bad);
}

void TestCliControlBytes::cleanupTestCase()
{
    // QTemporaryDir cannot remove what no text names.
    ::unlink(m_badName.constData());
}

void TestCliControlBytes::namesShownQuoted_data()
{
    // An empty epoch leaves SOURCE_DATE_EPOCH unset, an empty out means that standard output is
    // not compared, and err need only occur somewhere in standard error, so an empty one matches
    // whatever came.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("epoch");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString d = m_dir.path();
    const QString photos = path(QStringLiteral("photos"));
    // One control makes the whole path quoted: nl, line feed, fake becomes 'nl'$'\n''fake', with
    // each quoted part closed before the next opens. The space in esc/plain name calls for no
    // quotes.
    QTest::newRow("tree listed in a dry run")
        << QStringList{QStringLiteral("-n"), QStringLiteral("-r"), path(QStringLiteral("esc"))} << QString()
        << QStringLiteral("1\t'%1/esc/nl'$'\\n''fake/index.html'\n"
                          "1\t%1/esc/plain name/index.html\n"
                          "1\t'%1/esc/sub'$'\\033''[31mRED/index.html'\n")
               .arg(d)
        << QStringLiteral("страниц к записи: 3, с ошибкой: 0");
    QTest::newRow("page name in a dry run")
        << QStringList{QStringLiteral("-n"), QStringLiteral("--file-name"), QStringLiteral("idx\033[31m"),
                       photos}
        << QString() << QStringLiteral("1\t'%1/idx'$'\\033''[31m.html'\n").arg(photos) << QString();
    QTest::newRow("foreign page told before a dry run")
        << QStringList{QStringLiteral("-n"), path(QStringLiteral("own\a"))} << QString() << QString()
        << QStringLiteral("Файл «'%1/own'$'\\a''/index.html'» уже существует").arg(d);
    QTest::newRow("foreign page not replaced")
        << QStringList{path(QStringLiteral("own\a"))} << QString() << QString()
        << QStringLiteral("Файл «'%1/own'$'\\a''/index.html'» уже существует").arg(d);
    // A control at the end closes with $'\a' and no empty quotes after it, while one at the start,
    // as in the colour row, has '' before it.
    QTest::newRow("missing folder") << QStringList{path(QStringLiteral("no\033]0;pwned\a"))} << QString()
                                    << QString()
                                    << QStringLiteral("нет папки «'%1/no'$'\\033'']0;pwned'$'\\a'»").arg(d);
    QTest::newRow("folder that is a file")
        << QStringList{path(QStringLiteral("file\033"))} << QString() << QString()
        << QStringLiteral("«'%1/file'$'\\033'» не папка").arg(d);
    QTest::newRow("name not listed")
        << QStringList{photos, QStringLiteral("x\033[2J.jpg")} << QString() << QString()
        << QStringLiteral("файла «'x'$'\\033''[2J.jpg'» нет в списке папки «%1»").arg(photos);
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--\033[31m"), photos} << QString()
                                    << QString()
                                    << QStringLiteral("неизвестный параметр «'--'$'\\033''[31m'»");
    QTest::newRow("colour") << QStringList{QStringLiteral("--back-color"), QStringLiteral("\033[31m"), photos}
                            << QString() << QString()
                            << QStringLiteral("цвет --back-color «''$'\\033''[31m'»");
    QTest::newRow("file type") << QStringList{QStringLiteral("--file-type"), QStringLiteral("\033[31m"),
                                              photos}
                               << QString() << QString()
                               << QStringLiteral("неизвестный тип файлов «''$'\\033''[31m'» для --file-type");
    QTest::newRow("page name with a slash")
        << QStringList{QStringLiteral("--file-name"), QStringLiteral("a/\033[31m"), photos} << QString()
        << QString() << QStringLiteral("Имя файла «'a/'$'\\033''[31m'» содержит знак «/»");
    QTest::newRow("missing picture")
        << QStringList{QStringLiteral("--background-image"), path(QStringLiteral("sky\r.jpg")), photos}
        << QString() << QString()
        << QStringLiteral("файл «'%1/sky'$'\\r''.jpg'» для --background-image не найден").arg(d);
    QTest::newRow("missing options file")
        << QStringList{QStringLiteral("--options"), path(QStringLiteral("none\b.json")), photos} << QString()
        << QString() << QStringLiteral("не удалось прочитать «'%1/none'$'\\b''.json'»").arg(d);
    QTest::newRow("unknown key in the options file")
        << QStringList{QStringLiteral("--options"), path(QStringLiteral("key.json")), photos} << QString()
        << QString() << QStringLiteral("неизвестный ключ «''$'\\033''[31m'»");
    QTest::newRow("SOURCE_DATE_EPOCH") << QStringList{photos} << QStringLiteral("\033[31m1") << QString()
                                       << QStringLiteral("SOURCE_DATE_EPOCH «''$'\\033''[31m1'» не число");
    // Only a.jpg is counted, though photos also holds the badly named file. Its two odd bytes
    // stand side by side and share one $'\377\033', and the leading line end in err demands that
    // the name begins a line.
    QTest::newRow("file names that are not UTF-8")
        << QStringList{QStringLiteral("-n"), photos} << QString()
        << QStringLiteral("1\t%1/index.html\n").arg(photos) << QStringLiteral("\n«'bad'$'\\377\\033''.jpg'»");
    QTest::newRow("store that fails")
        << QStringList{QStringLiteral("--output"), path(QStringLiteral("gone\033/index.html")), photos}
        << QString() << QString()
        << QStringLiteral("Не удалось сохранить страницу «'%1/gone'$'\\033''/index.html'».").arg(d);
}

void TestCliControlBytes::namesShownQuoted()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, epoch);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const CliRun run = runCli(arguments, cliEnvironment(epoch));
    QVERIFY2(!run.crashed, qPrintable(run.err));
    // The raw check comes before the comparison, so a stray control is reported by its code and
    // not as two unequal texts.
    const QString rawOut = rawBytes(run.out, true);
    QVERIFY2(rawOut.isEmpty(), qPrintable(rawOut + QStringLiteral(" on standard output")));
    const QString rawErr = rawBytes(run.err.toUtf8(), false);
    QVERIFY2(rawErr.isEmpty(), qPrintable(rawErr + QStringLiteral(" on standard error")));
    if (!out.isEmpty())
        QCOMPARE(QString::fromUtf8(run.out), out);
    QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

// An argument that is not UTF-8 is named by its bytes; they go in through a shell's printf, since a
// QProcess argument is a text.
void TestCliControlBytes::argumentNotUtf8ShownQuoted()
{
    QProcess process;
    process.setProcessEnvironment(cliEnvironment());
    // The word after the script becomes $0, so exec replaces the shell with the program and the
    // exit code is the program's own. printf turns the octal \377 and \033 into bytes.
    process.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$(printf 'a\\377\\033[2J')\""), cliProgram()});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 2);
    // Kept as bytes, so that the UTF-8 test in rawBytes sees what the program wrote.
    const QByteArray err = process.readAllStandardError();
    const QString raw = rawBytes(err, false);
    QVERIFY2(raw.isEmpty(), qPrintable(raw));
    QVERIFY2(err.contains("параметр «'a'$'\\377\\033''[2J'» не в кодировке UTF-8"), err.constData());
}

QTEST_GUILESS_MAIN(TestCliControlBytes)
#include "test_cli_control_bytes.moc"
