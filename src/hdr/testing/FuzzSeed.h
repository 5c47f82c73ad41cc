// Lets a test hand the bytes it wrote to the fuzzers as a seed. Without
// QRV_FUZZ_SEED_DIR in the environment it does nothing.
#ifndef TESTING_FUZZ_SEED_H
#define TESTING_FUZZ_SEED_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

inline void QrvWriteFuzzSeed(const char* acTarget, const std::string& strName, const void* pData, size_t nSize)
{
    const char* acDir = std::getenv("QRV_FUZZ_SEED_DIR");
    if (acDir == nullptr || acDir[0] == '\0')
        return;
    std::string strDir = std::string(acDir);
    ::mkdir(strDir.c_str(), 0755);
    strDir += "/";
    strDir += acTarget;
    ::mkdir(strDir.c_str(), 0755);
    const std::string strPath = strDir + "/" + strName;
    if (std::FILE* p = std::fopen(strPath.c_str(), "wb")) {
        if (nSize > 0)
            std::fwrite(pData, 1, nSize, p);
        std::fclose(p);
    }
}

// The same, with a first byte by which the fuzz target chooses its mode.
inline void QrvWriteFuzzSeed(const char* acTarget, const std::string& strName, uint8_t byChoice, const void* pData,
                             size_t nSize)
{
    std::string strBytes(1, static_cast<char>(byChoice));
    strBytes.append(static_cast<const char*>(pData), nSize);
    QrvWriteFuzzSeed(acTarget, strName, strBytes.data(), strBytes.size());
}

inline void QrvWriteFuzzSeed(const char* acTarget, const std::string& strName, const std::string& strBytes)
{
    QrvWriteFuzzSeed(acTarget, strName, strBytes.data(), strBytes.size());
}

#endif
