// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The rules between the options of a record, as the window's boxes and orvanta-page keep them, and the
// check of a page's name.
#include "run/option_rules.h"

#include "page/file_types.h"
#include "support/option_rule_cases.h"

#include <QTest>

// Drives the option rules through plain PageOptions records, without a window. One group replays a
// sequence of steps and compares the switches and the file type left at the end; another makes a
// single setSwitch call on a prepared record and checks both its answer and the flag. The name
// check stands apart: it takes a text and gives back a refusal, empty when the name will do. Each
// test builds its own record, so the rows share no state.
class TestOptionRules : public QObject
{
    Q_OBJECT

private slots:
    void rulesOfTheRecord_data();
    void rulesOfTheRecord();
    void lockedSwitchIsLeft_data();
    void lockedSwitchIsLeft();
    void pictureWithoutAFileSwitchesNothingOff();
    void fileNameRefusal_data();
    void fileNameRefusal();
};

// The columns come from the shared helper too, so they must keep the names and types that
// rulesOfTheRecord fetches: steps, switchedOn and type.
void TestOptionRules::rulesOfTheRecord_data()
{
    addOptionRuleRows();
}

void TestOptionRules::rulesOfTheRecord()
{
    QFETCH(OptionSteps, steps);
    QFETCH(QStringList, switchedOn);
    QFETCH(FileType, type);

    PageOptions options;
    // The steps work on one record in turn, so a rule meets the state the earlier steps left, and
    // their order is part of the case.
    for (const OptionStep &step : steps) {
        switch (step.kind) {
        case OptionStep::SwitchOn:
        case OptionStep::SwitchOff:
            // The answer of setSwitch is not looked at here: a step that is refused shows itself
            // in the final list of switches.
            run::setSwitch(options, step.switchField().flag, step.kind == OptionStep::SwitchOn);
            break;
        case OptionStep::ChooseType:
            run::chooseFileType(options, step.type);
            break;
        case OptionStep::PickPicture:
            // The path is set before the switch goes on, because the switch without a picture
            // leaves the colour chooser alone, as pictureWithoutAFileSwitchesNothingOff checks.
            options.backgroundImagePath = QStringLiteral("/pictures/sky.jpg");
            options.backgroundImageName = QStringLiteral("sky.jpg");
            run::setSwitch(options, &PageOptions::useBackgroundImage, true);
            break;
        }
    }
    QCOMPARE(switchesOn(options), switchedOn);
    QCOMPARE(options.fileType, type);
}

// A switch that the window's box would not take now is left, and says so.
void TestOptionRules::lockedSwitchIsLeft_data()
{
    QTest::addColumn<FileType>("type");
    QTest::addColumn<bool>("namesAsLinks");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("taken");

    QTest::newRow("special size while names are links")
        << FileType::Graphics << true << QStringLiteral("customImageSize") << true << false;
    QTest::newRow("special size off while names are links")
        << FileType::Graphics << true << QStringLiteral("customImageSize") << false << true;
    QTest::newRow("names as links off for graphics")
        << FileType::Graphics << true << QStringLiteral("namesAsLinks") << false << true;
    // The same step as in the row above, but for archives the links cannot be switched off: the
    // answer is false and the flag stays on.
    QTest::newRow("names as links off for archives")
        << FileType::Archives << true << QStringLiteral("namesAsLinks") << false << false;
    // The switch is on already and the call still answers true: the answer tells that the value is
    // accepted, not that it changed.
    QTest::newRow("names as links on for text")
        << FileType::Text << true << QStringLiteral("namesAsLinks") << true << true;
}

void TestOptionRules::lockedSwitchIsLeft()
{
    QFETCH(FileType, type);
    QFETCH(bool, namesAsLinks);
    QFETCH(QString, field);
    QFETCH(bool, on);
    QFETCH(bool, taken);

    PageOptions options;
    // The fields are set directly, not through chooseFileType and setSwitch, so no rule changes
    // the row's combination before the call under test.
    options.fileType = type;
    options.namesAsLinks = namesAsLinks;
    // The result is used without a check, so a row's field must be a name that findPageOptionField
    // knows.
    bool PageOptions::*flag = findPageOptionField(field)->flag;
    const bool before = options.*flag;
    QCOMPARE(run::setSwitch(options, flag, on), taken);
    QCOMPARE(options.*flag, taken ? on : before);
}

// The window's picture box without a picture is unchecked again and leaves the colour chooser; the record
// keeps the switch for the run's guard to tell of.
void TestOptionRules::pictureWithoutAFileSwitchesNothingOff()
{
    PageOptions options;
    // The chooser goes on first, so that the picture switch has something it could switch off.
    run::setSwitch(options, &PageOptions::colorChooser, true);
    QVERIFY(run::setSwitch(options, &PageOptions::useBackgroundImage, true));
    QVERIFY(options.useBackgroundImage);
    QVERIFY(options.colorChooser);
}

void TestOptionRules::fileNameRefusal_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("refusal");

    // The refusals are compared word for word, so a change of their wording has to be made here as
    // well.
    const QString slash =
        QStringLiteral("Имя файла «%1» содержит знак «/»: страница пишется только в выбранную "
                       "папку. Уберите этот знак из имени.");
    const QString dots = QStringLiteral("Имя файла «%1» не годится: так называется папка, а не страница.");
    QTest::newRow("plain") << QStringLiteral("index") << QString();
    QTest::newRow("empty: the page is \".html\"") << QString() << QString();
    QTest::newRow("Cyrillic, blanks and dots") << QStringLiteral("мой альбом.2026") << QString();
    QTest::newRow("parent folder") << QStringLiteral("../index") << slash.arg(QStringLiteral("../index"));
    QTest::newRow("subfolder") << QStringLiteral("pages/index") << slash.arg(QStringLiteral("pages/index"));
    QTest::newRow("dot") << QStringLiteral(".") << dots.arg(QStringLiteral("."));
    QTest::newRow("two dots") << QStringLiteral("..") << dots.arg(QStringLiteral(".."));
    // Just the whole names "." and ".." are refused as folders; more dots, or dots inside a name
    // as in the row with Cyrillic, pass.
    QTest::newRow("three dots are a name") << QStringLiteral("...") << QString();
#ifdef Q_OS_WIN
    // The backslash separates folders on Windows; elsewhere it is an ordinary character of a name,
    // so the row is built for Windows alone.
    QTest::newRow("backslash") << QStringLiteral("a\\b")
                               << QStringLiteral(
                                      "Имя файла «a\\b» содержит знак «\\»: страница пишется только в "
                                      "выбранную папку. Уберите этот знак из имени.");
#endif
    // The system would end the name at the null character and write another file than the one named.
    QTest::newRow("null character")
        << QStringLiteral("index") + QChar(0) + QStringLiteral("x")
        << QStringLiteral(
               "Имя файла содержит нулевой знак: такого имени не бывает. Уберите этот знак из имени.");
}

void TestOptionRules::fileNameRefusal()
{
    QFETCH(QString, fileName);
    QFETCH(QString, refusal);
    QCOMPARE(run::fileNameRefusal(fileName), refusal);
}

QTEST_GUILESS_MAIN(TestOptionRules)
#include "test_option_rules.moc"
