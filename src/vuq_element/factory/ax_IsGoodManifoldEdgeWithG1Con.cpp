/*
 * Tests an edge in stages and leaves at the first one that fails: the number of its UV curves,
 * their boundary flags if asked, the angle between the surfaces, then the gaps along the edge. The
 * two UV curves lead to the surfaces and faces, and the start vertex gives each gap measurement
 * its starting parameters. A condition that does not hold returns 0 with *pbGood still 0, so
 * callers must read both.
 */
#include "vuq_element/factory/ax_IsGoodManifoldEdgeWithG1Con.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/check/gm_CheckUvCurveMaxGap.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

int ax_IsGoodManifoldEdgeWithG1Con(const double adTol[3], double dGapTol, double dAngleTol, AX_ELEMENT* pzEdge,
                                   int bCheckBoundary, int* pbGood)
{
    static const char* const acName = "ax_IsGoodManifoldEdgeWithG1Con";
    if (pbGood == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbGood = 0;
    st_ElementArray zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, zUvc.Count(), zUvc.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // A free edge (0 or 1 UV curves) and an edge with 3 or more uses are ordinary "not good"
    // answers, not errors.
    if (zUvc.Size() != 2)
        return 0;
    if (bCheckBoundary != 0)
        for (int i = 0; i < 2; ++i) {
            int iFlag = 0;
            if (ax_GetUvcBndFlag(zUvc[i], &iFlag) != 0)
                return ax_Fail(acName, 12, "ax_GetUvcBndFlag");
            if (iFlag >= 1 && iFlag <= 4)
                return 0;
        }

    int bDistance = 0, iEarly = 0;
    double dMin = 0.0, dMinParam = 0.0, dMax = 0.0, dMaxParam = 0.0;
    double adMinRecord[8] = {}, adMaxRecord[8] = {};
    const int iAngle =
        ax_CheckAngleBetweenSurfaces5(adTol, -1.0, dAngleTol, pzEdge, 1, 1, dGapTol, &bDistance, &iEarly, &dMin,
                                      &dMinParam, adMinRecord, &dMax, &dMaxParam, adMaxRecord);
    // A failed angle check is not passed on. The error stack is cleared and the edge counts as not
    // good, so the caller still gets 0.
    if (iAngle > 0)
        ax_ErrorClear(acName, iAngle, "ax_CheckAngleBetweenSurfaces4", __FILE__, __LINE__);
    else if (iAngle < 0)
        erClear();
    if (iAngle != 0 || bDistance != 0 || iEarly != 0)
        return 0;

    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzStart = nullptr;
    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || pzStart == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeStartVertex");

    NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
    double aadStart[2][2] = {};
    for (int i = 0; i < 2; ++i) {
        if (ax_GetUvcSurfaceGeometryPtr(zUvc[i], &apzSurface[i]) != 0 || apzSurface[i] == nullptr)
            return ax_Fail(acName, 14, "ax_GetUvcSurfaceGeometryPtr");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(zUvc[i], &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 15, "ax_GetUvcFace");
        double dVertexGap = 0.0;
        // Fills aadStart[i], which both gap measurements below take as input, so this must come
        // before them for each surface.
        if (ax_GetVertexSurfGap2(pzStart, pzFace, &dVertexGap, aadStart[i]) != 0)
            return ax_Fail(acName, 16, "ax_GetVertexSurfGap2");
        double dGap = 0.0;
        if (gm_CheckCurveSurfMaxGap3_opt(adTol, dGapTol, -1.0, pzCurve, apzSurface[i], nullptr, 0, aadStart[i], 0,
                                         &dGap, nullptr) != 0)
            return ax_Fail(acName, 17, "gm_CheckCurveSurfMaxGap3");
        // With the curve 0.005 off a plane, a tolerance of 0.01 passes here and 0.002 ends the
        // test.
        if (dGap > dGapTol)
            return 0;
    }
    // Two surfaces can each lie within tolerance of the curve and still be too far from each
    // other: 0.008 off on opposite sides is 0.016 apart against 0.01. Hence this third
    // measurement.
    double dGap = 0.0;
    if (gm_CheckUvCurveMaxGap(adTol, dGapTol, pzCurve, apzSurface[0], apzSurface[1], aadStart[0], aadStart[1], &dGap,
                              nullptr) != 0)
        return ax_Fail(acName, 18, "gm_CheckUvCurveMaxGap");
    if (dGap <= dGapTol)
        *pbGood = 1;
    return 0;
}
