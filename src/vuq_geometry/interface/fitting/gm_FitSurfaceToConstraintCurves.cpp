/*
 * Pulls a surface onto constraint curves by trial: a pass of st_FitSurfaceToConstraintCurves
 * measures the current surface through st_BuildTables, compares the result with the pass before by
 * way of Counters, then adjusts weights or knots and solves for the next surface. Measure ranks C0
 * before G1 before G2, and that ranking decides which kind is worked on and which surface counts
 * as best. LoopState owns the curve copies, tables, caches and the parked interrupt callback, so a
 * plain return releases them. The gm_ entries around the loop prepare a working copy, set the
 * tolerances and translate its codes.
 */
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToConstraintCurves.h"

#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_CheckG1ConstraintCondition.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"
#include "vuq_geometry/interface/fitting/gm_FitSurfaceToConstraintPoints.h"
#include "vuq_geometry/interface/fitting/gm_FreeGapTable.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_geometry/interface/fitting/st_CheckC0GapAndInsertKnots.h"
#include "vuq_geometry/interface/fitting/st_ConstraintPointTables.h"
#include "vuq_geometry/interface/fitting/st_CreateAllC0ConstraintPointTable.h"
#include "vuq_geometry/interface/fitting/st_CreateAllConstraintPointTableG1G2.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_geometry/interface/fitting/st_FittingInterrupt.h"
#include "vuq_geometry/interface/fitting/st_FittingSurface.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_geometry/interface/utility/gr_NormalizeSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_utility/ax_ShowProgress.h"
#include "vuq_utility/ax_TimeLimitClock.h"

#include "nurbs/construction/nfChgKnt.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_poly.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

const char* const kLoopName = "st_FitSurfaceToConstraintCurves";

using Surface = st_Surface;

// Orders below iOrder raised in both directions; 1 u, 2 v failed.
int st_RaiseOrders(const double adTol[3], int32_t iOrder, Surface* pz)
{
    // The v direction works on the result of the u direction, so a failure in v leaves *pz already
    // raised in u. The callers give up on a non-zero code and drop the surface.
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int iDir = 0; iDir < 2; ++iDir) {
        if ((iDir == 0 ? (*pz)->uord : (*pz)->vord) >= iOrder)
            continue;
        NF_SURFACE* p = nullptr;
        if (nfDupNbf(&zTol, iDir, iOrder, pz->get(), &p) != 0 || p == nullptr) {
            // A surface may be handed back together with an error code, so it is freed here before
            // leaving.
            if (p != nullptr)
                nfFreNbf(&p);
            return 1 + iDir;
        }
        // The old surface is released only now that the raised one exists.
        pz->reset(p);
    }
    return 0;
}

// The parameter range of a surface: u-min, u-max, v-min, v-max.
void st_Range(const NF_SURFACE* pz, double adRange[4])
{
    // The valid range of a B-spline runs from knot order - 1 to knot number of control points.
    // With order 4, 4 control points and knots 0 0 0 0 1 1 1 1 these are uknot[3] = 0 and uknot[4]
    // = 1.
    adRange[0] = pz->uknot[pz->uord - 1];
    adRange[1] = pz->uknot[pz->ucpnt];
    adRange[2] = pz->vknot[pz->vord - 1];
    adRange[3] = pz->vknot[pz->vcpnt];
}

// The projections of the constraint tables take [0, 1]^2 only: a surface on
// another range is fitted normalised. *pbMoved tells whether it was moved;
// adRange gets its range before. 0; else gr_NormalizeSurface's code.
int st_ToUnitRange(const double adTol[3], NF_SURFACE* pz, double adRange[4], bool* pbMoved)
{
    st_Range(pz, adRange);
    // One end off by more than the zero tolerance is enough to have the surface moved, in both
    // directions together.
    const double p = zbGetZeroTol();
    *pbMoved = std::fabs(adRange[0]) > p || std::fabs(adRange[1] - 1.0) > p || std::fabs(adRange[2]) > p ||
               std::fabs(adRange[3] - 1.0) > p;
    return *pbMoved ? gr_NormalizeSurface(adTol, pz) : 0;
}

// (u, v) of a range onto the unit square.
void st_UvToUnit(const double adRange[4], double adUv[2])
{
    // On a u range of 2 to 6, u = 3 becomes (3 - 2) / (6 - 2) = 0.25. The range must not be empty,
    // since its length is the divisor.
    adUv[0] = (adUv[0] - adRange[0]) / (adRange[1] - adRange[0]);
    adUv[1] = (adUv[1] - adRange[2]) / (adRange[3] - adRange[2]);
}

// Everything one fitting owns besides its surfaces, released on every exit.
struct LoopState {
    LoopState() = default;
    // Not copyable: the members are raw owning pointers, and a second state would free them again.
    LoopState(const LoopState&) = delete;
    LoopState& operator=(const LoopState&) = delete;
    ~LoopState()
    {
        // The callback goes back first, so that a return from the middle of a trial also leaves
        // the host with its own callback.
        RestoreInterrupt();
        if (azSlots != nullptr)
            for (int i = 0; i < nC0; ++i)
                gm_FreeGapTable(&azSlots[i]);
        st_Free(&azSlots);
        FreeCaches(nG1, &apzG1Cache);
        FreeCaches(nG2, &apzG2Cache);
        st_ClearC0ConstraintPointTable(&zC0);
        st_ClearConstraintPointTable(&zG1);
        st_ClearConstraintPointTable(&zG2);
        for (GM_CONSTRAINT_CURVE** ap : {&azC0, &azG1, &azG2}) {
            // The address of the member tells which count belongs to the array. The counts
            // therefore have to match what has been allocated at the moment of a return.
            const int n = ap == &azC0 ? nC0 : ap == &azG1 ? nG1 : nG2;
            if (*ap != nullptr)
                for (int i = 0; i < n; ++i)
                    gm_FreeConstraintCurve(&(*ap)[i]);
            st_Free(ap);
        }
    }
    // Both levels are released: the array of pointers and the caches behind those entries that
    // were filled. Entries still null are skipped.
    static void FreeCaches(int n, GM_G1_SAMPLING_DATA_CACHE*** papz)
    {
        if (*papz != nullptr)
            for (int i = 0; i < n; ++i)
                if ((*papz)[i] != nullptr) {
                    st_ClearG1SamplingDataCache((*papz)[i]);
                    st_Free(&(*papz)[i]);
                }
        st_Free(papz);
    }
    // The host's interrupt callback is off the process during a trial.
    void RestoreInterrupt()
    {
        // A null pfInterrupt means that nothing is parked. Clearing it afterwards makes a second
        // call harmless, which matters because the loop and the destructor both call this.
        if (pfInterrupt != nullptr)
            ax_SetInterruptCallback(pfInterrupt);
        pfInterrupt = nullptr;
    }

    int nC0 = 0, nG1 = 0, nG2 = 0;
    GM_CONSTRAINT_CURVE *azC0 = nullptr, *azG1 = nullptr, *azG2 = nullptr;
    GR_GAP_TABLE* azSlots = nullptr;
    GM_G1_SAMPLING_DATA_CACHE** apzG1Cache = nullptr;
    GM_G1_SAMPLING_DATA_CACHE** apzG2Cache = nullptr;
    GM_C0_CONSTRAINT_POINT_TABLE zC0{};
    GM_CONSTRAINT_POINT_TABLE zG1{}, zG2{};
    AX_INTERRUPT_CALLBACK pfInterrupt = nullptr;
};

// What one measurement of a surface gives.
struct Measure {
    double c0 = 0.0, g1 = 0.0, g2Rel = 0.0, g2Abs = 0.0;
    bool c0Met = true, g1Met = true, g2Met = true;
    // 3 all met, else the first kind that is not.
    int Level() const { return !c0Met ? 0 : !g1Met ? 1 : !g2Met ? 2 : 3; }
    // Only for levels 0 to 2; level 3 has no measure of its own, which is why Beats tests for it
    // first.
    double Of(int iLevel) const { return iLevel == 0 ? c0 : iLevel == 1 ? g1 : g2Rel; }
    // More kinds met first, then the smaller measure of the first one not.
    bool Beats(const Measure& z) const
    {
        // A surface at level 1 beats one at level 0 however small the C0 gap of the latter. At
        // equal levels the smaller measure wins, for instance a G1 angle of 0.02 against 0.03.
        // Equal measures, or two surfaces at level 3, do not beat each other, so the earlier one
        // is kept.
        return Level() != z.Level() ? Level() > z.Level() : Level() < 3 && Of(Level()) < z.Of(Level());
    }
};

// The three tables rebuilt on pzSurface; iBase + 0 clearing, + 1 C0, + 2
// G1, + 3 G2 on failure (the undo rebuild numbers 81, 83, 84).
int st_BuildTables(const double adTol[3], double a, double b, double g, NF_SURFACE* pzSurface, LoopState* ps,
                   Measure* pm, const int aiCode[4])
{
    // The tables are emptied before refilling because their points belong to the surface measured
    // last. The gap slots and the G1 and G2 caches in the state are not cleared here and carry
    // over from one trial to the next.
    if (st_ClearC0ConstraintPointTable(&ps->zC0) != 0 || st_ClearConstraintPointTable(&ps->zG1) != 0 ||
        st_ClearConstraintPointTable(&ps->zG2) != 0)
        return ax_Fail(kLoopName, aiCode[0], "st_ClearConstraintPointTable");
    if (st_CreateAllC0ConstraintPointTable(adTol, a, pzSurface, ps->nC0, ps->azC0, ps->azSlots, &ps->zC0) != 0)
        return ax_Fail(kLoopName, aiCode[1], "st_CreateAllC0ConstraintPointTable");
    if (st_CreateAllConstraintPointTableG1G2(GM_CONSTRAINT_KIND_G1, adTol, a, b, g, pzSurface, ps->nG1, ps->azG1,
                                             ps->apzG1Cache, &ps->zG1) != 0)
        return ax_Fail(kLoopName, aiCode[2], "st_CreateAllConstraintPointTableG1G2");
    if (st_CreateAllConstraintPointTableG1G2(GM_CONSTRAINT_KIND_G2, adTol, a, b, g, pzSurface, ps->nG2, ps->azG2,
                                             ps->apzG2Cache, &ps->zG2) != 0)
        return ax_Fail(kLoopName, aiCode[3], "st_CreateAllConstraintPointTableG1G2");
    // An empty table reports -1 as its largest gap: nothing is missed.
    pm->c0 = ps->zC0.count > 0 ? std::max(0.0, ps->zC0.largestGap) : 0.0;
    // G1 is measured in radians while b is in degrees, hence the conversion below: b = 0.5 allows
    // about 0.00873. A kind without points measures 0 and so passes for met with a tolerance of 0
    // or more.
    pm->g1 = ps->zG1.count > 0 ? std::max(0.0, ps->zG1.largestMeasure1) : 0.0;
    pm->g2Rel = ps->zG2.count > 0 ? std::max(0.0, ps->zG2.largestMeasure5) : 0.0;
    pm->g2Abs = ps->zG2.count > 0 ? std::max(0.0, ps->zG2.largestMeasure1) : 0.0;
    pm->c0Met = pm->c0 <= a;
    pm->g1Met = pm->g1 <= b * M_PI / 180.0;
    // The relative gap decides whether G2 is met; the absolute one is kept for following the trend
    // between trials.
    pm->g2Met = pm->g2Rel <= g;
    return 0;
}

// Consecutive-trial counters of one kind.
struct Counters {
    int rising = 0, stalled = 0, improving = 0;
    bool roseNow = false, stalledNow = false, worse = false;
    // Takes the change since the previous trial. With dTol = 0.01 and dStallFactor = 0.05, a
    // change below 0.0005 is a stall. Going from 0.0300 to 0.0303 counts as rising and as stalled
    // at once, 0.0300 to 0.0290 as improving, and 0.0300 to 0.0450 as rising and worse, since
    // 0.015 exceeds the whole tolerance.
    void Update(double dCur, double dPrev, double dTol, double dStallFactor)
    {
        const double d = dCur - dPrev;
        roseNow = d > 0.0;
        stalledNow = std::fabs(d) < dStallFactor * dTol;
        worse = d > dTol;
        rising = roseNow ? rising + 1 : 0;
        stalled = stalledNow ? stalled + 1 : 0;
        improving = !roseNow && !stalledNow ? improving + 1 : 0;
    }
    // A kind that keeps stalling or improving slowly is pushed harder.
    void Raise(double* pdWeight) const { *pdWeight *= stalled > 0 || improving > 3 ? 1.5 : 1.1; }
    // Restarts a counter once it has passed its threshold, so that the next push needs a fresh run
    // of trials. Counters below the threshold keep counting, and the three flags stay as Update
    // left them.
    void Reset()
    {
        if (rising > 2)
            rising = 0;
        if (stalled > 2)
            stalled = 0;
        if (improving > 3)
            improving = 0;
    }
};

// Polynomial patches for the projections of the next measurement; without
// them the projections still run, only slower.
void st_PreparePatches(NF_SURFACE* pz)
{
    // Return code 11 is accepted silently; other failures are logged and the fitting goes on.
    const int iRc = nfStPlsf(pz);
    if (iRc != 0 && iRc != 11)
        ax_Warn(kLoopName, iRc, "nfStPlsf");
}

void st_Show(const char* acText) { ax_ShowMessageString(AX_MESSAGE_STATUS, 1, acText); }

} // namespace

// A pass measures first and fits last. The surface left by a fitting step is thus judged by the
// next pass or, after the final trial, by the code behind the loop. Work is done on copies, and a
// surface reaches *ppzOut only through HandOut.
int st_FitSurfaceToConstraintCurves(const double adTol[3], double a, double b, double g, const NF_SURFACE* pzSurface,
                                    int nC0, const GM_CONSTRAINT_CURVE* azC0, int nG1, const GM_CONSTRAINT_CURVE* azG1,
                                    int nG2, const GM_CONSTRAINT_CURVE* azG2, const double adBox[4], double dFair,
                                    int /*iOption*/, double* pdWeightC0, double* pdWeightG1, double* pdWeightG2,
                                    NF_SURFACE** ppzOut)
{
    const char* const acName = kLoopName;
    LoopState s;
    // The tables are initialised before the arguments are checked, because the destructor of the
    // state clears them on those early returns too.
    if (st_InitializeC0ConstraintPointTable(&s.zC0) != 0)
        return ax_Fail(acName, 1, "st_InitializeC0ConstraintPointTable");
    if (st_InitializeConstraintPointTable(&s.zG1) != 0)
        return ax_Fail(acName, 2, "st_InitializeConstraintPointTable");
    if (st_InitializeConstraintPointTable(&s.zG2) != 0)
        return ax_Fail(acName, 3, "st_InitializeConstraintPointTable");
    if (adTol == nullptr || pzSurface == nullptr || adBox == nullptr || ppzOut == nullptr)
        return ax_Fail(acName, 10, "NULL input");
    if (nC0 < 0 || nG1 < 0 || nG2 < 0 || (nC0 > 0 && azC0 == nullptr) || (nG1 > 0 && azG1 == nullptr) ||
        (nG2 > 0 && azG2 == nullptr))
        return ax_Fail(acName, 11, "NULL input");
    // What *ppzOut pointed to is not freed here; only the pointer is emptied.
    if (*ppzOut != nullptr) {
        ax_ErrorPush(acName, 0, "Not initialized", __FILE__, __LINE__);
        *ppzOut = nullptr;
    }
    // A missing or non-positive weight starts at 10 for C0 and at 0 for G1 and G2, which leaves
    // those two out of the balance until the loop activates them.
    double wC0 = pdWeightC0 != nullptr && *pdWeightC0 > 0.0 ? *pdWeightC0 : 10.0;
    double wG1 = pdWeightG1 != nullptr && *pdWeightG1 > 0.0 ? *pdWeightG1 : 0.0;
    double wG2 = pdWeightG2 != nullptr && *pdWeightG2 > 0.0 ? *pdWeightG2 : 0.0;
    if (!st_Alloc(static_cast<size_t>(nC0), &s.azSlots))
        return ax_Fail(acName, 20, "ax_calloc");
    // The count is set only after its array exists, since the destructor walks the array by this
    // count.
    s.nC0 = nC0;
    for (int i = 0; i < nC0; ++i)
        gm_InitializeGapTable(&s.azSlots[i]);
    if (!st_Alloc(static_cast<size_t>(nG1), &s.apzG1Cache))
        return ax_Fail(acName, 21, "ax_calloc");
    s.nG1 = nG1;
    if (!st_Alloc(static_cast<size_t>(nG2), &s.apzG2Cache))
        return ax_Fail(acName, 22, "ax_calloc");
    s.nG2 = nG2;

    // W is the surface being worked on. S holds the surface from before the last fitting step, to
    // which an undo returns.
    Surface W = st_CopySurface(pzSurface), S;
    if (!W)
        return ax_Fail(acName, 30, "nfCpyNbf");
    // Curvature needs second derivatives, so G2 curves call for order 3 (degree 2) at least.
    if (nG2 > 0 && st_RaiseOrders(adTol, 3, &W) != 0)
        return ax_Fail(acName, 30, "nfDupNbf");
    double adRange[4] = {0.0, 1.0, 0.0, 1.0};
    bool bMoved = false;
    if (st_ToUnitRange(adTol, W.get(), adRange, &bMoved) != 0)
        return ax_Fail(acName, 30, "gr_NormalizeSurface");
    // The box is ordered u-min, v-min, u-max, v-max, unlike adRange, so entries 0 and 2 each start
    // a (u, v) corner. With u from 0 to 2 and v from 0 to 4, a box of 0, 0, 1, 4 becomes 0, 0,
    // 0.5, 1.
    double adUnitBox[4] = {adBox[0], adBox[1], adBox[2], adBox[3]};
    if (bMoved) {
        st_UvToUnit(adRange, &adUnitBox[0]);
        st_UvToUnit(adRange, &adUnitBox[2]);
    }
    // The bend check compares with the given surface on the same range.
    Surface zOrg;
    if (bMoved) {
        zOrg = st_CopySurface(pzSurface);
        double adOrgRange[4];
        bool bOrgMoved = false;
        if (!zOrg || st_ToUnitRange(adTol, zOrg.get(), adOrgRange, &bOrgMoved) != 0)
            return ax_Fail(acName, 30, "gr_NormalizeSurface");
    }
    // Without a move the given surface serves directly and zOrg stays empty.
    const NF_SURFACE* pzOrg = zOrg ? zOrg.get() : pzSurface;
    st_PreparePatches(W.get());
    // The poles are determined once on the starting surface and restored after each fitting step,
    // because the least squares by itself does not keep them collapsed.
    int iPoleU = 0, iPoleV = 0;
    if (gm_CheckNbfPole(adTol, W.get(), &iPoleU, &iPoleV) != 0)
        return ax_Fail(acName, 31, "gm_CheckNbfPole");
    // The copies keep the counts of the arrays the state frees.
    s.nC0 = s.nG1 = s.nG2 = 0;
    if (st_CopyC0ConstraintCurves(nC0, azC0, &s.azC0) != 0)
        return ax_Fail(acName, 32, "st_CopyC0ConstraintCurves");
    s.nC0 = nC0;
    if (st_CopyG1ConstraintCurves(nG1, azG1, &s.azG1) != 0)
        return ax_Fail(acName, 33, "st_CopyG1ConstraintCurves");
    s.nG1 = nG1;
    if (st_CopyG2ConstraintCurves(nG2, azG2, &s.azG2) != 0)
        return ax_Fail(acName, 34, "st_CopyG2ConstraintCurves");
    s.nG2 = nG2;
    if (st_AlignDirectionOfC0ConstraintCurves(adTol, nC0, s.azC0) != 0)
        return ax_Fail(acName, 35, "st_AlignDirectionOfC0ConstraintCurves");
    // The curve copies have to follow the ranges: ownUv lies on the fitted surface and moves with
    // adRange, neighbourUv lies on the adjoining surface and moves with that surface's own range.
    // This must precede the first measurement, which projects onto the unit square. Curves without
    // an adjoining surface need the first step only.
    for (GM_CONSTRAINT_CURVE* az : {s.azG1, s.azG2}) {
        const int n = az == s.azG1 ? nG1 : nG2;
        for (int i = 0; i < n; ++i) {
            if (bMoved)
                st_UvToUnit(adRange, az[i].ownUv);
            double adNeighbour[4];
            bool bNeighbourMoved = false;
            if (az[i].surface == nullptr)
                continue;
            if (st_ToUnitRange(adTol, az[i].surface, adNeighbour, &bNeighbourMoved) != 0)
                return ax_Fail(acName, az == s.azG1 ? 33 : 34, "gr_NormalizeSurface");
            if (bNeighbourMoved)
                st_UvToUnit(adNeighbour, az[i].neighbourUv);
        }
    }
    // A limit of 0 or below means no time limit. The number of trials is read again after each
    // fitting step, so it may change while the loop runs.
    int iTimeLimit = -1, iMaxTrial = 0;
    gm_GetTimeLimit4FittingSurfaceToConstraintCurves(&iTimeLimit);
    gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&iMaxTrial);
    // The time limit's own clock, which tests can drive.
    const int64_t iStart = st_TimeLimitClockNow();
    const bool bBendCheck = ax_GetSwitch(AX_SW_FIT_SURF_TO_EDGES_GOOD_SRF_QUALITY, nullptr) != 0;

    // Tolerances in the units of the measures, so the G1 entry is in radians.
    const double t[3] = {a, b * M_PI / 180.0, g};
    // In the order clearing, C0, G1, G2. After an undo, clearing and C0 share code 81.
    const int aiTrialCodes[4] = {50, 51, 52, 53}, aiUndoCodes[4] = {81, 81, 83, 84};
    Measure m, p, zBestMeasure;
    Counters c[3];
    int nNoneMet = 0, nFold = 0;
    bool bG1Active = false, bG2Active = false;
    // The best surface measured so far, with its values in zBestMeasure; the two are only set
    // together.
    Surface zBest;

    // Hands a surface over to the caller. A normalised one first gets its original range back, and
    // its cached data is freed before the knots change. The weights are written back only with
    // code 0. If restoring the range fails, *ppzOut stays null and the surface remains with its
    // owner here.
    const auto HandOut = [&](Surface* pz, int iRc) {
        if (bMoved && (nfFreeCachedData(pz->get()) != 0 ||
                       nfChgKnt(adTol, pz->get(), adRange[0], adRange[1], adRange[2], adRange[3]) != 0))
            return ax_Fail(acName, 30, "nfChgKnt");
        *ppzOut = pz->release();
        if (iRc == 0) {
            if (pdWeightC0 != nullptr)
                *pdWeightC0 = wC0;
            if (pdWeightG1 != nullptr)
                *pdWeightG1 = wG1;
            if (pdWeightG2 != nullptr)
                *pdWeightG2 = wG2;
        }
        return iRc;
    };
    // Ends the loop with a logged code and no surface, even when a best one has been remembered.
    const auto Stop = [&](int iRc, const char* acMessage) {
        ax_ErrorPush(acName, iRc, acMessage, __FILE__, __LINE__);
        return iRc;
    };
    const auto Remember = [&](const Measure& z) {
        if (zBest && !z.Beats(zBestMeasure))
            return;
        // Copied before zBest is touched, so a failed copy leaves the previous best and its
        // measure intact.
        Surface zCopy = st_CopySurface(W.get());
        if (!zCopy) {
            ax_Warn(acName, 0, "nfCpyNbf");
            return;
        }
        zBest = std::move(zCopy);
        zBestMeasure = z;
    };

    int32_t k = 0;
    for (; k < iMaxTrial; ++k) {
        ax_ShowProgressInRange(static_cast<int>(static_cast<double>(k) / iMaxTrial * 100.0));
        // Measures what the previous pass fitted, or the prepared starting surface when k is 0.
        if (const int iRc = st_BuildTables(adTol, a, b, g, W.get(), &s, &m, aiTrialCodes))
            return iRc;
        {
            char ac[256];
            if (bG2Active)
                std::snprintf(ac, sizeof ac,
                              "Trial [%ld], Max C0 gap=[%lf/%lf], Max G1 angle=[%lf/%lf], Max G2 gap=[%lf/%lf]",
                              static_cast<long>(k) + 1, m.c0, a, m.g1 * 180.0 / M_PI, b, m.g2Rel, g);
            else if (bG1Active)
                std::snprintf(ac, sizeof ac, "Trial [%ld], Max C0 gap=[%lf/%lf], Max G1 angle=[%lf/%lf]",
                              static_cast<long>(k) + 1, m.c0, a, m.g1 * 180.0 / M_PI, b);
            else
                std::snprintf(ac, sizeof ac, "Trial [%ld], Max C0 gap=[%lf/%lf]", static_cast<long>(k) + 1, m.c0, a);
            st_Show(ac);
        }
        const int L = m.Level();
        if (L == 3) {
            // Everything within tolerance before any fitting step: the prepared surface goes out
            // with its own code, so that the caller can tell this from a converged fit.
            if (k == 0) {
                ax_ErrorClear(acName, GM_FIT_CC_NO_NEED, "No Need to Fit", __FILE__, __LINE__);
                return HandOut(&W, GM_FIT_CC_NO_NEED);
            }
            return HandOut(&W, 0);
        }
        if (L == 1) {
            // A G1 angle beyond 90 degrees is taken as a fold when the tolerance itself is below
            // 90. The fifth such trial stops the loop. A level 1 trial with a smaller angle
            // restarts the count, while trials at other levels leave it unchanged.
            if (b < 90.0 && m.g1 > 0.5 * M_PI) {
                if (++nFold >= 5)
                    return Stop(GM_FIT_CC_FOLDED, "Stop (boundary is folded)");
            } else {
                nFold = 0;
            }
        }
        Remember(m);
        // G1 enters the balance once the C0 gap is met for the first time, and G2 once C0 and G1
        // are both met. They start far below the kind before them: with wC0 = 20, wG1 starts at
        // 2e-6, and with that wG1, wG2 would start at 2e-11. The flags are not taken back, so each
        // start value is set once and only scaled afterwards.
        if (nG1 > 0 && L >= 1 && !bG1Active) {
            bG1Active = true;
            wG1 = wC0 * 1e-7;
        }
        if (nG2 > 0 && L == 2 && !bG2Active) {
            bG2Active = true;
            wG2 = wG1 * 1e-5;
        }
        // The host's callback is put back just long enough to ask whether to stop, then parked
        // again for the rest of the trial. The order matters: with the callback still parked, the
        // question would not reach the host.
        s.RestoreInterrupt();
        if (st_FittingInterrupted())
            return GM_RC_INTERRUPTED;
        if (ax_HasInterruptCallback() != 0)
            s.pfInterrupt = ax_SetInterruptCallback(nullptr);
        // The clock difference is scaled by 1e-9 to the unit of the limit. Time is checked once
        // per trial, so a long fitting step can overrun it.
        if (iTimeLimit > 0 && static_cast<double>(st_TimeLimitClockNow() - iStart) * 1e-9 > iTimeLimit)
            return Stop(GM_FIT_CC_TIME_OUT, "Time Out");

        // The first trial has no predecessor to compare with.
        if (k > 0) {
            c[0].Update(m.c0, p.c0, t[0], 0.05);
            c[1].Update(m.g1, p.g1, t[1], 0.05);
            c[2].Update(m.g2Abs, p.g2Abs, t[2], 0.03);
            // Counts consecutive trials in which C0, G1 and G2 are all missed. While it is above 0
            // the weights are not raised here, as no single kind is then the one holding the
            // others back.
            nNoneMet = !m.c0Met && !m.g1Met && !m.g2Met ? nNoneMet + 1 : 0;
            if ((!m.c0Met && c[0].worse) || (!m.g1Met && c[1].worse) || (!m.g2Met && c[2].worse)) {
                // The last step made things worse than the tolerance allows:
                // back to the surface before it, pushed harder.
                if (!S)
                    return Stop(80, "Illegal Temporary pointer");
                // The tables still describe the rejected surface, so they are rebuilt, and m
                // becomes the measure of the restored one. L keeps the level of the rejected
                // surface and selects the weight to raise.
                W = std::move(S);
                if (const int iRc = st_BuildTables(adTol, a, b, g, W.get(), &s, &m, aiUndoCodes))
                    return iRc;
                (L == 0 ? wC0 : L == 1 ? wG1 : wG2) *= 1.1;
            } else {
                // At most one of C0 and G1 is raised here: G1 when C0 is already met, otherwise
                // C0. A kind that has just risen is left alone.
                if (m.c0Met && !m.g1Met && !c[1].roseNow && nNoneMet == 0)
                    c[1].Raise(&wG1);
                else if (!m.c0Met && !c[0].roseNow && nNoneMet == 0)
                    c[0].Raise(&wC0);
                if (m.c0Met && m.g1Met && !m.g2Met && !c[2].roseNow && nNoneMet == 0)
                    c[2].Raise(&wG2);
            }
        }
        // After an undo this is the restored surface's measure, so the next step is compared with
        // that and not with the rejected one. S is copied before knots are inserted, so an undo
        // also takes back the new knots.
        p = m;
        S = st_CopySurface(W.get());
        if (!S)
            return ax_Fail(acName, 90, "nfCpyNbf");

        // More freedom where the fitting is stuck.
        const bool bStuck = nNoneMet > 1;
        // Knots are added when one of these holds: two trials in a row missed all three kinds,
        // this kind stalled or rose three times running, or it got worse by more than its
        // tolerance.
        const auto NeedsKnots = [&](const Counters& z) {
            return bStuck || z.stalled > 2 || z.worse || z.rising > 2;
        };
        NF_SURFACE* pzNew = nullptr;
        int iRcK = 0, iCodeK = 0;
        // Taken again from m, because an undo may have changed the level since L was computed.
        const int Lk = m.Level();
        if (Lk == 0) {
            if (NeedsKnots(c[0])) {
                // The knot check for C0 gets the C0 tolerance in place of the fitting tolerance.
                const double adTolC0[3] = {adTol[0], adTol[1], a};
                iRcK = st_CheckC0GapAndInsertKnots(adTolC0, W.get(), &s.zC0, &pzNew);
                iCodeK = 91;
                c[0].improving = 0;
            }
            // This comes on top of the earlier raise. From wC0 = 10, the first trial gives 11; a
            // following stalled trial gives 11 * 1.5 * 1.1 = 18.15. After a step that worsened C0
            // it is skipped, the undo having raised a weight already.
            if (!c[0].worse)
                wC0 *= 1.1;
        } else if (Lk == 1) {
            if (NeedsKnots(c[1])) {
                iRcK = st_CheckG1GapAndInsertKnots(adTol, b, W.get(), &s.zG1, c[1].stalledNow ? 1 : 0, &pzNew);
                iCodeK = 92;
                c[1].improving = 0;
            }
            // G1 is not pushed while C0 is rising, as that would cost more of the gap that ranks
            // first. The G2 case below watches C0 and G1 in the same way.
            if (!c[0].roseNow && !c[1].worse)
                wG1 *= 1.1;
        } else if (Lk == 2) {
            if (NeedsKnots(c[2])) {
                iRcK = st_CheckG2GapAndInsertKnots(adTol, W.get(), &s.zG2, c[2].stalledNow ? 1 : 0, &pzNew);
                iCodeK = 92;
                c[2].improving = 0;
            }
            if (!c[0].roseNow && !c[1].roseNow && !c[2].worse)
                wG2 *= 1.1;
        }
        // Takes ownership before the code is looked at, so a surface returned along with an error
        // is released as well.
        Surface zInserted(pzNew);
        if (iRcK == GM_NO_KNOT_INSERTED)
            return GM_NO_KNOT_INSERTED;
        if (iRcK != 0)
            return ax_Fail(acName, iCodeK, "st_CheckC0GapAndInsertKnots");
        // Inserting knots changes neither the shape nor the parameters of a surface, so the tables
        // measured before it still serve the fitting step below.
        if (zInserted)
            W = std::move(zInserted);
        // Only after the knot decision, which reads these counters.
        for (Counters& z : c)
            z.Reset();
        if (nNoneMet > 1)
            nNoneMet = 0;

        NF_SURFACE* pzFit = nullptr;
        // Solves with the tables of W as it stood at the start of the step. R owns the result
        // whatever the code, and the interrupt code is tested first so that it is not reported as
        // a failure.
        const int iRcF = gm_FitSurfaceToConstraintPoints(adTol, W.get(), &s.zC0, wC0, &s.zG1, wG1, &s.zG2, wG2,
                                                         adUnitBox, dFair, GM_FIT_POLICY_AUTOMATIC, &pzFit);
        Surface R(pzFit);
        if (iRcF == GM_RC_INTERRUPTED)
            return GM_RC_INTERRUPTED;
        if (iRcF != 0 || !R)
            return ax_Fail(acName, 93, "gm_FitSurfaceToConstraintPoints");
        // Done before the bend check and the next measurement, so that both see the surface with
        // its poles restored.
        if ((iPoleU != 0 || iPoleV != 0) && gm_MaintainDegenCpt(adTol, iPoleU, iPoleV, R.get()) != 0)
            return ax_Fail(acName, 94, "gm_MaintainDegenCpt");
        if (bBendCheck) {
            int bBad = 0;
            if (gm_CheckSurfaceBendAngle(adTol, 30.0, 2, 1, pzOrg, R.get(), &bBad) != 0)
                return ax_Fail(acName, 95, "gm_CheckSurfaceBendAngle");
            // R is dropped here and the loop ends without a surface.
            if (bBad != 0)
                return Stop(GM_FIT_CC_BENT, "Stop (surface bend)");
        }
        // The fitted surface replaces W unmeasured; S still holds the one before it for an undo.
        W = std::move(R);
        st_PreparePatches(W.get());
        if (gm_CheckNbfRational(adTol, W.get(), nullptr, nullptr) != 0)
            return ax_Fail(acName, 96, "gm_CheckNbfRational");
        gm_GetMaxTrial4FittingSurfaceToConstraintCurves(&iMaxTrial);
    }

    // The trials are used up. The last fitting step has not been measured
    // yet: a surface that meets everything is the converged one, otherwise
    // the best one measured goes out.
    s.RestoreInterrupt();
    // With k = 0 there was no trial and hence nothing new to measure.
    if (k > 0 && st_BuildTables(adTol, a, b, g, W.get(), &s, &m, aiTrialCodes) == 0) {
        if (m.Level() == 3)
            return HandOut(&W, 0);
        Remember(m);
    } else {
        ax_Warn(acName, 0, "st_BuildTables");
    }
    ax_ErrorClear(acName, GM_FIT_CC_NOT_CONVERGED, "Did not converge", __FILE__, __LINE__);
    // zBest is empty when no trial ran or no copy succeeded; W goes out then.
    return HandOut(zBest ? &zBest : &W, GM_FIT_CC_NOT_CONVERGED);
}

// Prepares a working copy, runs the loop without weights in or out, and reduces its codes. Stops
// with a meaning of their own pass through, the rest becomes 52.
int gm_FitSurfaceToConstraintCurves2(const double adTol[3], double a, double b, double g, const NF_SURFACE* pzSurface,
                                     int nC0, const GM_CONSTRAINT_CURVE* azC0, int nG1,
                                     const GM_CONSTRAINT_CURVE* azG1, int nG2, const GM_CONSTRAINT_CURVE* azG2,
                                     const double adBox[4], double dFair, int iOption, NF_SURFACE** ppzOut)
{
    static const char* const acName = "gm_FitSurfaceToConstraintCurves2";
    if (adTol == nullptr || pzSurface == nullptr || ppzOut == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    if (*ppzOut != nullptr) {
        ax_ErrorPush(acName, 0, "Not initialized", __FILE__, __LINE__);
        *ppzOut = nullptr;
    }
    Surface zWork = st_CopySurface(pzSurface);
    if (!zWork)
        return ax_Fail(acName, 20, "nfCpyNbf");
    if (st_CheckSurfaceAllFlags(adTol, zWork.get()) != 0)
        return ax_Fail(acName, 21, "st_CheckSurfaceAllFlags");
    if (dFair > adTol[1]) {
        int32_t iOrdU = 0, iOrdV = 0;
        // The orders are read before the raise, because they tell afterwards whether zWork was
        // replaced. Only then do its flags have to be decided again.
        if (nfGetInt(zWork.get(), &iOrdU, &iOrdV, nullptr, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 25, "nfGetInt");
        if (const int iRc = st_RaiseOrders(adTol, 4, &zWork))
            return ax_Fail(acName, 25 + iRc, "nfDupNbf");
        if ((iOrdU < 4 || iOrdV < 4) && st_CheckSurfaceAllFlags(adTol, zWork.get()) != 0)
            return ax_Fail(acName, 21, "st_CheckSurfaceAllFlags");
    }
    NF_SURFACE* pzFit = nullptr;
    const int iRc = st_FitSurfaceToConstraintCurves(adTol, a, b, g, zWork.get(), nC0, azC0, nG1, azG1, nG2, azG2, adBox,
                                                    dFair, iOption, nullptr, nullptr, nullptr, &pzFit);
    // The loop also hands out a surface with the codes for no need and not converged. This owner
    // releases it on return, so *ppzOut is filled for code 0 only.
    Surface zFit(pzFit);
    switch (iRc) {
    case 0:
        *ppzOut = zFit.release();
        return 0;
    case GM_FIT_CC_NO_NEED:
    case GM_FIT_CC_NOT_CONVERGED:
    case GM_FIT_CC_TIME_OUT:
    case GM_FIT_CC_BENT:
    case GM_FIT_CC_FOLDED:
    case GM_RC_INTERRUPTED:
        return iRc;
    default:
        return ax_Fail(acName, 52, kLoopName);
    }
}

int gm_FitSurfaceToConstraintCurves(const double adTolA[4], const NF_SURFACE* pzSurface, int nC0,
                                    const GM_CONSTRAINT_CURVE* azC0, int nG1, const GM_CONSTRAINT_CURVE* azG1,
                                    int nG2, const GM_CONSTRAINT_CURVE* azG2, const double adBox[4], double dFair,
                                    int iOption, NF_SURFACE** ppzOut)
{
    // Checked here because the call below already reads entries 2 and 3. The first three entries
    // double as the adTol of the next form.
    if (adTolA == nullptr)
        return ax_Fail("gm_FitSurfaceToConstraintCurves", 1, "NULL input");
    return gm_FitSurfaceToConstraintCurves2(adTolA, adTolA[2], adTolA[3], 0.01, pzSurface, nC0, azC0, nG1, azG1, nG2,
                                            azG2, adBox, dFair, iOption, ppzOut);
}

namespace {

// Logs the code under the entry's name. Stops such as no need to fit or not converged are non-zero
// and get logged too.
int st_Narrow(const char* acName, int iRc)
{
    if (iRc != 0)
        ax_ErrorPush(acName, iRc, "gm_FitSurfaceToConstraintCurves", __FILE__, __LINE__);
    return iRc;
}

} // namespace

// G1 and G2 go in as a count of 0 with a null array, which the loop accepts; a null array is
// rejected only with a positive count.
int gm_FitSurfaceToConstraintCurves_C0(const double adTolA[4], const NF_SURFACE* pzSurface, int nC0,
                                       const GM_CONSTRAINT_CURVE* azC0, const double adBox[4], double dFair,
                                       NF_SURFACE** ppzOut)
{
    return st_Narrow("gm_FitSurfaceToConstraintCurves_C0",
                     gm_FitSurfaceToConstraintCurves(adTolA, pzSurface, nC0, azC0, 0, nullptr, 0, nullptr, adBox,
                                                     dFair, 2, ppzOut));
}

// As above with G1 curves added; G2 has no points and so counts as met.
int gm_FitSurfaceToConstraintCurves_C0_G1(const double adTolA[4], const NF_SURFACE* pzSurface, int nC0,
                                          const GM_CONSTRAINT_CURVE* azC0, int nG1, const GM_CONSTRAINT_CURVE* azG1,
                                          const double adBox[4], double dFair, NF_SURFACE** ppzOut)
{
    return st_Narrow("gm_FitSurfaceToConstraintCurves_C0_G1",
                     gm_FitSurfaceToConstraintCurves(adTolA, pzSurface, nC0, azC0, nG1, azG1, 0, nullptr, adBox,
                                                     dFair, 2, ppzOut));
}

// All three kinds; the G2 tolerance is the fixed 0.01 of the general entry, as adTolA has no place
// for one.
int gm_FitSurfaceToConstraintCurves_C0_G1_G2(const double adTolA[4], const NF_SURFACE* pzSurface, int nC0,
                                             const GM_CONSTRAINT_CURVE* azC0, int nG1,
                                             const GM_CONSTRAINT_CURVE* azG1, int nG2,
                                             const GM_CONSTRAINT_CURVE* azG2, const double adBox[4], double dFair,
                                             NF_SURFACE** ppzOut)
{
    return st_Narrow("gm_FitSurfaceToConstraintCurves_C0_G1_G2",
                     gm_FitSurfaceToConstraintCurves(adTolA, pzSurface, nC0, azC0, nG1, azG1, nG2, azG2, adBox, dFair,
                                                     2, ppzOut));
}
