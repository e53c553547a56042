// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QProcessEnvironment>
#include <QString>

// The environment in which orvanta runs offscreen with the window probe loaded from probeFolder (the
// folder above the probe's "generic" folder): it writes what the window shows into report once the window
// is "shown" or its lists are "filled" (see window_probe.cpp).
inline QProcessEnvironment probeEnvironment(const QString &probeFolder, const QString &when,
                                            const QString &report)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), probeFolder);
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"),
                       QStringLiteral("orvantawindowprobe:") + when + QLatin1Char('@') + report);
    return environment;
}
