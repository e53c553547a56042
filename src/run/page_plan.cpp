// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "run/page_plan.h"

#include "listing/name_order.h"
#include "listing/name_pattern.h"
#include "page/file_types.h"
#include "run/folder_lookups.h"
#include "run/option_rules.h"
#include "run/page_path.h"

#include <algorithm>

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

// The names that the pattern matches, in their order; all of them, without a new view, when it matches
// every one.
EntryNames matching(const EntryNames &names, const NamePattern &pattern)
{
    std::vector<qsizetype> kept;
    kept.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (pattern.matches(names.at(i)))
            kept.push_back(i);
    }
    if (qsizetype(kept.size()) == names.size())
        return names;
    return names.picked(std::move(kept));
}

} // namespace

void PagePlan::leaveOut(const QStringList &gone)
{
    if (gone.isEmpty())
        return;
    goneEntries += gone;
    QStringList missing = gone;
    std::sort(missing.begin(), missing.end(), nameLess);
    std::vector<qsizetype> kept;
    for (qsizetype i = 0; i < job.entries.size(); ++i) {
        if (!std::binary_search(missing.cbegin(), missing.cend(), job.entries.at(i), nameLess))
            kept.push_back(i);
    }
    job.entries = job.entries.picked(std::move(kept));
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
    plan.job.entries = listed.marked;
    QStringList gone = listed.gone;
    if (!plan.listPattern.isEmpty()) {
        const NamePattern keeps(plan.listPattern);
        plan.job.entries = matching(listed.marked, keeps);
        gone.removeIf([&keeps](const QString &name) { return !keeps.matches(name); });
    }
    if (listed.followsFolder) {
        plan.goneKnown = true;
        plan.goneEntries = gone;
        // The names are the listed folder's, which a page stored elsewhere does not go into.
        if (target.isEmpty())
            plan.job.leftoverCandidates = listed.leftoverCandidates;
    }
    plan.job.targetPath = target.isEmpty() ? pageTargetPath(job.folder, job.fileName) : target;
    return plan;
}

void lookUp(PagePlan &plan, FolderLookups &folder)
{
    if (!plan.mayStore())
        return;
    if (!plan.goneKnown) {
        EntryCheck check = folder.checkEntries(plan.job.options.folder, plan.job.entries);
        plan.leaveOut(check.gone);
        plan.job.leftoverCandidates = std::move(check.leftoverCandidates);
    }
    if (plan.mayStore())
        plan.replacesForeignFile = folder.replacesForeignFile(plan.job.targetPath);
}

} // namespace run
