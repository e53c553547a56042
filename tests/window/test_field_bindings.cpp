// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Which control holds each field of the page options: the window's record follows every control that
// holds a field, leaves the folder and the marked files to the run, and a field that nothing holds,
// or that is held twice, is named before any page is written.
#include "support/window_fixture.h"

#include "page/file_types.h"
#include "page/page_option_fields.h"
#include "window/field_bindings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

// The tests look at the bindings from two sides. recordFollowsTheControl() changes one control of
// a real window and reads the record back, while problems() fills a bare FieldBindings without a
// window and reads its complaints. Both walk pageOptionFields(), so a field added to that table is
// taken up here without a new row being written by hand.
class TestFieldBindings : public QObject
{
    Q_OBJECT

private slots:
    void recordFollowsTheControl_data();
    void recordFollowsTheControl();
    void folderAndMarksAreLeftToTheRun();
    void problems_data();
    void problems();
};

// field: the field as the record names it; type: the file type whose button is clicked, for the
// file-type field.
void TestFieldBindings::recordFollowsTheControl_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("type");

    for (const PageOptionField &field : pageOptionFields()) {
        const QString name = QLatin1String(field.name);
        switch (field.kind) {
        case FieldKind::Text:
            // A text without a text box gets no row, since the test would have nothing to type
            // into. The question is put to the class, as no window exists yet.
            if (WindowControls::textBoxOf(field.text))
                QTest::newRow(field.name) << name << QString();
            break;
        case FieldKind::Switch:
            QTest::newRow(field.name) << name << QString();
            break;
        case FieldKind::FileType:
            for (const FileTypeEntry &entry : fileTypes) {
                // One row for each file type, named by field and type together so that the rows of
                // this one field can be told apart.
                QTest::addRow("%s %s", field.name, entry.name) << name << QString::fromLatin1(entry.name);
            }
            break;
        // Lists get no row; the test fails if one reaches it.
        case FieldKind::List:
            break;
        }
    }
}

void TestFieldBindings::recordFollowsTheControl()
{
    QFETCH(QString, field);
    QFETCH(QString, type);

    WindowFixture f;
    // The result is used without a check: the name was taken from the same table when the rows
    // were made, so the look-up finds it.
    const PageOptionField &changed = *findPageOptionField(field);
    // Taken before the control is touched, as the base that the changed field is then written
    // into.
    PageOptions expected = f.window->pageOptions();
    switch (changed.kind) {
    case FieldKind::Text: {
        QLineEdit *box = f.textOf(changed.text);
        // The box cuts what it is given to its maximum length, so the expected text is cut alike.
        // With a limit of 10, "pageTitle typed" would become "pageTitle " on both sides.
        const QString typed = QString(field + QStringLiteral(" typed")).left(box->maxLength());
        box->setText(typed);
        expected.*changed.text = typed;
        // Every other text of the record stays as it was.
        const PageOptions actual = f.window->pageOptions();
        // The loop includes the changed field itself, so this one comparison shows both that the
        // new text arrived and that no other text moved with it.
        for (const PageOptionField &text : pageOptionFields()) {
            if (text.kind == FieldKind::Text)
                QVERIFY2(actual.*text.text == expected.*text.text, text.name);
        }
        break;
    }
    case FieldKind::Switch: {
        QCheckBox *box = f.switchOf(changed.flag);
        // The opposite of the start state, so that the step below is a change whether the box
        // starts checked or not.
        const bool on = !box->isChecked();
        // The picture and sound boxes stay checked once a file is chosen.
        if (changed.flag == &PageOptions::useBackgroundImage ||
            changed.flag == &PageOptions::useBackgroundSound)
            f.fileDialog.chooseNext(QStringLiteral("/resources/chosen.jpg"));
        box->setChecked(on);
        // Looked at before the record, so that a box which a rule of the window switched back is
        // reported as that and not as a wrong record.
        QCOMPARE(box->isChecked(), on);
        QCOMPARE(f.window->pageOptions().*changed.flag, on);
        break;
    }
    case FieldKind::FileType: {
        FileType wanted = FileType::Graphics;
        // The value given above is only a start: the call writes the type named by the row into
        // it, and an unknown name ends the test here.
        QVERIFY(fileTypeFromName(type, wanted));
        // From another type first, so the button's click is a change.
        f.click(wanted == FileType::Text ? FileType::Html : FileType::Text);
        // For Graphics the two clicks are Text and then Graphics; for Text they are Html and then
        // Text.
        f.click(wanted);
        QVERIFY(f.fileTypeButton(wanted)->isChecked());
        QCOMPARE(f.window->pageOptions().*changed.fileType, wanted);
        break;
    }
    case FieldKind::List:
        QFAIL("no control holds a list");
    }
}

void TestFieldBindings::folderAndMarksAreLeftToTheRun()
{
    // Declared before the window, so it is destroyed after it and the window never outlasts the
    // folder object it lists.
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    WindowFixture f;
    f.open(folder.path());
    f.selectAll();
    // Shows that there are marks to leave out; without them the check for an empty selection below
    // would prove nothing.
    QCOMPARE(f.files()->markedItems().size(), 2);

    const PageOptions record = f.window->pageOptions();
    // The window has a folder open, yet the record's folder still equals that of a record just
    // constructed.
    QCOMPARE(record.folder, PageOptions().folder);
    QVERIFY(record.selectedEntries.isEmpty());
}

// leftOut: the field bound to nothing; twice: the field bound twice; named: the fields that the
// problems name, in the field table's order.
void TestFieldBindings::problems_data()
{
    QTest::addColumn<QString>("leftOut");
    QTest::addColumn<QString>("twice");
    QTest::addColumn<QStringList>("named");

    QTest::newRow("every field once") << QString() << QString() << QStringList{};
    QTest::newRow("a text left out") << QStringLiteral("pageTitle") << QString()
                                     << QStringList{QStringLiteral("pageTitle")};
    QTest::newRow("a text held elsewhere left out")
        << QStringLiteral("folder") << QString() << QStringList{QStringLiteral("folder")};
    QTest::newRow("a switch left out")
        << QStringLiteral("closeAlert") << QString() << QStringList{QStringLiteral("closeAlert")};
    QTest::newRow("the file type left out")
        << QStringLiteral("fileType") << QString() << QStringList{QStringLiteral("fileType")};
    QTest::newRow("the marked files left out")
        << QStringLiteral("selectedEntries") << QString() << QStringList{QStringLiteral("selectedEntries")};
    // The same switch is bound twice to the same check box; the field is named once in the
    // problems, not once for each binding.
    QTest::newRow("a switch bound twice")
        << QString() << QStringLiteral("wavyTitle") << QStringList{QStringLiteral("wavyTitle")};
    QTest::newRow("a text bound and held elsewhere")
        << QString() << QStringLiteral("statusText") << QStringList{QStringLiteral("statusText")};
    // fileName comes first although it is the field bound twice: the problems follow the field
    // table, not the kind of problem.
    QTest::newRow("one left out, another twice")
        << QStringLiteral("openWhenDone") << QStringLiteral("fileName")
        << QStringList{QStringLiteral("fileName"), QStringLiteral("openWhenDone")};
}

void TestFieldBindings::problems()
{
    QFETCH(QString, leftOut);
    QFETCH(QString, twice);
    QFETCH(QStringList, named);

    // One control of each kind serves all fields of that kind. The row without problems shows that
    // sharing a control is no problem in itself; what counts is how often a field is held.
    QLineEdit box;
    QCheckBox check;
    QRadioButton option;
    FieldBindings bindings;
    for (const PageOptionField &field : pageOptionFields()) {
        const QString name = QLatin1String(field.name);
        if (name == leftOut)
            continue;
        // Counts down, so a field named by twice passes with times at 2 and then 1, and any other
        // field only with 1. A doubled text is therefore first held elsewhere and then bound to
        // the box, which is the mix that the statusText row needs.
        for (int times = name == twice ? 2 : 1; times > 0; --times) {
            switch (field.kind) {
            case FieldKind::Text:
                if (times == 2)
                    bindings.holdElsewhere(field.text);
                else
                    bindings.bindText(field.text, box);
                break;
            case FieldKind::Switch:
                bindings.bindSwitch(field.flag, check);
                break;
            case FieldKind::FileType:
                // One button is enough here: a file type field with buttons for only some types is
                // not among the problems.
                bindings.bindFileType(field.fileType, {{FileType::Graphics, &option}});
                break;
            case FieldKind::List:
                bindings.holdElsewhere(field.list);
                break;
            }
        }
    }

    const QStringList found = bindings.problems();
    // Compared first because a failure returns from the test, which keeps at(i) in range for both
    // lists below.
    QCOMPARE(found.size(), named.size());
    // The colon closes the name, so a field whose name merely begins with the expected one does
    // not match. The wording after it is left open.
    for (qsizetype i = 0; i < found.size(); ++i)
        QVERIFY2(found.at(i).startsWith(named.at(i) + QLatin1Char(':')), qPrintable(found.at(i)));
}

QTEST_MAIN(TestFieldBindings)
#include "test_field_bindings.moc"
