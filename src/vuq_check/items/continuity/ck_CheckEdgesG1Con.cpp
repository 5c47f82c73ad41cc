/*
 * Measures the angle between two edges at a joint reached through a UV curve, and records the
 * joint when the angle lies between the bounds. ckcont::PrepareJoint finds the two edges and which
 * end of each touches the joint, then the curve ends are filled in and passed to EndAngle. The
 * body version runs the same check per joint through ckcont::CheckJointsInBody.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/continuity/st_ContinuityJoint.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckEdgesG1ConAtJoint(AX_ELEMENT* pzUvc, const double* adThreshold)
{
    unsigned bFound = 0;
    // Mode 1 is what the body walk uses; the mode also picks the error code when the record cannot
    // be set.
    return ck_CheckEdgesG1Con(pzUvc, 1, adThreshold, &bFound);
}

} // namespace

int ck_CheckEdgesG1Con(AX_ELEMENT* pzUvc, int iMode, const double adThreshold[3], unsigned* pbFound)
{
    static const char* const acName = "ck_CheckEdgesG1Con";
    if (pbFound == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Cleared before the joint is read: a joint passed over is not found.
    *pbFound = 0;
    ckcont::Joint zJoint;
    if (const int iRc = ckcont::PrepareJoint(acName, pzUvc, iMode, &zJoint))
        return iRc;
    if (!zJoint.bChecked)
        return 0;
    ckcont::CurveEnd azEnd[2];
    for (int i = 0; i < 2; ++i) {
        // The codes step by two per edge: 31 and 32 belong to the first, 33 and 34 to the second.
        if (ax_GetEdgeGeometryPtr(zJoint.apzEdge[i], &azEnd[i].pzCurve) != 0 || azEnd[i].pzCurve == nullptr)
            return ax_Fail(acName, 31 + 2 * i, "ax_GetEdgeGeometryPtr");
        double s = 0.0, e = 0.0;
        if (gm_GetCurveParamRange(azEnd[i].pzCurve, &s, &e) != 0)
            return ax_Fail(acName, 32 + 2 * i, "gm_GetCurveParamRange");
        azEnd[i].iAtEnd = zJoint.aiAtEnd[i];
        // The parameter follows the end flag: for a range of 0 to 2.5, a set flag gives 2.5 and a
        // zero flag gives 0.
        azEnd[i].t = zJoint.aiAtEnd[i] != 0 ? e : s;
    }
    bool bConnected = false;
    double dAngle = 0.0;
    if (const int iRc = ckcont::EndAngle(acName, azEnd, adThreshold[0], 41, 42, &bConnected, &dAngle))
        return iRc;
    // Both bounds are exclusive, and a NaN angle passes because its comparisons are false.
    if (!bConnected || !(adThreshold[1] < dAngle && dAngle < adThreshold[2]))
        return 0;
    if (ck_SetErrorEdgesG1Con(zJoint.First(), dAngle, nullptr) != 0)
        return ax_Fail(acName, iMode == 1 ? 51 : 52, "ck_SetErrorEdgesG1Con");
    *pbFound = 1;
    return 0;
}

int ck_CheckEdgesG1ConInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    return ckcont::CheckJointsInBody(pzBody, adThreshold, st_CheckEdgesG1ConAtJoint);
}
