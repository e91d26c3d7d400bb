// A full disk for native tests: while a cDisquePlein lives, no file of the
// process may grow beyond the size given; writes beyond fail with EFBIG, as on
// a full disk, whoever runs the test (root too).
#pragma once
#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>

class cDisquePlein {
public:
    explicit cDisquePlein(rlim_t iOctets) {
        getrlimit(RLIMIT_FSIZE, &ancienne);
        ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = {iOctets, ancienne.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~cDisquePlein() {
        setrlimit(RLIMIT_FSIZE, &ancienne);
        std::signal(SIGXFSZ, ancienSignal);
    }

private:
    rlimit ancienne;
    void (*ancienSignal)(int);
};
#endif
