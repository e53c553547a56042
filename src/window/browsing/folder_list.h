#pragma once

#include <QListWidget>
#include <QString>

// The folder list: the folders from the root down to the current one, then the current folder's
// subfolders in name order, hidden ones too. Opening an entry (double click, Enter) makes it current.
// Only the current folder's own subfolders are read, so a link that loops back cannot hang the list;
// a folder that cannot be read shows no subfolders.
class FolderList : public QListWidget
{
    Q_OBJECT

public:
    enum Role
    {
        PathRole = Qt::UserRole + 1 // QString: the entry's full path
    };

    explicit FolderList(QWidget *parent = nullptr);

    // The current folder: "/" for a root, otherwise without a trailing separator; empty before the
    // first setPath.
    QString path() const { return m_path; }

    // Makes the folder current and reads its subfolders again. A folder that is not there (gone
    // since it was listed) is not entered: the nearest folder above it that still exists becomes
    // current instead, so opening an entry that vanished stays in the folder that listed it and
    // shows its subfolders as they are now.
    void setPath(const QString &path);

signals:
    // On every real change of the current folder, by the user or by code.
    void pathChanged(const QString &path);

private:
    void fill();

    QString m_path;
};
