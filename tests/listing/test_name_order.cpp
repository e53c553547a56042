#include "listing/name_order.h"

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
};

void TestNameOrder::sortsAsCompareNames_data()
{
    QTest::addColumn<QStringList>("names");

    QTest::newRow("case only") << QStringList{"b.jpg", "B.jpg", "a.JPG", "A.jpg", "a.jpg", "C.jpg"};
    QTest::newRow("one a prefix of the other")
        << QStringList{"abc", "ab", "abcd", "a", "AB", "abc.jpg", "abc jpg"};
    QTest::newRow("equal first sixteen letters") << QStringList{
        "holiday-2024-08-summer-b.jpg", "holiday-2024-08-summer-a.jpg", "Holiday-2024-08-summer-A.jpg",
        "holiday-2024-08-summer.jpg",   "holiday-2024-08-s.jpg",        "holiday-2024-08-summer-a.jpeg"};
    QTest::newRow("difference at the sixteenth and seventeenth letter")
        << QStringList{"0123456789abcdeX", "0123456789abcdex",  "0123456789abcdeX1",
                       "0123456789abcdeW", "0123456789abcdexA", "0123456789abcde"};
    QTest::newRow("cyrillic and case")
        << QStringList{"Яблоко.jpg", "яблоко.jpg", "ёж.jpg", "Ёж.jpg", "арбуз.jpg", "Арбуз.JPG", "zebra.jpg"};
    QTest::newRow("outside the basic plane") << QStringList{
        QString::fromUtf8("\xF0\x9F\x98\x80 smile.jpg"), QString::fromUtf8("\xF0\x9F\x98\x81.jpg"),
        QStringLiteral("\uFFFD.jpg"), QStringLiteral("~.jpg"), QString()};

    // Many names of few letters, so nearly every pair meets on both paths.
    QRandomGenerator random(2026);
    const QString letters = QStringLiteral("aAbBяЯ_.0");
    QStringList mixed;
    for (int i = 0; i < 3000; ++i) {
        QString name;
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
    std::sort(expected.begin(), expected.end(), nameLess);
    sortNames(names);
    QCOMPARE(names, expected);
}

QTEST_APPLESS_MAIN(TestNameOrder)
#include "test_name_order.moc"
