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
    // A table emptied by its producer may still own arrays allocated for the
    // points it expected; they are freed too, or every such table leaks. A
    // negative count marks a table that was never filled: left untouched.
    if (pzTable->count == 0) {
        gm_DiscardGapTable(pzTable);
        return 0;
    }
    return gr_FreeGapTable(pzTable);
}

void gm_DiscardGapTable(GR_GAP_TABLE* pz)
{
    if (pz == nullptr)
        return;
    st_Free(&pz->tags);
    st_Free(&pz->params);
    st_Free(&pz->slot3);
    st_Free(&pz->uvs);
    st_Free(&pz->slot5);
    st_Free(&pz->slot6);
    gm_InitializeGapTable(pz);
}
