/*
 * Converts letterhead settings to and from their stored form, in memory or in a file. Each call
 * sets up its own stream and registers the settings type before using it. Both readers pass their
 * result through SettingsIn, which replaces a missing or foreign object with the defaults.
 */
#include "app/settings_file.h"

#include <memory>

namespace finvista {

void RegisterSettingsType(platform::ObjectStream& stream) {
    stream.RegisterType(LetterheadSettings::StreamId, [](platform::StreamReader& in) {
        return std::make_unique<LetterheadSettings>(in);
    });
}

namespace {

// The settings an object read from the stream holds; the defaults when it holds none.
LetterheadSettings SettingsIn(const std::unique_ptr<platform::Streamable>& object) {
    // The cast gives null for a null pointer as well as for another type, so one test covers both.
    if (const auto* settings = dynamic_cast<const LetterheadSettings*>(object.get()))
        return *settings;
    return LetterheadSettings();
}

} // namespace

LetterheadSettings ReadSettingsBytes(std::string_view bytes) {
    // Refuses 406 bytes or more before any parsing; shorter input is left to the stream.
    if (bytes.size() > SettingsFileBytes)
        return LetterheadSettings();
    platform::ObjectStream stream;
    RegisterSettingsType(stream);
    return SettingsIn(stream.ReadObject(bytes));
}

std::string SettingsBytes(const LetterheadSettings& settings) {
    platform::ObjectStream stream;
    RegisterSettingsType(stream);
    return stream.WriteObject(settings);
}

LetterheadSettings ReadSettingsFile(const std::string& path) {
    platform::ObjectStream stream;
    RegisterSettingsType(stream);
    return SettingsIn(stream.ReadFile(path, SettingsFileBytes));
}

bool WriteSettingsFile(const std::string& path, const LetterheadSettings& settings) {
    platform::ObjectStream stream;
    RegisterSettingsType(stream);
    return stream.WriteFile(path, settings);
}

} // namespace finvista
