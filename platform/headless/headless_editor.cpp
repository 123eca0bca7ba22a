#include "platform/headless/headless_editor.h"

#include "platform/clipboard.h"
#include "platform/headless/utf8.h"

#include <algorithm>

namespace finvista::headless {

int HeadlessEditor::Clamp(int position) const {
    if (position >= EndOfText)
        return Length();
    return std::clamp(position, 0, Length());
}

void HeadlessEditor::Insert(const std::string& inserted) {
    std::u32string chars = DecodeUtf8(inserted);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), chars);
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
    clipboard.SetText(EncodeUtf8(
        text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))));
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    end = start;
}

void HeadlessEditor::Paste() {
    std::string pasted = clipboard.Text();
    if (!pasted.empty())
        Insert(pasted);
}

void HeadlessEditor::Clear() {
    text.clear();
    start = end = 0;
}

int HeadlessEditor::LineCount() const {
    int lines = 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == U'\r' && text[i + 1] == U'\n')
            ++lines;
    return lines;
}

std::string HeadlessEditor::Line(int n) const {
    if (n < 0)
        return {};
    std::size_t lineStart = 0;
    for (int line = 0; line < n; ++line) {
        std::size_t lineEnd = text.find(U"\r\n", lineStart);
        if (lineEnd == std::u32string::npos)
            return {};
        lineStart = lineEnd + 2;
    }
    std::size_t lineEnd = text.find(U"\r\n", lineStart);
    if (lineEnd == std::u32string::npos)
        lineEnd = text.size();
    return EncodeUtf8(text.substr(lineStart, lineEnd - lineStart));
}

std::string HeadlessEditor::Text() const {
    return EncodeUtf8(text);
}

} // namespace finvista::headless
