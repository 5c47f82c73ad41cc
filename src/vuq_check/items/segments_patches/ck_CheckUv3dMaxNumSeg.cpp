/*
 * Counts the segments of the UV-3D curve that belongs to a UV curve and records the UV curve when
 * there are more than the allowed number. The body function walks edges, and the adapter runs the
 * check on each UV curve of an edge. The public check clears the result, lets st_Check do the
 * work, and afterwards removes the UV-3D geometry if a switch asks for it. That geometry is
 * prepared on demand, so preparation, counting and removal have to stay in this order.
 */
#include "vuq_check/items/segments_patches/ck_CheckFragmentation.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_CheckUv3dMaxNumSeg(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const NAME = "st_CheckUv3dMaxNumSeg";
    const int32_t* piLargest = reinterpret_cast<const int32_t*>(lData);
    if (pzEdge == nullptr || piLargest == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    CkArray<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        return ax_Fail(NAME, 2, "ax_GetEdgeAllUvc");
    // The first UV curve that fails ends the edge, and its remaining UV curves are not tested. An
    // edge without UV curves passes.
    for (int i = 0; i < zUvc.n; ++i) {
        int bFound = 0;
        if (const int iRc = ck_CheckUv3dMaxNumSeg(zUvc.p[i], *piLargest, &bFound)) {
            ax_ErrorPush(NAME, iRc, "ck_CheckUv3dMaxNumSeg", __FILE__, __LINE__);
            return 3;
        }
    }
    return 0;
}

// Holds the test itself, so that its many returns all lead back to the clean-up in the caller. It
// reports under the caller's name and relies on the caller to have checked both pointers and
// cleared pbFound.
int st_Check(AX_ELEMENT* pzUvc, int32_t iLargest, int* pbFound)
{
    static const char* const NAME = "ck_CheckUv3dMaxNumSeg";
    // A limit of 0 is allowed and makes any curve with at least one segment an error.
    if (iLargest < 0)
        return ax_Fail(NAME, 2, "Invalid threshold (iMaxNum < 0)");
    int iMust = 0;
    if (ck_ElementMustBeChecked(pzUvc, &iMust) != 0)
        return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
    if (iMust == 0)
        return 0;
    double adTol[3];
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(NAME, 3, "ax_GetModelCalcTolerances");
    AX_ELEMENT *pzEdge = nullptr, *pzCurve = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(NAME, 10, "ax_GetUvcEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 12, "ax_GetCurveDegenFlag");
    // An edge whose curve is flagged as degenerate is left out before any UV-3D geometry is
    // prepared for it.
    if (iDegen == 1)
        return 0;
    // Must come before the geometry is fetched below, which reads the curve that this call
    // provides.
    if (ax_PrepareUV3D(pzUvc) != 0)
        return ax_Fail(NAME, 21, "ax_PrepareUV3D");
    int iStatus = 0;
    NW_CURVE* pzUv3d = nullptr;
    if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, nullptr, &pzUv3d) != 0)
        return ax_Fail(NAME, 22, "ax_GetUvcUVGeomDataPtr");
    // A UV curve without a 2D curve has no UV-3D curve to count.
    if (pzUv3d == nullptr)
        return 0;
    CkArray<double> zKnot;
    if (gm_GetNbcKnots(adTol[1], pzUv3d, &zKnot.n, &zKnot.p) != 0)
        return ax_Fail(NAME, 22, "gm_GetNbcKnots");
    // Segments lie between knots, so 5 knots make 4 segments: a limit of 4 passes and a limit of 3
    // gives a record.
    if (zKnot.n - 1 <= iLargest)
        return 0;
    if (ck_SetErrorUv3dMaxNumSeg(pzUvc, nullptr) != 0)
        return ax_Fail(NAME, 30, "ck_SetErrorUv3dMaxNumSeg");
    *pbFound = 1;
    return 0;
}

} // namespace

int ck_CheckUv3dMaxNumSeg(AX_ELEMENT* pzUvc, int32_t iLargest, int* pbFound)
{
    static const char* const NAME = "ck_CheckUv3dMaxNumSeg";
    if (pzUvc == nullptr || pbFound == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbFound = 0;
    // The return code is held back until the clean-up is done. Removal must not move into st_Check
    // ahead of the knot count, which still reads the curve through a pointer. If the removal
    // fails, there is only a warning and this code is returned unchanged.
    const int iRc = KXU_GUARD_RC(NAME, 99, [&] { return st_Check(pzUvc, iLargest, pbFound); });
    // Dropped on every way out, as the switch asks.
    if (ax_GetSwitch(AX_SW_NOT_KEEP_UV3D, nullptr) != 0 && ax_RemoveUvcUV3DGeometry(pzUvc) != 0)
        ax_Warn(NAME, 51, "ax_RemoveUvcUV3DGeometry");
    return iRc;
}

int ck_CheckUv3dMaxNumSegInBody(AX_ELEMENT* pzBody, int32_t iLargest)
{
    // The limit is passed by address, which is good only while this call runs.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckUv3dMaxNumSeg, 0,
                                 reinterpret_cast<int64_t>(&iLargest), 0, 100);
}
