/*
 * Decides whether two curves lie along each other within a width, and whether a single curve is
 * short or folded enough to be disregarded. The pair test looks in both directions first; when
 * just one curve lies on the other, the uncovered rests of the carrying curve must be negligible
 * too. A second form retries on matching halves, and the removable test splits a curve at the
 * point farthest from its start. Answers come back through flags, while a nonzero return means a
 * failed step. Pieces made on the way are owned by CurvePtr; the input curves are never freed
 * here.
 */
#include "vuq_topology/illegal_face/ax_CheckOnNbs4SliverFace.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// nwFreNbs wants the address of the pointer, and gets that of the deleter's own copy. With this
// deleter every early return below frees the pieces built so far.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double Dist(const double a[3], const double b[3])
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

ZB_TOL ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The piece [t0, t1] of the curve on [0, 1]; null on failure.
int st_TrimNormalised(const double adTol[3], NW_CURVE* pz, double t0, double t1, CurvePtr* pzOut, int iTrim,
                      int iNorm, const char* acName)
{
    const ZB_TOL zTol = ZbTol(adTol);
    NW_CURVE* pzPiece = nullptr;
    if (nwTrmNbs(&zTol, t0, t1, pz, &pzPiece) != 0 || pzPiece == nullptr) {
        // A piece may have been handed out although the call reports failure, so it is freed
        // before the error goes up.
        if (pzPiece != nullptr)
            nwFreNbs(&pzPiece);
        // iTrim and iNorm are the caller's own error codes for the two steps, reported under its
        // name acName.
        return ax_Fail(acName, iTrim, "nwTrmNbs");
    }
    // Ownership passes before normalising, so a failure there does not leak the piece. pzOut still
    // holds it in that case: go by the return code, not by a null pointer.
    pzOut->reset(pzPiece);
    if (ax_NormalizeCurve(pzPiece) != 0)
        return ax_Fail(acName, iNorm, "ax_NormalizeCurve");
    return 0;
}

// Whether the parts of L before lo and after hi are negligible: short with
// the width, or removable.
int st_CheckTerminalLength(const double adTol[3], double dWidth, NW_CURVE* pzL, double lo, double hi, bool* pbOk)
{
    static const char* const NAME = "st_CheckTerminalLength";
    *pbOk = false;
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzL, &t0, &t1) != 0)
        return ax_Fail(NAME, 11, "gm_GetCurveParamRange");
    // With L on [0, 1] and a covered interval of 0.1 to 0.7, the rests are [0, 0.1] and [0.7, 1].
    // Both have to pass. Codes 21 to 24 belong to the front rest, 31 to 34 to the back one.
    const double aadPiece[2][2] = {{t0, lo}, {hi, t1}};
    for (int i = 0; i < 2; ++i) {
        const double a = aadPiece[i][0], b = aadPiece[i][1];
        // This also skips an empty or negative interval, as when lo is at or before t0, which
        // could not be trimmed.
        if (b - a <= adTol[1])
            continue;
        int bShort = 0;
        double dLength = 0.0;
        int iPrecise = 0;
        if (gm_IsShortCurve(adTol, dWidth, pzL, 0, a, b, &bShort, &dLength, &iPrecise) != 0)
            return ax_Fail(NAME, i == 0 ? 21 : 31, "gm_IsShortCurve");
        if (bShort)
            continue;
        CurvePtr zPiece;
        if (int iRc = st_TrimNormalised(adTol, pzL, a, b, &zPiece, i == 0 ? 22 : 32, i == 0 ? 23 : 33, NAME);
            iRc != 0)
            return iRc;
        int bRemovable = 0;
        // A rest longer than the width gets another chance, as this test allows twice the width
        // and also folded curves. Its failure is only a warning: *pbOk is still false, so the
        // answer is no.
        if (ax_CheckRemovableOneNbc4SliverFace(adTol, dWidth, zPiece.get(), &bRemovable) != 0) {
            ax_Warn(NAME, i == 0 ? 24 : 34, "ax_CheckRemovableOneNbc4SliverFace");
            return 0;
        }
        if (!bRemovable)
            return 0;
    }
    *pbOk = true;
    return 0;
}

int st_GetParameter2DivideClosedEdge(const double adTol[3], NW_CURVE* pzCurve, double* pdParam)
{
    return ax_GetParameter2DivideClosedEdge(adTol, pzCurve, pdParam, nullptr);
}

} // namespace

// If both curves lie on each other the gap is the larger of the two; if neither does, the answer
// is no; if one does, the rest of the other decides. *pdGap is written only together with a yes.
int ax_CheckOnNbs4SliverFace(const double adTol[3], double dWidth, NW_CURVE* pzC1, NW_CURVE* pzC2,
                             int* pbOnEachOther, double* pdGap)
{
    static const char* const NAME = "ax_CheckOnNbs4SliverFace";
    if (adTol == nullptr || pzC1 == nullptr || pzC2 == nullptr || pbOnEachOther == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbOnEachOther = 0;
    int bOn12 = 0, bOn21 = 0;
    double s12 = 0, e12 = 0, d12 = 0, s21 = 0, e21 = 0, d21 = 0;
    if (gm_CheckOnNbs3(adTol, dWidth, pzC1, pzC2, &bOn12, &s12, &e12, &d12) != 0)
        return ax_Fail(NAME, 11, "gm_CheckOnNbs3");
    if (gm_CheckOnNbs3(adTol, dWidth, pzC2, pzC1, &bOn21, &s21, &e21, &d21) != 0)
        return ax_Fail(NAME, 12, "gm_CheckOnNbs3");
    if (bOn12 && bOn21) {
        *pbOnEachOther = 1;
        if (pdGap != nullptr)
            *pdGap = std::max(d12, d21);
        return 0;
    }
    if (!bOn12 && !bOn21)
        return 0;
    // S is the curve that lies on the other and L the one carrying it. t0 and t1 bound the part of
    // L that S covers; they may come in either order, hence the sorting into lo and hi below.
    NW_CURVE* pzS = bOn12 ? pzC1 : pzC2;
    NW_CURVE* pzL = bOn12 ? pzC2 : pzC1;
    double t0 = bOn12 ? s12 : s21, t1 = bOn12 ? e12 : e21, d = bOn12 ? d12 : d21;

    // The reversed short curve may cover a narrower interval (a curve that
    // doubles back over its own length).
    NW_CURVE* pzRevRaw = nullptr;
    if (nwRevNbs(pzS, &pzRevRaw) != 0 || pzRevRaw == nullptr)
        return ax_Fail(NAME, 21, "nwRevNbs");
    // Declared outside the block because pzS may point to this copy until the piece of L has been
    // compared with it.
    CurvePtr zRev(pzRevRaw);
    {
        int bOn = 0;
        double rs = 0, re = 0, rd = 0;
        if (gm_CheckOnNbs3(adTol, dWidth, zRev.get(), pzL, &bOn, &rs, &re, &rd) != 0)
            return ax_Fail(NAME, 22, "gm_CheckOnNbs3");
        // If S covers 0.1 to 0.9 of L forwards but its reverse only 0.1 to 0.5, the widths are 0.8
        // and 0.4 and the reverse is used from here on. Its wider rests then have to pass the
        // terminal check.
        if (bOn && std::fabs(re - rs) < std::fabs(t1 - t0)) {
            pzS = zRev.get();
            t0 = rs, t1 = re, d = rd;
        }
    }
    const double lo = std::min(t0, t1), hi = std::max(t0, t1);
    double dPiece = 0.0;
    // S lying on L does not prove that L stays near S in between, so the covered piece is tested
    // the other way round. An interval no wider than adTol[1] is not trimmed; dPiece then stays 0
    // and the two rests make up nearly all of L.
    if (hi - lo > adTol[1]) {
        CurvePtr zPiece;
        if (int iRc = st_TrimNormalised(adTol, pzL, lo, hi, &zPiece, 32, 33, NAME); iRc != 0)
            return iRc;
        int bOn = 0;
        double ps = 0, pe = 0;
        if (gm_CheckOnNbs3(adTol, dWidth, zPiece.get(), pzS, &bOn, &ps, &pe, &dPiece) != 0)
            return ax_Fail(NAME, 12, "gm_CheckOnNbs3");
        if (!bOn) {
            int bRemovable = 0;
            if (ax_CheckRemovableOneNbc4SliverFace(adTol, dWidth, zPiece.get(), &bRemovable) != 0) {
                ax_Warn(NAME, 13, "ax_CheckRemovableOneNbc4SliverFace");
                return 0;
            }
            if (!bRemovable)
                return 0;
        }
    }
    bool bEnds = false;
    if (st_CheckTerminalLength(adTol, dWidth, pzL, lo, hi, &bEnds) != 0)
        return ax_Fail(NAME, 23, "st_CheckTerminalLength");
    if (!bEnds)
        return 0;
    *pbOnEachOther = 1;
    if (pdGap != nullptr)
        *pdGap = std::max(d, dPiece);
    return 0;
}

int ax_CheckOnNbs4SliverFace2(const double adTol[3], double dWidth, NW_CURVE* pzC1, NW_CURVE* pzC2, int bSingle,
                              int* pbOnEachOther, double* pdGap)
{
    static const char* const NAME = "ax_CheckOnNbs4SliverFace2";
    // Only this pointer is tested here; the call below rejects a null tolerance or curve, which
    // comes back as code 11.
    if (pbOnEachOther == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (ax_CheckOnNbs4SliverFace(adTol, dWidth, pzC1, pzC2, pbOnEachOther, pdGap) != 0)
        return ax_Fail(NAME, 11, "ax_CheckOnNbs4SliverFace");
    if (*pbOnEachOther || !bSingle)
        return 0;
    double S1[3], E1[3], S2[3], E2[3];
    if (gm_GetNbcTerminals(adTol, pzC1, 0, S1, E1, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 21, "gm_GetNbcTerminals");
    if (gm_GetNbcTerminals(adTol, pzC2, 0, S2, E2, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 22, "gm_GetNbcTerminals");
    // b and t pair the ends for curves running the same way, e and l for curves running against
    // each other.
    const double b = Dist(S1, S2), e = Dist(S1, E2), l = Dist(E1, S2), t = Dist(E1, E2);
    const double w2 = 2.0 * dWidth;
    bool bSame = false;
    // With dWidth 0.1 the limit is 0.2. For C1 from (0,0,0) to (10,0,0) and C2 from (10,0.15,0) to
    // (0,0.15,0), e and l are 0.15 and b and t about 10, so the curves run opposite ways. Equal
    // sums fit neither case and give no.
    if (l + e > t + b && b < w2 && t < w2)
        bSame = true;
    else if (!(l + e < t + b && e < w2 && l < w2))
        return 0;
    double t0 = 0, t1 = 0;
    if (gm_GetCurveParamRange(pzC1, &t0, &t1) != 0)
        return ax_Fail(NAME, 23, "ax_gtptvc");
    // C1 is cut at the middle of its parameter range, not of its length; projecting that point
    // onto C2 gives the matching cut u.
    const double tm = 0.5 * (t0 + t1);
    double M[3];
    if (ax_gtptvc(adTol, 0, tm, pzC1, M, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 23, "ax_gtptvc");
    double u = 0, dProj = 0, P[3];
    if (ax_cvprp0(adTol, adTol[2], pzC2, M, &u, P, &dProj) != 0)
        return ax_Fail(NAME, 24, "ax_cvprp0");
    if (dProj >= dWidth)
        return 0;
    const ZB_TOL zTol = ZbTol(adTol);
    CurvePtr azHalf[2][2];
    const double adCut[2] = {tm, u};
    NW_CURVE* apzCurve[2] = {pzC1, pzC2};
    for (int i = 0; i < 2; ++i) {
        int bOk = 0;
        if (gm_CheckResultOfBreakingNbc(adTol, adTol[0], apzCurve[i], adCut[i], &bOk) != 0)
            return ax_Fail(NAME, i == 0 ? 31 : 33, "gm_CheckResultOfBreakingNbc");
        if (!bOk)
            return 0;
        int iDegenerate = 0;
        NW_CURVE* pzA = nullptr;
        NW_CURVE* pzB = nullptr;
        const int iRc = nwBrkNb4(&zTol, adCut[i], apzCurve[i], &iDegenerate, &pzA, &pzB);
        // The halves get their owner before the return code is looked at, so they are freed on the
        // failing paths as well.
        azHalf[i][0].reset(pzA);
        azHalf[i][1].reset(pzB);
        // A return of -1 counts as no match, not as an error, so the error stack is cleared before
        // leaving.
        if (iRc == -1) {
            erClear();
            return 0;
        }
        if (iRc != 0 || pzA == nullptr || pzB == nullptr)
            return ax_Fail(NAME, i == 0 ? 32 : 34, "nwBrkNb4");
    }
    double dGap = 0.0;
    for (int h = 0; h < 2; ++h) {
        // Curves running the same way pair first with first and second with second half; otherwise
        // the first half of C1 goes with the second of C2 and the reverse.
        NW_CURVE* pzOther = azHalf[1][bSame ? h : 1 - h].get();
        int bOn = 0;
        double dHalf = 0.0;
        // Calling the plain test keeps the halves from being halved again. Both pairs must pass,
        // and the larger gap is reported.
        if (ax_CheckOnNbs4SliverFace(adTol, dWidth, azHalf[0][h].get(), pzOther, &bOn, &dHalf) != 0)
            return ax_Fail(NAME, (bSame ? 41 : 43) + h, "ax_CheckOnNbs4SliverFace");
        if (!bOn)
            return 0;
        dGap = std::max(dGap, dHalf);
    }
    *pbOnEachOther = 1;
    if (pdGap != nullptr)
        *pdGap = dGap;
    return 0;
}

int ax_CheckRemovableOneNbc4SliverFace(const double adTol[3], double dWidth, NW_CURVE* pzCurve, int* pbRemovable)
{
    static const char* const NAME = "ax_CheckRemovableOneNbc4SliverFace";
    if (pbRemovable == nullptr || adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbRemovable = 0;
    int bShort = 0;
    double dLength = 0.0;
    int iPrecise = 0;
    // The limit is twice the width because a narrow loop of that length goes out and back,
    // reaching no farther than about one width.
    if (gm_IsShortCurve(adTol, 2.0 * dWidth, pzCurve, 1, 0.0, 0.0, &bShort, &dLength, &iPrecise) != 0)
        return ax_Fail(NAME, 11, "gm_IsShortCurve");
    if (bShort) {
        *pbRemovable = 1;
        return 0;
    }
    double p = 0.0, tEnd = 0.0;
    if (st_GetParameter2DivideClosedEdge(adTol, pzCurve, &p) != 0)
        return ax_Fail(NAME, 12, "st_GetParameter2DivideClosedEdge");
    if (ac_GetNbcEndParam(pzCurve, &tEnd) != 0)
        return ax_Fail(NAME, 13, "ac_GetNbcEndParam");
    if (std::fabs(tEnd - p) < adTol[1]) {
        *pbRemovable = 1;
        return 0;
    }
    const ZB_TOL zTol = ZbTol(adTol);
    NW_CURVE* pzA = nullptr;
    NW_CURVE* pzB = nullptr;
    // If the curve cannot be broken at its farthest point, the error is cleared and 0.5 is tried.
    // That is the middle for the pieces passed in from this file, which are normalised to [0, 1].
    if (nwBrkNb3(&zTol, p, pzCurve, &pzA, &pzB) != 0) {
        erClear();
        if (nwBrkNb3(&zTol, 0.5, pzCurve, &pzA, &pzB) != 0)
            return ax_Fail(NAME, 21, "nwBrkNb3");
    }
    CurvePtr zA(pzA), zB(pzB);
    int iDuplicate = 0;
    // A curve that runs out and back over itself gives two halves lying on each other within
    // dWidth. Only the value 1 counts as yes.
    if (gm_CheckDuplicateNbs2(adTol, dWidth, zA.get(), zB.get(), &iDuplicate) != 0)
        return ax_Fail(NAME, 31, "gm_CheckDuplicateNbs2");
    *pbRemovable = iDuplicate == 1 ? 1 : 0;
    return 0;
}

// Finds the parameter whose point is farthest in a straight line from the curve's start, first
// over samples and then on a finer grid. On a closed circle that is about the opposite point. The
// result is the best point tried, not an exact maximum.
int ax_GetParameter2DivideClosedEdge(const double adTol[3], NW_CURVE* pzCurve, double* pdParam, double* pdDistance)
{
    static const char* const NAME = "ax_GetParameter2DivideClosedEdge";
    if (adTol == nullptr || pzCurve == nullptr || pdParam == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iOrder = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbcOrder");
    int n = 0;
    double* pdParamRaw = nullptr;
    if (gm_SamplePointsOnCurve(adTol[1], pzCurve, iOrder, &n, &pdParamRaw) != 0 || pdParamRaw == nullptr || n < 1) {
        void* pv = pdParamRaw;
        if (pv != nullptr)
            ax_free(&pv);
        return ax_Fail(NAME, 13, "gm_SamplePointsOnCurve");
    }
    // The samples were allocated by the callee and go back through ax_free on every return below.
    std::unique_ptr<double, void (*)(double*)> zParam(pdParamRaw, [](double* p) {
        void* pv = p;
        ax_free(&pv);
    });
    const double* t = zParam.get();
    double S[3];
    if (ax_gtptvc(adTol, 0, t[0], pzCurve, S, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 21, "ax_gtptvc");
    int iBest = 0;
    double dBest = 0.0, tBest = t[0];
    for (int i = 1; i < n; ++i) {
        double P[3];
        if (ax_gtptvc(adTol, 0, t[i], pzCurve, P, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 22, "ax_gtptvc");
        // The strict comparison keeps the first of equally distant samples; if all coincide with
        // the start, t[0] and distance 0 remain.
        if (Dist(P, S) > dBest) {
            dBest = Dist(P, S);
            iBest = i;
            tBest = t[i];
        }
    }
    // Refine between the samples around the winner.
    const double lower = t[std::max(0, iBest - 1)];
    const double upper = t[std::min(n - 1, iBest + 1)];
    const int m = 8 * iOrder;
    // Dividing by m + 1 leaves out both ends, which were already sampled. For order 4 between 0.25
    // and 0.75, m is 32 and the step 0.5 / 33, about 0.015.
    const double dStep = (upper - lower) / (m + 1);
    for (int j = 1; j <= m; ++j) {
        const double tj = std::min(upper, lower + j * dStep);
        double P[3];
        if (ax_gtptvc(adTol, 0, tj, pzCurve, P, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 23, "ax_gtptvc");
        if (Dist(P, S) > dBest) {
            dBest = Dist(P, S);
            tBest = tj;
        }
    }
    *pdParam = tBest;
    if (pdDistance != nullptr)
        *pdDistance = dBest;
    return 0;
}
