// Feeds outside bytes to the neutral-file reader as the model's input
// stream (ax_ReadQox: the header, assemblies, model attributes and body
// data of a record file; a package header is told apart and refused without
// a file name), in a kernel initialised afresh for each input.
#include "vuq_file/entry_point/ax_rednut.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/assembly_compare/ax_inienv.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_clrall.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Refused input is the expected answer; the logs stay quiet.
    KxuErrorLog::SetLoggingFlag(false);
    if (ax_inienv() != 0)
        return 0;
    std::string strBytes(reinterpret_cast<const char*>(pData), nSize);
    // fmemopen wants room for at least one byte.
    FILE* pzFile = strBytes.empty() ? std::tmpfile() : fmemopen(&strBytes[0], strBytes.size(), "r");
    _AX_MODEL* pzModel = ax_GetModel();
    if (pzFile != nullptr && pzModel != nullptr && ax_SetModelFilePtrToRead2(pzModel, pzFile) == 0) {
        ax_ReadQox();
        // Closes the stream unless the read did (a package).
        ax_SetModelFilePtrToRead(pzModel, nullptr);
    } else if (pzFile != nullptr) {
        std::fclose(pzFile);
    }
    ax_ResetRednutState();
    ax_clrall();
    erClear();
    return 0;
}
