// The shot writer's workers: one file's jobs in the order asked, failures reported in script order.
#include "hosts/headless/ShotWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Jobs leave their results in locals captured by reference, and the tests read those and
// takeFailures() only after finish(). A job returns an empty string for success or a message for
// failure. The message comes back behind the label given to submit(), as in "s:3: cannot write
// b.png".
TEST(ShotWriter, JobsOnOneFileRunInTheOrderAskedAndFailuresComeInScriptOrder)
{
    std::mutex mutex;
    std::vector<std::string> written;
    auto record = [&](const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        written.push_back(what);
    };
    hosts::ShotWriter writer(3);
    // The sleep gives the second a.png job time to overtake on another worker if order per file
    // were not kept.
    writer.submit("a.png", "s:1", [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));  // the slow first picture
        record("a first");
        return std::string();
    });
    writer.submit("a.png", "s:2", [&] {
        record("a second");
        return std::string();
    });
    // The 10 ms wait lets s:4 fail before s:3, so a list in order of completion would not match.
    writer.submit("b.png", "s:3", [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::string("cannot write b.png");
    });
    writer.submit("c.png", "s:4", [] { return std::string("cannot write c.png"); });
    writer.finish();

    // Reads the list without the mutex, which relies on finish() returning only after the jobs
    // have ended.
    const std::vector<std::string> onA = [&] {
        std::vector<std::string> out;
        for (const std::string& w : written)
            if (w.rfind("a ", 0) == 0) out.push_back(w);
        return out;
    }();
    EXPECT_EQ(onA, (std::vector<std::string>{"a first", "a second"}));
    EXPECT_EQ(writer.takeFailures(), (std::vector<std::string>{"s:3: cannot write b.png", "s:4: cannot write c.png"}));
    // Taking the failures also empties the list.
    EXPECT_TRUE(writer.takeFailures().empty());
}

TEST(ShotWriter, AJobThatThrowsIsAFailureAndTheWorkersGoOn)
{
    // With a single worker, the second job depends on the throw not ending that worker.
    hosts::ShotWriter writer(1);
    bool later = false;
    writer.submit("x.png", "s:7", []() -> std::string { throw std::runtime_error("no memory for the picture"); });
    writer.submit("y.png", "s:8", [&] {
        later = true;
        return std::string();
    });
    writer.finish();
    EXPECT_TRUE(later);
    const std::vector<std::string> failures = writer.takeFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("s:7: "), std::string::npos) << failures[0];
    EXPECT_NE(failures[0].find("no memory for the picture"), std::string::npos) << failures[0];
}

}  // namespace
