/*
 * Reads and writes settings through the private-profile calls for fileName_. Integers parse with
 * ParseIniInteger and fall back to the default on any bad text; booleans are integers where
 * nonzero is true. A failed write throws EIniFileException.
 */
#include "platform/ini_file.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/exceptions.h"
#include "platform/seam/private_profile.h"

namespace zv {

// Accepts an optional sign and decimal digits, or an unsigned "0x" hexadecimal value, with no
// blanks; empty text, a bare sign or prefix, a bad digit or an out-of-range number return false
// and leave value unchanged.
bool ParseIniInteger(const std::string& text, std::int32_t& value) {
    if (text.empty()) return false;
    size_t pos = 0;
    bool negative = false;
    if (text[pos] == '-' || text[pos] == '+') {
        negative = text[pos] == '-';
        ++pos;
    }
    // Only a value that starts with "0x" is hexadecimal: a sign before it makes it text
    // (and "-0x80000000" would have no negative).
    bool hex = pos == 0 && text.size() > 1 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    if (hex) pos += 2;
    if (pos >= text.size()) return false;
    std::uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return false;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the magnitude never grows past 32 bits; "4294967296" fails
        // here.
        if (magnitude > 0xFFFFFFFFull) return false;
    }
    if (hex) {
        // Eight hex digits cover the whole 32-bit pattern, as the platform reads them.
        auto bits = static_cast<std::uint32_t>(magnitude);
        // "0xFFFFFFFF" gives -1 and "0x80000000" gives the lowest 32-bit integer.
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    std::int64_t signedValue = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    // "-2147483648" fits, while "2147483648" fails.
    if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const {
    return os::GetPrivateProfileString(Section, Ident, Default, fileName_);
}

std::int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default) const {
    std::int32_t value = 0;
    // A missing key reads as "", which fails to parse, so the default comes back; "abc" does the
    // same.
    return ParseIniInteger(ReadString(Section, Ident, ""), value) ? value : Default;
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
    // "2" and "-1" read as true; text such as "yes" falls back to Default.
    return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) {
    if (!os::WritePrivateProfileString(Section, Ident, Value, fileName_))
        throw EIniFileException("Unable to write to " + fileName_);
}

void TIniFile::WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value) {
    WriteString(Section, Ident, std::to_string(Value));
}

void TIniFile::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
    WriteString(Section, Ident, Value ? "1" : "0");
}

}  // namespace zv
