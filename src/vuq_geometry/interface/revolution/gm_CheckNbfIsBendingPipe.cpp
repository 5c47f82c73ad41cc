/*
 * Decides whether a free-form surface is a pipe and how its spine bends. The pipe test gives the
 * direction of the circles, and the iso-curve that crosses them at the start of that direction
 * serves as the spine. The helper then fits a plane to the spine's curvature directions, projects
 * a copy of the spine onto it and counts the bends of both curves. The projection's count, list
 * and total turning are handed out only when the spine itself bends at more than half as many
 * places.
 */
#include "vuq_geometry/interface/revolution/gm_CheckNbfIsBendingPipe.h"

#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/check/mesh/gm_IsPointNearFromCurve.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_geometry/interface/revolution/gm_GetNbcBendingParam.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/construction/nwGetCvt.h"
#include "nurbs/vm/vm_plane.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_transform.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <vector>

namespace {

const char* const c_acName = "gm_CheckNbfIsBendingPipe";

// Owns one array from ax_calloc. Copying is deleted so that the array is freed once; to hand it
// on, the receiver takes p and sets it to null.
struct Doubles {
    double* p = nullptr;
    Doubles() = default;
    Doubles(const Doubles&) = delete;
    Doubles& operator=(const Doubles&) = delete;
    ~Doubles() { ax_free(reinterpret_cast<void**>(&p)); }
};

// Bends of the curve and of its projection onto the plane that holds its
// curvature directions best; both counts 0 when the projection has a kink.
int st_GetNbcBendingParamWithProjection(const double adTol[3], double dAngle, NW_CURVE* pzCurve, int* pnBends,
                                        int* pnProjBends, Doubles* pzProjBends, double* pdProjTotal)
{
    static const char* const acName = "st_GetNbcBendingParamWithProjection";
    if (pnBends == nullptr || pnProjBends == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnBends = 0;
    *pnProjBends = 0;
    const double Z = adTol[1];
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int n = 0;
    Doubles zParams;
    if (gm_GenerateSamplePointForCurve(pzCurve, 0, &n, &zParams.p, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "gm_GenerateSamplePointForCurve");
    std::vector<double> vUnit;
    vUnit.reserve(3 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        double adK[3], adU[3];
        // On a straight stretch the curvature vector is too short to have a direction. Such a
        // sample is skipped, and erClear removes the error it left, since it is no failure of the
        // whole analysis.
        if (nwGetCvt(&zTol, zParams.p[i], pzCurve, adK) != 0 || hxVecUnt(Z, adK, adU) != 0) {
            erClear();
            continue;
        }
        vUnit.insert(vUnit.end(), adU, adU + 3);
    }
    const int nUnit = static_cast<int>(vUnit.size() / 3);
    // Two directions or fewer fix no plane. A straight tube ends here with both counts 0, which
    // the caller reports as no bends.
    if (nUnit <= 2)
        return 0;
    double adC[3], adA1[3], adA2[3], adM[3];
    // The plane is fitted to the unit curvature vectors, not to points of the curve. Its point adC
    // therefore only shifts the projection along the normal, which changes no bend.
    if (vmInfinitePlaneFromPoints(Z, nUnit, vUnit.data(), adC, adA1, adA2, adM) != 0) {
        erClear();
        return 0;
    }
    if (hxVecUnt(Z, adM, adM) != 0)
        return ax_Fail(acName, 15, "hxVecUnt");
    // Into the frame, the normal coordinate dropped, back into the world.
    double adToFrame[16];
    if (hxAfnTrs(Z, adC, adA1, adA2, adM, adToFrame) != 0)
        return ax_Fail(acName, 21, "hxAfnTrs");
    // Clearing the third row sends a frame point (x, y, z) to (x, y, 0), which flattens the curve
    // onto the plane.
    for (int j = 0; j < 4; ++j)
        adToFrame[8 + j] = 0.0;
    const double adToWorld[16] = {adA1[0], adA2[0], adM[0], adC[0], adA1[1], adA2[1], adM[1], adC[1],
                                  adA1[2], adA2[2], adM[2], adC[2], 0.0,     0.0,     0.0,    1.0};
    double adProject[16];
    // The right-hand factor acts first: world to frame with the flattening, then the frame's axes
    // and origin, the columns of adToWorld, lead back to the world.
    if (hxMtxPrd(4, 4, 4, adToWorld, adToFrame, adProject) != 0)
        return ax_Fail(acName, 22, "hxMtxPrd");
    // nwMtxNbs transforms its curve in place, and pzCurve is still needed unprojected for its own
    // bend count, so a copy is projected.
    na::CurveHolder zProjected;
    if (nwCpyNbs(pzCurve, zProjected.Out()) != 0)
        return ax_Fail(acName, 23, "nwCpyNbs");
    if (nwMtxNbs(&zTol, adProject, zProjected.Get()) != 0)
        return ax_Fail(acName, 24, "nwMtxNbs");
    NW_CURVE* pzProj = zProjected.Get();
    // These values were copied from the spatial curve and need not hold after the projection, for
    // a tilted circle becomes an ellipse; -1 keeps them from being carried over.
    pzProj->type = -1;
    pzProj->clsflg = -1;
    pzProj->plnflg = -1;
    int nKink = 0;
    if (ax_ckktdp(adTol, pzProj, &nKink, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 25, "ax_ckktdp");
    if (nKink > 0)
        return 0;
    // Both analyses fill locals first, so a failure of the second leaves the output counts at 0.
    int nBends = 0, nProj = 0;
    if (gm_GetNbcBendingParam(adTol, dAngle, pzCurve, &nBends, nullptr, nullptr) != 0)
        return ax_Fail(acName, 31, "gm_GetNbcBendingParam");
    if (gm_GetNbcBendingParam(adTol, dAngle, pzProj, &nProj, &pzProjBends->p, pdProjTotal) != 0)
        return ax_Fail(acName, 32, "gm_GetNbcBendingParam");
    *pnBends = nBends;
    *pnProjBends = nProj;
    return 0;
}

} // namespace

int gm_CheckNbfIsBendingPipe(const double adTol[3], NF_SURFACE* pzSurface, double dAngle, int* pbPipe,
                             int* piDirection, double* pdRadius, double* pdMaxAngle, int* pnBends, double** ppdBends,
                             double* pdTotal)
{
    return KXU_GUARD_RC(c_acName, 99, [&]() -> int {
        // Cleared ahead of the argument checks, so the caller holds a null list after a refusal
        // too.
        if (ppdBends != nullptr)
            *ppdBends = nullptr;
        if (adTol == nullptr || pzSurface == nullptr || pbPipe == nullptr || piDirection == nullptr ||
            pdRadius == nullptr || pdMaxAngle == nullptr || pnBends == nullptr)
            return ax_Fail(c_acName, 1, "NULL pointer");
        *pbPipe = 0;
        *pdRadius = 0.0;
        *pnBends = 0;
        const double Z = adTol[1];
        if (dAngle < Z || dAngle > M_PI - Z)
            return ax_Fail(c_acName, 5, "invalid input (dAngleChk)");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(c_acName, 6, "ac_GetNbfType");
        // Only types 0 and -1 go on. For the others *pbPipe stays 0, and *piDirection and
        // *pdMaxAngle are not written.
        if (iType != 0 && iType != -1)
            return 0;
        int bPipe = 0, iDir = 0;
        double dRadius = 0.0, dMaxAngle = 0.0;
        if (gm_CheckNbfIsPipe2(adTol, pzSurface, &bPipe, &iDir, &dRadius, &dMaxAngle) != 0)
            return ax_Fail(c_acName, 11, "gm_CheckNbfIsPipe2");
        if (bPipe == 0)
            return 0;
        *pbPipe = 1;
        *piDirection = iDir;
        *pdRadius = dRadius;
        *pdMaxAngle = dMaxAngle;
        // The pipe results are already written, so each failure code from here on leaves *pbPipe
        // at 1 with its radius and direction.
        if (iDir != 0 && iDir != 1)
            return ax_Fail(c_acName, 21, "invalid direction");
        // The spine crosses the circles at the start of the fixed direction,
        // as the spiral-pipe test takes it.
        double dStart = 0.0;
        if (ac_GetNbfStartParam(pzSurface, iDir == 0 ? 0 : 1, &dStart) != 0)
            return ax_Fail(c_acName, 22, "ac_GetNbfStartParam");
        na::CurveHolder zSpine;
        // The iso-curve selector counts from 1 and the direction from 0: for circles along u, iDir
        // = 0, u is held at its start value with selector 1 and the spine runs along v.
        if (ax_nbsuvv(adTol, iDir == 0 ? 1 : 2, dStart, pzSurface, zSpine.Out()) != 0)
            return ax_Fail(c_acName, 31, "nfNbsUvv");
        int nBends = 0, nProj = 0;
        double dTotal = 0.0;
        Doubles zProj;
        if (st_GetNbcBendingParamWithProjection(adTol, dAngle, zSpine.Get(), &nBends, &nProj, &zProj,
                                                &dTotal) != 0)
            return ax_Fail(c_acName, 41, "st_GetNbcBendingParamWithProjection");
        // Integer division still means more than half: for nProj = 3 the limit is 1, so two spine
        // bends are needed, and for nProj = 4 three. With both counts 0 the test fails and the
        // optional outputs stay as they are.
        if (nBends > nProj / 2) {
            *pnBends = nProj;
            if (ppdBends != nullptr) {
                *ppdBends = zProj.p;
                // The list now belongs to the caller, so the holder must let go of it; without
                // ppdBends the holder frees it on return.
                zProj.p = nullptr;
            }
            if (pdTotal != nullptr)
                *pdTotal = dTotal;
        }
        return 0;
    });
}
