/*
 * Turns the parameter axes of a planar face towards its longest boundary edge by replacing the
 * plane under the face. The main function first makes sure the face has a trimmed surface of its
 * own, then reads the plane's frame and gets the edge direction from st_GetDominantVector. If
 * neither axis is near that direction, it builds a new frame, swaps it in and remakes the uv
 * curves. The swap comes after every test that can leave the plane alone, and a copy of the old
 * geometry is taken just before it so that it can be undone.
 */
#include "vuq_simplify/fillet_recognition/chamfers/sp_RotatePlaneAxis4ChamferCheck.h"

#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_ModifyPlaneSizeOfTSur.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int { ST_SURFACE_TYPE_PLANE = 1 };
// Axes this close to the longest edge need no change.
constexpr double kAxisAngle = 0.2617993877991494;

// Frees its surface when the scope ends, on early returns too. Copying is disabled because two
// holders of one pointer would free it twice.
struct StSurface {
    NF_SURFACE* p = nullptr;
    StSurface() = default;
    StSurface(const StSurface&) = delete;
    StSurface& operator=(const StSurface&) = delete;
    ~StSurface() { nfFreNbf(&p); }
};

struct StPlaneForm {
    NF_PLANE* p = nullptr;
    StPlaneForm() = default;
    StPlaneForm(const StPlaneForm&) = delete;
    StPlaneForm& operator=(const StPlaneForm&) = delete;
    ~StPlaneForm()
    {
        void* pv = p;
        nfFreGeo(&pv);
    }
};

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// Normalises in place. At or below dTol the vector is left untouched and false returned, which
// also keeps a zero length out of the division.
bool st_Unit(double dTol, double a[3])
{
    const double d = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (d <= dTol)
        return false;
    for (int k = 0; k < 3; ++k)
        a[k] /= d;
    return true;
}

// The angle between two vectors in radians; raises for a zero vector.
double st_Angle(double dTol, const double a[3], const double b[3])
{
    // Works on copies, so the caller's vectors keep their lengths.
    double ua[3] = {a[0], a[1], a[2]}, ub[3] = {b[0], b[1], b[2]};
    if (!st_Unit(dTol, ua) || !st_Unit(dTol, ub))
        AX_RAISE("hxVecRad");
    const double c = ua[0] * ub[0] + ua[1] * ub[1] + ua[2] * ub[2];
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    return std::acos(std::max(-1.0, std::min(1.0, c)));
}

// Ignores the sign of the direction: at 170 degrees the second test sees 10 degrees and accepts.
bool st_NearAxis(double dTol, const double adD[3], const double adAxis[3])
{
    const double a = st_Angle(dTol, adD, adAxis);
    return a < kAxisAngle || M_PI - a < kAxisAngle;
}

} // namespace

int st_GetDominantVector(AX_ELEMENT* pzFace, double adVector[3])
{
    static const char* const acName = "st_GetDominantVector";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_CHECK(adVector != nullptr);
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstOuterLoop");
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0)
            AX_RAISE("ax_GetLoopFirstUvc");
        AX_ELEMENT* pzLongest = nullptr;
        // Starting below zero lets a loop whose edges all measure zero still yield one.
        double dLongest = -1.0;
        for (AX_ELEMENT* pzUvc = pzFirst; pzUvc != nullptr;) {
            const double dLength = sp_CalcUvc3DCurveLength(pzUvc);
            if (dLength > dLongest) {
                dLongest = dLength;
                pzLongest = pzUvc;
            }
            if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
                AX_RAISE("ax_GetUvcNextInLoop");
            // Stops once the walk is back at its start; a closed ring would otherwise never end.
            if (pzUvc == pzFirst)
                break;
        }
        AX_ELEMENT* pzEdge = nullptr;
        // Not raised as an error: the caller takes -1 as a reason to leave the plane as it is.
        if (pzLongest == nullptr || ax_GetUvcEdge(pzLongest, &pzEdge) != 0 || pzEdge == nullptr)
            return -1;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double t0 = 0.0, t1 = 0.0, adPoint[3];
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        // The first derivative at the curve's start, not normalised. Its sign follows the curve,
        // not the loop; a reversed curve flips both new axes, so the normal is unaffected.
        if (ax_gtptvc(adTol, 1, t0, pzCurve, adPoint, adVector, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        return 0;
    });
}

// A return of 0 does not tell whether the plane was turned, left alone or put back.
int sp_RotatePlaneAxis4ChamferCheck(AX_ELEMENT* pzFace)
{
    static const char* const acName = "sp_RotatePlaneAxis4ChamferCheck";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        if (iType != ST_SURFACE_TYPE_PLANE)
            return 0;

        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        int nFaceOnTSur = 0;
        if (ax_GetTSurAllFace(pzTSur, &nFaceOnTSur, nullptr) != 0)
            AX_RAISE("ax_GetTSurAllFace");
        if (nFaceOnTSur > 1) {
            // The new axes are for this face only.
            double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
            if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
                AX_RAISE("gm_GetSurfParamRange");
            if (ax_TrimSurfaceByParameter(adTol, pzFace, u0, u1, v0, v1) != 0)
                AX_RAISE("ax_TrimSurfaceByParameter");
            // Both pointers are read again because the face may now sit on another trimmed
            // surface; updating through the old ones could change the faces that shared it. The
            // separate surface stays even if the axes turn out to need no change.
            if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
                AX_RAISE("ax_GetFaceTSur");
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
        }

        // Must come before ac_GetNbfPlane, which fetches the analytic plane from the surface.
        if (gm_AttachAnalyticSurface(adTol, pzSurface) != 0)
            AX_RAISE("gm_AttachAnalyticSurface");
        NF_PLANE* pzPlane = nullptr;
        if (ac_GetNbfPlane(pzSurface, &pzPlane) != 0 || pzPlane == nullptr)
            AX_RAISE("ac_GetNbfPlane");
        double adO[3], adU[3], adV[3], adN[3], u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
        if (ac_GetPlaneAll(pzPlane, adO, adU, adV, adN, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("ac_GetPlaneAll");

        double adD[3];
        const int iDominant = st_GetDominantVector(pzFace, adD);
        if (iDominant == -1)
            return 0;
        if (iDominant != 0)
            AX_RAISE("st_GetDominantVector");
        // Being near either axis is enough. For a longest edge (-2, 2, 0) on axes x and y the
        // angles are 135 and 45 degrees, so neither is near and the plane is turned.
        if (st_NearAxis(adTol[1], adD, adU) || st_NearAxis(adTol[1], adD, adV))
            return 0;

        // N x D lies in the plane at right angles to the edge, and crossing it with N again gives
        // the edge's projection into the plane. With N = (0, 0, 1) and D = (-2, 2, 0), V is (-2,
        // -2, 0) and U is (-2, 2, 0), so U x V still points along N.
        double adNewV[3], adNewU[3];
        st_Cross(adN, adD, adNewV);
        st_Cross(adNewV, adN, adNewU);
        // Fails when the edge tangent is parallel to the normal, since both products then vanish.
        if (!st_Unit(adTol[1], adNewV) || !st_Unit(adTol[1], adNewU))
            AX_RAISE("hxVecUnt");
        StPlaneForm zPlane;
        // Origin and normal are carried over, so the new plane covers the same points with the
        // same orientation. The unit ranges are provisional: ax_ModifyPlaneSize runs before the uv
        // curves are made.
        if (ac_CreatePlane(adO, adNewU, adNewV, adN, 0.0, 1.0, 0.0, 1.0, &zPlane.p) != 0)
            AX_RAISE("ac_CreatePlane");
        StSurface zNew;
        if (gm_CnvPlaneToNURB(zPlane.p, &zNew.p) != 0)
            AX_RAISE("gm_CnvPlaneToNURB");

        // The update drops the face's uv curves: keep the old plane to go
        // back to when they cannot be made again on the new one.
        StSurface zOld;
        if (ax_CopyTSurGeometry(pzTSur, &zOld.p) != 0 || zOld.p == nullptr)
            AX_RAISE("ax_CopyTSurGeometry");
        if (ax_UpdateTSurGeometry(pzTSur, zNew.p) != 0)
            AX_RAISE("ax_UpdateTSurGeometry");
        const int iSize = ax_ModifyPlaneSize(adTol, pzTSur);
        // The uv curves are attempted only after the sizing succeeded, so at most one of the two
        // codes is non-zero and the warning below names the step that failed.
        const int iUv = iSize == 0 ? ax_stfcpu(pzFace) : 0;
        if (iSize == 0 && iUv == 0)
            return 0;
        ax_Warn(acName, iSize != 0 ? iSize : iUv, iSize != 0 ? "st_ModifyPlaneSize" : "ax_stfcpu");
        if (ax_UpdateTSurGeometry(pzTSur, zOld.p) != 0)
            AX_RAISE("ax_UpdateTSurGeometry");
        // Putting the old geometry back is an update too and drops the uv curves, so they are made
        // again on the old plane. A failure here is only logged.
        if (const int iRc = ax_stfcpu(pzFace))
            ax_Warn(acName, iRc, "ax_stfcpu");
        return 0;
    });
}
