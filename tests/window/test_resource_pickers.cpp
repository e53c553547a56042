// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The background picture and sound boxes with their scripted open-file dialogs, and the two colour
// swatches with their scripted colour dialogs.
#include "support/window_fixture.h"

#include "page/page_options.h"
#include "window/colour_swatch.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// One step of the user: the answer the open-file dialog gives when it shows next (a file, or a cancel
// where no file is given), or a click on the box of a switch.
struct Step
{
    // play looks at these fields in order: a non-empty chosen counts as a file, then cancel counts
    // as a cancelled dialog, and only a step with neither is a click. A click therefore needs box
    // set, as play hands it straight to switchOf.
    QString chosen;
    bool cancel = false;
    bool PageOptions::*box = nullptr;
};
using Steps = QList<Step>;

// The name must not be empty, since play recognises this kind of step by its text alone. cancel
// and box keep their defaults.
Step choose(const char *name)
{
    return {QString::fromUtf8(name)};
}

Step cancel()
{
    return {QString(), true};
}

// The members are filled by position, so the empty string and false stand in front of box to keep
// play from taking the step for a dialog answer.
Step click(bool PageOptions::*box)
{
    return {QString(), false, box};
}

constexpr auto pictureBox = &PageOptions::useBackgroundImage;
constexpr auto soundBox = &PageOptions::useBackgroundSound;
constexpr auto chooserBox = &PageOptions::colorChooser;

} // namespace

// QTest stores table values as QVariant, so Steps has to be declared to the meta-type system
// before addColumn<Steps> and QFETCH use it. The macro specialises a Qt template and so stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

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
    static void play(WindowFixture &f, const Steps &steps);
};

// Both tables share these columns. Each row streams its values in this order, and the names must
// match the QFETCH lines in picture and sound.
void TestResourcePickers::addPickerColumns()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<QString>("heldName");
    QTest::addColumn<bool>("colorChooserChecked");
    QTest::addColumn<int>("showings");
}

// Dialog answers are queued ahead of time, while a click acts at once and may open a dialog that
// takes the next answer. In a row, choose or cancel must therefore come before the click it is
// meant for.
void TestResourcePickers::play(WindowFixture &f, const Steps &steps)
{
    for (const Step &step : steps) {
        if (!step.chosen.isEmpty())
            f.fileDialog.chooseNext(QStringLiteral("/pictures/") + step.chosen);
        else if (step.cancel)
            f.fileDialog.cancelNext();
        else
            f.click(f.switchOf(step.box));
    }
    // An answer left over means that a dialog the row counted on never opened.
    QCOMPARE(f.fileDialog.pending(), 0);
}

// heldName is separate from boxChecked because unchecking keeps the file. showings counts only the
// clicks that open a dialog, so an unchecking click adds nothing.
void TestResourcePickers::picture_data()
{
    addPickerColumns();
    QTest::newRow("first use, a file chosen")
        << Steps{choose("a.jpg"), click(pictureBox)} << true << "a.jpg" << false << 1;
    QTest::newRow("first use, cancelled") << Steps{cancel(), click(pictureBox)} << false << "" << false << 1;
    QTest::newRow("unchecked by the user: the file stays held")
        << Steps{choose("a.jpg"), click(pictureBox), click(pictureBox)} << false << "a.jpg" << false << 1;
    QTest::newRow("unchecked by the colour chooser: the file stays held")
        << Steps{choose("a.jpg"), click(pictureBox), click(chooserBox)} << false << "a.jpg" << true << 1;
    // The first click opens a dialog and takes a.jpg, the second only unchecks, and the third
    // opens a dialog again and takes b.gif: three clicks, two showings.
    QTest::newRow("checked again, another file chosen")
        << Steps{choose("a.jpg"), click(pictureBox), click(pictureBox), choose("b.gif"), click(pictureBox)}
        << true << "b.gif" << false << 2;
    // With a.jpg still held, a cancel leaves the box checked on that file. In the first-use row
    // the same cancel finds nothing held and the box ends unchecked.
    QTest::newRow("checked again, cancelled: the earlier file stays")
        << Steps{choose("a.jpg"), click(pictureBox), click(pictureBox), cancel(), click(pictureBox)} << true
        << "a.jpg" << false << 2;
    // The click on the chooser has unchecked the picture. The cancelled dialog still brings a.jpg
    // back into use, and that in turn switches the chooser off.
    QTest::newRow("after the colour chooser, cancelled: the earlier file, chooser off")
        << Steps{choose("a.jpg"), click(pictureBox), click(chooserBox), cancel(), click(pictureBox)} << true
        << "a.jpg" << false << 2;
    QTest::newRow("a chosen picture unchecks the colour chooser")
        << Steps{click(chooserBox), choose("a.jpg"), click(pictureBox)} << true << "a.jpg" << false << 1;
    // Without a file to fall back on the picture does not come into use, so the chooser has no
    // reason to give way.
    QTest::newRow("cancelled with nothing held: the colour chooser stays")
        << Steps{click(chooserBox), cancel(), click(pictureBox)} << false << "" << true << 1;
}

void TestResourcePickers::picture()
{
    QFETCH(Steps, steps);
    QFETCH(bool, boxChecked);
    QFETCH(QString, heldName);
    QFETCH(bool, colorChooserChecked);
    QFETCH(int, showings);

    // Each row gets a new window, so no file or box state carries over from the row before.
    WindowFixture f;
    play(f, steps);
    QCOMPARE(f.backgroundImage()->isChecked(), boxChecked);
    QCOMPARE(f.colorChooser()->isChecked(), colorChooserChecked);
    QCOMPARE(f.fileDialog.showings().size(), showings);
    // Each row expects at least one showing, so the title and filter are checked in all of them.
    for (const FakeFileDialog::Showing &showing : f.fileDialog.showings()) {
        QCOMPARE(showing.title, QStringLiteral("Фоновый рисунок"));
        QCOMPARE(showing.filter, QStringLiteral("Графические файлы (*.jpg;*.gif) (*.jpg *.gif)"));
    }
    // The widgets were checked above; the same state must also come out in the options the window
    // hands over.
    const PageOptions options = f.window->pageOptions();
    QCOMPARE(options.useBackgroundImage, boxChecked);
    QCOMPARE(options.backgroundImageName, heldName);
    // play puts /pictures/ before each chosen name, so a.jpg is expected as /pictures/a.jpg. With
    // nothing held the path must be empty, not the bare folder.
    QCOMPARE(options.backgroundImagePath,
             heldName.isEmpty() ? QString() : QStringLiteral("/pictures/") + heldName);
    QCOMPARE(options.colorChooser, colorChooserChecked);
    QCOMPARE(f.boxes.boxes().size(), 0);
}

void TestResourcePickers::sound_data()
{
    addPickerColumns();
    QTest::newRow("first use, a file chosen")
        << Steps{choose("loop.mid"), click(soundBox)} << true << "loop.mid" << false << 1;
    QTest::newRow("first use, cancelled") << Steps{cancel(), click(soundBox)} << false << "" << false << 1;
    QTest::newRow("unchecked: the file stays held")
        << Steps{choose("loop.mid"), click(soundBox), click(soundBox)} << false << "loop.mid" << false << 1;
    QTest::newRow("checked again, cancelled: the earlier file stays")
        << Steps{choose("loop.mid"), click(soundBox), click(soundBox), cancel(), click(soundBox)} << true
        << "loop.mid" << false << 2;
    QTest::newRow("checked again, another file chosen")
        << Steps{choose("loop.mid"), click(soundBox), click(soundBox), choose("rain.wav"), click(soundBox)}
        << true << "rain.wav" << false << 2;
    // Here the sound differs from the picture: the same steps there end with the chooser
    // unchecked.
    QTest::newRow("the sound leaves the colour chooser alone")
        << Steps{click(chooserBox), choose("loop.mid"), click(soundBox)} << true << "loop.mid" << true << 1;
}

void TestResourcePickers::sound()
{
    QFETCH(Steps, steps);
    QFETCH(bool, boxChecked);
    QFETCH(QString, heldName);
    QFETCH(bool, colorChooserChecked);
    QFETCH(int, showings);

    WindowFixture f;
    play(f, steps);
    QCOMPARE(f.backgroundSound()->isChecked(), boxChecked);
    QCOMPARE(f.colorChooser()->isChecked(), colorChooserChecked);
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
    // The folders are declared before the fixture, so they are destroyed after it and still exist
    // while the window does.
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(first.isValid() && second.isValid());
    WindowFixture f;

    // The file lies outside the folders the test opens, so a held path rebuilt from the current
    // folder would show up in the last checks.
    f.fileDialog.chooseNext(QStringLiteral("/elsewhere/sky.jpg"));
    f.click(f.backgroundImage()); // opens on the start folder
    f.open(first.path());
    f.click(f.backgroundImage()); // unchecks
    // A cancelled dialog is still recorded with its initial folder, and sky.jpg stays held.
    f.fileDialog.cancelNext();
    f.click(f.backgroundImage());
    f.open(second.path());
    f.fileDialog.chooseNext(second.filePath(QStringLiteral("loop.mid")));
    f.click(f.backgroundSound());

    const QList<FakeFileDialog::Showing> &showings = f.fileDialog.showings();
    // Four clicks but three showings, as the second click only unchecks the picture.
    QCOMPARE(showings.size(), 3);
    QCOMPARE(showings.at(0).initialFolder, f.startFolder.path());
    QCOMPARE(showings.at(1).initialFolder, first.path());
    QCOMPARE(showings.at(2).initialFolder, second.path());
    // A change of folder does not change the file held.
    QCOMPARE(f.window->pageOptions().backgroundImagePath, QStringLiteral("/elsewhere/sky.jpg"));
    QCOMPARE(f.window->pageOptions().backgroundImageName, QStringLiteral("sky.jpg"));
    QCOMPARE(f.window->pageOptions().backgroundSoundName, QStringLiteral("loop.mid"));
}

// back: the background colour's swatch, or else the text colour's; answer: the colour chosen (red in
// the low byte), or -1 for a cancel.
void TestResourcePickers::colours_data()
{
    QTest::addColumn<bool>("back");
    // Signed and wider than a colour, so that -1 can stand beside the whole range of 32-bit
    // values.
    QTest::addColumn<qint64>("answer");
    QTest::addColumn<quint32>("opensOn");
    QTest::addColumn<QString>("title");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<QString>("code");

    const QString back = QStringLiteral("Цвет фона");
    const QString text = QStringLiteral("Цвет шрифта");
    QTest::newRow("pure red background")
        << true << qint64(0x0000FF) << 0xFFFFFFu << back << 0x0000FFu << "FF0000";
    QTest::newRow("pure blue text") << false << qint64(0xFF0000) << 0u << text << 0xFF0000u << "0000FF";
    // Each channel takes two digits in the code, so red 5 gives 05 and the whole reads 050000, not
    // 50000.
    QTest::newRow("red 5: one hex digit")
        << true << qint64(0x000005) << 0xFFFFFFu << back << 0x000005u << "050000";
    // The number holds red in its low byte while the code starts with red: 0xC08040 has red 40,
    // green 80 and blue C0, which reads 4080C0.
    QTest::newRow("three channels") << false << qint64(0xC08040) << 0u << text << 0xC08040u << "4080C0";
    QTest::newRow("black background") << true << qint64(0) << 0xFFFFFFu << back << 0u << "000000";
    // After a cancel, the expected colour is the one the dialog opened on.
    QTest::newRow("cancel keeps white") << true << qint64(-1) << 0xFFFFFFu << back << 0xFFFFFFu << "FFFFFF";
    QTest::newRow("cancel keeps black") << false << qint64(-1) << 0u << text << 0u << "000000";
}

void TestResourcePickers::colours()
{
    QFETCH(bool, back);
    QFETCH(qint64, answer);
    QFETCH(quint32, opensOn);
    QFETCH(QString, title);
    QFETCH(quint32, colour);
    QFETCH(QString, code);

    WindowFixture f;
    ColourSwatch *swatch = back ? f.backColourSwatch() : f.textColourSwatch();
    QLineEdit *codeBox = back ? f.backColourCode() : f.textColourCode();
    // The sign is tested before the cast, as -1 would turn into 0xFFFFFFFF as a quint32.
    if (answer < 0)
        f.colourDialog.cancelNext();
    else
        f.colourDialog.chooseNext(quint32(answer));
    f.tabs()->setCurrentIndex(1);
    f.mouseClick(swatch);

    QCOMPARE(f.colourDialog.showings().size(), 1);
    QCOMPARE(f.colourDialog.showings().at(0).initial, opensOn);
    QCOMPARE(f.colourDialog.showings().at(0).title, title);
    QCOMPARE(swatch->colour(), colour);
    QCOMPARE(codeBox->text(), code);
    // The swatch is rendered to an image, so the test covers what is painted as well as the stored
    // value. The centre pixel keeps clear of any edge.
    const QImage painted = swatch->grab().toImage();
    const QColor centre = painted.pixelColor(painted.rect().center());
    // The channels are unpacked from the low byte up: 0xC08040 gives red 64, green 128 and blue
    // 192.
    QCOMPARE(centre, QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));

    // The other swatch and its code stay as they were.
    QCOMPARE((back ? f.textColourCode() : f.backColourCode())->text(),
             back ? QStringLiteral("000000") : QStringLiteral("FFFFFF"));
    // The options must carry the same six digits as the code box, for the colour that was clicked.
    QCOMPARE(back ? f.window->pageOptions().backColorHex : f.window->pageOptions().textColorHex, code);
}

// Supplies main with an application object and runs the slots. The moc output is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestResourcePickers)
#include "test_resource_pickers.moc"
