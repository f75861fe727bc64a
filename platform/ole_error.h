#pragma once
// The messages of the platform's COM exceptions, the same in both worlds: the server's own
// description when it gives one, else the system's text for the result code, else
// "OLE error %.8x" with the code.
#include <string>

namespace zv {

std::string OleErrorMessage(long code);

// A creation that the system refused.
[[noreturn]] void RaiseOleSysError(long code);
// A failed call on an automation object; description is what the server said, if anything.
[[noreturn]] void RaiseOleException(long code, const std::u16string& description);
// An object that does not offer the interface asked for.
[[noreturn]] void RaiseIntfCastError();

}  // namespace zv
