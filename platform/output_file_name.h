// The name of a new output file for a print job that goes into a file instead of a printer.
#pragma once

#include <functional>
#include <string>

namespace finvista::platform {

// "<title><extension>", or "<title> (2)<extension>", "<title> (3)<extension>" … : the first name
// for which taken answers false, so an earlier file is never overwritten. Characters that cannot
// stand in a file name ("/", control characters) become "_"; an empty title gives "Ausdruck".
// Returns "" when every candidate up to a high number is taken.
std::string FreeOutputFileName(const std::string& title, const std::string& extension,
                               const std::function<bool(const std::string& name)>& taken);

} // namespace finvista::platform
