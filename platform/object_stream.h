// Objects written to and read from a file, each preceded by the 16-bit identifier of its type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace finvista::platform {

// Little-endian output into a byte string.
class StreamWriter {
public:
    void WriteBytes(std::string_view bytes) { data.append(bytes); }
    void WriteU8(std::uint8_t value) { data += static_cast<char>(value); }
    void WriteU16(std::uint16_t value);
    void WriteI16(std::int16_t value) { WriteU16(static_cast<std::uint16_t>(value)); }
    // A zero-terminated text in a field of size bytes: cut to size - 1 bytes, the rest zeros.
    void WriteField(std::string_view text, std::size_t size);

    const std::string& Data() const { return data; }

private:
    std::string data;
};

// Little-endian input from a byte string. A read beyond the end fails, yields zeros and leaves
// the reader failed for good, so a loader reads on and the caller checks Ok() once.
class StreamReader {
public:
    explicit StreamReader(std::string_view data) : data(data) {}

    std::string_view ReadBytes(std::size_t count);
    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::int16_t ReadI16() { return static_cast<std::int16_t>(ReadU16()); }
    // The text of a zero-terminated field of size bytes, at most size - 1 bytes long: a field
    // without a terminator is cut where its terminator belongs, as WriteField would cut it.
    std::string ReadField(std::size_t size);

    bool Ok() const { return ok; }
    bool AtEnd() const { return position == data.size(); }

private:
    std::string_view data;
    std::size_t position = 0;
    bool ok = true;
};

// Base of every object the stream can write.
class Streamable {
public:
    virtual ~Streamable() = default;
    virtual std::uint16_t TypeId() const = 0;
    // Writes the object's data, without the identifier.
    virtual void Store(StreamWriter& out) const = 0;

protected:
    Streamable() = default;
    Streamable(const Streamable&) = default;
    Streamable& operator=(const Streamable&) = default;
};

// Knows the object types by their identifiers and reads and writes one object per file.
class ObjectStream {
public:
    // Builds an object from its data (after the identifier); may leave the reader failed.
    using Loader = std::function<std::unique_ptr<Streamable>(StreamReader& in)>;

    void RegisterType(std::uint16_t id, Loader loader);

    // The object in bytes: identifier, then data. nullptr when the identifier names no known
    // type, the data end early or bytes are left over.
    std::unique_ptr<Streamable> ReadObject(std::string_view bytes) const;
    std::string WriteObject(const Streamable& object) const;

    // The object stored in the file at path; nullptr when the file cannot be opened, is no
    // regular file (a FIFO is never waited for), is larger than maxBytes, or does not hold
    // exactly one object of a known type.
    std::unique_ptr<Streamable> ReadFile(const std::string& path, std::size_t maxBytes) const;
    // Writes the object to path without ever leaving a half-written file there: the bytes go to
    // a new temporary file in the same folder, which then replaces path. A symbolic link at path
    // is followed and the file it leads to replaced in its own folder; the replacement keeps the
    // old file's mode. False when any step fails or the old file is read-only; path is unchanged
    // then and no temporary file is left behind. Temporaries left by a save that was killed are
    // removed once they are a minute old.
    bool WriteFile(const std::string& path, const Streamable& object) const;

private:
    std::map<std::uint16_t, Loader> loaders;
};

} // namespace finvista::platform
