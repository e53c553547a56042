// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// What the file list makes of the changes a watch of its folder tells: the names that come and go join
// and leave the list in its order, the marks stay with the names, and the marked files that went are
// kept for the run, row by row for a few changes and as a new list for many, with the same result.
#include "listing/file_list_model.h"
#include "listing/folder_watch.h"
#include "listing/name_order.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QStringList itemsOf(const FileListModel &model)
{
    QStringList names;
    for (int i = 0; i < model.count(); ++i)
        names.append(model.item(i));
    return names;
}

NameTable tableOf(QStringList names)
{
    sortNames(names);
    NameTable table;
    for (const QString &name : names)
        table.append(name);
    return table;
}

// A model of the files given, the pattern set, the named ones marked.
void fill(FileListModel &model, const QStringList &files, const QString &pattern, const QStringList &marked)
{
    model.setPattern(pattern);
    model.setFiles(tableOf(files), false);
    for (int row = 0; row < model.count(); ++row)
        model.setMarked(row, marked.contains(model.item(row)));
}

QStringList many(const char *pattern, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(QString::fromLatin1(pattern).arg(i, 3, 10, QLatin1Char('0')));
    return names;
}

// The changes given, the removed names first, in batches of ten: small enough to go row by row.
void applyInSmallBatches(FileListModel &model, const listing::FolderChanges &changes)
{
    for (qsizetype i = 0; i < changes.removed.size(); i += 10) {
        listing::FolderChanges part;
        part.removed = changes.removed.mid(i, 10);
        model.applyChanges(part);
    }
    for (qsizetype i = 0; i < changes.added.size(); i += 10) {
        listing::FolderChanges part;
        part.added = changes.added.mid(i, 10);
        model.applyChanges(part);
    }
}

} // namespace

class TestFileListModel : public QObject
{
    Q_OBJECT

private slots:
    void changesJoinTheList_data();
    void changesJoinTheList();
    void manyChangesGiveWhatFewDo();
    void manyHiddenNamesLeaveTheRowsInPlace();
    void aNewReadKeepsWhatWentMarked();
    void namesHandedOutStayAsTheyWere();
};

// files, pattern and marked before; then the names that came and went; then the items, the marked ones
// and the marked that went.
void TestFileListModel::changesJoinTheList_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("markedAfter");
    QTest::addColumn<QStringList>("gone");

    const QStringList abc = {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    QTest::newRow("a file comes: in its place, unmarked")
        << abc << QStringList{QStringLiteral("a.jpg")} << QStringList{QStringLiteral("B2.jpg")}
        << QStringList()
        << QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("B2.jpg"),
                       QStringLiteral("c.jpg")}
        << QStringList{QStringLiteral("a.jpg")} << QStringList();
    QTest::newRow("a marked file goes: it leaves the list and counts as gone")
        << abc << QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")} << QStringList()
        << QStringList{QStringLiteral("b.jpg")}
        << QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}
        << QStringList{QStringLiteral("a.jpg")} << QStringList{QStringLiteral("b.jpg")};
    QTest::newRow("an unmarked file goes: not gone for the run")
        << abc << QStringList{QStringLiteral("a.jpg")} << QStringList()
        << QStringList{QStringLiteral("c.jpg")}
        << QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}
        << QStringList{QStringLiteral("a.jpg")} << QStringList();
    // An editor that saves a file anew under the same name removes the old one first.
    QTest::newRow("a marked file goes and comes back: marked again")
        << abc << QStringList{QStringLiteral("b.jpg")} << QStringList{QStringLiteral("b.jpg")}
        << QStringList{QStringLiteral("b.jpg")} << abc << QStringList{QStringLiteral("b.jpg")}
        << QStringList();
    QTest::newRow("a marked file renamed: the new name is not marked")
        << abc << QStringList{QStringLiteral("c.jpg")} << QStringList{QStringLiteral("d.jpg")}
        << QStringList{QStringLiteral("c.jpg")}
        << QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("d.jpg")}
        << QStringList() << QStringList{QStringLiteral("c.jpg")};
    QTest::newRow("a file the pattern does not show: held, not listed")
        << abc << QStringList() << QStringList{QStringLiteral("index.html")} << QStringList() << abc
        << QStringList() << QStringList();
    QTest::newRow("told twice: a name already there, one not there")
        << abc << QStringList{QStringLiteral("a.jpg")} << QStringList{QStringLiteral("a.jpg")}
        << QStringList{QStringLiteral("z.jpg")} << abc << QStringList{QStringLiteral("a.jpg")}
        << QStringList();
}

void TestFileListModel::changesJoinTheList()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, added);
    QFETCH(QStringList, removed);
    QFETCH(QStringList, items);
    QFETCH(QStringList, markedAfter);
    QFETCH(QStringList, gone);

    FileListModel model;
    fill(model, files, QStringLiteral("*.jpg"), marked);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    listing::FolderChanges changes;
    changes.added = added;
    changes.removed = removed;
    model.applyChanges(changes);

    QCOMPARE(itemsOf(model), items);
    QCOMPARE(model.markedItems(), markedAfter);
    QCOMPARE(model.goneMarked(), gone);
    // A few changes come row by row, so the view keeps where it stands.
    QCOMPARE(resets.count(), 0);
    for (const QString &name : added)
        QVERIFY2(model.holds(name), qPrintable(name));
}

// More changes than are worth telling row by row come as a new list, with the same items and marks.
void TestFileListModel::manyChangesGiveWhatFewDo()
{
    const QStringList files = many("p%1.jpg", 300);
    QStringList marked;
    for (int i = 0; i < 300; i += 3)
        marked.append(files.at(i));
    listing::FolderChanges changes;
    changes.added = many("q%1.jpg", 90);
    for (int i = 0; i < 300; i += 4)
        changes.removed.append(files.at(i));
    changes.removed.append(QStringLiteral("never there.jpg"));

    FileListModel rowByRow;
    fill(rowByRow, files, QStringLiteral("*.jpg"), marked);
    FileListModel asNewList;
    fill(asNewList, files, QStringLiteral("*.jpg"), marked);
    QSignalSpy resets(&asNewList, &QAbstractItemModel::modelReset);
    asNewList.applyChanges(changes);
    QCOMPARE(resets.count(), 1);
    // The same changes in batches small enough to go row by row.
    applyInSmallBatches(rowByRow, changes);

    QCOMPARE(itemsOf(asNewList), itemsOf(rowByRow));
    QCOMPARE(asNewList.markedItems(), rowByRow.markedItems());
    QCOMPARE(asNewList.goneMarked(), rowByRow.goneMarked());
    QStringList expected = files + many("q%1.jpg", 90);
    QStringList markedStill = marked;
    QStringList gone;
    for (int i = 0; i < 300; i += 4) {
        expected.removeOne(files.at(i));
        if (markedStill.removeOne(files.at(i)))
            gone.append(files.at(i));
    }
    sortNames(expected);
    sortNames(gone);
    QCOMPARE(itemsOf(asNewList), expected);
    QCOMPARE(asNewList.markedItems(), markedStill);
    QCOMPARE(asNewList.goneMarked(), gone);
}

// Many names that the pattern hides come and go in one batch beside a few listed ones: the listed
// ones change row by row, so the view keeps where it stands, and the folder's order holds every name
// as the same changes in small batches leave it.
void TestFileListModel::manyHiddenNamesLeaveTheRowsInPlace()
{
    const QStringList files = many("p%1.jpg", 20) + many("o%1.o", 200);
    const QStringList marked = {QStringLiteral("p003.jpg"), QStringLiteral("p010.jpg")};
    listing::FolderChanges changes;
    changes.added = many("n%1.o", 150) + QStringList{QStringLiteral("p100.jpg")};
    changes.removed = many("o%1.o", 100) + QStringList{QStringLiteral("p010.jpg")};

    FileListModel inOneBatch;
    fill(inOneBatch, files, QStringLiteral("*.jpg"), marked);
    FileListModel inSmallBatches;
    fill(inSmallBatches, files, QStringLiteral("*.jpg"), marked);
    QSignalSpy resets(&inOneBatch, &QAbstractItemModel::modelReset);
    inOneBatch.applyChanges(changes);
    QCOMPARE(resets.count(), 0);
    applyInSmallBatches(inSmallBatches, changes);

    QStringList listed = many("p%1.jpg", 20);
    listed.removeOne(QStringLiteral("p010.jpg"));
    listed.append(QStringLiteral("p100.jpg"));
    QCOMPARE(itemsOf(inOneBatch), listed);
    QCOMPARE(inOneBatch.markedItems(), QStringList{QStringLiteral("p003.jpg")});
    QCOMPARE(inOneBatch.goneMarked(), QStringList{QStringLiteral("p010.jpg")});
    inOneBatch.setPattern(QStringLiteral("*"));
    inSmallBatches.setPattern(QStringLiteral("*"));
    QCOMPARE(itemsOf(inOneBatch), itemsOf(inSmallBatches));
    QCOMPARE(itemsOf(inOneBatch).size(), 20 + 200 - 100 + 150);
    QVERIFY(inOneBatch.holds(QStringLiteral("n149.o")));
    QVERIFY(!inOneBatch.holds(QStringLiteral("o099.o")));
}

// A watch that could tell no more ends in a new read of the folder: the marks stay where the names do,
// the marked ones not found count as gone, and a gone one found again is marked again.
void TestFileListModel::aNewReadKeepsWhatWentMarked()
{
    FileListModel model;
    fill(model, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")},
         QStringLiteral("*"), {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    listing::FolderChanges changes;
    changes.removed = {QStringLiteral("a.jpg")};
    model.applyChanges(changes);
    QCOMPARE(model.goneMarked(), QStringList{QStringLiteral("a.jpg")});

    model.setFiles(tableOf({QStringLiteral("a.jpg"), QStringLiteral("c.jpg"), QStringLiteral("d.jpg")}),
                   true);
    QCOMPARE(model.markedItems(), QStringList{QStringLiteral("a.jpg")});
    QCOMPARE(model.goneMarked(), QStringList{QStringLiteral("b.jpg")});
    model.forgetGone();
    QVERIFY(model.goneMarked().isEmpty());

    // A new folder: nothing of the last one is marked or gone.
    model.setFiles(tableOf({QStringLiteral("a.jpg")}), false);
    QVERIFY(model.markedItems().isEmpty());
    QVERIFY(model.goneMarked().isEmpty());
}

// A run writes its page from the names the list handed it, on another thread, while the watch goes on
// telling the list of changes: the names handed out stay as they were.
void TestFileListModel::namesHandedOutStayAsTheyWere()
{
    FileListModel model;
    fill(model, many("p%1.jpg", 50), QStringLiteral("*"), many("p%1.jpg", 50));
    const std::shared_ptr<const NameTable> handedOut = model.names();
    const std::vector<int> marked = model.markedIndexes();
    QStringList before;
    for (const int index : marked)
        before.append(handedOut->string(index));

    listing::FolderChanges changes;
    changes.added = many("n%1.jpg", 20);
    changes.removed = many("p%1.jpg", 10);
    model.applyChanges(changes);

    QStringList after;
    for (const int index : marked)
        after.append(handedOut->string(index));
    QCOMPARE(after, before);
    QCOMPARE(handedOut->size(), qsizetype(50));
    QCOMPARE(model.count(), 60);
}

QTEST_APPLESS_MAIN(TestFileListModel)
#include "test_file_list_model.moc"
