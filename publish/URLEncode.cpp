/*
 * Percent-encodes a byte string for use as a query value, one input byte at a time.
 */
#include "publish/URLEncode.h"

namespace zv {

namespace {
bool KeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '@' || c == '*' || c == '-' || c == '.' ||
           c == '_';
}
}  // namespace

std::string URLEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three output bytes per input byte covers the worst case, where every byte is escaped.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == 0) break;
        if (KeptAsIs(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The high nibble comes first, so byte 0x2F gives "%2F" and byte 0xE9 gives "%E9".
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

}  // namespace zv
