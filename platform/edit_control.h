// The main window's editor as the program sees it.
#pragma once

#include <string>
#include <utility>

namespace finvista::platform {

// Positions count characters of the text with CR LF line ends (a line break counts two).
// 32767 stands for the end of the text; positions beyond the text are clamped to its length.
class EditControl {
public:
    static constexpr int EndOfText = 32767;

    virtual ~EditControl() = default;

    // Inserts at the caret, replacing the selection; the caret ends behind the inserted text.
    // Line breaks in text are CR LF.
    virtual void Insert(const std::string& text) = 0;
    virtual std::pair<int, int> Selection() const = 0;
    virtual void SetSelection(int start, int end) = 0;
    // Cuts the selection to the clipboard; an empty selection changes nothing.
    virtual void Cut() = 0;
    virtual void Paste() = 0;
    virtual void Clear() = 0;
    virtual int LineCount() const = 0;         // an empty text has one (empty) line
    virtual std::string Line(int n) const = 0; // without its line end; "" beyond the last line
    virtual std::string Text() const = 0;      // the whole text with CR LF line ends
};

} // namespace finvista::platform
