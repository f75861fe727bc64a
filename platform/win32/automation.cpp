// Automation objects through the real COM: CoCreateInstance, QueryInterface and
// IDispatch::GetIDsOfNames/Invoke.
#include "platform/seam/automation.h"

#include <cstring>

#include "platform/ole_error.h"
#include "platform/win32/win32.h"

namespace zv::os {

namespace {

GUID ToGuid(const Guid& g) {
    GUID out;
    out.Data1 = g.data1;
    out.Data2 = g.data2;
    out.Data3 = g.data3;
    std::memcpy(out.Data4, g.data4, sizeof out.Data4);
    return out;
}

IUnknown* Unknown(ComPointer p) { return reinterpret_cast<IUnknown*>(p); }
ComPointer Raw(IUnknown* p) { return reinterpret_cast<ComPointer>(p); }

// A VARIANT or EXCEPINFO that owns what the server put into it.
struct VariantOwner {
    VARIANT value;
    VariantOwner() { ::VariantInit(&value); }
    ~VariantOwner() { ::VariantClear(&value); }
    VariantOwner(const VariantOwner&) = delete;
    VariantOwner& operator=(const VariantOwner&) = delete;
};
struct ExcepInfoOwner {
    EXCEPINFO info{};
    ExcepInfoOwner() = default;
    ~ExcepInfoOwner() {
        ::SysFreeString(info.bstrSource);
        ::SysFreeString(info.bstrDescription);
        ::SysFreeString(info.bstrHelpFile);
    }
    ExcepInfoOwner(const ExcepInfoOwner&) = delete;
    ExcepInfoOwner& operator=(const ExcepInfoOwner&) = delete;
};

std::u16string BstrText(BSTR text) {
    if (!text) return {};
    return std::u16string(reinterpret_cast<const char16_t*>(text), ::SysStringLen(text));
}

// The server's exception: its own code (scode, or the application code wCode in the way
// the system maps it) and its description.
[[noreturn]] void RaiseServerException(EXCEPINFO& info) {
    if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
    long code = info.scode;
    if (code == 0 && info.wCode != 0) code = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, info.wCode);
    if (code == 0) code = DISP_E_EXCEPTION;
    RaiseOleException(code, BstrText(info.bstrDescription));
}

// Invokes the property get and leaves its value in result.
void GetProperty(const ComRef& object, const std::string& name, VariantOwner& result) {
    // The interface derives from IDispatch, so its pointer is an IDispatch pointer.
    auto* dispatch = reinterpret_cast<IDispatch*>(object.Get());
    std::wstring wideName(name.begin(), name.end());  // property names are ASCII
    LPOLESTR names[] = {wideName.data()};
    DISPID id = 0;
    HRESULT hr = dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(hr)) RaiseOleException(hr, {});

    DISPPARAMS noArguments{};
    ExcepInfoOwner exception;
    hr = dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &noArguments, &result.value,
                          &exception.info, nullptr);
    if (hr == DISP_E_EXCEPTION) RaiseServerException(exception.info);
    if (FAILED(hr)) RaiseOleException(hr, {});
}

// Makes the value the type asked for, as the system converts variants.
void Coerce(VariantOwner& result, VARTYPE type) {
    if (V_VT(&result.value) == type) return;
    HRESULT hr = ::VariantChangeType(&result.value, &result.value, 0, type);
    if (FAILED(hr)) RaiseOleException(hr, {});
}

}  // namespace

void ReleaseComObject(ComPointer object) { Unknown(object)->Release(); }
void FreeWideString(WideStringPointer text) { ::SysFreeString(reinterpret_cast<BSTR>(text)); }

ComRef CreateComObject(const Guid& clsid) {
    GUID classId = ToGuid(clsid);
    IUnknown* object = nullptr;
    HRESULT hr = ::CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IUnknown,
                                    reinterpret_cast<void**>(&object));
    if (FAILED(hr)) RaiseOleSysError(hr);
    return ComRef(Raw(object));
}

ComRef QueryInterface(const ComRef& object, const Guid& iid) {
    GUID interfaceId = ToGuid(iid);
    void* found = nullptr;
    if (FAILED(Unknown(object.Get())->QueryInterface(interfaceId, &found))) return {};
    return ComRef(reinterpret_cast<ComPointer>(found));
}

std::int32_t GetIntegerProperty(const ComRef& object, const std::string& name) {
    VariantOwner result;
    GetProperty(object, name, result);
    Coerce(result, VT_I4);
    return V_I4(&result.value);
}

WideStringRef GetWideStringProperty(const ComRef& object, const std::string& name) {
    VariantOwner result;
    GetProperty(object, name, result);
    Coerce(result, VT_BSTR);
    // The string changes hands: the variant gives it up so that only the owner frees it.
    WideStringRef text(reinterpret_cast<WideStringPointer>(V_BSTR(&result.value)));
    V_VT(&result.value) = VT_EMPTY;
    return text;
}

ComRef GetObjectProperty(const ComRef& object, const std::string& name) {
    VariantOwner result;
    GetProperty(object, name, result);
    if (V_VT(&result.value) == VT_EMPTY || V_VT(&result.value) == VT_NULL) return {};
    Coerce(result, VT_DISPATCH);
    ComRef found(Raw(V_DISPATCH(&result.value)));
    V_VT(&result.value) = VT_EMPTY;
    return found;
}

std::u16string WideStringText(const WideStringRef& text) { return BstrText(reinterpret_cast<BSTR>(text.Get())); }

std::string SystemErrorText(long code) {
    char* buffer = nullptr;
    DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(code), 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text(buffer ? buffer : "", length);
    ::LocalFree(buffer);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace zv::os
