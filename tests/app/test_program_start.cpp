// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The real orvanta started on a folder as a user starts it, with a probe loaded into it that tells where
// its lists are once they are filled: the folder argument reaches the lists with every character of it.
#include "support/probe_environment.h"
#include "support/test_folder.h"

#include <QFile>
#include <QProcess>
#include <QtTest>
#include <QUrl>

class TestProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void listsStartOnTheFolder_data();
    void listsStartOnTheFolder();

private:
    TestFolder m_folder;
};

void TestProgramStart::listsStartOnTheFolder_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("folder");

    const QString album = m_folder.createFolder(QStringLiteral("\uFEFFAlbum"));
    m_folder.createFile(QStringLiteral("\uFEFFAlbum/a.jpg"));
    QTest::newRow("a name that starts with U+FEFF") << album << album;
    // Relative to the working folder, the argument itself starts with the mark.
    QTest::newRow("the same relative to the working folder") << QStringLiteral("\uFEFFAlbum") << album;
    QTest::newRow("the same as a file URL")
        << QUrl::fromLocalFile(album).toString(QUrl::FullyEncoded) << album;
}

void TestProgramStart::listsStartOnTheFolder()
{
    QFETCH(QString, argument);
    QFETCH(QString, folder);

    const QString report = m_folder.filePath(QStringLiteral("report.txt"));
    QFile::remove(report);
    QProcess program;
    program.setProcessEnvironment(
        probeEnvironment(QStringLiteral(WINDOW_PROBE_DIR), QStringLiteral("filled"), report));
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setWorkingDirectory(m_folder.path());
    program.start(QStringLiteral(ORVANTA), {argument});
    QVERIFY2(program.waitForFinished(60000), "the window did not fill its lists");
    QCOMPARE(program.exitCode(), 0);
    QFile shown(report);
    QVERIFY(shown.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(shown.readAll()), QStringLiteral("shown\nDir1=%1\nFile1=a.jpg\n").arg(folder));
}

QTEST_GUILESS_MAIN(TestProgramStart)
#include "test_program_start.moc"
