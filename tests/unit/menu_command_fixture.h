#pragma once
// A main window on the host, its tray menu worked as the user works it: the chosen item's
// command runs under the application's top-level handler, so its errors end in a box.
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/zv_main.h"
#include "publish/HTTPGet.h"
#include "tests/unit/host_fixture.h"

namespace zv::test {

inline const char kLoginKey[] = "Software\\America Online\\AOL Instant Messenger (TM)\\CurrentVersion\\Login";

// A test name from a case's description: letters and digits, the rest "_".
inline std::string CaseName(const std::string& what) {
    std::string name;
    for (char c : what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class MenuCommandTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Start(true);
    }
    // The program as it starts, by default after an earlier run (a settings file without
    // display positions, so they are the defaults and no greeting shows).
    void Start(bool withSettingsFile) {
        if (withSettingsFile) ChooseFoobarInSettingsFile();
        host::SetHttpHandler([](const os::HttpRequest&) { return os::HttpResponse{true, "OK"}; });
        form = StartZorvane(*app);
    }
    // A fresh world within one test: the registry, the files and the boxes are gone.
    void Restart(bool withSettingsFile) {
        form.reset();
        FreshWorld();
        Start(withSettingsFile);
    }
    void TearDown() override {
        form.reset();
        HostTest::TearDown();
    }
    void Choose(const std::string& caption) {
        host::ChooseMenuItems({{caption}});
        form->PopupMenu1->Popup(0, 0);
    }
    // Runs the main thread until a request that was started has ended.
    void Settle() {
        while (form->HTTPGet->Busy()) ASSERT_TRUE(host::WaitAndRunPostedCalls());
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& r : host::HttpRequests()) paths.push_back(r.path);
        return paths;
    }
    // Message texts, and "[caption]" for each dialog, in the order they showed.
    static std::vector<std::string> Boxes() {
        std::vector<std::string> shown;
        for (const auto& box : host::ShownBoxes())
            shown.push_back(box.kind == host::ShownBox::Kind::Dialog ? "[" + box.caption + "]" : box.text);
        return shown;
    }

    std::unique_ptr<TForm1> form;
};

}  // namespace zv::test
