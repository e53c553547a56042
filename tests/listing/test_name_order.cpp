// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "listing/name_order.h"

#include "listing/name_sorter.h"
#include "listing/name_table.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

// sortNames settles most comparisons on a compact key of each name; it must give exactly the
// order of compareNames, also where the key cannot tell two names apart.
class TestNameOrder : public QObject
{
    Q_OBJECT

private slots:
    void sortsAsCompareNames_data();
    void sortsAsCompareNames();
    void fastSortGivesTheNameOrder_data();
    void fastSortGivesTheNameOrder();
    void sorterWhileReadingGivesTheNameOrder_data();
    void sorterWhileReadingGivesTheNameOrder();
    void namesBeginningWithAPrefix();
};

void TestNameOrder::sortsAsCompareNames_data()
{
    QTest::addColumn<QStringList>("names");

    QTest::newRow("case only") << QStringList{QStringLiteral("b.jpg"), QStringLiteral("B.jpg"),
                                              QStringLiteral("a.JPG"), QStringLiteral("A.jpg"),
                                              QStringLiteral("a.jpg"), QStringLiteral("C.jpg")};
    QTest::newRow("one a prefix of the other") << QStringList{
        QStringLiteral("abc"), QStringLiteral("ab"),      QStringLiteral("abcd"),   QStringLiteral("a"),
        QStringLiteral("AB"),  QStringLiteral("abc.jpg"), QStringLiteral("abc jpg")};
    // The shared start holiday-2024-08- is exactly sixteen characters long, so a pair is settled
    // by what follows it or by case.
    QTest::newRow("equal first sixteen letters") << QStringList{
        QStringLiteral("holiday-2024-08-summer-b.jpg"), QStringLiteral("holiday-2024-08-summer-a.jpg"),
        QStringLiteral("Holiday-2024-08-summer-A.jpg"), QStringLiteral("holiday-2024-08-summer.jpg"),
        QStringLiteral("holiday-2024-08-s.jpg"),        QStringLiteral("holiday-2024-08-summer-a.jpeg")};
    // The stem 0123456789abcde has fifteen letters: X, x and W stand at the sixteenth, 1 and A at
    // the seventeenth, and the stem alone ends before both.
    QTest::newRow("difference at the sixteenth and seventeenth letter")
        << QStringList{QStringLiteral("0123456789abcdeX"),  QStringLiteral("0123456789abcdex"),
                       QStringLiteral("0123456789abcdeX1"), QStringLiteral("0123456789abcdeW"),
                       QStringLiteral("0123456789abcdexA"), QStringLiteral("0123456789abcde")};
    QTest::newRow("cyrillic and case") << QStringList{
        QStringLiteral("Яблоко.jpg"), QStringLiteral("яблоко.jpg"), QStringLiteral("ёж.jpg"),
        QStringLiteral("Ёж.jpg"),     QStringLiteral("арбуз.jpg"),  QStringLiteral("Арбуз.JPG"),
        QStringLiteral("zebra.jpg")};
    // U+1F600 and U+1F601 share the UTF-16 high surrogate D83D and differ only in the low one.
    // U+FFFD is below both as a code point but above their surrogates as a 16-bit unit, so an
    // order by units and one by code points disagree here. The null name is the shortest case.
    QTest::newRow("outside the basic plane") << QStringList{
        QString::fromUtf8("\xF0\x9F\x98\x80 smile.jpg"), QString::fromUtf8("\xF0\x9F\x98\x81.jpg"),
        QStringLiteral("\uFFFD.jpg"), QStringLiteral("~.jpg"), QString()};

    // Many names of few letters, so nearly every pair meets on both paths.
    QRandomGenerator random(2026);
    const QString letters = QStringLiteral("aAbBяЯ_.0");
    QStringList mixed;
    for (int i = 0; i < 3000; ++i) {
        QString name;
        // The upper end is left out, so lengths run from 1 to 23. Some 130 of the 3000 names get
        // one letter out of nine, so names do repeat; equal strings may stand in either order
        // without changing the list.
        const int length = int(random.bounded(1, 24));
        for (int j = 0; j < length; ++j)
            name.append(letters.at(int(random.bounded(letters.size()))));
        mixed.append(name);
    }
    QTest::newRow("random names of few letters") << mixed;
}

void TestNameOrder::sortsAsCompareNames()
{
    QFETCH(QStringList, names);
    QStringList expected = names;
    // std::sort may swap names that compare equal, so this expected order is fixed only while
    // nameLess ties no two different names.
    std::sort(expected.begin(), expected.end(), nameLess);
    sortNames(names);
    QCOMPARE(names, expected);
}

void TestNameOrder::fastSortGivesTheNameOrder_data()
{
    QTest::addColumn<QStringList>("names");

    QTest::newRow("case and prefixes")
        << QStringList{QStringLiteral("b"),  QStringLiteral("B"),  QStringLiteral("a"),
                       QStringLiteral("A"),  QStringLiteral("ab"), QStringLiteral("AB"),
                       QStringLiteral("aB"), QStringLiteral("a0"), QString(),
                       QStringLiteral("Ab")};
    QTest::newRow("long names alike in the first 16 bytes")
        << QStringList{QStringLiteral("IMG_20240101_000001.jpg"), QStringLiteral("img_20240101_000001.JPG"),
                       QStringLiteral("IMG_20240101_000001.jp"),  QStringLiteral("IMG_20240101_000001"),
                       QStringLiteral("IMG_20240101_0000"),       QStringLiteral("IMG_20240101_00000"),
                       QStringLiteral("IMG_20240101_000002.jpg")};
    // ẞ folds to ß in simple case folding and to ss in full folding, so these three names show
    // whether the sort and compareNames treat them alike and still tell all three apart.
    QTest::newRow("cyrillic, accents, symbols") << QStringList{
        QString::fromUtf8("Ёлка.jpg"), QString::fromUtf8("ёлка.jpg"), QString::fromUtf8("Яблоко.png"),
        QString::fromUtf8("ábc"),      QString::fromUtf8("Ábc"),      QString::fromUtf8("abc"),
        QStringLiteral("~x"),          QStringLiteral("_x"),          QStringLiteral("#x"),
        QStringLiteral(" x"),          QStringLiteral("x y"),         QString::fromUtf8("ß"),
        QString::fromUtf8("ẞ"),        QString::fromUtf8("ss")};
    // 𐐀 (U+10400) and 𐐨 (U+10428) are the capital and small form of one letter outside the basic
    // plane, so their case can be seen only with both surrogates read together.
    QTest::newRow("outside the basic plane") << QStringList{
        QString::fromUtf8("😀.jpg"), QString::fromUtf8("😁.jpg"), QString::fromUtf8("\xef\xbf\xbd.jpg"),
        QString::fromUtf8("𐐀.txt"), QString::fromUtf8("𐐨.txt"), QStringLiteral("z.jpg")};
}

void TestNameOrder::fastSortGivesTheNameOrder()
{
    QFETCH(QStringList, names);
    QStringList expected = names;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const QString &a, const QString &b) { return compareNames(a, b) < 0; });
    // Were two different names to compare equal, the stable sort would leave them in row order and
    // the expected list would depend on the row. Starting at 1 keeps i - 1 in range.
    for (qsizetype i = 1; i < expected.size(); ++i)
        QVERIFY2(compareNames(expected.at(i - 1), expected.at(i)) < 0, "the order is total");

    // Every start order gives the same result.
    for (int round = 0; round < 4; ++round) {
        QStringList sorted = names;
        std::reverse(sorted.begin(), sorted.end());
        // Rounds 0 to 3 turn the reversed list by as many places: d c b a becomes c b a d in round
        // 1. The modulo needs a row with at least one name.
        std::rotate(sorted.begin(), sorted.begin() + round % sorted.size(), sorted.end());
        sortNames(sorted);
        QCOMPARE(sorted, expected);
    }
}

// The sorter that a folder's read hands its names to as they come: its blocks, its buckets and the
// threads that sort them must give exactly the name order, at and around the sizes where its ways part.
void TestNameOrder::sorterWhileReadingGivesTheNameOrder_data()
{
    QTest::addColumn<QStringList>("names");

    QRandomGenerator random(17);
    // Swaps each place, from the last down, with a random one at or before it, so a name may also
    // stay. The generator is shared by reference: a change to one row alters the order in the rows
    // after it.
    const auto shuffled = [&random](QStringList names) {
        for (qsizetype i = names.size() - 1; i > 0; --i)
            names.swapItemsAt(i, qsizetype(random.bounded(int(i + 1))));
        return names;
    };
    // Pads the number to five digits, 7 to 00007, so names of one pattern keep one length up to
    // 99999.
    const auto numbered = [](const char *pattern, int count) {
        QStringList names;
        for (int i = 0; i < count; ++i)
            names.append(QString::fromUtf8(pattern).arg(i, 5, 10, QLatin1Char('0')));
        return names;
    };

    QTest::newRow("a few names, sorted at the end alone") << shuffled(numbered("Фото %1.jpg", 300));
    // The rows take 8192 names as one block, so this row and the next stand on either side of the
    // point where a second block begins.
    QTest::newRow("one block exactly") << shuffled(numbered("IMG_%1.jpg", 8192));
    QTest::newRow("one name more than a block") << shuffled(numbered("IMG_%1.jpg", 8193));
    QTest::newRow("many blocks of camera names")
        << shuffled(numbered("IMG_%1.jpg", 20000) + numbered("DSC%1.JPG", 20000));
    // The bounds of the buckets come from the first 16 bytes, which these names share.
    QTest::newRow("names alike in their first sixteen bytes, in one bucket") << shuffled(
        numbered("holiday-2024-08-summer-%1.jpg", 18000) + numbered("HOLIDAY-2024-08-summer-%1.jpg", 100));
    // The first block holds names that begin with "a" only: the others all fall into its last bucket.
    QStringList first = numbered("a%1.jpg", 8192);
    // The 8192 names of first stay outside the shuffle so that they reach the sorter ahead of the
    // 12000 others.
    QTest::newRow("a first block that does not show how the rest spread")
        << first + shuffled(numbered("b%1.jpg", 9000) + numbered("Я%1.jpg", 3000));
    const QString letters = QStringLiteral("aAbBяЯёЁ_.0~ ");
    QStringList mixed;
    for (int i = 0; i < 30000; ++i) {
        QString name;
        const int length = int(random.bounded(1, 30));
        for (int j = 0; j < length; ++j)
            name.append(letters.at(int(random.bounded(letters.size()))));
        mixed.append(name);
    }
    mixed.removeDuplicates();
    QTest::newRow("random names of few letters, case and Cyrillic") << mixed;
}

void TestNameOrder::sorterWhileReadingGivesTheNameOrder()
{
    QFETCH(QStringList, names);
    QStringList expected = names;
    std::sort(expected.begin(), expected.end(), nameLess);

    listing::NameSorter sorter;
    for (const QString &name : names)
        sorter.add(name);
    const NameTable sorted = sorter.sorted();
    // The sizes are compared first: a failed QCOMPARE returns, so the loop cannot read past the
    // end of expected.
    QCOMPARE(sorted.size(), expected.size());
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        if (sorted.at(i) != expected.at(i))
            QFAIL(qPrintable(
                QStringLiteral("at %1: %2 where %3 belongs").arg(i).arg(sorted.string(i), expected.at(i))));
    }
}

// The names of the store's temporary files are found in name order without a look at every name, also
// among names that begin alike but for case.
void TestNameOrder::namesBeginningWithAPrefix()
{
    QStringList names = {QStringLiteral(".orvanta-Ab12Cd"), QStringLiteral(".ORVANTA-x"),
                         QStringLiteral(".orvanta"),        QStringLiteral(".orvanta-"),
                         QStringLiteral(".orvantb"),        QStringLiteral("a.jpg"),
                         QStringLiteral(".Orvanta-notes1"), QStringLiteral(".orvanta-zz")};
    sortNames(names);
    // The search gets a count and a way to reach a name by its place; the views point into names,
    // which must not change meanwhile.
    const QStringList found = namesBeginningWith(
        names.size(), [&names](qsizetype i) { return QStringView(names.at(i)); }, u".orvanta-");
    // The match is by exact case, so .ORVANTA-x and .Orvanta-notes1 are left out though they begin
    // alike but for case. The prefix alone counts as a match; .orvanta without its dash does not.
    QCOMPARE(found, (QStringList{QStringLiteral(".orvanta-"), QStringLiteral(".orvanta-Ab12Cd"),
                                 QStringLiteral(".orvanta-zz")}));
}

QTEST_APPLESS_MAIN(TestNameOrder)
#include "test_name_order.moc"
