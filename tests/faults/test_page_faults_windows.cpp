// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Faults of the folder and the disk as Windows has them, at the page level: an earlier page with the
// read-only attribute, a target name taken by a folder, a folder gone and a name too long. Each run
// fails with a warning that names the page and gives the system's reason, and leaves the folder as
// it was.
#include "page/file_types.h"
#include "page/generate_page.h"
#include "page/page_options.h"
#include "support/recording_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <windows.h>

namespace {

const QByteArray earlierPage = "<html>earlier page</html>\r\n";

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

DWORD attributesOf(const QString &path)
{
    return GetFileAttributesW(nativePath(path).c_str());
}

bool setAttributes(const QString &path, DWORD attributes)
{
    return SetFileAttributesW(nativePath(path).c_str(), attributes) != 0;
}

// A host whose folder disappears between reading the list and writing the page.
class VanishingFolderHost : public RecordingHost
{
public:
    using RecordingHost::RecordingHost;
    QStringList markedItems() const override
    {
        QDir(listFolder()).removeRecursively();
        return RecordingHost::markedItems();
    }
};

enum class Fault
{
    ReadOnlyPage,
    TargetIsFolder,
    FolderRemoved,
    NameTooLong
};

} // namespace

Q_DECLARE_METATYPE(Fault)

class TestPageFaultsWindows : public QObject
{
    Q_OBJECT

private slots:
    void failedRunLeavesFolderAsItWas_data();
    void failedRunLeavesFolderAsItWas();
};

void TestPageFaultsWindows::failedRunLeavesFolderAsItWas_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("earlier page with the read-only attribute") << Fault::ReadOnlyPage;
    QTest::newRow("target name taken by a folder") << Fault::TargetIsFolder;
    QTest::newRow("folder removed after it was listed") << Fault::FolderRemoved;
    QTest::newRow("name over the file system's limit") << Fault::NameTooLong;
}

void TestPageFaultsWindows::failedRunLeavesFolderAsItWas()
{
    QFETCH(Fault, fault);

    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(folder));
    PageOptions options;
    if (fault == Fault::NameTooLong)
        options.fileName = QString(300, QLatin1Char('n'));
    const QString target = pageTargetPath(folder, options.fileName);
    if (fault == Fault::TargetIsFolder)
        QVERIFY(QDir().mkdir(target));
    else if (fault != Fault::NameTooLong)
        QVERIFY(writeFile(target, earlierPage));
    // The temporary folder can only be removed once the attribute is gone again.
    const auto clearAttribute = qScopeGuard([&] { setAttributes(target, FILE_ATTRIBUTE_NORMAL); });
    if (fault == Fault::ReadOnlyPage)
        QVERIFY(setAttributes(target, FILE_ATTRIBUTE_READONLY));
    QVERIFY(writeFile(folder + QStringLiteral("/a.jpg"), "jpeg"));
    const QStringList before = entriesOf(folder);

    const QStringList marked{QStringLiteral("a.jpg")};
    std::unique_ptr<RecordingHost> host = fault == Fault::FolderRemoved
                                              ? std::make_unique<VanishingFolderHost>(folder, marked)
                                              : std::make_unique<RecordingHost>(folder, marked);

    QVERIFY(!GeneratePage(options, *host));

    if (fault == Fault::FolderRemoved) {
        QVERIFY2(!QFileInfo::exists(folder), "the vanished folder was made again");
    } else {
        QCOMPARE(entriesOf(folder), before);
        if (fault == Fault::TargetIsFolder)
            QVERIFY(QFileInfo(target).isDir());
        else if (fault == Fault::ReadOnlyPage)
            QCOMPARE(readFile(target), earlierPage);
    }
    if (fault == Fault::ReadOnlyPage)
        QVERIFY(attributesOf(target) & FILE_ATTRIBUTE_READONLY);

    const QList<FakeMessageBoxes::Box> &boxes = host->boxes().boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
    const QStringList text = boxes[0].text.split(QLatin1Char('\n'));
    QCOMPARE(text.size(), 2);
    QCOMPARE(text[0], QStringLiteral("Не удалось сохранить страницу «%1».").arg(target));
    QVERIFY2(!text[1].trimmed().isEmpty(), "the system's reason is missing");
    QCOMPARE(host->events(),
             (QStringList{QStringLiteral("busy"), QStringLiteral("pattern ") + runPattern(FileType::Graphics),
                          QStringLiteral("normal")}));
    QVERIFY(host->fakeShell().opened().isEmpty());
}

QTEST_GUILESS_MAIN(TestPageFaultsWindows)
#include "test_page_faults_windows.moc"
