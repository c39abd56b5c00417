#pragma once

namespace engine {

// What this process has used since it started.
struct ProcessUsage {
    double cpuSeconds = 0;         // user and system time of all its threads
    double peakResidentBytes = 0;  // the most memory it has held in RAM at once
    double residentBytes = 0;      // the memory it holds in RAM now (0 where the system does not say)
};

ProcessUsage ReadProcessUsage();

// The user and system time of the calling thread since it started.
double ThreadCpuSeconds();

}  // namespace engine
