// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The plan of a page run: what the rules make of the record and the list, and what the look-ups in the
// folder add, each through a scripted folder.
#include "run/page_plan.h"

#include "page/entry_names.h"
#include "page/file_types.h"
#include "run/folder_lookups.h"
#include "run/page_path.h"

#include <QDir>
#include <QTest>

namespace {

// The rows that pair this pattern with FileType::Graphics expect an empty setPattern: a list that
// shows it is left as it is.
const QString startPattern = QString::fromLatin1(graphicsStartPattern);

// A folder that answers from the test's script and counts what it was asked.
class ScriptedFolder : public run::FolderLookups
{
public:
    // The script is fixed for the object's life: gone holds the names to report as missing,
    // foreign is the answer for whatever target is asked about.
    ScriptedFolder(const QStringList &gone, bool foreign) : m_gone(gone), m_foreign(foreign) {}

    // Walks the names asked for, not the script, so the answer keeps their order and holds no name
    // that was not asked about. The leftoverCandidates stay without a value, as after a look that
    // did not read the whole folder.
    run::EntryCheck checkEntries(const QString &folder, const EntryNames &names) override
    {
        ++goneAsked;
        askedFolder = folder;
        run::EntryCheck check;
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (m_gone.contains(names.at(i).toString()))
                check.gone.append(names.at(i).toString());
        }
        return check;
    }
    bool replacesForeignFile(const QString &targetPath) override
    {
        ++targetAsked;
        askedTarget = targetPath;
        return m_foreign;
    }

    // The counters count calls, not names: three marked files checked in one call give 1. A zero
    // proves that a look-up was skipped, which the plan's fields alone could not show.
    int goneAsked = 0;
    int targetAsked = 0;
    QString askedFolder;
    QString askedTarget;

private:
    QStringList m_gone;
    bool m_foreign;
};

} // namespace

// Lets a FileType be stored in a test column and fetched again. It has to stand outside the
// unnamed namespace and before the first use in addColumn.
Q_DECLARE_METATYPE(FileType)

class TestPagePlan : public QObject
{
    Q_OBJECT

private slots:
    void targetPath_data();
    void targetPath();
    void rules_data();
    void rules();
    void lookUp_data();
    void lookUp();
};

void TestPagePlan::targetPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("path");

    QTest::newRow("root") << "/"
                          << "index"
                          << "/index.html";
    QTest::newRow("folder") << "/tmp/x"
                            << "index"
                            << "/tmp/x/index.html";
    // A separator at the folder's end must not be doubled: "/tmp/x/" and "/tmp/x" both give
    // "/tmp/x/index.html".
    QTest::newRow("folder with separator") << "/tmp/x/"
                                           << "index"
                                           << "/tmp/x/index.html";
    QTest::newRow("empty file name") << "/tmp/x"
                                     << ""
                                     << "/tmp/x/.html";
    QTest::newRow("name with spaces and Cyrillic") << "/tmp/x"
                                                   << "мой альбом"
                                                   << "/tmp/x/мой альбом.html";
#ifdef Q_OS_WIN
    // Windows writes the path with its own separator, whichever form the folder came in.
    QTest::newRow("drive root") << "c:/"
                                << "index"
                                << "c:\\index.html";
    QTest::newRow("drive root, native") << "c:\\"
                                        << "index"
                                        << "c:\\index.html";
    QTest::newRow("folder on a drive") << "c:/photos/2026"
                                       << "index"
                                       << "c:\\photos\\2026\\index.html";
    QTest::newRow("folder on a drive, native, with separator") << "c:\\photos\\"
                                                               << "index"
                                                               << "c:\\photos\\index.html";
#endif
}

void TestPagePlan::targetPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(QString, path);
    // The rows are written with "/" and turned into the system's form here. On Windows
    // "/tmp/x/index.html" becomes "\tmp\x\index.html"; elsewhere nothing changes.
    path = QDir::toNativeSeparators(path);
    QCOMPARE(run::pageTargetPath(folder, fileName), path);
}

// listed and marked: the list's pattern and marks; target: the file a caller names, or empty. Then the
// plan: the warning, the picture in the job, a refused name, the pattern set on the list, the entries
// and the target.
void TestPagePlan::rules_data()
{
    // A row gives its values in the order of these columns, seven inputs and then six results;
    // rules() fetches them by name.
    QTest::addColumn<bool>("pictureWanted");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<FileType>("fileType");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("pictureMissing");
    QTest::addColumn<bool>("pictureInJob");
    QTest::addColumn<bool>("nameRefused");
    QTest::addColumn<QString>("setPattern");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("targetPath");

    const QString index = QDir::toNativeSeparators(QStringLiteral("/photos/index.html"));
    const QString graphics = listPattern(FileType::Graphics);
    const QString archives = listPattern(FileType::Archives);
    const QString html = listPattern(FileType::Html);
    const QStringList two{QStringLiteral("a.jpg"), QStringLiteral("b.gif")};
    const QString sky = QStringLiteral("/pictures/sky.jpg");

    QTest::newRow("defaults") << false << QString() << "index" << FileType::Graphics << startPattern << two
                              << QString() << false << false << false << QString() << two << index;
    // The wish without a path sets the warning and takes the picture out of the job, yet the page
    // may still be stored.
    QTest::newRow("picture wanted, none chosen: the colour instead")
        << true << QString() << "index" << FileType::Graphics << startPattern << two << QString() << true
        << false << false << QString() << two << index;
    QTest::newRow("picture chosen") << true << sky << "index" << FileType::Graphics << startPattern << two
                                    << QString() << false << true << false << QString() << two << index;
    // A path alone is not enough: the picture gets into the job when it is both wanted and chosen,
    // and here no warning is due.
    QTest::newRow("picture chosen, not wanted")
        << false << sky << "index" << FileType::Graphics << startPattern << two << QString() << false << false
        << false << QString() << two << index;
    // The refused name does not empty the plan: the entries and the target are still filled in,
    // with ".." left in the path. What holds the page back is mayStore().
    QTest::newRow("a name that leaves the folder")
        << false << QString() << "../index" << FileType::Graphics << startPattern << two << QString() << false
        << false << true << QString() << two
        << QDir::toNativeSeparators(QStringLiteral("/photos/../index.html"));
    QTest::newRow("an empty name is the page \".html\"")
        << false << QString() << "" << FileType::Graphics << startPattern << two << QString() << false
        << false << false << QString() << two << QDir::toNativeSeparators(QStringLiteral("/photos/.html"));
    QTest::newRow("graphics keeps its own pattern")
        << false << QString() << "index" << FileType::Graphics << graphics << two << QString() << false
        << false << false << QString() << two << index;
    // The list's pattern is not one that graphics keeps, so the graphics pattern is set and the
    // marks are filtered by it: "b.zip" drops out, while "C.PNG" stays because case does not
    // matter.
    QTest::newRow("graphics under another pattern: the marks it matches")
        << false << QString() << "index" << FileType::Graphics << QStringLiteral("*.png;*.zip")
        << QStringList{QStringLiteral("a.png"), QStringLiteral("b.zip"), QStringLiteral("C.PNG")} << QString()
        << false << false << false << graphics
        << QStringList{QStringLiteral("a.png"), QStringLiteral("C.PNG")} << index;
    // The start pattern suits graphics but not archives, so it is replaced, and of the two marks
    // "a.zip" alone remains.
    QTest::newRow("archives: their own pattern again")
        << false << QString() << "index" << FileType::Archives << startPattern
        << QStringList{QStringLiteral("a.zip"), QStringLiteral("b.jpg")} << QString() << false << false
        << false << archives << QStringList{QStringLiteral("a.zip")} << index;
    QTest::newRow("html keeps the list's pattern")
        << false << QString() << "index" << FileType::Html << html << QStringList{QStringLiteral("x.html")}
        << QString() << false << false << false << QString() << QStringList{QStringLiteral("x.html")}
        << index;
    QTest::newRow("no marked files") << false << QString() << "index" << FileType::Graphics << startPattern
                                     << QStringList() << QString() << false << false << false << QString()
                                     << QStringList() << index;
    // The caller's path takes the place of the one built from folder and name, and is expected
    // back exactly as given, without a change of separators.
    QTest::newRow("a file the caller names")
        << false << QString() << "index" << FileType::Graphics << startPattern << two
        << QStringLiteral("/elsewhere/page.html") << false << false << false << QString() << two
        << QStringLiteral("/elsewhere/page.html");
}

void TestPagePlan::rules()
{
    QFETCH(bool, pictureWanted);
    QFETCH(QString, picture);
    QFETCH(QString, fileName);
    QFETCH(FileType, fileType);
    QFETCH(QString, listed);
    QFETCH(QStringList, marked);
    QFETCH(QString, target);
    QFETCH(bool, pictureMissing);
    QFETCH(bool, pictureInJob);
    QFETCH(bool, nameRefused);
    QFETCH(QString, setPattern);
    QFETCH(QStringList, entries);
    QFETCH(QString, targetPath);

    PageOptions options;
    options.useBackgroundImage = pictureWanted;
    options.backgroundImagePath = picture;
    options.fileName = fileName;
    options.fileType = fileType;
    options.pageTitle = QStringLiteral("Дача");
    // No row marks this name, so the comparison of the job's entries fails if the record's old
    // selection gets in beside the marks of the list.
    options.selectedEntries = {QStringLiteral("left over.jpg")};
    // The date comes in as finished text and must reach the job unchanged, so the test does not
    // depend on the day or the locale.
    const QString date = QStringLiteral("29 февраля 2024 г.");

    // The braces hold what the list gives: its folder, its pattern and its marks. The record has
    // no folder set, so the one checked in the job below can come from here alone.
    const run::PagePlan plan =
        run::planPage(options, {QStringLiteral("/photos"), listed, marked}, date, target);

    QCOMPARE(plan.backgroundPictureMissing, pictureMissing);
    QCOMPARE(plan.job.options.useBackgroundImage, pictureInJob);
    QCOMPARE(!plan.nameRefusal.isEmpty(), nameRefused);
    // Before any look-up the refused name is the one thing that stops storing; a missing picture
    // or an empty selection does not.
    QCOMPARE(plan.mayStore(), !nameRefused);
    // An empty pattern means that the list keeps the one it has.
    QCOMPARE(plan.listPattern, setPattern);
    QCOMPARE(plan.job.entries.toStringList(), entries);
    QCOMPARE(plan.job.options.folder, QStringLiteral("/photos"));
    QCOMPARE(plan.job.targetPath, targetPath);
    QCOMPARE(plan.job.dateLine, date);
    QCOMPARE(plan.job.options.pageTitle, QStringLiteral("Дача"));
    // Nothing is looked up by the rules.
    QVERIFY(plan.goneEntries.isEmpty());
    QVERIFY(!plan.replacesForeignFile);
}

// gone: the marked files the folder no longer holds; foreign: the target is a file Orvanta did not write.
void TestPagePlan::lookUp_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("allGone");
    QTest::addColumn<bool>("mayStore");
    QTest::addColumn<bool>("replacesForeign");
    QTest::addColumn<int>("goneAsked");
    QTest::addColumn<int>("targetAsked");

    const QStringList three{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    QTest::newRow("all there, a page of ours")
        << "index" << three << QStringList() << false << three << false << true << false << 1 << 1;
    // From a, b and c with b gone, a and c stay in the job; the page may be stored, so the target
    // is looked at too.
    QTest::newRow("one gone, left out")
        << "index" << three << QStringList{QStringLiteral("b.jpg")} << false
        << QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg")} << false << true << false << 1 << 1;
    // The script says the target is foreign, but the plan must not: with all marks gone the target
    // is never asked about, so replacesForeign stays false.
    QTest::newRow("all gone: nothing written, the target not looked at")
        << "index" << three << three << true << QStringList() << true << false << false << 1 << 0;
    QTest::newRow("a file Orvanta did not write")
        << "index" << three << QStringList() << true << three << false << true << true << 1 << 1;
    // No marks is not the same as all marks gone: allGone is false and the page may be stored. The
    // folder is still asked once, with an empty list.
    QTest::newRow("no marked file: the page without entries")
        << "index" << QStringList() << QStringList() << false << QStringList() << false << true << false << 1
        << 1;
    // The script would report all three files gone, yet they stay in the entries, because a
    // refused name ends the look-up before the folder is asked.
    QTest::newRow("a refused name: nothing looked up")
        << ".." << three << three << true << three << false << false << false << 0 << 0;
}

void TestPagePlan::lookUp()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, gone);
    QFETCH(bool, foreign);
    QFETCH(QStringList, entries);
    QFETCH(bool, allGone);
    QFETCH(bool, mayStore);
    QFETCH(bool, replacesForeign);
    QFETCH(int, goneAsked);
    QFETCH(int, targetAsked);

    PageOptions options;
    options.fileName = fileName;
    // The plan is not const, since lookUp writes its findings into it. The record keeps its
    // default file type, under which the rows' .jpg marks must pass the start pattern.
    run::PagePlan plan = run::planPage(options, {QStringLiteral("/photos"), startPattern, marked}, QString());
    ScriptedFolder folder(gone, foreign);
    run::lookUp(plan, folder);

    QCOMPARE(plan.job.entries.toStringList(), entries);
    // The count serves as a yes or no: when the folder was not asked, the plan must report nothing
    // gone, whatever the script holds. The lists are compared in order, so a row's gone names must
    // follow the order of its marks.
    QCOMPARE(plan.goneEntries, goneAsked ? gone : QStringList());
    QCOMPARE(plan.allMarkedGone(), allGone);
    QCOMPARE(plan.mayStore(), mayStore);
    QCOMPARE(plan.replacesForeignFile, replacesForeign);
    QCOMPARE(folder.goneAsked, goneAsked);
    QCOMPARE(folder.targetAsked, targetAsked);
    if (goneAsked)
        QCOMPARE(folder.askedFolder, QStringLiteral("/photos"));
    // The file looked at must be the one the job will write; when nothing was asked, askedTarget
    // is still empty and there is nothing to compare.
    if (targetAsked)
        QCOMPARE(folder.askedTarget, plan.job.targetPath);
}

QTEST_GUILESS_MAIN(TestPagePlan)
#include "test_page_plan.moc"
