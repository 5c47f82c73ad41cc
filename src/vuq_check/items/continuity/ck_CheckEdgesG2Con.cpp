/*
 * Measures the G2 gap between two edges at a joint reached through a UV curve, and records the
 * joint when the gap lies between the bounds. It takes the joint from ckcont::PrepareJoint,
 * collects the two curves and their touching ends, and leaves the measurement to EndG2Gap. The
 * body version repeats this per joint.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_check/items/continuity/st_ContinuityJoint.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_CheckEdgesG2ConAtJoint(AX_ELEMENT* pzUvc, const double* adThreshold)
{
    int bFound = 0;
    return ck_CheckEdgesG2Con(pzUvc, 1, adThreshold, &bFound);
}

} // namespace

int ck_CheckEdgesG2Con(AX_ELEMENT* pzUvc, int iMode, const double adThreshold[4], int* pbFound)
{
    static const char* const acName = "ck_CheckEdgesG2Con";
    if (pbFound == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    // Cleared above, the flag stays 0 on the early exits below, whether the joint is passed over
    // or a step fails.
    ckcont::Joint zJoint;
    if (const int iRc = ckcont::PrepareJoint(acName, pzUvc, iMode, &zJoint))
        return iRc;
    if (!zJoint.bChecked)
        return 0;
    ckcont::CurveEnd azEnd[2];
    for (int i = 0; i < 2; ++i) {
        if (ax_GetEdgeGeometryPtr(zJoint.apzEdge[i], &azEnd[i].pzCurve) != 0 || azEnd[i].pzCurve == nullptr)
            return ax_Fail(acName, 31 + 2 * i, "ax_GetEdgeGeometryPtr");
        azEnd[i].iAtEnd = zJoint.aiAtEnd[i];
    }
    // A joint without tangency or without contact is the G1 item's.
    bool bTangent = false;
    double dGap = 0.0;
    // Thresholds 0 and 1 settle tangency, 2 and 3 bound the gap. With 2 and 3 set to 0.1 and 0.8,
    // a gap of 0.1 passes and 0.2 is recorded.
    if (const int iRc =
            ckcont::EndG2Gap(acName, azEnd, adThreshold[0], adThreshold[1], 41, 42, &bTangent, &dGap))
        return iRc;
    if (!bTangent || !(adThreshold[2] < dGap && dGap < adThreshold[3]))
        return 0;
    // The record hangs on the joint's first UV curve, from which the log writer later finds both
    // edges.
    if (ck_SetErrorEdgesG2Con(zJoint.First(), dGap, nullptr) != 0)
        return ax_Fail(acName, iMode == 1 ? 51 : 52, "ck_SetErrorEdgesG2Con");
    *pbFound = 1;
    return 0;
}

int ck_CheckEdgesG2ConInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    return ckcont::CheckJointsInBody(pzBody, adThreshold, st_CheckEdgesG2ConAtJoint);
}
