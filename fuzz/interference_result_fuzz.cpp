// Feeds outside bytes to the reader of the interference checker's result
// file (its growing line reader and the parser of one result line): the
// bytes as a whole file, and the text up to their first zero to the line
// parser. Either answers 0 or 99, nothing else.
#include "FuzzInputFile.h"

#include "vuq_simplify/framework/st_CheckBodiesInterfereByExternalExe.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    KxuErrorLog::SetLoggingFlag(false);
    static const std::string s_strFile = FuzzInputPath("interference-result-fuzz", ".csv");
    if (WriteFuzzInputFile(s_strFile, pData, nSize)) {
        InterferenceCheckResultList v;
        const int iRc = st_ReadResultLog(s_strFile.c_str(), &v);
        if (iRc != 0 && iRc != 99)
            std::abort();
    }
    const std::string strText(reinterpret_cast<const char*>(pData), nSize);
    InterferenceCheckResult z;
    const int iRc = st_Parse1LineOfResultLog(strText.c_str(), &z);
    if (iRc != 0 && iRc != 99)
        std::abort();
    erClear();
    return 0;
}
