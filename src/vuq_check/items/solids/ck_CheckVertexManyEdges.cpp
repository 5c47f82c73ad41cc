/*
 * Flags a vertex at which more edges meet than the caller's limit, counting only edges whose curve
 * is not degenerate. The body entry passes the address of its limit through the list walk as a
 * 64-bit integer; the callback turns it back into a pointer and runs the detector on one vertex. A
 * finding lives on as an error record, since the callback hands back only success or failure.
 */
#include "vuq_check/items/solids/ck_CheckTopologyOfSolids.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckVertexManyEdges(AX_ELEMENT* pzVertex, int64_t lThreshold)
{
    // The pointee type has to match the int32_t whose address ck_CheckVertexManyEdgesInBody
    // passes, because the integer carries no type.
    const auto* piThreshold = reinterpret_cast<const int32_t*>(lThreshold);
    if (piThreshold == nullptr)
        return ax_Fail("st_CheckVertexManyEdges", 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckVertexManyEdges(pzVertex, *piThreshold, &bFound)) {
        ax_ErrorPush("st_CheckVertexManyEdges", iRc, "ck_CheckVertexManyEdges", __FILE__, __LINE__);
        return 1;
    }
    return 0;
}

} // namespace

int ck_CheckVertexManyEdges(AX_ELEMENT* pzVertex, int32_t iMaxEdge, int* pbFound)
{
    static const char* const NAME = "ck_CheckVertexManyEdges";
    if (pbFound != nullptr)
        *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzVertex, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    CkArray<AX_ELEMENT*> zEdge;
    if (ax_GetVertexAllEdge(pzVertex, &zEdge.n, &zEdge.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetVertexAllEdge");
    int nCount = 0;
    for (int i = 0; i < zEdge.n; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(zEdge.p[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 91, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(NAME, 92, "ax_GetCurveDegenFlag");
        // With edges flagged 0, 0, 1, 0 the count is 3; any flag other than 1 counts.
        if (iDegen != 1)
            ++nCount;
    }
    // The limit itself is still accepted: with iMaxEdge 3, three counted edges pass and a fourth
    // is reported.
    if (nCount <= iMaxEdge)
        return 0;
    if (ck_SetErrorVertexManyEdges(pzVertex, nullptr) != 0)
        return ax_Fail(NAME, 21, "ck_SetErrorVertexManyEdges");
    // Set only once the record is stored, so a failed call leaves the caller with 0.
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckVertexManyEdgesInBody(AX_ELEMENT* pzBody, int32_t iMaxEdge)
{
    // The address is that of this function's own parameter, so it is valid only until this call
    // returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_VERTEX, st_CheckVertexManyEdges, 0,
                                 reinterpret_cast<int64_t>(&iMaxEdge), 0, 100);
}
