// The system clipboard through QClipboard, as UTF-8 text.
#pragma once

#include "platform/clipboard.h"

#include <string>

namespace finvista::qt {

class Clipboard : public platform::Clipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;
};

} // namespace finvista::qt
