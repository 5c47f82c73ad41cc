/*
 * Computes a new curve for an edge between a plane and another surface. It works on geometry alone
 * and hands back a curve and, on one way, a replacement for the other surface. The boundary flag
 * and the relation of that side to the plane select the way: intersect again, take over the side,
 * extend the surface, or project the curve onto the plane. The entry function then refuses a
 * result whose ends have moved too far. The answers 0 and -200 come with a curve, -100 comes
 * without one, and other codes are errors.
 */
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPlaneSpl2.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_CalcNbcOnBoundary4Uvc.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/gm_CalcTerminalMovement.h"
#include "vuq_geometry/check/mcPrCvPl.h"
#include "vuq_geometry/check/routine_entry/mcChkBnd2.h"
#include "vuq_geometry/interface/query/curve/gm_CrvIsClosed.h"
#include "vuq_geometry/interface/query/surface/gm_CheckDgnBndOfNbf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/analytic_plane/int_GetLimitOfMod.h"
#include "vuq_intersect/analytic_plane/mcPrTpPS2.h"
#include "vuq_intersect/recalculation/int_ReCalcIntPlaneSpl.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

// No usable curve; an ordinary answer that is not reported through ax_Fail.
constexpr int kNoGeometry = -100;
// There is a curve on the plane, but the other surface still has to be fitted to it.
constexpr int kRefit = -200;

// The other surface's side for the flag, running like the curve.
int st_GetBoundary(const double adTol[3], NF_SURFACE* pzSurface, int iBndFlag, NW_CURVE* pzCurve, NW_CURVE** ppzNew)
{
    const char* const acName = "st_GetBoundary";
    // Flags outside 1 to 4 name no side; they become 0 and are refused by the next test.
    const int iSide = iBndFlag >= 1 && iBndFlag <= 4 ? hl_SideCurveOfBndFlag(iBndFlag) : 0;
    if (iSide == 0)
        return ax_Fail(acName, 5, "Illegal boundary flag");
    NW_CURVE* pzSide = nullptr;
    if (ac_GetNbfBndCrv(pzSurface, iSide, &pzSide, nullptr) != 0 || pzSide == nullptr)
        return ax_Fail(acName, iBndFlag, "ac_GetNbfBndCrv");
    int iClosed = -1;
    if (ac_GetNbcOpnCls(pzCurve, &iClosed) != 0)
        return ax_Fail(acName, 6, "ac_GetNbcOpnCls");
    // -1 means that the curve's record doesn't say whether it is closed, so it is worked out from
    // the geometry.
    if (iClosed == -1 && gm_CrvIsClosed(pzCurve, &iClosed) != 0)
        return ax_Fail(acName, 7, "gm_CrvIsClosed");
    if (iClosed < 0 || iClosed > 2)
        return ax_Fail(acName, 8, "Cannot get close flag");
    double a[3], b[3], s[3], e[3], da[3], db[3], ds[3], de[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 1, a, b, da, db) != 0)
        return ax_Fail(acName, 9, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pzSide, 1, s, e, ds, de) != 0)
        return ax_Fail(acName, 10, "gm_GetNbcTerminals");
    bool bReverse = false;
    // The ends of a closed curve coincide and can't show its direction, so the start tangents are
    // compared. Tangents (1,0,0) and (-1,0,0) give -1 and the side is reversed; a product of 0
    // reverses it as well.
    if (iClosed != 0) {
        bReverse = da[0] * ds[0] + da[1] * ds[1] + da[2] * ds[2] <= 0.0;
    } else {
        auto dist = [](const double* p, const double* q) { return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]); };
        // An open side is reversed unless its start is the nearer end. For a curve starting at
        // (0,0,0) and a side from (1,0,0) to (0,0,0) the distances are 1 and 0, so it is reversed.
        bReverse = !(dist(a, s) < dist(a, e));
    }
    na::CurveHolder zNew;
    // Both branches make a new curve, so the caller gets one of its own and not the surface's
    // side.
    if (bReverse) {
        if (nwRevNbs(pzSide, zNew.Out()) != 0)
            return ax_Fail(acName, 15, "nwRevNbs");
    } else if (nwCpyNbs(pzSide, zNew.Out()) != 0) {
        return ax_Fail(acName, 14, "nwCpyNbs");
    }
    if (zNew.Get() == nullptr)
        return ax_Fail(acName, 16, "Ineternal error");
    *ppzNew = zNew.Release();
    return 0;
}

bool PoleAtFlag(const double adTol[3], NF_SURFACE* pzSurface, int iBndFlag, bool* pbPole)
{
    // Flags 1 and 2 look at the two v entries, flags 3 and 4 at the two u entries, and one
    // degenerate side of the pair is enough. When the check fails, *pbPole is left untouched and
    // false is returned.
    int aiDgn[4] = {0, 0, 0, 0};  // u min, u max, v min, v max
    if (gm_CheckDgnBndOfNbf(adTol, pzSurface, &aiDgn[0], &aiDgn[1], &aiDgn[2], &aiDgn[3]) != 0)
        return false;
    *pbPole = iBndFlag <= 2 ? (aiDgn[2] != 0 || aiDgn[3] != 0) : (aiDgn[0] != 0 || aiDgn[1] != 0);
    return true;
}

// The curve projected onto the plane; without a pole at the side the other
// surface has to follow it (refit).
int ProjectOntoPlane(const double adTol[3], NW_CURVE* pzCurve, const NF_PLANE* pzPlane, NF_SURFACE* pzOther,
                     int iBndFlag, na::CurveHolder* pzNew)
{
    bool bPole = false;
    // A projected curve alone is not enough: if the poles can't be tested, it is unknown whether a
    // refit is needed, and the curve is given up too.
    if (mcPrCvPl(adTol, pzCurve, pzPlane, pzNew->Out()) != 0 || pzNew->Get() == nullptr ||
        !PoleAtFlag(adTol, pzOther, iBndFlag, &bPole))
        return kNoGeometry;
    return bPole ? 0 : kRefit;
}

int Recalculate(const double adTol[3], NW_CURVE* pzCurve, const double adUv[2], const NF_PLANE* pzPlane,
                NF_SURFACE* pzOther, na::CurveHolder* pzNew)
{
    // The callee's answers are folded into three: 0 with a curve, -1 for a negative code, 1 for a
    // positive code or a missing curve. Relation 3 below depends on the difference between -1 and
    // 1.
    const int iRc = int_ReCalcIntPlaneSpl2(adTol, -1.0, pzCurve, adUv, pzPlane, pzOther, pzNew->Out());
    if (iRc == 0 && pzNew->Get() != nullptr)
        return 0;
    // Emptied so that a projection tried afterwards starts with an empty holder.
    pzNew->Reset();
    return iRc < 0 ? -1 : 1;
}

int st_HealEdgeOnPlaneSpl(const double adTol[3], NW_CURVE* pzCurve, const double adUv[4], NF_SURFACE* pzPlaneSurf,
                          NF_SURFACE* pzOther, int* piBndFlag, NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewOther,
                          int* piNewForm)
{
    *ppzNewCurve = nullptr;
    *ppzNewOther = nullptr;
    *piNewForm = -1;
    int iForm = -1;
    NF_PLANE* pzPlane = nullptr;
    if (ac_GetNbfType(pzOther, &iForm) != 0 || ac_GetNbfPlane(pzPlaneSurf, &pzPlane) != 0 || pzPlane == nullptr)
        return kNoGeometry;
    const int iFlag = *piBndFlag;
    if (iFlag == -1)
        return kNoGeometry;
    na::CurveHolder zNew;
    // These flags name no single side. Plane and surface are intersected again, and the flag is
    // found anew from the resulting curve.
    if (iFlag == 0 || iFlag > 4) {
        if (Recalculate(adTol, pzCurve, adUv, pzPlane, pzOther, &zNew) != 0 ||
            mcCkBdTl2(adTol, adTol[2], pzOther, zNew.Get(), piBndFlag) != 0)
            return kNoGeometry;
        *ppzNewCurve = zNew.Release();
        return 0;
    }
    int iRelation = -1;
    double dDist = 0.0;
    // dDist matters for relation 1 alone, as the distance to be bridged.
    if (mcPrTpPS2(adTol, pzPlane, pzOther, iFlag, &iRelation, &dDist) != 0)
        return kNoGeometry;
    int iRc = 0;
    switch (iRelation) {
    case 0:
        // The side itself becomes the curve, so the flag stays as it is.
        if (st_GetBoundary(adTol, pzOther, iFlag, pzCurve, zNew.Out()) != 0)
            return kNoGeometry;
        break;
    case 1: {
        // The plane misses the side: a free-form copy of the other surface
        // is extended over it until the plane cuts it.
        na::SurfaceHolder zCopy, zExtended;
        // Working on a copy leaves the caller's surface unchanged, also when a later step fails.
        if (nfCpyNbf(pzOther, zCopy.Out()) != 0 || ac_SetNbfType(zCopy.Get(), 0) != 0)
            return kNoGeometry;
        // The extension gets the side number with the pairs swapped: flags 1, 2, 3, 4 become 3, 4,
        // 1, 2.
        const int iSide = iFlag <= 2 ? iFlag + 2 : iFlag - 2;
        // Extending by half as much again as the distance lets the plane cut inside the new strip
        // and not at its very border: a distance of 0.2 extends by 0.3.
        if (gm_ExtendSurface3(adTol, zCopy.Get(), iSide, 1.5 * dDist, 0.1, 0, 0, 0, zExtended.Out(), nullptr,
                              nullptr, nullptr, nullptr) != 0 ||
            zExtended.Get() == nullptr || ax_NormalizeSurface(zExtended.Get()) != 0)
            return kNoGeometry;
        // Curve, flag and form now all refer to the extended surface, which is released to the
        // caller only when the three steps have succeeded. The other ways leave *piNewForm at -1.
        if (Recalculate(adTol, pzCurve, adUv, pzPlane, zExtended.Get(), &zNew) != 0 ||
            mcCkBdTl2(adTol, adTol[2], zExtended.Get(), zNew.Get(), piBndFlag) != 0 ||
            ac_GetNbfType(zExtended.Get(), piNewForm) != 0)
            return kNoGeometry;
        *ppzNewOther = zExtended.Release();
        break;
    }
    case 2:
    case 4:
        // The flag stays. The answer is 0 with a pole and -200 without one, and it is returned
        // together with the curve.
        iRc = ProjectOntoPlane(adTol, pzCurve, pzPlane, pzOther, iFlag, &zNew);
        if (iRc == kNoGeometry)
            return kNoGeometry;
        break;
    case 3: {
        const int iRecalc = Recalculate(adTol, pzCurve, adUv, pzPlane, pzOther, &zNew);
        // A positive answer ends the attempt; just a negative one is followed by the projection.
        if (iRecalc > 0)
            return kNoGeometry;
        if (iRecalc < 0) {
            // The projection takes the place of the failed intersection, whose logged errors are
            // dropped first.
            erClear();
            iRc = ProjectOntoPlane(adTol, pzCurve, pzPlane, pzOther, iFlag, &zNew);
            if (iRc == kNoGeometry)
                return kNoGeometry;
        }
        // The new curve may run along another side than the old one, so the flag is found again.
        // iRc is not touched: it is 0 after an intersection but can be -200 after a projection.
        if (mcCkBdTl2(adTol, adTol[2], pzOther, zNew.Get(), piBndFlag) != 0)
            return kNoGeometry;
        break;
    }
    default:
        return kNoGeometry;
    }
    *ppzNewCurve = zNew.Release();
    return iRc;
}

} // namespace

// *piBndFlag is both input and output: the ways that search for the side again overwrite it. The
// caller owns the curve and the surface it gets; both stay null unless the answer is 0 or -200,
// and the surface is null on most ways even then.
int hl_HealEdgeOnPlaneSpl2(const double adTol[3], NW_CURVE* pzCurve, const double adUv[4], NF_SURFACE* pzPlaneSurf,
                           NF_SURFACE* pzOther, int* piBndFlag, NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewOther,
                           int* piNewForm)
{
    const char* const acName = "hl_HealEdgeOnPlaneSpl2";
    if (adTol == nullptr || pzCurve == nullptr || adUv == nullptr || pzPlaneSurf == nullptr || pzOther == nullptr ||
        piBndFlag == nullptr || ppzNewCurve == nullptr || ppzNewOther == nullptr || piNewForm == nullptr)
        return ax_Fail(acName, 11, "NULL pointer");
    *ppzNewCurve = nullptr;
    *ppzNewOther = nullptr;
    *piNewForm = -1;
    double dLimit = 0.0;
    if (int_GetLimitOfMod(&dLimit) != 0)
        return ax_Fail(acName, 1, "int_GetLimitOfMod");
    NW_CURVE* pzNew = nullptr;
    NF_SURFACE* pzNewOther = nullptr;
    const int iRc =
        st_HealEdgeOnPlaneSpl(adTol, pzCurve, adUv, pzPlaneSurf, pzOther, piBndFlag, &pzNew, &pzNewOther, piNewForm);
    // Put into holders at once, so that the returns below free whatever is not released to the
    // caller.
    na::CurveHolder zNew(pzNew);
    na::SurfaceHolder zNewOther(pzNewOther);
    if (iRc == kNoGeometry)
        return kNoGeometry;
    if (iRc != 0 && iRc != kRefit)
        return ax_Fail(acName, 11, "st_HealEdgeOnPlaneSpl");
    if (zNew.Get() != nullptr) {
        double dStart = 0.0, dEnd = 0.0;
        if (gm_CalcTerminalMovement(pzCurve, zNew.Get(), &dStart, &dEnd) != 0)
            return ax_Fail(acName, 12, "gm_CalcTerminalMovement");
        // Each end is held to the limit by itself, and equality passes: with a limit of 0.1,
        // movements of 0.1 and 0.02 are accepted, 0.11 and 0 are refused.
        if (dStart > dLimit || dEnd > dLimit)
            return kNoGeometry;
    }
    *ppzNewCurve = zNew.Release();
    *ppzNewOther = zNewOther.Release();
    // A -200 is passed on along with the curve, so the caller must test for it and not treat every
    // nonzero answer as a lack of results.
    return iRc;
}
