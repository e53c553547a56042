#pragma once

#include "platform/file_dialog.h"

class QWidget;

namespace platform {

// The open-file dialog of the desktop, through QFileDialog.
class QtFileDialog : public FileDialog
{
public:
    explicit QtFileDialog(QWidget *parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget *parent) { m_parent = parent; }
    ChosenFile openFile(const QString &title, const QString &filter, const QString &initialFolder) override;

private:
    QWidget *m_parent;
};

} // namespace platform
