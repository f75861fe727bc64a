/*
 * Builds COM error messages: server description, else system text, else a hex fallback. Throws the
 * matching exception types.
 */
#include "platform/ole_error.h"

#include <cstdio>

#include "platform/exceptions.h"
#include "platform/seam/automation.h"
#include "platform/seam/codepage.h"

namespace zv {

std::string OleErrorMessage(long code) {
    std::string text = os::SystemErrorText(code);
    if (!text.empty()) return text;
    char fallback[32];
    // Pads to eight hex digits; e.g. 0x80004005 gives "OLE error 80004005".
    std::snprintf(fallback, sizeof fallback, "OLE error %.8x", static_cast<unsigned>(code));
    return fallback;
}

void RaiseOleSysError(long code) { throw EOleSysError(OleErrorMessage(code), code); }

void RaiseOleException(long code, const std::u16string& description) {
    if (!description.empty()) throw EOleException(os::WideToAnsi(description), code);
    throw EOleException(OleErrorMessage(code), code);
}

void RaiseIntfCastError() { throw EIntfCastError("Interface not supported"); }

}  // namespace zv
