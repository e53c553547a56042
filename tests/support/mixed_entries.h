// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/test_folder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// A subfolder of mixed entries for the lists: one file of each type's extensions in varied case, a
// hidden file, names that only look alike, a folder, a pipe and a socket with picture names, a link
// to a file, a link to a folder and a dangling link. The graphics pattern lists eight of them.
inline void createMixedEntries(TestFolder &dir, const QString &sub)
{
    const QString folder = dir.createFolder(sub);
    const QStringList names = {
        QStringLiteral("IMG.JPG"),    QStringLiteral("photo.jpeg"), QStringLiteral("anim.gif"),
        QStringLiteral("pic.bmp"),    QStringLiteral("shot.png"),   QStringLiteral("scan.tiff"),
        QStringLiteral(".x.jpg"),     QStringLiteral("arc.zip"),    QStringLiteral("arc.RAR"),
        QStringLiteral("old.arj"),    QStringLiteral("old.lzh"),    QStringLiteral("page.htm"),
        QStringLiteral("index.HTML"), QStringLiteral("ssi.shtml"),  QStringLiteral("s.wav"),
        QStringLiteral("v.avi"),      QStringLiteral("m.mp3"),      QStringLiteral("m.mid"),
        QStringLiteral("v.mpeg"),     QStringLiteral("v.mpg"),      QStringLiteral("d.pdf"),
        QStringLiteral("d.doc"),      QStringLiteral("d.rtf"),      QStringLiteral("t.txt"),
        QStringLiteral("t.nfo"),      QStringLiteral("t.diz"),      QStringLiteral("notes.jpg.bak"),
        QStringLiteral("jpg"),        QStringLiteral("readme")};
    for (const QString &name : names)
        dir.createFile(sub + QLatin1Char('/') + name);
    QVERIFY(QDir(folder).mkdir(QStringLiteral("a.jpg")));
    QCOMPARE(mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.jpg")).constData(), 0600), 0);
    QVERIFY(QFile::link(folder + QStringLiteral("/IMG.JPG"), folder + QStringLiteral("/link.jpg")));
    QVERIFY(QFile::link(folder + QStringLiteral("/missing"), folder + QStringLiteral("/dead.jpg")));
    QVERIFY(QFile::link(folder + QStringLiteral("/a.jpg"), folder + QStringLiteral("/dirlink.jpg")));

    const QByteArray socketPath = QFile::encodeName(folder + QStringLiteral("/sock.jpg"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QVERIFY(size_t(socketPath.size()) < sizeof(address.sun_path));
    memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    QCOMPARE(bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    close(fd);
}
