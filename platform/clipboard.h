// The system clipboard, text only.
#pragma once

#include <string>

namespace finvista::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace finvista::platform
