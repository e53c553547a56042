#include "window/browsing/file_mark_delegate.h"

#include "listing/file_list_model.h"

void FileMarkDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(FileListModel::MarkRole).toBool())
        option->state |= QStyle::State_Selected;
    else
        option->state &= ~QStyle::State_Selected;
}
