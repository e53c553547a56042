// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Folder reading on Linux: the entries straight from readdir, so that names which are not valid UTF-8
// can be told apart and a large folder of plain files needs no stat per file.
#include "listing/folder_entries.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace listing {

namespace {

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// What an entry is for the lists: a file, a folder, or neither (0). A link counts as what it points
// to; a dangling one is nothing.
int kindOf(int dirFd, const dirent &entry)
{
    unsigned char type = entry.d_type;
    // The type from the folder itself where the file system gives it, so a large folder of plain files
    // needs no stat per file.
    if (type == DT_UNKNOWN || type == DT_LNK) {
        struct stat st;
        if (fstatat(dirFd, entry.d_name, &st, 0) != 0)
            return 0;
        type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
    }
    if (type == DT_REG)
        return int(EntryKinds::Files);
    if (type == DT_DIR)
        return int(EntryKinds::Folders);
    return 0;
}

// Names as text, into one buffer that is reused from name to name.
class NameDecoder
{
public:
    QStringView decode(QByteArrayView bytes)
    {
        m_text.resize(size_t(m_decoder.requiredSpace(bytes.size())));
        const QChar *end = m_decoder.appendToBuffer(m_text.data(), bytes);
        return QStringView(m_text.data(), end);
    }

private:
    // ConvertInitialBom: a name may start with U+FEFF, and without it the text names another file.
    QStringDecoder m_decoder{QStringDecoder::Utf8,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    std::vector<QChar> m_text;
};

} // namespace

bool visitFolderEntries(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
                        const std::atomic_bool *stop, const LeftOutVisitor &leftOut, QString *failure)
{
    DIR *dir = opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        if (failure)
            *failure = qt_error_string(errno);
        return false;
    }
    const int dirFd = dirfd(dir);
    NameDecoder decoder;
    while (const dirent *entry = readdir(dir)) {
        if (stop && stop->load(std::memory_order_relaxed))
            break;
        if (isDotOrDotDot(entry->d_name))
            continue;
        const auto kind = static_cast<EntryKinds>(kindOf(dirFd, *entry));
        if (int(kind) == 0 || !wantsKind(kinds, kind))
            continue;
        const QByteArrayView bytes(entry->d_name, qsizetype(std::strlen(entry->d_name)));
        if (bytes.isValidUtf8())
            take(decoder.decode(bytes), kind);
        else if (leftOut)
            leftOut(bytes, kind);
    }
    closedir(dir);
    return true;
}

bool isPathTooLong(const QString &path)
{
    // PATH_MAX counts the closing zero byte.
    return QFile::encodeName(path).size() >= PATH_MAX;
}

} // namespace listing
