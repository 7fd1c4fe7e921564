// Included once by each fuzz target that writes files or a database on every run: its temporary folders go to memory.
#pragma once

#include <cstdlib>
#include <unistd.h>

// Before the first run: TMPDIR points at /dev/shm where the system has it, so
// that the files of the runs are never flushed to a disk (each flush costs
// milliseconds, which would leave a bounded run few inputs).
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    if (::access("/dev/shm", W_OK | X_OK) == 0)
        ::setenv("TMPDIR", "/dev/shm", 1);
    return 0;
}
