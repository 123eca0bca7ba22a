// Golden files: an output compared with a file under the source tree, rewritten only when
// FINVISTA_UPDATE_GOLDEN=1 is set.
#pragma once

#include "platform/headless/events.h"

#include <string>

namespace finvista::test {

// path is relative to the source tree ("tests/print/golden/darlehen.txt").
void ExpectMatchesGolden(const std::string& path, const std::string& actual);

// A print job as text, one line per page and per drawing operation:
//   print "Darlehen" printed
//   page 1
//   text 80 120 left "** Effektivzins Darlehen **"
//   line 80 190 32767 190
std::string PrintAsText(const headless::PrintEvent& job);

} // namespace finvista::test
