/*
 * Records the edges at which two faces meet at too sharp an angle. The body walk calls back for
 * each edge with the limit packed into an integer, and the callback unpacks it and runs the
 * single-edge check. That check first drops edges that offer no angle to measure, then takes the
 * largest angle between the normals and turns it into a face angle in degrees.
 */
#include "vuq_check/items/connections/ck_ConnectionItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include <cmath>

namespace {

int st_CheckFacesAcuteConnection(AX_ELEMENT* pzEdge, int64_t lData)
{
    const double* pdAngle = reinterpret_cast<const double*>(lData);
    if (pdAngle == nullptr)
        return ax_Fail("st_CheckFacesAcuteConnection", 1, "NULL pointer");
    // The single-edge check insists on a found flag, but the walk has no use for it: the finding
    // is already in the record.
    int bFound = 0;
    return ck_CheckFacesAcuteConnection(pzEdge, *pdAngle, &bFound);
}

} // namespace

int ck_CheckFacesAcuteConnection(AX_ELEMENT* pzEdge, double dAngle, int* pbFound)
{
    static const char* const acName = "ck_CheckFacesAcuteConnection";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int bMust = 0;
    if (ck_ElementMustBeChecked(pzEdge, &bMust) != 0)
        return ax_Fail(acName, 11, "ck_ElementMustBeChecked");
    if (bMust == 0)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 91, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 92, "ax_GetCurveDegenFlag");
    if (iDegen != 0)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 12, "ax_GetEdgeNumUvc");
    // An angle needs exactly two sides, so a border edge with one UV curve and an edge with three
    // or more are both passed over.
    if (nUvc != 2)
        return 0;
    double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0;
    double adMinPoint[6] = {0, 0, 0, 0, 0, 0};
    double adMaxPoint[6] = {0, 0, 0, 0, 0, 0};
    const int iRc = ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMin, &dMinParam, adMinPoint, &dMax, &dMaxParam,
                                                 adMaxPoint);
    // The sign decides: a positive code is a failure, a negative one ends in success once the
    // error stack is cleared.
    if (iRc > 0)
        return ax_Fail(acName, 21, "ax_CheckAngleBetweenSurfaces");
    if (iRc < 0) {
        // No angle to judge (the faces do not meet along the edge).
        erClear();
        return 0;
    }
    // The sharpest place is where the normals part the most.
    const double dFaceAngle = (M_PI - dMax) * 180.0 / M_PI;
    // Normals 173.66 degrees apart leave a face angle of 6.34, which a limit of 10 records and a
    // limit of 5 does not. An angle equal to the limit is not recorded, and the negated form also
    // passes over an angle that is not a number.
    if (!(dAngle > dFaceAngle))
        return 0;
    if (ck_SetErrorFacesAcuteConnection(pzEdge, dFaceAngle, dMaxParam, adMaxPoint, nullptr) != 0)
        return ax_Fail(acName, 31, "ck_SetErrorFacesAcuteConnection");
    *pbFound = 1;
    return 0;
}

int ck_CheckFacesAcuteConnectionInBody(AX_ELEMENT* pzBody, double dAngle)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckFacesAcuteConnectionInBody", 1, "NULL pointer");
    // The limit travels as the address of this function's own parameter, which is valid only until
    // this function returns. The callbacks must therefore all run within this call.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckFacesAcuteConnection, 0,
                                 reinterpret_cast<int64_t>(&dAngle), 0, 100);
}
