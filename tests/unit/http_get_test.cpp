// The request component: what one GET asks for, what counts as success, and the busy
// mark that drops a second start.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "publish/HTTPGet.h"
#include "tests/unit/host_fixture.h"

namespace zv {
namespace {

// Holds the HTTP peer's answer until the test lets it go.
class Latch {
public:
    // Called from the HTTP handler on the request thread. It counts itself in and wakes
    // WaitEntered, then blocks until Open, so the request stays in flight for as long as the test
    // needs.
    void Enter() {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return open_; });
    }
    // Returns false if fewer than count handlers have entered within 10 seconds, so a stuck
    // request fails the ASSERT instead of hanging the run.
    bool WaitEntered(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return entered_ >= count; });
    }
    // open_ is never reset, so Open releases the handlers already waiting and lets any later Enter
    // pass straight through.
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    bool open_ = false;
};

class HttpGetTest : public test::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        owner = std::make_unique<TComponent>(nullptr);
        // http is kept as a plain pointer next to its owner; TearDown resets the owner before the
        // host world.
        http = MakeOwned<THTTPGet>(owner.get());
        http->Agent = "Zorvane v1.0";
        http->AcceptTypes = "*/*";
        http->UseCache = false;
        http->URL = "http://127.0.0.1:8080/updatesong.php?user=a&song=b";
        // Checks that errors arrive from the component itself and on the test's thread, meaning
        // results are delivered through posted calls rather than on the request thread.
        http->OnError = [this](TComponent* sender) {
            EXPECT_EQ(sender, http);
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ++errors;
        };
        http->OnDoneString = [this](TComponent*, const std::string& body) { bodies.push_back(body); };
    }
    void TearDown() override {
        owner.reset();
        HostTest::TearDown();
    }
    // Runs the main thread's part until the request has ended.
    void Finish() {
        while (http->Busy()) ASSERT_TRUE(host::WaitAndRunPostedCalls());
    }

    std::unique_ptr<TComponent> owner;
    THTTPGet* http = nullptr;
    // Captured when the fixture is built, which happens on the thread that runs the test body and
    // Finish.
    std::thread::id mainThread = std::this_thread::get_id();
    int errors = 0;
    std::vector<std::string> bodies;
};

// Covers: a scheme matched without regard to case, default ports 80 and 443, a URL without a
// scheme taken as plain http, brackets stripped from an IPv6 host, and an empty path becoming "/".
// Port 0, a port above 65535, a port with a non-digit, an unclosed bracket and an empty host are
// all rejected.
TEST(SplitAddress, Parts) {
    struct Case {
        std::string url;
        bool valid;
        std::string host;
        std::uint16_t port;
        bool secure;
        std::string path;
    } cases[] = {
        {"http://127.0.0.1:8080/updatesong.php?user=a&song=b", true, "127.0.0.1", 8080, false,
         "/updatesong.php?user=a&song=b"},
        {"http://profiles.example/x/updatesong.php", true, "profiles.example", 80, false, "/x/updatesong.php"},
        {"HTTP://Profiles.Example/a", true, "Profiles.Example", 80, false, "/a"},
        {"hTtP://h/a", true, "h", 80, false, "/a"},
        {"https://secure.example/a?b=c", true, "secure.example", 443, true, "/a?b=c"},
        {"HTTPS://secure.example:8443/", true, "secure.example", 8443, true, "/"},
        {"http://[::1]:8080/a", true, "::1", 8080, false, "/a"},
        {"http://[::1]/a", true, "::1", 80, false, "/a"},
        {"http://host.example", true, "host.example", 80, false, "/"},
        {"host.example:81/p", true, "host.example", 81, false, "/p"},
        {"http://host:0/", false, "", 0, false, ""},
        {"http://host:65536/", false, "", 0, false, ""},
        {"http://host:8o/", false, "", 0, false, ""},
        {"http://host:\xB9/", false, "", 0, false, ""},
        {"http://[::1/", false, "", 0, false, ""},
        {"http:///path", false, "", 0, false, ""},
    };
    for (const auto& c : cases) {
        os::HttpRequest request;
        // The ASSERT stops at the first wrong verdict; the parts are compared only for addresses
        // that were accepted.
        ASSERT_EQ(SplitAddress(c.url, request), c.valid) << c.url;
        if (!c.valid) continue;
        EXPECT_EQ(request.host, c.host) << c.url;
        EXPECT_EQ(request.port, c.port) << c.url;
        EXPECT_EQ(request.secure, c.secure) << c.url;
        EXPECT_EQ(request.path, c.path) << c.url;
    }
}

TEST_F(HttpGetTest, RequestCarriesTheComponentsSettings) {
    host::SetHttpHandler([](const os::HttpRequest&) { return os::HttpResponse{true, "OK"}; });
    http->StartRequest();
    EXPECT_TRUE(http->Busy());
    Finish();
    auto requests = host::HttpRequests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.host, "127.0.0.1");
    EXPECT_EQ(r.port, 8080);
    EXPECT_FALSE(r.secure);
    EXPECT_EQ(r.path, "/updatesong.php?user=a&song=b");
    EXPECT_EQ(r.agent, "Zorvane v1.0");
    EXPECT_EQ(r.acceptTypes, "*/*");
    EXPECT_FALSE(r.useCache);
    // The request carries a 30000 ms timeout even though the fixture never sets one.
    EXPECT_EQ(r.timeoutMs, 30000u);
}

// Success needs a complete response with at least one byte; cases 3 to 5 each raise OnError once
// and deliver no body.
TEST_F(HttpGetTest, SuccessIsABodyOfAtLeastOneByte) {
    struct Case {
        const char* what;
        bool peer;  // false: nobody answers
        os::HttpResponse response;
        int errors;
    } cases[] = {
        {"a body", true, {true, "OK"}, 0},
        {"one byte (an error page counts too)", true, {true, "x"}, 0},
        {"empty body", true, {true, ""}, 1},
        {"cut off", true, {false, "partial"}, 1},
        {"no answer", false, {}, 1},
    };
    for (const auto& c : cases) {
        // The same component serves every case, so the counters are cleared before each one.
        errors = 0;
        bodies.clear();
        if (c.peer) {
            host::SetHttpHandler([response = c.response](const os::HttpRequest&) { return response; });
        } else {
            // A null handler means no peer answers at all.
            host::SetHttpHandler(nullptr);
        }
        http->StartRequest();
        Finish();
        EXPECT_EQ(errors, c.errors) << c.what;
        EXPECT_EQ(http->LastResult(), c.errors == 0) << c.what;
        EXPECT_EQ(bodies.size(), c.errors == 0 ? 1u : 0u) << c.what;
    }
    // An address that cannot be split is a failure too, reported the same way.
    errors = 0;
    // Port 99999 cannot be split, yet the start still ends through OnError, so Finish returns as
    // it does for the network cases.
    http->URL = "http://host:99999/";
    http->StartRequest();
    Finish();
    EXPECT_EQ(errors, 1);
}

// The latch holds the first request inside the handler. A second start, even with another URL, is
// dropped rather than queued, so only the first path is recorded.
TEST_F(HttpGetTest, StartWhileBusyIsDropped) {
    Latch latch;
    host::SetHttpHandler([&](const os::HttpRequest&) {
        latch.Enter();
        return os::HttpResponse{true, "OK"};
    });
    http->StartRequest();
    ASSERT_TRUE(latch.WaitEntered(1));
    http->URL = "http://127.0.0.1:8080/second";
    http->StartRequest();
    latch.Open();
    Finish();
    auto requests = host::HttpRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/updatesong.php?user=a&song=b");
    // Once it has ended, the next start goes out.
    http->StartRequest();
    Finish();
    EXPECT_EQ(host::HttpRequests().size(), 2u);
}

TEST_F(HttpGetTest, StartFromInsideOnErrorIsDropped) {
    // The error message box is open inside OnError; the song cycle goes on meanwhile and
    // its starts must not pile up requests.
    bool busyInside = false;
    // No handler is set, so the first request fails. Inside OnError the component is still busy,
    // so the start made there is dropped.
    http->OnError = [&](TComponent*) {
        ++errors;
        busyInside = http->Busy();
        http->StartRequest();
    };
    http->StartRequest();
    Finish();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(http->Busy());
    host::SetHttpHandler([](const os::HttpRequest&) { return os::HttpResponse{true, "OK"}; });
    http->StartRequest();
    Finish();
    // Two requests in all: the failed first one and the later explicit start. errors stays 1,
    // proving the start made inside OnError made no request.
    EXPECT_EQ(host::HttpRequests().size(), 2u);
    EXPECT_EQ(errors, 1);
}

TEST_F(HttpGetTest, CompletionAfterTheComponentWentReachesNobody) {
    // Held through a shared_ptr captured by value, so the handler thread can use the latch however
    // the test's scope unwinds.
    auto latch = std::make_shared<Latch>();
    host::SetHttpHandler([latch](const os::HttpRequest&) {
        latch->Enter();
        return os::HttpResponse{};  // a failure: it would raise OnError
    });
    http->StartRequest();
    ASSERT_TRUE(latch->WaitEntered(1));
    // The component is destroyed while its request is still blocked in the handler.
    delete http;
    http = nullptr;
    latch->Open();
    // Runs the posted completion of the orphaned request; errors stays 0 because nothing reaches
    // the deleted component.
    ASSERT_TRUE(host::WaitAndRunPostedCalls());
    EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace zv
