// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QObject>

class FilesTab;
class ScriptsTab;
class SettingsTab;

// The rules that keep options consistent: the pairs of boxes that exclude each other, the link and size
// group, and the file-type buttons that set the list's pattern and the link option. Every box handler
// runs on each real change of its box, by the user or by code, nested inside the change.
class OptionInterlocks : public QObject
{
    Q_OBJECT

public:
    OptionInterlocks(FilesTab &files, SettingsTab &settings, ScriptsTab &scripts, QObject *parent = nullptr);

private:
    void customImageSizeChanged(bool checked);
    void namesAsLinksChanged(bool checked);
    void colorChooserChanged(bool checked);
    void fileTypeSelected(FileType type);

    FilesTab &m_files;
    SettingsTab &m_settings;
    ScriptsTab &m_scripts;
};
