// Feeds outside bytes to the configuration-file readers.
#include "FuzzInputFile.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/misc/MogConfigFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

// Puts the whole input in a scratch file and looks up the same names, A and x, first for a single
// value, then for multiple values; results are ignored, as an input without them is equally valid.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const std::string s_strPath = FuzzInputPath("config_file_fuzz", ".ini");
    if (!WriteFuzzInputFile(s_strPath, pData, nSize))
        return 0;
    KxuString zValue;
    MogReadConfigFile(s_strPath.c_str(), "A", "x", &zValue);
    std::vector<KxuString> vec;
    MogReadConfigFileMultipleValue(s_strPath.c_str(), "A", "x", &vec);
    std::remove(s_strPath.c_str());
    return 0;
}
