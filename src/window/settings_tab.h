// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/tab_page.h"

// Hands out the Settings tab's controls by reference, so that classes such as OptionInterlocks and
// ResourcePickers can connect to them and change them directly. The tab itself keeps no rules
// between its controls. Both classes use the accessors in their constructors, so build() has to
// run before either is made.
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

    void build() override;

    // These are const but return modifiable controls, since only the pointers are const in a const
    // tab.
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
    // Null until build() assigns them; the accessors dereference them unchecked, while
    // focusOrder() copies them as they are.
    QCheckBox *m_customImageSize = nullptr;
    QLineEdit *m_imageWidth = nullptr;
    QLineEdit *m_imageHeight = nullptr;
    QCheckBox *m_namesAsLinks = nullptr;
    QCheckBox *m_linksInNewWindow = nullptr;
    QCheckBox *m_backgroundImage = nullptr;
    QCheckBox *m_backgroundSound = nullptr;
    QCheckBox *m_insertDate = nullptr;
    ColourSwatch *m_backColour = nullptr;
    ColourSwatch *m_textColour = nullptr;
};
