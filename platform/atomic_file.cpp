#include "platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace finvista::platform {

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd; }
    bool Close() {
        if (fd < 0)
            return true;
        const int result = ::close(fd);
        fd = -1;
        return result == 0;
    }

private:
    int fd;
};

// Reads up to limit bytes; false on an error.
bool ReadUpTo(int fd, std::size_t limit, std::string& out) {
    std::vector<char> buffer(1024);
    while (out.size() < limit) {
        const std::size_t wanted = std::min(buffer.size(), limit - out.size());
        const ssize_t got = ::read(fd, buffer.data(), wanted);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        out.append(buffer.data(), static_cast<std::size_t>(got));
    }
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links at path ends in, so that replacing it keeps the links;
// path itself when it is no link. "" when the chain does not end (a loop).
std::string ResolveLinks(std::string path) {
    constexpr int MaxLinks = 40; // as the kernel's own limit
    for (int links = 0; links < MaxLinks; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return {};
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return {};
}

// Our temporaries are hidden and carry a marker no one else picks: ".<name>.finvista-save-"
// followed by the six characters mkstemp puts in.
constexpr char TemporaryMarker[] = ".finvista-save-";
constexpr std::size_t TemporarySuffixLength = 6;

std::string TemporaryPrefix(const std::string& base) {
    return "." + base + TemporaryMarker;
}

bool IsTemporaryName(const std::string& name, const std::string& base) {
    const std::string prefix = TemporaryPrefix(base);
    if (name.size() != prefix.size() + TemporarySuffixLength ||
        name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

std::string BaseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A save that was killed before its rename leaves its temporary behind. Only files that one of
// our saves could have made are removed: our name, a regular file of ours, no larger than any
// replacement we write, and older than a minute, since a younger one may belong to another
// running copy that is saving right now.
void RemoveStaleTemporaries(const std::string& path) {
    constexpr std::time_t StaleSeconds = 60;
    const std::string base = BaseName(path);
    DIR* directory = ::opendir(FolderOf(path).c_str());
    if (!directory)
        return;
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryName(name, base))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(directory), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid() || info.st_nlink != 1 ||
            static_cast<std::uintmax_t>(info.st_size) > MaxReplacementBytes ||
            now - info.st_mtime < StaleSeconds)
            continue;
        ::unlinkat(::dirfd(directory), name.c_str(), 0);
    }
    ::closedir(directory);
}

} // namespace

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes) {
    // Without blocking: a FIFO or a device under the file's name must not hold up the start.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // One byte more than allowed tells an oversized file from one of the largest size.
    std::string bytes;
    if (!ReadUpTo(file.Get(), maxBytes + 1, bytes) || bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    if (bytes.size() > MaxReplacementBytes)
        return false;
    // A link is kept: the file it leads to is the one replaced, in its own folder.
    const std::string target = ResolveLinks(path);
    if (target.empty())
        return false;
    // A new file is as readable as any other; an existing one keeps its mode, its owner and its
    // group, and one that is read-only is not replaced.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode_t mode = 0666 & ~mask;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0 ||
            ::access(target.c_str(), W_OK) != 0)
            return false;
        mode = existing.st_mode & 07777;
    }

    RemoveStaleTemporaries(target);
    std::string temporary = FolderOf(target) + "/" + TemporaryPrefix(BaseName(target)) + "XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0)
        return false;
    bool ok = true;
    if (exists) {
        // Root saving another user's file must not take it over; where the owner or the group
        // cannot be kept, the file is not replaced at all.
        struct stat made {};
        ok = ::fstat(file.Get(), &made) == 0;
        if (ok && (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid))
            ok = ::fchown(file.Get(), existing.st_uid, existing.st_gid) == 0;
    }
    // After fchown, which clears the set-id bits.
    ok = ok && ::fchmod(file.Get(), mode) == 0;
    ok = ok && WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    ok = file.Close() && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

} // namespace finvista::platform
