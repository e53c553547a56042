// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// What the program makes of its command line: the two options, FOLDER, and the lines it cannot read.
#include "app/command_line.h"
#include "build_config.h"

#include <QtTest>

// Parses argument lists in process and compares all four results of each parse: help, version,
// folder and error. The rows of readsArguments_data() feed readsArguments(), which adds the
// program name and builds a CommandLine. The two remaining tests check the static version and help
// texts, with no command line involved.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsArguments_data();
    void readsArguments();
    void versionNamesTheProgram();
    void helpNamesEveryOption();
};

void TestCommandLine::readsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("version");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing") << QStringList{} << false << false << QString() << QString();
    // A plain literal streamed into a row is stored as a QString, so it fits the folder column
    // without QStringLiteral.
    QTest::newRow("folder") << QStringList{QStringLiteral("/srv/photos")} << false << false << "/srv/photos"
                            << QString();
    QTest::newRow("folder with spaces and Cyrillic") << QStringList{QStringLiteral("/home/u/Мои фото")}
                                                     << false << false << "/home/u/Мои фото" << QString();
    QTest::newRow("file URL") << QStringList{QStringLiteral("file:///srv/photos")} << false << false
                              << "file:///srv/photos" << QString();
    // After "--" the next argument is a folder whatever it looks like, so help stays false here
    // and "--help" comes back as the folder.
    QTest::newRow("folder named like an option after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("--help")} << false << false << "--help"
        << QString();
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << true << false << QString()
                            << QString();
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << true << false << QString() << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << false << true << QString()
                               << QString();
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << false << true << QString() << QString();
    // Help and an error are both reported for one line. "-platform" has a single dash and is read
    // as short options, so the error names just its first letter, "-p", and "--help" is still
    // found after it.
    QTest::newRow("help among Qt's options that are not taken out yet")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")}
        << true << false << QString() << QStringLiteral("неизвестный параметр «-p»");
    // With an error the folder stays empty, even though "/srv" alone would have been accepted.
    QTest::newRow("unknown long option")
        << QStringList{QStringLiteral("--bogus"), QStringLiteral("/srv")} << false << false << QString()
        << QStringLiteral("неизвестный параметр «--bogus»");
    // Neither folder wins: the result is empty, and the message names both in the order given.
    QTest::newRow("two folders") << QStringList{QStringLiteral("/a"), QStringLiteral("/b")} << false << false
                                 << QString() << QStringLiteral("задано больше одной папки: «/a» и «/b»");
}

void TestCommandLine::readsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    QFETCH(bool, version);
    QFETCH(QString, folder);
    QFETCH(QString, error);

    // The rows leave out the program name, but CommandLine expects it as the first element, as in
    // argv.
    arguments.prepend(QStringLiteral("orvanta"));
    const app::CommandLine line(arguments);
    QCOMPARE(line.helpAsked(), help);
    QCOMPARE(line.versionAsked(), version);
    QCOMPARE(line.folder(), folder);
    QCOMPARE(line.error(), error);
}

void TestCommandLine::versionNamesTheProgram()
{
    QCOMPARE(app::CommandLine::versionText(),
             QStringLiteral("orvanta %1\n").arg(QLatin1String(build::programVersion)));
}

void TestCommandLine::helpNamesEveryOption()
{
    // The start folder is passed in, so a Windows root can be checked on any platform.
    const QString help = app::CommandLine::helpText(QStringLiteral("c:\\"));
    QVERIFY(help.startsWith(QStringLiteral("Использование: orvanta [ПАПКА]\n")));
    QVERIFY2(help.contains(QStringLiteral("без неё — на корневой папке «c:\\»")),
             "the start folder it was given");
    // The option doubles as the failure message, which then tells which of the two is missing from
    // the text.
    for (const char *option : {"-h, --help", "-v, --version"})
        QVERIFY2(help.contains(QLatin1String(option)), option);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
