// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QStyledItemDelegate>

// Draws a marked item of the file list as a selected one. The marks live in the model, not in the
// view's selection, so a mark changes only by a click, the space bar or the list's own calls.
class FileMarkDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Shows an item's tooltip, the whole name, as plain text: a name is never read as markup.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};
