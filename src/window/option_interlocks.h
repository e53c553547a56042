// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"

#include <QObject>

class FieldBindings;
class FilesTab;
class SettingsTab;

// The rules that keep options consistent, over the window's boxes: what switching a box on switches
// off (the rules of the record, which orvanta-page keeps too), the link and size group, and the
// file-type buttons that set the list's pattern and the link option. Every box handler runs on each
// real change of its box, by the user or by code, nested inside the change.
class OptionInterlocks : public QObject
{
    Q_OBJECT

public:
    // The switches of the record come from the window's bindings, which hold every one of them. The
    // background picture's box is to be handled by its picker before these rules see it: its dialog may
    // leave it unchecked, and then it switches nothing off.
    OptionInterlocks(FilesTab &files, SettingsTab &settings, const FieldBindings &fields,
                     QObject *parent = nullptr);

private:
    void customImageSizeChanged(bool checked);
    void namesAsLinksChanged(bool checked);
    void fileTypeSelected(FileType type);

    FilesTab &m_files;
    SettingsTab &m_settings;
};
