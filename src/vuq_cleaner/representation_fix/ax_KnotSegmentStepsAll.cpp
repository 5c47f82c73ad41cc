#include "vuq_cleaner/representation_fix/ax_KnotSegmentStepsAll.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_apx/approximation/ax_ApproximateNurbsCurve.h"
#include "vuq_apx/approximation/mkRmvSeg.h"
#include "vuq_apx/knot_removal/ax_RemoveKnotsFromSurface.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_ResetKnotForBezier.h"
#include "vuq_geometry/check/gm_IsBezierCrv.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/seam_pole/ax_EdgeIsOnSeam.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"

namespace {

const double ST_ISOLATED_TOL_FACTOR = 0.9;
const int ST_SEGMENT_ORDER = 4;
const int ST_FEWEST_SEGMENTS = 10;

// An edge without faces, in a model that keeps isolated edges in place,
// works to the smaller of its tolerance and 0.9 of the special one.
int st_IsolatedEdgeTolerance(const char* acName, int iCode, AX_ELEMENT* pzEdge, double* pdTol)
{
    _AX_MODEL* pzModel = ax_GetModel();
    if (ax_GetFlagQuitMovingIsolatedEdge(pzModel) == 0)
        return 0;
    int nFace = 0;
    AX_ELEMENT** ppzFace = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &ppzFace) != 0)
        return ax_Fail(acName, iCode, "ax_GetEdgeAllFace");
    void* p = ppzFace;
    ax_free(&p);
    if (nFace != 0)
        return 0;
    const double dIsolated = ST_ISOLATED_TOL_FACTOR * ax_GetTolQuitMovingIsolatedEdge(pzModel);
    if (dIsolated > 0.0 && dIsolated < *pdTol)
        *pdTol = dIsolated;
    return 0;
}

int st_Segments(double dTol, const NW_CURVE* pz, int* pnSeg)
{
    int nKnot = 0;
    double* pdKnot = nullptr;
    if (gm_GetNbcKnots(dTol, pz, &nKnot, &pdKnot) != 0)
        return 1;
    void* p = pdKnot;
    ax_free(&p);
    *pnSeg = nKnot - 1;
    return 0;
}

bool st_TreatBezierAsNurbs()
{
    return ax_GetSwitch(AX_SW_CONVERT_INTO_ZEZIRURERI_AS_NURBS, nullptr) != 0;
}

}  // namespace

int st_RemoveCurveKnot(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_RemoveCurveKnot";
    if (const int iRc = ax_StepEdgeForbidden(NAME, 1, pzEdge))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    adTol[2] *= 0.5;
    if (const int iRc = st_IsolatedEdgeTolerance(NAME, 10, pzEdge, &adTol[2]))
        return iRc;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeCurve");
    NW_CURVE* pz = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 13, "ax_GetCurveGeometryPtr");
    int iType = 0;
    if (ac_GetNbcType(pz, &iType) != 0)
        return ax_Fail(NAME, 14, "ac_GetNbcType");
    if (iType > 0)
        return 0;
    int bBezier = 0;
    if (!st_TreatBezierAsNurbs() && gm_IsBezierCrv(adTol, pz, &bBezier) != 0)
        return ax_Fail(NAME, 21, "gm_IsBezierCrv");

    int nRemoved = 0;
    na::CurveHolder zNew;
    if (bBezier) {
        na::CurveHolder zReset;
        const int iReset = ax_ResetKnotForBezierCurve(pz, zReset.Out());
        if (iReset > 0)
            return ax_Fail(NAME, 22, "ax_ResetKnotForBezierCurve");
        if (iReset < 0 || zReset.Get() == nullptr)
            return 0;
        if (ax_RemoveKnotsFromCurve(adTol, zReset.Get(), &nRemoved, zNew.Out()) > 0)
            return ax_Fail(NAME, 23, "ax_RemoveKnotsFromCurve");
    } else if (ax_RemoveKnotsFromCurve(adTol, pz, &nRemoved, zNew.Out()) > 0) {
        return ax_Fail(NAME, 24, "ax_RemoveKnotsFromCurve");
    }
    if (nRemoved <= 0 || zNew.Get() == nullptr)
        return 0;

    int bSeam = 0;
    if (ax_EdgeIsOnSeam(pzEdge, &bSeam) != 0) {
        ax_Warn(NAME, 25, "ax_EdgeIsOnSeam");
        bSeam = 0;
    }
    if (bSeam) {
        // Both sides of a seam must stay together: a curve that moves more
        // than the tolerance is not taken.
        double dDist = 0.0;
        if (gm_CalcDistBetweenTwoNbc3(adTol, adTol[2], 0, pz, zNew.Get(), GM_DIST_MAXIMUM, &dDist, nullptr, nullptr,
                                      nullptr) != 0) {
            ax_Warn(NAME, 26, "gm_CalcDistBetweenTwoNbc3");
            return 0;
        }
        if (dDist > adTol[2]) {
            if (ax_GetDebugLevel() > 2)
                ax_ShowMessageString(1, 3, "  cancelled to remove curve knots because of bad accuracy");
            return 0;
        }
    }
    if (ax_GetFlagQuitMovingIsolatedEdge(ax_GetModel()) != 0) {
        int bMoved = 0;
        if (ax_CheckIsolatedEdgeLargeMove(pzEdge, zNew.Get(), AX_ISOEDGE_LOG_QUIT, &bMoved) != 0)
            return ax_Fail(NAME, 31, "ax_CheckIsolatedEdgeLargeMove");
        if (bMoved)
            return 0;
    }
    if (ax_ReplaceCurveGeometry(pzCurve, zNew.Get()) != 0)
        return ax_Fail(NAME, 22, "ax_ReplaceCurveGeometry");
    return 0;
}

int st_ReduceCurveNumSeg(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_ReduceCurveNumSeg";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 5, "ax_GetTol");
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 13, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    if (const int iRc = st_IsolatedEdgeTolerance(NAME, 62, pzEdge, &adTol[2]))
        return iRc;
    int iOrder = 0;
    if (ac_GetNbcOrder(pz, &iOrder) != 0)
        return ax_Fail(NAME, 14, "ac_GetNbcOrder");
    if (iOrder != ST_SEGMENT_ORDER)
        return 0;
    int nSeg = 0;
    if (st_Segments(adTol[1], pz, &nSeg) != 0)
        return ax_Fail(NAME, 21, "gm_GetNbcKnots");
    if (nSeg < ST_FEWEST_SEGMENTS)
        return 0;
    na::CurveHolder zNew;
    if (mcApNb36(adTol, pz, zNew.Out()) != 0 || zNew.Get() == nullptr)
        return ax_Fail(NAME, 22, "mcApNb36");
    int nNewSeg = 0;
    if (st_Segments(adTol[1], zNew.Get(), &nNewSeg) != 0)
        return ax_Fail(NAME, 23, "gm_GetNbcKnots");
    if (nNewSeg >= nSeg)
        return 0;
    if (ax_ReplaceCurveGeometry2(pzCurve, zNew.Get(), ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr)) != 0)
        return ax_Fail(NAME, 31, "ax_ReplaceCurveGeometry2");
    return 0;
}

int st_RemoveSurfaceKnot(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_RemoveSurfaceKnot";
    if (const int iRc = ax_StepTSurForbidden(NAME, 1, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 11, "ax_GetTol");
    adTol[2] *= 0.5;
    AX_ELEMENT* pzSurface = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 12, "ax_GetTSurSurface");
    NF_SURFACE* pz = nullptr;
    if (ax_GetSurfGeometryPtr(pzSurface, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 13, "ax_GetSurfGeometryPtr");
    int iType = 0;
    if (ac_GetNbfType(pz, &iType) != 0)
        return ax_Fail(NAME, 14, "ac_GetNbfType");
    if (iType > 0)
        return 0;
    int bBezier = 0;
    if (!st_TreatBezierAsNurbs() && gm_IsBezierSrf(adTol, pz, &bBezier) != 0)
        return ax_Fail(NAME, 21, "gm_IsBezierSrf");

    int nU = 0, nV = 0;
    na::SurfaceHolder zNew;
    if (bBezier) {
        na::SurfaceHolder zReset;
        const int iReset = ax_ResetKnotForBezierSurface(pz, zReset.Out());
        if (iReset > 0)
            return ax_Fail(NAME, 22, "ax_ResetKnotForBezierSurface");
        if (iReset < 0 || zReset.Get() == nullptr)
            return 0;
        if (ax_RemoveKnotsFromSurface(adTol, zReset.Get(), &nU, &nV, zNew.Out()) != 0)
            return ax_Fail(NAME, 23, "ax_RemoveKnotsFromSurface");
    } else if (ax_RemoveKnotsFromSurface(adTol, pz, &nU, &nV, zNew.Out()) != 0) {
        return ax_Fail(NAME, 24, "ax_RemoveKnotsFromSurface");
    }
    if (nU + nV <= 0 || zNew.Get() == nullptr)
        return 0;
    if (ac_SetNbfType(zNew.Get(), NF_TYPE_GENERAL) != 0)
        return ax_Fail(NAME, 22, "ac_SetNbfType");
    if (ax_ReplaceSurfaceGeometry3(pzSurface, zNew.Get(), AX_UV_MODE_REMOVE,
                                   ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr)) > 0)
        return ax_Fail(NAME, 22, "ax_ReplaceSurfaceGeometry3");
    return 0;
}

int ax_RemoveCurveKnotInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_EDGE, st_RemoveCurveKnot, 0);
}

int ax_RemoveSurfaceKnotInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_TSUR, st_RemoveSurfaceKnot, 0);
}

int ax_ReduceCurveNumSegInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_ReduceCurveNumSeg, 0, 0, 100);
}

int ax_RemoveCurveKnotAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveCurveKnotInBody, 0);
}

int ax_RemoveSurfaceKnotAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveSurfaceKnotInBody, 0);
}

int ax_ReduceCurveNumSegAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ReduceCurveNumSegInBody, 0);
}
