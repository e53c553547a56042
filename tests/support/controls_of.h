// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/window_controls.h"

#include <QWidget>

// The controls of a window that a test builds itself, by what they are.
class ControlsOf : public WindowControls
{
public:
    explicit ControlsOf(QWidget &window) : m_window(window) {}

protected:
    QWidget *searchRoot() const override { return &m_window; }

private:
    QWidget &m_window;
};
