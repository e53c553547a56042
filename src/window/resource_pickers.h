// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "platform/file_dialog.h"

#include <QObject>

class ColourSwatch;
class FileList;
class QCheckBox;
class QLineEdit;
class SettingsTab;

namespace platform {
class ColourDialog;
}

// The pickers of the Settings tab: the background picture and sound through open-file dialogs that start
// in the listed folder, and the two colours through colour dialogs whose codes go to the hidden boxes.
class ResourcePickers : public QObject
{
    Q_OBJECT

public:
    ResourcePickers(SettingsTab &settings, FileList &files, QLineEdit &backColourCode,
                    QLineEdit &textColourCode, platform::FileDialog &fileDialog,
                    platform::ColourDialog &colourDialog, QObject *parent = nullptr);

    // The last picture and sound chosen; empty while none was chosen.
    const platform::ChosenFile &picture() const { return m_picture; }
    const platform::ChosenFile &sound() const { return m_sound; }

    static const QString pictureTitle;
    static const QString pictureFilter;
    static const QString soundTitle;
    static const QString soundFilter;
    static const QString backColourTitle;
    static const QString textColourTitle;

private:
    void backgroundImageChanged();
    void backgroundSoundChanged();
    // Shows the dialog while the box is checked; unchecks the box when no file was ever chosen.
    void pickFile(QCheckBox &box, platform::ChosenFile &held, const QString &title, const QString &filter);
    void pickColour(ColourSwatch &swatch, QLineEdit &code, const QString &title);

    SettingsTab &m_settings;
    FileList &m_files;
    QLineEdit &m_backColourCode;
    QLineEdit &m_textColourCode;
    platform::FileDialog &m_fileDialog;
    platform::ColourDialog &m_colourDialog;
    platform::ChosenFile m_picture;
    platform::ChosenFile m_sound;
};
