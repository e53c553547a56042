// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The background picture and sound boxes with their scripted open-file dialogs, and the two colour
// swatches with their scripted colour dialogs.
#include "support/window_fixture.h"

#include "page/page_options.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/colour_swatch.h"

#include <QDir>
#include <QTemporaryDir>

class TestResourcePickers : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void sound_data();
    void sound();
    void dialogsStartInTheListedFolder();
    void colours_data();
    void colours();

private:
    static void addPickerColumns();
    // "choose NAME" and "cancel" queue the dialog's next answer; any other step clicks that control.
    static void play(WindowFixture &f, const QStringList &steps);
};

void TestResourcePickers::addPickerColumns()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<QString>("heldName");
    QTest::addColumn<bool>("check4Checked");
    QTest::addColumn<int>("showings");
}

void TestResourcePickers::play(WindowFixture &f, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith(QStringLiteral("choose ")))
            f.fileDialog.chooseNext(QStringLiteral("/pictures/") + step.mid(7));
        else if (step == QStringLiteral("cancel"))
            f.fileDialog.cancelNext();
        else
            f.click(step);
    }
    QCOMPARE(f.fileDialog.pending(), 0);
}

void TestResourcePickers::picture_data()
{
    addPickerColumns();
    QTest::newRow("first use, a file chosen")
        << QStringList{QStringLiteral("choose a.jpg"), QStringLiteral("Check3")} << true << "a.jpg" << false
        << 1;
    QTest::newRow("first use, cancelled")
        << QStringList{QStringLiteral("cancel"), QStringLiteral("Check3")} << false << "" << false << 1;
    QTest::newRow("unchecked by the user: the file stays held")
        << QStringList{QStringLiteral("choose a.jpg"), QStringLiteral("Check3"), QStringLiteral("Check3")}
        << false << "a.jpg" << false << 1;
    QTest::newRow("unchecked by the colour chooser: the file stays held")
        << QStringList{QStringLiteral("choose a.jpg"), QStringLiteral("Check3"), QStringLiteral("Check4")}
        << false << "a.jpg" << true << 1;
    QTest::newRow("checked again, another file chosen")
        << QStringList{QStringLiteral("choose a.jpg"), QStringLiteral("Check3"), QStringLiteral("Check3"),
                       QStringLiteral("choose b.gif"), QStringLiteral("Check3")}
        << true << "b.gif" << false << 2;
    QTest::newRow("checked again, cancelled: the earlier file stays")
        << QStringList{QStringLiteral("choose a.jpg"), QStringLiteral("Check3"), QStringLiteral("Check3"),
                       QStringLiteral("cancel"), QStringLiteral("Check3")}
        << true << "a.jpg" << false << 2;
    QTest::newRow("after the colour chooser, cancelled: the earlier file, chooser off")
        << QStringList{QStringLiteral("choose a.jpg"), QStringLiteral("Check3"), QStringLiteral("Check4"),
                       QStringLiteral("cancel"), QStringLiteral("Check3")}
        << true << "a.jpg" << false << 2;
    QTest::newRow("a chosen picture unchecks the colour chooser")
        << QStringList{QStringLiteral("Check4"), QStringLiteral("choose a.jpg"), QStringLiteral("Check3")}
        << true << "a.jpg" << false << 1;
    QTest::newRow("cancelled with nothing held: the colour chooser stays")
        << QStringList{QStringLiteral("Check4"), QStringLiteral("cancel"), QStringLiteral("Check3")} << false
        << "" << true << 1;
}

void TestResourcePickers::picture()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, boxChecked);
    QFETCH(QString, heldName);
    QFETCH(bool, check4Checked);
    QFETCH(int, showings);

    WindowFixture f;
    play(f, steps);
    QCOMPARE(f.box(QStringLiteral("Check3"))->isChecked(), boxChecked);
    QCOMPARE(f.box(QStringLiteral("Check4"))->isChecked(), check4Checked);
    QCOMPARE(f.fileDialog.showings().size(), showings);
    for (const FakeFileDialog::Showing &showing : f.fileDialog.showings()) {
        QCOMPARE(showing.title, QStringLiteral("Фоновый рисунок"));
        QCOMPARE(showing.filter, QStringLiteral("Графические файлы (*.jpg;*.gif) (*.jpg *.gif)"));
    }
    const PageOptions options = f.window->pageOptions();
    QCOMPARE(options.useBackgroundImage, boxChecked);
    QCOMPARE(options.backgroundImageName, heldName);
    QCOMPARE(options.backgroundImagePath,
             heldName.isEmpty() ? QString() : QStringLiteral("/pictures/") + heldName);
    QCOMPARE(options.colorChooser, check4Checked);
    QCOMPARE(f.boxes.boxes().size(), 0);
}

void TestResourcePickers::sound_data()
{
    addPickerColumns();
    QTest::newRow("first use, a file chosen")
        << QStringList{QStringLiteral("choose loop.mid"), QStringLiteral("Check10")} << true << "loop.mid"
        << false << 1;
    QTest::newRow("first use, cancelled")
        << QStringList{QStringLiteral("cancel"), QStringLiteral("Check10")} << false << "" << false << 1;
    QTest::newRow("unchecked: the file stays held")
        << QStringList{QStringLiteral("choose loop.mid"), QStringLiteral("Check10"),
                       QStringLiteral("Check10")}
        << false << "loop.mid" << false << 1;
    QTest::newRow("checked again, cancelled: the earlier file stays")
        << QStringList{QStringLiteral("choose loop.mid"), QStringLiteral("Check10"),
                       QStringLiteral("Check10"), QStringLiteral("cancel"), QStringLiteral("Check10")}
        << true << "loop.mid" << false << 2;
    QTest::newRow("checked again, another file chosen")
        << QStringList{QStringLiteral("choose loop.mid"), QStringLiteral("Check10"),
                       QStringLiteral("Check10"), QStringLiteral("choose rain.wav"),
                       QStringLiteral("Check10")}
        << true << "rain.wav" << false << 2;
    QTest::newRow("the sound leaves the colour chooser alone")
        << QStringList{QStringLiteral("Check4"), QStringLiteral("choose loop.mid"), QStringLiteral("Check10")}
        << true << "loop.mid" << true << 1;
}

void TestResourcePickers::sound()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, boxChecked);
    QFETCH(QString, heldName);
    QFETCH(bool, check4Checked);
    QFETCH(int, showings);

    WindowFixture f;
    play(f, steps);
    QCOMPARE(f.box(QStringLiteral("Check10"))->isChecked(), boxChecked);
    QCOMPARE(f.box(QStringLiteral("Check4"))->isChecked(), check4Checked);
    QCOMPARE(f.fileDialog.showings().size(), showings);
    for (const FakeFileDialog::Showing &showing : f.fileDialog.showings()) {
        QCOMPARE(showing.title, QStringLiteral("Фоновый звук"));
        QCOMPARE(showing.filter,
                 QStringLiteral("Аудио файлы (*.wav;*.mp3;*.mid;*.au;*.ram) (*.wav *.mp3 *.mid *.au *.ram)"));
    }
    const PageOptions options = f.window->pageOptions();
    QCOMPARE(options.useBackgroundSound, boxChecked);
    QCOMPARE(options.backgroundSoundName, heldName);
}

void TestResourcePickers::dialogsStartInTheListedFolder()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    WindowFixture f;
    auto *folders = f.control<FolderList>(QStringLiteral("Dir1"));

    f.fileDialog.chooseNext(QStringLiteral("/elsewhere/sky.jpg"));
    f.click(QStringLiteral("Check3")); // opens on the start folder
    folders->setPath(first.path());
    f.settle();
    f.click(QStringLiteral("Check3")); // unchecks
    f.fileDialog.cancelNext();
    f.click(QStringLiteral("Check3"));
    folders->setPath(second.path());
    f.settle();
    f.fileDialog.chooseNext(second.filePath(QStringLiteral("loop.mid")));
    f.click(QStringLiteral("Check10"));

    const QList<FakeFileDialog::Showing> &showings = f.fileDialog.showings();
    QCOMPARE(showings.size(), 3);
    QCOMPARE(showings.at(0).initialFolder, f.startFolder.path());
    QCOMPARE(showings.at(1).initialFolder, first.path());
    QCOMPARE(showings.at(2).initialFolder, second.path());
    // A change of folder does not change the file held.
    QCOMPARE(f.window->pageOptions().backgroundImagePath, QStringLiteral("/elsewhere/sky.jpg"));
    QCOMPARE(f.window->pageOptions().backgroundImageName, QStringLiteral("sky.jpg"));
    QCOMPARE(f.window->pageOptions().backgroundSoundName, QStringLiteral("loop.mid"));
}

// answer: the colour chosen (red in the low byte), or -1 for a cancel.
void TestResourcePickers::colours_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<qint64>("answer");
    QTest::addColumn<quint32>("opensOn");
    QTest::addColumn<QString>("title");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("codeBox");
    QTest::addColumn<QString>("code");

    const QString back = QStringLiteral("Цвет фона");
    const QString text = QStringLiteral("Цвет шрифта");
    QTest::newRow("pure red background")
        << "picColor" << qint64(0x0000FF) << 0xFFFFFFu << back << 0x0000FFu << "txtHEX"
        << "FF0000";
    QTest::newRow("pure blue text") << "PicColor2" << qint64(0xFF0000) << 0u << text << 0xFF0000u << "txtHEX2"
                                    << "0000FF";
    QTest::newRow("red 5: one hex digit")
        << "picColor" << qint64(0x000005) << 0xFFFFFFu << back << 0x000005u << "txtHEX"
        << "050000";
    QTest::newRow("three channels") << "PicColor2" << qint64(0xC08040) << 0u << text << 0xC08040u << "txtHEX2"
                                    << "4080C0";
    QTest::newRow("black background") << "picColor" << qint64(0) << 0xFFFFFFu << back << 0u << "txtHEX"
                                      << "000000";
    QTest::newRow("cancel keeps white")
        << "picColor" << qint64(-1) << 0xFFFFFFu << back << 0xFFFFFFu << "txtHEX"
        << "FFFFFF";
    QTest::newRow("cancel keeps black") << "PicColor2" << qint64(-1) << 0u << text << 0u << "txtHEX2"
                                        << "000000";
}

void TestResourcePickers::colours()
{
    QFETCH(QString, swatch);
    QFETCH(qint64, answer);
    QFETCH(quint32, opensOn);
    QFETCH(QString, title);
    QFETCH(quint32, colour);
    QFETCH(QString, codeBox);
    QFETCH(QString, code);

    WindowFixture f;
    if (answer < 0)
        f.colourDialog.cancelNext();
    else
        f.colourDialog.chooseNext(quint32(answer));
    f.tabs()->setCurrentIndex(1);
    f.mouseClick(swatch);

    QCOMPARE(f.colourDialog.showings().size(), 1);
    QCOMPARE(f.colourDialog.showings().at(0).initial, opensOn);
    QCOMPARE(f.colourDialog.showings().at(0).title, title);
    QCOMPARE(f.control<ColourSwatch>(swatch)->colour(), colour);
    QCOMPARE(f.edit(codeBox)->text(), code);
    const QImage painted = f.control<ColourSwatch>(swatch)->grab().toImage();
    const QColor centre = painted.pixelColor(painted.rect().center());
    QCOMPARE(centre, QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));

    // The other swatch and its code stay as they were.
    const bool back = swatch == QStringLiteral("picColor");
    QCOMPARE(f.edit(back ? QStringLiteral("txtHEX2") : QStringLiteral("txtHEX"))->text(),
             back ? QStringLiteral("000000") : QStringLiteral("FFFFFF"));
    QCOMPARE(back ? f.window->pageOptions().backColorHex : f.window->pageOptions().textColorHex, code);
}

QTEST_MAIN(TestResourcePickers)
#include "test_resource_pickers.moc"
