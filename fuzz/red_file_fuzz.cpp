// Feeds outside bytes to the converter's reading-direction (".red") reader.
// The bytes are the top file; the sub-files it names are looked for beside
// it in a directory of this process, where the top file itself lies, so
// that a file naming itself exercises the cycle check.
#include "ReadingDirection.h"

#include "vuq_utility/ax_ShowMessageString.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

int st_Silent(int, int, const char*)
{
    return 0;
}

const std::string& st_Directory()
{
    static const std::string s_str = [] {
        char ac[] = "/tmp/red_file_fuzz_XXXXXX";
        const char* p = mkdtemp(ac);
        ax_SetMessageCallback(&st_Silent);
        return std::string(p != nullptr ? p : "/tmp") + "/";
    }();
    return s_str;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strPath = st_Directory() + "top.red";
    FILE* pzFile = std::fopen(strPath.c_str(), "wb");
    if (pzFile == nullptr)
        return 0;
    const bool bWritten = std::fwrite(pData, 1, nSize, pzFile) == nSize;
    if (std::fclose(pzFile) != 0 || !bWritten)
        return 0;
    marlit::ReadingDirection zTable;
    zTable.Load(strPath.c_str());
    return 0;
}
