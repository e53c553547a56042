// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The window over a folder that changes while it is listed: the page of a run reaches the list through
// its watch, not by reading the folder again; marked files that went are told before the page is
// written, known through the watch or found by one look into a folder that no watch follows; and the
// store learns from the list which of its temporary names an earlier run may have left.
#include "support/counting_folder_reader.h"
#include "support/earlier_orvanta_page.h"
#include "support/file_list_items.h"
#include "support/keeping_page_store.h"
#include "support/read_all.h"
#include "support/scripted_services.h"
#include "support/settle_browsing.h"
#include "support/test_folder.h"
#include "support/window_controls.h"
#include "window/form1.h"

#include <QDateTime>
#include <QFile>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The system's look-ups, with the looks into the folder counted.
class CountingLookups : public run::SystemFolderLookups
{
public:
    run::EntryCheck checkEntries(const QString &folder, const EntryNames &names) override
    {
        ++checks;
        return SystemFolderLookups::checkEntries(folder, names);
    }

    std::atomic<int> checks{0};
};

// The window over scripted boxes and dialogs, the file system counted, the store keeping its jobs.
struct Window : WindowControls, ScriptedServices
{
    std::shared_ptr<CountingFolderReader> reader;
    std::shared_ptr<CountingLookups> lookups = std::make_shared<CountingLookups>();
    std::shared_ptr<KeepingPageStore> store = std::make_shared<KeepingPageStore>();
    std::unique_ptr<Form1> form;

    Window(const QString &folder, bool watches) : reader(std::make_shared<CountingFolderReader>(watches))
    {
        WindowServices given = services();
        given.folderReader = reader;
        given.folderLookups = lookups;
        given.pageStore = store;
        form = std::make_unique<Form1>(given, folder);
        form->buildRest();
        settle();
    }
    void settle() const
    {
        if (!settleBrowsing({form.get()}))
            qFatal("the lists are still reading");
    }
    void create() const
    {
        createButton()->click();
        settle();
    }

protected:
    QWidget *searchRoot() const override { return form.get(); }
};

bool makeOld(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime);
}

} // namespace

class TestForm1FollowsFolder : public QObject
{
    Q_OBJECT

private slots:
    void theRunsPageArrivesThroughTheWatch();
    void goneMarkedFilesAreTold_data();
    void goneMarkedFilesAreTold();
    void leftoversAreKnownFromTheList();
};

// With the HTML type the page itself is listed: it shows once stored, and the folder is read once.
void TestForm1FollowsFolder::theRunsPageArrivesThroughTheWatch()
{
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.htm"), QStringLiteral("b.html")});
    Window window(folder.path(), true);
    window.fileTypeButton(FileType::Html)->click();
    window.settle();
    window.selectAllButton()->click();
    QCOMPARE(itemsOf(*window.files()), (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.html")}));

    window.create();
    QCOMPARE(window.takeBoxes().last().text, QStringLiteral("Документ готов!"));
    QTRY_COMPARE(itemsOf(*window.files()), (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.html"),
                                                        QStringLiteral("index.html")}));
    QCOMPARE(window.reader->fileReads(), 1);
    QCOMPARE(window.lookups->checks.load(), 0);
    // The marks of the run stay; the new page is not marked.
    QCOMPARE(window.files()->markedItems(), (QStringList{QStringLiteral("a.htm"), QStringLiteral("b.html")}));
}

void TestForm1FollowsFolder::goneMarkedFilesAreTold_data()
{
    QTest::addColumn<bool>("watches");
    QTest::newRow("known through the watch") << true;
    QTest::newRow("found by one look into a folder without a watch") << false;
}

void TestForm1FollowsFolder::goneMarkedFilesAreTold()
{
    QFETCH(bool, watches);
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")});
    Window window(folder.path(), watches);
    window.selectAllButton()->click();

    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("b.jpg"))));
    if (watches)
        QTRY_COMPARE(window.files()->count(), 2);
    window.create();

    const QList<FakeMessageBoxes::Box> boxes = window.takeBoxes();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes[0].kind, QStringLiteral("warning"));
    QCOMPARE(
        boxes[0].text,
        QStringLiteral("Этих отмеченных файлов больше нет в папке «%1», в страницу они не вошли:\n«b.jpg»")
            .arg(folder.path()));
    QCOMPARE(boxes[1].text, QStringLiteral("Документ готов!"));
    QCOMPARE(window.store->jobs().size(), 1);
    QCOMPARE(window.store->jobs().first().entries.toStringList(),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
    // Only a list that no watch follows looks into the folder for them.
    QCOMPARE(window.lookups->checks.load(), watches ? 0 : 1);

    // Told once: the next page is written without the warning.
    window.create();
    const QList<FakeMessageBoxes::Box> again = window.takeBoxes();
    QCOMPARE(again.size(), 1);
    QCOMPARE(again[0].text, QStringLiteral("Документ готов!"));
}

// The store takes away an old leftover of ours and nothing else; a list that follows its folder hands
// it the names to look at, so it reads no folder for them.
void TestForm1FollowsFolder::leftoversAreKnownFromTheList()
{
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg")});
    const QString ours = folder.createFile(QStringLiteral(".orvanta-a1b2c3"), earlierOrvantaPage().left(300));
    const QString users = folder.createFile(QStringLiteral(".orvanta-notes1"), "data\n");
    QVERIFY(makeOld(ours) && makeOld(users));
    Window window(folder.path(), true);
    window.selectAllButton()->click();

    window.create();

    QCOMPARE(window.store->jobs().size(), 1);
    const std::optional<QStringList> candidates = window.store->jobs().first().leftoverCandidates;
    QVERIFY(candidates);
    QCOMPARE(*candidates,
             (QStringList{QStringLiteral(".orvanta-a1b2c3"), QStringLiteral(".orvanta-notes1")}));
    QVERIFY(!QFile::exists(ours));
    QCOMPARE(readAll(users), QByteArray("data\n"));
}

QTEST_MAIN(TestForm1FollowsFolder)
#include "test_form1_follows_folder.moc"
