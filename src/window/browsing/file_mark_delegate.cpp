// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/browsing/file_mark_delegate.h"

#include "listing/file_list_model.h"
#include "window/browsing/plain_tool_tip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

// Turns an item's mark into the selected state just before it is drawn, and shows its tooltip
// through plainToolTip() instead of handing the text to Qt as it is.
void FileMarkDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The state is cleared as well as set, so whatever the view put there gives way to the mark.
    if (index.data(FileListModel::MarkRole).toBool())
        option->state |= QStyle::State_Selected;
    else
        option->state &= ~QStyle::State_Selected;
}

bool FileMarkDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event && view && event->type() == QEvent::ToolTip && index.isValid()) {
        const QString tip = index.data(Qt::ToolTipRole).toString();
        // An item without a tooltip text goes on to the base class.
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), plainToolTip(tip), view, option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
