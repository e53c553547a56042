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

    run::lookUp(plan, services.folder);
    options.selectedEntries = plan.job.options.selectedEntries;
    const QString gone = run::goneEntriesText(plan);
    if (plan.allMarkedGone()) {
        busy.release();
        boxes.warning(title, gone);
        return false;
    }
    if (!gone.isEmpty())
        boxes.warning(title, gone);

    const QString &target = plan.job.targetPath;
    if (plan.replacesForeignFile) {
        busy.release();
        if (!boxes.question(title, run::replaceForeignFileQuestion(target)))
            return false;
        busy.hold();
    }

    const run::StoreOutcome outcome = services.store.store(plan.job);
    busy.release();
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
