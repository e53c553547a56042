// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/tab_page.h"

class ColourSwatch;
class QCheckBox;
class QLabel;
class QLineEdit;

// The Settings tab: image size, names as links, new window, background picture, sound, date and the two
// colour swatches.
class SettingsTab : public TabPage
{
    Q_OBJECT

public:
    explicit SettingsTab(QWidget *parent = nullptr);

    QCheckBox &customImageSize() const { return *m_check1; }
    QLineEdit &imageWidth() const { return *m_text3; }
    QLineEdit &imageHeight() const { return *m_text4; }
    QCheckBox &namesAsLinks() const { return *m_check2; }
    QCheckBox &linksInNewWindow() const { return *m_check6; }
    QCheckBox &backgroundImage() const { return *m_check3; }
    QCheckBox &backgroundSound() const { return *m_check10; }
    QCheckBox &insertDate() const { return *m_check5; }
    ColourSwatch &backColour() const { return *m_picColor; }
    ColourSwatch &textColour() const { return *m_picColor2; }

    QList<QWidget *> focusOrder(QWidget *createButton) const override;

private:
    QCheckBox *m_check1;
    QLineEdit *m_text3;
    QLineEdit *m_text4;
    QCheckBox *m_check2;
    QCheckBox *m_check6;
    QCheckBox *m_check3;
    QCheckBox *m_check10;
    QCheckBox *m_check5;
    ColourSwatch *m_picColor;
    ColourSwatch *m_picColor2;
};
