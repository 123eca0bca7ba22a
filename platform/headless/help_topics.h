// Whether the program's help file has the topic of a help request, for the "found" of the help
// events.
#pragma once

#include "platform/headless/headless_backend.h"

namespace finvista::headless {

// Looks the topics up in FINVW.HLP beside the running program, which is read at the first
// request. A file that cannot be read has no topics.
HelpTopicLookup HelpFileTopics();

} // namespace finvista::headless
