// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QRect>
#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

// Small builders for the controls of the tabs: each gets its object name, caption and place.
QCheckBox *addCheckBox(QWidget *parent, const char *name, const QString &caption, const QRect &place);
QLabel *addLabel(QWidget *parent, const char *name, const QString &caption, const QRect &place);
