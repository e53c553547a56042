// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/tab_page.h"

class LinkLabel;

namespace platform {
class Shell;
}

// The About tab: the program icon, its name and version, the description, the note for advertisers,
// the maker lines and the two links to the maker's site and mail.
class AboutTab : public TabPage
{
    Q_OBJECT

public:
    explicit AboutTab(platform::Shell &shell, QWidget *parent = nullptr);

    void build() override;

    // The version label's caption: "Orvanta v" and the full program version.
    static QString versionCaption();
    // What the mail link hands to the system: a mailto address with the program and version as subject.
    static QString mailTarget();

    // Nothing on this tab takes the focus; the create button is disabled while it is in front.
    QList<QWidget *> focusOrder(QWidget *createButton) const override;

private:
    void openWebSite();
    void writeMail();

    platform::Shell &m_shell;
};
