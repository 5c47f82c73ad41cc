/*
 * Records UV curves whose edge and UV curve lie farther apart than a threshold. The walk over the
 * body's faces calls a face callback, which leaves the choice of UV curves to a shared helper and
 * gives it the element test as a function pointer. The test takes a flag and a value from the
 * measurement and stores the parameter, the point and the gap in the record.
 */
#include "vuq_check/items/ck_CheckUvCurveItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/uv_curves/ck_ErrorRecordsOfUvCurves.h"
#include "vuq_check/items/st_EdgeOncePerFaceWalk.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/offset_intersection/ax_CheckGapBetweenEdgeAndUv.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckEdgeUvGapInFace(AX_ELEMENT* pzFace, int64_t lData)
{
    // lData must hold the address of a live double; ck_CheckEdgeUvGapInBody passes that of its own
    // parameter, which lasts as long as the walk.
    return st_CheckEdgesOncePerFace(pzFace, *reinterpret_cast<const double*>(lData), ck_CheckEdgeUvGap,
                                    "st_CheckEdgeUvGapInFace", "st_CheckEdgeUvGapOfUvc", "ck_CheckEdgeUvGap");
}

} // namespace

int ck_CheckEdgeUvGap(AX_ELEMENT* pzUvc, double dThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckEdgeUvGap";
    if (pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzUvc, &iMust) != 0)
        return ax_Fail(NAME, 3, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    int bGap = 0;
    double dParam = 0, dGap = 0;
    double adPoint[3] = {0, 0, 0};
    // The flag alone does not decide: with a threshold of 0.5, a set flag and a gap of exactly 0.5
    // give no record.
    if (ax_CheckGapBetweenEdgeAndUv(pzUvc, dThreshold, &bGap, &dParam, adPoint, &dGap) != 0)
        return ax_Fail(NAME, 11, "ax_CheckGapBetweenEdgeAndUv");
    // The measurement's own test is strict; keep it strict here too.
    if (bGap == 0 || !(dGap > dThreshold))
        return 0;
    *pbFound = 1;
    if (ck_SetErrorEdgeUvGap(pzUvc, dParam, adPoint, dGap, nullptr) != 0)
        return ax_Fail(NAME, 31, "ck_SetErrorEdgeUvGap");
    return 0;
}

int ck_CheckEdgeUvGapInBody(AX_ELEMENT* pzBody, double dThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckEdgeUvGapInFace, 0,
                                 reinterpret_cast<int64_t>(&dThreshold), 0, 100);
}
