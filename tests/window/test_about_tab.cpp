// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The About tab: the icon, the version label, the texts, the two links, and the create button's caption
// and enabling by the tab in front.
#include "support/window_fixture.h"

#include "build_config.h"
#include "support/program_version.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A label of the About tab, by its accessor.
using Label = QLabel *(WindowControls::*)() const;

} // namespace

// Lets the accessor type travel in a QVariant, which is how the data tables pass a cell to QFETCH.
// The macro specialises a template of the global namespace, so it has to stay outside the unnamed
// namespace above.
Q_DECLARE_METATYPE(Label)

class TestAboutTab : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its table by name: texts_data() runs first and texts() then runs
    // once for each row, so the two are renamed together.
    void texts_data();
    void texts();
    void versionLabelLooks();
    void icon();
    void links_data();
    void links();
    void createButtonByTab_data();
    void createButtonByTab();
};

void TestAboutTab::texts_data()
{
    // The column holds an accessor and not a label: the rows are made before texts() builds its
    // window, and each row looks up its label in a window of its own.
    QTest::addColumn<Label>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");

    // The expected colour of a text without one of its own is read from the application's palette,
    // so the row holds under whatever theme the test runs with.
    const QColor plain = QApplication::palette().color(QPalette::WindowText);
    // QString(...) around the sum fixes the cell's type: a cell must have exactly its column's
    // type, and with Qt's string builder switched on the sum alone would be of another type.
    QTest::newRow("version") << Label(&WindowControls::versionLabel)
                             << QString(QStringLiteral("Orvanta v") + QLatin1String(build::programVersion))
                             << QColor(0x00, 0x00, 0x80);
    // A bare literal fits the QString column because QTestData has its own overload for const char
    // pointers, which reads it as UTF-8.
    QTest::newRow("description") << Label(&WindowControls::description)
                                 << "Программа для моментального создания HTML документов с возможностью "
                                    "вставки графики, архивов, файлов "
                                    "мультимедиа, текстовых файлов и прочих документов. Есть функции "
                                    "использования различных спецэффектов."
                                 << plain;
    QTest::newRow("advertisers") << Label(&WindowControls::advertisersNote)
                                 << "Если Вы хотите разместить рекламу или баннер в данной программе, со "
                                    "своими предложениями обращайтесь на "
                                    "электронный адрес автора. Все подробности на сайте программы."
                                 << QColor(0x80, 0x00, 0x00);
    QTest::newRow("web link") << Label(&WindowControls::webLink) << "https://kelvane.example/orvanta/"
                              << QColor(0x00, 0x00, 0xC0);
    QTest::newRow("mail link") << Label(&WindowControls::mailLink) << "e-mail: orvanta@kelvane.example"
                               << QColor(0x00, 0x00, 0xC0);
}

void TestAboutTab::texts()
{
    QFETCH(Label, label);
    QFETCH(QString, text);
    QFETCH(QColor, colour);

    WindowFixture f;
    // The brackets are needed, as a call binds tighter than the member pointer operator. The
    // accessor belongs to WindowControls and works on the fixture because the fixture derives from
    // it.
    QLabel *shown = (f.*label)();
    QCOMPARE(shown->parentWidget(), f.aboutFrame());
    QCOMPARE(shown->text(), text);
    QCOMPARE(shown->palette().color(QPalette::WindowText), colour);
    // Only the horizontal bit is tested, so the vertical alignment is left open.
    QVERIFY(shown->alignment() & Qt::AlignHCenter);
}

void TestAboutTab::versionLabelLooks()
{
    WindowFixture f;
    QLabel *label = f.versionLabel();
    QVERIFY(label->font().bold());
    QVERIFY(!label->autoFillBackground());
    // The window caption stops after the minor version.
    QCOMPARE(f.window->windowTitle(), windowCaption());
}

void TestAboutTab::icon()
{
    WindowFixture f;
    QLabel *image = f.programIcon();
    // QPixmap::size() counts device pixels, so a picture scaled up for a dense screen would not
    // pass.
    QCOMPARE(image->pixmap().size(), QSize(32, 32));
    const QImage shown = image->pixmap().toImage();
    const QImage windowIcon = f.window->windowIcon().pixmap(QSize(32, 32)).toImage();
    // QImage holds two images of different formats to be unequal even when their pixels look
    // alike, so both sides are brought to one format first.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), windowIcon.convertToFormat(QImage::Format_ARGB32));
}

void TestAboutTab::links_data()
{
    QTest::addColumn<Label>("label");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("target");

    // The spaces at both ends of the tool tips are part of the expected text, as the comparison is
    // exact.
    QTest::newRow("web site") << Label(&WindowControls::webLink) << " Посетите сайт программы!!! "
                              << "https://kelvane.example/orvanta/";
    QTest::newRow("mail") << Label(&WindowControls::mailLink) << " Пишите!!! "
                          << QString(QStringLiteral("mailto:orvanta@kelvane.example?Subject=Orvanta v") +
                                     QLatin1String(build::programVersion));
}

void TestAboutTab::links()
{
    QFETCH(Label, label);
    QFETCH(QString, toolTip);
    QFETCH(QString, target);

    WindowFixture f;
    QLabel *link = (f.*label)();
    QCOMPARE(link->toolTip(), toolTip);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(link->font().underline());
    const QFontMetrics metrics(link->font());
    // Measured with the label's own underlined font; a text exactly as wide as the label still
    // passes.
    QVERIFY2(metrics.horizontalAdvance(link->text()) <= link->contentsRect().width(), "the link shows whole");

    // Index 4 is the About tab. It comes to the front first, so that the link is on show when the
    // mouse event is sent to it.
    f.tabs()->setCurrentIndex(4);
    f.mouseClick(link);
    // The whole list is compared, so a click that opened the target twice, or something else
    // besides, fails too.
    QCOMPARE(f.shell.opened(), QStringList{target});
    QVERIFY(f.boxes.boxes().isEmpty());
}

// tabs: the tabs brought to the front in turn; then the create button's caption and enabling.
void TestAboutTab::createButtonByTab_data()
{
    QTest::addColumn<QList<int>>("tabs");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");

    const QString create = QStringLiteral("Создать HTML файл");
    const QString about = QStringLiteral("Kelvane®  Orvanta");
    QTest::newRow("start") << QList<int>{} << create << true;
    QTest::newRow("settings") << QList<int>{1} << create << true;
    QTest::newRow("scripts") << QList<int>{2} << create << true;
    QTest::newRow("texts") << QList<int>{3} << create << true;
    QTest::newRow("about") << QList<int>{4} << about << false;
    // Leaving the About tab has to bring back both the caption and the enabling: {4, 0} passes
    // through the disabled state and ends on the first tab.
    QTest::newRow("about, then files") << QList<int>{4, 0} << create << true;
    QTest::newRow("about, then texts") << QList<int>{4, 3} << create << true;
    QTest::newRow("scripts, then about") << QList<int>{2, 4} << about << false;
}

void TestAboutTab::createButtonByTab()
{
    QFETCH(QList<int>, tabs);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);

    WindowFixture f;
    // All steps happen in one window and only the state after the last one is checked; the empty
    // list of the "start" row leaves the window as it opened.
    for (int tab : tabs)
        f.tabs()->setCurrentIndex(tab);
    QPushButton *create = f.createButton();
    QCOMPARE(create->text(), caption);
    QCOMPARE(create->isEnabled(), enabled);
}

// The class with Q_OBJECT lives in this source file, so its generated meta-object code has to be
// included below it.
QTEST_MAIN(TestAboutTab)
#include "test_about_tab.moc"
