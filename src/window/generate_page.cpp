// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/generate_page.h"

#include "build_config.h"
#include "listing/shown_name.h"
#include "page/page_options.h"
#include "platform/clock.h"
#include "platform/long_date.h"
#include "platform/message_boxes.h"
#include "platform/shell.h"
#include "run/page_plan.h"
#include "run/page_store.h"
#include "run/run_messages.h"
#include "run/run_worker.h"
#include "window/page_run_window.h"

namespace {

// Keeps the busy pointer up until the run puts it back, on every path out of the run.
class BusyPointer
{
public:
    explicit BusyPointer(PageRunWindow &window) : m_window(window) { hold(); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    void hold()
    {
        if (!m_busy) {
            m_busy = true;
            m_window.setBusyPointer(true);
        }
    }

    void release()
    {
        if (m_busy) {
            m_busy = false;
            m_window.setBusyPointer(false);
        }
    }

private:
    PageRunWindow &m_window;
    bool m_busy = false;
};

} // namespace

bool GeneratePage(PageOptions &options, PageRunWindow &window, const PageRunServices &services)
{
    BusyPointer busy(window);
    const QString title = QString::fromLatin1(build::programTitle);
    platform::MessageBoxes &boxes = services.messageBoxes;

    run::PagePlan plan =
        run::planPage(options, window.listedFiles(), platform::longDate(services.clock.today()));
    options = plan.job.options;
    if (plan.backgroundPictureMissing) {
        boxes.warning(title, run::noBackgroundPictureText());
        window.uncheckBackgroundImage();
    }
    if (!plan.nameRefusal.isEmpty()) {
        busy.release();
        boxes.warning(title, plan.nameRefusal);
        return false;
    }
    if (!plan.listPattern.isEmpty())
        window.setListPattern(plan.listPattern);

    // Which marked files are gone: told before anything is written, from the list where it follows its
    // folder, or else from the look into it. False when nothing is to be written.
    const auto tellGone = [&] {
        const QString gone = run::goneEntriesText(plan);
        if (plan.allMarkedGone()) {
            busy.release();
            boxes.warning(title, gone);
            return false;
        }
        if (!gone.isEmpty())
            boxes.warning(title, gone);
        return true;
    };
    if (plan.goneKnown && !tellGone())
        return false;

    // The look into the folder and at the target, and the store where it needs no word of the user.
    run::RunWorker::LookedUp looked = run::RunWorker::lookUpAndStore(plan, services.folder, services.store);
    if (looked.quitting && !looked.stored)
        return false;
    if (!plan.goneKnown && !tellGone())
        return false;

    const QString &target = plan.job.targetPath;
    bool quitting = looked.quitting;
    if (!looked.stored) {
        if (plan.replacesForeignFile) {
            busy.release();
            if (!boxes.question(title, run::replaceForeignFileQuestion(target)))
                return false;
            busy.hold();
        }
        looked.stored = run::RunWorker::store(services.store, plan.job, &quitting);
    }
    const run::StoreOutcome &outcome = *looked.stored;
    // The names were the list's own: the list need not keep them for the run any longer.
    plan.job.entries = EntryNames();
    busy.release();
    if (quitting)
        return outcome.stored();
    if (!outcome.stored()) {
        boxes.warning(title, run::storeFailureText(target, outcome.failure));
        return false;
    }

    window.refreshList();
    boxes.information(listing::shownName(QString(options.fileName + QStringLiteral(".html"))),
                      QStringLiteral("Документ готов!"));
    if (options.openWhenDone)
        services.shell.open(target);
    return true;
}
