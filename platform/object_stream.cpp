/*
 * Turns one object into a type identifier followed by its data, and back. Writing puts TypeId
 * first and lets the object's Store append the rest; reading looks the identifier up among the
 * registered loaders, so a type must be registered before its bytes can be read. StreamReader's
 * failure is sticky, which lets a loader run through without checks while ReadObject judges the
 * outcome at the end.
 */
#include "platform/object_stream.h"

#include "platform/atomic_file.h"

#include <algorithm>

namespace finvista::platform {

void StreamWriter::WriteU16(std::uint16_t value) {
    WriteU8(static_cast<std::uint8_t>(value & 0xFF));
    WriteU8(static_cast<std::uint8_t>(value >> 8));
}

void StreamWriter::WriteField(std::string_view text, std::size_t size) {
    // Without this return, size - 1 below would wrap around to a huge number.
    if (size == 0)
        return;
    // With size 4, "Bank" is stored as "Ban" and one zero, "AB" as "AB" and two zeros.
    const std::string_view kept = text.substr(0, std::min(text.size(), size - 1));
    data.append(kept);
    data.append(size - kept.size(), '\0');
}

std::string_view StreamReader::ReadBytes(std::size_t count) {
    // Comparing with the remainder instead of adding to position cannot overflow, and position
    // never passes the end.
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
    // The inner casts keep bytes from 0x80 up from being sign-extended; 0x34, 0x12 gives 0x1234.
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
    // The reader only views bytes, so a loader must copy whatever its object keeps.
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

std::unique_ptr<Streamable> ObjectStream::ReadFile(const std::string& path,
                                                   std::size_t maxBytes) const {
    const std::optional<std::string> bytes = ReadSmallFile(path, maxBytes);
    if (!bytes)
        return nullptr;
    return ReadObject(*bytes);
}

bool ObjectStream::WriteFile(const std::string& path, const Streamable& object) const {
    return ReplaceFile(path, WriteObject(object));
}

} // namespace finvista::platform
