#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"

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
    return gr_FreeGapTable(pzTable);
}
