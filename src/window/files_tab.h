// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "page/page_options.h"
#include "window/tab_page.h"

#include <QList>

class DriveList;
class FileList;
class FolderList;
class QCheckBox;
class QFrame;
class QPushButton;
class QRadioButton;

// The Files tab: drive, folder and file lists, the six file-type buttons, select all / clear all and the
// box that opens the page once it is written.
class FilesTab : public TabPage
{
    Q_OBJECT

public:
    explicit FilesTab(QWidget *parent = nullptr);

    void build() override;

    DriveList &drives() const { return *m_drives; }
    FolderList &folders() const { return *m_folders; }
    FileList &files() const { return *m_files; }

    // The option button of the type, Option1 to Option6.
    QRadioButton &option(FileType type) const;
    QCheckBox &openWhenDone() const { return *m_openWhenDone; }

    QList<QWidget *> focusOrder(QWidget *createButton) const override;

protected:
    // Tab into the group of file-type buttons lands on the selected one.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DriveList *m_drives = nullptr;
    FolderList *m_folders = nullptr;
    FileList *m_files = nullptr;
    QFrame *m_optionFrame = nullptr;
    struct Option
    {
        FileType type;
        QRadioButton *button;
    };
    QList<Option> m_options; // in the order of the buttons
    QPushButton *m_selectAll = nullptr;
    QPushButton *m_clearAll = nullptr;
    QCheckBox *m_openWhenDone = nullptr;
};
