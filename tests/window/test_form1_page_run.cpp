// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The whole road through the window: a folder of photographs, files marked by clicks, a title typed,
// the date ticked, the create button pressed, and the page on disk byte for byte.
#include "support/window_fixture.h"

#include "build_config.h"
#include "platform/long_date.h"
#include "support/fake_page_store.h"
#include "support/read_all.h"
#include "support/system_code_page.h"
#include "support/test_folder.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The expected text in windows-1251 through the system's own converter, lines ended with CR LF.
QByteArray windows1251Lines(const QStringList &lines)
{
    // join puts CR LF between the lines only, so one more is added at the end. The lines a and b
    // become a CR LF b CR LF, with the last line ended like the others.
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    QByteArray out;
    for (const QChar c : text) {
        const std::optional<unsigned char> byte = system_code_page::encode(c.unicode());
        // The function returns a value, so the QVERIFY macros, which leave with a bare return,
        // cannot be used here. A character with no windows-1251 byte is a mistake in the expected
        // text itself, and the program stops at once.
        if (!byte)
            qFatal("text outside windows-1251");
        out.append(char(*byte));
    }
    return out;
}

// Types the text into the box key by key, as the user would.
void type(QWidget *box, const QString &text)
{
    // QTest::keyClicks narrows its text to Latin-1 and would lose Cyrillic letters. Sending each
    // character as the text of a key event, with no particular key code, delivers it unchanged.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Runs the window from chosen folder to stored page, with fakes in place of message boxes, shell
// and clock but real files in a temporary folder. A test fills the folder, opens it in the window,
// marks files, presses the create button and then checks three things: what is on disk, which
// boxes appeared and what was handed to the shell. The last slot builds its window by hand,
// because it also swaps the page store for a fake. Wherever a run ends, the override cursor must
// be gone.
class TestForm1PageRun : public QObject
{
    Q_OBJECT

private slots:
    void threePhotographs();
    void markedFilesOfTheWiderPatternStay();
    void failedRunIsReportedAndTheWindowGoesOn();
    void usersOwnPageIsAskedAbout();
    void storesThroughTheWindowsStore();

private:
    static void showFilesTab(WindowFixture &f);
    static void clickItem(WindowFixture &f, int index);
};

void TestForm1PageRun::showFilesTab(WindowFixture &f)
{
    f.window->show();
    // Mouse clicks are aimed at the rectangles of list items, so the window has to be on the
    // screen and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.tabs()->setCurrentIndex(0);
}

void TestForm1PageRun::clickItem(WindowFixture &f, int index)
{
    FileList *files = f.files();
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself. The item has to be scrolled into view for its centre to be hit.
    const QRect place = files->visualRect(files->model()->index(index, 0));
    QTest::mouseClick(files->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

void TestForm1PageRun::threePhotographs()
{
    TestFolder folder;
    // The names are not in alphabetical order, so the sorted list that is checked later cannot
    // come from the order of creation. The .txt and .png files are bait: the start pattern covers
    // neither, so three of the five files are listed.
    folder.createFiles({QStringLiteral("sea.jpg"), QStringLiteral("cat.jpg"), QStringLiteral("dog.jpg"),
                        QStringLiteral("notes.txt"), QStringLiteral("map.png")},
                       "\xFF\xD8\xFF\xE0 picture");

    WindowFixture f;
    showFilesTab(f);
    f.open(folder.path());
    FileList *files = f.files();
    QCOMPARE(files->count(), 3);
    // Each click adds a mark and leaves the earlier ones in place; after three clicks all three
    // files are marked.
    for (int i = 0; i < 3; ++i)
        clickItem(f, i);
    QCOMPARE(files->markedItems(),
             (QStringList{QStringLiteral("cat.jpg"), QStringLiteral("dog.jpg"), QStringLiteral("sea.jpg")}));

    f.tabs()->setCurrentIndex(3);
    QLineEdit *title = f.pageTitle();
    // With the start title selected, the first typed character replaces it; otherwise the new
    // title would be added to the old one.
    title->selectAll();
    type(title, QStringLiteral("Наши фото"));
    QCOMPARE(title->text(), QStringLiteral("Наши фото"));
    f.tabs()->setCurrentIndex(1);
    f.click(f.insertDate());
    // The day is set after the date box is ticked and before the button is pressed, so the page
    // must carry the date as it stands at the run and not when the box was ticked.
    f.clock.setToday(QDate(2026, 12, 20));
    // The wording of a long date depends on the system, so the expected text comes from the same
    // platform function and is not written out here.
    const QString longDate = platform::longDate(QDate(2026, 12, 20));
    f.click(f.createButton());

    const QString page = folder.filePath(QStringLiteral("index.html"));
    // The whole page is compared byte for byte, so uneven spacing, such as the two spaces after
    // body, counts as well. The parts that vary are put in: the program version and the date.
    const QByteArray expected = windows1251Lines({
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">"),
        QStringLiteral("<meta name=\"GENERATOR\" content=\"Kelvane® Orvanta v") +
            QLatin1String(build::programVersion) + QStringLiteral("\">"),
        QStringLiteral("<title>Наши фото</title>"),
        QStringLiteral("</head>"),
        QStringLiteral(
            "<body  bgcolor=\"#FFFFFF\" style=\"color:#000000\" link=\"#000000\" vlink=\"#000000\" "
            "alink=\"#000000\"; >"),
        QStringLiteral("<p align=\"center\"><b><font size=\"5\">Наши фото</font></b><br>"),
        QStringLiteral("<p align=\"center\"><b><font size=\"3\">") + longDate +
            QStringLiteral("</font></b></p>"),
        QStringLiteral("<hr width=\"98%\" color=\"#000000\" size=\"1\">"),
        QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"cat.jpg\" alt=\"cat.jpg\"></p>"),
        QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"dog.jpg\" alt=\"dog.jpg\"></p>"),
        QStringLiteral("<p align=\"center\"><img border=\"0\" src=\"sea.jpg\" alt=\"sea.jpg\"></p>"),
        QStringLiteral("</p>"),
        QStringLiteral("<hr width=\"98%\" color=\"#000000\" size=\"1\">"),
        QStringLiteral("<p align=\"center\"><font size=\"1\">Создано с помощью программы<br></font><a "
                       "href=\"https://kelvane.example/orvanta/\" target=\"_blank\"><font "
                       "size=\"1\">&quot;Orvanta&quot;</a></font></p>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    });
    QCOMPARE(readAll(page), expected);

    // Exactly one box: the success message, titled with the name of the page and not with the
    // program's name.
    QCOMPARE(f.boxes.boxes().size(), 1);
    QCOMPARE(f.boxes.boxes().at(0).kind, QStringLiteral("information"));
    QCOMPARE(f.boxes.boxes().at(0).title, QStringLiteral("index.html"));
    QCOMPARE(f.boxes.boxes().at(0).text, QStringLiteral("Документ готов!"));
    QCOMPARE(f.shell.opened(), QStringList{QDir::toNativeSeparators(page)});
    QVERIFY(!QApplication::overrideCursor());
    // Only the page was written into the folder, and the list still shows the marks.
    QCOMPARE(
        QDir(folder.path()).entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("cat.jpg"), QStringLiteral("dog.jpg"), QStringLiteral("index.html"),
                     QStringLiteral("map.png"), QStringLiteral("notes.txt"), QStringLiteral("sea.jpg")}));
    // The run left the start pattern as it was: the list shows what it showed, with its marks.
    QCOMPARE(files->pattern(), QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp"));
    QCOMPARE(files->count(), 3);
    QCOMPARE(files->markedItems(),
             (QStringList{QStringLiteral("cat.jpg"), QStringLiteral("dog.jpg"), QStringLiteral("sea.jpg")}));
}

// After graphics was chosen again the list holds the six graphics patterns; the run re-applies the
// graphics pattern and must not drop the marked .png and .tiff files.
void TestForm1PageRun::markedFilesOfTheWiderPatternStay()
{
    TestFolder folder;
    folder.createFiles(
        {QStringLiteral("a.png"), QStringLiteral("b.jpg"), QStringLiteral("c.tiff"), QStringLiteral("d.gif")},
        "\xFF\xD8\xFF\xE0 picture");

    WindowFixture f;
    f.open(folder.path());
    // Graphics is already selected at the start, so the test goes to another type and back to make
    // the window apply the graphics pattern anew.
    f.click(FileType::Archives);
    f.click(FileType::Graphics);
    FileList *files = f.files();
    // Four files are listed under the wide pattern. Under the start pattern there would be two,
    // b.jpg and d.gif.
    QCOMPARE(files->count(), 4);
    // d.gif stays unmarked on purpose: it matches the pattern too, so its absence from the page
    // shows that marks decide what is written, not the pattern.
    for (int i = 0; i < files->count(); ++i)
        files->setMarked(i, files->item(i) != QStringLiteral("d.gif"));
    f.click(f.openWhenDone()); // nothing is opened
    f.click(f.createButton());

    const QByteArray page = readAll(folder.filePath(QStringLiteral("index.html")));
    for (const char *name : {"a.png", "b.jpg", "c.tiff"}) {
        // The CR LF belongs to the searched text, so each picture must stand on a line that ends
        // right after its paragraph.
        const QByteArray line = QByteArray("<p align=\"center\"><img border=\"0\" src=\"") + name +
                                "\" alt=\"" + name + "\"></p>\r\n";
        QVERIFY2(page.contains(line), name);
    }
    QVERIFY(!page.contains("d.gif"));
    QCOMPARE(files->markedItems(),
             (QStringList{QStringLiteral("a.png"), QStringLiteral("b.jpg"), QStringLiteral("c.tiff")}));
    QVERIFY(f.shell.opened().isEmpty());
    QCOMPARE(f.boxes.boxes().size(), 1);
}

void TestForm1PageRun::failedRunIsReportedAndTheWindowGoesOn()
{
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg")}, "\xFF\xD8\xFF\xE0 picture");

    WindowFixture f;
    f.open(folder.path());
    f.files()->markAll();
    // A folder that already has the page's name makes the run fail without depending on access
    // rights, since a file cannot take the place of a folder.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("taken.html")));
    f.fileName()->setText(QStringLiteral("taken"));
    f.click(f.createButton());

    QCOMPARE(f.boxes.boxes().size(), 1);
    QCOMPARE(f.boxes.boxes().at(0).kind, QStringLiteral("warning"));
    QCOMPARE(f.boxes.boxes().at(0).title, QStringLiteral("Orvanta"));
    // Only the path is looked for in the text, because the reason for the failure may be worded
    // differently from system to system.
    QVERIFY(f.boxes.boxes().at(0).text.contains(
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("taken.html")))));
    QVERIFY(f.shell.opened().isEmpty());
    QVERIFY(!QApplication::overrideCursor());
    // Hidden and system files are listed too, so a temporary file left behind by the failed run
    // would show up. The folder taken.html does not appear, as the filter asks for files only.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{QStringLiteral("a.jpg")});
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("taken.html"))).isDir());

    // The window goes on: the next run with a good name works.
    f.boxes.clear();
    f.fileName()->setText(QStringLiteral("index"));
    f.click(f.createButton());
    QCOMPARE(f.boxes.boxes().size(), 1);
    QCOMPARE(f.boxes.boxes().at(0).kind, QStringLiteral("information"));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("index.html"))));
}

// A user's own index.html in the folder: the window asks, Нет keeps it and shows no success, Да
// replaces it.
void TestForm1PageRun::usersOwnPageIsAskedAbout()
{
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg")}, "\xFF\xD8\xFF\xE0 picture");
    const QString page = folder.filePath(QStringLiteral("index.html"));
    const QByteArray own = "<html><body>My own site</body></html>\n";
    {
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(own) == own.size());
    }

    WindowFixture f;
    f.open(folder.path());
    f.files()->markAll();
    const QString question =
        QStringLiteral("Файл «%1» уже существует и создан не программой Orvanta. Заменить его?")
            .arg(QDir::toNativeSeparators(page));

    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is still being handled. False stands for Нет.
    f.boxes.answerNext(false);
    f.click(f.createButton());
    QCOMPARE(f.boxes.boxes().size(), 1);
    QCOMPARE(f.boxes.boxes().at(0).kind, QStringLiteral("question"));
    QCOMPARE(f.boxes.boxes().at(0).text, question);
    // After a refusal the user's file must be the same to the last byte, and the single box shows
    // that no success message followed the question.
    QCOMPARE(readAll(page), own);
    QVERIFY(f.shell.opened().isEmpty());
    QVERIFY(!QApplication::overrideCursor());

    f.boxes.clear();
    f.boxes.answerNext(true);
    f.click(f.createButton());
    // Two boxes in order: the question, then the success message.
    QCOMPARE(f.boxes.boxes().size(), 2);
    QCOMPARE(f.boxes.boxes().at(0).text, question);
    QCOMPARE(f.boxes.boxes().at(1).text, QStringLiteral("Документ готов!"));
    QVERIFY(readAll(page).contains("src=\"a.jpg\""));
    QCOMPARE(f.shell.opened(), QStringList{QDir::toNativeSeparators(page)});
    QVERIFY(!QApplication::overrideCursor());

    // Now the page is ours: the next run replaces it without asking.
    f.boxes.clear();
    // No answer is queued this time. The page now in the folder was written by the run before, so
    // the success message must be the only box.
    f.click(f.createButton());
    QCOMPARE(f.boxes.boxes().size(), 1);
    QCOMPARE(f.boxes.boxes().at(0).kind, QStringLiteral("information"));
}

// The create button stores through the store the window was given, and tells its failure.
void TestForm1PageRun::storesThroughTheWindowsStore()
{
    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    // The drive list gets one root to show, so the window does not depend on the drives of the
    // machine.
    auto drives = std::make_shared<FakeDrives>();
    drives->add(QStringLiteral("/"));
    FixedClock clock;
    TestFolder folder;
    folder.createFiles({QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, "\xFF\xD8\xFF\xE0 picture");
    auto store = std::make_shared<FakePageStore>();
    store->failWith(QStringLiteral("Носитель только для чтения"));
    // Everything handed to the window is declared before it and therefore destroyed after it. The
    // store is set on the record before the window is built from it.
    WindowServices services{boxes, shell, fileDialog, colourDialog, drives, clock};
    services.pageStore = store;

    Form1 window(services, folder.path());
    // Marks can only be put on files that are already listed, so browsing has to settle before
    // markAll is called.
    QVERIFY(settleBrowsing({&window}));
    window.findChild<FileList *>(QStringLiteral("File1"))->markAll();
    window.findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();

    const QString target = QDir::toNativeSeparators(folder.filePath(QStringLiteral("index.html")));
    // The store must have been given exactly one job even though it fails: the path in native form
    // and the marked files in list order.
    QCOMPARE(store->jobs().size(), 1);
    QCOMPARE(store->jobs().first().targetPath, target);
    QCOMPARE(store->jobs().first().entries.toStringList(),
             (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}));
    // The fake writes nothing, so a page on disk would mean that the window had gone round the
    // store it was given.
    QVERIFY(!QFile::exists(target));
    QCOMPARE(boxes.boxes().size(), 1);
    // The store's own reason goes on a second line, below the sentence that names the page. It was
    // set with failWith above, so the text here and there must agree.
    QCOMPARE(boxes.boxes().at(0).text,
             QStringLiteral("Не удалось сохранить страницу «%1».\nНоситель только для чтения").arg(target));
    QVERIFY(shell.opened().isEmpty());
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestForm1PageRun)
#include "test_form1_page_run.moc"
