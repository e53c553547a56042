// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/controls.h"

#include <QCheckBox>
#include <QLabel>

// The parent owns the box and deletes it; the pointer returned is for connecting and reading it.
// The place is in the parent's coordinates.
QCheckBox *addCheckBox(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    return box;
}

// Ownership and placing are as in addCheckBox().
QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, const QRect &place)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}
