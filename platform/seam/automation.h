#pragma once
// Seam: COM automation objects of other programs, reached by property name through
// IDispatch. Main thread only, inside the single-threaded apartment that the application
// opens at start-up (platform/seam/com.h).
//
// Ownership: every reference and every wide string comes back already inside its owner
// (ComRef, WideStringRef), which releases it exactly once, also when an exception passes.
//
// Failures travel as the platform's COM exceptions (platform/exceptions.h, messages built by
// platform/ole_error.h): a creation that fails raises EOleSysError, a property read that
// fails raises EOleException. A refused interface is not an error here: QueryInterface
// answers an empty reference and the caller decides.
#include <cstdint>
#include <string>

#include "platform/unique_handle.h"

namespace zv::os {

// A CLSID or IID, laid out as the system's GUID.
struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];
};
inline bool operator==(const Guid& a, const Guid& b) {
    for (int i = 0; i < 8; ++i)
        if (a.data4[i] != b.data4[i]) return false;
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3;
}

using ComPointer = std::uintptr_t;  // an interface pointer; 0 is "no object"
using WideStringPointer = std::uintptr_t;  // a BSTR; 0 is the empty string

void ReleaseComObject(ComPointer object);
void FreeWideString(WideStringPointer text);

struct ComRefTraits {
    using Handle = ComPointer;
    static Handle Invalid() { return 0; }
    static void Close(Handle h) { ReleaseComObject(h); }
};
struct WideStringTraits {
    using Handle = WideStringPointer;
    static Handle Invalid() { return 0; }
    static void Close(Handle h) { FreeWideString(h); }
};
using ComRef = UniqueHandle<ComRefTraits>;
using WideStringRef = UniqueHandle<WideStringTraits>;

// CoCreateInstance(clsid, no outer object, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
// IID_IUnknown): the object's IUnknown. Raises EOleSysError when the system refuses.
ComRef CreateComObject(const Guid& clsid);

// IUnknown::QueryInterface: a new reference to the object's interface iid, or an empty
// reference when the object does not offer it.
ComRef QueryInterface(const ComRef& object, const Guid& iid);

// A property read through IDispatch: GetIDsOfNames for the name, then Invoke with
// DISPATCH_PROPERTYGET and no arguments. object must be an interface that derives from
// IDispatch. Each raises EOleException when the name is unknown or the call fails (with the
// server's error description when it gives one) or when the value is not of the kind asked.
std::int32_t GetIntegerProperty(const ComRef& object, const std::string& name);
WideStringRef GetWideStringProperty(const ComRef& object, const std::string& name);
// An object-valued property (VT_DISPATCH); an empty reference when the server answers none.
ComRef GetObjectProperty(const ComRef& object, const std::string& name);

std::u16string WideStringText(const WideStringRef& text);

// FormatMessage's text for a result code, trailing line breaks removed; empty when the
// system has none.
std::string SystemErrorText(long code);

}  // namespace zv::os
