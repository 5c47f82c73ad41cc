/*
 * Recomputes the intersection curve of two surfaces from an existing one, by a method chosen from
 * the kinds of surface. Both kinds are read first. If either is a plane, st_WithPlane takes over
 * with the plane in front: it tries the exact construction when the partner is analytic too and
 * otherwise iterates. Two surfaces without a plane go to the general iteration. New curves and
 * surfaces belong to the caller, positive callee failures are mapped to codes of this function,
 * and negative ones are passed on as they are.
 */
#include "vuq_intersect/recalculation/int_ReCalcInt2Srf.h"

#include "vuq_intersect/analytic_plane/int_HealCurveOnPlaneAnalytic.h"
#include "vuq_intersect/analytic_plane/int_IntAnal_ExSrf.h"
#include "vuq_intersect/analytic_plane/int_PlaneRecordOf.h"
#include "vuq_intersect/recalculation/int_ReCalcIntPlaneSpl.h"
#include "vuq_intersect/recalculation/int_ReCalcIntSplSpl.h"

#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"

namespace {

const char* const c_acName = "int_ReCalcInt2Srf2";

// Accepts a null pointer at either level, because cleanup also runs when some outputs were never
// filled.
void st_FreeCurve(NW_CURVE** ppz)
{
    if (ppz != nullptr && *ppz != nullptr)
        nwFreNbs(ppz);
}

void st_FreeSurface(NF_SURFACE** ppz)
{
    if (ppz != nullptr && *ppz != nullptr)
        nfFreNbf(ppz);
}

// Everything handed out so far goes when the call fails.
int st_Fail(int iCode, const char* acCallee, NW_CURVE** ppzCurve, NF_SURFACE** ppzS1, NF_SURFACE** ppzS2)
{
    st_FreeCurve(ppzCurve);
    st_FreeSurface(ppzS1);
    st_FreeSurface(ppzS2);
    return ax_Fail(c_acName, iCode, acCallee);
}

// What st_ReadKind learns about a surface. pForm stays null for types -1 and 0, and nothing here
// frees it.
struct Kind {
    int iType = 0;
    const void* pForm = nullptr;
    bool Plane() const { return iType == NF_TYPE_PLANE || iType == NF_TYPE_INFINITE_PLANE; }
    // A range test, so it depends on the numeric order of the form codes; a type outside the range
    // goes straight to the iteration.
    bool PlaneAnalytic() const { return iType >= NF_TYPE_PLANE && iType <= NF_TYPE_SPHERE; }
};

int st_ReadKind(const double adTol[3], NF_SURFACE* pz, Kind* pzKind)
{
    if (ac_GetNbfType(pz, &pzKind->iType) != 0)
        return 11;
    // These types have no analytic form to fetch; that is a success, and the surface is treated as
    // a general one.
    if (pzKind->iType == -1 || pzKind->iType == 0)
        return 0;
    // The form has to be attached before ac_GetNbfAnalytic can hand it out.
    if (gm_AttachAnalyticSurface(adTol, pz) != 0)
        return 12;
    void* pForm = nullptr;
    if (ac_GetNbfAnalytic(pz, &pForm) != 0 || pForm == nullptr)
        return 13;
    pzKind->pForm = pForm;
    return 0;
}

// The plane (first) with another surface. iBase 20 or 30 picks the codes;
// the new plane goes to *ppzNewPlane, the other surface's to *ppzNewOther.
int st_WithPlane(const double adTol[3], double dModLimit, NW_CURVE* pzCurve, NF_SURFACE* pzPlane,
                 const Kind& zPlane, NF_SURFACE* pzOther, const Kind& zOther, const double* adRefUvOther,
                 int iBase, NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewPlane, NF_SURFACE** ppzNewOther)
{
    NF_PLANE zRecord{};
    // Filled before the exact attempt because both iterative paths need it, so an unreadable plane
    // ends in 13 whichever path would follow.
    if (int_PlaneRecordOf(zPlane.iType, zPlane.pForm, &zRecord) != 0)
        return st_Fail(13, "ac_GetNbfPlane", ppzNewCurve, ppzNewPlane, ppzNewOther);
    if (zOther.PlaneAnalytic()) {
        const int iRc = int_HealCurveOnPlaneAnalytic2(adTol, dModLimit, pzCurve, pzPlane, pzOther, ppzNewCurve,
                                                      ppzNewPlane, ppzNewOther);
        // Zero is success and a negative code goes up unchanged; only a positive one leads to the
        // fallback.
        if (iRc <= 0)
            return iRc;
        // The exact construction declined: iterate against the plane.
        erClear();
        // Whatever the exact attempt left behind is released first, since the iteration writes to
        // the same curve pointer and would otherwise leak it.
        st_FreeCurve(ppzNewCurve);
        st_FreeSurface(ppzNewPlane);
        st_FreeSurface(ppzNewOther);
        const int iIt =
            int_ReCalcIntPlaneSpl2(adTol, dModLimit, pzCurve, adRefUvOther, &zRecord, pzOther, ppzNewCurve);
        if (iIt != 0)
            return st_Fail(iBase + 1, "int_ReCalcIntPlaneSpl2", ppzNewCurve, ppzNewPlane, ppzNewOther);
        return 0;
    }
    const int iIt = int_ReCalcIntPlaneSpl2(adTol, dModLimit, pzCurve, adRefUvOther, &zRecord, pzOther, ppzNewCurve);
    if (iIt < 0)
        return iIt;
    // Gives 22 when the plane is the first surface and 32 when it is the second.
    if (iIt > 0)
        return st_Fail(iBase + 2, "int_ReCalcIntPlaneSpl2", ppzNewCurve, ppzNewPlane, ppzNewOther);
    NF_PLANE* pzBounded = nullptr;
    // The plane record is limited to suit the new curve, so this has to follow the iteration.
    if (int_LimPln(adTol, *ppzNewCurve, &zRecord, &pzBounded) != 0) {
        void* pv = pzBounded;
        nfFreGeo(&pv);
        return st_Fail(iBase + 3, "int_LimPln", ppzNewCurve, ppzNewPlane, ppzNewOther);
    }
    int iRc = 0;
    // The failure is only noted here, so that the bounded plane, a temporary, is freed on both
    // outcomes before returning. If int_LimPln delivers no plane, no new surface is made.
    if (pzBounded != nullptr && gm_CnvPlaneToNURB(pzBounded, ppzNewPlane) != 0)
        iRc = iBase + 4;
    void* pv = pzBounded;
    nfFreGeo(&pv);
    if (iRc != 0)
        return st_Fail(iRc, "gm_CnvPlaneToNURB", ppzNewCurve, ppzNewPlane, ppzNewOther);
    return 0;
}

} // namespace

int int_ReCalcInt2Srf2(const double adTol[3], double dModLimit, NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                       NF_SURFACE* pzSurface2, const double* adRefUv1, const double* adRefUv2, int bFitEnds,
                       NW_CURVE** ppzNewCurve, NF_SURFACE** ppzNewSurface1, NF_SURFACE** ppzNewSurface2)
{
    return KXU_GUARD_RC(c_acName, 99, [&]() -> int {
        // The two surface outputs are checked and cleared ahead of the other arguments, so they
        // are null even when one of those turns out to be missing.
        if (ppzNewSurface1 == nullptr || ppzNewSurface2 == nullptr)
            return ax_Fail(c_acName, 1, "NULL pointer");
        *ppzNewSurface1 = nullptr;
        *ppzNewSurface2 = nullptr;
        if (adTol == nullptr || pzCurve == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr ||
            ppzNewCurve == nullptr)
            return ax_Fail(c_acName, 1, "NULL pointer");
        *ppzNewCurve = nullptr;
        Kind z1, z2;
        if (const int iRc = st_ReadKind(adTol, pzSurface1, &z1))
            return ax_Fail(c_acName, iRc, iRc == 11 ? "ac_GetNbfType" : iRc == 12 ? "gm_AttachAnalyticSurface"
                                                                                     : "ac_GetNbfAnalytic");
        if (const int iRc = st_ReadKind(adTol, pzSurface2, &z2))
            return ax_Fail(c_acName, iRc, iRc == 11 ? "ac_GetNbfType" : iRc == 12 ? "gm_AttachAnalyticSurface"
                                                                                     : "ac_GetNbfAnalytic");
        // The first surface is asked first, so two planes are handled with surface 1 as the plane
        // and report codes in the twenties.
        if (z1.Plane())
            return st_WithPlane(adTol, dModLimit, pzCurve, pzSurface1, z1, pzSurface2, z2, adRefUv2, 20,
                                ppzNewCurve, ppzNewSurface1, ppzNewSurface2);
        // The surfaces change places, and so do the output pointers, so each new surface still
        // lands in the slot of its own input. The reference parameters passed are those of surface
        // 1, the partner here.
        if (z2.Plane())
            return st_WithPlane(adTol, dModLimit, pzCurve, pzSurface2, z2, pzSurface1, z1, adRefUv1, 30,
                                ppzNewCurve, ppzNewSurface2, ppzNewSurface1);
        // Makes a new curve only; both surface outputs stay null. This is also the one path that
        // reads bFitEnds.
        const int iRc = int_ReCalcIntSplSpl3(adTol, dModLimit, pzCurve, pzSurface1, pzSurface2, adRefUv1, adRefUv2,
                                             bFitEnds, 0, 0, 0, ppzNewCurve, nullptr);
        if (iRc < 0)
            return iRc;
        if (iRc > 0)
            return st_Fail(41, "int_ReCalcIntSplSpl3", ppzNewCurve, ppzNewSurface1, ppzNewSurface2);
        return 0;
    });
}

int int_ReCalcInt2Srf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface1, NF_SURFACE* pzSurface2,
                      const double* adRefUv1, const double* adRefUv2, NW_CURVE** ppzNewCurve,
                      NF_SURFACE** ppzNewSurface1, NF_SURFACE** ppzNewSurface2)
{
    // The short form passes -1.0 as the limit and leaves bFitEnds off.
    return int_ReCalcInt2Srf2(adTol, -1.0, pzCurve, pzSurface1, pzSurface2, adRefUv1, adRefUv2, 0, ppzNewCurve,
                              ppzNewSurface1, ppzNewSurface2);
}
