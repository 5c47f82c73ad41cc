/*
 * Tests edge curves for tangent breaks and stores the parameters and angles found in one record on
 * the edge. The body walk passes every edge to a local step, with the threshold pointer packed
 * into the integer argument, and the step calls the public check. That check changes a model
 * tolerance while it runs, so the order of saving, setting and reading tolerances matters.
 */
#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Adapts the check to the walk's callback signature. The found flag is dropped because the record
// already carries the result. Any failure is returned as 11, with the inner code kept on the error
// stack.
int st_CheckCurveCusp(AX_ELEMENT* pzEdge, int64_t lData)
{
    static const char* const NAME = "st_CheckCurveCusp";
    const double* adThreshold = reinterpret_cast<const double*>(lData);
    if (adThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckCurveCusp(pzEdge, adThreshold, &bFound)) {
        ax_ErrorPush(NAME, iRc, "ck_CheckCurveCusp", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckCurveCusp(AX_ELEMENT* pzEdge, const double* adThreshold, int* pbFound)
{
    static const char* const NAME = "ck_CheckCurveCusp";
    return KXU_GUARD_RC(NAME, 99, [&] {
        // Must come before the tolerance is changed, so that every return below, early or failing,
        // puts the model's tolerances back.
        vuq::KevAutoRestoreTolerance zTolerances(true);
        if (pbFound == nullptr || adThreshold == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pbFound = 0;
        // Set before the tolerances are read, so that the read below sees the model with the new
        // angle.
        if (ax_SetModelTolerance(ax_GetModel(), 3, adThreshold[1]) != 0)
            return ax_Fail(NAME, 2, "ax_SetModelTolerance");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        // The distance threshold replaces the value in the local array only; the model's distance
        // tolerance is not touched.
        adTol[0] = adThreshold[0];
        int iMust = 0;
        if (ck_ElementMustBeChecked2(pzEdge, AX_CHECK_CURVE_CUSP, 0, &iMust) != 0)
            return ax_Fail(NAME, 2, "ck_ElementMustBeChecked2");
        if (iMust == 0)
            return 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 11, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(NAME, 11, "ax_GetCurveDegenFlag");
        // A degenerate curve is skipped without a record, and the found flag stays 0.
        if (iDegen == 1)
            return 0;
        NW_CURVE* pzGeometry = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
            return ax_Fail(NAME, 11, "ax_GetCurveGeometryPtr");
        int n = 0;
        CkArray<double> zParam, zAngle;
        if (ax_ckktdp(adTol, pzGeometry, &n, &zParam.p, nullptr, &zAngle.p) != 0)
            return ax_Fail(NAME, 12, "ax_ckktdp");
        if (n <= 0)
            return 0;
        if (ck_SetErrorCurveCusp(pzEdge, n, zParam.p, zAngle.p, nullptr) != 0)
            return ax_Fail(NAME, 21, "ck_SetErrorCurveCusp");
        *pbFound = 1;
        return 0;
    });
}

// Only the pointer travels through the walk, so the two thresholds must stay valid until it
// returns. A null pointer is noticed in the step, at the first edge.
int ck_CheckCurveCuspInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveCusp, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
