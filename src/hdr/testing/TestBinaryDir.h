// The directory the running test binary lies in: the programs it starts are
// built beside it. Read at run time, not compiled in, so that a test file
// compiles alike in every clone.
#ifndef TESTING_TEST_BINARY_DIR_H
#define TESTING_TEST_BINARY_DIR_H

#include <string>
#include <unistd.h>

inline std::string QrvTestBinaryDir()
{
    char ac[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", ac, sizeof(ac) - 1);
    if (n <= 0) {
        return ".";
    }
    std::string str(ac, static_cast<size_t>(n));
    const size_t nSlash = str.rfind('/');
    return nSlash == std::string::npos ? "." : str.substr(0, nSlash);
}

#endif
