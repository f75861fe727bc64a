// Automation objects in memory: the stand-in player of platform/host/stand_in_player.h.
#include <map>
#include <stdexcept>

#include "platform/host/stand_in_player.h"
#include "platform/ole_error.h"

namespace zv::host {

namespace {

// The results raised for an unregistered class and for a property the reference does not have.
constexpr long kClassNotRegistered = static_cast<long>(0x80040154);
constexpr long kUnknownName = static_cast<long>(0x80020006);

// Which interface a reference stands for: the object's IUnknown (no IDispatch behind it),
// the player's automation interface, or a track (handed out as IDispatch).
enum class Kind { Unknown, Player, Track };

struct Reference {
    Kind kind;
    StandInTrack track;
};

// All the in-memory COM state. References and strings are keyed by handles drawn from the one
// counter next, so a string handle never equals an object handle. tracksRead counts the
// CurrentTrack reads.
struct World {
    std::optional<StandInPlayer> player;
    std::vector<std::string> calls;
    std::map<os::ComPointer, Reference> references;
    std::map<os::WideStringPointer, std::u16string> strings;
    std::uintptr_t next = 0x7000;
    size_t tracksRead = 0;
    int strayReleases = 0;
};

// Made on first use; ResetStandInPlayer replaces the whole world, including the counters.
World& W() {
    static World world;
    return world;
}

// Logs the call and raises the failure the test planned for it, if any.
const StandInFailure* LogCall(const std::string& call) {
    auto& w = W();
    w.calls.push_back(call);
    // The count includes the call just logged, so the first call has occurrence 1, and a failure
    // planned with occurrence 3 hits the third such call.
    int occurrence = 0;
    for (const auto& c : w.calls) occurrence += c == call;
    // Calls are logged even with no player installed, but no failure can be planned then.
    if (!w.player) return nullptr;
    for (const auto& f : w.player->failures)
        if (f.call == call && f.occurrence == occurrence) return &f;
    return nullptr;
}

os::ComRef NewReference(Kind kind, StandInTrack track = {}) {
    auto& w = W();
    os::ComPointer handle = w.next++;
    w.references[handle] = {kind, std::move(track)};
    return os::ComRef(handle);
}

// Misuse throws logic_error before logging, so a read on a released or IUnknown reference is not
// counted as a call; a planned failure is raised after logging.
const Reference& Dispatch(const os::ComRef& object, const std::string& name) {
    auto it = W().references.find(object.Get());
    if (it == W().references.end()) throw std::logic_error("property " + name + " read on a released reference");
    if (it->second.kind == Kind::Unknown) throw std::logic_error("property " + name + " read through IUnknown");
    if (const StandInFailure* f = LogCall(name)) RaiseOleException(f->code, f->description);
    return it->second;
}

}  // namespace

void InstallPlayer(const StandInPlayer& player) { W().player = player; }
std::vector<std::string> PlayerCalls() { return W().calls; }
int ComObjectsAlive() { return static_cast<int>(W().references.size()); }
int WideStringsAlive() { return static_cast<int>(W().strings.size()); }
int StrayReleases() { return W().strayReleases; }

void detail::ResetStandInPlayer() { W() = World{}; }

}  // namespace zv::host

namespace zv::os {

using host::Kind;
using host::W;

void ReleaseComObject(ComPointer object) {
    // erase returns 0 for a handle that is not live, so a double release is counted instead of
    // thrown.
    if (W().references.erase(object) == 0) ++W().strayReleases;
}

void FreeWideString(WideStringPointer text) {
    if (W().strings.erase(text) == 0) ++W().strayReleases;
}

ComRef CreateComObject(const Guid& clsid) {
    auto& w = W();
    // Logged before the class check, so every attempt counts; an unknown class reports not
    // registered even when a failure was planned.
    const auto* failure = host::LogCall("create");
    if (!w.player || !(w.player->clsid == clsid)) RaiseOleSysError(host::kClassNotRegistered);
    if (failure) RaiseOleSysError(failure->code);
    return host::NewReference(Kind::Unknown);
}

ComRef QueryInterface(const ComRef& object, const Guid& iid) {
    auto& w = W();
    if (!w.references.count(object.Get())) throw std::logic_error("QueryInterface on a released reference");
    // LogCall runs first, so every attempt is logged; a planned failure gives an empty reference,
    // not an exception.
    if (host::LogCall("QueryInterface") || !w.player || !(w.player->iid == iid)) return {};
    return host::NewReference(Kind::Player);
}

std::int32_t GetIntegerProperty(const ComRef& object, const std::string& name) {
    const auto& ref = host::Dispatch(object, name);
    if (ref.kind == Kind::Player && name == "PlayerState") return W().player->playerState;
    // Any other name, or PlayerState read through a track, raises unknown name.
    RaiseOleException(host::kUnknownName, {});
}

WideStringRef GetWideStringProperty(const ComRef& object, const std::string& name) {
    const auto& ref = host::Dispatch(object, name);
    if (ref.kind != Kind::Track || (name != "Artist" && name != "Name")) RaiseOleException(host::kUnknownName, {});
    auto& w = W();
    WideStringPointer handle = w.next++;
    // The text is copied under a new handle that stays live until FreeWideString.
    w.strings[handle] = name == "Artist" ? ref.track.artist : ref.track.name;
    return WideStringRef(handle);
}

ComRef GetObjectProperty(const ComRef& object, const std::string& name) {
    const auto& ref = host::Dispatch(object, name);
    if (ref.kind != Kind::Player || name != "CurrentTrack") RaiseOleException(host::kUnknownName, {});
    auto& w = W();
    const auto& tracks = w.player->tracks;
    if (tracks.empty()) return {};
    // Tracks are read in order and the last one repeats: with {A, B} the reads give A, B, B, B.
    const auto& track = tracks[std::min(w.tracksRead++, tracks.size() - 1)];
    // An empty entry means there is no current track, which gives an empty reference.
    if (!track) return {};
    return host::NewReference(Kind::Track, *track);
}

std::u16string WideStringText(const WideStringRef& text) {
    auto it = W().strings.find(text.Get());
    if (it == W().strings.end()) throw std::logic_error("text of a freed string");
    return it->second;
}

// A few result codes with the texts Windows gives them; the others have none here.
std::string SystemErrorText(long code) {
    switch (static_cast<unsigned long>(code)) {
    case 0x80004002: return "No such interface supported";
    case 0x80004005: return "Unspecified error";
    case 0x80040154: return "Class not registered";
    case 0x80020006: return "Unknown name.";
    case 0x800706BA: return "The RPC server is unavailable.";
    // Any other code has no text, and the caller gets an empty string.
    default: return {};
    }
}

}  // namespace zv::os
