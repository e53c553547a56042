// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// orvanta-page started without a UTF-8 locale, as cron, `env -i` or a bare container start it: the page,
// the listing of --dry-run and the messages are those of a UTF-8 session, byte for byte, with names
// in Cyrillic and other scripts in the folder, the title and the paths.
#include "cli_process.h"
#include "support/test_folder.h"
#include "support/windows1251.h"

#include <QtTest>

namespace {

const QStringList localeVariables = {QStringLiteral("LC_ALL"), QStringLiteral("LC_CTYPE"),
                                     QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG"),
                                     QStringLiteral("LANGUAGE")};

// The tests' environment with only the locale variables given.
QProcessEnvironment withLocale(const QStringList &settings)
{
    QProcessEnvironment environment = cliEnvironment();
    for (const QString &name : localeVariables)
        environment.remove(name);
    for (const QString &setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return environment;
}

} // namespace

class TestCliLocale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameAsInAUtf8Session_data();
    void sameAsInAUtf8Session();

private:
    TestFolder m_folder;
    QString m_photos;
    QStringList m_pageArguments;
    CliRun m_page;
    CliRun m_listing;
    CliRun m_missing;
};

void TestCliLocale::initTestCase()
{
    m_photos = m_folder.createFolder(QStringLiteral("фото 2026"));
    m_folder.createFilesIn(QStringLiteral("фото 2026"),
                           {QStringLiteral("кот.jpg"), QStringLiteral("dog photo.gif"),
                            QStringLiteral("ü.bmp"), QStringLiteral("صورة.jpg")});
    m_pageArguments = {QStringLiteral("--output"), QStringLiteral("-"), QStringLiteral("--page-title"),
                       QStringLiteral("Наши фото"), m_photos};

    // The runs every locale below is held to, in a UTF-8 session.
    const QProcessEnvironment session = withLocale({QStringLiteral("LC_ALL=C.UTF-8")});
    m_page = runCli(m_pageArguments, session);
    QCOMPARE(m_page.exitCode, 0);
    for (const QString &text :
         {QStringLiteral("кот.jpg"), QStringLiteral("Наши фото"), QStringLiteral("ü.bmp")})
        QVERIFY2(m_page.out.contains(windows1251(text)), qPrintable(text));
    m_listing = runCli({QStringLiteral("--dry-run"), m_photos}, session);
    QCOMPARE(m_listing.exitCode, 0);
    QVERIFY(m_listing.out.contains(m_photos.toUtf8()));
    m_missing = runCli({m_folder.filePath(QStringLiteral("нет такой папки"))}, session);
    QCOMPARE(m_missing.exitCode, 2);
    QVERIFY(m_missing.err.contains(QStringLiteral("нет такой папки")));
}

void TestCliLocale::sameAsInAUtf8Session_data()
{
    QTest::addColumn<QStringList>("locale");

    QTest::newRow("no locale variable at all") << QStringList();
    QTest::newRow("the C locale") << QStringList{QStringLiteral("LC_ALL=C")};
    QTest::newRow("the POSIX locale through LANG") << QStringList{QStringLiteral("LANG=POSIX")};
    QTest::newRow("a locale that is not installed") << QStringList{QStringLiteral("LANG=xx_YY.UTF-8")};
    QTest::newRow("a Latin-1 locale") << QStringList{QStringLiteral("LC_ALL=en_US.ISO-8859-1")};
}

void TestCliLocale::sameAsInAUtf8Session()
{
    QFETCH(QStringList, locale);
    const QProcessEnvironment environment = withLocale(locale);

    const CliRun page = runCli(m_pageArguments, environment);
    QCOMPARE(page.exitCode, 0);
    QCOMPARE(page.err, m_page.err);
    QCOMPARE(page.out, m_page.out);

    const CliRun listing = runCli({QStringLiteral("--dry-run"), m_photos}, environment);
    QCOMPARE(listing.exitCode, 0);
    QCOMPARE(listing.out, m_listing.out);

    const CliRun missing = runCli({m_folder.filePath(QStringLiteral("нет такой папки"))}, environment);
    QCOMPARE(missing.exitCode, m_missing.exitCode);
    QCOMPARE(missing.err, m_missing.err);
}

QTEST_GUILESS_MAIN(TestCliLocale)
#include "test_cli_locale.moc"
