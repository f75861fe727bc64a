/*
 * Sets up and tears down the host world for each test. The application is made after a host reset
 * and dropped before the next reset, and FreshWorld runs both steps partway through a test.
 * MainWindowTest writes the foobar2000 settings file before it makes the main form, and frees that
 * form first.
 */
#include "tests/unit/host_fixture.h"

namespace zv::test {

void HostTest::SetUp() {
    host::Reset();
    app = std::make_unique<TApplication>();
    app->SetTitle("Zorvane");
}

void HostTest::ChooseFoobarInSettingsFile() {
    host::WriteFile(host::WindowsDirectory() + "\\Zorvane.ini",
                    "[Player]\r\nWinamp=0\r\nfoobar2000=1\r\niTunes=0\r\nWMP=0\r\n");
}

void HostTest::FreshWorld() {
    HostTest::TearDown();
    HostTest::SetUp();
}

void HostTest::TearDown() {
    app.reset();
    host::Reset();
}

void MainWindowTest::SetUp() {
    HostTest::SetUp();
    ChooseFoobarInSettingsFile();
    form = std::make_unique<TForm1>(nullptr);
}

void MainWindowTest::TearDown() {
    form.reset();
    HostTest::TearDown();
}

}  // namespace zv::test
