/*
 * Finds where a point of an edge's 3D curve lies on the surface of a face using that edge, and
 * derives normals and a local frame from it. The public functions check their pointers and share
 * one chain: the 3D point at t is projected to (u, v), and the surface normal is then evaluated
 * there. The face normal adds the sign of the face use, and the frame adds the tangent and
 * binormal. A query can change the model, since a missing 2D curve is computed on the way. Results
 * are gathered in locals and copied out last, so a failed call leaves the caller's arrays
 * unchanged.
 */
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"

#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vec3_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>

namespace {

enum : int { RC_FAILED = 99 };

// Zero when the vector has no length to normalise.
void st_Unit(const double adTol[3], const double adIn[3], double adOut[3])
{
    // Callers carry on with the zero vector, so a degenerate normal or tangent ends in zero
    // outputs and not in return code 99.
    if (hxVecUnt(adTol[1], adIn, adOut) != 0)
        adOut[0] = adOut[1] = adOut[2] = 0.0;
}

// The UV curve's 2D curve, after computing the UV curves of its face when
// it had none; null when it still has none.
NW_CURVE* st_PrepareUvcGeometry(const double adTol[3], AX_ELEMENT* pzUvc)
{
    return KXU_GUARD("st_PrepareUvcGeometry", [&] {
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
    // With a curve already there the face is left as it is.
    if (pz2D != nullptr)
        return pz2D;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        AX_RAISE("ax_GetUvcFace");
    // This works on the whole face, not just on this UV curve. A failure is only warned about,
    // because the lookup below decides what happens and the caller can manage without a 2D curve.
    if (const int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace))
        ax_Warn("st_PrepareUvcGeometry", iRc, "ax_CreateUVCurveOnFace");
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
    return pz2D;
    });
}

// Raises instead of returning null, so callers use the result unchecked but must run inside a
// guard.
NW_CURVE* st_Uvc3DCurve(AX_ELEMENT* pzUvc)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
    return pz;
}

// Raises on failure and writes adUv directly through the projection, so the public caller passes a
// local array and copies it when all has gone well.
void st_GetUvParam(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adUv[2])
{
    NW_CURVE* const pz2D = st_PrepareUvcGeometry(adTol, pzUvc);
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
    NW_CURVE* pz3D = st_Uvc3DCurve(pzUvc);
    double adPoint[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, t, pz3D, adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    double adFoot[3] = {0, 0, 0};
    double dDistance = 0.0;
    int iStatus = 0;
    // Without a 2D curve the search has no starting point, so nothing here tells it which side of
    // a seam to prefer.
    if (pz2D == nullptr) {
        if (nfSfPrp0(pzSurface, adPoint, adFoot, &adUv[0], &adUv[1], &dDistance, &iStatus) != 0)
            AX_RAISE("nfSfPrp0");
        return;
    }
    // The 2D curve runs over the 3D curve's range: its point at t starts
    // the search; the point projected is the 3D one at t itself.
    double adStart[3] = {0, 0, 0};
    // adStart has three entries because a curve point is three doubles; only the first two, u and
    // v, are used.
    st_UvStartOn2DCurve(adTol, pz2D, t, adStart);
    // The foot is accepted whatever dDistance is, so a curve point slightly off the surface still
    // gets a (u, v).
    if (gm_SfPrp1(pzSurface, adPoint, adStart[0], adStart[1], adFoot, &adUv[0], &adUv[1], &dDistance, &iStatus) != 0)
        AX_RAISE("gm_SfPrp1");
}

// The unit normal of the face's surface at the curve point and its (u, v).
void st_GetSurfNormalVectorFromUvcAnd3DNbcParam(const double adTol[3], AX_ELEMENT* pzUvc, double t,
                                                double adNormal[3], double adUv[2])
{
    KXU_GUARD("st_GetSurfNormalVectorFromUvcAnd3DNbcParam", [&] {
        // This has to come first, as the surface vectors below are evaluated at the (u, v) it
        // finds.
        st_GetUvParam(adTol, pzUvc, t, adUv);
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        double adPoint[3], adSu[3], adSv[3], adRaw[3] = {0, 0, 0};
        if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPoint, adSu, adSv, adRaw) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        // This is the surface's own normal; the direction of the face use is left to
        // ax_GetFaceNormalVectorFromUvcAnd3DNbcParam.
        st_Unit(adTol, adRaw, adNormal);
    });
}

// Skipping a null target lets the frame function pass its optional outputs straight through.
void st_Put3(double* adTo, const double adFrom[3])
{
    if (adTo != nullptr)
        std::copy(adFrom, adFrom + 3, adTo);
}

} // namespace

int ax_GetUvParamFromUvcAnd3DNbcParam(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adUv[2])
{
    return KXU_GUARD_RC("ax_GetUvParamFromUvcAnd3DNbcParam", int(RC_FAILED), [&] {
        KXU_ASSERT(adTol != 0 && pzUvc != 0 && adUv != 0);
        double adOut[2] = {0, 0};
        st_GetUvParam(adTol, pzUvc, t, adOut);
        adUv[0] = adOut[0];
        adUv[1] = adOut[1];
        return 0;
    });
}

int ax_GetSurfNormalVectorFromUvcAnd3DNbcParam(const double adTol[3], AX_ELEMENT* pzUvc, double t,
                                               double adNormal[3])
{
    return KXU_GUARD_RC("ax_GetSurfNormalVectorFromUvcAnd3DNbcParam", int(RC_FAILED), [&] {
        KXU_ASSERT(adTol != 0 && pzUvc != 0 && adNormal != 0);
        // The shared helper also delivers the (u, v), which is dropped here.
        double adN[3], adUv[2];
        st_GetSurfNormalVectorFromUvcAnd3DNbcParam(adTol, pzUvc, t, adN, adUv);
        st_Put3(adNormal, adN);
        return 0;
    });
}

int ax_GetFaceNormalVectorFromUvcAnd3DNbcParam(AX_ELEMENT* pzUvc, double t, double adNormal[3])
{
    return KXU_GUARD_RC("ax_GetFaceNormalVectorFromUvcAnd3DNbcParam", int(RC_FAILED), [&] {
        KXU_ASSERT(pzUvc != 0 && adNormal != 0);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adN[3], adUv[2];
        st_GetSurfNormalVectorFromUvcAnd3DNbcParam(adTol, pzUvc, t, adN, adUv);
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        // Only -1 reverses the normal: a surface normal of (1, 0, 0) becomes (-1, 0, 0). The
        // lookup fails for a face without face use, so adNormal must not be written before it.
        if (st_TFaceDirectionOf(pzFace) == -1)
            for (double& d : adN)
                d = -d;
        st_Put3(adNormal, adN);
        return 0;
    });
}

int ax_GetVectorsOnUvc2(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adUv[2],
                        double adTangent[3], double adNormal[3], double adBinormal[3])
{
    return KXU_GUARD_RC("ax_GetVectorsOnUvc2", int(RC_FAILED), [&] {
        KXU_ASSERT(adTol != 0 && pzUvc != 0);
        double N[3], uv[2];
        st_GetSurfNormalVectorFromUvcAnd3DNbcParam(adTol, pzUvc, t, N, uv);
        double P[3] = {0, 0, 0}, D[3] = {0, 0, 0};
        // The first derivative D is fetched along with the point, since the tangent is made from
        // it.
        if (ax_gtptvc(adTol, 1, t, st_Uvc3DCurve(pzUvc), P, D, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        double T[3] = {0, 0, 0}, B[3] = {0, 0, 0};
        // The direction flag is read only when the tangent or binormal is wanted, so a call for
        // just the point, (u, v) or normal cannot fail on it.
        if (adTangent != nullptr || adBinormal != nullptr) {
            st_Unit(adTol, D, T);
            int iDirection = 0;
            if (ax_GetUvcDirectionFlag(pzUvc, &iDirection) != 0)
                AX_RAISE("ax_GetUvcDirectionFlag");
            // The 3D curve runs in the edge's sense, so the tangent is turned for a UV curve that
            // runs against it. This must happen before the cross product, or the binormal would
            // point the opposite way.
            if (iDirection == -1)
                for (double& d : T)
                    d = -d;
            // For N = (0, 0, -1) and T = (-1, 0, 0) this gives (0, 1, 0). B is not normalised
            // again: it has unit length when T is perpendicular to N, as it is for a curve lying
            // on the surface.
            hx::Cross(N, T, B);
        }
        st_Put3(adPoint, P);
        if (adUv != nullptr) {
            adUv[0] = uv[0];
            adUv[1] = uv[1];
        }
        st_Put3(adTangent, T);
        st_Put3(adNormal, N);
        st_Put3(adBinormal, B);
        return 0;
    });
}

int ax_GetVectorsOnUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, double adPoint[3], double adNormal[3],
                       double adBinormal[3])
{
    // The binormal still depends on the tangent, which is worked out internally even though its
    // output is null here.
    return ax_GetVectorsOnUvc2(adTol, pzUvc, t, adPoint, nullptr, nullptr, adNormal, adBinormal);
}
