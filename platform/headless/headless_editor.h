// The main window's editor as a string: positions count characters (code points of the UTF-8
// text), a CR LF line end counts two.
#pragma once

#include "platform/edit_control.h"

#include <string>
#include <utility>

namespace finvista::platform {
class Clipboard;
}

namespace finvista::headless {

class HeadlessEditor : public platform::EditControl {
  public:
    explicit HeadlessEditor(platform::Clipboard& clipboard) : clipboard(clipboard) {}

    void Insert(const std::string& text) override;
    std::pair<int, int> Selection() const override { return {start, end}; }
    void SetSelection(int start, int end) override;
    void Cut() override;
    void Paste() override;
    void Clear() override;
    int LineCount() const override;
    std::string Line(int n) const override; // n counts from 0
    std::string Text() const override;

  private:
    int Length() const { return static_cast<int>(text.size()); }
    int Clamp(int position) const;

    platform::Clipboard& clipboard;
    std::u32string text;
    int start = 0; // start <= end
    int end = 0;
};

} // namespace finvista::headless
