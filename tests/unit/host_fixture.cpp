#include "tests/unit/host_fixture.h"

namespace zv::test {

void HostTest::SetUp() {
    host::Reset();
    app = std::make_unique<TApplication>();
    app->SetTitle("Zorvane");
}

void HostTest::TearDown() {
    app.reset();
    host::Reset();
}

}  // namespace zv::test
