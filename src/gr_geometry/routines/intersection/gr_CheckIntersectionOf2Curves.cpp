/*
 * Finds where two curves meet and returns parameter pairs (tA, tB), treating ends that the flags
 * declare joined separately. A rough search proposes candidates, which are filtered by distance,
 * with a special rule when a single one is left. Candidates then pass an exclusion step for each
 * joint, a refinement and the exclusion again. If the options ask for it, the joints are searched
 * on their own and new hits merged in. The lists travel between stages in owning st_Pairs objects,
 * and a failure in the later stages still hands out the last finished list next to its error code.
 */
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOf2Curves.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gr_CheckOnNbs.h"
#include "gr_geometry/routines/intersection/gr_CurveIntersectionSteps.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_ItNbNb.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "gr_geometry/routines/intersection/gr_itCCbisrach.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Room for pairs in the first search. It grows by a factor of 4 up to 25600, so the search runs at
// most five times: 100, 400, 1600, 6400, 25600.
const int32_t s_nRoughCapacity = 100;
// Beyond this the candidates the search reported are used as they are.
const int32_t s_nRoughCapacityLimit = 100 * 4 * 4 * 4 * 4;

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Owns one list of n pairs, that is 2 * n doubles from the ts allocator. A stage that fails simply
// returns and the list is released here, unless p was set to null after a handover.
struct st_Pairs {
    int32_t n = 0;
    double* p = nullptr;
    st_Pairs() = default;
    st_Pairs(const st_Pairs&) = delete;
    st_Pairs& operator=(const st_Pairs&) = delete;
    ~st_Pairs() { ts_free(reinterpret_cast<void**>(&p)); }
    // Releases the old list before it adopts the new one, so pNew must not be the list already
    // held.
    void Take(int32_t nNew, double* pNew)
    {
        ts_free(reinterpret_cast<void**>(&p));
        n = nNew;
        p = pNew;
    }
};

// Shrinks the terminal tolerance r to suit short spans at the joints. The shortest joined end span
// L gives 0.4 * L, capped by r and not below adTol[0]. With r = 0.001, L = 0.002 gives 0.0008,
// while L = 0.01 gives 0.004 and so leaves r as it is. Without a joint the result is r.
int st_CalcLocalResolutionFromCurveLength(const double adTol[3], double r, NW_CURVE* pzA, NW_CURVE* pzB,
                                          const ConnectionFlags& z, double* pdOut)
{
    const char* const acName = "st_CalcLocalResolutionFromCurveLength";
    int32_t aiOrd[2], aiCpt[2], aiKnt[2];
    NW_CURVE* apz[2] = {pzA, pzB};
    for (int c = 0; c < 2; ++c)
        if (nwGetInt(apz[c], &aiOrd[c], &aiCpt[c], &aiKnt[c]) != 0)
            return GR_FAIL(acName, 1, "nwGetInt");
    // First index is the curve, second its end (0 start, 1 end). Flags are stored as 2 * (end of
    // A) + (end of B), so A's start is joined by flag 0 or 1, but B's start by flag 0 or 2.
    const bool abJoined[2][2] = {{z.aiFlag[0] != 0 || z.aiFlag[1] != 0, z.aiFlag[2] != 0 || z.aiFlag[3] != 0},
                                 {z.aiFlag[0] != 0 || z.aiFlag[2] != 0, z.aiFlag[1] != 0 || z.aiFlag[3] != 0}};
    double L = -1.0;
    for (int c = 0; c < 2; ++c) {
        double t0 = 0.0, t1 = 0.0;
        if (gr_GetCurveParamRange(apz[c], &t0, &t1) != 0)
            return GR_FAIL(acName, 2, "gr_GetCurveParamRange");
        for (int e = 0; e < 2; ++e) {
            if (!abJoined[c][e])
                continue;
            double k = 0.0;
            // Picks the interior knot next to the joined end, so only the end span is measured.
            // For order 2 and three control points both ends give index 2, the single knot in the
            // middle.
            if (ac_GetNbcKnot(apz[c], e == 0 ? aiOrd[c] : aiCpt[c] - 1, &k) != 0)
                return GR_FAIL(acName, 3, "ac_GetNbcKnot");
            int iShort = 0;
            double dLen = 0.0;
            if (gr_IsShortCurve(adTol, r, apz[c], 0, e == 0 ? t0 : k, e == 0 ? k : t1, &iShort, &dLen) != 0)
                return GR_FAIL(acName, 4, "gr_IsShortCurve");
            // The negative start value marks that no joined end has been measured yet; a measured
            // length of 0 is still a valid minimum.
            L = L < 0.0 ? dLen : std::min(L, dLen);
        }
    }
    *pdOut = L < 0.0 ? r : std::max(std::min(0.4 * L, r), adTol[0]);
    return 0;
}

int st_LimitToleranceByControlPolyline(const double adTol[3], const NW_CURVE* pz, int iMode, double d, double* pdO)
{
    double s = 0.0, Prev[3];
    for (int32_t k = 0; k < pz->ncpnt; ++k) {
        double P[3];
        if (ac_GetNbcCptOrd(adTol[1], pz, k, P) != 0)
            return GR_FAIL("st_LimitToleranceByControlPolyline", 1, "ac_GetNbcCptOrd");
        // Prev has no value yet at the first control point.
        if (k > 0)
            s += st_Dist(P, Prev);
        std::copy(P, P + 3, Prev);
    }
    s *= iMode != 0 ? 0.25 : 0.1;
    if (*pdO > s)
        *pdO = std::max(s, d);
    return 0;
}

// The pair where an overlap at a joint ends; *piRc -1, -2 when no flag
// names the joined terminal. *piHave 0 when there is no (non-degenerate) overlap.
int st_CheckDuplicateConnectedNbs(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB,
                                  const ConnectionFlags& z, int* piHave, double adPair[2])
{
    const char* const acName = "st_CheckDuplicateConnectedNbs";
    *piHave = 0;
    // If both ends of the overlap have feet closer than this parameter width, the overlap is a
    // mere point and is not reported.
    const double w = adTol[1];
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (gr_GetCurveParamRange(pzA, &a0, &a1) != 0 || gr_GetCurveParamRange(pzB, &b0, &b1) != 0)
        return GR_FAIL(acName, 1, "gr_GetCurveParamRange");
    int32_t iOn = 0;
    double s = 0.0, e = 0.0;
    // First A is tested for lying on B, with s and e used as the parameters on B of A's start and
    // end. Only if that fails are the roles swapped.
    if (gr_CheckOnNbs2(adTol, d, pzA, pzB, &iOn, &s, &e) != 0)
        return GR_FAIL(acName, 2, "gr_CheckOnNbs2");
    if (iOn != 0) {
        // The overlap begins at the joint, so it ends at A's other end. If A spans 0 to 1, is
        // joined at its start and has its end at 0.4 on B, the pair is (1, 0.4).
        if (z.aiFlag[0] != 0 || z.aiFlag[1] != 0) {
            adPair[0] = a1;
            adPair[1] = e;
        } else if (z.aiFlag[2] != 0 || z.aiFlag[3] != 0) {
            adPair[0] = a0;
            adPair[1] = s;
        } else {
            return -1;
        }
        *piHave = std::fabs(s - e) >= w ? 1 : 0;
        return 0;
    }
    if (gr_CheckOnNbs2(adTol, d, pzB, pzA, &iOn, &s, &e) != 0)
        return GR_FAIL(acName, 3, "gr_CheckOnNbs2");
    if (iOn == 0)
        return 0;
    // Here B lies on A, so s and e are parameters on A, and flags 0 and 2 are the ones that join
    // B's start.
    if (z.aiFlag[0] != 0 || z.aiFlag[2] != 0) {
        adPair[0] = e;
        adPair[1] = b1;
    } else if (z.aiFlag[1] != 0 || z.aiFlag[3] != 0) {
        adPair[0] = s;
        adPair[1] = b0;
    } else {
        return -2;
    }
    *piHave = std::fabs(s - e) >= w ? 1 : 0;
    return 0;
}

// The single-candidate rule; vPairs holds one pair and may end with 0 or 2.
// The reference pair of the single-candidate rule: A's other end from the
// first joined terminal, and its foot on B (*pbRefOk 0 when the projection
// failed; its entries are cleared). *pbAny 0 when no terminal is joined.
int st_GetReferenceParameterAtTerminal(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB, const ConnectionFlags& z,
                                       int* pbAny, double* ptRefA, double* ptRefB, bool* pbRefOk)
{
    const char* const acName = "st_EstimateIntersectionRoughly";
    int f = 0;
    // The lowest set flag decides. Flags 0 and 1 join A's start, so the reference is A's end;
    // flags 2 and 3 give A's start.
    while (f < 4 && z.aiFlag[f] == 0)
        ++f;
    *pbAny = f < 4 ? 1 : 0;
    if (f == 4)
        return 0;
    double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    if (gr_GetCurveParamRange(pzA, &a0, &a1) != 0 || gr_GetCurveParamRange(pzB, &b0, &b1) != 0)
        return GR_FAIL(acName, 13, "gr_GetCurveParamRange");
    *ptRefA = f < 2 ? a1 : a0;
    *ptRefB = b0;
    double P[3], F[3], dd = 0.0;
    if (gr_gtptvc(adTol, 0, *ptRefA, pzA, P, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 13, "gr_gtptvc");
    *pbRefOk = gr_cvprp0(adTol, adTol[2], pzB, P, ptRefB, F, &dd) == 0;
    // A failed projection is no error for the caller: it only means that no second search can
    // begin from this reference.
    if (!*pbRefOk)
        erClear();
    return 0;
}

// A lone candidate may be just the joint and hide a second meeting. The rule therefore searches
// again from A's far end, then looks for an overlap starting at the joint, and finally may drop
// the candidate as a mere connection. On return vPairs holds no pair, one pair or two; without a
// joined end it is unchanged.
int st_SingleCandidate(const int32_t* aiOpt, const double adTol[3], double d, double r, double o, NW_CURVE* pzA,
                       NW_CURVE* pzB, const ConnectionFlags& z, std::vector<double>& vPairs)
{
    const char* const acName = "st_EstimateIntersectionRoughly";
    int bAny = 0;
    double tRefA = 0.0, tRefB = 0.0;
    bool bRefOk = false;
    if (const int iRc = st_GetReferenceParameterAtTerminal(adTol, pzA, pzB, z, &bAny, &tRefA, &tRefB, &bRefOk))
        return iRc;
    if (bAny == 0)
        return 0;
    double cand[2] = {vPairs[0], vPairs[1]};
    CurveBisectionResult R0, R1;
    itInitCCResult(&R0);
    itInitCCResult(&R1);
    bool bR0 = bRefOk && gr_itCCbisrach(adTol, pzA, pzB, tRefA, tRefB, &R0) == 0;
    if (bRefOk && !bR0)
        gr_ErrorClear(acName, 0, "gr_itCCbisrach", __FILE__, __LINE__);
    // The wide tolerance o is enough to follow up the second search; the strict d is applied to
    // the candidate's own search below.
    if (bR0 && R0.dist < o) {
        if (gr_itCCbisrach(adTol, pzA, pzB, cand[0], cand[1], &R1) != 0) {
            gr_ErrorClear(acName, 0, "gr_itCCbisrach", __FILE__, __LINE__);
            // If the search from the candidate fails, the candidate itself stands in for its
            // result, with distance 0 so that it passes the test against d.
            R1.t1 = cand[0];
            R1.t2 = cand[1];
            R1.dist = 0.0;
            if (gr_gtptvc(adTol, 0, cand[0], pzA, R1.pnt1, nullptr, nullptr) != 0)
                return GR_FAIL(acName, 13, "gr_gtptvc");
        }
        if (st_Dist(R0.pnt1, R1.pnt1) > d && R1.dist < d) {
            // Two distinct points on A give two pairs, listed by rising parameter on A. From R0 at
            // 0.9 and R1 at 0.1 the list begins with R1.
            const bool b0First = R0.t1 <= R1.t1;
            const CurveBisectionResult& X = b0First ? R0 : R1;
            const CurveBisectionResult& Y = b0First ? R1 : R0;
            vPairs = {X.t1, X.t2, Y.t1, Y.t2};
            return 0;
        }
        // Either both searches ended at the same place or the candidate's own search did not come
        // within d; the result from the far end takes over.
        cand[0] = R0.t1;
        cand[1] = R0.t2;
    }
    int iHave = 0;
    double adOver[2];
    const int iDup = st_CheckDuplicateConnectedNbs(adTol, d, pzA, pzB, z, &iHave, adOver);
    // Only positive codes are failures. Negative ones mean that no flag fitted, which counts as no
    // overlap.
    if (iDup > 0)
        return GR_FAIL(acName, 25, "st_CheckDuplicateConnectedNbs");
    if (iDup == 0 && iHave != 0) {
        vPairs = {adOver[0], adOver[1]};
        return 0;
    }
    if (aiOpt[GR_CIO_EXCLUDE_CONNECTION_POINT] != 0) {
        // The candidate is sharpened first, since the terminal tests below depend on its exact
        // parameters; if that fails, the unsharpened values are tested.
        CurveBisectionResult R;
        if (gr_itCCbisrach(adTol, pzA, pzB, cand[0], cand[1], &R) == 0) {
            cand[0] = R.t1;
            cand[1] = R.t2;
        } else {
            gr_ErrorClear(acName, 0, "gr_itCCbisrach", __FILE__, __LINE__);
        }
        const int bAStart = (z.aiFlag[0] != 0 || z.aiFlag[1] != 0) ? 1 : 0;
        const int bBStart = (z.aiFlag[0] != 0 || z.aiFlag[2] != 0) ? 1 : 0;
        int iOnA = 0, iOnB = 0;
        if (st_IsParamOnAnotherTerminal(adTol, r, pzA, cand[0], bAStart, &iOnA) != 0 ||
            st_IsParamOnAnotherTerminal(adTol, r, pzB, cand[1], bBStart, &iOnB) != 0)
            return GR_FAIL(acName, 31, "st_IsParamOnAnotherTerminal");
        // One curve alone is not enough to drop the candidate; the test has to hold on both.
        if (iOnA != 0 && iOnB != 0) {
            vPairs.clear();
            return 0;
        }
    }
    vPairs = {cand[0], cand[1]};
    return 0;
}

// Collects candidates and reduces them to distinct pairs in a list that the caller owns. With
// iMode set, the search's pairs are taken without the distance filter; otherwise each one is
// checked and, if too wide, improved by a local search.
int st_EstimateIntersectionRoughly(const int32_t* aiOpt, const double adTol[3], double dModelTol0, double d, double r,
                                   NW_CURVE* pzA, NW_CURVE* pzB, const ConnectionFlags& z, int32_t iMode,
                                   int32_t* pn, double** ppd)
{
    const char* const acName = "st_EstimateIntersectionRoughly";
    *pn = 0;
    *ppd = nullptr;
    // The search may look as far as 100 * d, but not beyond a fraction of either curve's own size.
    double o = 100.0 * d;
    if (st_LimitToleranceByControlPolyline(adTol, pzA, iMode, d, &o) != 0)
        return GR_FAIL(acName, 3, "st_LimitToleranceByControlPolyline");
    if (st_LimitToleranceByControlPolyline(adTol, pzB, iMode, d, &o) != 0)
        return GR_FAIL(acName, 4, "st_LimitToleranceByControlPolyline");
    // A stretch where the curves run close together can fill the room with
    // candidates of its own, and those beyond the room (by tA) would be
    // lost: the search runs again with more room until everything fits.
    std::vector<double> vRaw;
    int32_t nRaw = 0;
    for (int32_t nRoom = s_nRoughCapacity;; nRoom *= 4) {
        vRaw.assign(2 * static_cast<size_t>(nRoom), 0.0);
        // nRaw goes in as the room available and comes out as the number found, so it has to be
        // set again before each run.
        nRaw = nRoom;
        // Rough answers are told apart by d, not by three times d: where
        // one curve passes twice close to the same spot of the other, the
        // two crossings there lie less than 3 d apart and both are wanted.
        const int iRc = iMode != 0 ? gr_ItNbNb_opt(adTol, dModelTol0, o, iMode, pzA, pzB, &nRaw, vRaw.data())
                                   : gr_ItNbNb3(adTol, dModelTol0, d, o, d, pzA, pzB, &nRaw, vRaw.data());
        // Positive codes are failures and 0 means everything fitted. A negative code means the
        // room was too small: its error is cleared and the search repeated, unless the limit is
        // reached.
        if (iRc > 0)
            return GR_FAIL(acName, 11, iMode != 0 ? "gr_ItNbNb_opt" : "gr_ItNbNb3");
        if (iRc == 0)
            break;
        erClear();
        if (nRoom >= s_nRoughCapacityLimit)
            break;
    }
    std::vector<double> vPairs;
    if (iMode != 0) {
        vPairs.assign(vRaw.begin(), vRaw.begin() + 2 * nRaw);
    } else {
        // The accepted gap between the curves is d itself for d below 0.01; from there on it is
        // the wider o. With d = 0.001 it is 0.001; with d = 0.02 and large curves it is 2.
        const double H = d < 0.01 ? d : std::max(d, o);
        std::vector<double> vPA;
        // vPA holds the points on A of the accepted pairs, three values each, and has to grow
        // together with vPairs. Candidates count as equal when these points are less than d apart.
        const auto IsNew = [&](const double* P) {
            for (size_t k = 0; k < vPA.size(); k += 3)
                if (st_Dist(P, &vPA[k]) < d)
                    return false;
            return true;
        };
        for (int32_t k = 0; k < nRaw; ++k) {
            double PA[3], PB[3];
            if (gr_gtptvc(adTol, 0, vRaw[2 * k], pzA, PA, nullptr, nullptr) != 0 ||
                gr_gtptvc(adTol, 0, vRaw[2 * k + 1], pzB, PB, nullptr, nullptr) != 0)
                return GR_FAIL(acName, 12, "gr_gtptvc");
            if (st_Dist(PA, PB) <= H) {
                // A close candidate that repeats an earlier one is dropped without a local search.
                if (IsNew(PA)) {
                    vPairs.insert(vPairs.end(), {vRaw[2 * k], vRaw[2 * k + 1]});
                    vPA.insert(vPA.end(), PA, PA + 3);
                }
                continue;
            }
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            CurveBisectionResult R;
            itInitCCResult(&R);
            const bool bFound = itCrvCr2(&zTol, PA, pzA, pzB, &R) == 0;
            if (!bFound)
                erClear();
            // The local search can end on a point that was accepted before, so its answer has to
            // pass both the gap test and the duplicate test.
            if (bFound && R.dist <= H && IsNew(R.pnt1)) {
                vPairs.insert(vPairs.end(), {R.t1, R.t2});
                vPA.insert(vPA.end(), R.pnt1, R.pnt1 + 3);
                continue;
            }
            // The search from PA projects it onto B afresh: where B passes
            // near PA twice it may run off to a crossing accepted before,
            // and this one is lost. The candidate's own pair is tried next.
            if (st_DescendToPair(adTol, pzA, pzB, vRaw[2 * k], vRaw[2 * k + 1], &R) != 0)
                return GR_FAIL(acName, 12, "gr_gtptvc");
            if (R.dist <= H && IsNew(R.pnt1)) {
                vPairs.insert(vPairs.end(), {R.t1, R.t2});
                vPA.insert(vPA.end(), R.pnt1, R.pnt1 + 3);
            }
        }
    }
    // Size 2 means one pair, as vPairs stores two doubles for each.
    if (vPairs.size() == 2)
        if (const int iRule = st_SingleCandidate(aiOpt, adTol, d, r, o, pzA, pzB, z, vPairs))
            return iRule;
    // The single-candidate rule may have emptied the list; no memory is allocated then and *ppd
    // stays null.
    if (vPairs.empty())
        return 0;
    if (ts_calloc(vPairs.size(), sizeof(double), reinterpret_cast<void**>(ppd)) != 0)
        return GR_FAIL(acName, 12, "ts_calloc");
    std::copy(vPairs.begin(), vPairs.end(), *ppd);
    *pn = static_cast<int32_t>(vPairs.size() / 2);
    return 0;
}

} // namespace

// Codes 1 to 13 return no list. Codes from 14 on come with the pairs finished so far, so the
// caller has to free *ppdPairs after such an error too.
int gr_CheckIntersectionOf2Curves3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                   double dModelTol3, double d, double r, NW_CURVE* pzA, NW_CURVE* pzB,
                                   const ConnectionFlags& zFlags, int bLocalResolution, int iCull, int32_t* pn,
                                   double** ppdPairs)
{
    const char* const acName = "gr_CheckIntersectionOf2Curves3";
    if (pn != nullptr)
        *pn = 0;
    if (ppdPairs != nullptr)
        *ppdPairs = nullptr;
    // Both outputs are required: a count without its pairs would be of no use.
    if (pn == nullptr || ppdPairs == nullptr || adTol == nullptr || pzA == nullptr || pzB == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    if (bLocalResolution != 0) {
        double dLocal = r;
        if (st_CalcLocalResolutionFromCurveLength(adTol, r, pzA, pzB, zFlags, &dLocal) != 0) {
            gr_ErrorClear(acName, 0, "st_CalcLocalResolutionFromCurveLength", __FILE__, __LINE__);
            // Without a local value the work goes on with the smaller of r and d instead of
            // failing.
            r = std::min(r, d);
        } else if (dLocal < r) {
            r = dLocal;
        }
    }
    // The options are copied because the intensive setting overrides two of them for this call
    // only; the context stays unchanged.
    int32_t aiOpt[GR_CURVE_INTERSECTION_OPTION_COUNT];
    const int32_t* aiCtx = GrgGeometryRoutines::GetCurveIntersectionOptions(pzCtx);
    std::copy(aiCtx, aiCtx + GR_CURVE_INTERSECTION_OPTION_COUNT, aiOpt);
    if (GrgGeometryRoutines::GetCheckSelfintCurveIntensive(pzCtx) != 0) {
        aiOpt[GR_CIO_EXCLUDE_CONNECTION_POINT] = 0;
        aiOpt[GR_CIO_FINE_OVERLAP_TOLERANCE] = 1;
    }
    st_Pairs zCand;
    if (st_EstimateIntersectionRoughly(aiOpt, adTol, dModelTol0, d, r, pzA, pzB, zFlags,
                                       aiOpt[GR_CIO_ROUGH_ESTIMATE_MODE], &zCand.n, &zCand.p) != 0)
        return GR_FAIL(acName, 11, "st_EstimateIntersectionRoughly");
    // f / 2 is the end of A and f % 2 the end of B: flag 2 gives (1, 0), A's end at B's start.
    // Each round works on what the round before left, and the loop stops when nothing remains.
    for (int f = 0; f < 4 && zCand.n > 0; ++f) {
        if (zFlags.aiFlag[f] == 0)
            continue;
        int32_t n = 0;
        double* p = nullptr;
        if (st_ExcludeIntersectionAtConnection(adTol, d, r, pzA, pzB, f / 2, f % 2, zCand.n, 1, zCand.p, &n, &p) != 0)
            return GR_FAIL(acName, 12, "st_ExcludeIntersectionAtConnection");
        zCand.Take(n, p);
    }
    st_Pairs zRes;
    if (zCand.n > 0 && st_RefineIntersections(pzCtx, aiOpt, adTol, dModelTol3, d, r, pzA, pzB, zFlags, zCand.n, iCull,
                                              zCand.p, &zRes.n, &zRes.p) != 0)
        return GR_FAIL(acName, 13, "st_RefineIntersections");
    // Refinement moves the parameters, so a pair may have slid into a joint only now; hence the
    // second pass over the flags.
    for (int f = 0; f < 4 && zRes.n > 0; ++f) {
        if (zFlags.aiFlag[f] == 0)
            continue;
        int32_t n = 0;
        double* p = nullptr;
        if (st_ExcludeIntersectionAtConnection(adTol, d, r, pzA, pzB, f / 2, f % 2, zRes.n, 0, zRes.p, &n, &p) != 0) {
            // The last completed stage's result stands.
            *pn = zRes.n;
            *ppdPairs = zRes.p;
            // The pointer now belongs to the caller and must not be freed by zRes.
            zRes.p = nullptr;
            return GR_FAIL(acName, 14, "st_ExcludeIntersectionAtConnection");
        }
        zRes.Take(n, p);
    }
    // Passes the list on and empties zRes, so nothing may read its pairs afterwards. The returns
    // below go through it, those with an error code included.
    const auto HandOver = [&]() {
        *pn = zRes.n;
        *ppdPairs = zRes.p;
        zRes.p = nullptr;
        zRes.n = 0;
    };
    if (aiOpt[GR_CIO_CHECK_CONNECTION] == 0) {
        HandOver();
        return 0;
    }
    const int* fl = zFlags.aiFlag;
    int bFound1 = 0, bFound2 = 0;
    double ad1[2] = {0, 0}, ad2[2] = {0, 0};
    int iRc = 0;
    // At most one joint is searched for each end of A. The last flag passed is the diagonally
    // opposite one: for A's start at B's start it is fl[3], telling whether the other two ends are
    // joined as well.
    if (fl[0] != 0)
        iRc = st_CheckIntersectionAtConnection(pzCtx, aiOpt, adTol, d, r, pzA, pzB, 0, 0, fl[3], &bFound1, nullptr,
                                               ad1);
    else if (fl[1] != 0)
        iRc = st_CheckIntersectionAtConnection(pzCtx, aiOpt, adTol, d, r, pzA, pzB, 0, 1, fl[2], &bFound1, nullptr,
                                               ad1);
    if (iRc != 0) {
        HandOver();
        return GR_FAIL(acName, 21, "st_CheckIntersectionAtConnection");
    }
    if (fl[2] != 0)
        iRc = st_CheckIntersectionAtConnection(pzCtx, aiOpt, adTol, d, r, pzA, pzB, 1, 0, fl[1], &bFound2, nullptr,
                                               ad2);
    else if (fl[3] != 0)
        iRc = st_CheckIntersectionAtConnection(pzCtx, aiOpt, adTol, d, r, pzA, pzB, 1, 1, fl[0], &bFound2, nullptr,
                                               ad2);
    if (iRc != 0) {
        HandOver();
        return GR_FAIL(acName, 22, "st_CheckIntersectionAtConnection");
    }
    // The hit near A's start should come before the one near A's end. With parameters 0.3 and 0.7
    // both stay; with 0.6 and 0.4, or equal ones, the second is given up.
    if (bFound1 != 0 && bFound2 != 0 && ad1[0] > ad2[0] - adTol[1])
        bFound2 = 0;
    // A joint search may return to a crossing the general search reported
    // already; the same point is not listed twice.
    const auto Known = [&](const double* adJ, int* piKnown) {
        *piKnown = 0;
        double PA[3], PB[3];
        if (gr_gtptvc(adTol, 0, adJ[0], pzA, PA, nullptr, nullptr) != 0 ||
            gr_gtptvc(adTol, 0, adJ[1], pzB, PB, nullptr, nullptr) != 0)
            return 1;
        // Points are compared on both curves, and both must lie within 2 * d. This reads zRes, so
        // it has to run before the handover; a failed evaluation returns 1.
        for (int32_t k = 0; k < zRes.n && *piKnown == 0; ++k) {
            double QA[3], QB[3];
            if (gr_gtptvc(adTol, 0, zRes.p[2 * k], pzA, QA, nullptr, nullptr) != 0 ||
                gr_gtptvc(adTol, 0, zRes.p[2 * k + 1], pzB, QB, nullptr, nullptr) != 0)
                return 1;
            *piKnown = st_Dist(PA, QA) <= 2.0 * d && st_Dist(PB, QB) <= 2.0 * d ? 1 : 0;
        }
        return 0;
    };
    for (int e = 0; e < 2; ++e) {
        int& bFound = e == 0 ? bFound1 : bFound2;
        int iKnown = 0;
        if (bFound != 0 && Known(e == 0 ? ad1 : ad2, &iKnown) != 0) {
            HandOver();
            // Codes 21 and 22 again tell which end of A was being handled.
            return GR_FAIL(acName, 21 + e, "gr_gtptvc");
        }
        if (iKnown != 0)
            bFound = 0;
    }
    if (bFound1 == 0 && bFound2 == 0) {
        HandOver();
        return 0;
    }
    std::vector<double> v;
    // The hit from A's start goes in front of the general results and the one from A's end behind
    // them.
    if (bFound1 != 0)
        v.insert(v.end(), ad1, ad1 + 2);
    v.insert(v.end(), zRes.p, zRes.p + 2 * static_cast<size_t>(zRes.n));
    if (bFound2 != 0)
        v.insert(v.end(), ad2, ad2 + 2);
    double* p = nullptr;
    if (ts_calloc(v.size(), sizeof(double), reinterpret_cast<void**>(&p)) != 0) {
        // Lack of memory costs only the joint hits; the general results still reach the caller
        // together with code 31.
        HandOver();
        return GR_FAIL(acName, 31, "ts_calloc");
    }
    std::copy(v.begin(), v.end(), p);
    // Take frees the old list, which is possible because v already holds a copy of its pairs.
    zRes.Take(static_cast<int32_t>(v.size() / 2), p);
    HandOver();
    return 0;
}

int gr_CheckIntersectionOf2Curves2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                   double dModelTol3, double d, double r, NW_CURVE* pzA, NW_CURVE* pzB,
                                   const ConnectionFlags& zFlags, int bLocalResolution, int32_t* pn,
                                   double** ppdPairs)
{
    // Passes 0 for iCull, which goes on to the refinement step.
    return gr_CheckIntersectionOf2Curves3(pzCtx, adTol, dModelTol0, dModelTol3, d, r, pzA, pzB, zFlags,
                                          bLocalResolution, 0, pn, ppdPairs);
}

int gr_CheckIntersectionOf2Curves(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                  double dModelTol3, double d, NW_CURVE* pzA, NW_CURVE* pzB,
                                  const ConnectionFlags& zFlags, int32_t* pn, double** ppdPairs)
{
    // The terminal tolerance is d here as well, and it is not adapted to the length of the end
    // spans.
    return gr_CheckIntersectionOf2Curves3(pzCtx, adTol, dModelTol0, dModelTol3, d, d, pzA, pzB, zFlags, 0, 0, pn,
                                          ppdPairs);
}
