// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Names and texts as both programs show them: plain ones as they stand, ones with control characters or
// bytes that are not UTF-8 quoted as GNU ls quotes them for a shell, which reads them back as they were.
#include "listing/shown_name.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

class TestShownName : public QObject
{
    Q_OBJECT

private slots:
    void shownAsQuoted_data();
    void shownAsQuoted();
    void textShownAsItsBytes_data();
    void textShownAsItsBytes();
    void noControlByteLeft_data();
    void noControlByteLeft();
#ifdef Q_OS_LINUX
    void asLsQuotesIt_data();
    void asLsQuotesIt();
    void shellReadsItBack_data();
    void shellReadsItBack();
#endif
};

namespace {

using Row = std::pair<QByteArray, QString>;

// The rows of the tests: a name's bytes and the form shown; only those that keep holds of, where given.
void nameRows(const std::function<bool(const QByteArray &name, const QString &shown)> &keep = nullptr)
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("shown");
    const std::pair<const char *, Row> rows[] = {
        {"plain", {QByteArray("photo.jpg"), QStringLiteral("photo.jpg")}},
        {"plain with spaces and shell signs",
         {QByteArray("my $photo (1) & 'it's'.jpg"), QStringLiteral("my $photo (1) & 'it's'.jpg")}},
        {"plain cyrillic", {QByteArray("Фото.jpg"), QStringLiteral("Фото.jpg")}},
        {"plain with a leading U+FEFF",
         {QByteArray("\xEF\xBB\xBFphoto.gif"), QStringLiteral("\uFEFFphoto.gif")}},
        {"empty", {QByteArray(), QString()}},
        {"escape sequence in the middle",
         {QByteArray("sub\x1b[31mRED"), QStringLiteral("'sub'$'\\033''[31mRED'")}},
        {"line break between plain parts", {QByteArray("a\nb"), QStringLiteral("'a'$'\\n''b'")}},
        {"control first", {QByteArray("\x01x"), QStringLiteral("''$'\\001''x'")}},
        {"control last", {QByteArray("tab\t"), QStringLiteral("'tab'$'\\t'")}},
        {"only controls", {QByteArray("\a\b\f\v\r"), QStringLiteral("''$'\\a\\b\\f\\v\\r'")}},
        {"bell and carriage return in a run", {QByteArray("x\a\ry"), QStringLiteral("'x'$'\\a\\r''y'")}},
        {"unit separator", {QByteArray("\x1f"), QStringLiteral("''$'\\037'")}},
        {"delete", {QByteArray("x\x7f"), QStringLiteral("'x'$'\\177'")}},
        {"C1 control as its two bytes", {QByteArray("c1\xC2\x85"), QStringLiteral("'c1'$'\\302\\205'")}},
        {"C1 control sequence introducer",
         {QByteArray("x\xC2\x9B[31m"), QStringLiteral("'x'$'\\302\\233''[31m'")}},
        {"byte that is not UTF-8", {QByteArray("bad\xff.jpg"), QStringLiteral("'bad'$'\\377''.jpg'")}},
        {"cut sequence at the end", {QByteArray("cut\xD0"), QStringLiteral("'cut'$'\\320'")}},
        {"windows-1251 bytes",
         {QByteArray("\xF4\xEE\xF2\xEE.jpg"), QStringLiteral("''$'\\364\\356\\362\\356''.jpg'")}},
        {"overlong form of a slash", {QByteArray("a\xC0\xAF"), QStringLiteral("'a'$'\\300\\257'")}},
        {"encoded surrogate", {QByteArray("s\xED\xA0\x80"), QStringLiteral("'s'$'\\355\\240\\200'")}},
        {"cyrillic beside a control", {QByteArray("Фото\nДом"), QStringLiteral("'Фото'$'\\n''Дом'")}},
        {"backslash beside a control", {QByteArray("\\\n"), QStringLiteral("'\\'$'\\n'")}},
        {"quote before a control", {QByteArray("'\n"), QStringLiteral("''\\'''$'\\n'")}},
        {"quote after a control", {QByteArray("\n'"), QStringLiteral("''$'\\n'\\'''")}},
        {"quote between plain parts beside a control",
         {QByteArray("it's\x01"), QStringLiteral("'it'\\''s'$'\\001'")}},
    };
    for (const auto &[rowName, row] : rows) {
        if (!keep || keep(row.first, row.second))
            QTest::newRow(rowName) << row.first << row.second;
    }
}

} // namespace

void TestShownName::shownAsQuoted_data()
{
    nameRows();
}

void TestShownName::shownAsQuoted()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QCOMPARE(listing::shownName(QByteArrayView(name)), shown);
}

void TestShownName::textShownAsItsBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("plain") << QStringLiteral("Мои фото") << QStringLiteral("Мои фото");
    QTest::newRow("leading U+FEFF") << QStringLiteral("\uFEFFT2") << QStringLiteral("\uFEFFT2");
    QTest::newRow("outside the basic plane")
        << QString::fromUtf8("\xF0\x9F\x98\x80.jpg") << QString::fromUtf8("\xF0\x9F\x98\x80.jpg");
    QTest::newRow("escape") << QStringLiteral("sub\x1b[31mRED") << QStringLiteral("'sub'$'\\033''[31mRED'");
    QTest::newRow("null character") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("1"))
                                    << QStringLiteral("'a'$'\\000''1'");
    QTest::newRow("C1 control") << QStringLiteral("x\u0085") << QStringLiteral("'x'$'\\302\\205'");
    // A Windows name may hold half of a pair: shown as the bytes that would encode it.
    QTest::newRow("lone high surrogate") << QString(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"))
                                         << QStringLiteral("'a'$'\\355\\240\\200''b'");
    QTest::newRow("lone low surrogate at the end")
        << QString(QStringLiteral("a") + QChar(0xDC01)) << QStringLiteral("'a'$'\\355\\260\\201'");
}

void TestShownName::textShownAsItsBytes()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(listing::shownName(QStringView(text)), shown);
}

void TestShownName::noControlByteLeft_data()
{
    nameRows();
}

// Whatever the name, the text shown holds nothing that a terminal takes for a command or a line end.
void TestShownName::noControlByteLeft()
{
    QFETCH(QByteArray, name);
    const QString shown = listing::shownName(QByteArrayView(name));
    for (const QChar c : shown)
        QVERIFY2(c.unicode() >= 0x20 && !(c.unicode() >= 0x7F && c.unicode() <= 0x9F) && !c.isSurrogate(),
                 qPrintable(QString::number(c.unicode(), 16)));
}

#ifdef Q_OS_LINUX

namespace {

bool isQuoted(const QString &shown)
{
    return shown.startsWith(QLatin1Char('\''));
}

} // namespace

// The rows that ls quotes the same: names with something to escape (a plain name stands as it is, where
// ls quotes spaces and shell signs) and without a quote (which ls sometimes writes with an empty '' in
// front, or with a line break shown as \n between plain quotes).
void TestShownName::asLsQuotesIt_data()
{
    nameRows(
        [](const QByteArray &name, const QString &shown) { return isQuoted(shown) && !name.contains('\''); });
}

// The same form as ls of this machine gives for a file of that name.
void TestShownName::asLsQuotesIt()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);

    QProcess ls;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    ls.setProcessEnvironment(environment);
    ls.start(QStringLiteral("ls"), {QStringLiteral("--quoting-style=shell-escape"), dir.path()});
    QVERIFY(ls.waitForFinished());
    ::unlink(path.constData());
    QCOMPARE(ls.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(ls.readAllStandardOutput()), shown + QLatin1Char('\n'));
}

void TestShownName::shellReadsItBack_data()
{
    nameRows([](const QByteArray &, const QString &shown) { return isQuoted(shown); });
}

// bash takes the quoted form for the name itself.
void TestShownName::shellReadsItBack()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QProcess bash;
    bash.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("eval \"printf %s $1\""),
                                        QStringLiteral("bash"), shown});
    QVERIFY(bash.waitForFinished());
    QCOMPARE(bash.exitCode(), 0);
    QCOMPARE(bash.readAllStandardOutput(), name);
}

#endif

QTEST_GUILESS_MAIN(TestShownName)
#include "test_shown_name.moc"
