#pragma once

#include <cstdio>

// The process's peak resident memory so far, in kilobytes: the kernel's high-water mark of the
// program's own memory (VmHWM). getrusage's maximum would also hold the peak of a large process
// that started this one, which the kernel carries over the exec.
inline long peakResidentKilobytes() {
    long kilobytes = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof(line), status) != nullptr) {
            if (std::sscanf(line, "VmHWM: %ld kB", &kilobytes) == 1) {
                break;
            }
        }
        std::fclose(status);
    }
    return kilobytes;
}
