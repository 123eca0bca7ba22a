/*
 * Keeps the edited text as code points and turns it into UTF-8 only when it leaves, in Line, Text
 * and Cut. Insert gathers new text in a pending block at the caret, and Flush merges that block
 * before the text is read, cut or replaced. Selection positions already count the pending block,
 * so merging it does not move them. Each change to the merged text empties the line index, which
 * LineStarts rebuilds on demand.
 */
#include "platform/headless/headless_editor.h"

#include "platform/clipboard.h"
#include "platform/headless/utf8.h"

#include <algorithm>

namespace finvista::headless {

namespace {

// Every line end as CR LF: a lone LF or a lone CR ends a line too.
std::string WithCrLf(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += "\r\n";
            // The LF of a CR LF pair is consumed here, so the pair stays one line end instead of
            // becoming two.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (text[i] == '\n') {
            result += "\r\n";
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace

int HeadlessEditor::Clamp(int position) const {
    if (position >= EndOfText)
        return Length();
    // A negative position becomes 0. Length counts the pending block too, so a caret right behind
    // gathered text is valid without a flush.
    return std::clamp(position, 0, Length());
}

void HeadlessEditor::Flush() const {
    if (pending.empty())
        return;
    text.insert(pendingAt, pending);
    pending.clear();
    lineStarts.clear();
}

const std::vector<std::size_t>& HeadlessEditor::LineStarts() const {
    Flush();
    if (lineStarts.empty()) {
        lineStarts.push_back(0);
        // A line starts two places after its CR: "ab", CR LF, "cd" gives the starts 0 and 4. A
        // text that ends in CR LF has an empty last line.
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            if (text[i] == U'\r' && text[i + 1] == U'\n')
                lineStarts.push_back(i + 2);
    }
    return lineStarts;
}

void HeadlessEditor::Insert(const std::string& inserted) {
    std::u32string chars = DecodeUtf8(inserted);
    const bool continuesPending = !pending.empty() && start == end &&
                                  static_cast<std::size_t>(start) == pendingAt + pending.size();
    if (!continuesPending) {
        // start and end count the pending block, so it has to be merged before they serve as
        // offsets into text.
        Flush();
        text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), U"");
        pendingAt = static_cast<std::size_t>(start);
        lineStarts.clear();
    }
    pending += chars;
    start += static_cast<int>(chars.size());
    end = start;
}

void HeadlessEditor::SetSelection(int newStart, int newEnd) {
    int a = Clamp(newStart);
    int b = Clamp(newEnd);
    start = std::min(a, b);
    end = std::max(a, b);
}

void HeadlessEditor::Cut() {
    if (start == end)
        return;
    Flush();
    clipboard.SetText(EncodeUtf8(
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))));
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    lineStarts.clear();
    end = start;
}

void HeadlessEditor::Paste() {
    std::string pasted = clipboard.Text();
    if (!pasted.empty())
        Insert(WithCrLf(pasted));
}

void HeadlessEditor::Clear() {
    text.clear();
    pending.clear();
    lineStarts.clear();
    start = end = 0;
}

int HeadlessEditor::LineCount() const {
    return static_cast<int>(LineStarts().size());
}

std::string HeadlessEditor::Line(int n) const {
    const std::vector<std::size_t>& starts = LineStarts();
    if (n < 0 || static_cast<std::size_t>(n) >= starts.size())
        return {};
    const std::size_t lineStart = starts[static_cast<std::size_t>(n)];
    // The next start less 2 leaves out the CR LF; the last line runs to the end of the text.
    const std::size_t lineEnd = static_cast<std::size_t>(n) + 1 < starts.size()
                                    ? starts[static_cast<std::size_t>(n) + 1] - 2
                                    : text.size();
    return EncodeUtf8(text.substr(lineStart, lineEnd - lineStart));
}

std::string HeadlessEditor::Text() const {
    Flush();
    return EncodeUtf8(text);
}

} // namespace finvista::headless
