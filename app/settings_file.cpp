#include "app/settings_file.h"

#include <memory>

namespace finvista {

void RegisterSettingsType(platform::ObjectStream& stream) {
    stream.RegisterType(LetterheadSettings::StreamId, [](platform::StreamReader& in) {
        return std::make_unique<LetterheadSettings>(in);
    });
}

LetterheadSettings ReadSettingsBytes(std::string_view bytes) {
    platform::ObjectStream stream;
    RegisterSettingsType(stream);
    if (bytes.size() <= SettingsFileBytes) {
        std::unique_ptr<platform::Streamable> object = stream.ReadObject(bytes);
        if (auto* settings = dynamic_cast<LetterheadSettings*>(object.get()))
            return *settings;
    }
    return LetterheadSettings();
}

std::string SettingsBytes(const LetterheadSettings& settings) {
    platform::ObjectStream stream;
    RegisterSettingsType(stream);
    return stream.WriteObject(settings);
}

LetterheadSettings ReadSettingsFile(const std::string& path) {
    platform::ObjectStream stream;
    RegisterSettingsType(stream);
    std::unique_ptr<platform::Streamable> object = stream.ReadFile(path, SettingsFileBytes);
    if (auto* settings = dynamic_cast<LetterheadSettings*>(object.get()))
        return *settings;
    return LetterheadSettings();
}

bool WriteSettingsFile(const std::string& path, const LetterheadSettings& settings) {
    platform::ObjectStream stream;
    RegisterSettingsType(stream);
    return stream.WriteFile(path, settings);
}

} // namespace finvista
