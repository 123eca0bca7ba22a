// The main window's editor as a string: positions count characters (code points of the UTF-8
// text), a CR LF line end counts two.
#pragma once

#include "platform/edit_control.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace finvista::platform {
class Clipboard;
}

namespace finvista::headless {

// Inserts at the caret are gathered and go into the text as one block when anything else looks
// at or changes it, so a table of many lines inserted into a long text moves the text behind the
// caret once. The start of every line is indexed when a line is first asked for after a change,
// so the lines of a printout are found without scanning the text again for each.
class HeadlessEditor : public platform::EditControl {
public:
    explicit HeadlessEditor(platform::Clipboard& clipboard) : clipboard(clipboard) {}

    void Insert(const std::string& text) override;
    std::pair<int, int> Selection() const override { return {start, end}; }
    void SetSelection(int start, int end) override;
    void Cut() override;
    // Line ends of any kind on the clipboard (LF, CR, CR LF) become CR LF in the text.
    void Paste() override;
    void Clear() override;
    int LineCount() const override;
    std::string Line(int n) const override; // n counts from 0
    std::string Text() const override;

private:
    int Length() const { return static_cast<int>(text.size() + pending.size()); }
    int Clamp(int position) const;
    // Puts the gathered inserts into the text.
    void Flush() const;
    const std::vector<std::size_t>& LineStarts() const;

    platform::Clipboard& clipboard;
    mutable std::u32string text;
    // Inserted at pendingAt and not yet in text; the caret stands at its end.
    mutable std::u32string pending;
    mutable std::size_t pendingAt = 0;
    mutable std::vector<std::size_t> lineStarts; // empty: to be built
    int start = 0;                               // start <= end
    int end = 0;
};

} // namespace finvista::headless
