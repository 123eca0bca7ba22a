// Requests to the help viewer.
#pragma once

#include <cstdint>
#include <string>

namespace finvista::platform {

class Window;

constexpr int HelpContext = 1; // show the topic with the context number data
constexpr int HelpQuit = 2;    // close the help viewer
constexpr int HelpIndex = 3;   // show the index

class HelpService {
public:
    virtual ~HelpService() = default;
    // owner may be nullptr. The program uses no result.
    virtual void WinHelp(Window* owner, const std::string& file, int command,
                         std::uint32_t data) = 0;
    // The unit the help text names amounts in, for a program that shows them in another unit
    // than the help file's DM.
    virtual void SetUnitName(const std::string& unit) { (void)unit; }
};

} // namespace finvista::platform
