// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Faults of the folder and the disk as Windows has them, at the page level: an earlier page with the
// read-only attribute, a target name taken by a folder, a folder gone and a name too long. Each run
// fails with a warning that names the page and gives the system's reason, and leaves the folder as
// it was. Names that Windows forbids are refused before the run.
#include "page/page_options.h"
#include "run/page_path.h"
#include "support/earlier_orvanta_page.h"
#include "support/entries_of.h"
#include "support/read_all.h"
#include "support/recording_window.h"
#include "support/store_failure_told.h"
#include "support/vanishing_folder_window.h"
#include "support/write_file.h"
#include "window/generate_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <windows.h>

namespace {

// A page of ours, which a run replaces without asking.
const QByteArray earlierPage = earlierOrvantaPage();

// Turns Qt's forward slashes into backslashes and the text into the wide characters that the W
// functions take. The callers use c_str() of the temporary within the same expression, while it is
// still alive.
std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// On failure the system returns INVALID_FILE_ATTRIBUTES, which has every bit set, so a flag test
// means something only for a path known to exist. The test below reads the page back before it
// asks for the flag.
DWORD attributesOf(const QString &path)
{
    return GetFileAttributesW(nativePath(path).c_str());
}

// Replaces the settable attributes as a whole instead of adding one. FILE_ATTRIBUTE_NORMAL, valid
// only by itself, thus clears the read-only flag.
bool setAttributes(const QString &path, DWORD attributes)
{
    return SetFileAttributesW(nativePath(path).c_str(), attributes) != 0;
}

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
    void forbiddenNameIsRefusedBeforeTheRun_data();
    void forbiddenNameIsRefusedBeforeTheRun();
    void nameLikeADeviceNameIsWritten_data();
    void nameLikeADeviceNameIsWritten();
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

    // Declared before the scope guard further down, so it is destroyed after it: the attribute is
    // cleared first and the folder removed second, also when a failed check returns early.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath(QStringLiteral("photos"));
    QVERIFY(QDir().mkpath(folder));
    PageOptions options;
    // Windows file systems commonly allow 255 UTF-16 units for one name, so 300 is refused
    // whatever the length of the folder's path.
    if (fault == Fault::NameTooLong)
        options.fileName = QString(300, QLatin1Char('n'));
    const QString target = run::pageTargetPath(folder, options.fileName);
    if (fault == Fault::TargetIsFolder)
        QVERIFY(QDir().mkdir(target));
    else if (fault != Fault::NameTooLong)
        QVERIFY(writeFile(target, earlierPage));
    // The temporary folder can only be removed once the attribute is gone again.
    const auto clearAttribute = qScopeGuard([&] { setAttributes(target, FILE_ATTRIBUTE_NORMAL); });
    // Set after the page is written, since a read-only file can no longer be opened for writing.
    if (fault == Fault::ReadOnlyPage)
        QVERIFY(setAttributes(target, FILE_ATTRIBUTE_READONLY));
    // The attribute belongs to the page alone, so other files can still be made in the folder.
    QVERIFY(writeFile(folder + QStringLiteral("/a.jpg"), "jpeg"));
    const QStringList before = entriesOf(folder);

    const QStringList marked{QStringLiteral("a.jpg")};
    // The vanishing window is handled through its base class, so the run and the checks below are
    // the same for every row.
    std::unique_ptr<RecordingWindow> window = fault == Fault::FolderRemoved
                                                  ? std::make_unique<VanishingFolderWindow>(folder, marked)
                                                  : std::make_unique<RecordingWindow>(folder, marked);

    QVERIFY(!GeneratePage(options, *window, window->services()));

    if (fault == Fault::FolderRemoved) {
        QVERIFY2(!QFileInfo::exists(folder), "the vanished folder was made again");
    } else {
        QCOMPARE(entriesOf(folder), before);
        // NameTooLong has no check of its own here: no target was ever made, and the unchanged
        // list already shows that none appeared.
        if (fault == Fault::TargetIsFolder)
            QVERIFY(QFileInfo(target).isDir());
        else if (fault == Fault::ReadOnlyPage)
            QCOMPARE(readAll(target), earlierPage);
    }
    // The flag must outlast the run: a run that cleared it to replace the page and then failed
    // would leave the same bytes but a changed file.
    if (fault == Fault::ReadOnlyPage)
        QVERIFY(attributesOf(target) & FILE_ATTRIBUTE_READONLY);

    checkStoreFailureTold(*window, target);
}

void TestPageFaultsWindows::forbiddenNameIsRefusedBeforeTheRun_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("named"); // what the warning names: the character or the device

    // "/" and "\" are refused by the run on every system, as names that leave the folder.
    for (const QChar c : QStringLiteral("<>:\"|?*"))
        QTest::newRow(qPrintable(QStringLiteral("character ") + c))
            << QStringLiteral("my") + c + QStringLiteral("page") << QStringLiteral("«%1»").arg(c);
    // A tab cannot be shown usefully between quotes, so the warning gives its character code, 9,
    // instead.
    QTest::newRow("tab") << QStringLiteral("my\tpage") << QStringLiteral("(код 9)");
    QTest::newRow("CON") << QStringLiteral("CON") << QStringLiteral("«CON»");
    // The warning names the device in capitals, however the user typed it.
    QTest::newRow("nul in lower case") << QStringLiteral("nul") << QStringLiteral("«NUL»");
    // The part before the first dot decides: "aux.old" gives "aux", which is the device AUX.
    QTest::newRow("device name with an extension") << QStringLiteral("aux.old") << QStringLiteral("«AUX»");
    // Spaces before the dot do not count: "prn  .x" gives "prn  ", then "prn", so PRN is named.
    QTest::newRow("device name with trailing spaces") << QStringLiteral("prn  .x") << QStringLiteral("«PRN»");
    QTest::newRow("COM1") << QStringLiteral("Com1") << QStringLiteral("«COM1»");
    QTest::newRow("LPT9") << QStringLiteral("lpt9") << QStringLiteral("«LPT9»");
}

// The warning comes alone: no change of the list, nothing written, nothing opened.
void TestPageFaultsWindows::forbiddenNameIsRefusedBeforeTheRun()
{
    QFETCH(QString, fileName);
    QFETCH(QString, named);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("a.jpg")), "jpeg"));
    PageOptions options;
    options.fileName = fileName;
    RecordingWindow window(folder.path(), {QStringLiteral("a.jpg")});

    QVERIFY(!GeneratePage(options, window, window.services()));

    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("a.jpg")});
    // The refusal still passes through the busy state and back, and no further event is recorded.
    QCOMPARE(window.events(), (QStringList{QStringLiteral("busy"), QStringLiteral("normal")}));
    const QList<FakeMessageBoxes::Box> &boxes = window.boxes().boxes();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(boxes[0].title, QStringLiteral("Orvanta"));
    QVERIFY2(boxes[0].text.contains(named), qPrintable(boxes[0].text));
    // Besides the cause, the message has to say that the page was not written.
    QVERIFY2(boxes[0].text.contains(QStringLiteral("Страница не записана.")), qPrintable(boxes[0].text));
    QVERIFY(window.fakeShell().opened().isEmpty());
}

// The counterpart of the forbidden names: near misses that a check by prefix, or one that looks
// behind the dot, would wrongly refuse.
void TestPageFaultsWindows::nameLikeADeviceNameIsWritten_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("longer than a device name") << QStringLiteral("console");
    // Before the first dot stands "photos", so the "con" behind it is harmless.
    QTest::newRow("device name after the first dot") << QStringLiteral("photos.con");
    QTest::newRow("COM without a digit") << QStringLiteral("com");
    QTest::newRow("COM0") << QStringLiteral("com0");
    // Only one digit makes a device name: "lpt1" would be refused, while "lpt10" is an ordinary
    // name.
    QTest::newRow("LPT with two digits") << QStringLiteral("lpt10");
}

void TestPageFaultsWindows::nameLikeADeviceNameIsWritten()
{
    QFETCH(QString, fileName);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    PageOptions options;
    options.fileName = fileName;
    // The folder starts out empty and nothing is marked, so the page must be its only entry
    // afterwards.
    RecordingWindow window(folder.path(), {});

    QVERIFY(GeneratePage(options, window, window.services()));
    // The ending is added even when the name already holds a dot: "photos.con" becomes
    // "photos.con.html".
    QCOMPARE(entriesOf(folder.path()), QStringList{fileName + QStringLiteral(".html")});
}

QTEST_GUILESS_MAIN(TestPageFaultsWindows)
#include "test_page_faults_windows.moc"
