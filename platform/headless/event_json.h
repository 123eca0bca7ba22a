// The recorded events as the JSON objects finvista-script writes, one a line, keys in the
// documented order.
#pragma once

#include "platform/headless/events.h"

#include <nlohmann/json.hpp>

#include <string>

namespace finvista::headless {

nlohmann::ordered_json ToJson(const Event& event);
// One line of JSON without its line end; texts that are not valid UTF-8 keep their valid part
// and show U+FFFD for the rest.
std::string ToJsonLine(const nlohmann::ordered_json& json);

} // namespace finvista::headless
