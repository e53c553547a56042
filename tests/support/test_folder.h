// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
#pragma once

#include "support/write_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

// A temporary folder that a test fills with files and folders of its own, removed with all it holds
// when the test ends. Names may hold "/" to reach into subfolders, which are made as needed. A step
// that fails ends the test program: the test would check nothing sound on a folder it could not build.
class TestFolder
{
public:
    TestFolder()
    {
        if (!m_dir.isValid())
            qFatal("cannot make a temporary folder: %s", qPrintable(m_dir.errorString()));
    }
    ~TestFolder()
    {
        // QTemporaryDir cannot remove what no text names; these go by their bytes.
        for (const QByteArray &path : m_bytePaths)
            ::unlink(path.constData());
    }
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    // A file of that name holding the bytes given; returns its path.
    QString createFile(const QString &name, const QByteArray &contents = QByteArray()) const
    {
        const QString at = filePath(name);
        if (name.contains(QLatin1Char('/')))
            QDir().mkpath(QFileInfo(at).path());
        if (!writeFile(at, contents))
            qFatal("cannot write %s", qPrintable(at));
        return at;
    }
    void createFiles(const QStringList &names, const QByteArray &contents = QByteArray()) const
    {
        for (const QString &name : names)
            createFile(name, contents);
    }
    // The same files in the subfolder of that name, made as needed.
    void createFilesIn(const QString &folder, const QStringList &names,
                       const QByteArray &contents = QByteArray()) const
    {
        for (const QString &name : names)
            createFile(folder + QLatin1Char('/') + name, contents);
    }

    // A folder of that name, and the folders leading to it; returns its path.
    QString createFolder(const QString &name) const
    {
        const QString at = filePath(name);
        if (!QDir().mkpath(at))
            qFatal("cannot make the folder %s", qPrintable(at));
        return at;
    }

    // A file whose name is given by its bytes, for names that are not valid UTF-8; returns the bytes
    // of its path.
    QByteArray createFileByBytes(const QByteArray &name, const QByteArray &contents = QByteArray())
    {
        const QByteArray at = QFile::encodeName(path()) + '/' + name;
        const int fd = ::open(at.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd < 0)
            qFatal("cannot make the file %s", at.constData());
        m_bytePaths.append(at);
        const bool written = ::write(fd, contents.constData(), size_t(contents.size())) == contents.size();
        if (::close(fd) != 0 || !written)
            qFatal("cannot write %s", at.constData());
        return at;
    }

private:
    QTemporaryDir m_dir;
    QList<QByteArray> m_bytePaths;
};
