// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The program's arguments as it was given them: each keeps its leading U+FEFF. The test starts itself with
// such arguments and reads back what its copy took them for.
#include "platform/program_arguments.h"

#include <QProcess>
#include <QStringDecoder>
#include <QtTest>

#include <cstdio>
#include <cstring>

class TestProgramArguments : public QObject
{
    Q_OBJECT

private slots:
    void keepsALeadingMark_data();
    void keepsALeadingMark();
};

void TestProgramArguments::keepsALeadingMark_data()
{
    QTest::addColumn<QStringList>("arguments");

    const QString mark(QChar(0xFEFF));
    QTest::newRow("a mark first") << QStringList{mark + QStringLiteral("Album")};
    QTest::newRow("a mark inside") << QStringList{QStringLiteral("x") + mark + QStringLiteral("y")};
    QTest::newRow("two marks first") << QStringList{mark + mark + QStringLiteral("z")};
    QTest::newRow("a mark alone") << QStringList{mark};
    QTest::newRow("the same name with and without one")
        << QStringList{QStringLiteral("Album"), mark + QStringLiteral("Album"), QStringLiteral("Album")};
    QTest::newRow("with spaces and Cyrillic letters") << QStringList{
        mark + QStringLiteral("Мои фото"), QStringLiteral("--page-title=") + mark + QStringLiteral("T2")};
}

void TestProgramArguments::keepsALeadingMark()
{
    QFETCH(QStringList, arguments);
    QProcess copy;
    copy.start(QCoreApplication::applicationFilePath(),
               QStringList{QStringLiteral("--print-arguments")} + arguments);
    QVERIFY(copy.waitForFinished(60000));
    QCOMPARE(copy.exitCode(), 0);
    // Read with the mark at the start kept, and without the CR that a console in text mode puts before
    // each line end.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QStringList taken = QString(decoder.decode(copy.readAllStandardOutput()))
                            .remove(QLatin1Char('\r'))
                            .split(QLatin1Char('\n'));
    taken.removeLast();
    QCOMPARE(taken, arguments);
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--print-arguments") == 0) {
        // One a line, in UTF-8 with the mark as its bytes.
        for (const QString &argument : platform::argumentsAsGiven(argc, argv).mid(2))
            std::fputs(QByteArray(argument.toUtf8() + "\n").constData(), stdout);
        return 0;
    }
    TestProgramArguments test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_arguments.moc"
