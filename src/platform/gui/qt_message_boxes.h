#pragma once

#include "platform/message_boxes.h"

class QWidget;

namespace platform {

// Message boxes shown with QMessageBox over a parent window.
class QtMessageBoxes : public MessageBoxes
{
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget *parent) { m_parent = parent; }
    void warning(const QString &title, const QString &text) override;
    void information(const QString &title, const QString &text) override;
    bool question(const QString &title, const QString &text) override;

private:
    QWidget *m_parent;
};

} // namespace platform
