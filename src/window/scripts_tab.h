// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/tab_page.h"

class QCheckBox;

// The Java-Scripts tab: eight boxes for the page's scripts and title styles.
class ScriptsTab : public TabPage
{
    Q_OBJECT

public:
    explicit ScriptsTab(QWidget *parent = nullptr);

    QCheckBox &wavyTitle() const { return *m_check8; }
    QCheckBox &shadowTitle() const { return *m_check7; }
    QCheckBox &colorChooser() const { return *m_check4; }
    QCheckBox &fixedStatus() const { return *m_check13; }
    QCheckBox &scrollingStatus() const { return *m_check9; }
    QCheckBox &blockRightClick() const { return *m_check12; }
    QCheckBox &openAlert() const { return *m_check11; }
    QCheckBox &closeAlert() const { return *m_check14; }

    QList<QWidget *> focusOrder(QWidget *createButton) const override;

private:
    QCheckBox *m_check8;
    QCheckBox *m_check7;
    QCheckBox *m_check4;
    QCheckBox *m_check13;
    QCheckBox *m_check9;
    QCheckBox *m_check12;
    QCheckBox *m_check11;
    QCheckBox *m_check14;
};
