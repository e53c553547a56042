// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/page_run_window.h"

#include <memory>

class FileList;
class QCheckBox;
class QObject;
class QWidget;

// What the page run does to the window, over the window's own controls.
class Form1RunWindow : public PageRunWindow
{
public:
    Form1RunWindow(QWidget &window, QCheckBox &backgroundImage, FileList &files);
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
    QWidget &m_window;
    QCheckBox &m_backgroundImage;
    FileList &m_files;
    std::unique_ptr<QObject> m_inputBlock; // while busy: drops the window's clicks and keys
};
