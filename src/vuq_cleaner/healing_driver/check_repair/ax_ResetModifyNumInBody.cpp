/*
 * Clears the modification counters of a body by walking its lists as laid down in a table, one row
 * for each element kind. Every entry point ends in ax_ResetModifyNumInBody: the model forms reach
 * it for each loaded body through st_ResetBodyWithFlag, and the "only" forms fix the flag at 0.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_ResetModifyNumInBody.h"

#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVertexData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

typedef int (*st_Reset)(AX_ELEMENT*);

// pfModify serves flag 0 and pfAll the full reset. iCode is what the caller gets when the walk of
// this row fails, and acText is logged with it.
struct st_ResetKind {
    int iListType;
    st_Reset pfModify;
    st_Reset pfAll;
    int iCode;
    const char* acText;
};

// In this order; each reset takes the element's geometry holder along.
const st_ResetKind s_azKind[] = {
    {AX_LIST_BODY_FACE, ax_ResetFaceModification, ax_ResetFaceAllModification, 1, "Reset for faces"},
    {AX_LIST_BODY_TSUR, ax_ResetTSurModification, ax_ResetTSurAllModification, 2, "Reset for surfaces"},
    {AX_LIST_BODY_EDGE, ax_ResetEdgeModification, ax_ResetEdgeAllModification, 3, "Reset for edges & curves"},
    {AX_LIST_BODY_VERTEX, ax_ResetVertexModification, ax_ResetVertexAllModification, 4,
     "Reset for vertices & points"},
};

// The user data is twice the kind's row plus the full flag.
int st_ResetOne(AX_ELEMENT* pzElement, int64_t lKindAndFull)
{
    // A value of 5 gives row 2 and an odd remainder, so the edge gets ax_ResetEdgeAllModification.
    const st_ResetKind& z = s_azKind[lKindAndFull / 2];
    return (lKindAndFull % 2 != 0 ? z.pfAll : z.pfModify)(pzElement);
}

int st_ResetBodyWithFlag(AX_ELEMENT* pzBody, int64_t lFull)
{
    return ax_ResetModifyNumInBody(pzBody, static_cast<int>(lFull));
}

} // namespace

int ax_ResetModifyNumInBody(AX_ELEMENT* pzBody, int bFull)
{
    static const char* const acName = "ax_ResetModifyNumInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (int64_t i = 0; i < static_cast<int64_t>(sizeof s_azKind / sizeof s_azKind[0]); ++i) {
        const st_ResetKind& z = s_azKind[i];
        // The flag is reduced to 0 or 1 before packing; a raw 2 in row 0 would otherwise select
        // row 1. A failed walk returns at once and leaves the later kinds as they were.
        if (ax_DoForAllWithDataByTable(pzBody, z.iListType, st_ResetOne, 0, 2 * i + (bFull != 0 ? 1 : 0)) != 0)
            return ax_Fail(acName, z.iCode, z.acText);
    }
    return 0;
}

int ax_ResetModifyNumAll(int bFull)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_ResetBodyWithFlag, 0, bFull);
}

int ax_ResetModifyNumOnlyInBody(AX_ELEMENT* pzBody)
{
    return ax_ResetModifyNumInBody(pzBody, 0);
}

int ax_ResetModifyNumOnlyAll()
{
    return ax_ResetModifyNumAll(0);
}
