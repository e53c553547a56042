#include "window/browsing/folder_list.h"

#include "listing/folder_entries.h"
#include "listing/name_order.h"
#include "window/browsing/plain_tool_tip.h"

#include <QDir>
#include <QFileInfo>
#include <QStyle>

namespace {

// The parent of a clean absolute path, by its text; a root is its own parent.
QString parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == path.size() - 1)
        return path; // "/" or "c:/"
    if (slash == 0)
        return QStringLiteral("/");
    if (path.at(slash - 1) == QLatin1Char(':'))
        return path.left(slash + 1);
    return path.left(slash);
}

QString nameOf(const QString &path)
{
    const QString parent = parentOf(path);
    if (parent == path) {
        // A drive's root shows as "c:\", with the letter as the drive list writes it.
        QString root = QDir::toNativeSeparators(path);
        if (root.size() >= 2 && root.at(1) == QLatin1Char(':'))
            root[0] = root.at(0).toLower();
        return root;
    }
    return path.mid(parent.size() + (parent.endsWith(QLatin1Char('/')) ? 0 : 1));
}

QString childOf(const QString &folder, const QString &name)
{
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

} // namespace

FolderList::FolderList(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Dir1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setIconSize(QSize(16, 16));
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { setPath(item->data(PathRole).toString()); });
}

void FolderList::setPath(const QString &path)
{
    QString folder = cleanAbsolute(path);
    while (!QFileInfo(folder).isDir()) {
        const QString up = parentOf(folder);
        if (up == folder)
            break;
        folder = up;
    }
    if (!QFileInfo(folder).isDir() && !m_path.isEmpty())
        folder = m_path;
    const bool changed = folder != m_path;
    m_path = folder;
    fill();
    if (changed)
        emit pathChanged(m_path);
}

void FolderList::fill()
{
    QStringList chain;
    for (QString at = m_path;; at = parentOf(at)) {
        chain.prepend(at);
        if (parentOf(at) == at)
            break;
    }
    QStringList subfolders = listing::readFolderEntries(m_path, listing::EntryKinds::Folders).folders;
    sortNames(subfolders);

    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirIcon);
    const QString indentStep = QStringLiteral("   ");

    clear();
    for (qsizetype depth = 0; depth < chain.size(); ++depth) {
        auto *entry = new QListWidgetItem(openIcon, indentStep.repeated(depth) + nameOf(chain.at(depth)));
        entry->setData(PathRole, chain.at(depth));
        entry->setToolTip(plainToolTip(QDir::toNativeSeparators(chain.at(depth))));
        addItem(entry);
    }
    setCurrentRow(int(chain.size()) - 1);
    const QString childIndent = indentStep.repeated(chain.size());
    for (const QString &name : subfolders) {
        auto *entry = new QListWidgetItem(closedIcon, childIndent + name);
        entry->setData(PathRole, childOf(m_path, name));
        entry->setToolTip(plainToolTip(QDir::toNativeSeparators(entry->data(PathRole).toString())));
        addItem(entry);
    }
}
