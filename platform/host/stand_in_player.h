#pragma once
// The host world's automation objects: one stand-in player that a test installs under a
// class id, with the state it reports, the tracks it hands out and the failures it gives.
// It logs every call and counts the references and strings that are still alive, so a test
// can see that everything handed out was released on every way out.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/seam/automation.h"

namespace zv::host {

struct StandInTrack {
    std::u16string artist;
    std::u16string name;
};

struct StandInFailure {
    std::string call;     // "create", "QueryInterface", or a property name
    int occurrence = 1;   // the how-many-th such call fails (from 1)
    long code = 0;        // its result code; for QueryInterface any failure is a refusal
    std::u16string description;  // what the server says about it; empty for nothing
};

struct StandInPlayer {
    os::Guid clsid{};  // the class it is registered under
    os::Guid iid{};    // its automation interface (besides IUnknown and IDispatch)
    std::int32_t playerState = 0;
    // What consecutive "CurrentTrack" reads give; the last one stays. nullopt is no object.
    std::vector<std::optional<StandInTrack>> tracks;
    std::vector<StandInFailure> failures;
};

// Registers the player's class; until then creating any object fails as unregistered.
void InstallPlayer(const StandInPlayer& player);

// Every call on the player, in order: "create", "QueryInterface", then property names.
std::vector<std::string> PlayerCalls();
int ComObjectsAlive();    // references handed out and not yet released
int WideStringsAlive();   // strings handed out and not yet freed
int StrayReleases();      // releases or frees of something not alive: always a fault

namespace detail {
void ResetStandInPlayer();
}

}  // namespace zv::host
