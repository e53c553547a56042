// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/page_run_window.h"

class FileList;
class QCheckBox;

// What the page run does to the window, over the window's own controls.
class Form1RunWindow : public PageRunWindow
{
public:
    Form1RunWindow(QCheckBox &backgroundImage, FileList &files);
    // Puts the normal pointer back should a run end without doing so.
    ~Form1RunWindow() override;
    Form1RunWindow(const Form1RunWindow &) = delete;
    Form1RunWindow &operator=(const Form1RunWindow &) = delete;

    void setBusyPointer(bool busy) override;
    void uncheckBackgroundImage() override;
    void setListPattern(const QString &pattern) override;
    run::ListedFiles listedFiles() const override;
    void refreshList() override;

private:
    QCheckBox &m_backgroundImage;
    FileList &m_files;
    bool m_busy = false;
};
