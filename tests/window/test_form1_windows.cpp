// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The window on the drives of Windows: it starts on "c:" and "c:\", shows folders with "\", opens a
// drive on the folder the system keeps current for it, and warns of a drive that is not ready.
#include "platform/system_drives.h"
#include "support/fake_colour_dialog.h"
#include "support/fake_file_dialog.h"
#include "support/fake_message_boxes.h"
#include "support/fake_shell.h"
#include "support/fixed_clock.h"
#include "support/settle_browsing.h"
#include "support/window_controls.h"
#include "window/browsing/drive_list.h"
#include "window/browsing/file_list.h"
#include "window/browsing/folder_list.h"
#include "window/form1.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include <windows.h>

namespace {

// The window over the system's own drives; the other services are scripted.
struct SystemDrivesWindow : WindowControls
{
    FakeMessageBoxes boxes;
    FakeShell shell;
    FakeFileDialog fileDialog;
    FakeColourDialog colourDialog;
    std::shared_ptr<platform::SystemDrives> drives = std::make_shared<platform::SystemDrives>();
    FixedClock clock;
    std::unique_ptr<Form1> window;

    SystemDrivesWindow()
    {
        window =
            std::make_unique<Form1>(WindowServices{boxes, shell, fileDialog, colourDialog, drives, clock},
                                    platform::SystemDrives::startFolder());
        settle();
    }
    // The lists read on threads of their own; each step below waits for them to be in.
    void settle() const { QVERIFY(settleBrowsing({window.get()})); }

protected:
    QWidget *searchRoot() const override { return window.get(); }
};

QString listForm(const QString &path)
{
    QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    clean[0] = clean.at(0).toUpper();
    return clean;
}

} // namespace

class TestForm1Windows : public QObject
{
    Q_OBJECT

private slots:
    void startsOnDriveCAndItsRoot();
    void foldersAreShownWithBackslashes();
    void driveOpensOnItsCurrentFolder();
    void driveNotReadyWarnsAndReturns();
};

void TestForm1Windows::startsOnDriveCAndItsRoot()
{
    SystemDrivesWindow w;
    QCOMPARE(w.driveList()->currentText(), QStringLiteral("c:"));
    QCOMPARE(w.driveList()->drive(), QStringLiteral("C:/"));
    QCOMPARE(w.folders()->path(), QStringLiteral("C:/"));
    QCOMPARE(w.folders()->item(0)->text(), QStringLiteral("c:\\"));
    QCOMPARE(w.files()->folder(), QStringLiteral("C:/"));
    QVERIFY(w.boxes.boxes().isEmpty());
}

void TestForm1Windows::foldersAreShownWithBackslashes()
{
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = listForm(temporary.path());
    QVERIFY(QDir().mkdir(folder + QStringLiteral("/фото 2026")));
    SystemDrivesWindow w;

    w.folders()->setPath(folder);
    w.settle();

    QCOMPARE(w.folders()->item(0)->text(), QStringLiteral("c:\\"));
    for (int i = 0; i < w.folders()->count(); ++i) {
        const QListWidgetItem *item = w.folders()->item(i);
        QVERIFY2(!item->text().contains(QLatin1Char('/')), qPrintable(item->text()));
    }
    const QList<QListWidgetItem *> sub =
        w.folders()->findItems(QStringLiteral(" фото 2026"), Qt::MatchEndsWith);
    QCOMPARE(sub.size(), 1);
    QVERIFY(sub.at(0)->toolTip().contains(QDir::toNativeSeparators(folder + QStringLiteral("/фото 2026"))));
}

// The tests run in their build folder, which Wine has on drive z:; the system keeps that folder as the
// current one of its drive.
void TestForm1Windows::driveOpensOnItsCurrentFolder()
{
    const QString current = listForm(QDir::currentPath());
    if (current.startsWith(QLatin1String("C:")))
        QSKIP("the working folder is on c:, so no other drive has a current folder of its own");
    SystemDrivesWindow w;
    const QString drive = current.left(2) + QLatin1Char('/');

    w.driveList()->setDrive(drive);
    w.settle();

    QCOMPARE(w.driveList()->currentText(), current.left(2).toLower());
    QCOMPARE(w.folders()->path(), current);
    QCOMPARE(w.files()->folder(), current);
    QVERIFY(w.boxes.boxes().isEmpty());
}

void TestForm1Windows::driveNotReadyWarnsAndReturns()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const std::wstring target =
        QDir::toNativeSeparators(folder.filePath(QStringLiteral("gone"))).toStdWString();
    QVERIFY(DefineDosDeviceW(DDD_NO_BROADCAST_SYSTEM, L"Q:", target.c_str()));
    const auto removeDrive = qScopeGuard([&] {
        DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE | DDD_NO_BROADCAST_SYSTEM, L"Q:",
                         target.c_str());
    });
    SystemDrivesWindow w;

    w.driveList()->setDrive(QStringLiteral("Q:/"));
    w.settle();

    QCOMPARE(w.boxes.boxes().size(), 1);
    QCOMPARE(w.boxes.boxes().at(0).kind, QStringLiteral("warning"));
    QCOMPARE(w.boxes.boxes().at(0).title, QStringLiteral("Orvanta"));
    QCOMPARE(w.boxes.boxes().at(0).text, QStringLiteral("Устройство не готово. Вставьте диск."));
    QCOMPARE(w.driveList()->drive(), QStringLiteral("C:/"));
    QCOMPARE(w.driveList()->currentText(), QStringLiteral("c:"));
    QCOMPARE(w.folders()->path(), QStringLiteral("C:/"));
}

QTEST_MAIN(TestForm1Windows)
#include "test_form1_windows.moc"
