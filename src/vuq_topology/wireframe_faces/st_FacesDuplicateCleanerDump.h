// The diagnostic neutral files of the faces duplicate cleaner, written at
// high debug levels; a failed write is reported and the run goes on.
#ifndef ST_FACES_DUPLICATE_CLEANER_DUMP_H
#define ST_FACES_DUPLICATE_CLEANER_DUMP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/entry_point/ax_WriteEntitiesToQOX.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <vector>

inline void st_DumpFaces(const std::vector<AX_ELEMENT*>& vElement, const char* acPath, const char* acCaller)
{
    if (vElement.empty())
        return;
    const int iRc = ax_WriteEntitiesToQOX(static_cast<int>(vElement.size()), vElement.data(), acPath);
    if (iRc != 0)
        ax_Warn(acCaller, iRc, "ax_WriteEntitiesToQOX");
}

#endif
