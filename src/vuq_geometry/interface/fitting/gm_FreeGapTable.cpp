#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"

#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_InitializeGapTable(GR_GAP_TABLE* pzTable)
{
    gr_ClearGapTable(pzTable);
    return 0;
}

int gm_FreeGapTable(GR_GAP_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return ax_Fail("gm_FreeGapTable", 1, "NULL pointer");
    if (pzTable->count <= 0)
        return 0;
    st_Free(&pzTable->tags);
    st_Free(&pzTable->params);
    st_Free(&pzTable->slot3);
    st_Free(&pzTable->uvs);
    st_Free(&pzTable->slot5);
    st_Free(&pzTable->slot6);
    gm_InitializeGapTable(pzTable);
    return 0;
}
