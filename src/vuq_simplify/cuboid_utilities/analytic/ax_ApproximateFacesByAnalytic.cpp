/*
 * Decides whether a list of faces lies, within dTol, on one common plane, cylinder, cone, sphere
 * or torus, and builds a single NURB surface from the first of these kinds that fits. Each check
 * gets an analytic form record face by face from st_FaceForm and stops at the first face that has
 * none. The plane check fits a new plane through corner points of all faces; the other four take
 * the first face as reference and compare each later face with it. A return code of 0 only means
 * that the check ran: the verdict is in *pbIsApproximated, and the other outputs may already be
 * written when it is false.
 */
#include "vuq_simplify/cuboid_utilities/analytic/ax_ApproximateFacesByAnalytic.h"

#include "gr_geometry/routines/intersection/gr_CalcPlaneFromPoints.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_torus_lemon.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_angle.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr double ST_PI = 3.141592653589793;
constexpr double ST_2PI = 6.283185307179586;

// Kind masks of the general-surface approximation.
enum : int {
    // These bits are a numbering of their own, separate from the NF_TYPE constants; st_MaskOf
    // translates a kind before the approximation is called.
    ST_MASK_PLANE = 1,
    ST_MASK_SPHERE = 2,
    ST_MASK_CYLINDER = 4,
    ST_MASK_CONE = 8,
    ST_MASK_TORUS = 16,
};

// A surface copy made for one face's turn, freed on every way out.
struct StSurfaceCopy {
    // Null means that nothing is owned. Copying is deleted because two owners would free the same
    // surface twice.
    NF_SURFACE* pz = nullptr;
    StSurfaceCopy() = default;
    StSurfaceCopy(const StSurfaceCopy&) = delete;
    StSurfaceCopy& operator=(const StSurfaceCopy&) = delete;
    ~StSurfaceCopy() { Reset(nullptr); }
    void Reset(NF_SURFACE* pzNew)
    {
        // The held copy is freed before the new pointer is stored, so the new pointer must be a
        // different surface. Whatever still points to the old copy dangles afterwards; st_FaceForm
        // therefore redirects pzSurface right after each Reset.
        if (pz != nullptr)
            nfFreNbf(&pz);
        pz = pzNew;
    }
};

// An analytic form record owned here, freed on every way out.
struct StForm {
    void* pv = nullptr;
    StForm() = default;
    StForm(const StForm&) = delete;
    StForm& operator=(const StForm&) = delete;
    ~StForm()
    {
        if (pv != nullptr)
            nfFreGeo(&pv);
    }
};

// Tells whether a surface of type iType is worth approximating when iKind is wanted. For a plane
// only a general surface is. For the other kinds a surface already typed analytic is skipped,
// which relies on the NF_TYPE constants being numbered without foreign types between plane and
// torus. For a sphere the skipped range ends at the sphere.
bool st_IsTried(int iKind, int iType)
{
    if (iKind == NF_TYPE_PLANE)
        return iType == NF_TYPE_GENERAL;
    // A torus surface may still be a sphere.
    const int iLastAnalytic = iKind == NF_TYPE_SPHERE ? NF_TYPE_SPHERE : NF_TYPE_TORUS;
    return !((iType >= NF_TYPE_PLANE && iType <= iLastAnalytic) || iType == NF_TYPE_INFINITE_PLANE);
}

// A kind without a case of its own ends up as a torus, so a new kind needs its own line here.
int st_MaskOf(int iKind)
{
    switch (iKind) {
    case NF_TYPE_PLANE: return ST_MASK_PLANE;
    case NF_TYPE_CYLINDER: return ST_MASK_CYLINDER;
    case NF_TYPE_CONE: return ST_MASK_CONE;
    case NF_TYPE_SPHERE: return ST_MASK_SPHERE;
    default: return ST_MASK_TORUS;
    }
}

// The form record of the face's surface when it is of the kind, else null
// (no error: the verdict is false). zCopy holds any copy made for the turn.
const void* st_FaceForm(const char* acName, const double adTol[3], _AX_FACE* pzFaceHandle, int iKind,
                        StSurfaceCopy& zCopy)
{
    AX_ELEMENT* pzFace = reinterpret_cast<AX_ELEMENT*>(pzFaceHandle);
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    // The height range takes part in the cone verdict, because ax_ApproximateFacesByCone rejects a
    // range reaching too far over the apex. With trim status 0 the surface is therefore first cut
    // to the UV range of the face. If no trimmed surface comes back, the face's own surface stays
    // in use.
    if (iKind == NF_TYPE_CONE) {
        int iTrim = 0;
        if (ax_GetFaceTrimStatus(pzFace, &iTrim) != 0)
            AX_RAISE("ax_GetFaceTrimStatus");
        if (iTrim == 0) {
            double dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
            if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 0, &dU0, &dU1, &dV0, &dV1) != 0)
                AX_RAISE("ax_CalculateUVMinMaxOfFace2");
            NF_SURFACE* pzTrimmed = nullptr;
            if (ax_GetTrimmedSurface(adTol, pzSurface, dU0, dU1, dV0, dV1, &pzTrimmed) != 0)
                AX_RAISE("ax_GetTrimmedSurface");
            if (pzTrimmed != nullptr) {
                zCopy.Reset(pzTrimmed);
                pzSurface = pzTrimmed;
            }
        }
    }
    int iType = -1;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        AX_RAISE("ac_GetNbfType");
    if (st_IsTried(iKind, iType)) {
        int bReplaced = 0;
        NF_SURFACE* pzNew = nullptr;
        // The new surface is used only when the call succeeds, reports a replacement and delivers
        // a pointer. In the other cases a delivered surface is freed here, since zCopy never took
        // it over, and the turn goes on with the surface it had.
        const int iRc = gm_ApproximateGeneralSurf2Analytic3(adTol, adTol[2], 0, pzSurface, 1, st_MaskOf(iKind),
                                                            &bReplaced, &pzNew);
        if (iRc != 0) {
            // A failed approximation is logged and cleared, not raised: the type comparison
            // further down then decides with the unreplaced surface.
            ax_ErrorClear(acName, iRc, "gm_ApproximateGeneralSurf2Analytic3", __FILE__, __LINE__);
            if (pzNew != nullptr)
                nfFreNbf(&pzNew);
        } else if (bReplaced != 0 && pzNew != nullptr) {
            zCopy.Reset(pzNew);
            pzSurface = pzNew;
        } else if (pzNew != nullptr) {
            nfFreNbf(&pzNew);
        }
    }
    // iType still holds the type read before the approximation. An infinite plane is never
    // approximated for this kind, so pzSurface is the face's own surface here and the new type
    // stays on it after the check.
    if (iKind == NF_TYPE_PLANE && iType == NF_TYPE_INFINITE_PLANE && ac_SetNbfType(pzSurface, NF_TYPE_PLANE) != 0)
        AX_RAISE("ac_SetNbfType");
    // Read again because the surface may have been replaced or retyped above. This is the type
    // that is put back if attaching the analytic form fails.
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        AX_RAISE("ac_GetNbfType");
    if (const int iRc = gm_AttachAnalyticSurface(adTol, pzSurface)) {
        ax_ErrorClear(acName, iRc, "gm_AttachAnalyticSurface", __FILE__, __LINE__);
        // A failed derivation may have made the surface general: the face
        // keeps the type it had.
        int iAfter = iType;
        if (ac_GetNbfType(pzSurface, &iAfter) == 0 && iAfter != iType && ac_SetNbfType(pzSurface, iType) != 0)
            AX_RAISE("ac_SetNbfType");
        return nullptr;
    }
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        AX_RAISE("ac_GetNbfType");
    // Only the type found after the attachment counts. A surface of another kind is an ordinary
    // negative answer, so no error is raised.
    if (iType != iKind)
        return nullptr;
    void* pvForm = nullptr;
    if (ac_GetNbfAnalytic(pzSurface, &pvForm) != 0 || pvForm == nullptr)
        AX_RAISE("ac_GetNbfAnalytic");
    // The record is borrowed from pzSurface, which may be the copy held by zCopy. Callers must not
    // free it and must keep zCopy alive while they read it; they do so by declaring zCopy first in
    // the loop body and copying the values into locals.
    return pvForm;
}

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Distance of a point from the line through adPoint along adDir.
double st_DistFromAxis(const double adP[3], const double adPoint[3], const double adDir[3], double* pdParam = nullptr)
{
    // The line parameter of the foot point goes to pdParam on request. The cone check uses it as a
    // height along the axis, which holds only when adDir has unit length.
    double adFoot[3], dDist = 0.0, dParam = 0.0;
    if (ax_PntProjLin(adP, adPoint, adDir, adFoot, &dDist, &dParam) != 0)
        AX_RAISE("ax_PntProjLin");
    if (pdParam != nullptr)
        *pdParam = dParam;
    return dDist;
}

double st_DistFromPlane(const double adP[3], const double adPoint[3], const double adNormal[3])
{
    double adFoot[3], dDist = 0.0;
    if (ax_PntProjPln(adP, adPoint, adNormal, adFoot, &dDist) != 0)
        AX_RAISE("ax_PntProjPln");
    // The sign is dropped so that one comparison with dTol covers both sides of the plane.
    return std::fabs(dDist);
}

void st_CheckFaces(int nFace, _AX_FACE* const apzFace[])
{
    // A null array is accepted only together with a count of 0.
    AX_CHECK(nFace >= 0);
    AX_CHECK(nFace == 0 || apzFace != nullptr);
}

// A range reaching over the apex is cut there when it reaches less than dTol
// beyond it; false when it reaches farther on both sides. On a tie the
// second height becomes 0.
bool st_ClipAtApex(double dTol, double& dH0, double& dH1)
{
    // Equal signs, or an end exactly at the apex, need no cut. The ends may come in either order.
    if (dH0 * dH1 >= 0.0)
        return true;
    // With dTol 0.01 the range -0.005 to 3 passes and becomes 0 to 3, while -0.5 to 3 is refused
    // because both ends lie farther than 0.01 from the apex.
    if (std::min(std::fabs(dH0), std::fabs(dH1)) > dTol)
        return false;
    if (std::fabs(dH0) < std::fabs(dH1))
        dH0 = 0.0;
    else
        dH1 = 0.0;
    return true;
}

} // namespace

// Collects four corners per face, fits one plane through all of them and accepts it when each
// corner is within dTol. The normal and origin are written before that last test, so they may be
// set although the verdict is false. *pdSize is written only on success.
int ax_ApproximateFacesByPlane(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                               bool* pbIsApproximated, double adNormal[3], double adOrigin[3], double* pdSize)
{
    static const char* const s_acName = "ax_ApproximateFacesByPlane";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        // The argument checks stay inside the guarded lambda so that their exceptions are handled
        // by the guard, with 99 as its failure code, and do not reach the caller.
        if (pbIsApproximated == nullptr)
            throw KxuRuntimeError("pbIsApproximated", __FILE__, __LINE__);
        if (adNormal == nullptr)
            throw KxuRuntimeError("adNormal", __FILE__, __LINE__);
        if (adOrigin == nullptr)
            throw KxuRuntimeError("adOrigin", __FILE__, __LINE__);
        if (pdSize == nullptr)
            throw KxuRuntimeError("pdSize", __FILE__, __LINE__);
        AX_CHECK(adTol != nullptr);
        st_CheckFaces(nFace, apzFace);
        *pbIsApproximated = false;
        const double dInf = std::numeric_limits<double>::infinity();
        // Starting with an inverted infinite box lets the first corner set both limits without a
        // special case.
        double adMin[3] = {dInf, dInf, dInf}, adMax[3] = {-dInf, -dInf, -dInf};
        // Twelve values per face: four corners of three coordinates. Corner 1 of face 2 starts at
        // (4 * 2 + 1) * 3 = 27.
        std::vector<double> vPoint(static_cast<size_t>(nFace) * 12, 0.0);
        for (int i = 0; i < nFace; ++i) {
            StSurfaceCopy zCopy;
            const void* pvForm = st_FaceForm(s_acName, adTol, apzFace[i], NF_TYPE_PLANE, zCopy);
            if (pvForm == nullptr)
                return 0;
            double adO[3], adU[3], adV[3], adN[3], dU0 = 0, dU1 = 0, dV0 = 0, dV1 = 0;
            if (ac_GetPlaneAll(static_cast<const NF_PLANE*>(pvForm), adO, adU, adV, adN, &dU0, &dU1, &dV0, &dV1) != 0)
                AX_RAISE("ac_GetPlaneAll");
            const double dDu = dU1 - dU0, dDv = dV1 - dV0;
            // adTol[1] acts as a fraction of the U width here. A patch of 10 by 10 gets its U
            // range widened from 0..10 to -1..11, so its corners no longer form a square. The
            // widened corners also enter the fit, the box and the distance test. A zero width
            // never meets the strict comparison.
            if (std::fabs(dDu - dDv) < dDu * adTol[1]) {
                dU0 -= 0.1 * dDu;
                dU1 += 0.1 * dDu;
            }
            const double aadCorner[4][2] = {{dU0, dV0}, {dU0, dV1}, {dU1, dV0}, {dU1, dV1}};
            for (int j = 0; j < 4; ++j) {
                double* adP = &vPoint[static_cast<size_t>(4 * i + j) * 3];
                for (int k = 0; k < 3; ++k) {
                    adP[k] = adO[k] + aadCorner[j][0] * adU[k] + aadCorner[j][1] * adV[k];
                    adMin[k] = std::min(adMin[k], adP[k]);
                    adMax[k] = std::max(adMax[k], adP[k]);
                }
            }
        }
        StForm zPlane;
        NF_PLANE* pzPlane = nullptr;
        // A failed fit counts as "no common plane": it is logged and cleared, and the verdict
        // stays false.
        if (const int iRc = gm_CalcPlaneFromPoints(adTol, 4 * nFace, vPoint.data(), &pzPlane)) {
            ax_ErrorClear(s_acName, iRc, "gm_CalcPlaneFromPoints", __FILE__, __LINE__);
            return 0;
        }
        zPlane.pv = pzPlane;
        if (ac_GetPlaneAll(pzPlane, adOrigin, nullptr, nullptr, adNormal, nullptr, nullptr, nullptr, nullptr) != 0)
            AX_RAISE("ac_GetPlaneAll");
        // Testing corners is enough for the flat patches, because the signed distance from a plane
        // varies linearly over a patch and so is largest at a corner.
        for (int i = 0; i < 4 * nFace; ++i)
            if (st_DistFromPlane(&vPoint[static_cast<size_t>(i) * 3], adOrigin, adNormal) > dTol)
                return 0;
        *pbIsApproximated = true;
        // The size is the diagonal of the axis-aligned box around all corners; extents of 3, 4 and
        // 12 give 13.
        double dSum = 0.0;
        for (int k = 0; k < 3; ++k)
            dSum += (adMax[k] - adMin[k]) * (adMax[k] - adMin[k]);
        *pdSize = std::sqrt(dSum);
        return 0;
    });
}

// Origin, axis and radius come from the first face alone; later faces only widen the height range.
// Deviations are measured against that first face, not between later ones: with radius 10 and dTol
// 0.1, faces of radius 9.92 and 10.08 both pass. The order of the faces can therefore change the
// verdict.
int ax_ApproximateFacesByCylinder(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                                  bool* pbIsApproximated, double adOrigin[3], double adAxisDir[3],
                                  double* pdRadius, double adMinMaxHeight[2])
{
    static const char* const s_acName = "ax_ApproximateFacesByCylinder";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        if (pbIsApproximated == nullptr)
            throw KxuRuntimeError("pbIsApproximated", __FILE__, __LINE__);
        if (adOrigin == nullptr)
            throw KxuRuntimeError("adOrigin", __FILE__, __LINE__);
        if (adAxisDir == nullptr)
            throw KxuRuntimeError("adAxisDir", __FILE__, __LINE__);
        if (pdRadius == nullptr)
            throw KxuRuntimeError("pdRadius", __FILE__, __LINE__);
        if (adMinMaxHeight == nullptr)
            throw KxuRuntimeError("adMinMaxHeight", __FILE__, __LINE__);
        AX_CHECK(adTol != nullptr);
        st_CheckFaces(nFace, apzFace);
        *pbIsApproximated = false;
        for (int i = 0; i < nFace; ++i) {
            StSurfaceCopy zCopy;
            const void* pvForm = st_FaceForm(s_acName, adTol, apzFace[i], NF_TYPE_CYLINDER, zCopy);
            if (pvForm == nullptr)
                return 0;
            double adO[3], adN[3], dRad = 0, dBot = 0, dTop = 0;
            if (ac_GetCylinderAll(static_cast<const NF_CYLINDER*>(pvForm), adO, nullptr, nullptr, adN, &dRad,
                                  nullptr, nullptr, &dBot, &dTop) != 0)
                AX_RAISE("ac_GetCylinderAll");
            if (i == 0) {
                for (int k = 0; k < 3; ++k) {
                    adOrigin[k] = adO[k];
                    adAxisDir[k] = adN[k];
                }
                *pdRadius = dRad;
                // Sorted like every later face's range, so that a reversed
                // reference cannot hide the others' heights.
                adMinMaxHeight[0] = std::min(dBot, dTop);
                adMinMaxHeight[1] = std::max(dBot, dTop);
                continue;
            }
            // The cheap radius test comes first; position and direction of the axis are judged
            // together below.
            if (std::fabs(dRad - *pdRadius) > dTol)
                return 0;
            double adH[2] = {dBot, dTop};
            // Both ends of the face's axis segment are projected onto the reference axis. The
            // perpendicular rest must stay within dTol, which catches an offset as well as a tilt.
            // The loop variable is a reference: each height is replaced by its height along the
            // reference axis, so adH can be merged afterwards.
            for (double& dH : adH) {
                double adP[3], adD[3], adOff[3];
                for (int k = 0; k < 3; ++k) {
                    adP[k] = adO[k] + dH * adN[k];
                    adD[k] = adP[k] - adOrigin[k];
                }
                const double dT = st_Dot(adD, adAxisDir);
                for (int k = 0; k < 3; ++k)
                    adOff[k] = dT * adAxisDir[k] - adD[k];
                dH = dT;
                if (std::sqrt(st_Dot(adOff, adOff)) > dTol)
                    return 0;
            }
            // An axis of opposite direction is accepted but reverses the heights. With the
            // reference at z = 0 pointing up, a face at z = 10 pointing down with heights 2 and 5
            // yields 8 and 5, sorted here to 5 and 8.
            if (adH[0] > adH[1])
                std::swap(adH[0], adH[1]);
            adMinMaxHeight[0] = std::min(adMinMaxHeight[0], adH[0]);
            adMinMaxHeight[1] = std::max(adMinMaxHeight[1], adH[1]);
        }
        *pbIsApproximated = true;
        return 0;
    });
}

// The first face supplies apex, axis and angle. Heights count from the apex and carry a sign, and
// the accepted faces must all lie on one side of it. Later faces are tested by points on their own
// surface, then their heights are merged.
int ax_ApproximateFacesByCone(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                              bool* pbIsApproximated, double adOrigin[3], double adAxisDir[3], double* pdApexAngle,
                              double adMinMaxHeight[2])
{
    static const char* const s_acName = "ax_ApproximateFacesByCone";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        if (pbIsApproximated == nullptr)
            throw KxuRuntimeError("pbIsApproximated", __FILE__, __LINE__);
        if (adOrigin == nullptr)
            throw KxuRuntimeError("adOrigin", __FILE__, __LINE__);
        if (adAxisDir == nullptr)
            throw KxuRuntimeError("adAxisDir", __FILE__, __LINE__);
        if (pdApexAngle == nullptr)
            throw KxuRuntimeError("pdApexAngle", __FILE__, __LINE__);
        if (adMinMaxHeight == nullptr)
            throw KxuRuntimeError("adMinMaxHeight", __FILE__, __LINE__);
        AX_CHECK(adTol != nullptr);
        st_CheckFaces(nFace, apzFace);
        *pbIsApproximated = false;
        for (int i = 0; i < nFace; ++i) {
            StSurfaceCopy zCopy;
            const void* pvForm = st_FaceForm(s_acName, adTol, apzFace[i], NF_TYPE_CONE, zCopy);
            if (pvForm == nullptr)
                return 0;
            double adO[3], adU[3], adN[3], dAng = 0, dBot = 0, dTop = 0;
            if (ac_GetConeAll(static_cast<const NF_CONE*>(pvForm), adO, adU, nullptr, adN, &dAng, nullptr, nullptr,
                              &dBot, &dTop) != 0)
                AX_RAISE("ac_GetConeAll");
            if (i == 0) {
                for (int k = 0; k < 3; ++k) {
                    adOrigin[k] = adO[k];
                    adAxisDir[k] = adN[k];
                }
                *pdApexAngle = dAng;
                adMinMaxHeight[0] = dTop;
                adMinMaxHeight[1] = dBot;
                if (!st_ClipAtApex(dTol, adMinMaxHeight[0], adMinMaxHeight[1]))
                    return 0;
                // From here an angle below pi/2 opens towards +adAxisDir.
                const double dMid = 0.5 * (adMinMaxHeight[0] + adMinMaxHeight[1]);
                // The side of the apex is folded into the angle for the distance formula below. An
                // angle of pi/6 with heights -5 to -2 becomes 5pi/6. A point at height -3 and
                // radius 1.732 then gives -1.5 + 1.5 = 0; with pi/6 it would give 3 and be
                // refused.
                if ((*pdApexAngle < ST_PI / 2) != (dMid > 0.0))
                    *pdApexAngle = ST_PI - *pdApexAngle;
                continue;
            }
            double dH0 = dTop, dH1 = dBot;
            double aadP[2][3];
            for (int k = 0; k < 3; ++k) {
                // One point at each end of the line that runs from the apex in the direction of
                // adU: height along the axis, tan(angle) times height away from it. They are
                // computed before the cut at the apex, so the test sees the uncut ends.
                aadP[0][k] = adO[k] + dH0 * adN[k] + std::tan(dAng) * dH0 * adU[k];
                aadP[1][k] = adO[k] + dH1 * adN[k] + std::tan(dAng) * dH1 * adU[k];
            }
            if (!st_ClipAtApex(dTol, dH0, dH1))
                return 0;
            for (const auto& adP : aadP) {
                double dT = 0.0;
                const double dR = st_DistFromAxis(adP, adOrigin, adAxisDir, &dT);
                // In the half plane of radius and height this is the signed distance of the point
                // from the straight line that makes the stored angle with the axis.
                if (std::fabs(std::cos(*pdApexAngle) * dR - std::sin(*pdApexAngle) * dT) > dTol)
                    return 0;
            }
            // With an opposite axis the heights change sign and must also change places to stay in
            // order: 2 to 5 becomes -5 to -2.
            if (st_Dot(adN, adAxisDir) < 0.0) {
                const double dOld0 = dH0;
                dH0 = -dH1;
                dH1 = -dOld0;
            }
            adMinMaxHeight[0] = std::min(adMinMaxHeight[0], dH0);
            adMinMaxHeight[1] = std::max(adMinMaxHeight[1], dH1);
            // Opposite signs mean that the faces together cover both sides of the apex. Joining
            // -5..0 with 0..3 gives a product of -15 and is refused, while a range that merely
            // ends at 0 passes.
            if (adMinMaxHeight[0] * adMinMaxHeight[1] < 0.0)
                return 0;
        }
        *pbIsApproximated = true;
        return 0;
    });
}

// Compares radius and centre with those of the first face. The axis does not affect the verdict:
// adAxisDir is optional, may be null, and receives the first face's axis only.
int ax_ApproximateFacesBySphere(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                                bool* pbIsApproximated, double adCenter[3], double adAxisDir[3], double* pdRadius)
{
    static const char* const s_acName = "ax_ApproximateFacesBySphere";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        if (pbIsApproximated == nullptr)
            throw KxuRuntimeError("pbIsApproximated", __FILE__, __LINE__);
        if (adCenter == nullptr)
            throw KxuRuntimeError("adCenter", __FILE__, __LINE__);
        if (pdRadius == nullptr)
            throw KxuRuntimeError("pdRadius", __FILE__, __LINE__);
        AX_CHECK(adTol != nullptr);
        st_CheckFaces(nFace, apzFace);
        *pbIsApproximated = false;
        for (int i = 0; i < nFace; ++i) {
            StSurfaceCopy zCopy;
            const void* pvForm = st_FaceForm(s_acName, adTol, apzFace[i], NF_TYPE_SPHERE, zCopy);
            if (pvForm == nullptr)
                return 0;
            double adC[3], adN[3], dRad = 0;
            if (ac_GetSphereAll(static_cast<const NF_SPHERE*>(pvForm), adC, nullptr, nullptr, adN, &dRad, nullptr,
                                nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ac_GetSphereAll");
            if (i == 0) {
                for (int k = 0; k < 3; ++k) {
                    adCenter[k] = adC[k];
                    if (adAxisDir != nullptr)
                        adAxisDir[k] = adN[k];
                }
                *pdRadius = dRad;
                continue;
            }
            if (std::fabs(dRad - *pdRadius) > dTol)
                return 0;
            const double adD[3] = {adC[0] - adCenter[0], adC[1] - adCenter[1], adC[2] - adCenter[2]};
            if (std::sqrt(st_Dot(adD, adD)) > dTol)
                return 0;
        }
        *pbIsApproximated = true;
        return 0;
    });
}

// Compares both radii, the centre, the lemon code and the axis with the first face. An axis of
// opposite direction passes, because the points tested lie symmetrically about the centre.
int ax_ApproximateFacesByTorus(const double adTol[3], double dTol, int nFace, _AX_FACE* const apzFace[],
                               bool* pbIsApproximated, double adOrigin[3], double adAxisDir[3],
                               double* pdMajorRadius, double* pdMinorRadius, int* pfLemon)
{
    static const char* const s_acName = "ax_ApproximateFacesByTorus";
    return KXU_GUARD_RC(s_acName, 99, [&] {
        if (pbIsApproximated == nullptr)
            throw KxuRuntimeError("pbIsApproximated", __FILE__, __LINE__);
        if (adOrigin == nullptr)
            throw KxuRuntimeError("adOrigin", __FILE__, __LINE__);
        if (adAxisDir == nullptr)
            throw KxuRuntimeError("adAxisDir", __FILE__, __LINE__);
        if (pdMajorRadius == nullptr)
            throw KxuRuntimeError("pdMajorRadius", __FILE__, __LINE__);
        if (pdMinorRadius == nullptr)
            throw KxuRuntimeError("pdMinorRadius", __FILE__, __LINE__);
        if (pfLemon == nullptr)
            throw KxuRuntimeError("pfLemon", __FILE__, __LINE__);
        AX_CHECK(adTol != nullptr);
        st_CheckFaces(nFace, apzFace);
        *pbIsApproximated = false;
        for (int i = 0; i < nFace; ++i) {
            StSurfaceCopy zCopy;
            const void* pvForm = st_FaceForm(s_acName, adTol, apzFace[i], NF_TYPE_TORUS, zCopy);
            if (pvForm == nullptr)
                return 0;
            const NF_TORUS* pzTorus = static_cast<const NF_TORUS*>(pvForm);
            double adO[3], adU[3], adN[3], dMaj = 0, dMin = 0;
            if (ac_GetTorusAll(pzTorus, adO, adU, nullptr, adN, &dMaj, &dMin, nullptr, nullptr, nullptr, nullptr) != 0)
                AX_RAISE("ac_GetTorusAll");
            int iLemon = 0;
            if (nfTorusIsLemon2(adTol, pzTorus, 1, &iLemon) != 0)
                AX_RAISE("nfTorusIsLemon2");
            if (i == 0) {
                for (int k = 0; k < 3; ++k) {
                    adOrigin[k] = adO[k];
                    adAxisDir[k] = adN[k];
                }
                *pdMajorRadius = dMaj;
                *pdMinorRadius = dMin;
                *pfLemon = iLemon;
                // Testing code 3 on the first face is enough: later faces must have the same code
                // as the first, so a later 3 fails that comparison.
                if (iLemon == 3)
                    return 0;
                continue;
            }
            if (std::fabs(dMaj - *pdMajorRadius) > dTol || std::fabs(dMin - *pdMinorRadius) > dTol)
                return 0;
            const double adD[3] = {adO[0] - adOrigin[0], adO[1] - adOrigin[1], adO[2] - adOrigin[2]};
            if (std::sqrt(st_Dot(adD, adD)) > dTol || iLemon != *pfLemon)
                return 0;
            // Two axis points, one minor radius to either side of the centre, must lie near the
            // reference axis; this limits the tilt.
            for (const double dSide : {-dMin, dMin}) {
                const double adP[3] = {adO[0] + dSide * adN[0], adO[1] + dSide * adN[1], adO[2] + dSide * adN[2]};
                if (st_DistFromAxis(adP, adOrigin, adAxisDir) > dTol)
                    return 0;
            }
            // A point on the centre circle reacts more strongly to tilt when the major radius is
            // large. With radii 100 and 1, a tilt of 0.01 rad moves the axis points by about 0.01,
            // but a circle point by up to 1.
            const double adQ[3] = {adO[0] + dMaj * adU[0], adO[1] + dMaj * adU[1], adO[2] + dMaj * adU[2]};
            if (st_DistFromPlane(adQ, adOrigin, adAxisDir) > dTol)
                return 0;
        }
        *pbIsApproximated = true;
        return 0;
    });
}

// Tries plane, cylinder, cone, sphere and torus in this order and converts the first fit. Returns
// -1 without faces or without a fit, and -10 for a lemon torus whose radii do not allow the cut.
// In these cases *ppzNbf is not written.
int ax_CreateAnalyticNbfFromFaces(const double adTol[3], double dTol, double dMargin, int nFace,
                                  _AX_FACE* const apzFace[], NF_SURFACE** ppzNbf)
{
    return KXU_GUARD_RC("ax_CreateAnalyticNbfFromFaces", 99, [&] {
        // Zero faces must be turned away here: the cylinder, cone, sphere and torus checks would
        // answer true without having set their outputs.
        if (nFace < 1 || apzFace == nullptr)
            return -1;
        AX_CHECK(ppzNbf != nullptr);
        AX_CHECK(adTol != nullptr);
        bool bFits = false;
        double adOrigin[3] = {0, 0, 0}, adDir[3] = {0, 0, 1}, adU[3], adV[3];
        // Reads adDir by reference, so it must run after the successful check has written the
        // direction and before adU and adV are used.
        const auto LocalAxes = [&] {
            if (ax_CalcLocalAxisSystemFromNormalVector(-1.0, adDir, adU, adV) != 0)
                AX_RAISE("ax_CalcLocalAxisSystemFromNormalVector");
        };
        // One holder serves all kinds, since each branch that fills it also returns. The record is
        // stored right after creation, so it is freed even when the conversion fails.
        StForm zForm;

        double dSize = 0.0;
        if (ax_ApproximateFacesByPlane(adTol, dTol, nFace, apzFace, &bFits, adDir, adOrigin, &dSize) != 0)
            AX_RAISE("ax_ApproximateFacesByPlane");
        if (bFits) {
            LocalAxes();
            // The full diagonal serves as half width. From an origin inside the box no corner is
            // farther away than that, so the square reaches all of them, plus dMargin.
            const double s = dSize + dMargin;
            NF_PLANE* pz = nullptr;
            if (ac_CreatePlane(adOrigin, adU, adV, adDir, -s, s, -s, s, &pz) != 0)
                AX_RAISE("ac_CreatePlane");
            zForm.pv = pz;
            if (gm_CnvPlaneToNURB(pz, ppzNbf) != 0)
                AX_RAISE("gm_CnvPlaneToNURB");
            return 0;
        }

        double dRadius = 0.0, adHeight[2] = {0, 0};
        if (ax_ApproximateFacesByCylinder(adTol, dTol, nFace, apzFace, &bFits, adOrigin, adDir, &dRadius, adHeight) !=
            0)
            AX_RAISE("ax_ApproximateFacesByCylinder");
        if (bFits) {
            LocalAxes();
            NF_CYLINDER* pz = nullptr;
            if (ac_CreateCylinder(adOrigin, adU, adV, adDir, dRadius, 0.0, ST_2PI, adHeight[0] - dMargin,
                                  adHeight[1] + dMargin, &pz) != 0)
                AX_RAISE("ac_CreateCylinder");
            zForm.pv = pz;
            if (gm_CnvCylinderToNURB(0, 1, pz, ppzNbf) != 0)
                AX_RAISE("gm_CnvCylinderToNURB");
            return 0;
        }

        double dApex = 0.0;
        if (ax_ApproximateFacesByCone(adTol, dTol, nFace, apzFace, &bFits, adOrigin, adDir, &dApex, adHeight) != 0)
            AX_RAISE("ax_ApproximateFacesByCone");
        if (bFits) {
            LocalAxes();
            double dH0 = adHeight[0] - dMargin, dH1 = adHeight[1] + dMargin;
            // Widening both ends by the same margin leaves the middle where it was, so its sign
            // still tells the side of the apex. Heights 1 to 4 with margin 2 become -1 to 6 with
            // middle 2.5, and are then cut to 0 to 6.
            const double dMid = 0.5 * (dH0 + dH1);
            // The widened range never reaches over the apex.
            if (dMid > 0.0 && dH0 < 0.0)
                dH0 = 0.0;
            else if (dMid < 0.0 && dH1 > 0.0)
                dH1 = 0.0;
            // Undoes the folding of the side into the angle: 5pi/6 becomes pi/6 again, and the
            // negative heights alone place the cone on its side of the apex.
            const double dAngle = dApex > ST_PI / 2 ? ST_PI - dApex : dApex;
            NF_CONE* pz = nullptr;
            if (ac_CreateCone(adOrigin, adU, adV, adDir, dAngle, 0.0, ST_2PI, dH0, dH1, &pz) != 0)
                AX_RAISE("ac_CreateCone");
            zForm.pv = pz;
            if (gm_CnvConeToNURB(0, 1, pz, ppzNbf) != 0)
                AX_RAISE("gm_CnvConeToNURB");
            return 0;
        }

        if (ax_ApproximateFacesBySphere(adTol, dTol, nFace, apzFace, &bFits, adOrigin, adDir, &dRadius) != 0)
            AX_RAISE("ax_ApproximateFacesBySphere");
        if (bFits) {
            LocalAxes();
            NF_SPHERE* pz = nullptr;
            // The whole sphere is built, whatever part the faces cover; dMargin has no effect here
            // or on the torus.
            if (ac_CreateSphere(adOrigin, adU, adV, adDir, dRadius, 0.0, ST_2PI, 0.0, ST_PI, &pz) != 0)
                AX_RAISE("ac_CreateSphere");
            zForm.pv = pz;
            if (gm_CnvSphereToNURB(0, 1, pz, ppzNbf) != 0)
                AX_RAISE("gm_CnvSphereToNURB");
            return 0;
        }

        double dMajor = 0.0, dMinor = 0.0;
        int iLemon = 0;
        if (ax_ApproximateFacesByTorus(adTol, dTol, nFace, apzFace, &bFits, adOrigin, adDir, &dMajor, &dMinor,
                                       &iLemon) != 0)
            AX_RAISE("ax_ApproximateFacesByTorus");
        if (!bFits)
            return -1;
        double dBot = 0.0, dTop = ST_2PI;
        if (iLemon > 0) {
            // Protects the division and acos below: a major radius above the minor one would give
            // an argument below -1 and no valid angle.
            if (adTol[1] > dMinor || dMajor > dMinor)
                return -10;
            // The tube angle at which the circle meets the axis, where major + minor * cos(a) = 0.
            // Radii 1 and 2 give 120 degrees. Code 1 then takes 120 to 240 degrees, the part
            // across the axis, and code 2 takes 240 to 480 degrees, the outer part passing through
            // 360.
            const double a = std::acos(-dMajor / dMinor);
            if (iLemon == 1) {
                dBot = a;
                dTop = ST_2PI - a;
            } else if (iLemon == 2) {
                dBot = ST_2PI - a;
                dTop = a + ST_2PI;
            }
        }
        LocalAxes();
        NF_TORUS* pz = nullptr;
        if (ac_CreateTorus(adOrigin, adU, adV, adDir, dMajor, dMinor, 0.0, ST_2PI, dBot, dTop, &pz) != 0)
            AX_RAISE("ac_CreateTorus");
        zForm.pv = pz;
        if (gm_CnvTorusToNURB(0, 1, pz, ppzNbf) != 0)
            AX_RAISE("gm_CnvTorusToNURB");
        return 0;
    });
}
