// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The folder the lists start on, for each form FOLDER may take, and the warning when it cannot be used.
#include "app/start_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QUrl>

class TestStartFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void findsTheFolder_data();
    void findsTheFolder();

private:
    QTemporaryDir m_dir;
    QString m_photos;
    QString m_previous;
};

namespace {

const QString fallback = QStringLiteral("/");

} // namespace

void TestStartFolder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_photos = m_dir.filePath(QStringLiteral("Мои фото 100%"));
    QVERIFY(QDir().mkpath(m_photos + QStringLiteral("/2024")));
    QFile file(m_dir.filePath(QStringLiteral("list.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(m_photos, m_dir.filePath(QStringLiteral("link"))));
    m_previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestStartFolder::cleanupTestCase()
{
    QDir::setCurrent(m_previous);
}

void TestStartFolder::findsTheFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("warning");

    const QString dir = m_dir.path();
    const QString list = m_dir.filePath(QStringLiteral("list.txt"));
    const QString missing = m_dir.filePath(QStringLiteral("missing"));
    const auto notFound = [](const QString &path) {
        return QStringLiteral("Папка «%1» не найдена. Открыта папка «/».").arg(path);
    };

    QTest::newRow("none") << QString() << fallback << QString();
    QTest::newRow("absolute") << m_photos << m_photos << QString();
    QTest::newRow("trailing slash") << m_photos + QStringLiteral("/") << m_photos << QString();
    QTest::newRow("relative to the working folder")
        << QStringLiteral("Мои фото 100%/2024") << m_photos + QStringLiteral("/2024") << QString();
    QTest::newRow("dots") << m_photos + QStringLiteral("/2024/../.") << m_photos << QString();
    QTest::newRow("link to a folder")
        << dir + QStringLiteral("/link") << dir + QStringLiteral("/link") << QString();
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/") << QString();
    QTest::newRow("file URL, percent-encoded")
        << QUrl::fromLocalFile(m_photos).toString(QUrl::FullyEncoded) << m_photos << QString();
    QTest::newRow("file URL as typed") << QStringLiteral("file://") + m_photos << m_photos << QString();
    QTest::newRow("file URL with localhost")
        << QStringLiteral("file://localhost") + QUrl::fromLocalFile(m_photos).path(QUrl::FullyEncoded)
        << m_photos << QString();
    QTest::newRow("FILE URL in capitals") << QStringLiteral("FILE://") + m_photos << m_photos << QString();
    QTest::newRow("missing") << missing << fallback << notFound(missing);
    QTest::newRow("missing, relative") << QStringLiteral("missing") << fallback << notFound(missing);
    QTest::newRow("a file") << list << fallback
                            << QStringLiteral("«%1» — не папка. Открыта папка «/».").arg(list);
    QTest::newRow("file URL of a missing folder")
        << QUrl::fromLocalFile(missing).toString() << fallback << notFound(missing);
    QTest::newRow("file URL on another host")
        << QStringLiteral("file://server/share") << fallback
        << QStringLiteral("Адрес «file://server/share» не указывает на папку. Открыта папка «/».");
    QTest::newRow("web address, taken as a path")
        << QStringLiteral("https://kelvane.example/") << fallback
        << notFound(m_dir.filePath(QStringLiteral("https:/kelvane.example")));
}

void TestStartFolder::findsTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(QString, warning);

    const StartFolder start = startFolder(folder, fallback);
    QCOMPARE(start.path, path);
    QCOMPARE(start.warning, warning);
}

QTEST_GUILESS_MAIN(TestStartFolder)
#include "test_start_folder.moc"
