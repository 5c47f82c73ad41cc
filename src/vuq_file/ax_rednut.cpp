#include "vuq_file/ax_rednut.h"

#include "vuq_utility/ax_Memory.h"

namespace {

AX_REDNUT_ELEMENT_TABLE s_azTable[AX_REDNUT_TABLE_NUM] = {};
int32_t s_iInvalidUvFlag = 0;

} // namespace

AX_REDNUT_ELEMENT_TABLE* ax_GetRednutElementTable(int32_t iKind)
{
    if (iKind < 0 || iKind >= AX_REDNUT_TABLE_NUM)
        return nullptr;
    return &s_azTable[iKind];
}

int32_t ax_GetRednutInvalidUvFlag()
{
    return s_iInvalidUvFlag;
}

void ax_SetRednutInvalidUvFlag(int32_t iFlag)
{
    s_iInvalidUvFlag = iFlag;
}

void ax_ResetRednutState()
{
    for (AX_REDNUT_ELEMENT_TABLE& zTable : s_azTable) {
        // A read that ended early must not leak its array into the next run.
        ax_free(reinterpret_cast<void**>(&zTable.apzElement));
        zTable.nCapacity = 0;
        zTable.nCount = 0;
    }
    s_iInvalidUvFlag = 0;
}
