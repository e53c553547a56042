// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The rules between options: the pairs of boxes that exclude each other and the link and size group
// with the file-type buttons, each as a table of user actions and the state they lead to.
#include "support/window_fixture.h"

#include "support/option_rule_cases.h"
#include "window/browsing/file_list.h"
#include "window/file_type_buttons.h"

#include <QRadioButton>

namespace {

const QStringList allBoxes{QStringLiteral("Check1"),  QStringLiteral("Check2"),  QStringLiteral("Check3"),
                           QStringLiteral("Check4"),  QStringLiteral("Check5"),  QStringLiteral("Check6"),
                           QStringLiteral("Check7"),  QStringLiteral("Check8"),  QStringLiteral("Check9"),
                           QStringLiteral("Check10"), QStringLiteral("Check11"), QStringLiteral("Check12"),
                           QStringLiteral("Check13"), QStringLiteral("Check14"), QStringLiteral("Check15")};

// The box of each switch of the record.
QString boxOf(const char *field)
{
    static const struct
    {
        const char *field;
        const char *box;
    } boxes[] = {
        {"customImageSize", "Check1"},     {"namesAsLinks", "Check2"}, {"useBackgroundImage", "Check3"},
        {"colorChooser", "Check4"},        {"insertDate", "Check5"},   {"linksInNewWindow", "Check6"},
        {"shadowTitle", "Check7"},         {"wavyTitle", "Check8"},    {"scrollingStatus", "Check9"},
        {"useBackgroundSound", "Check10"}, {"openAlert", "Check11"},   {"blockRightClick", "Check12"},
        {"fixedStatus", "Check13"},        {"closeAlert", "Check14"},  {"openWhenDone", "Check15"},
    };
    for (const auto &entry : boxes) {
        if (qstrcmp(entry.field, field) == 0)
            return QLatin1String(entry.box);
    }
    qFatal("no box for %s", field);
}

QStringList checkedBoxes(const WindowFixture &f)
{
    QStringList checked;
    for (const QString &name : allBoxes) {
        if (f.box(name)->isChecked())
            checked << name;
    }
    return checked;
}

} // namespace

class TestOptionInterlocks : public QObject
{
    Q_OBJECT

private slots:
    void exclusivePairs_data();
    void exclusivePairs();
    void linkAndSizeGroup_data();
    void linkAndSizeGroup();
    void changesFromCodeRunTheHandlers();
    void rulesOfTheRecord_data();
    void rulesOfTheRecord();
};

// clicks: boxes the user clicks in this order; checked: every box checked afterwards.
void TestOptionInterlocks::exclusivePairs_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("checked");

    QTest::newRow("wavy title while shadowed")
        << QStringList{QStringLiteral("Check7"), QStringLiteral("Check8")}
        << QStringList{QStringLiteral("Check8"), QStringLiteral("Check15")};
    QTest::newRow("shadowed title while wavy")
        << QStringList{QStringLiteral("Check8"), QStringLiteral("Check7")}
        << QStringList{QStringLiteral("Check7"), QStringLiteral("Check15")};
    QTest::newRow("scrolling status while fixed")
        << QStringList{QStringLiteral("Check13"), QStringLiteral("Check9")}
        << QStringList{QStringLiteral("Check9"), QStringLiteral("Check15")};
    QTest::newRow("fixed status while scrolling")
        << QStringList{QStringLiteral("Check9"), QStringLiteral("Check13")}
        << QStringList{QStringLiteral("Check13"), QStringLiteral("Check15")};
    QTest::newRow("both pairs at once")
        << QStringList{QStringLiteral("Check7"), QStringLiteral("Check9"), QStringLiteral("Check8"),
                       QStringLiteral("Check13")}
        << QStringList{QStringLiteral("Check8"), QStringLiteral("Check13"), QStringLiteral("Check15")};
    QTest::newRow("unchecking the shadowed title changes nothing else")
        << QStringList{QStringLiteral("Check7"), QStringLiteral("Check9"), QStringLiteral("Check4"),
                       QStringLiteral("Check7")}
        << QStringList{QStringLiteral("Check4"), QStringLiteral("Check9"), QStringLiteral("Check15")};
    QTest::newRow("unchecking the wavy title changes nothing else")
        << QStringList{QStringLiteral("Check8"), QStringLiteral("Check13"), QStringLiteral("Check8")}
        << QStringList{QStringLiteral("Check13"), QStringLiteral("Check15")};
    QTest::newRow("unchecking the status boxes changes nothing else")
        << QStringList{QStringLiteral("Check7"), QStringLiteral("Check9"), QStringLiteral("Check9"),
                       QStringLiteral("Check13"), QStringLiteral("Check13")}
        << QStringList{QStringLiteral("Check7"), QStringLiteral("Check15")};
    QTest::newRow("unchecking the colour chooser changes nothing else")
        << QStringList{QStringLiteral("Check4"), QStringLiteral("Check12"), QStringLiteral("Check4")}
        << QStringList{QStringLiteral("Check12"), QStringLiteral("Check15")};
    QTest::newRow("the boxes without rules stand alone")
        << QStringList{QStringLiteral("Check5"),  QStringLiteral("Check6"),  QStringLiteral("Check11"),
                       QStringLiteral("Check12"), QStringLiteral("Check14"), QStringLiteral("Check15")}
        << QStringList{QStringLiteral("Check5"), QStringLiteral("Check6"), QStringLiteral("Check11"),
                       QStringLiteral("Check12"), QStringLiteral("Check14")};
}

void TestOptionInterlocks::exclusivePairs()
{
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, checked);

    WindowFixture f;
    for (const QString &name : clicks)
        f.click(name);
    QStringList expected = checked;
    expected.sort();
    QStringList actual = checkedBoxes(f);
    actual.sort();
    QCOMPARE(actual, expected);
    QVERIFY(f.fileDialog.showings().isEmpty());
}

// clicks: boxes and option buttons the user clicks in this order; then the state of the group and the
// list's pattern.
void TestOptionInterlocks::linkAndSizeGroup_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("check2Checked");
    QTest::addColumn<bool>("check2Enabled");
    QTest::addColumn<bool>("check1Checked");
    QTest::addColumn<bool>("check1Enabled");
    QTest::addColumn<bool>("sizeBoxesEnabled");
    QTest::addColumn<QString>("pattern");

    const QString start = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp");
    const QString graphics = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
    const QString archives = QStringLiteral("*.zip;*.rar;*.arj;*.lzh");
    const QString html = QStringLiteral("*.htm;*.html;*.shtml");
    const QString media = QStringLiteral("*.wav;*.avi;*.mp3;*.mid;*.mpeg;*.mpg");
    const QString documents = QStringLiteral("*.pdf;*.doc;*.rtf");
    const QString text = QStringLiteral("*.txt;*.nfo;*.diz");

    QTest::newRow("start") << QStringList{} << false << true << false << true << false << start;
    QTest::newRow("special size") << QStringList{QStringLiteral("Check1")} << false << true << true << true
                                  << true << start;
    QTest::newRow("special size off again") << QStringList{QStringLiteral("Check1"), QStringLiteral("Check1")}
                                            << false << true << false << true << false << start;
    QTest::newRow("names as links") << QStringList{QStringLiteral("Check2")} << true << true << false << false
                                    << false << start;
    QTest::newRow("names as links over the special size")
        << QStringList{QStringLiteral("Check1"), QStringLiteral("Check2")} << true << true << false << false
        << false << start;
    QTest::newRow("names as links off: size enabled, not checked")
        << QStringList{QStringLiteral("Check1"), QStringLiteral("Check2"), QStringLiteral("Check2")} << false
        << true << false << true << false << start;
    QTest::newRow("the disabled size box takes no click")
        << QStringList{QStringLiteral("Check2"), QStringLiteral("Check1")} << true << true << false << false
        << false << start;
    QTest::newRow("special size, then archives")
        << QStringList{QStringLiteral("Check1"), QStringLiteral("Option2")} << true << false << false << false
        << false << archives;
    QTest::newRow("archives, then graphics again")
        << QStringList{QStringLiteral("Check1"), QStringLiteral("Option2"), QStringLiteral("Option1")}
        << false << true << false << true << false << graphics;
    QTest::newRow("HTML") << QStringList{QStringLiteral("Option3")} << true << false << false << false
                          << false << html;
    QTest::newRow("media") << QStringList{QStringLiteral("Option4")} << true << false << false << false
                           << false << media;
    QTest::newRow("PDF, DOC") << QStringList{QStringLiteral("Option5")} << true << false << false << false
                              << false << documents;
    QTest::newRow("text") << QStringList{QStringLiteral("Option6")} << true << false << false << false
                          << false << text;
    QTest::newRow("HTML, then media") << QStringList{QStringLiteral("Option3"), QStringLiteral("Option4")}
                                      << true << false << false << false << false << media;
    QTest::newRow("names as links, media, graphics")
        << QStringList{QStringLiteral("Check2"), QStringLiteral("Option4"), QStringLiteral("Option1")}
        << false << true << false << true << false << graphics;
    QTest::newRow("the disabled link box takes no click")
        << QStringList{QStringLiteral("Option6"), QStringLiteral("Check2")} << true << false << false << false
        << false << text;
}

void TestOptionInterlocks::linkAndSizeGroup()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, check2Checked);
    QFETCH(bool, check2Enabled);
    QFETCH(bool, check1Checked);
    QFETCH(bool, check1Enabled);
    QFETCH(bool, sizeBoxesEnabled);
    QFETCH(QString, pattern);

    WindowFixture f;
    for (const QString &name : clicks)
        f.click(name);
    QCOMPARE(f.box(QStringLiteral("Check2"))->isChecked(), check2Checked);
    QCOMPARE(f.box(QStringLiteral("Check2"))->isEnabled(), check2Enabled);
    QCOMPARE(f.box(QStringLiteral("Check1"))->isChecked(), check1Checked);
    QCOMPARE(f.box(QStringLiteral("Check1"))->isEnabled(), check1Enabled);
    QCOMPARE(f.edit(QStringLiteral("Text3"))->isEnabled(), sizeBoxesEnabled);
    QCOMPARE(f.edit(QStringLiteral("Text4"))->isEnabled(), sizeBoxesEnabled);
    QCOMPARE(f.control<FileList>(QStringLiteral("File1"))->pattern(), pattern);
    // The size boxes keep their texts through every change.
    QCOMPARE(f.edit(QStringLiteral("Text3"))->text(), QStringLiteral("120"));
    QCOMPARE(f.edit(QStringLiteral("Text4"))->text(), QStringLiteral("90"));
    // The record follows the boxes.
    QCOMPARE(f.window->pageOptions().namesAsLinks, check2Checked);
    QCOMPARE(f.window->pageOptions().customImageSize, check1Checked);
}

// A change made by code runs the box's rules nested, as a click would, also on a disabled box.
void TestOptionInterlocks::changesFromCodeRunTheHandlers()
{
    WindowFixture f;
    f.click(QStringLiteral("Check1"));
    QVERIFY(f.edit(QStringLiteral("Text3"))->isEnabled());
    f.box(QStringLiteral("Check2"))->setChecked(true);
    QVERIFY(!f.box(QStringLiteral("Check1"))->isChecked());
    QVERIFY(!f.edit(QStringLiteral("Text3"))->isEnabled());

    f.box(QStringLiteral("Check7"))->setChecked(true);
    f.box(QStringLiteral("Check8"))->setChecked(true);
    QVERIFY(!f.box(QStringLiteral("Check7"))->isChecked());
    // Setting the state a box already has runs nothing.
    f.box(QStringLiteral("Check8"))->setChecked(true);
    QVERIFY(f.box(QStringLiteral("Check8"))->isChecked());
    QVERIFY(!f.box(QStringLiteral("Check7"))->isChecked());
}

void TestOptionInterlocks::rulesOfTheRecord_data()
{
    addOptionRuleRows();
}

// The rules that orvanta-page keeps too, each step a click: a box is clicked only where its state is to
// change, and a disabled box takes no click.
void TestOptionInterlocks::rulesOfTheRecord()
{
    QFETCH(OptionSteps, steps);
    QFETCH(QStringList, switchedOn);
    QFETCH(FileType, type);

    WindowFixture f;
    const QString picture = f.startFolder.filePath(QStringLiteral("sky.jpg"));
    for (const OptionStep &step : steps) {
        switch (step.kind) {
        case OptionStep::SwitchOn:
        case OptionStep::SwitchOff: {
            const QString box = boxOf(step.field);
            if (f.box(box)->isChecked() != (step.kind == OptionStep::SwitchOn))
                f.click(box);
            break;
        }
        case OptionStep::ChooseType:
            f.click(QLatin1String(fileTypeButton(step.type).objectName));
            break;
        case OptionStep::PickPicture:
            f.fileDialog.chooseNext(picture);
            f.click(QStringLiteral("Check3"));
            QCOMPARE(f.fileDialog.pending(), 0);
            break;
        }
    }
    const PageOptions options = f.window->pageOptions();
    QCOMPARE(switchesOn(options), switchedOn);
    QCOMPARE(options.fileType, type);
}

QTEST_MAIN(TestOptionInterlocks)
#include "test_option_interlocks.moc"
