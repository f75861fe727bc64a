/*
 * Defines the iTunes class and interface identifiers and implements the wrappers, reading each
 * property by name through the automation seam. CoiTunesApp::Create is the way in; every IiTunes
 * and IITTrack owns one ComRef, and CurrentTrack builds the next wrapper from the object reference
 * it gets back.
 */
#include "players/iTunesLib.h"

#include "platform/ole_error.h"

namespace zv::iTunesLib {

const os::Guid CLASS_iTunesApp = {0xDC0C2640, 0x1415, 0x4644, {0x87, 0x5C, 0x6F, 0x4D, 0x76, 0x98, 0x39, 0xBA}};
const os::Guid IID_IiTunes = {0x9DD6680B, 0x3EDC, 0x40DB, {0xA7, 0x71, 0xE6, 0xFE, 0x48, 0x32, 0xE3, 0x4A}};

os::WideStringRef IITTrack::Artist() const { return os::GetWideStringProperty(ref_, "Artist"); }
os::WideStringRef IITTrack::Name() const { return os::GetWideStringProperty(ref_, "Name"); }

std::int32_t IiTunes::PlayerState() const { return os::GetIntegerProperty(ref_, "PlayerState"); }
IITTrack IiTunes::CurrentTrack() const { return IITTrack(os::GetObjectProperty(ref_, "CurrentTrack")); }

IiTunes CoiTunesApp::Create() {
    os::ComRef unknown = os::CreateComObject(CLASS_iTunesApp);
    os::ComRef app = os::QueryInterface(unknown, IID_IiTunes);
    if (!app) RaiseIntfCastError();
    return IiTunes(std::move(app));
}

}  // namespace zv::iTunesLib
