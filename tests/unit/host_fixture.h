#pragma once
// A fresh host world and application for each test.
#include <gtest/gtest.h>

#include <memory>

#include "platform/application.h"
#include "platform/host/host_world.h"

namespace zv::test {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TApplication> app;
};

}  // namespace zv::test
