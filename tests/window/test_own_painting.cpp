// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The controls that paint a part of themselves in their own way look as Qt's own do: the tab control
// its pane's frame, the lists the base under their items.
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/browsing/list_base.h"
#include "window/tab_control.h"

#include <QFrame>
#include <QImage>
#include <QListWidgetItem>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The widget as it shows: shown, laid out, its pending work done.
QImage picture(QWidget &widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return {};
    QCoreApplication::processEvents();
    return widget.grab().toImage();
}

// Three tabs, the given one current, at a size of the window's tab control.
void fill(QTabWidget &tabs, int current, bool enabled)
{
    for (const char *caption : {"Файлы ", "Настройки ", "О программе "})
        tabs.addTab(new QFrame, QString::fromUtf8(caption));
    tabs.setCurrentIndex(current);
    tabs.setEnabled(enabled);
    tabs.resize(401, 337);
}

enum class List
{
    Files,
    Folders
};

std::unique_ptr<QAbstractScrollArea> makeList(List kind, int rows, bool enabled)
{
    std::unique_ptr<QAbstractScrollArea> list;
    if (kind == List::Files) {
        list = std::make_unique<FileList>();
    } else {
        auto folders = std::make_unique<FolderList>();
        for (int row = 0; row < rows; ++row)
            folders->addItem(QStringLiteral("папка %1").arg(row));
        list = std::move(folders);
    }
    list->setEnabled(enabled);
    list->resize(177, 186);
    return list;
}

} // namespace

Q_DECLARE_METATYPE(List)

class TestOwnPainting : public QObject
{
    Q_OBJECT

private slots:
    void tabControlLooksAsQtTabWidget_data();
    void tabControlLooksAsQtTabWidget();
    void listBaseLooksAsQtFill_data();
    void listBaseLooksAsQtFill();
};

void TestOwnPainting::tabControlLooksAsQtTabWidget_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("first tab") << 0 << true;
    QTest::newRow("last tab") << 2 << true;
    QTest::newRow("disabled") << 1 << false;
}

void TestOwnPainting::tabControlLooksAsQtTabWidget()
{
    QFETCH(int, current);
    QFETCH(bool, enabled);
    TabControl ours;
    QTabWidget qts;
    fill(ours, current, enabled);
    fill(qts, current, enabled);
    const QImage expected = picture(qts);
    QVERIFY(!expected.isNull());
    QCOMPARE(picture(ours), expected);
}

void TestOwnPainting::listBaseLooksAsQtFill_data()
{
    QTest::addColumn<List>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("file list") << List::Files << 0 << true;
    QTest::newRow("file list, disabled") << List::Files << 0 << false;
    QTest::newRow("folder list, some rows") << List::Folders << 3 << true;
    QTest::newRow("folder list, more rows than it shows") << List::Folders << 40 << true;
    QTest::newRow("folder list, disabled") << List::Folders << 3 << false;
}

// The same list once with its own base and once with Qt's fill of its viewport back in place.
void TestOwnPainting::listBaseLooksAsQtFill()
{
    QFETCH(List, kind);
    QFETCH(int, rows);
    QFETCH(bool, enabled);
    const std::unique_ptr<QAbstractScrollArea> list = makeList(kind, rows, enabled);
    QVERIFY(!list->viewport()->autoFillBackground());
    const QImage ours = picture(*list);
    QVERIFY(!ours.isNull());

    ListBase *base = list->viewport()->findChild<ListBase *>();
    QVERIFY(base);
    delete base;
    list->viewport()->setAutoFillBackground(true);
    QCOMPARE(ours, picture(*list));
}

QTEST_MAIN(TestOwnPainting)
#include "test_own_painting.moc"
