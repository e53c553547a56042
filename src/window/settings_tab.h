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

    QCheckBox &customImageSize() const { return *m_customImageSize; }
    QLineEdit &imageWidth() const { return *m_imageWidth; }
    QLineEdit &imageHeight() const { return *m_imageHeight; }
    QCheckBox &namesAsLinks() const { return *m_namesAsLinks; }
    QCheckBox &linksInNewWindow() const { return *m_linksInNewWindow; }
    QCheckBox &backgroundImage() const { return *m_backgroundImage; }
    QCheckBox &backgroundSound() const { return *m_backgroundSound; }
    QCheckBox &insertDate() const { return *m_insertDate; }
    ColourSwatch &backColour() const { return *m_backColour; }
    ColourSwatch &textColour() const { return *m_textColour; }

    QList<QWidget *> focusOrder(QWidget *createButton) const override;

private:
    QCheckBox *m_customImageSize;
    QLineEdit *m_imageWidth;
    QLineEdit *m_imageHeight;
    QCheckBox *m_namesAsLinks;
    QCheckBox *m_linksInNewWindow;
    QCheckBox *m_backgroundImage;
    QCheckBox *m_backgroundSound;
    QCheckBox *m_insertDate;
    ColourSwatch *m_backColour;
    ColourSwatch *m_textColour;
};
