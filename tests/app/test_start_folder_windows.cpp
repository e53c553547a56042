// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The folder the lists start on for FOLDER as Windows hands it over: a drive's root, with the quote that
// the system's rules leave of `"c:\"`, names with spaces and Cyrillic letters, network paths, and the
// warning for one that is not there, named with "\".
#include "start_folder_check.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestStartFolderWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheFolder_data();
    void findsTheFolder();
    void findsAFolderOnAShare();

private:
    QTemporaryDir m_dir;
    // After m_dir, so that the folder is no longer the working folder when it is removed.
    WorkingFolder m_working;
    QString m_photos;
};

namespace {

const QString fallback = QStringLiteral("C:/");

QString notFound(const QString &shown)
{
    return QStringLiteral("Папка «%1» не найдена.").arg(shown);
}

} // namespace

void TestStartFolderWindows::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_photos = m_dir.filePath(QStringLiteral("Мои фото 2024"));
    QVERIFY(QDir().mkpath(m_photos + QStringLiteral("/Лето")));
    QVERIFY(m_working.enter(m_dir.path()));
}

void TestStartFolderWindows::findsTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("warning");

    const QString photos = QDir::toNativeSeparators(m_photos);
    const QString missing = QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("нет такой")));

    QTest::newRow("drive root") << QStringLiteral("c:\\") << QStringLiteral("c:/") << QString();
    QTest::newRow("drive root, quoted, as the system splits it")
        << QStringLiteral("c:\"") << QStringLiteral("c:/") << QString();
    QTest::newRow("Cyrillic and spaces") << photos << m_photos << QString();
    QTest::newRow("Cyrillic and spaces with a trailing backslash")
        << photos + QLatin1Char('\\') << m_photos << QString();
    QTest::newRow("quoted with a trailing backslash, as the system splits it")
        << photos + QLatin1Char('"') << m_photos << QString();
    QTest::newRow("forward slashes") << m_photos << m_photos << QString();
    QTest::newRow("relative to the working folder")
        << QStringLiteral("Мои фото 2024\\Лето") << m_photos + QStringLiteral("/Лето") << QString();
    QTest::newRow("file URL") << QUrl::fromLocalFile(m_photos).toString(QUrl::FullyEncoded) << m_photos
                              << QString();
    // The lists go to the nearest folder above one that is not there on their own.
    QTest::newRow("missing, named with backslashes")
        << missing << QDir::fromNativeSeparators(missing) << notFound(missing);
    QTest::newRow("share of a server that is not there")
        << QStringLiteral("\\\\orvanta-nowhere\\share\\фото")
        << QStringLiteral("//orvanta-nowhere/share/фото")
        << notFound(QStringLiteral("\\\\orvanta-nowhere\\share\\фото"));
    QTest::newRow("web address") << QStringLiteral("http://example.com/") << fallback
                                 << QStringLiteral(
                                        "Адрес «http://example.com/» не указывает на папку. Открыта папка "
                                        "«C:\\».");
}

void TestStartFolderWindows::findsTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(QString, warning);
    compareStartFolder(folder, fallback, path, warning);
}

void TestStartFolderWindows::findsAFolderOnAShare()
{
    // Wine serves \\server\share\ from the folder dosdevices\unc\server\share of its prefix, which
    // stands in for a real share here.
    const QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty())
        QSKIP("a share of a server is needed: this runs under Wine");
    const QString shareFolder =
        QStringLiteral("Z:") + prefix + QStringLiteral("/dosdevices/unc/orvanta-test");
    QVERIFY(QDir().mkpath(shareFolder + QStringLiteral("/share/Мои фото")));
    const auto removeShare = qScopeGuard([&shareFolder] { QDir(shareFolder).removeRecursively(); });

    const StartFolder start = startFolder(QStringLiteral("\\\\orvanta-test\\share\\Мои фото"), fallback);
    QCOMPARE(start.path, QStringLiteral("//orvanta-test/share/Мои фото"));
    QCOMPARE(start.warning, QString());
    QCOMPARE(startFolderWarning(start.path), QString());
}

QTEST_GUILESS_MAIN(TestStartFolderWindows)
#include "test_start_folder_windows.moc"
