// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The window as it starts: size, caption, icon, tabs, every control's caption, start value, limit,
// tooltip, enabling and place, captions that fit their controls, and the focus order of each tab.
#include "support/window_fixture.h"

#include "page/page_options.h"
#include "platform/system_drives.h"
#include "support/program_version.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

// Checks a freshly built main window against fixed tables, one Qt Test slot per aspect. The
// data-driven slots pair a function that fills rows with a body that fetches one row, builds its
// own WindowFixture and looks the control up by object name, so no row sees what another did to
// the window. Expected places are written in twips and pass through twipsRect before they are
// compared with widget geometry. Only focusOrder calls show and activates the window, because
// walking the controls with the Tab key needs real keyboard focus.
class TestForm1Layout : public QObject
{
    Q_OBJECT

private slots:
    void windowItself();
    void tabs();
    // Qt Test pairs the two slots by name: startState_data runs first, then startState runs once
    // for each row it added. Renaming one without the other breaks the pair.
    void startState_data();
    void startState();
    void places_data();
    void places();
    void captionsFit_data();
    void captionsFit();
    void fontHasCyrillic();
    void lengthLimits_data();
    void lengthLimits();
    void startRecordIsTheDefaultRecord();
    void listsStartOnTheStartFolder();
    void focusOrder_data();
    void focusOrder();

private:
    // The object name doubles as the row name, so a failure names the control and a single row can
    // be run alone, for instance places:Command1. The four numbers are twips measured from the top
    // left corner of the named parent.
    static void addPlace(const char *name, const char *parent, int left, int top, int width, int height)
    {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(parent)
                            << twipsRect(left, top, width, height);
    }
};

void TestForm1Layout::windowItself()
{
    WindowFixture f;
    Form1 &w = *f.window;
    QCOMPARE(w.windowTitle(), windowCaption());
    // Equal minimum and maximum sizes mean the user cannot resize the window. At 15 twips to the
    // pixel, 417 is 6255 twips: the tab control's left edge of 120, its width of 6015 and another
    // 120 to its right.
    QCOMPARE(w.minimumSize(), QSize(417, 383));
    QCOMPARE(w.maximumSize(), QSize(417, 383));
    const Qt::WindowFlags flags = w.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The maximize button has to be absent, not just disabled by the fixed size, so the flag
    // itself is tested.
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The icon must carry both sizes as pictures of their own; availableSizes does not count a
    // size that would only come from scaling.
    const QList<QSize> sizes = w.windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of slack covers integer rounding. On a screen 1920 wide the centre is 959; a
    // 417-pixel window placed at 751 has its centre at 959, and placed at 752 at 960, and both
    // pass.
    QVERIFY(qAbs(w.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(w.geometry().center().y() - screen.center().y()) <= 1);
}

void TestForm1Layout::tabs()
{
    WindowFixture f;
    QTabWidget *tabs = f.tabs();
    // Each caption ends in a space, and the comparison is exact, so a trimmed caption fails.
    const QStringList captions{QStringLiteral("Файлы "), QStringLiteral("Настройки "),
                               QStringLiteral("Java-Scripts "), QStringLiteral("Текст "),
                               QStringLiteral("О программе ")};
    // The names skip f5: the fifth tab holds f6. The frame name therefore cannot be worked out
    // from the tab index and needs this list, kept in the same order as the captions.
    const QStringList frames{QStringLiteral("f1"), QStringLiteral("f2"), QStringLiteral("f3"),
                             QStringLiteral("f4"), QStringLiteral("f6")};
    QCOMPARE(tabs->count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tabs->tabText(i), captions.at(i));
        // The frame must sit directly on its page. A frame of the same name deeper down, or on
        // another tab, does not count.
        auto *frame = tabs->widget(i)->findChild<QFrame *>(frames.at(i), Qt::FindDirectChildrenOnly);
        QVERIFY2(frame, qPrintable(frames.at(i)));
        // Just the size is compared here, so the first two numbers of the rectangle play no part.
        QCOMPARE(frame->size(), twipsRect(120, 360, 5775, 4575).size());
        QCOMPARE(frame->frameShape(), QFrame::Box);
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    }
    QCOMPARE(tabs->currentIndex(), 0);
    // The tab control takes the focus through its tab strip.
    QCOMPARE(f.window->focusWidget(), tabs->tabBar());
    QCOMPARE(tabs->geometry(), twipsRect(120, 120, 6015, 5055));
}

// caption: the caption or text; checked: -1 where the control has no check state.
void TestForm1Layout::startState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");

    // Most controls are enabled and have no tooltip, so those two columns have defaults and a row
    // spells them out only where it differs. Captions go through fromUtf8 because they hold
    // Cyrillic letters; object names are plain ASCII.
    auto row = [](const char *name, const char *caption, int checked, bool enabled = true,
                  const char *tip = "") {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption) << checked << enabled
                            << QString::fromUtf8(tip);
    };
    row("Command1", "Создать HTML файл", -1);
    // Both txtHEX boxes start disabled, and startState also expects them hidden by the beginning
    // of their names.
    row("txtHEX", "FFFFFF", -1, false);
    row("txtHEX2", "000000", -1, false);
    // One option of the six starts selected, the graphics one, which agrees with the file type and
    // the pattern that the later slots expect at the start.
    row("Option1", "Графика", 1);
    row("Option2", "Архивы", 0);
    row("Option3", "HTML", 0);
    row("Option4", "Медиа", 0);
    row("Option5", "PDF, DOC", 0);
    row("Option6", "Текст", 0);
    row("Command2", "Выделить всё", -1);
    row("Command3", "Очистить всё", -1);
    row("Check15", "Открыть файл после создания", 1);
    row("Check1", "Специальный размер для графики", 0);
    // The size boxes start disabled because Check1 starts unchecked; the focus rows for the
    // settings tab show them joining the order once it is checked. Their tooltips have a space at
    // either end, which the exact comparison keeps.
    row("Text3", "120", -1, false, " Ширина ");
    row("Label5", "x", -1);
    row("Text4", "90", -1, false, " Высота ");
    row("Check2", "В виде названия файла со ссылкой", 0);
    row("Check6", "Открывать ссылки в новом окне", 0);
    row("Check3", "Вставить фоновый рисунок", 0);
    row("Check10", "Вставить фоновый звук", 0);
    row("Check5", "Вставить текущую дату", 0);
    row("Label7", "Цвет фона", -1);
    row("Label8", "Цвет шрифта", -1);
    row("Check8", "Волнистый заголовок", 0);
    row("Check7", "Заголовок с тенью", 0);
    row("Check4", "Вставить выбор цвета фона", 0);
    row("Check13", "Текст в строке состояния", 0);
    row("Check9", "Анимация текста в строке состояния", 0);
    row("Check12", "Запретить правую кнопку мыши", 0);
    row("Check11", "Сообщение при открытии страницы", 0);
    row("Check14", "Сообщение при закрытии страницы", 0);
    row("Label1", "Имя файла:", -1);
    row("Text2", "index", -1);
    row("Label2", "Заголовок страницы:", -1);
    row("Text1", "Kelvane® Orvanta", -1);
    row("Label3", "Текст в строке состояния:", -1);
    row("Text7", "Kelvane® Orvanta", -1);
    row("Label16", "Текст при запрете правой кнопки мыши:", -1);
    row("Text10", "Kelvane® Orvanta", -1);
    row("Label9", "Текст при открытии страницы:", -1);
    row("Text5", "Kelvane® Orvanta", -1);
    row("Label10", "Текст при закрытии страницы:", -1);
    row("Text6", "Kelvane® Orvanta", -1);
}

void TestForm1Layout::startState()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(int, checked);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);

    WindowFixture f;
    QWidget *control = f.control<QWidget>(name);
    QString text;
    // QAbstractButton covers push buttons, option buttons and check boxes in one branch. The
    // checked column is looked at here alone; in the rows for labels and text boxes -1 is just a
    // filler.
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        text = button->text();
        // A row with -1 demands a button that cannot be checked. Command1 has -1, so the left side
        // is false and isCheckable must be false too; Check1 has 0, so it must be checkable and
        // off.
        QCOMPARE(checked >= 0, button->isCheckable());
        if (checked >= 0)
            QCOMPARE(int(button->isChecked()), checked);
        if (auto *box = qobject_cast<QCheckBox *>(control))
            QVERIFY(!box->isTristate());
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        text = edit->text();
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        text = label->text();
    } else {
        // A control of a kind not handled above would leave the text empty, so the row stops here
        // rather than compare a caption that was not read.
        QFAIL("unexpected kind of control");
    }
    QCOMPARE(text, caption);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->toolTip(), toolTip);
    // isHidden reports the control's own hidden state, not whether it can be seen now, so controls
    // on a tab that is not in front still count as shown. The prefix matches txtHEX and txtHEX2
    // alike.
    QCOMPARE(control->isHidden(), name.startsWith(QStringLiteral("txtHEX")));
}

void TestForm1Layout::places_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("place");

    addPlace("Command1", "Form1", 120, 5280, 6015, 375);
    // Both hex boxes lie below the window's lower edge: at 15 twips to the pixel a top of 5880 is
    // 392 pixels, and the window is 383 high.
    addPlace("txtHEX", "Form1", 6000, 5880, 1140, 285);
    addPlace("txtHEX2", "Form1", 6000, 6240, 1140, 255);
    addPlace("Drive1", "f1", 120, 240, 2655, 315);
    addPlace("Dir1", "f1", 120, 720, 2655, 2790);
    addPlace("Frame6", "f1", 135, 3480, 2655, 945);
    // The option buttons are children of Frame6, so their places count from its corner and not
    // from f1. They form two columns of three, at 120 and at 1320.
    addPlace("Option1", "Frame6", 120, 150, 1095, 255);
    addPlace("Option2", "Frame6", 120, 390, 975, 255);
    addPlace("Option6", "Frame6", 120, 630, 1095, 255);
    addPlace("Option3", "Frame6", 1320, 150, 855, 255);
    addPlace("Option4", "Frame6", 1320, 390, 855, 255);
    addPlace("Option5", "Frame6", 1320, 630, 1095, 255);
    addPlace("File1", "f1", 2880, 240, 2775, 3210);
    addPlace("Command2", "f1", 2880, 3600, 1335, 375);
    addPlace("Command3", "f1", 4320, 3600, 1335, 375);
    // Two lines, each one pixel high at 15 twips to the pixel, lie directly under each other, 4080
    // and then 4095, and together draw one divider. Line10 with Line9 and Line2 with Line1 are
    // paired the same way, so such a pair has to move together.
    addPlace("Line4", "f1", 2880, 4080, 2760, 15);
    addPlace("Line3", "f1", 2880, 4095, 2760, 15);
    addPlace("Check15", "f1", 2850, 4200, 2775, 255);
    addPlace("Check1", "f2", 120, 240, 3135, 255);
    addPlace("Text3", "f2", 3360, 240, 495, 255);
    // The x fills the gap between the size boxes: it begins at 3840 and ends at 4080, where Text4
    // begins. Text3 ends at 3855 and so overlaps it by one pixel.
    addPlace("Label5", "f2", 3840, 240, 240, 240);
    addPlace("Text4", "f2", 4080, 240, 495, 255);
    addPlace("Check2", "f2", 120, 600, 3135, 255);
    addPlace("Check6", "f2", 120, 960, 3135, 255);
    addPlace("Check3", "f2", 120, 1320, 2415, 255);
    addPlace("Check10", "f2", 120, 1680, 2175, 255);
    addPlace("Check5", "f2", 120, 2040, 2175, 255);
    addPlace("picColor", "f2", 4920, 3960, 735, 225);
    // The capital P is part of the object name. Qt compares object names with case, so picColor
    // and PicColor2 must be written exactly like this.
    addPlace("PicColor2", "f2", 4920, 4200, 735, 225);
    addPlace("Check8", "f3", 120, 240, 2175, 255);
    addPlace("Check7", "f3", 120, 600, 1935, 255);
    addPlace("Check4", "f3", 120, 960, 2535, 255);
    addPlace("Check13", "f3", 120, 1320, 2415, 255);
    addPlace("Check9", "f3", 120, 1680, 3495, 255);
    addPlace("Check12", "f3", 120, 2040, 2895, 255);
    addPlace("Check11", "f3", 120, 2400, 3255, 255);
    addPlace("Check14", "f3", 120, 2760, 3255, 255);
    addPlace("Label1", "f4", 120, 240, 1215, 255);
    addPlace("Text2", "f4", 120, 480, 5535, 285);
    addPlace("Label2", "f4", 120, 960, 2055, 255);
    addPlace("Text1", "f4", 120, 1200, 5535, 285);
    addPlace("Label3", "f4", 120, 1680, 2535, 255);
    addPlace("Text7", "f4", 120, 1920, 5535, 285);
    addPlace("Label16", "f4", 120, 2400, 3495, 255);
    addPlace("Text10", "f4", 120, 2640, 5535, 285);
    addPlace("Label9", "f4", 120, 3120, 3495, 255);
    addPlace("Text5", "f4", 120, 3360, 5535, 285);
    addPlace("Label10", "f4", 120, 3840, 3495, 255);
    addPlace("Text6", "f4", 120, 4080, 5535, 285);
    addPlace("Image1", "f6", 600, 360, 480, 480);
    addPlace("Label15", "f6", 480, 600, 4905, 315);
    addPlace("Line10", "f6", 360, 960, 5040, 15);
    addPlace("Line9", "f6", 360, 975, 5040, 15);
    addPlace("Label13", "f6", 360, 1080, 4995, 855);
    addPlace("Label17", "f6", 480, 1920, 4695, 855);
    addPlace("Line2", "f6", 360, 4080, 5040, 15);
    addPlace("Line1", "f6", 360, 4095, 5040, 15);
}

void TestForm1Layout::places()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QRect, place);

    WindowFixture f;
    QWidget *control = f.control<QWidget>(name);
    // The parent is checked before the place because geometry is relative to it: the right numbers
    // in the wrong frame would put the control somewhere else on the screen.
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    QCOMPARE(control->geometry(), place);
}

// Every caption whole in its control: the text's width in the control's font within the room the
// control gives it, and a line of text within its height.
void TestForm1Layout::captionsFit_data()
{
    QTest::addColumn<QString>("name");
    const char *names[] = {
        "Command1", "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Command2", "Command3",
        "Check15",  "Check1",  "Label5",  "Check2",  "Check6",  "Check3",  "Check10", "Check5",   "Label7",
        "Label8",   "Check8",  "Check7",  "Check4",  "Check13", "Check9",  "Check12", "Check11",  "Check14",
        "Label1",   "Label2",  "Label3",  "Label16", "Label9",  "Label10", "Label15", "Label13",  "Label17",
        "Label4",   "Label14", "Label12", "Label11", "Label6",  "Text2",   "Text3",   "Text4",    "Text1"};
    for (const char *name : names)
        QTest::newRow(name) << QString::fromLatin1(name);
    // The drive list has no fixed caption, so it gets a row of its own; captionsFit works out the
    // text to measure from the system's start drive.
    QTest::newRow("Drive1") << QStringLiteral("Drive1");
}

void TestForm1Layout::captionsFit()
{
    QFETCH(QString, name);

    WindowFixture f;
    f.tabs()->setCurrentIndex(4);
    // Polishing lets the style settle the fonts before anything is measured. The window goes
    // first, then the control, so that the metrics below are taken from the font the control will
    // really draw with.
    f.window->ensurePolished();
    QWidget *control = f.control<QWidget>(name);
    control->ensurePolished();
    const QFontMetrics metrics(control->font());
    QStyle *style = control->style();
    QString text;
    int room = control->width();
    // QPushButton is itself a QAbstractButton, so it has to be tried first; otherwise push buttons
    // would be measured with the check box rectangle in the next branch.
    if (auto *pushButton = qobject_cast<QPushButton *>(control)) {
        text = pushButton->text();
        // The style keeps a margin on both sides of a push button's text, hence twice the metric.
        room -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pushButton);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        text = button->text();
        // The style is asked how much room is left beside the round or square indicator. The
        // answer depends on the style in use, so the test does not assume a fixed indicator width.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const bool radio = qobject_cast<QRadioButton *>(control);
        option.rect = button->rect();
        const QRect contents = style->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        room = contents.width();
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        text = label->text();
        // A wrapped label is judged by height. The text is laid out within the label's width, and
        // the lines that result must not stand taller than the label; the single-line checks
        // further down do not apply to it.
        if (label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap | label->alignment(), text);
            QVERIFY2(needed.height() <= label->contentsRect().height(), qPrintable(text));
            return;
        }
        room = label->contentsRect().width();
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // The drive list: the label of the system's start drive ("c:" on Windows) within the field the
        // style draws it in.
        platform::SystemDrives drives;
        // SystemDrives is the real drive list, not the drives held by the fixture, so the label
        // measured is the one this machine would show.
        text = drives.labelOf(platform::SystemDrives::startFolder());
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        option.currentText = text;
        // The style gives the text field alone, without the arrow button and the frame.
        room =
            style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        text = edit->text();
        QVERIFY2(metrics.height() <= edit->height(), "the text is cut off at the top or the bottom");
        // The text does not get the full width of the box: 6 pixels are held back. Text3 is 495
        // twips wide, which is 33 pixels at 15 twips to the pixel, so its three digits have 27.
        room = edit->width() - 6;
    }
    QVERIFY2(metrics.horizontalAdvance(text) <= room, qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                                                     .arg(text)
                                                                     .arg(metrics.horizontalAdvance(text))
                                                                     .arg(room)));
    QVERIFY2(metrics.height() <= control->height(), qPrintable(text));

    QTabBar *bar = f.tabs()->tabBar();
    // The size hint is the width the strip wants in order to show all its captions. A strip wider
    // than the tab control would need scroll arrows or shortened captions.
    QVERIFY2(bar->sizeHint().width() <= f.tabs()->width(), "the five tabs fit in one row");
}

void TestForm1Layout::fontHasCyrillic()
{
    WindowFixture f;
    // QFontInfo describes the font the system really chose, while QFont only holds what was asked
    // for, so a silent substitution shows up here.
    const QFontInfo info(f.window->font());
#ifdef Q_OS_WIN
    const QStringList windowsFonts = {QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                                      QStringLiteral("Segoe UI")};
    QVERIFY2(windowsFonts.contains(info.family()), qPrintable(info.family()));
#else
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
#endif
    // U+0416 is the letter Ж, standing for the Cyrillic captions used all over the window.
    QVERIFY(QFontMetrics(f.window->font()).inFont(QChar(0x0416)));
}

void TestForm1Layout::lengthLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::newRow("Text2 takes 255") << QStringLiteral("Text2") << 255;
    QTest::newRow("Text7 takes 55") << QStringLiteral("Text7") << 55;
    QTest::newRow("Text3 takes 3") << QStringLiteral("Text3") << 3;
    QTest::newRow("Text4 takes 3") << QStringLiteral("Text4") << 3;
    QTest::newRow("txtHEX takes 6") << QStringLiteral("txtHEX") << 6;
    QTest::newRow("txtHEX2 takes 6") << QStringLiteral("txtHEX2") << 6;
    // In this table 0 stands for no limit, and lengthLimits takes a different path for it.
    QTest::newRow("Text1 takes any length") << QStringLiteral("Text1") << 0;
    QTest::newRow("Text10 takes any length") << QStringLiteral("Text10") << 0;
    QTest::newRow("Text5 takes any length") << QStringLiteral("Text5") << 0;
    QTest::newRow("Text6 takes any length") << QStringLiteral("Text6") << 0;
}

void TestForm1Layout::lengthLimits()
{
    QFETCH(QString, name);
    QFETCH(int, limit);

    WindowFixture f;
    QLineEdit *edit = f.control<QLineEdit>(name);
    if (limit == 0) {
        // Longer than QLineEdit's own default limit of 32,767 characters.
        const QString longText(100000, QLatin1Char('a'));
        // setText cuts its argument to the maximum length, so the whole text comes back only if
        // the limit was raised to at least 100,000.
        edit->setText(longText);
        QCOMPARE(edit->text(), longText);
        return;
    }
    // Typing into an enabled box: the character after the limit is refused.
    edit->setEnabled(true);
    // The start text would use up part of the limit: Text3 already holds 120, which fills its
    // three places before the first key.
    edit->clear();
    // One key more than the limit is sent. With a limit of 3 four sevens are typed and 777 must
    // remain.
    QTest::keyClicks(edit, QString(limit + 1, QLatin1Char('7')));
    QCOMPARE(edit->text(), QString(limit, QLatin1Char('7')));
}

void TestForm1Layout::startRecordIsTheDefaultRecord()
{
    WindowFixture f;
    const PageOptions fromWindow = f.window->pageOptions();
    // A default-constructed record is the yardstick, so the defaults of PageOptions and the start
    // texts of the controls have to be changed together.
    const PageOptions defaults;
    // The folder and the marked files are the run's to take from the list.
    QCOMPARE(fromWindow.folder, defaults.folder);
    QCOMPARE(fromWindow.fileName, defaults.fileName);
    QCOMPARE(fromWindow.pageTitle, defaults.pageTitle);
    QCOMPARE(fromWindow.statusText, defaults.statusText);
    QCOMPARE(fromWindow.rightClickText, defaults.rightClickText);
    QCOMPARE(fromWindow.openMessage, defaults.openMessage);
    QCOMPARE(fromWindow.closeMessage, defaults.closeMessage);
    // The size boxes deliver their texts while disabled.
    QCOMPARE(fromWindow.imageWidth, QStringLiteral("120"));
    QCOMPARE(fromWindow.imageHeight, QStringLiteral("90"));
    QCOMPARE(fromWindow.backColorHex, defaults.backColorHex);
    QCOMPARE(fromWindow.textColorHex, defaults.textColorHex);
    QCOMPARE(fromWindow.backgroundImagePath, QString());
    QCOMPARE(fromWindow.backgroundImageName, QString());
    QCOMPARE(fromWindow.backgroundSoundName, QString());
    QCOMPARE(fromWindow.fileType, FileType::Graphics);
    QVERIFY(fromWindow.selectedEntries.isEmpty());
    // These fourteen switches are as many as the check boxes that startState_data lists as
    // unchecked. A new switch that starts off belongs in this list, because nothing else here
    // would notice it.
    const bool switches[] = {
        fromWindow.customImageSize,    fromWindow.namesAsLinks, fromWindow.useBackgroundImage,
        fromWindow.colorChooser,       fromWindow.insertDate,   fromWindow.linksInNewWindow,
        fromWindow.shadowTitle,        fromWindow.wavyTitle,    fromWindow.scrollingStatus,
        fromWindow.useBackgroundSound, fromWindow.openAlert,    fromWindow.blockRightClick,
        fromWindow.fixedStatus,        fromWindow.closeAlert};
    for (bool on : switches)
        QVERIFY(!on);
    // The one switch that starts on, in line with Check15 being checked at the start.
    QVERIFY(fromWindow.openWhenDone);
}

void TestForm1Layout::listsStartOnTheStartFolder()
{
    WindowFixture f;
    FileList *files = f.files();
    QCOMPARE(files->folder(), f.startFolder.path());
    // These are the four patterns of a new window. Choosing the graphics option again gives a
    // wider set, which the page run tests cover.
    QCOMPARE(files->pattern(), QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp"));
    QVERIFY(files->markedItems().isEmpty());
    QCOMPARE(f.folders()->path(), f.startFolder.path());
    // The drive is derived from the start folder by the fixture's own drives, so the expectation
    // holds whatever drive or mount the temporary folder is on.
    QCOMPARE(f.driveList()->drive(), f.drives->driveOf(f.startFolder.path()));
}

void TestForm1Layout::focusOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("sizeChecked");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("order");

    // The six option buttons are one group with one stop: the selected button.
    QTest::newRow("files") << 0 << false << "Option1"
                           << QStringList{QStringLiteral("Drive1"),   QStringLiteral("Dir1"),
                                          QStringLiteral("File1"),    QStringLiteral("Option1"),
                                          QStringLiteral("Command2"), QStringLiteral("Command3"),
                                          QStringLiteral("Command1"), QStringLiteral("Check15")};
    // With another option selected the group keeps its single stop at the same position, and only
    // the name changes from Option1 to Option3.
    QTest::newRow("files, HTML selected")
        << 0 << false << "Option3"
        << QStringList{QStringLiteral("Drive1"),   QStringLiteral("Dir1"),     QStringLiteral("File1"),
                       QStringLiteral("Option3"),  QStringLiteral("Command2"), QStringLiteral("Command3"),
                       QStringLiteral("Command1"), QStringLiteral("Check15")};
    QTest::newRow("settings, size boxes disabled")
        << 1 << false << "Option1"
        << QStringList{QStringLiteral("Check1"),   QStringLiteral("Check2"),    QStringLiteral("Check6"),
                       QStringLiteral("Check3"),   QStringLiteral("Check10"),   QStringLiteral("Check5"),
                       QStringLiteral("picColor"), QStringLiteral("PicColor2"), QStringLiteral("Command1")};
    // Checking the size box adds exactly Text3 and Text4, directly after Check1; the rest of the
    // order stays the same as in the row before.
    QTest::newRow("settings, size boxes enabled")
        << 1 << true << "Option1"
        << QStringList{QStringLiteral("Check1"),    QStringLiteral("Text3"),   QStringLiteral("Text4"),
                       QStringLiteral("Check2"),    QStringLiteral("Check6"),  QStringLiteral("Check3"),
                       QStringLiteral("Check10"),   QStringLiteral("Check5"),  QStringLiteral("picColor"),
                       QStringLiteral("PicColor2"), QStringLiteral("Command1")};
    // Command1 belongs to the window and not to a tab, so it can fall in the middle of a tab's own
    // controls: here between Check12 and Check11, on the text tab between Text10 and Text5.
    QTest::newRow("scripts") << 2 << false << "Option1"
                             << QStringList{QStringLiteral("Check8"),   QStringLiteral("Check7"),
                                            QStringLiteral("Check4"),   QStringLiteral("Check13"),
                                            QStringLiteral("Check9"),   QStringLiteral("Check12"),
                                            QStringLiteral("Command1"), QStringLiteral("Check11"),
                                            QStringLiteral("Check14")};
    QTest::newRow("texts") << 3 << false << "Option1"
                           << QStringList{QStringLiteral("Text2"),    QStringLiteral("Text1"),
                                          QStringLiteral("Text7"),    QStringLiteral("Text10"),
                                          QStringLiteral("Command1"), QStringLiteral("Text5"),
                                          QStringLiteral("Text6")};
    // The order is empty, so a single Tab is pressed and the focus must be on the strip again; not
    // even the create button is a stop here.
    QTest::newRow("about: nothing but the tabs") << 4 << false << "Option1" << QStringList{};
}

void TestForm1Layout::focusOrder()
{
    QFETCH(int, tab);
    QFETCH(bool, sizeChecked);
    QFETCH(QString, option);
    QFETCH(QStringList, order);

    WindowFixture f;
    f.click(f.control<QRadioButton>(option));
    QVERIFY(f.control<QRadioButton>(option)->isChecked());
    // The state is set before the window is shown, so the size boxes are already enabled or
    // disabled when the walk begins.
    f.customImageSize()->setChecked(sizeChecked);
    f.window->show();
    // Qt reports a focus widget for the active window only. Without waiting for the activation,
    // focusWidget could still be null when the first key is sent.
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.tabs()->setCurrentIndex(tab);
    f.tabs()->setFocus();
    QTabBar *strip = f.tabs()->tabBar();
    // The walk must begin on the strip: focus given to the tab control is passed on to its tab
    // bar.
    QCOMPARE(QApplication::focusWidget(), strip);

    QStringList visited;
    // One Tab more than there are stops, so that the last one closes the circle. The files tab has
    // eight stops and gets nine presses, the ninth of which must land on the strip.
    for (int i = 0; i < order.size() + 1; ++i) {
        // Each key goes to whichever widget holds the focus at that moment, as it would from a
        // real keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focused = QApplication::focusWidget();
        // The strip is recorded as tab4, recognised by its pointer and not by its object name.
        visited << (focused == strip ? QStringLiteral("tab4") : focused->objectName());
    }
    QCOMPARE(visited, order + QStringList{QStringLiteral("tab4")});
}

// Builds a program of its own with a QApplication and runs the slots in the order they are
// declared. The moc include after it is needed because the Q_OBJECT class lives in a source file.
QTEST_MAIN(TestForm1Layout)
#include "test_form1_layout.moc"
