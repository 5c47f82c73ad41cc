/*
 * Measures the angle between the two faces along an edge and records the edge when the largest
 * angle lies between the bounds. Edges that need no check or have a degenerate curve drop out
 * first. The measurement gives the largest angle and its curve parameter, and the face normals are
 * then taken at that same parameter for the record. The body version walks the edges and passes
 * the thresholds as an address.
 */
#include "vuq_check/items/continuity/ck_CheckContinuityItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

namespace {

// Radians to degrees: the measured angle comes in radians, the bounds it is compared with are in
// degrees.
const double s_dDegree = 180.0 / 3.14159265358979323846;

int st_CheckFacesG1Con(AX_ELEMENT* pzEdge, int64_t lData)
{
    int bFound = 0;
    return ck_CheckFacesG1Con(pzEdge, reinterpret_cast<const double*>(lData), &bFound);
}

// The normal of each face of the edge at the curve parameter, as the
// face's use sees it, in the order of the edge's UV curves: the
// measurement gives the surfaces' feet, the record wants the normals.
int st_FaceNormals(AX_ELEMENT* pzEdge, double t, double adNormal[6])
{
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    // Exactly two UV curves are required, since adNormal has room for two normals. A failure gives
    // a bare 1, and the caller reports it under its own code.
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &nUvc, zUvc.Out()) != 0 || nUvc != 2 || zUvc.Get() == nullptr)
        return 1;
    for (int i = 0; i < 2; ++i)
        if (ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(zUvc[i], t, adNormal + 3 * i) != 0)
            return 1;
    return 0;
}

} // namespace

int ck_CheckFacesG1Con(AX_ELEMENT* pzEdge, const double adThreshold[3], int* pbFound)
{
    static const char* const acName = "ck_CheckFacesG1Con";
    if (pbFound == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    // The flag is already 0 here, so an edge that is skipped or fails later reads as not found.
    int iMust = 0;
    if (ck_ElementMustBeChecked2(pzEdge, 0, 0, &iMust) != 0)
        return ax_Fail(acName, 11, "ck_ElementMustBeChecked2");
    if (iMust == 0)
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 21, "ax_GetTol");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 91, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(acName, 92, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    int32_t nKeep = 0;
    // The depth of the error stack is noted before the measurement, so that a negative result can
    // drop what the measurement pushed and keep older entries.
    erGetNum(&nKeep);
    int bApart = 0;
    double dMin = 0.0, dMinParam = 0.0, adMinRecord[6], dMax = 0.0, dMaxParam = 0.0, adMaxRecord[6];
    // The sign of the result matters: negative means no answer and passes, positive is a real
    // error whose entries stay on the stack, and zero leaves bApart to be looked at.
    const int iRc = ax_CheckAngleBetweenSurfaces4(adTol, adThreshold[1], adThreshold[2], pzEdge, 1, adThreshold[0],
                                                  &bApart, &dMin, &dMinParam, adMinRecord, &dMax, &dMaxParam,
                                                  adMaxRecord);
    // No answer (not two faces, apart, nothing measurable): the edge
    // passes, and the measurement's records go with it.
    if (iRc < 0) {
        erClearTo(nKeep);
        return 0;
    }
    if (iRc > 0)
        return ax_Fail(acName, 22, "ax_CheckAngleBetweenSurfaces4");
    if (bApart != 0)
        return 0;
    // A largest angle of 0.1 radians becomes about 5.73 degrees, which bounds of 5 and 30 would
    // record. The bounds themselves pass, and the smallest angle plays no part.
    const double dAngle = dMax * s_dDegree;
    if (!(adThreshold[1] < dAngle && dAngle < adThreshold[2]))
        return 0;
    double adNormal[6];
    // The normals are fetched only for an edge that is going to be recorded.
    if (st_FaceNormals(pzEdge, dMaxParam, adNormal) != 0)
        return ax_Fail(acName, 23, "ax_GetFaceNormalVectorFromUvcAnd3DNbcParam");
    if (ck_SetErrorFacesG1Con(pzEdge, dAngle, dMaxParam, adNormal, nullptr) != 0)
        return ax_Fail(acName, 31, "ck_SetErrorFacesG1Con");
    *pbFound = 1;
    return 0;
}

int ck_CheckFacesG1ConInBody(AX_ELEMENT* pzBody, const double* adThreshold)
{
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, st_CheckFacesG1Con, 0,
                                 reinterpret_cast<int64_t>(adThreshold), 0, 100);
}
