// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/tab_page.h"

class QLineEdit;

// The Text tab: the page's file name, title, status text and the three alert texts.
class TextTab : public TabPage
{
    Q_OBJECT

public:
    explicit TextTab(QWidget *parent = nullptr);

    QLineEdit &fileName() const { return *m_text2; }
    QLineEdit &pageTitle() const { return *m_text1; }
    QLineEdit &statusText() const { return *m_text7; }
    QLineEdit &rightClickText() const { return *m_text10; }
    QLineEdit &openMessage() const { return *m_text5; }
    QLineEdit &closeMessage() const { return *m_text6; }

    QList<QWidget *> focusOrder(QWidget *createButton) const override;

private:
    QLineEdit *addTextBox(const char *labelName, const QString &caption, int labelTop, int labelWidth,
                          const char *boxName, int boxTop, int maxLength);

    QLineEdit *m_text2;
    QLineEdit *m_text1;
    QLineEdit *m_text7;
    QLineEdit *m_text10;
    QLineEdit *m_text5;
    QLineEdit *m_text6;
};
