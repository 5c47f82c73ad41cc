// A program built beside the running test binary, found from where that
// binary lies: read at run time, not compiled in, so that a test file
// compiles alike in every clone.
#ifndef TESTING_TEST_BINARY_DIR_H
#define TESTING_TEST_BINARY_DIR_H

#include <filesystem>
#include <string>
#include <system_error>

inline std::string QrvBinaryBeside(const char* acName)
{
    std::error_code zError;
    const std::filesystem::path zSelf = std::filesystem::read_symlink("/proc/self/exe", zError);
    return (zSelf.parent_path() / acName).string();
}

#endif
