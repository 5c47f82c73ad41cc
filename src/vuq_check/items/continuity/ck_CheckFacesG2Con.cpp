/*
 * Measures the G2 gap between the two faces along an edge and records the edge, with the gap and
 * its curve parameter, when the gap lies between the bounds. The edge is first filtered by the
 * must-be-checked test, and a degenerate curve skips the measurement. Faces that are not tangent
 * pass. The body version runs the check on the edges of the body.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

namespace {

int st_CheckFacesG2Con(AX_ELEMENT* pzEdge, int64_t lData)
{
    int bFound = 0;
    return ck_CheckFacesG2Con(pzEdge, reinterpret_cast<const double*>(lData), &bFound);
}

} // namespace

int ck_CheckFacesG2Con(AX_ELEMENT* pzEdge, const double adThreshold[4], int* pbFound)
{
    static const char* const acName = "ck_CheckFacesG2Con";
    if (pbFound == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, 0, 0, &iMust) != 0)
        return ax_Fail(acName, 2, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 91, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 92, "ax_GetCurveDegenFlag");
    // A degenerate edge is not measured: its gap stays below any lower bound
    // of 0 or more.
    double dMinParam = -10.0, dMinGap = -10.0, dParam = -10.0, dGap = -10.0;
    if (iDegen != 1) {
        // The tangency angle is given in degrees and wanted in radians, so 3 becomes about 0.0524;
        // the first setting goes through unchanged.
        const double adSettings[2] = {adThreshold[0], adThreshold[1] * 3.14159265358979323846 / 180.0};
        int32_t nKeep = 0;
        // Noted before the measurement, so that clearing on a negative result removes just the
        // entries added since.
        erGetNum(&nKeep);
        int bNotTangent = 0;
        const int iRc =
            ax_CheckG2BetweenFaces2(adTol, adSettings, pzEdge, 1, &bNotTangent, &dMinParam, &dMinGap, &dParam, &dGap);
        // Negative means nothing could be measured, and the edge passes; a positive result is
        // reported as an error and keeps its entries.
        if (iRc < 0) {
            erClearTo(nKeep);
            return 0;
        }
        if (iRc > 0)
            return ax_Fail(acName, 21, "ax_CheckG2BetweenFaces2");
        if (bNotTangent != 0)
            return 0;
    }
    // Both measured and unmeasured edges arrive here. With bounds 0.1 and 0.8, a gap of 0.3 goes
    // on to be recorded, while the starting value of -10 and a NaN do not.
    if (!(adThreshold[2] < dGap && dGap < adThreshold[3]))
        return 0;
    if (ck_SetErrorFacesG2Con(pzEdge, dGap, dParam, nullptr) != 0)
        return ax_Fail(acName, 31, "ck_SetErrorFacesG2Con");
    *pbFound = 1;
    return 0;
}

int ck_CheckFacesG2ConInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    // The threshold array is shared by address for the whole walk and must outlive it.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckFacesG2Con, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
