// The input of a fuzz target whose reader takes a path: written whole to a
// file of the process's own in the temporary directory.
#ifndef FUZZ_INPUT_FILE_H
#define FUZZ_INPUT_FILE_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// "<TMPDIR or /tmp>/<stem>_<pid><ext>": parallel fuzzing jobs never share it.
inline std::string FuzzInputPath(const char* acStem, const char* acExt)
{
    const char* acTmp = std::getenv("TMPDIR");
    return std::string(acTmp != nullptr ? acTmp : "/tmp") + "/" + acStem + "_" + std::to_string(getpid()) + acExt;
}

// False, with no file left, when the file did not take every byte: a part
// of the input would test another input.
inline bool WriteFuzzInputFile(const std::string& strPath, const uint8_t* pData, size_t nSize)
{
    std::FILE* p = std::fopen(strPath.c_str(), "wb");
    if (p == nullptr)
        return false;
    const bool bWritten = nSize == 0 || std::fwrite(pData, 1, nSize, p) == nSize;
    if (std::fclose(p) != 0 || !bWritten) {
        std::remove(strPath.c_str());
        return false;
    }
    return true;
}

#endif
