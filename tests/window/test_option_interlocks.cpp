// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The rules between options: the pairs of boxes that exclude each other and the link and size group
// with the file-type buttons, each as a table of user actions and the state they lead to.
#include "support/window_fixture.h"

#include "page/page_option_fields.h"
#include "support/option_button.h"
#include "support/option_rule_cases.h"

namespace {

// The record's switches whose check boxes are checked.
Switches checkedSwitches(const WindowFixture &f)
{
    // The boxes on the screen are asked here, not the window's record, so a box that shows
    // something else than the record holds is caught. The result follows the order of
    // pageOptionFields(), not the order of the clicks.
    Switches checked;
    for (const PageOptionField &field : pageOptionFields()) {
        // The kind is tested first: only a field of kind Switch is looked up by its flag, and the
        // other kinds are passed over.
        if (field.kind == FieldKind::Switch && f.switchOf(field.flag)->isChecked())
            checked << field.flag;
    }
    return checked;
}

// Pointers to members name a switch without needing a PageOptions object. The tables use the same
// constant as a box to click and as an expected state.
constexpr auto customImageSize = &PageOptions::customImageSize;
constexpr auto namesAsLinks = &PageOptions::namesAsLinks;
constexpr auto colorChooser = &PageOptions::colorChooser;
constexpr auto shadowTitle = &PageOptions::shadowTitle;
constexpr auto wavyTitle = &PageOptions::wavyTitle;
constexpr auto scrollingStatus = &PageOptions::scrollingStatus;
constexpr auto fixedStatus = &PageOptions::fixedStatus;
constexpr auto openWhenDone = &PageOptions::openWhenDone;

} // namespace

// Qt Test runs the slots in the order declared here and pairs each one with the _data slot of the
// same name, once per row. Every test builds its own WindowFixture, so no row sees the clicks of
// another.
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

// clicks: boxes the user clicks in this order; checked: every box checked afterwards, by its switch.
void TestOptionInterlocks::exclusivePairs_data()
{
    // The column names must match the QFETCH names in exclusivePairs(), and each row must stream
    // its values in the order and with the exact types declared here.
    QTest::addColumn<OptionButtons>("clicks");
    QTest::addColumn<Switches>("checked");

    // openWhenDone is expected although the row never clicks it, because its box is checked from
    // the start. The second click checks the wavy title and thereby unchecks the shadowed one.
    QTest::newRow("wavy title while shadowed")
        << OptionButtons{shadowTitle, wavyTitle} << Switches{wavyTitle, openWhenDone};
    QTest::newRow("shadowed title while wavy")
        << OptionButtons{wavyTitle, shadowTitle} << Switches{shadowTitle, openWhenDone};
    QTest::newRow("scrolling status while fixed")
        << OptionButtons{fixedStatus, scrollingStatus} << Switches{scrollingStatus, openWhenDone};
    QTest::newRow("fixed status while scrolling")
        << OptionButtons{scrollingStatus, fixedStatus} << Switches{fixedStatus, openWhenDone};
    // The pairs are interleaved to show that they do not disturb each other: shadow and scrolling
    // go on, then wavy clears shadow and fixed clears scrolling, which leaves wavy and fixed.
    QTest::newRow("both pairs at once") << OptionButtons{shadowTitle, scrollingStatus, wavyTitle, fixedStatus}
                                        << Switches{wavyTitle, fixedStatus, openWhenDone};
    // The second click on a box unchecks it. Here shadow goes on and off again, its partner wavy
    // must not come on in its place, and the two boxes clicked in between stay checked.
    QTest::newRow("unchecking the shadowed title changes nothing else")
        << OptionButtons{shadowTitle, scrollingStatus, colorChooser, shadowTitle}
        << Switches{colorChooser, scrollingStatus, openWhenDone};
    QTest::newRow("unchecking the wavy title changes nothing else")
        << OptionButtons{wavyTitle, fixedStatus, wavyTitle} << Switches{fixedStatus, openWhenDone};
    QTest::newRow("unchecking the status boxes changes nothing else")
        << OptionButtons{shadowTitle, scrollingStatus, scrollingStatus, fixedStatus, fixedStatus}
        << Switches{shadowTitle, openWhenDone};
    QTest::newRow("unchecking the colour chooser changes nothing else")
        << OptionButtons{colorChooser, &PageOptions::blockRightClick, colorChooser}
        << Switches{&PageOptions::blockRightClick, openWhenDone};
    // Six boxes are clicked but five are expected: openWhenDone starts checked, so its single
    // click takes it out of the set.
    QTest::newRow("the boxes without rules stand alone")
        << OptionButtons{&PageOptions::insertDate, &PageOptions::linksInNewWindow,
                         &PageOptions::openAlert,  &PageOptions::blockRightClick,
                         &PageOptions::closeAlert, openWhenDone}
        << Switches{&PageOptions::insertDate, &PageOptions::linksInNewWindow, &PageOptions::openAlert,
                    &PageOptions::blockRightClick, &PageOptions::closeAlert};
}

void TestOptionInterlocks::exclusivePairs()
{
    QFETCH(OptionButtons, clicks);
    QFETCH(Switches, checked);

    WindowFixture f;
    for (const OptionButton &button : clicks)
        f.click(button);
    QCOMPARE(switchNames(checkedSwitches(f)), switchNames(checked));
    // None of the boxes in this table may open the file dialog, whether it is clicked or changed
    // by its partner's rule.
    QVERIFY(f.fileDialog.showings().isEmpty());
}

// clicks: boxes and file-type buttons the user clicks in this order; then the state of the link and
// size group and the list's pattern.
void TestOptionInterlocks::linkAndSizeGroup_data()
{
    QTest::addColumn<OptionButtons>("clicks");
    // The five bool columns are told apart by position alone. Two swapped values in a row still
    // compile and simply expect another state, so keep the order: link checked, link enabled, size
    // checked, size enabled, size boxes enabled.
    QTest::addColumn<bool>("namesAsLinksChecked");
    QTest::addColumn<bool>("namesAsLinksEnabled");
    QTest::addColumn<bool>("customSizeChecked");
    QTest::addColumn<bool>("customSizeEnabled");
    QTest::addColumn<bool>("sizeBoxesEnabled");
    QTest::addColumn<QString>("pattern");

    // The list starts with four image patterns, while a click on the Graphics button gives six,
    // with png and tiff added. A row that ends on Graphics therefore expects a different pattern
    // from one that never touches the file types.
    const QString start = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp");
    const QString graphics = QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.tiff");
    const QString archives = QStringLiteral("*.zip;*.rar;*.arj;*.lzh");
    const QString html = QStringLiteral("*.htm;*.html;*.shtml");
    const QString media = QStringLiteral("*.wav;*.avi;*.mp3;*.mid;*.mpeg;*.mpg");
    const QString documents = QStringLiteral("*.pdf;*.doc;*.rtf");
    const QString text = QStringLiteral("*.txt;*.nfo;*.diz");

    QTest::newRow("start") << OptionButtons{} << false << true << false << true << false << start;
    QTest::newRow("special size") << OptionButtons{customImageSize} << false << true << true << true << true
                                  << start;
    QTest::newRow("special size off again") << OptionButtons{customImageSize, customImageSize} << false
                                            << true << false << true << false << start;
    QTest::newRow("names as links") << OptionButtons{namesAsLinks} << true << true << false << false << false
                                    << start;
    QTest::newRow("names as links over the special size")
        << OptionButtons{customImageSize, namesAsLinks} << true << true << false << false << false << start;
    // Turning the links on unchecks and disables the size box. Turning them off only enables it
    // again: the earlier check is not restored, so the width and height boxes stay disabled.
    QTest::newRow("names as links off: size enabled, not checked")
        << OptionButtons{customImageSize, namesAsLinks, namesAsLinks} << false << true << false << true
        << false << start;
    // If the click on the disabled box landed, the size would be checked and the third value would
    // be true.
    QTest::newRow("the disabled size box takes no click")
        << OptionButtons{namesAsLinks, customImageSize} << true << true << false << false << false << start;
    // A type other than graphics forces the links on and locks that box, so checked and enabled
    // differ here: true, then false. The size loses both its check and its availability.
    QTest::newRow("special size, then archives") << OptionButtons{customImageSize, FileType::Archives} << true
                                                 << false << false << false << false << archives;
    // Going back to graphics unlocks both boxes and leaves both unchecked, so the special size
    // chosen at first is lost.
    QTest::newRow("archives, then graphics again")
        << OptionButtons{customImageSize, FileType::Archives, FileType::Graphics} << false << true << false
        << true << false << graphics;
    QTest::newRow("HTML") << OptionButtons{FileType::Html} << true << false << false << false << false
                          << html;
    QTest::newRow("media") << OptionButtons{FileType::Media} << true << false << false << false << false
                           << media;
    QTest::newRow("PDF, DOC") << OptionButtons{FileType::PdfDoc} << true << false << false << false << false
                              << documents;
    QTest::newRow("text") << OptionButtons{FileType::Text} << true << false << false << false << false
                          << text;
    QTest::newRow("HTML, then media") << OptionButtons{FileType::Html, FileType::Media} << true << false
                                      << false << false << false << media;
    // The links were checked by the user before media forced them, yet the return to graphics
    // unchecks them all the same: the user's own choice is not remembered.
    QTest::newRow("names as links, media, graphics")
        << OptionButtons{namesAsLinks, FileType::Media, FileType::Graphics} << false << true << false << true
        << false << graphics;
    QTest::newRow("the disabled link box takes no click")
        << OptionButtons{FileType::Text, namesAsLinks} << true << false << false << false << false << text;
}

void TestOptionInterlocks::linkAndSizeGroup()
{
    QFETCH(OptionButtons, clicks);
    QFETCH(bool, namesAsLinksChecked);
    QFETCH(bool, namesAsLinksEnabled);
    QFETCH(bool, customSizeChecked);
    QFETCH(bool, customSizeEnabled);
    QFETCH(bool, sizeBoxesEnabled);
    QFETCH(QString, pattern);

    WindowFixture f;
    for (const OptionButton &button : clicks)
        f.click(button);
    QCOMPARE(f.namesAsLinks()->isChecked(), namesAsLinksChecked);
    QCOMPARE(f.namesAsLinks()->isEnabled(), namesAsLinksEnabled);
    QCOMPARE(f.customImageSize()->isChecked(), customSizeChecked);
    QCOMPARE(f.customImageSize()->isEnabled(), customSizeEnabled);
    // One column serves both boxes, since width and height are enabled and disabled together.
    QCOMPARE(f.imageWidth()->isEnabled(), sizeBoxesEnabled);
    QCOMPARE(f.imageHeight()->isEnabled(), sizeBoxesEnabled);
    QCOMPARE(f.files()->pattern(), pattern);
    // The size boxes keep their texts through every change.
    QCOMPARE(f.imageWidth()->text(), QStringLiteral("120"));
    // No row types into the size boxes, so 120 and 90 are the texts they start with. Disabling a
    // box must not clear or reset its text.
    QCOMPARE(f.imageHeight()->text(), QStringLiteral("90"));
    // The record follows the boxes.
    QCOMPARE(f.window->pageOptions().namesAsLinks, namesAsLinksChecked);
    QCOMPARE(f.window->pageOptions().customImageSize, customSizeChecked);
}

// A change made by code runs the box's rules nested, as a click would, also on a disabled box.
void TestOptionInterlocks::changesFromCodeRunTheHandlers()
{
    WindowFixture f;
    f.click(f.customImageSize());
    // This makes sure the special size is in force first, otherwise the two checks after the next
    // change would pass without any rule having run.
    QVERIFY(f.imageWidth()->isEnabled());
    // In Qt, setChecked() emits toggled() but not clicked(), so the rules have to hang on the
    // change of state. The results are checked with no event loop in between: the rules must have
    // finished when the call returns.
    f.namesAsLinks()->setChecked(true);
    QVERIFY(!f.customImageSize()->isChecked());
    QVERIFY(!f.imageWidth()->isEnabled());

    f.shadowTitle()->setChecked(true);
    f.wavyTitle()->setChecked(true);
    QVERIFY(!f.shadowTitle()->isChecked());
    // Setting the state a box already has runs nothing.
    f.wavyTitle()->setChecked(true);
    QVERIFY(f.wavyTitle()->isChecked());
    QVERIFY(!f.shadowTitle()->isChecked());
}

void TestOptionInterlocks::rulesOfTheRecord_data()
{
    // The rows come from a table outside this class. It has to supply the columns steps,
    // switchedOn and type that rulesOfTheRecord() fetches.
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
            bool PageOptions::*flag = step.switchField().flag;
            // A click toggles, so clicking a box already in the wanted state would turn it the
            // wrong way: SwitchOn for openWhenDone, checked from the start, must click nothing.
            // The state is read at each step because earlier steps may have changed this box
            // through a rule.
            if (f.switchOf(flag)->isChecked() != (step.kind == OptionStep::SwitchOn))
                f.click(flag);
            break;
        }
        case OptionStep::ChooseType:
            f.click(step.type);
            break;
        case OptionStep::PickPicture:
            // The answer has to be queued before the click, as the dialog is asked while the click
            // is handled.
            f.fileDialog.chooseNext(picture);
            f.click(&PageOptions::useBackgroundImage);
            // The click must have used up the queued answer. One left over would be given to a
            // later dialog and blur which step went wrong.
            QCOMPARE(f.fileDialog.pending(), 0);
            break;
        }
    }
    // Only the state after the last step is compared. It is taken from the window's record, not
    // from the boxes.
    const PageOptions options = f.window->pageOptions();
    QCOMPARE(switchesOn(options), switchedOn);
    QCOMPARE(options.fileType, type);
}

// The macro supplies main(). The moc output is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestOptionInterlocks)
#include "test_option_interlocks.moc"
