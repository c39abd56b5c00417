/*
 * Checks that RunInParallel spreads jobs over worker processes yet returns the answers by job
 * number. Jobs compare or report process ids to show where they ran. Jobs lost with a dead worker
 * are run again in the calling process, so the answers stay complete while failedWorkers tells of
 * the loss.
 */
#include "app/parallel_runs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/leak_sanitizer.h"

namespace sarvoli::app {
namespace {

TEST(ParallelRunsTest, AnswersComeBackInJobOrderFromEveryWorker) {
    const ParallelAnswers run = RunInParallel(
        25, 4, [](int job) { return std::to_string(job * job) + " from " + std::to_string(::getpid()); });
    EXPECT_EQ(run.failedWorkers, 0);
    const std::vector<std::string>& answers = run.answers;
    ASSERT_EQ(answers.size(), 25u);
    std::set<std::string> processes;
    for (int job = 0; job < 25; ++job) {
        const std::string& answer = answers[static_cast<std::size_t>(job)];
        // For job 6 the answer reads "36 from" and a process id: the part before the first space
        // proves the order, the part after the last names the worker.
        EXPECT_EQ(answer.substr(0, answer.find(' ')), std::to_string(job * job));
        processes.insert(answer.substr(answer.rfind(' ') + 1));
    }
    EXPECT_EQ(processes.size(), 4u) << "four workers shared the jobs";
    EXPECT_EQ(processes.count(std::to_string(::getpid())), 0u) << "the jobs ran in the workers";
}

TEST(ParallelRunsTest, OneWorkerOrNoJobsRunHere) {
    const std::vector<std::string> here =
        RunInParallel(3, 1, [](int) { return std::to_string(::getpid()); }).answers;
    for (const std::string& answer : here) {
        EXPECT_EQ(answer, std::to_string(::getpid()));
    }
    // More workers than jobs, here eight for none, is fine and gives no answers.
    EXPECT_TRUE(RunInParallel(0, 8, [](int) { return std::string("x"); }).answers.empty());
    EXPECT_GE(AvailableProcessors(), 1);
}

// A worker that dies after some of its jobs is counted as failed, and what it left unanswered is played
// here.
TEST(ParallelRunsTest, AWorkerThatDiesIsReportedAndItsJobsRunHere) {
    const pid_t parent = ::getpid();
    const ParallelAnswers run = RunInParallel(6, 2, [parent](int job) {
        // Only a worker may die here. When job 3 is run again in the parent, the id matches and it
        // answers "3"; without that check it would end the test program.
        if (job == 3 && ::getpid() != parent) {
            ::_exit(3);
        }
        return std::to_string(job);
    });
    EXPECT_EQ(run.failedWorkers, 1);
    for (int job = 0; job < 6; ++job) {
        EXPECT_EQ(run.answers[static_cast<std::size_t>(job)], std::to_string(job));
    }
}

#ifdef SARVOLI_LEAK_SANITIZER
// The only pointer to the block lives in a global that is then overwritten.
int* volatile lastBlock = nullptr;

// Kept out of line, with a volatile pointer, so that the optimiser does not drop the allocation or
// the overwriting that loses it.
[[gnu::noinline]] void LoseMemory() {
    lastBlock = new int[64];
    lastBlock = nullptr;
}

// Workers leave without the usual exit, so a sanitizer build checks them for leaks before they go.
TEST(ParallelRunsTest, ALeakInAWorkerFailsTheWorker) {
    // With detection off the worker would leave normally and no failure would be counted.
    if (const char* options = std::getenv("ASAN_OPTIONS");
        options != nullptr && std::string_view(options).find("detect_leaks=0") != std::string_view::npos) {
        GTEST_SKIP() << "leak detection is switched off";
    }
    const pid_t parent = ::getpid();
    const ParallelAnswers run = RunInParallel(2, 2, [parent](int job) {
        // Leaks in the worker only, so that the test process itself stays free of the lost block.
        if (job == 1 && ::getpid() != parent) {
            LoseMemory();
        }
        return std::to_string(job);
    });
    EXPECT_EQ(run.failedWorkers, 1);
    EXPECT_EQ(run.answers, (std::vector<std::string>{"0", "1"})) << "its answers were in before it left";
}
#endif

}  // namespace
}  // namespace sarvoli::app
