// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/page_plan.h"

#include "listing/name_pattern.h"
#include "page/file_types.h"
#include "run/folder_lookups.h"
#include "run/option_rules.h"
#include "run/page_path.h"

#include <QSet>

namespace run {

namespace {

// The pattern the run sets on the list before it takes the marked files, or the empty text. Either
// graphics pattern shows every graphics file the user could have marked under it, so the run changes
// neither: the list looks the same after a run as before.
QString patternForRun(FileType type, const QString &listed)
{
    const QString pattern = runPattern(type);
    const bool keepsGraphics = type == FileType::Graphics && (listed == QLatin1String(graphicsStartPattern) ||
                                                              listed == listPattern(FileType::Graphics));
    if (keepsGraphics)
        return QString();
    return pattern;
}

} // namespace

void PagePlan::leaveOut(const QStringList &gone)
{
    if (gone.isEmpty())
        return;
    goneEntries += gone;
    const QSet<QString> missing(gone.begin(), gone.end());
    job.options.selectedEntries.removeIf([&missing](const QString &name) { return missing.contains(name); });
}

PagePlan planPage(const PageOptions &options, const ListedFiles &listed, const QString &dateLine,
                  const QString &target)
{
    PagePlan plan;
    PageOptions &job = plan.job.options;
    job = options;
    plan.job.dateLine = dateLine;

    if (job.useBackgroundImage && job.backgroundImagePath.isEmpty()) {
        plan.backgroundPictureMissing = true;
        job.useBackgroundImage = false;
    }
    plan.nameRefusal = fileNameRefusal(job.fileName);

    plan.listPattern = patternForRun(job.fileType, listed.pattern);
    job.folder = listed.folder;
    if (plan.listPattern.isEmpty()) {
        job.selectedEntries = listed.marked;
    } else {
        const NamePattern keeps(plan.listPattern);
        job.selectedEntries.clear();
        for (const QString &name : listed.marked) {
            if (keeps.matches(name))
                job.selectedEntries.append(name);
        }
    }
    plan.job.targetPath = target.isEmpty() ? pageTargetPath(job.folder, job.fileName) : target;
    return plan;
}

void lookUp(PagePlan &plan, FolderLookups &folder)
{
    if (!plan.mayStore())
        return;
    plan.leaveOut(folder.goneEntries(plan.job.options.folder, plan.job.options.selectedEntries));
    if (plan.mayStore())
        plan.replacesForeignFile = folder.replacesForeignFile(plan.job.targetPath);
}

} // namespace run
