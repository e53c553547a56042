// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The folder the lists start on, for each form FOLDER may take, and the warning when it cannot be used:
// an address of another kind at once, a folder that is not there once the file system was asked.
#include "start_folder_check.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <QUrl>

// Builds a small tree in a temporary folder, makes that the working folder, and then runs each
// form of FOLDER through compareStartFolder(). A row gives the argument, the path expected for the
// lists and the warning expected, empty when there is none. Rows with relative names depend on
// initTestCase() having entered the folder, and the rows as a whole on the names it created there.
class TestStartFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findsTheFolder_data();
    void findsTheFolder();

private:
    QTemporaryDir m_dir;
    // After m_dir, so that the folder is no longer the working folder when it is removed.
    WorkingFolder m_working;
    // Absolute path of the main folder, set in initTestCase(), which Qt Test runs before it asks
    // for the data rows.
    QString m_photos;
};

namespace {

const QString fallback = QStringLiteral("/");

} // namespace

void TestStartFolder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The name mixes Cyrillic, spaces and a bare "%", so that wrong decoding or encoding of a URL
    // changes the path and fails a row.
    m_photos = m_dir.filePath(QStringLiteral("Мои фото 100%"));
    // mkpath creates the parent too, so this one call makes both m_photos and its "2024"
    // subfolder.
    QVERIFY(QDir().mkpath(m_photos + QStringLiteral("/2024")));
    // Two names hold a colon and could pass for a scheme and a path. Plain "photos" exists so that
    // "file:photos" is refused for its form and not because the folder is missing.
    for (const char *name : {"2024:лето", "photos:old", "photos"})
        QVERIFY(QDir(m_dir.path()).mkdir(QString::fromUtf8(name)));
    // Opening for writing is enough to create the file; it stays empty.
    QFile file(m_dir.filePath(QStringLiteral("list.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(m_photos, m_dir.filePath(QStringLiteral("link"))));
    QVERIFY(m_working.enter(m_dir.path()));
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
        return QStringLiteral("Папка «%1» не найдена.").arg(path);
    };
    // The "/" in this text is the fallback written out, so the two must change together.
    const auto notAFolder = [](const QString &address) {
        return QStringLiteral("Адрес «%1» не указывает на папку. Открыта папка «/».").arg(address);
    };

    QTest::newRow("none") << QString() << fallback << QString();
    QTest::newRow("absolute") << m_photos << m_photos << QString();
    QTest::newRow("trailing slash") << m_photos + QStringLiteral("/") << m_photos << QString();
    QTest::newRow("relative to the working folder")
        << QStringLiteral("Мои фото 100%/2024") << m_photos + QStringLiteral("/2024") << QString();
    // Dots are resolved in the text: "/2024/../." goes down one level, back up and stays, which
    // leaves m_photos.
    QTest::newRow("dots") << m_photos + QStringLiteral("/2024/../.") << m_photos << QString();
    // The link's own path is expected, not that of its target.
    QTest::newRow("link to a folder")
        << dir + QStringLiteral("/link") << dir + QStringLiteral("/link") << QString();
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/") << QString();
    QTest::newRow("file URL, percent-encoded")
        << QUrl::fromLocalFile(m_photos).toString(QUrl::FullyEncoded) << m_photos << QString();
    // The "%" ends the name with no hex digits after it, so it has to be kept as it is, unlike the
    // "%25" of the encoded row above.
    QTest::newRow("file URL as typed") << QStringLiteral("file://") + m_photos << m_photos << QString();
    QTest::newRow("file URL with localhost")
        << QStringLiteral("file://localhost") + QUrl::fromLocalFile(m_photos).path(QUrl::FullyEncoded)
        << m_photos << QString();
    QTest::newRow("FILE URL in capitals") << QStringLiteral("FILE://") + m_photos << m_photos << QString();
    QTest::newRow("a name with a colon")
        << QStringLiteral("2024:лето") << dir + QStringLiteral("/2024:лето") << QString();
    QTest::newRow("a name that begins as a scheme")
        << QStringLiteral("photos:old") << dir + QStringLiteral("/photos:old") << QString();
    // The lists go to the nearest folder above one that is not there on their own.
    QTest::newRow("missing") << missing << missing << notFound(missing);
    QTest::newRow("missing, relative") << QStringLiteral("missing") << missing << notFound(missing);
    // The path is kept although it is no folder; only the warning differs from that for a missing
    // one.
    QTest::newRow("a file") << list << list << QStringLiteral("«%1» — не папка.").arg(list);
    // The path keeps the raw escape character, while the warning shows it in shell quoting: the
    // text before it in quotes, then $'\033', then '[2J' in quotes again.
    QTest::newRow("missing, named with a control character")
        << missing + QStringLiteral("\033[2J") << missing + QStringLiteral("\033[2J")
        << notFound(QStringLiteral("'%1'$'\\033''[2J'").arg(missing));
    QTest::newRow("file URL of a missing folder")
        << QUrl::fromLocalFile(missing).toString() << missing << notFound(missing);
    QTest::newRow("file URL on another host") << QStringLiteral("file://server/share") << fallback
                                              << notAFolder(QStringLiteral("file://server/share"));
    QTest::newRow("file: alone") << QStringLiteral("file:") << fallback
                                 << notAFolder(QStringLiteral("file:"));
    QTest::newRow("file URL without a path")
        << QStringLiteral("file://") << fallback << notAFolder(QStringLiteral("file://"));
    QTest::newRow("file URL of a relative path")
        << QStringLiteral("file:photos") << fallback << notAFolder(QStringLiteral("file:photos"));
    QTest::newRow("web address") << QStringLiteral("http://example.com/") << fallback
                                 << notAFolder(QStringLiteral("http://example.com/"));
    QTest::newRow("web address with a path that is here")
        << QStringLiteral("https://") + m_photos << fallback
        << notAFolder(QStringLiteral("https://") + m_photos);
    QTest::newRow("address of another scheme") << QStringLiteral("sftp://host/photos") << fallback
                                               << notAFolder(QStringLiteral("sftp://host/photos"));
    QTest::newRow("address with a control character")
        << QStringLiteral("http://x/\a") << fallback << notAFolder(QStringLiteral("'http://x/'$'\\a'"));
}

void TestStartFolder::findsTheFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QFETCH(QString, warning);
    // A failed QCOMPARE returns only from the helper, so a step added after this call would still
    // run.
    compareStartFolder(folder, fallback, path, warning);
}

QTEST_GUILESS_MAIN(TestStartFolder)
#include "test_start_folder.moc"
