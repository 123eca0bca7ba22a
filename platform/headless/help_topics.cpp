/*
 * Tells whether the help file has a requested topic, loading the file at the first request and
 * keeping the outcome, even when it could not be read.
 */
#include "platform/headless/help_topics.h"

#include "platform/help_service.h"
#include "resources/help_file.h"

#include <memory>
#include <optional>

namespace finvista::headless {

HelpTopicLookup HelpFileTopics() {
    // Shared, so that copies of the returned lookup use the same loaded file.
    auto file = std::make_shared<std::optional<resources::HelpFile>>();
    return [file](const std::string& name, int command, std::uint32_t data) -> std::optional<bool> {
        if (!*file)
            *file = resources::HelpFile::Load(resources::FindHelpFile(name));
        const resources::HelpFile& help = **file;
        if (!help.Available())
            return false;
        if (command == platform::HelpIndex)
            return help.FindTopic(0) != nullptr;
        // A context number of 0 would name the index, which HELP_CONTEXT does not reach.
        if (command == platform::HelpContext)
            return data != 0 && data <= 0x7FFFFFFF &&
                   help.FindTopic(static_cast<int>(data)) != nullptr;
        // Neither yes nor no: other commands are not checked against the topics.
        return std::nullopt;
    };
}

} // namespace finvista::headless
