/*
 * Fits a copy of the start surface to curves and points in rounds, until the gaps fall below the
 * tolerances or a limit, a lack of progress or a shape check ends the search. A round measures the
 * current surface into a gap table, may step back to an earlier surface, derives a fitting table,
 * refines the base surface and refits it. One st_Work owns the surfaces, curve copies and tables;
 * surfaces change slots through st_Take and st_Replace, so an early return frees what is left. The
 * weight, the last gap and the saved surface carry over between rounds.
 */
#include "vuq_geometry/fitting_points/gm_FitSurfaceToCurvesAndPointsEachTol.h"

#include "vuq_geometry/fitting_points/KgmFitSurfaceToCurveAndPointUtil.h"
#include "vuq_geometry/fitting_points/gm_CopyGapTable.h"
#include "vuq_geometry/fitting_points/st_CurvePointFitInsertion.h"
#include "vuq_geometry/fitting_points/st_CurvePointFitRounds.h"
#include "vuq_geometry/fitting_points/st_CurvePointFitTables.h"
#include "vuq_geometry/fitting_points/st_CurvePointFitTriangle.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/fitting/gm_CheckPole2KeepOriginalPosition.h"
#include "vuq_geometry/interface/fitting/gm_CheckSurfaceBendAngle.h"
#include "vuq_geometry/interface/fitting/gm_EvaluateFittingSurface.h"
#include "vuq_geometry/interface/fitting/gm_GetNbfAllKnot.h"
#include "vuq_geometry/interface/fitting/gm_IsWorseSurfaceInCurvature.h"
#include "vuq_geometry/interface/fitting/gm_MaintainDegenCpt.h"
#include "vuq_geometry/interface/fitting/gm_PrepareConstraintPntToFit2.h"
#include "vuq_geometry/interface/fitting/st_FittingArrays.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

namespace KgmCurvePointFit {

namespace {

const char* const kName = "gm_FitSurfaceToCurvesAndPointsWithRespectiveTol";
// Stepping back past this weight ends the call, while the runaway guard clamps to it.
constexpr double kWeightLimit = 15.0;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Everything one call owns; whatever is still held at the end is freed.
struct st_Work {
    // The surface measured at the top of a round. It is null from step 14, when it becomes pzBase,
    // until step 22 puts the accepted fit here.
    NF_SURFACE* pzCur = nullptr;
    // Copy of the surface as measured in this round, before control points or knots go in. R0 is
    // its gap, and the two must change together.
    NF_SURFACE* pzSave = nullptr;
    // Best intermediate surface within the acceptance tolerance; HandOut passes it to the caller.
    NF_SURFACE* pzKeep = nullptr;
    // The base of the last fit, held for one comparison in the next round and then freed.
    NF_SURFACE* pzPrevBase = nullptr;
    // The surface this round's fit starts from; knots are inserted into it.
    NF_SURFACE* pzBase = nullptr;
    // The refit until it has passed the pole and shape steps.
    NF_SURFACE* pzFit = nullptr;
    // Copies of the caller's curves, since AlignCurves gets them as writable and the caller's must
    // stay as they are.
    std::vector<NW_CURVE*> vCrvOn, vCrv;
    // zG holds the measured gaps of the current surface, zT the targets given to the fit, and zM
    // the mid-edge points of the triangulation.
    GR_GAP_TABLE zG{}, zT{}, zM{};
    st_Work()
    {
        gm_InitializeGapTable(&zG);
        gm_InitializeGapTable(&zT);
        gm_InitializeGapTable(&zM);
    }
    ~st_Work()
    {
        for (NF_SURFACE** pp : {&pzCur, &pzSave, &pzKeep, &pzPrevBase, &pzBase, &pzFit})
            if (*pp != nullptr)
                nfFreNbf(pp);
        for (NW_CURVE*& p : vCrvOn)
            if (p != nullptr)
                nwFreNbs(&p);
        for (NW_CURVE*& p : vCrv)
            if (p != nullptr)
                nwFreNbs(&p);
        gm_DiscardGapTable(&zG);
        gm_DiscardGapTable(&zT);
        gm_DiscardGapTable(&zM);
    }
    st_Work(const st_Work&) = delete;
    st_Work& operator=(const st_Work&) = delete;
};

// Frees the old surface unless it is the new one, so replacing a slot by itself does no harm. A
// null pzNew just empties the slot.
void st_Replace(NF_SURFACE** ppzOld, NF_SURFACE* pzNew)
{
    if (*ppzOld != nullptr && *ppzOld != pzNew)
        nfFreNbf(ppzOld);
    *ppzOld = pzNew;
}

// Empties the slot as it hands the surface on, so ~st_Work can't free a surface that now belongs
// elsewhere.
NF_SURFACE* st_Take(NF_SURFACE** pp)
{
    NF_SURFACE* p = *pp;
    *pp = nullptr;
    return p;
}

// Largest distance between the surface at the entries' (u, v) and their
// targets; entries whose evaluation fails are passed over.
double st_MaxDist(const double adTol[3], const NF_SURFACE* pz, int32_t n, const double* pdUv, const double* pdTarget)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dMax = 0.0;
    for (int32_t k = 0; k < n; ++k) {
        double adS[3];
        if (nfGtPtVc(&zTol, 0, pdUv[2 * k], pdUv[2 * k + 1], pz, adS, nullptr, nullptr) == 0)
            dMax = std::max(dMax, st_Dist(adS, pdTarget + 3 * k));
    }
    return dMax;
}

double st_MaxDist(const double adTol[3], const NF_SURFACE* pz, const GR_GAP_TABLE& z)
{
    // An empty table counts as distance 0.
    return z.count > 0 ? st_MaxDist(adTol, pz, z.count, z.uvs, gm_GapCurvePoints(&z)) : 0.0;
}

// The pole boundaries named by the keep flags (1 start, 2 end, 3 both; u
// flags for the boundaries u = start and u = end) go back onto the start
// surface's pole point, weights kept. 0; 1 a pole point of the start
// surface or a control point could not be read or written.
int st_KeepPolesOnStart(const double adTol[3], int iKeepU, int iKeepV, const NF_SURFACE* pzInit, NF_SURFACE* pz)
{
    for (int d = 0; d < 2; ++d) {
        const int iKeep = d == 0 ? iKeepU : iKeepV;
        for (int iSide = 0; iSide < 2; ++iSide) {
            // Bit 0 is the start side and bit 1 the end side, so a flag of 3 runs both.
            if ((iKeep & (1 << iSide)) == 0)
                continue;
            // The last row is looked up for each surface on its own, because the fitted one may
            // have gained control points.
            const int iInitRow = iSide == 0 ? 0 : (d == 0 ? pzInit->ucpnt : pzInit->vcpnt) - 1;
            const int iRow = iSide == 0 ? 0 : (d == 0 ? pz->ucpnt : pz->vcpnt) - 1;
            double adPole[4];
            // One control point stands for the whole boundary, which is a single point at a pole.
            // A weight near zero is refused because of the division below.
            if (ac_GetNbfCntrolPoint(pzInit, d == 0 ? iInitRow : 0, d == 0 ? 0 : iInitRow, adPole) != 0 ||
                std::fabs(adPole[3]) < adTol[1])
                return 1;
            const int n = d == 0 ? pz->vcpnt : pz->ucpnt;
            for (int k = 0; k < n; ++k) {
                const int iU = d == 0 ? iRow : k, iV = d == 0 ? k : iRow;
                double ad[4];
                if (ac_GetNbfCntrolPoint(pz, iU, iV, ad) != 0)
                    return 1;
                // Control points carry their weight multiplied in. A pole stored as (2, 4, 6, 2)
                // is the point (1, 2, 3); a control point of weight 0.5 there becomes (0.5, 1,
                // 1.5, 0.5).
                const double adNew[4] = {adPole[0] / adPole[3] * ad[3], adPole[1] / adPole[3] * ad[3],
                                         adPole[2] / adPole[3] * ad[3], ad[3]};
                if (ac_SetNbfCntrolPoint(pz, iU, iV, adNew) != 0)
                    return 1;
            }
        }
    }
    return 0;
}

} // namespace

// Runs the set-up once and then the rounds. A failing step returns its own number, 2 to 30, and an
// exception 99. GM_FIT_CP_START_MEETS comes back without a surface, while the limit, no-progress,
// shape and met results come with one in ppzNbfOut that the caller then owns.
int st_FitSurfaceToCurvesAndPoints(const st_FitLimits& zLimits, const double* pdTol, double dCurveTol,
                                   double dAcceptTol, double dPointTol, const NF_SURFACE* pzNbfInit, int nCurve,
                                   NW_CURVE* const* ppzCurveOnSrf, NW_CURVE* const* ppzCurve, int nPoint,
                                   const double* pPointOnSrf, const double* pPoint, const double* pPointUv,
                                   double dFlexibility, int bKeepCurveState, int bCheckShape, int bRaiseOrder,
                                   int iConstraintType, NF_SURFACE** ppzNbfOut, NF_SURFACE** ppzNbfAccept,
                                   double* pdFirstGap, double* pdGap, double* pdAcceptGap, int iMode,
                                   int nCurvePoint, const double* pCurvePointOnSrf, const double* pCurvePoint,
                                   const double* pCurvePointUv)
{
    // 1. Start weight.
    double w = 0.1 + 0.9 * (1.0 - dFlexibility);
    // Flexibility 0 gives weight 1 and flexibility 1 gives 0.1; the clamps only matter outside
    // that range. Flexibility 0.5 gives 0.55, which points then halve to 0.275.
    if (iMode == 1)
        w = std::max(w, 0.1);
    else
        w = std::min(w, 1.0);
    // Used only by the target correction of step 15.
    double dRate = dFlexibility;
    if (nPoint >= 1)
        w *= 0.5;
    else
        dRate = dFlexibility * 0.5;
    // Written as a negation so that a NaN also ends up as 1. Flexibility 2 outside mode 1 gives
    // -0.8 and lands here too.
    if (!(w > 0.0))
        w = 1.0;
    // 2. Outputs.
    if (ppzNbfOut == nullptr)
        return ax_Fail(kName, GM_FIT_CP_NULL_OUTPUT, "NULL_Input");
    // The old pointer is reported and cleared but not freed.
    if (*ppzNbfOut != nullptr) {
        ax_ErrorClear(kName, 0, "Not_Initiallized", __FILE__, __LINE__);
        *ppzNbfOut = nullptr;
    }
    // Cleared before the input check, so a refused call leaves no stale pointer behind.
    if (ppzNbfAccept != nullptr)
        *ppzNbfAccept = nullptr;
    // At least one curve, point or curve point is needed, and each announced count needs its
    // arrays.
    if (pdTol == nullptr || pzNbfInit == nullptr || nCurve < 0 || nPoint < 0 || nCurvePoint < 0 ||
        (nCurve > 0 && (ppzCurveOnSrf == nullptr || ppzCurve == nullptr)) ||
        (nPoint > 0 && (pPointOnSrf == nullptr || pPoint == nullptr)) ||
        (nCurvePoint > 0 && (pCurvePointOnSrf == nullptr || pCurvePoint == nullptr)) ||
        (nCurve == 0 && nPoint == 0 && nCurvePoint == 0))
        return ax_Fail(kName, GM_FIT_CP_NULL_OUTPUT, "NULL_Input");
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        // Lives inside the guarded lambda, so its destructor also runs when an exception ends the
        // call.
        st_Work z;
        const ZB_TOL zTol{pdTol[0], pdTol[1], pdTol[2]};
        // Records the callee's code but returns the step's number, so the caller sees which step
        // failed.
        const auto Fail = [&](int iCode, int iRc, const char* acCallee) {
            ax_ErrorPush(kName, iRc, acCallee, __FILE__, __LINE__);
            return iCode;
        };
        // 3. The current surface, orders raised on demand.
        if (const int iRc = nfCpyNbf(pzNbfInit, &z.pzCur))
            return Fail(2, iRc, "nfCpyNbf");
        if (bRaiseOrder) {
            for (int d = 0; d < 2; ++d) {
                int32_t aiOrd[2] = {0, 0};
                if (const int iRc = nfGetInt(z.pzCur, &aiOrd[0], &aiOrd[1], nullptr, nullptr, nullptr, nullptr))
                    return Fail(3 + d, iRc, "nfGetInt");
                // Only orders below 4 are raised; higher ones stay as they are.
                if (aiOrd[d] >= 4)
                    continue;
                NF_SURFACE* pzRaised = nullptr;
                const int iRc = nfDupNbf(&zTol, d, 4, z.pzCur, &pzRaised);
                if (iRc != 0 || pzRaised == nullptr)
                    return Fail(3 + d, iRc, "nfDupNbf");
                st_Replace(&z.pzCur, pzRaised);
            }
        }
        // 4. Poles.
        int iPoleU = 0, iPoleV = 0;
        // The flags come from the surface with raised orders, the one that gets fitted, and are
        // used again after each refit.
        if (const int iRc = gm_CheckNbfPole(pdTol, z.pzCur, &iPoleU, &iPoleV))
            return Fail(5, iRc, "gm_CheckNbfPole");
        // 5. Curve copies.
        const size_t nSlot = static_cast<size_t>(nCurve) + 2;
        GroupState zGroups, zGroups0;
        // Filled with null first, so a failure halfway through the copies leaves slots that
        // ~st_Work can skip.
        z.vCrvOn.assign(static_cast<size_t>(nCurve), nullptr);
        z.vCrv.assign(static_cast<size_t>(nCurve), nullptr);
        for (int c = 0; c < nCurve; ++c) {
            if (ppzCurve[c] == nullptr)
                return Fail(13, 0, "nwCpyNbs");
            if (const int iRc = nwCpyNbs(ppzCurve[c], &z.vCrv[static_cast<size_t>(c)]))
                return Fail(13, iRc, "nwCpyNbs");
            if (ppzCurveOnSrf[c] == nullptr)
                return Fail(14, 0, "nwCpyNbs");
            if (const int iRc = nwCpyNbs(ppzCurveOnSrf[c], &z.vCrvOn[static_cast<size_t>(c)]))
                return Fail(14, iRc, "nwCpyNbs");
        }
        // 6. Chains, and the poles the curves pin to the start surface.
        int iKeepU = 0, iKeepV = 0;
        if (nCurve > 0) {
            if (const int iRc =
                    KgmFitSurfaceToCurveAndPointUtil::AlignCurves(pdTol, nCurve, z.vCrvOn.data(), z.vCrv.data()))
                return Fail(15, iRc, "KgmFitSurfaceToCurveAndPointUtil::AlignCurves");
            // If this check fails, the fit goes on with no pole pinned.
            if (gm_CheckPole2KeepOriginalPosition(pdTol, pzNbfInit, iPoleU, iPoleV, nCurve, z.vCrv.data(), &iKeepU,
                                                  &iKeepV) != 0)
                iKeepU = iKeepV = 0;
        }
        // 7. Start time.
        const auto tStart = std::chrono::steady_clock::now();
        const auto Elapsed = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
        };
        // 8. Parameters of the points on the start surface.
        NF_SURFACE* pzInitMutable = const_cast<NF_SURFACE*>(pzNbfInit);  // nfcSfPrp0 does not change it
        // Fills one (u, v) pair per point. Pairs given by the caller are taken as they are;
        // without them each point is projected onto the start surface.
        const auto Params = [&](int32_t n, const double* pdOn, const double* pdUv, std::vector<double>* pv,
                                int iCode) {
            pv->assign(2 * static_cast<size_t>(n), 0.0);
            for (int32_t i = 0; i < n; ++i) {
                if (pdUv != nullptr) {
                    (*pv)[2 * i] = pdUv[2 * i];
                    (*pv)[2 * i + 1] = pdUv[2 * i + 1];
                    continue;
                }
                double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
                int iSt = 0;
                // Only a positive code counts as failure; zero and negative codes keep the
                // parameters found.
                if (const int iRc = nfcSfPrp0(pzInitMutable, pdOn + 3 * i, adFoot, &u, &v, &d, &iSt); iRc > 0)
                    return Fail(iCode, iRc, "nfSfPrp0");
                (*pv)[2 * i] = u;
                (*pv)[2 * i + 1] = v;
            }
            return 0;
        };
        std::vector<double> vPointUv, vCurvePointUv;
        if (const int iRc = Params(nPoint, pPointOnSrf, pPointUv, &vPointUv, 16))
            return iRc;
        if (const int iRc = Params(nCurvePoint, pCurvePointOnSrf, pCurvePointUv, &vCurvePointUv, 17))
            return iRc;
        // 9. Triangulation of the targets and the mid-edge table.
        {
            // The triangulation takes parameters as triples, so each pair is padded with a zero.
            std::vector<double> vUv3;
            for (int32_t i = 0; i < nPoint; ++i)
                vUv3.insert(vUv3.end(), {vPointUv[2 * i], vPointUv[2 * i + 1], 0.0});
            st_MultiTriangle zTri;
            // Works with the caller's curves, not the aligned copies, and knows nothing of the
            // curve points. Its table zM only joins the fit in rounds 0 to 2.
            st_CreateMultiTriangle(pdTol, pzNbfInit, nCurve, ppzCurveOnSrf, ppzCurve, nPoint, pPointOnSrf, pPoint,
                                   vUv3.data(), &zTri);
            CreateGapTable(zTri, pzNbfInit, &z.zM);
        }
        // Measures a given surface against the same targets each time; only the surface, the
        // outputs and the parity of the round vary. Steps that swap the surface call it again, so
        // that zG, zGroups and R describe the same surface.
        const auto Measure = [&](NF_SURFACE* pz, int k, GR_GAP_TABLE* pzOut, GroupState* pzGs) {
            return st_PrepareAllGapTable(pdTol, dCurveTol, nCurve, z.vCrvOn.data(), z.vCrv.data(), nPoint, k % 2,
                                         pPointOnSrf, pPoint, vPointUv, nCurvePoint, pCurvePointOnSrf, pCurvePoint,
                                         vCurvePointUv, pzNbfInit, pz, pzOut, pzGs, iMode);
        };
        // Entries of the curve groups and the curve-tolerance group come
        // first in a measured table; the points follow.
        const auto CurveEntries = [&](const GroupState& g) {
            // With groups of 5 and 7 for two curves and 4 entries for the curve points this gives
            // 16, so entries from 16 on are points.
            int64_t n = 0;
            for (int c = 0; c < nCurve; ++c)
                n += g.vCount[static_cast<size_t>(c)];
            if (nCurvePoint > 0)
                n += g.vCount[static_cast<size_t>(nCurve)];
            return n;
        };
        const auto Converged = [&](const GR_GAP_TABLE& g, const GroupState& gs) {
            // Without curves every target answers to the curve tolerance.
            if (nCurve == 0)
                return g.largestGap < dCurveTol;
            // Capped by the table size, so the split between curves and points stays inside the
            // table.
            const int64_t nC = std::min<int64_t>(CurveEntries(gs), g.count);
            double dRc = 0.0, dRp = 0.0;
            // The conditional picks which maximum to raise: dRc for entries before nC, dRp for the
            // rest.
            for (int64_t i = 0; i < g.count; ++i)
                (i < nC ? dRc : dRp) = std::max(i < nC ? dRc : dRp, gm_GapValues(&g)[i]);
            return dRc < dCurveTol && dRp < dPointTol;
        };
        // Calls one of two solvers. The second has its errors cleared here, since its callers go
        // on with another attempt; the first leaves them to the caller.
        const auto Fit = [&](double dW, NF_SURFACE* pzBase, int32_t n, const double* pdUv, const double* pdT,
                             bool bSecond, NF_SURFACE** ppzOut) {
            *ppzOut = nullptr;
            if (!bSecond)
                return gm_EvaluateFittingSurface(pdTol, dW, pzBase, n, pdUv, pdT, ppzOut);
            const int iRc = gm_EvaluateFittingSurface2(pdTol, 0.0, dW, pzBase, n, pdUv, pdT, ppzOut);
            if (iRc < 0)
                erClear();
            else if (iRc > 0)
                ax_ErrorClear(kName, iRc, "gm_EvaluateFittingSurface2", __FILE__, __LINE__);
            return iRc;
        };

        // R is the gap of the current surface and R0 that of the saved one. dRatio stays -1 until
        // there is a previous gap to divide by, so the stagnation test can't fire early.
        double R = 0.0, R0 = 0.0, dFirst = 0.0, dRatio = -1.0, dKeptGap = 0.0;
        // Gets one gap per round, so index k is this round's gap as first measured.
        std::vector<double> vHistory;
        // bKnotFlag remembers that the last stagnation inserted knots. iStop is 1 for no progress
        // and 2 for a failed shape check.
        bool bKnotFlag = false, bRoundLimit = false;
        int iCurvState = -1, iStop = 0, k = 0;
        // Passes ownership of the surface, and of the kept one if the caller asked for it. Without
        // ppzNbfAccept the kept one stays in z and is freed.
        const auto HandOut = [&](NF_SURFACE* pzOut, double dGap) {
            *ppzNbfOut = pzOut;
            if (pdGap != nullptr)
                *pdGap = dGap;
            if (ppzNbfAccept != nullptr && z.pzKeep != nullptr)
                *ppzNbfAccept = st_Take(&z.pzKeep);
        };
        for (;; ++k) {
            // 1, 2. Round limit; measuring.
            if (k >= zLimits.nRoundLimit) {
                // Breaks before measuring, so the last fit has no gap yet; the code after the loop
                // makes up for that.
                bRoundLimit = true;
                break;
            }
            if (const int iRc = Measure(z.pzCur, k, &z.zG, &zGroups))
                return Fail(18, iRc, "st_PrepareAllGapTable");
            R = z.zG.largestGap;
            vHistory.push_back(R);
            // 3. First round; comparison with the base of the last fit.
            if (k == 0) {
                dFirst = R;
                if (pdFirstGap != nullptr)
                    *pdFirstGap = R;
                // The state of the start surface, against which step 5 compares the groups of
                // later rounds.
                zGroups0 = zGroups;
            }
            // The last fit made things worse. Its base, with the control points and knots added
            // but not refitted, is measured too and takes over if its gap is smaller.
            if (k > 1 && R > R0 + pdTol[0] && z.pzPrevBase != nullptr) {
                st_AutoCurveGap zCmp;
                GroupState zGsCmp;
                const int iRc = Measure(z.pzPrevBase, k, zCmp.Get(), &zGsCmp);
                if (iRc != 0) {
                    ax_ErrorClear(kName, iRc, "st_PrepareAllGapTable", __FILE__, __LINE__);
                } else if (zCmp.Get()->largestGap < R) {
                    st_Replace(&z.pzCur, st_Take(&z.pzPrevBase));
                    // The table goes with its surface; zCmp then frees the old one. The groups and
                    // R follow for the same reason.
                    std::swap(z.zG, *zCmp.Get());
                    zGroups = zGsCmp;
                    R = z.zG.largestGap;
                }
            }
            if (z.pzPrevBase != nullptr)
                nfFreNbf(&z.pzPrevBase);
            // 4. Convergence.
            if (Converged(z.zG, zGroups))
                break;
            // 5. An intermediate surface within the acceptance tolerance.
            if (dCurveTol < dAcceptTol && dAcceptTol < dFirst && R < dAcceptTol &&
                (z.pzKeep == nullptr || R < dKeptGap)) {
                bool bLost = false;
                for (size_t s = 0; !bKeepCurveState && s <= static_cast<size_t>(nCurve) && s < nSlot; ++s)
                    bLost = bLost || (zGroups.vFlag[s] && !zGroups0.vFlag[s]);
                if (!bLost) {
                    // A copy, because z.pzCur goes on into the next fit. dKeptGap then lets only a
                    // smaller gap replace it.
                    NF_SURFACE* pzCopy = nullptr;
                    if (const int iRc = nfCpyNbf(z.pzCur, &pzCopy))
                        return Fail(19, iRc, "nfCpyNbf");
                    st_Replace(&z.pzKeep, pzCopy);
                    dKeptGap = R;
                    if (pdAcceptGap != nullptr)
                        *pdAcceptGap = R;
                }
            }
            // 6. Time limit.
            if (zLimits.dTimeLimit > 0.0 && Elapsed() > zLimits.dTimeLimit - 0.1) {
                // The limit is in seconds and is taken 0.1 early: a limit of 10 stops at the first
                // check past 9.9. Zero or less switches it off. The check runs once per round, so
                // a fit under way is not cut short.
                HandOut(st_Take(&z.pzCur), R);
                ax_ErrorClear(kName, GM_FIT_CP_LIMIT, "Time Out", __FILE__, __LINE__);
                return GM_FIT_CP_LIMIT;
            }
            // 7. Progress control.
            bool bInsertKnots = false;
            if (k > 0) {
                // A gap more than doubled means that the fit ran off. The saved surface returns
                // and the weight grows by 1.5. From 0.55, nine such steps reach 14.05 and the
                // tenth, at 15.55, passes the limit.
                if (R > 2.0 * R0) {
                    if (z.pzSave == nullptr)
                        return Fail(20, 0, "pzNbfSave NULL");
                    st_Replace(&z.pzCur, st_Take(&z.pzSave));
                    gm_DiscardGapTable(&z.zG);
                    w += 1.5;
                    if (w > kWeightLimit) {
                        // The surface is the saved one, so its gap is R0 and not the R of the
                        // rejected fit.
                        HandOut(st_Take(&z.pzCur), R0);
                        ax_ErrorClear(kName, GM_FIT_CP_LIMIT, "Can not move anymore", __FILE__, __LINE__);
                        return GM_FIT_CP_LIMIT;
                    }
                    // The old table belonged to the rejected fit, and the steps below need the
                    // gaps of the restored surface.
                    if (const int iRc = Measure(z.pzCur, k, &z.zG, &zGroups))
                        return Fail(21, iRc, "st_PrepareAllGapTable");
                    R = z.zG.largestGap;
                } else if (R < R0 && R0 - R < pdTol[2] * 0.5) {
                    // The gap shrank by less than half of pdTol[2]. The weight is halved, and
                    // knots go in only if the last stagnation did not insert any, so two
                    // stagnations in a row don't both add knots.
                    w *= 0.5;
                    if (bKnotFlag)
                        bKnotFlag = false;
                    else
                        bInsertKnots = true;
                }
            }
            // 8, 9. The fitting table.
            std::vector<int> vCount = zGroups.vCount;
            gm_DiscardGapTable(&z.zT);
            // Types 2 and 1 derive the targets from the measured table; any other value fits to a
            // plain copy. vCount is a copy as well, so zGroups keeps the counts of zG that step 13
            // needs.
            if (iConstraintType == 2) {
                if (const int iRc = gm_PrepareConstraintPntToFit2(pdTol, z.pzCur, &z.zG, &z.zT))
                    return Fail(22, iRc, "gm_PrepareConstraintPntToFit2");
            } else if (iConstraintType == 1) {
                if (const int iRc = KgmFitSurfaceToCurveAndPointUtil::PrepareConstraintPntToFit1(
                        pdTol, dCurveTol, z.pzCur, nCurve, vCount.data(), &z.zG, &z.zT))
                    return Fail(23, iRc, "KgmFitSurfaceToCurveAndPointUtil::PrepareConstraintPntToFit1");
            } else if (const int iRc = gm_CopyGapTable(&z.zG, &z.zT)) {
                return Fail(22, iRc, "gm_CopyGapTable");
            }
            // 10 to 12.
            const double U = z.zG.largestGap;
            // Must come before R0 is set to U below, or the ratio would be 1 each time. A gap of
            // 0.19 after 0.20 gives 0.95.
            if (R0 > pdTol[1])
                dRatio = U / R0;
            {
                NF_SURFACE* pzCopy = nullptr;
                if (const int iRc = nfCpyNbf(z.pzCur, &pzCopy))
                    return Fail(24, iRc, "nfCpyNbf");
                // Saved before control points go in, so stepping back also undoes the refinement.
                st_Replace(&z.pzSave, pzCopy);
            }
            int32_t nu = 0, nv = 0;
            if (const int iRc = ac_GetNbfNumCpt(z.pzCur, 0, &nu))
                return Fail(25, iRc, "ac_GetNbfNumCpt");
            if (const int iRc = ac_GetNbfNumCpt(z.pzCur, 1, &nv))
                return Fail(26, iRc, "ac_GetNbfNumCpt");
            R0 = U;
            // 13. Control points where runs of targets stay out.
            const size_t kz = static_cast<size_t>(k);
            // From round 1 on, small grids are checked each time. At 400 control points or more,
            // such as 20 by 20, the gap must also have stalled: 0.098 after 0.100 two rounds
            // earlier passes, as it is above 0.095.
            if (k > 0 && (static_cast<int64_t>(nu) * nv < 400 || (k > 1 && vHistory[kz] > 0.95 * vHistory[kz - 2]))) {
                NF_SURFACE* pzNew = nullptr;
                int bNothing = 1;
                if (const int iRc = st_CheckDistances(pdTol, dCurveTol, z.pzCur, &z.zG, nCurve, zGroups.vCount,
                                                      &pzNew, &bNothing, iMode))
                    return Fail(27, iRc, "st_CheckDistances");
                // With bNothing set and the gap still above 90 percent of the last one, another
                // round is not tried. z.pzCur is still in place here, so it can be handed out with
                // its own gap.
                if (bNothing && dRatio > 0.9) {
                    if (pzNew != nullptr)
                        nfFreNbf(&pzNew);
                    iStop = 1;
                    break;
                }
                if (pzNew != nullptr)
                    st_Replace(&z.pzCur, pzNew);
            }
            // z.pzCur is empty from here on, so a break in step 17 or 21 falls back to z.pzSave
            // after the loop.
            z.pzBase = st_Take(&z.pzCur);
            // 14. Mid-edge points in the first rounds.
            if (k < 3 && z.zM.count > 0) {
                // The gaps of the mid-edge points are refreshed on this round's base before the
                // merge. An entry that can't be evaluated keeps its earlier gap.
                for (int32_t i = 0; i < z.zM.count; ++i) {
                    double adS[3];
                    if (nfGtPtVc(&zTol, 0, z.zM.uvs[2 * i], z.zM.uvs[2 * i + 1], z.pzBase, adS, nullptr, nullptr)) {
                        ax_ErrorClear(kName, 0, "nfGtPtVc", __FILE__, __LINE__);
                        continue;
                    }
                    gm_GapValues(&z.zM)[i] = st_Dist(adS, gm_GapCurvePoints(&z.zM) + 3 * i);
                }
                st_AutoCurveGap zMerged;
                // On success the merged table becomes zT, and zMerged frees the old one. On
                // failure the fit goes on without the mid-edge points.
                if (const int iRc = st_AddConstraintPnt(pdTol, z.pzBase, U, &z.zT, &z.zM, zMerged.Get()))
                    ax_ErrorClear(kName, iRc, "st_AddConstraintPnt", __FILE__, __LINE__);
                else
                    std::swap(z.zT, *zMerged.Get());
            }
            // Read only after the merge, since the swap changes the arrays behind zT.
            double* pdT = gm_GapCurvePoints(&z.zT);
            // 15. Target correction (mode 1, first round).
            if (iMode == 1 && k == 0 && z.zT.count > 0) {
                const int32_t n = z.zT.count;
                // One factor per entry, starting at 1, by which the target's offset from its foot
                // point is divided in each pass. pdT points into zT, so the fit of step 17 sees
                // the moved targets.
                std::vector<double> vC(static_cast<size_t>(n), 1.0);
                const double* f = gm_GapSurfacePoints(&z.zT);
                for (int pass = 0; pass < 10; ++pass) {
                    NF_SURFACE* pzS = nullptr;
                    // A failed trial leaves the targets as they are and goes on to the next pass.
                    if (Fit(w, z.pzBase, n, z.zT.uvs, pdT, true, &pzS) != 0 || pzS == nullptr)
                        continue;
                    for (int32_t i = 0; i < n; ++i) {
                        double& c = vC[static_cast<size_t>(i)];
                        double d[3], e[3], P[3];
                        for (int q = 0; q < 3; ++q)
                            d[q] = pdT[3 * i + q] - f[3 * i + q];
                        double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                        // A factor near zero is not divided by; such an entry goes to the first
                        // branch below.
                        if (std::fabs(c) > pdTol[1]) {
                            L /= c;
                            for (double& x : d)
                                x /= c;
                        }
                        if (nfGtPtVc(&zTol, 0, z.zT.uvs[2 * i], z.zT.uvs[2 * i + 1], pzS, P, nullptr, nullptr)) {
                            ax_ErrorClear(kName, 0, "nfGtPtVc", __FILE__, __LINE__);
                            continue;
                        }
                        for (int q = 0; q < 3; ++q)
                            e[q] = P[q] - f[3 * i + q];
                        const double ed = e[0] * d[0] + e[1] * d[1] + e[2] * d[2];
                        // The small c is tested first, so L / c is not reached with c at 0. Once c
                        // is 0 the entry stays in this branch, and each pass moves its target back
                        // by the offset e of the trial surface.
                        if (c < pdTol[1] || L / c < pdTol[0] || std::fabs(ed) <= 1e-100 || L <= 1e-100) {
                            c = 0.0;
                            for (int q = 0; q < 3; ++q)
                                pdT[3 * i + q] -= e[q];
                        } else {
                            for (int q = 0; q < 3; ++q)
                                pdT[3 * i + q] = f[3 * i + q] + d[q];
                            // ed / L is the part of e along d. With L = 2, a part of 1, dRate 0.5
                            // and c = 1 the factor becomes 1.05, so the next pass divides the
                            // offset by 1.05.
                            c = (1.0 - (1.0 - L / (ed / L)) * dRate * 0.1) * c;
                        }
                    }
                    nfFreNbf(&pzS);
                }
            }
            // 16. Knots at the largest gaps after stagnation.
            if (bInsertKnots && z.zT.count > 0) {
                bKnotFlag = true;
                const int32_t n = z.zT.count;
                const double* g = gm_GapValues(&z.zT);
                std::vector<int32_t> vOrder(static_cast<size_t>(n));
                std::iota(vOrder.begin(), vOrder.end(), 0);
                // Largest gap first, with ties in table order. The loop over vOrder relies on this
                // to stop at the first entry that is too small.
                std::stable_sort(vOrder.begin(), vOrder.end(), [&](int32_t a, int32_t b) { return g[a] > g[b]; });
                const double dTop = g[vOrder[0]];
                std::vector<double> avKnot[2];
                for (int d = 0; d < 2; ++d) {
                    int32_t nK = 0;
                    double* pd = nullptr;
                    // If the knots can't be read, the list stays empty and no span is found in
                    // that direction.
                    if (gm_GetNbfAllKnot(z.pzBase, d, &nK, &pd) == 0 && pd != nullptr)
                        avKnot[d].assign(pd, pd + nK);
                    else
                        ax_ErrorClear(kName, 0, "gm_GetNbfAllKnot", __FILE__, __LINE__);
                    st_Free(&pd);
                }
                // Sets, so several entries near the same span add just one knot to it.
                std::set<int32_t> asSpan[2];
                int32_t nTaken = 0;
                for (const int32_t i : vOrder) {
                    // Takes at most a tenth of the entries, within 1 percent of the largest gap
                    // and not below the curve tolerance. For 57 entries and a top gap of 0.2 that
                    // is 5 entries from 0.198 up; fewer than 10 entries insert none.
                    if (nTaken >= n / 10 || g[i] < 0.99 * dTop || g[i] < dCurveTol)
                        break;
                    ++nTaken;
                    int32_t aiIs[2] = {0, 0};
                    if (nfGetIs(&zTol, 0, z.zT.uvs[2 * i], z.zT.uvs[2 * i + 1], &aiIs[0], &aiIs[1], z.pzBase)) {
                        ax_ErrorClear(kName, 0, "nfGetIs", __FILE__, __LINE__);
                        continue;
                    }
                    for (int d = 0; d < 2; ++d) {
                        const std::vector<double>& vk = avKnot[d];
                        int32_t jBest = -1;
                        double dLen = 0.0;
                        // Looks two spans to either side for the longest. For knots 0, 0, 0, 0, 1,
                        // 3, 3, 3, 3 and span 3 it picks span 4, from 1 to 3, and the new knot
                        // goes to 2. Repeated knots have length 0 and are not chosen.
                        for (int32_t j = aiIs[d] - 2; j <= aiIs[d] + 2; ++j) {
                            if (j < 0 || static_cast<size_t>(j) + 1 >= vk.size())
                                continue;
                            if (vk[j + 1] - vk[j] > dLen) {
                                dLen = vk[j + 1] - vk[j];
                                jBest = j;
                            }
                        }
                        if (jBest >= 0)
                            asSpan[d].insert(jBest);
                    }
                }
                for (int d = 0; d < 2; ++d)
                    for (auto it = asSpan[d].rbegin(); it != asSpan[d].rend(); ++it) {
                        int32_t iAt = 0;
                        // Computed from the knots as read before the insertions, so a knot already
                        // added does not shift the indices in the sets.
                        const double t = 0.5 * (avKnot[d][*it] + avKnot[d][*it + 1]);
                        if (const int iRc = nfInsNt(&zTol, d + 1, t, &iAt, &z.pzBase))
                            ax_ErrorClear(kName, iRc, "nfInsNt", __FILE__, __LINE__);
                    }
            }
            // 17. The refit.
            const int32_t nT = z.zT.count;
            // The first of up to three attempts: the solver chosen by bRaiseOrder, then the first
            // solver with twice the weight, then a fit to the entries with large gaps alone.
            int iRc = Fit(w, z.pzBase, nT, z.zT.uvs, pdT, bRaiseOrder != 0, &z.pzFit);
            if (iRc != 0 || z.pzFit == nullptr) {
                if (iRc > 0 && !bRaiseOrder)
                    ax_ErrorClear(kName, iRc, "gm_EvaluateFittingSurface", __FILE__, __LINE__);
                st_Replace(&z.pzFit, nullptr);
                iRc = Fit(2.0 * w, z.pzBase, nT, z.zT.uvs, pdT, false, &z.pzFit);
                if (iRc == 0 && z.pzFit != nullptr) {
                    // The doubled weight is carried into later rounds only if it gave a surface.
                    w *= 2.0;
                } else {
                    st_Replace(&z.pzFit, nullptr);
                    st_AutoCurveGap zTc;
                    if (const int iCp = gm_CopyGapTable(&z.zT, zTc.Get()))
                        return Fail(28, iCp, "gm_CopyGapTable");
                    const GR_GAP_TABLE& c = *zTc.Get();
                    // Entries with a gap of at least h take part; the second pass may lower h to
                    // half the curve tolerance.
                    double h = dCurveTol;
                    bool bAccepted = false;
                    for (int pass = 0; pass < 2 && !bAccepted; ++pass) {
                        std::vector<double> vUv, vTg;
                        for (int32_t i = 0; i < c.count; ++i)
                            if (gm_GapValues(&c)[i] >= h) {
                                vUv.insert(vUv.end(), c.uvs + 2 * i, c.uvs + 2 * i + 2);
                                vTg.insert(vTg.end(), gm_GapCurvePoints(&c) + 3 * i, gm_GapCurvePoints(&c) + 3 * i + 3);
                            }
                        NF_SURFACE* pzTry = nullptr;
                        const int32_t nTry = static_cast<int32_t>(vUv.size() / 2);
                        if (Fit(w, z.pzBase, nTry, vUv.data(), vTg.data(), false, &pzTry) != 0 || pzTry == nullptr)
                            break;
                        const double dMf = st_MaxDist(pdTol, pzTry, nTry, vUv.data(), vTg.data());
                        // The fit saw only some entries, so it is also checked against the whole
                        // measured table and must beat the current gap there.
                        const double dMa = std::max(dMf, st_MaxDist(pdTol, pzTry, z.zG));
                        if (dMa < z.zG.largestGap) {
                            z.pzFit = pzTry;
                            bAccepted = true;
                        } else {
                            nfFreNbf(&pzTry);
                            // If the chosen entries were met well, the others spoiled the result,
                            // and a lower h brings more of them in. Otherwise the weight is halved
                            // for the second pass.
                            if (pdTol[0] * 0.1 + dMf <= z.zG.largestGap)
                                h = dCurveTol * 0.5;
                            else
                                w *= 0.5;
                        }
                    }
                    if (!bAccepted) {
                        // z.pzCur is empty here, so the saved surface is handed out with gap R0.
                        iStop = 1;
                        break;
                    }
                }
            }
            // 18. Runaway guard.
            double dMp = st_MaxDist(pdTol, z.pzFit, z.zG);
            // The new fit is more than ten times as far off as the current gap. Each turn raises
            // the weight tenfold up to the limit, for example 0.55, 5.5, 15, and the raised weight
            // stays for later rounds. If both solvers fail, the last fit is kept, and step 7 of
            // the next round can still go back.
            while (k > 0 && dMp > 10.0 * U) {
                w = std::min(10.0 * w, kWeightLimit);
                NF_SURFACE* pzTry = nullptr;
                if (Fit(w, z.pzBase, nT, z.zT.uvs, pdT, true, &pzTry) != 0 || pzTry == nullptr) {
                    st_Replace(&pzTry, nullptr);
                    if (Fit(w, z.pzBase, nT, z.zT.uvs, pdT, false, &pzTry) != 0 || pzTry == nullptr) {
                        st_Replace(&pzTry, nullptr);
                        break;
                    }
                }
                st_Replace(&z.pzFit, pzTry);
                if (w >= kWeightLimit - pdTol[1])
                    break;
                dMp = st_MaxDist(pdTol, z.pzFit, z.zG);
            }
            // 19, 20. The base for the next comparison; poles.
            st_Replace(&z.pzPrevBase, st_Take(&z.pzBase));
            // A refit treats control points separately and may pull those of a pole apart, so the
            // poles are restored before the surface is checked or measured.
            if (iPoleU != 0 || iPoleV != 0) {
                if (const int iPr = gm_MaintainDegenCpt(pdTol, iPoleU, iPoleV, z.pzFit))
                    return Fail(29, iPr, "gm_MaintainDegenCpt");
            }
            // Runs after gm_MaintainDegenCpt, so the start surface's pole point has the last word
            // on the boundaries it pins.
            if (iKeepU != 0 || iKeepV != 0) {
                if (const int iPr = st_KeepPolesOnStart(pdTol, iKeepU, iKeepV, pzNbfInit, z.pzFit))
                    return Fail(30, iPr, "gm_MaintainDegenCpt2");
            }
            // 21. Shape.
            if (bCheckShape) {
                int bBad = 0;
                // A check that fails to run is only cleared and the fit goes on; a surface found
                // bad ends the search, and the saved one is handed out.
                if (const int iSh = gm_CheckSurfaceBendAngle(pdTol, 40.0, 2, 1, pzNbfInit, z.pzFit, &bBad))
                    ax_ErrorClear(kName, iSh, "gm_CheckSurfaceBendAngle", __FILE__, __LINE__);
                else if (bBad) {
                    iStop = 2;
                    break;
                }
                // The state is handed back in on each call. It starts at -1, which marks the first
                // check, and from 1 on the check is skipped.
                if (iCurvState < 1) {
                    int bWorse = 0;
                    if (const int iCv = gm_IsWorseSurfaceInCurvature(iCurvState < 0, pzNbfInit, z.pzFit, &bWorse,
                                                                     &iCurvState))
                        ax_ErrorClear(kName, iCv, "gm_IsWorseSurfaceInCurvature", __FILE__, __LINE__);
                    else if (bWorse) {
                        iStop = 2;
                        break;
                    }
                }
            }
            // 22.
            z.pzCur = st_Take(&z.pzFit);
            // Both tables describe the surface before this fit; the next round measures the new
            // one.
            gm_DiscardGapTable(&z.zG);
            gm_DiscardGapTable(&z.zT);
        }
        // The start surface already converged. ppzNbfOut stays null, and the gap is reported only
        // through pdFirstGap.
        if (k == 0 && iStop == 0 && !bRoundLimit)
            return GM_FIT_CP_START_MEETS;
        // The round limit leaves the last fit unmeasured: measure it, so the
        // choice below and the reported gap are its own.
        if (bRoundLimit && z.pzCur != nullptr) {
            // If this measurement fails, R is still the gap of the round before.
            if (Measure(z.pzCur, k, &z.zG, &zGroups) == 0)
                R = z.zG.largestGap;
            else
                ax_ErrorClear(kName, 0, "st_PrepareAllGapTable", __FILE__, __LINE__);
        }
        // The surface to hand out; every end that reaches here has one.
        NF_SURFACE* pzOut = nullptr;
        double dOut = R;
        // The current surface wins unless its gap exceeds the saved one by more than pdTol[0].
        // With a tolerance of 0.01 and R0 at 0.20, a gap of 0.205 keeps it and 0.215 hands out the
        // saved one.
        if (z.pzCur != nullptr && !(z.pzSave != nullptr && R - pdTol[0] > R0)) {
            pzOut = st_Take(&z.pzCur);
        } else if (z.pzSave != nullptr) {
            pzOut = st_Take(&z.pzSave);
            dOut = R0;
        } else if (z.pzBase != nullptr) {
            pzOut = st_Take(&z.pzBase);
        } else if (z.pzCur != nullptr) {
            pzOut = st_Take(&z.pzCur);
        } else if (const int iCp = nfCpyNbf(pzNbfInit, &pzOut)) {
            return Fail(2, iCp, "nfCpyNbf");
        } else {
            dOut = dFirst;
        }
        HandOut(pzOut, dOut);
        // The surface is already handed out, so these codes tell why the search ended, not that
        // the output is missing.
        if (iStop == 1) {
            ax_ErrorClear(kName, GM_FIT_CP_NO_PROGRESS, "bSkipped == -1", __FILE__, __LINE__);
            return GM_FIT_CP_NO_PROGRESS;
        }
        if (iStop == 2) {
            ax_ErrorClear(kName, GM_FIT_CP_SHAPE_FAILED, "bSkipped == -2", __FILE__, __LINE__);
            return GM_FIT_CP_SHAPE_FAILED;
        }
        if (bRoundLimit) {
            ax_ErrorClear(kName, GM_FIT_CP_LIMIT, "Could not converge", __FILE__, __LINE__);
            return GM_FIT_CP_LIMIT;
        }
        return GM_FIT_CP_MET;
    });
}

} // namespace KgmCurvePointFit

int gm_FitSurfaceToCurvesAndPointsWithRespectiveTol(
    const double* pdTol, double dCurveTol, double dAcceptTol, double dPointTol, const NF_SURFACE* pzNbfInit,
    int nCurve, NW_CURVE* const* ppzCurveOnSrf, NW_CURVE* const* ppzCurve, int nPoint, const double* pPointOnSrf,
    const double* pPoint, const double* pPointUv, double dFlexibility, int bKeepCurveState, int bCheckShape,
    int bRaiseOrder, int iConstraintType, NF_SURFACE** ppzNbfOut, NF_SURFACE** ppzNbfAccept, double* pdFirstGap,
    double* pdGap, double* pdAcceptGap, int iMode, int nCurvePoint, const double* pCurvePointOnSrf,
    const double* pCurvePoint, const double* pCurvePointUv)
{
    // Runs with the default limits; callers that need others use st_FitSurfaceToCurvesAndPoints
    // directly.
    return KgmCurvePointFit::st_FitSurfaceToCurvesAndPoints(
        KgmCurvePointFit::st_FitLimits(), pdTol, dCurveTol, dAcceptTol, dPointTol, pzNbfInit, nCurve, ppzCurveOnSrf,
        ppzCurve, nPoint, pPointOnSrf, pPoint, pPointUv, dFlexibility, bKeepCurveState, bCheckShape, bRaiseOrder,
        iConstraintType, ppzNbfOut, ppzNbfAccept, pdFirstGap, pdGap, pdAcceptGap, iMode, nCurvePoint,
        pCurvePointOnSrf, pCurvePoint, pCurvePointUv);
}
