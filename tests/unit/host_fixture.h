#pragma once
// A fresh host world and application for each test.
#include <gtest/gtest.h>

#include <memory>

#include "app/zv_main.h"
#include "platform/application.h"
#include "platform/host/host_world.h"

namespace zv::test {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A settings file from an earlier run that chose foobar2000: the main window starts
    // with that player marked and without the first-run greeting.
    static void ChooseFoobarInSettingsFile();
    // A fresh world and application within one test (for a table of cases); whatever the
    // test made on the old ones must be gone first.
    void FreshWorld();

    std::unique_ptr<TApplication> app;
};

// A host world with the main window started as on a later run (foobar2000 chosen in the
// settings file, no greeting); the window goes before the world.
class MainWindowTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TForm1> form;
};

}  // namespace zv::test
