#pragma once
// TIniFile: an INI file through the system's private-profile functions. Opening only records
// the name; every read and write goes to the file at once.
#include <cstdint>
#include <string>

namespace zv {

class TIniFile {
public:
    explicit TIniFile(std::string FileName) : fileName_(std::move(FileName)) {}

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& Section, const std::string& Ident, const std::string& Default) const;
    // A whole number in decimal or, after "0x"/"0X", hexadecimal; anything else (a missing
    // key, an empty value, text) gives Default.
    std::int32_t ReadInteger(const std::string& Section, const std::string& Ident, std::int32_t Default) const;
    // True when the number is not 0.
    bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;

    // Raise EIniFileException "Unable to write to <file name>" when the system refuses.
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Ident, std::int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Ident, bool Value);

private:
    std::string fileName_;
};

// The number rule of ReadInteger, on its own.
bool ParseIniInteger(const std::string& text, std::int32_t& value);

}  // namespace zv
