#include "app/parallel_runs.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

namespace sarvoli::app {
namespace {

TEST(ParallelRunsTest, AnswersComeBackInJobOrderFromEveryWorker) {
    const std::vector<std::string> answers = RunInParallel(
        25, 4, [](int job) { return std::to_string(job * job) + " from " + std::to_string(::getpid()); });
    ASSERT_EQ(answers.size(), 25u);
    std::set<std::string> processes;
    for (int job = 0; job < 25; ++job) {
        const std::string& answer = answers[static_cast<std::size_t>(job)];
        EXPECT_EQ(answer.substr(0, answer.find(' ')), std::to_string(job * job));
        processes.insert(answer.substr(answer.rfind(' ') + 1));
    }
    EXPECT_EQ(processes.size(), 4u) << "four workers shared the jobs";
    EXPECT_EQ(processes.count(std::to_string(::getpid())), 0u) << "the jobs ran in the workers";
}

TEST(ParallelRunsTest, OneWorkerOrNoJobsRunHere) {
    const std::vector<std::string> here = RunInParallel(3, 1, [](int) { return std::to_string(::getpid()); });
    for (const std::string& answer : here) {
        EXPECT_EQ(answer, std::to_string(::getpid()));
    }
    EXPECT_TRUE(RunInParallel(0, 8, [](int) { return std::string("x"); }).empty());
    EXPECT_GE(AvailableProcessors(), 1);
}

}  // namespace
}  // namespace sarvoli::app
