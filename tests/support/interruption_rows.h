// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include <QtTest>

#include <csignal>

// The rows of a test of orvanta-page's handling of an interruption: each signal that interrupts it, on a
// system with unnamed files and on one without, with the code the process ends with, 128 and the
// signal's number.
inline void addInterruptionRows()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("unnamedFiles");
    QTest::addColumn<int>("exitCode");
    for (const bool unnamed : {true, false}) {
        const char *system = unnamed ? "with unnamed files" : "without unnamed files";
        QTest::addRow("SIGINT, %s", system) << SIGINT << unnamed << 130;
        QTest::addRow("SIGTERM, %s", system) << SIGTERM << unnamed << 143;
        QTest::addRow("SIGHUP, %s", system) << SIGHUP << unnamed << 129;
    }
}
