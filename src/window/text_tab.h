// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/tab_page.h"

// Six line edits are held by pointers that start null and are handed out as references, so callers
// read and write the boxes directly. focusOrder() takes in a button that the tab itself keeps no
// pointer to.
class QLineEdit;

// The Text tab: the page's file name, title, status text and the three alert texts.
class TextTab : public TabPage
{
    Q_OBJECT

public:
    explicit TextTab(QWidget *parent = nullptr);

    void build() override;

    // Each of these accessors dereferences its pointer unchecked, so call it only once its box has
    // been created.
    QLineEdit &fileName() const { return *m_fileName; }
    QLineEdit &pageTitle() const { return *m_pageTitle; }
    QLineEdit &statusText() const { return *m_statusText; }
    QLineEdit &rightClickText() const { return *m_rightClickText; }
    QLineEdit &openMessage() const { return *m_openMessage; }
    QLineEdit &closeMessage() const { return *m_closeMessage; }

    QList<QWidget *> focusOrder(QWidget *createButton) const override;

private:
    QLineEdit *addTextBox(const char *labelName, const QString &caption, int labelTop, int labelWidth,
                          const char *boxName, int boxTop, int maxLength);

    QLineEdit *m_fileName = nullptr;
    QLineEdit *m_pageTitle = nullptr;
    QLineEdit *m_statusText = nullptr;
    QLineEdit *m_rightClickText = nullptr;
    QLineEdit *m_openMessage = nullptr;
    QLineEdit *m_closeMessage = nullptr;
};
