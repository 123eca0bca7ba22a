#include "platform/object_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace finvista::platform {

void StreamWriter::WriteU16(std::uint16_t value) {
    WriteU8(static_cast<std::uint8_t>(value & 0xFF));
    WriteU8(static_cast<std::uint8_t>(value >> 8));
}

void StreamWriter::WriteField(std::string_view text, std::size_t size) {
    if (size == 0)
        return;
    const std::string_view kept = text.substr(0, std::min(text.size(), size - 1));
    data.append(kept);
    data.append(size - kept.size(), '\0');
}

std::string_view StreamReader::ReadBytes(std::size_t count) {
    if (!ok || count > data.size() - position) {
        ok = false;
        position = data.size();
        return {};
    }
    std::string_view bytes = data.substr(position, count);
    position += count;
    return bytes;
}

std::uint8_t StreamReader::ReadU8() {
    std::string_view bytes = ReadBytes(1);
    return bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]);
}

std::uint16_t StreamReader::ReadU16() {
    std::string_view bytes = ReadBytes(2);
    if (bytes.size() != 2)
        return 0;
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) |
                                      (static_cast<std::uint8_t>(bytes[1]) << 8));
}

std::string StreamReader::ReadField(std::size_t size) {
    std::string_view field = ReadBytes(size);
    // The last byte belongs to the terminator, as WriteField keeps it.
    const std::size_t longest = field.empty() ? 0 : field.size() - 1;
    return std::string(field.substr(0, std::min(field.find('\0'), longest)));
}

void ObjectStream::RegisterType(std::uint16_t id, Loader loader) {
    loaders[id] = std::move(loader);
}

std::unique_ptr<Streamable> ObjectStream::ReadObject(std::string_view bytes) const {
    StreamReader in(bytes);
    const std::uint16_t id = in.ReadU16();
    if (!in.Ok())
        return nullptr;
    auto it = loaders.find(id);
    if (it == loaders.end())
        return nullptr;
    std::unique_ptr<Streamable> object = it->second(in);
    if (!object || !in.Ok() || !in.AtEnd())
        return nullptr;
    return object;
}

std::string ObjectStream::WriteObject(const Streamable& object) const {
    StreamWriter out;
    out.WriteU16(object.TypeId());
    object.Store(out);
    return out.Data();
}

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

} // namespace

std::unique_ptr<Streamable> ObjectStream::ReadFile(const std::string& path,
                                                   std::size_t maxBytes) const {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0)
        return nullptr;
    // One byte more than allowed tells an oversized file from one of the largest size.
    std::string bytes;
    if (!ReadUpTo(file.Get(), maxBytes + 1, bytes) || bytes.size() > maxBytes)
        return nullptr;
    return ReadObject(bytes);
}

bool ObjectStream::WriteFile(const std::string& path, const Streamable& object) const {
    const std::string bytes = WriteObject(object);

    std::string temporary = path + ".XXXXXX";
    FileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0)
        return false;
    // mkstemp creates the file for its owner only; a settings file is as readable as any other.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    bool ok = ::fchmod(file.Get(), 0666 & ~mask) == 0;
    ok = ok && WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0;
    ok = file.Close() && ok;
    ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        std::remove(temporary.c_str());
    return ok;
}

} // namespace finvista::platform
