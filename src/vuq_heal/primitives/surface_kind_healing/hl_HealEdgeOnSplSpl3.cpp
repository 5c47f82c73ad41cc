/*
 * Finds a replacement curve for an edge between surfaces A and B and hands it back without storing
 * it in the model. B's boundary flag picks the route: without a single named side the surfaces are
 * intersected again, while for a side the relation of A to that side decides between intersecting,
 * projecting the old curve onto A, and extending B first. The return code tells the caller whether
 * B still has to be refitted. Holders own the new geometry until a route succeeds and releases it,
 * so failing returns leak nothing.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnSplSpl3.h"

#include "vuq_heal/primitives/surface_kind_healing/mcCkPrTp2.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_env/environment/ax_GetLimitOfMod.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"
#include "vuq_geometry/check/gm_ProjectCrvOntoSrf.h"
#include "vuq_geometry/check/routine_entry/mcChkBnd2.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_CheckDgnBndOfNbf.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"

#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>

namespace {

// An analytic B is neither refitted nor extended here, so the routes that would need either one
// fail when this is true.
bool IsAnalyticForm(int iForm) { return iForm >= 1 && iForm <= 7; }

// The new curve's boundary flag on a surface; false when it cannot be had.
bool SideOf(const double adTol[3], NF_SURFACE* pzSurface, NW_CURVE* pzCurve, int* piFlag)
{
    // The fitting tolerance adTol[2] decides whether the curve counts as lying on a side.
    return mcCkBdTl2(adTol, adTol[2], pzSurface, pzCurve, piFlag) == 0;
}

// Whether the side of B that the flag names, or its opposite, has collapsed
// to a point (a pole pair in that direction).
bool PolePair(const double adTol[3], NF_SURFACE* pzSurfB, int iFlagB, bool* pbPole)
{
    // Flags 1 and 2 name the v sides, 3 and 4 the u sides. For flag 1 the entries aiDgn[2] and
    // aiDgn[3] are examined, so a collapsed v max counts as much as a collapsed v min.
    int aiDgn[4] = {0, 0, 0, 0};  // u min, u max, v min, v max
    if (gm_CheckDgnBndOfNbf(adTol, pzSurfB, &aiDgn[0], &aiDgn[1], &aiDgn[2], &aiDgn[3]) != 0)
        return false;
    *pbPole = iFlagB <= 2 ? (aiDgn[2] != 0 || aiDgn[3] != 0) : (aiDgn[0] != 0 || aiDgn[1] != 0);
    return true;
}

// The old curve projected onto A, in place of an intersection.
int ProjectOntoA(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurfA, const double adUvA[2],
                 na::CurveHolder* pzNew)
{
    // A success code without a curve is treated as a failure, so callers may use the curve without
    // a null test once this returns 0.
    if (gm_ProjectCrvOntoSrf(adTol, pzCurve, pzSurfA, adUvA, pzNew->Out()) != 0 || pzNew->Get() == nullptr)
        return HL_HEAL_FAILED;
    return 0;
}

} // namespace

int hl_HealEdgeOnSplSpl3(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB,
                         const double adUvA[2], const double adUvB[2], int iFormB, int* piFlagA, int* piFlagB,
                         int bCheck, NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewSurfB)
{
    if (adTol == nullptr || pzCurve == nullptr || pzSurfA == nullptr || pzSurfB == nullptr || piFlagA == nullptr ||
        piFlagB == nullptr || ppzNewCurve == nullptr || ppzNewSurfB == nullptr)
        return HL_HEAL_FAILED;
    *ppzNewCurve = nullptr;
    *ppzNewSurfB = nullptr;
    // Kept apart from *piFlagB, which SideOf overwrites with the new curve's flag; the route must
    // be chosen by the flag that came in.
    const int iFlagB = *piFlagB;
    if (iFlagB == -1)
        return HL_HEAL_FAILED;
    na::CurveHolder zNew;

    // The value 0 and values above 4 name no single side, so only the plain intersection is tried
    // and B is never extended or refitted on this route.
    if (iFlagB == 0 || iFlagB > 4) {
        const int iRc = int_ReCalcIntSplSpl2(adTol, pzCurve, pzSurfA, pzSurfB, adUvA, adUvB, 0, 0, zNew.Out(), nullptr);
        if (iRc == HL_HEAL_VANISHES) {
            if (bCheck != 0)
                return HL_HEAL_CHECK_REJECTED;
            *ppzNewCurve = zNew.Release();
            return HL_HEAL_VANISHES;
        }
        if (iRc != 0 || zNew.Get() == nullptr)
            return HL_HEAL_FAILED;
        // Both flags are brought up to date before the check below, so a refusal with -500 can
        // leave them changed.
        if (!SideOf(adTol, pzSurfA, zNew.Get(), piFlagA) || !SideOf(adTol, pzSurfB, zNew.Get(), piFlagB))
            return HL_HEAL_FAILED;
        // A curve that lies on the old one but ends elsewhere covers a different stretch of it.
        // With a tolerance 6 of 0.01, a start moved by 0.02 is refused; a curve that leaves the
        // old one is not refused, however far its ends move.
        if (bCheck != 0) {
            double dTol0 = 0.0, dTol6 = 0.0, dStart = 0.0, dEnd = 0.0;
            int bOn = 0;
            if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(6, &dTol6) != 0 ||
                gm_CheckOnNbs(adTol, std::max(dTol0, dTol6), zNew.Get(), pzCurve, &bOn) != 0 ||
                gm_CalcTerminalMovement(pzCurve, zNew.Get(), &dStart, &dEnd) != 0)
                return HL_HEAL_FAILED;
            if (bOn != 0 && (dStart > dTol6 || dEnd > dTol6))
                return HL_HEAL_CHECK_REJECTED;
        }
        *ppzNewCurve = zNew.Release();
        return 0;
    }

    int iRelation = 0;
    double dDist = 0.0;
    bool bPole = false;
    // When the side already lies on A, this function has nothing to offer and fails. The pole test
    // runs here too, because each later route may fall back to a projection that needs its answer.
    if (mcCkPrTp2(adTol, pzSurfA, pzSurfB, iFlagB, &iRelation, &dDist) != 0 || iRelation == HL_SIDE_ON_A ||
        !PolePair(adTol, pzSurfB, iFlagB, &bPole))
        return HL_HEAL_FAILED;

    if (iRelation == HL_SIDE_INSIDE) {
        const int iRc = int_ReCalcIntSplSpl2(adTol, pzCurve, pzSurfA, pzSurfB, adUvA, adUvB, 0, 0, zNew.Out(), nullptr);
        if (iRc == 0 && zNew.Get() != nullptr) {
            if (!SideOf(adTol, pzSurfA, zNew.Get(), piFlagA) || !SideOf(adTol, pzSurfB, zNew.Get(), piFlagB))
                return HL_HEAL_FAILED;
            *ppzNewCurve = zNew.Release();
            return 0;
        }
        // Only -1 opens the way to the projection; other codes, a vanishing intersection included,
        // end as a failure.
        if (iRc != -1)
            return HL_HEAL_FAILED;
        // The failed intersection is not the final result, so its entries are cleared from the
        // error stack before the projection is tried.
        erClear();
        if (IsAnalyticForm(iFormB) || ProjectOntoA(adTol, pzCurve, pzSurfA, adUvA, &zNew) != 0)
            return HL_HEAL_FAILED;
        // Tested after the projection, so a failed projection gives -1 and a pole gives -100. The
        // pole matters only on routes that would ask for a refit of B.
        if (bPole)
            return HL_HEAL_NO_GEOMETRY;
        if (!SideOf(adTol, pzSurfA, zNew.Get(), piFlagA))
            return HL_HEAL_FAILED;
        *ppzNewCurve = zNew.Release();
        return HL_HEAL_REFIT;
    }

    // A does not reach B across this side, so no intersection is attempted. The curve is placed on
    // A alone, and *piFlagB stays as it was because B has yet to follow.
    if (iRelation == HL_SIDE_BEYOND || iRelation == 4) {
        if (IsAnalyticForm(iFormB) || ProjectOntoA(adTol, pzCurve, pzSurfA, adUvA, &zNew) != 0)
            return HL_HEAL_FAILED;
        if (bPole)
            return HL_HEAL_NO_GEOMETRY;
        if (!SideOf(adTol, pzSurfA, zNew.Get(), piFlagA))
            return HL_HEAL_FAILED;
        double dLimit = 0.0, dStart = 0.0, dEnd = 0.0;
        if (ax_GetLimitOfMod(&dLimit) != 0 || gm_CalcTerminalMovement(pzCurve, zNew.Get(), &dStart, &dEnd) != 0)
            return HL_HEAL_FAILED;
        // Either end past the limit is too far, as for the plane healer.
        if (dStart > dLimit || dEnd > dLimit)
            return HL_HEAL_NO_GEOMETRY;
        *ppzNewCurve = zNew.Release();
        return HL_HEAL_REFIT;
    }

    // Crossed: B is extended over that side so that A cuts it.
    if (IsAnalyticForm(iFormB))
        return HL_HEAL_FAILED;
    // The extension numbers its sides with the two pairs exchanged: flags 1, 2, 3, 4 become sides
    // 3, 4, 1, 2.
    const int iSide = iFlagB <= 2 ? iFlagB + 2 : iFlagB - 2;
    na::SurfaceHolder zExtended;
    // The length is half as much again as the measured distance, so that A cuts the extended part
    // well inside its new side: a dDist of 0.2 extends B by 0.3.
    if (gm_ExtendSurface3(adTol, pzSurfB, iSide, 1.5 * dDist, 0.1, 0, 0, 0, zExtended.Out(), nullptr, nullptr, nullptr,
                          nullptr) != 0 ||
        zExtended.Get() == nullptr || ax_NormalizeSurface(zExtended.Get()) != 0)
        return HL_HEAL_FAILED;
    const int iRc =
        int_ReCalcIntSplSpl2(adTol, pzCurve, zExtended.Get(), pzSurfA, adUvB, adUvA, 0, 0, zNew.Out(), nullptr);
    if (iRc == 0 && zNew.Get() != nullptr) {
        // B's flag is taken on the extended surface, since that is the one the caller receives
        // together with the curve.
        if (!SideOf(adTol, pzSurfA, zNew.Get(), piFlagA) || !SideOf(adTol, zExtended.Get(), zNew.Get(), piFlagB))
            return HL_HEAL_FAILED;
        *ppzNewCurve = zNew.Release();
        *ppzNewSurfB = zExtended.Release();
        return 0;
    }
    if (iRc != -1)
        return HL_HEAL_FAILED;
    erClear();
    // The extension is dropped because the fallback asks for a refit of B as it stands;
    // *ppzNewSurfB therefore stays null with -200.
    zExtended.Reset();
    if (ProjectOntoA(adTol, pzCurve, pzSurfA, adUvA, &zNew) != 0)
        return HL_HEAL_FAILED;
    if (bPole)
        return HL_HEAL_NO_GEOMETRY;
    if (!SideOf(adTol, pzSurfA, zNew.Get(), piFlagA))
        return HL_HEAL_FAILED;
    *ppzNewCurve = zNew.Release();
    return HL_HEAL_REFIT;
}

int hl_HealEdgeOnSplSpl2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurfA, NF_SURFACE* pzSurfB,
                         const double adUvA[2], const double adUvB[2], int iFormB, int* piFlagA, int* piFlagB,
                         NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewSurfB)
{
    // With checking off, -500 cannot come back from here.
    return hl_HealEdgeOnSplSpl3(adTol, pzCurve, pzSurfA, pzSurfB, adUvA, adUvB, iFormB, piFlagA, piFlagB, 0,
                                ppzNewCurve, ppzNewSurfB);
}
