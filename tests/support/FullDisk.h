#pragma once

#include <sys/resource.h>

#include <csignal>

#include "engine/storage/Files.h"

namespace test {

// Makes every write stop after that many bytes, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(void (*onOverflow)(int) = SIG_IGN, rlim_t bytes = 4)
        : oldHandler_(std::signal(SIGXFSZ, onOverflow)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        const rlimit tiny{bytes, oldLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The disk is full for every write committed while it was.
        engine::files::Flush();
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

}  // namespace test
