// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The message boxes show every text as plain text: a folder or file name that looks like markup is
// shown as it stands, never read as markup (which could load a file, wait on a pipe or swallow the
// line breaks), and the question box answers Да or Нет.
#include "platform/gui/qt_message_boxes.h"
#include "platform/qt_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// What the box showed, taken while it was open.
struct Shown
{
    // Stays false when no message box was the active modal window as the timer fired; the other
    // fields then keep their defaults and say nothing about a box.
    bool found = false;
    // Both formats start as AutoText, not the expected PlainText, so a value that was never read
    // fails the comparison.
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString text;
    QString labelText;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Looks at the box as soon as it is open, then presses the button the test names (or Escape).
Shown inspectNextBox(const std::function<void()> &show, QMessageBox::StandardButton press)
{
    Shown shown;
    // Queued before the box is shown, because show() blocks until the box closes. The box's own
    // event loop runs this lambda, which fills the result through its reference.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.found = true;
        shown.format = box->textFormat();
        shown.text = box->text();
        shown.title = box->windowTitle();
        shown.icon = box->icon();
        // This is the object name Qt gives the label that draws the text. Reading it checks what
        // is displayed as well as the property set on the box.
        if (const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
            shown.labelFormat = label->textFormat();
            shown.labelText = label->text();
        }
        for (QAbstractButton *button : box->buttons())
            shown.buttons.append(button->text());
        // NoButton, or a button the box does not have, leads to Escape. The box has to be closed
        // one way or the other, or show() would not return.
        if (QAbstractButton *button = press == QMessageBox::NoButton ? nullptr : box->button(press))
            button->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    show();
    return shown;
}

enum class Kind
{
    Warning,
    Information,
    Question
};

} // namespace

// Lets Kind be stored in a QVariant, which the test data table needs. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class TestQtMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this once before the tests. The captions that questionAnswers expects depend on
    // these translations being installed before a box is made.
    void initTestCase() { platform::installRussianQtTexts(*qApp); }
    void textsArePlain_data();
    void textsArePlain();
    void questionAnswers_data();
    void questionAnswers();
};

void TestQtMessageBoxes::textsArePlain_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("text");

    // The names that crashed or hung the program, with sources that cannot harm a failing test.
    const QStringList names = {
        QStringLiteral(
            "Не удалось сохранить страницу «/home/u/<img src=/nonexistent/orvanta-zero>/index.html»."),
        QStringLiteral("В папке «/tmp/<img src=/nonexistent/orvanta/fifo>» есть файлы"),
        QStringLiteral("«<img width=300 height=300 src=x>.jpg»"),
        QStringLiteral("«/home/u/<b>Bold»\nпервая строка\nвторая строка"),
        QStringLiteral("<html><body><h1>a page as a name</h1></body></html>"),
        QStringLiteral("&amp; &lt;b&gt; and a tab\there"),
    };
    const QList<QPair<Kind, const char *>> kinds = {
        {Kind::Warning, "warning"}, {Kind::Information, "information"}, {Kind::Question, "question"}};
    // Every text is tried in every kind of box: 3 kinds and 6 texts give 18 rows, from "warning,
    // text 0" to "question, text 5".
    for (const auto &kind : kinds) {
        for (qsizetype i = 0; i < names.size(); ++i)
            QTest::addRow("%s, text %d", kind.second, int(i)) << kind.first << names.at(i);
    }
}

void TestQtMessageBoxes::textsArePlain()
{
    QFETCH(Kind, kind);
    QFETCH(QString, text);

    platform::QtMessageBoxes boxes;
    // The title carries markup too and must come back unchanged.
    const QString title = QStringLiteral("<b>index</b>.html");
    // The call returns only after the box has closed. A question is closed with No, the other two
    // kinds with Ok.
    const Shown shown = inspectNextBox(
        [&] {
            switch (kind) {
            case Kind::Warning:
                boxes.warning(title, text);
                break;
            case Kind::Information:
                boxes.information(title, text);
                break;
            case Kind::Question:
                boxes.question(title, text);
                break;
            }
        },
        kind == Kind::Question ? QMessageBox::No : QMessageBox::Ok);

    QVERIFY(shown.found);
    QCOMPARE(shown.format, Qt::PlainText);
    QCOMPARE(shown.labelFormat, Qt::PlainText);
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.labelText, text);
    QCOMPARE(shown.title, title);
    const QMessageBox::Icon icon = kind == Kind::Warning       ? QMessageBox::Warning
                                   : kind == Kind::Information ? QMessageBox::Information
                                                               : QMessageBox::Question;
    QCOMPARE(shown.icon, icon);
}

void TestQtMessageBoxes::questionAnswers_data()
{
    // The button travels through the table as an int and is cast back to StandardButton when the
    // box is inspected.
    QTest::addColumn<int>("press");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Да") << int(QMessageBox::Yes) << true;
    QTest::newRow("Нет") << int(QMessageBox::No) << false;
    // NoButton makes inspectNextBox press Escape, and leaving the question that way must count as
    // No.
    QTest::newRow("closed with Escape") << int(QMessageBox::NoButton) << false;
}

void TestQtMessageBoxes::questionAnswers()
{
    QFETCH(int, press);
    QFETCH(bool, yes);

    platform::QtMessageBoxes boxes;
    // Starts as the opposite of the expected answer, so the comparison fails if question() never
    // ran: in the "Да" row it starts false and must become true.
    bool answer = !yes;
    const Shown shown = inspectNextBox(
        [&] {
            answer = boxes.question(QStringLiteral("Orvanta"), QStringLiteral("Файл «/tmp/index.html» уже "
                                                                              "существует. Заменить его?"));
        },
        QMessageBox::StandardButton(press));
    QVERIFY(shown.found);
    QCOMPARE(answer, yes);
    QCOMPARE(shown.buttons.size(), 2);
    // The ampersand only marks the shortcut letter, so the caption may come with or without it.
    // The list is searched for a whole caption, not for part of one.
    QVERIFY2(shown.buttons.contains(QStringLiteral("&Да")) || shown.buttons.contains(QStringLiteral("Да")),
             qPrintable(shown.buttons.join(QLatin1Char(','))));
    QVERIFY2(shown.buttons.contains(QStringLiteral("&Нет")) || shown.buttons.contains(QStringLiteral("Нет")),
             qPrintable(shown.buttons.join(QLatin1Char(','))));
}

QTEST_MAIN(TestQtMessageBoxes)
#include "test_qt_message_boxes.moc"
