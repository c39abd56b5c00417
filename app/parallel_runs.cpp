#include "app/parallel_runs.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "app/leak_sanitizer.h"

namespace sarvoli::app {
namespace {

struct Worker {
    pid_t pid = -1;
    int output = -1;
    std::string pending;  // text read but not yet ended by a line break
};

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A worker leaves with _exit, so that the parent's exit handlers and static destructors do not run twice;
// that also skips the sanitizer's leak check at exit, which a sanitizer build therefore runs here. A leak
// ends the worker with the sanitizer's failure, which the parent reports.
[[noreturn]] void EndWorker(int status) {
#ifdef SARVOLI_LEAK_SANITIZER
    __lsan_do_leak_check();
#endif
    ::_exit(status);
}

// In the child: the jobs of this worker's share, one "index answer" line each.
[[noreturn]] void ServeShare(int worker, int workers, int count, const std::function<std::string(int)>& job,
                             int output) {
    for (int index = worker; index < count; index += workers) {
        if (!WriteAll(output, std::to_string(index) + " " + job(index) + "\n")) {
            EndWorker(1);
        }
    }
    ::close(output);
    EndWorker(0);
}

void TakeLines(Worker& worker, std::vector<std::string>& answers) {
    std::size_t end = 0;
    while ((end = worker.pending.find('\n')) != std::string::npos) {
        const std::string line = worker.pending.substr(0, end);
        worker.pending.erase(0, end + 1);
        const std::size_t space = line.find(' ');
        const int index = std::stoi(line.substr(0, space));
        if (index >= 0 && index < static_cast<int>(answers.size())) {
            answers[static_cast<std::size_t>(index)] = line.substr(space + 1);
        }
    }
}

}  // namespace

int AvailableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof(set), &set) != 0) {
        return 1;
    }
    return std::max(1, CPU_COUNT(&set));
}

ParallelAnswers RunInParallel(int count, int workers, const std::function<std::string(int)>& job) {
    ParallelAnswers run;
    std::vector<std::string>& answers = run.answers;
    answers.resize(static_cast<std::size_t>(std::max(count, 0)));
    workers = std::clamp(workers, 1, std::max(count, 1));
    std::vector<Worker> started;
    if (workers > 1) {
        std::fflush(nullptr);
        for (int w = 0; w < workers; ++w) {
            int fds[2];
            if (::pipe(fds) != 0) {
                break;
            }
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(fds[0]);
                ServeShare(w, workers, count, job, fds[1]);
            }
            ::close(fds[1]);
            if (pid < 0) {
                ::close(fds[0]);
                break;
            }
            started.push_back({pid, fds[0], {}});
        }
    }
    std::vector<pollfd> open;
    for (const Worker& worker : started) {
        open.push_back({worker.output, POLLIN, 0});
    }
    while (std::ranges::any_of(open, [](const pollfd& fd) { return fd.fd >= 0; })) {
        if (::poll(open.data(), open.size(), -1) < 0) {
            break;
        }
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (open[i].fd < 0 || open[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(open[i].fd, buffer, sizeof(buffer));
            if (n <= 0) {
                ::close(open[i].fd);
                open[i].fd = -1;
                continue;
            }
            started[i].pending.append(buffer, static_cast<std::size_t>(n));
            TakeLines(started[i], answers);
        }
    }
    for (const Worker& worker : started) {
        int status = 0;
        const bool ended = ::waitpid(worker.pid, &status, 0) == worker.pid;
        if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            run.failedWorkers += 1;
        }
    }
    // Whatever no child answered (none started, or one failed) is played here.
    for (int index = 0; index < count; ++index) {
        if (answers[static_cast<std::size_t>(index)].empty()) {
            answers[static_cast<std::size_t>(index)] = job(index);
        }
    }
    return run;
}

}  // namespace sarvoli::app
