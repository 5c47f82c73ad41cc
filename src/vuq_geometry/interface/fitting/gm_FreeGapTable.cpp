#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

namespace {

template <class T>
void st_Free(T** pp)
{
    void* p = *pp;
    ax_free(&p);
    *pp = nullptr;
}

} // namespace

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
        st_Free(&pzTable->tags);
        st_Free(&pzTable->params);
        st_Free(&pzTable->slot3);
        st_Free(&pzTable->uvs);
        st_Free(&pzTable->slot5);
        st_Free(&pzTable->slot6);
        gr_ClearGapTable(pzTable);
        return 0;
    }
    return gr_FreeGapTable(pzTable);
}
