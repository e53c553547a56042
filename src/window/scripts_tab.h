// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/tab_page.h"

// Gives other classes direct access to eight check boxes and holds no rules between them. The
// boxes exist only once build() has run, so anything that connects to them has to be set up after
// it.
class QCheckBox;

// The Java-Scripts tab: eight boxes for the page's scripts and title styles.
class ScriptsTab : public TabPage
{
    Q_OBJECT

public:
    explicit ScriptsTab(QWidget *parent = nullptr);

    void build() override;

    // The accessors dereference without a check; calling one before build() is undefined
    // behaviour.
    QCheckBox &wavyTitle() const { return *m_wavyTitle; }
    QCheckBox &shadowTitle() const { return *m_shadowTitle; }
    QCheckBox &colorChooser() const { return *m_colorChooser; }
    QCheckBox &fixedStatus() const { return *m_fixedStatus; }
    QCheckBox &scrollingStatus() const { return *m_scrollingStatus; }
    QCheckBox &blockRightClick() const { return *m_blockRightClick; }
    QCheckBox &openAlert() const { return *m_openAlert; }
    QCheckBox &closeAlert() const { return *m_closeAlert; }

    QList<QWidget *> focusOrder(QWidget *createButton) const override;

private:
    // Null until build() assigns them.
    QCheckBox *m_wavyTitle = nullptr;
    QCheckBox *m_shadowTitle = nullptr;
    QCheckBox *m_colorChooser = nullptr;
    QCheckBox *m_fixedStatus = nullptr;
    QCheckBox *m_scrollingStatus = nullptr;
    QCheckBox *m_blockRightClick = nullptr;
    QCheckBox *m_openAlert = nullptr;
    QCheckBox *m_closeAlert = nullptr;
};
