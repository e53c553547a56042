// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/run_host.h"

class FileList;
class QCheckBox;

// What a page run needs of the window, over the window's own controls.
class WindowRunHost : public RunHost
{
public:
    WindowRunHost(QCheckBox &backgroundImage, FileList &files, platform::MessageBoxes &boxes,
                  platform::Shell &shell, platform::Clock &clock);
    // Puts the normal pointer back should a run end without doing so.
    ~WindowRunHost() override;
    WindowRunHost(const WindowRunHost &) = delete;
    WindowRunHost &operator=(const WindowRunHost &) = delete;

    void setBusyPointer(bool busy) override;
    void uncheckBackgroundImage() override;
    void setListPattern(const QString &pattern) override;
    QString listPattern() const override;
    QString listFolder() const override;
    QStringList markedItems() const override;
    void refreshList() override;
    platform::MessageBoxes &messageBoxes() override { return m_boxes; }
    platform::Shell &shell() override { return m_shell; }
    platform::Clock &clock() override { return m_clock; }

    bool isBusy() const { return m_busy; }

private:
    QCheckBox &m_backgroundImage;
    FileList &m_files;
    platform::MessageBoxes &m_boxes;
    platform::Shell &m_shell;
    platform::Clock &m_clock;
    bool m_busy = false;
};
