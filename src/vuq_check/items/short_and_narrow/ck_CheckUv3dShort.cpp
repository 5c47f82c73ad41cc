/*
 * Finds UV curves whose 3D image is shorter than a limit and records each with its measured
 * length. The body entry walks the edges and passes the limit to the callback by address; the
 * callback runs the single-curve check on each UV curve of its edge. That check first drops exempt
 * elements and degenerate edges, then asks for a yes or no, and measures the length only for a
 * curve that proved short.
 */
#include "vuq_check/items/short_and_narrow/ck_CheckShortAndNarrow.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_CheckShortUv3d.h"

namespace {

int st_CheckEachShortUv3d(AX_ELEMENT* pzEdge, int64_t lLimit)
{
    static const char* const NAME = "st_CheckEachShortUv3d";
    const double* pdLimit = reinterpret_cast<const double*>(lLimit);
    if (pzEdge == nullptr || pdLimit == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(NAME, 2, "ax_GetEdgeAllUvc");
    // The found flag is dropped here, since the record already holds the finding. The first
    // failing curve ends the edge with 3, and an edge without UV curves passes.
    for (int i = 0; i < nUvc; ++i) {
        unsigned int uFound = 0;
        if (ck_CheckUv3dShort(zUvc[static_cast<size_t>(i)], *pdLimit, &uFound) != 0)
            return ax_Fail(NAME, 3, "ck_CheckUv3dShort");
    }
    return 0;
}

} // namespace

int ck_CheckUv3dShort(AX_ELEMENT* pzUvc, double dLimit, unsigned int* puFound)
{
    static const char* const NAME = "ck_CheckUv3dShort";
    if (pzUvc == nullptr || puFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *puFound = 0;
    // The found flag is already cleared at this point, so a limit of -1.0 returns 2 and still
    // leaves 0 in it; a limit of 0.0 is accepted.
    if (dLimit < 0.0)
        return ax_Fail(NAME, 2, "Invalid threshold (dToleCrvLen < 0.0)");
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzUvc, AX_CHECK_UV3D_SHORT, 0, &iMust) != 0)
        return ax_Fail(NAME, 3, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 11, "ax_GetUvcEdge");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 13, "ax_GetCurveDegenFlag");
    // Length says nothing about a degenerate edge, so it leaves before the measurement: a riser
    // 0.5 long under a limit of 1.0 is not found once its curve carries the flag.
    if (iDegen == 1)
        return 0;
    // -1: the UV curve has no image to measure; it is not short.
    int bShort = 0;
    const int iShortRc = ax_CheckShortUv3d(dLimit, pzUvc, 1, &bShort);
    if (iShortRc > 0)
        return ax_Fail(NAME, 21, "ax_CheckShortUv3d");
    if (iShortRc < 0 || bShort == 0)
        return 0;
    AX_ELEMENT* pzUvGeom = nullptr;
    if (ax_GetUvcGeom(pzUvc, &pzUvGeom) != 0 || pzUvGeom == nullptr)
        return ax_Fail(NAME, 31, "ax_GetUvcGeom");
    double dLength = 0.0;
    if (ax_CalculateUvg3DLength(pzUvGeom, &dLength) != 0)
        return ax_Fail(NAME, 32, "ax_CalculateUvg3DLength");
    // The found flag is raised only after the record is stored, so a failure here returns 33 with
    // 0 found.
    if (ck_SetErrorUv3dShort(pzUvc, dLength, nullptr) != 0)
        return ax_Fail(NAME, 33, "ck_SetErrorUv3dShort");
    *puFound = 1;
    return 0;
}

int ck_CheckUv3dShortInBody(AX_ELEMENT* pzBody, double dLimit)
{
    // The walk carries a single integer of user data, so the limit goes as the address of this
    // parameter, which is valid only until this function returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckEachShortUv3d, 0,
                                 reinterpret_cast<int64_t>(&dLimit), 0, 100);
}
