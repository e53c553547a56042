// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// The stores of a job: the page into its file in one step, or into a device that is open already.
#include "run/page_store.h"

#include "page/expected_page.h"
#include "run/page_plan.h"
#include "support/read_all.h"
#include "support/test_folder.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

namespace {

// The page of a fresh record with the date line, as the expected page "date_plain" holds it.
run::PageJob jobIn(const QString &folder)
{
    run::PageJob job;
    job.options.folder = folder;
    job.options.insertDate = true;
    // The folder comes without a trailing slash, so the name is joined with one, and the whole
    // path then takes the system's separators. The file test compares the reported path with this
    // very string.
    job.targetPath = QDir::toNativeSeparators(folder + QStringLiteral("/index.html"));
    job.dateLine = fixedLongDate();
    return job;
}

} // namespace

class TestPageStore : public QObject
{
    Q_OBJECT

private slots:
    void fileStoreWritesThePage();
    void fileStoreTellsTheSystemsReason();
    void deviceStoreWritesThePage();
    void deviceStoreTellsTheDevicesReason();
};

void TestPageStore::fileStoreWritesThePage()
{
    TestFolder folder;
    const run::PageJob job = jobIn(folder.path());
    const run::StoreOutcome outcome = run::FilePageStore().store(job);
    QVERIFY2(outcome.stored(), qPrintable(outcome.failure));
    QCOMPARE(outcome.path, job.targetPath);
    comparePages(readAll(job.targetPath), expectedPage(QStringLiteral("date_plain")));
}

void TestPageStore::fileStoreTellsTheSystemsReason()
{
    TestFolder parent;
    // Nothing creates "gone" inside the fresh parent, so the store is sent to a folder that does
    // not exist.
    const run::PageJob job = jobIn(parent.filePath(QStringLiteral("gone")));
    const run::StoreOutcome outcome = run::FilePageStore().store(job);
    QVERIFY(!outcome.stored());
    // Trimming first makes a reason of nothing but white space fail too.
    QVERIFY(!outcome.failure.trimmed().isEmpty());
    QVERIFY(outcome.path.isEmpty());
    // The parent must still be empty, hidden and system entries counted: a failed store may
    // neither create the missing folder nor leave a partial file beside it.
    QVERIFY(
        QDir(parent.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

void TestPageStore::deviceStoreWritesThePage()
{
    run::PageJob job = jobIn(QStringLiteral("/photos"));
    // The page goes to the buffer whatever the target says, and the outcome then names no path.
    job.targetPath = QStringLiteral("-");
    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    const run::StoreOutcome outcome = run::DevicePageStore(buffer).store(job);
    QVERIFY2(outcome.stored(), qPrintable(outcome.failure));
    QVERIFY(outcome.path.isEmpty());
    comparePages(buffer.data(), expectedPage(QStringLiteral("date_plain")));
}

void TestPageStore::deviceStoreTellsTheDevicesReason()
{
    QBuffer readOnly;
    // Opening for reading succeeds, so the store gets an open device whose writes are refused, and
    // the failure has to come from the writing itself.
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    const run::StoreOutcome outcome = run::DevicePageStore(readOnly).store(jobIn(QStringLiteral("/photos")));
    QVERIFY(!outcome.stored());
    QVERIFY(!outcome.failure.isEmpty());
}

QTEST_GUILESS_MAIN(TestPageStore)
#include "test_page_store.moc"
