// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "window/browsing/file_list.h"
#include "window/browsing/folder_browser.h"
#include "window/browsing/folder_list.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QThread>

#include <initializer_list>

namespace detail {

inline bool busy(QObject *object)
{
    if (auto *files = qobject_cast<FileList *>(object))
        return files->isReading();
    if (auto *folders = qobject_cast<FolderList *>(object))
        return folders->isReading();
    if (auto *browser = qobject_cast<FolderBrowser *>(object))
        return browser->isAsking();
    return false;
}

inline bool anyBusy(QObject *root)
{
    if (busy(root))
        return true;
    const QList<QObject *> all = root->findChildren<QObject *>();
    for (QObject *object : all) {
        if (busy(object))
            return true;
    }
    return false;
}

} // namespace detail

// Lets the event loop run until the browsing objects given, and those among their children, have
// every read and question answered, one answer setting off the next as it does in the window; false
// when they are still busy after msecs. The bound is generous: under Wine, with many tests side by side,
// a window's first reads have been seen to take over ten seconds.
inline bool settleBrowsing(std::initializer_list<QObject *> roots, int msecs = 30000)
{
    const QDeadlineTimer deadline(msecs);
    for (;;) {
        QCoreApplication::processEvents();
        bool busy = false;
        for (QObject *root : roots)
            busy = busy || detail::anyBusy(root);
        if (!busy) {
            // Answers posted just now, and what they set off, are handled too.
            QCoreApplication::processEvents();
            bool again = false;
            for (QObject *root : roots)
                again = again || detail::anyBusy(root);
            if (!again)
                return true;
        }
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
    }
}
