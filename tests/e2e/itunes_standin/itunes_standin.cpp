// A stand-in for the player's automation server, for the e2e tests: an in-process COM server
// registered under the player's class id. Its application object answers PlayerState and
// CurrentTrack through IDispatch, its tracks Artist and Name, all from values the test puts
// under HKCU\Software\ZorvaneTest\iTunes and reads afresh at every call:
//   PlayerState (DWORD), Artist and Name (strings).
// It writes back what happened there, so the test can see it:
//   Created (DWORD)  how many application objects were made
//   Calls (string)   "create" and every property read, each followed by ";"
//   Alive (DWORD)    objects not yet released
#include <windows.h>

#include <oleauto.h>

#include <string>

namespace {

// The only class id that DllGetClassObject serves.
const GUID CLSID_App = {0xDC0C2640, 0x1415, 0x4644, {0x87, 0x5C, 0x6F, 0x4D, 0x76, 0x98, 0x39, 0xBA}};
// The interface that App answers in QueryInterface besides IUnknown and IDispatch.
const GUID IID_IiTunes = {0x9DD6680B, 0x3EDC, 0x40DB, {0xA7, 0x71, 0xE6, 0xFE, 0x48, 0x32, 0xE3, 0x4A}};
// The one key both read for the test's values and written with the counters and the call log.
const wchar_t kStateKey[] = L"Software\\ZorvaneTest\\iTunes";

// Live Object instances, mirrored to the Alive value; together with serverLocks it decides
// DllCanUnloadNow.
LONG aliveObjects = 0;
// The balance of LockServer calls.
LONG serverLocks = 0;

// --- the test's state ---

HKEY OpenState() {
    HKEY key = nullptr;
    // Creates the key when missing; the caller must close what it returns.
    RegCreateKeyExW(HKEY_CURRENT_USER, kStateKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    return key;
}

DWORD ReadDword(const wchar_t* name) {
    DWORD value = 0, size = sizeof value;
    // A missing value leaves 0, so counters such as Created start from zero.
    RegGetValueW(HKEY_CURRENT_USER, kStateKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

std::wstring ReadString(const wchar_t* name) {
    wchar_t buffer[1024] = {};
    DWORD size = sizeof buffer;
    // Gives an empty string when the value is missing or does not fit the 1024-character buffer.
    if (RegGetValueW(HKEY_CURRENT_USER, kStateKey, name, RRF_RT_REG_SZ, nullptr, buffer, &size) != ERROR_SUCCESS)
        return L"";
    return buffer;
}

void WriteDword(const wchar_t* name, DWORD value) {
    HKEY key = OpenState();
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

void LogCall(const wchar_t* call) {
    // A read-modify-write of the whole log. For example, "create;" followed by a PlayerState read
    // becomes "create;PlayerState;". The size is in bytes including the NUL.
    std::wstring calls = ReadString(L"Calls") + call + L";";
    HKEY key = OpenState();
    RegSetValueExW(key, L"Calls", 0, REG_SZ, reinterpret_cast<const BYTE*>(calls.c_str()),
                   static_cast<DWORD>((calls.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

// InterlockedAdd returns the new count, which is what gets written.
void CountObject(LONG change) { WriteDword(L"Alive", static_cast<DWORD>(InterlockedAdd(&aliveObjects, change))); }

// --- objects: IDispatch with read-only properties known by name ---

class Object : public IDispatch {
public:
    Object() { CountObject(1); }
    virtual ~Object() { CountObject(-1); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // Every accepted interface is answered with the same IDispatch pointer, and one reference
        // is added for the caller.
        if (riid == IID_IUnknown || riid == IID_IDispatch || Offers(riid)) *out = static_cast<IDispatch*>(this);
        if (!*out) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // Deletes at zero, which also lowers the Alive count through the destructor.
        LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        HRESULT hr = S_OK;
        for (UINT i = 0; i < count; ++i) {
            ids[i] = DISPID_UNKNOWN;
            // Names match case-insensitively, and DISPIDs are property index plus one. For
            // example, "currenttrack" on App is index 1, so DISPID 2.
            for (DISPID id = 0; PropertyName(id); ++id)
                if (_wcsicmp(names[i], PropertyName(id)) == 0) ids[i] = id + 1;
            // Unknown names get DISPID_UNKNOWN and make the whole call fail, while known names
            // still get their ids.
            if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
        }
        return hr;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                     EXCEPINFO*, UINT*) override {
        // Turns the DISPID back into an index and accepts only property reads with no arguments.
        if (id < 1 || !PropertyName(id - 1)) return DISP_E_MEMBERNOTFOUND;
        if (!(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
        if (params && params->cArgs != 0) return DISP_E_BADPARAMCOUNT;
        if (!result) return E_INVALIDARG;
        // Logged before the value is read, so Calls records each read even when Get fails.
        LogCall(PropertyName(id - 1));
        VariantInit(result);
        return Get(id - 1, result);
    }

protected:
    // By default only IUnknown and IDispatch are answered.
    virtual bool Offers(REFIID) { return false; }
    // The name of property index (0 upward); nullptr past the last.
    virtual const wchar_t* PropertyName(DISPID index) = 0;
    virtual HRESULT Get(DISPID index, VARIANT* result) = 0;

private:
    // Starts at one, the reference held by whoever created the object.
    LONG refs_ = 1;
};

HRESULT StringResult(const std::wstring& text, VARIANT* result) {
    V_VT(result) = VT_BSTR;
    // The BSTR passes to the caller inside the VARIANT; a failed allocation gives E_OUTOFMEMORY.
    V_BSTR(result) = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return V_BSTR(result) ? S_OK : E_OUTOFMEMORY;
}

class Track : public Object {
protected:
    const wchar_t* PropertyName(DISPID index) override {
        static const wchar_t* names[] = {L"Artist", L"Name", nullptr};
        return index < 2 ? names[index] : nullptr;
    }
    // Each property is read from the registry value of the same name, Artist or Name.
    HRESULT Get(DISPID index, VARIANT* result) override { return StringResult(ReadString(PropertyName(index)), result); }
};

class App : public Object {
protected:
    bool Offers(REFIID riid) override { return riid == IID_IiTunes; }
    const wchar_t* PropertyName(DISPID index) override {
        static const wchar_t* names[] = {L"PlayerState", L"CurrentTrack", nullptr};
        return index < 2 ? names[index] : nullptr;
    }
    HRESULT Get(DISPID index, VARIANT* result) override {
        if (index == 0) {
            V_VT(result) = VT_I4;
            V_I4(result) = static_cast<LONG>(ReadDword(L"PlayerState"));
        } else {
            V_VT(result) = VT_DISPATCH;
            // Each read makes a fresh Track, counted in Alive, whose initial reference passes to
            // the caller.
            V_DISPATCH(result) = new Track;
        }
        return S_OK;
    }
};

class Factory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = (riid == IID_IUnknown || riid == IID_IClassFactory) ? static_cast<IClassFactory*>(this) : nullptr;
        return *out ? S_OK : E_NOINTERFACE;
    }
    // The one factory lives as long as the DLL.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    // Never deleted: the factory is a global, so reference counts are ignored.
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        // Created is bumped and "create" logged before the object exists, so a failed
        // QueryInterface below still counts.
        WriteDword(L"Created", ReadDword(L"Created") + 1);
        LogCall(L"create");
        App* app = new App;
        HRESULT hr = app->QueryInterface(riid, out);
        // Drops the construction reference. After success only the caller's reference remains;
        // after failure the object is deleted and Alive falls back.
        app->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
        if (lock)
            InterlockedIncrement(&serverLocks);
        else
            InterlockedDecrement(&serverLocks);
        return S_OK;
    }
};

// The single factory that DllGetClassObject hands out.
Factory factory;

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // Any other class id is refused, so this DLL serves only App objects.
    if (clsid != CLSID_App) return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(riid, out);
}

// Unloading is allowed only when no object is alive and no lock is held.
extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return aliveObjects == 0 && serverLocks == 0 ? S_OK : S_FALSE; }
