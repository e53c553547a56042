#pragma once

#include "platform/colour_dialog.h"

class QWidget;

namespace platform {

// The colour dialog of the desktop, through QColorDialog.
class QtColourDialog : public ColourDialog
{
public:
    explicit QtColourDialog(QWidget *parent = nullptr) : m_parent(parent) {}

    void setParent(QWidget *parent) { m_parent = parent; }
    quint32 chooseColour(const QString &title, quint32 initial) override;

private:
    QWidget *m_parent;
};

} // namespace platform
