// SPDX-License-Identifier: LicenseRef-Kelvane-Freeware
// Folder reading on Linux: the entries straight from getdents64, so that names which are not valid UTF-8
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
#include <unistd.h>

namespace listing {

namespace {

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// What an entry is for the lists: a file, a folder, or neither (0). A link counts as what it points
// to; a dangling one is nothing.
int kindOf(int dirFd, const char *name, unsigned char type)
{
    // The type from the folder itself where the file system gives it, so a large folder of plain files
    // needs no stat per file.
    if (type == DT_UNKNOWN || type == DT_LNK) {
        struct stat st;
        if (fstatat(dirFd, name, &st, 0) != 0)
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
    // The name as text, valid until the next call; false when it is not valid UTF-8.
    bool decode(QByteArrayView bytes, QStringView &name)
    {
        const qsizetype size = bytes.size();
        m_text.resize(size_t(m_decoder.requiredSpace(size)));
        // Most names are plain ASCII: each byte is its own unit, and no decoder is needed.
        const auto *in = reinterpret_cast<const uchar *>(bytes.data());
        char16_t *out = m_text.data();
        qsizetype i = 0;
        while (i < size && in[i] < 0x80) {
            out[i] = in[i];
            ++i;
        }
        if (i < size) {
            if (!bytes.isValidUtf8())
                return false;
            const QChar *end = m_decoder.appendToBuffer(reinterpret_cast<QChar *>(out), bytes);
            name = QStringView(out, end - reinterpret_cast<QChar *>(out));
            return true;
        }
        name = QStringView(out, size);
        return true;
    }

private:
    // ConvertInitialBom: a name may start with U+FEFF, and without it the text names another file.
    QStringDecoder m_decoder{QStringDecoder::Utf8,
                             QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    std::vector<char16_t> m_text;
};

// The bytes asked of the system in one go: a folder of 100,000 files comes in a dozen reads.
constexpr size_t blockBytes = 256 * 1024;

} // namespace

bool visitFolderEntries(const QString &folder, EntryKinds kinds, const EntryVisitor &take,
                        const std::atomic_bool *stop, const LeftOutVisitor &leftOut, QString *failure)
{
    const int dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) {
        if (failure)
            *failure = qt_error_string(errno);
        return false;
    }
    std::vector<char> block(blockBytes);
    NameDecoder decoder;
    while (!(stop && stop->load(std::memory_order_relaxed))) {
        const ssize_t got = ::getdents64(dirFd, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        // The end of the folder, or a read that failed halfway: the entries read so far are all there is.
        if (got <= 0)
            break;
        for (ssize_t offset = 0; offset < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(block.data() + offset);
            offset += entry->d_reclen;
            if (isDotOrDotDot(entry->d_name))
                continue;
            const auto kind = static_cast<EntryKinds>(kindOf(dirFd, entry->d_name, entry->d_type));
            if (int(kind) == 0 || !wantsKind(kinds, kind))
                continue;
            const QByteArrayView bytes(entry->d_name, qsizetype(std::strlen(entry->d_name)));
            QStringView name;
            if (decoder.decode(bytes, name))
                take(name, kind);
            else if (leftOut)
                leftOut(bytes, kind);
        }
    }
    ::close(dirFd);
    return true;
}

bool isPathTooLong(const QString &path)
{
    // PATH_MAX counts the closing zero byte.
    return QFile::encodeName(path).size() >= PATH_MAX;
}

} // namespace listing
