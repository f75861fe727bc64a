#pragma once
// What the iTunes reader uses of the player's automation interface, declared here by hand:
// the application class and its interface IiTunes, and the four read-only properties the
// reader asks for. IiTunes derives from IDispatch, and every property is called through
// IDispatch by its name, so only the names have to match the player, not a vtable layout.
#include <cstdint>
#include <utility>

#include "platform/seam/automation.h"

namespace zv::iTunesLib {

// The application class and its automation interface.
extern const os::Guid CLASS_iTunesApp;  // {DC0C2640-1415-4644-875C-6F4D769839BA}
extern const os::Guid IID_IiTunes;      // {9DD6680B-3EDC-40DB-A771-E6FE4832E34A}

// IiTunes.PlayerState: the only state that counts as playing.
constexpr std::int32_t ITPlayerStatePlaying = 1;

// A track (IITTrack); empty when the player handed out none.
class IITTrack {
public:
    explicit IITTrack(os::ComRef ref) : ref_(std::move(ref)) {}
    explicit operator bool() const { return static_cast<bool>(ref_); }

    os::WideStringRef Artist() const;
    os::WideStringRef Name() const;

private:
    os::ComRef ref_;
};

// The application object.
class IiTunes {
public:
    explicit IiTunes(os::ComRef ref) : ref_(std::move(ref)) {}

    std::int32_t PlayerState() const;
    IITTrack CurrentTrack() const;

private:
    os::ComRef ref_;
};

// The creator of the application object.
class CoiTunesApp {
public:
    CoiTunesApp() = delete;
    // A new application object: created through its IUnknown (EOleSysError when the
    // system cannot create it), then asked for IiTunes (EIntfCastError when it does not
    // offer it). The IUnknown reference is released before returning.
    static IiTunes Create();
};

}  // namespace zv::iTunesLib
