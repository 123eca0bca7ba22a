/*
 * Converts both ways between UTF-8 bytes and code points, with no state kept between calls.
 * Decoding never fails: malformed input turns into replacement characters, so the result holds
 * only valid code points and can go straight back through the encoder.
 */
#include "platform/headless/utf8.h"

namespace finvista::headless {

namespace {

constexpr char32_t Replacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

// Each pass takes at least one byte and adds one code point, so text.size() is enough to reserve.
// The lead byte gives the sequence length and the first bits: for C3 A9, extra is 1, value starts
// at 3 and ends as (3 << 6) | 0x29 = 0xE9.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t value = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            value = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            value = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            value = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            value = lead & 0x07;
            minimum = 0x10000;
        } else {
            result.push_back(Replacement);
            ++i;
            continue;
        }
        bool valid = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            auto byte = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(byte))
                valid = false;
            else
                value = (value << 6) | (byte & 0x3F);
        }
        // The minimum rejects overlong forms, such as C0 80 for 0; surrogates and values above
        // 0x10FFFF are no characters either.
        if (valid && (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value < 0xE000)))
            valid = false;
        if (!valid) {
            result.push_back(Replacement);
            // Only the lead byte is skipped, so a valid character inside a broken sequence
            // survives: E2 82 41 gives two replacements, then "A".
            ++i;
            continue;
        }
        result.push_back(value);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return result;
}

// Expects code points as DecodeUtf8 yields them. A replaced byte does not come back as it was:
// U+FFFD is written as EF BF BD.
std::string EncodeUtf8(const std::u32string& text) {
    std::string result;
    result.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (c >> 18)));
            result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

} // namespace finvista::headless
