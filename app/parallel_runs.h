#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sarvoli::app {

struct ParallelAnswers {
    std::vector<std::string> answers;  // in job order
    // Workers that did not end cleanly: a crash, or in a sanitizer build a leak found in the worker.
    int failedWorkers = 0;
};

// Runs `count` independent jobs in up to `workers` child processes and returns their answers in job
// order. Each job is one line of text (no line breaks) that `job(index)` makes in a child; the game's
// singletons are per process, so processes, not threads, play levels side by side. With one worker, or
// where a child cannot be started, the jobs run here instead; so do the jobs a failed worker left
// unanswered.
ParallelAnswers RunInParallel(int count, int workers, const std::function<std::string(int)>& job);

// The processors this process may run on.
int AvailableProcessors();

}  // namespace sarvoli::app
