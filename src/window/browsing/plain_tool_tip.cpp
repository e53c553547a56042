// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#include "window/browsing/plain_tool_tip.h"

QString plainToolTip(const QString &text)
{
    // Escaping turns "<" into "&lt;", so tags in the text stay plain characters.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
