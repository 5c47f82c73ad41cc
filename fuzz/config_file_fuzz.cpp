// Feeds outside bytes to the configuration-file readers.
#include "mox_utility/base/KxuString.h"
#include "mox_utility/misc/MogConfigFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static std::string s_strPath = [] {
        const char* acTmp = std::getenv("TMPDIR");
        return std::string(acTmp != nullptr ? acTmp : "/tmp") + "/config_file_fuzz_" + std::to_string(getpid()) + ".ini";
    }();
    std::FILE* p = std::fopen(s_strPath.c_str(), "wb");
    if (p == nullptr)
        return 0;
    // A file that did not take the whole input would test another input.
    const bool bWritten = nSize == 0 || std::fwrite(pData, 1, nSize, p) == nSize;
    if (std::fclose(p) != 0 || !bWritten) {
        std::remove(s_strPath.c_str());
        return 0;
    }
    KxuString zValue;
    MogReadConfigFile(s_strPath.c_str(), "A", "x", &zValue);
    std::vector<KxuString> vec;
    MogReadConfigFileMultipleValue(s_strPath.c_str(), "A", "x", &vec);
    std::remove(s_strPath.c_str());
    return 0;
}
