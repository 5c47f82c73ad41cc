/*
 * Tells old sheet holes from new ones by the ids of their attributes. A caller takes the largest
 * id before an operation and passes it as the bound afterwards, so that the attributes above it
 * are the ones made in between. Their edges are gathered into temporary groups, whose array and
 * count are then handed to the restoring step.
 */
#include "vuq_simplify/fillet_removal/st_GetSheetHoleMaxId.h"

#include "vuq_simplify/fillet_removal/AutoRestoreSheetHoleAttr.h"
#include "vuq_simplify/fillet_removal/sp_GetInfoSheetHoleAttr.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_GetSheetHoleMaxId(AX_ELEMENT* pzBody, int32_t* piMaxId)
{
    static const char* const acName = "st_GetSheetHoleMaxId";
    if (piMaxId == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_SHEET_HOLE, &nAttr, zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    for (int i = 0; i < nAttr; ++i) {
        int32_t iId = 0;
        if (ax_getidx(zAttr[static_cast<size_t>(i)], &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        // The caller's value takes part in the comparison, so it must be set beforehand: ids 4 and
        // 9 raise 7 to 9 but leave 12 alone.
        if (iId > *piMaxId)
            *piMaxId = iId;
    }
    return 0;
}

int st_CreateTempAttrForSheetHole(AX_ELEMENT* pzBody, int32_t iMaxId, int* pnGroup, AX_ELEMENT*** papzGroup)
{
    static const char* const acName = "st_CreateTempAttrForSheetHole";
    if (pnGroup == nullptr || papzGroup == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetAllAttributeTypeOwner(pzBody, SP_ATTR_SHEET_HOLE, &nAttr, zAttr.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
    for (int i = 0; i < nAttr; ++i) {
        AX_ELEMENT* const pzAttr = zAttr[static_cast<size_t>(i)];
        int32_t iId = 0;
        if (ax_getidx(pzAttr, &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        // The bound itself counts as old: with iMaxId 9, id 9 is skipped and id 10 gets a group.
        if (iId <= iMaxId)
            continue;
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (sp_GetInfoSheetHoleAttr(pzAttr, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 13, "sp_GetInfoSheetHoleAttr");
        // The array grows before the group is made, so a made group always
        // has its place and is deleted with the others.
        void* pv = *papzGroup;
        // The count passed in must match the array's length, since it serves as the old size here
        // and as the index of the new group below. After a failure the groups already appended
        // stay with the caller, and the count still covers them.
        if (ax_realloc(static_cast<size_t>(*pnGroup), sizeof(AX_ELEMENT*), static_cast<size_t>(*pnGroup) + 1, &pv) != 0)
            return ax_Fail(acName, 14, "ax_realloc");
        *papzGroup = static_cast<AX_ELEMENT**>(pv);
        AX_ELEMENT* pzGroup = nullptr;
        if (ax_CreateTempElementGroup(nEdge, zEdge.Get(), &pzGroup) != 0 || pzGroup == nullptr)
            return ax_Fail(acName, 15, "ax_CreateTempElementGroup");
        (*papzGroup)[(*pnGroup)++] = pzGroup;
    }
    return 0;
}

int st_RestoreSheetHoleAttr(int nGroup, AX_ELEMENT* const* /*apzGroup*/)
{
    if (nGroup <= 0)
        return 0;  // no sheet hole was made
    return AX_NOT_AVAILABLE("st_RestoreSheetHoleAttr");
}
