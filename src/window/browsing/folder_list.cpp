// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/browsing/folder_list.h"

#include "listing/folder_entries.h"
#include "listing/folder_reader.h"
#include "listing/name_order.h"
#include "platform/path_separator.h"
#include "window/browsing/folder_pictures.h"
#include "window/browsing/list_base.h"
#include "window/browsing/plain_tool_tip.h"
#include "window/browsing/reading_row.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace {

// The parent of a clean absolute path, by its text; a root is its own parent.
QString parentOf(const QString &path)
{
    // A clean path ends in a slash only when it is a root, so both a missing slash and a last one
    // mean there is nothing above. That fixed point, parentOf(p) == p, is what ends the climbing
    // loops in setPath() and fill().
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == path.size() - 1)
        return path; // "/" or "c:/"
    if (slash == 0)
        return QStringLiteral("/");
    // In "c:/users" the last slash is at 2 with a colon before it, so the slash is kept and "c:/"
    // comes back. Cut like other paths it would give "c:", which has no slash and would be taken
    // for its own parent.
    if (path.at(slash - 1) == QLatin1Char(':'))
        return path.left(slash + 1);
    return path.left(slash);
}

QString nameOf(const QString &path)
{
    // The caption of an entry: the last part of the path, or the whole root.
    const QString parent = parentOf(path);
    if (parent == path) {
        // A drive's root shows as "c:\", with the letter as the drive list writes it.
        QString root = QDir::toNativeSeparators(path);
        if (root.size() >= 2 && root.at(1) == QLatin1Char(':'))
            root[0] = root.at(0).toLower();
        return root;
    }
    // A root parent already ends in the slash, any other needs one more character skipped: "/usr"
    // drops 1, "/usr/lib" drops 4 + 1.
    return path.mid(parent.size() + (parent.endsWith(QLatin1Char('/')) ? 0 : 1));
}

// Gives the form that parentOf() depends on: forward slashes, no "..", no trailing slash except at
// a root. A relative path is taken from the working directory; links are not resolved.
QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(QDir::fromNativeSeparators(path)).absoluteFilePath());
}

// One of the list's own pictures, the same on every system. They are in the program as pixels: the
// style's folder icons, like any image file, are read through Qt's image plugins, whose loading cost
// the window's start milliseconds.
QIcon folderPicture(const quint32 *pixels)
{
    // The QImage only wraps the array, and needs no line length because a line of 32-bit pixels
    // has no padding.
    return QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels), folderPictureSize,
                                           folderPictureSize, QImage::Format_ARGB32)));
}

} // namespace

FolderList::FolderList(QWidget *parent)
    : QListWidget(parent), m_folderReader(listing::systemFolderReader()),
      m_read(*this, [this](Read read) { readDone(std::move(read)); })
{
    m_openFolderIcon = folderPicture(openFolderPicture);
    m_closedFolderIcon = folderPicture(closedFolderPicture);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setIconSize(QSize(16, 16));
    // Not kept here: the viewport owns it.
    new ListBase(*this);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        // Copied out of the item before setPath(), which rebuilds the list and so deletes the
        // item. A row without a path, such as the reading row, opens nothing.
        const QVariant path = item->data(PathRole);
        if (path.isValid())
            setPath(path.toString());
    });
}

void FolderList::setFolderReader(std::shared_ptr<listing::FolderReader> reader)
{
    // A read already started keeps the reader it captured; the new one serves from the next
    // setPath() on.
    m_folderReader = std::move(reader);
}

void FolderList::setPath(const QString &path)
{
    // Cleaned before the comparison with m_path, so "/a/b/" and "/a/./b" count as the same folder.
    const QString folder = cleanAbsolute(path);
    if (listing::isPathTooLong(folder)) {
        emit pathTooLong(folder);
        return;
    }
    const bool changed = folder != m_path;
    // Empty on the first call: the read then has no folder to go back to and stays at the root it
    // climbed to.
    const QString before = m_path;
    m_path = folder;
    // The new chain shows at once with the reading row; readDone() fills the list again with the
    // result.
    fill(QStringList(), true);
    // The work runs off the window's thread, so it holds copies and its own share of the reader
    // and touches no member of the widget.
    m_read.start([reader = m_folderReader, folder, before, changed](const std::atomic_bool &stop) {
        Read read;
        read.opened = changed;
        read.folder = folder;
        // If "/a/b" is gone, a request for "/a/b/c" tries "/a/b/c", "/a/b" and "/a", and reads
        // "/a".
        while (!reader->isFolder(read.folder) && !stop.load()) {
            const QString up = parentOf(read.folder);
            if (up == read.folder)
                break;
            read.folder = up;
        }
        // Nothing of the path is there, not even its root: stay where the list was.
        if (!before.isEmpty() && !reader->isFolder(read.folder))
            read.folder = before;
        // After a climb, what counts is whether the list ends somewhere new: opening a vanished
        // "/a/b" from "/a" ends in "/a" again, so its left-out names are not told a second time.
        if (read.folder != folder)
            read.opened = read.folder != before;
        reader->visit(
            read.folder, listing::EntryKinds::Folders,
            [&read](QStringView name, listing::EntryKinds) { read.subfolders.append(name.toString()); },
            &stop,
            [&read](QByteArrayView name, listing::EntryKinds) { read.leftOut.append(name.toByteArray()); },
            nullptr);
        sortNames(read.subfolders);
        return read;
    });
    // Told before the read is in; if the folder proves to be gone, readDone() tells a second
    // change.
    if (changed)
        emit pathChanged(m_path);
}

void FolderList::readDone(Read read)
{
    // m_path is still the folder asked for, so this is true only when the read ended in another
    // one.
    const bool moved = read.folder != m_path;
    m_path = read.folder;
    // fill() builds from m_path, so it follows the assignment; the signals come last and find the
    // list complete.
    fill(read.subfolders, false);
    if (moved)
        emit pathChanged(m_path);
    // Told once per folder opened, not again each time the same folder is read.
    if (read.opened && !read.leftOut.isEmpty())
        emit foldersLeftOut(m_path, read.leftOut);
}

void FolderList::fill(const QStringList &subfolders, bool reading)
{
    QStringList chain;
    // Walks upwards and prepends, so "/usr/lib" gives "/", "/usr", "/usr/lib". The root is added
    // before the test that ends the loop.
    for (QString at = m_path;; at = parentOf(at)) {
        chain.prepend(at);
        if (parentOf(at) == at)
            break;
    }

    const QString indentStep = QStringLiteral("   ");

    clear();
    for (qsizetype depth = 0; depth < chain.size(); ++depth) {
        auto *entry =
            new QListWidgetItem(m_openFolderIcon, indentStep.repeated(depth) + nameOf(chain.at(depth)));
        entry->setData(PathRole, chain.at(depth));
        entry->setToolTip(plainToolTip(QDir::toNativeSeparators(chain.at(depth))));
        addItem(entry);
    }
    // The last entry of the chain is the current folder; rows added after it do not move the
    // selection.
    setCurrentRow(int(chain.size()) - 1);
    const QString childIndent = indentStep.repeated(chain.size());
    if (reading) {
        auto *entry = new QListWidgetItem(childIndent + readingRowText());
        // Setting this flag alone takes away the enabled and selectable ones, which greys the row
        // and keeps it from being opened.
        entry->setFlags(Qt::ItemNeverHasChildren);
        addItem(entry);
    }
    for (const QString &name : subfolders) {
        auto *entry = new QListWidgetItem(m_closedFolderIcon, childIndent + name);
        entry->setData(PathRole, platform::pathInFolder(m_path, name));
        entry->setToolTip(plainToolTip(QDir::toNativeSeparators(entry->data(PathRole).toString())));
        addItem(entry);
    }
}
