#include "gr_geometry/routines/intersection/gr_ItNbNb.h"

#include "gr_geometry/routines/intersection/gr_CalcDistBetweenTwoLines.h"
#include "gr_geometry/routines/intersection/gr_ItSgSg.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"
#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

const char* const s_acName = "gm_ItNbNb";
// Hits of the halving search in one span pair beyond which the curves are
// taken to run along each other: two polynomial spans cross in a few dozen
// points at most, each giving a few hits.
const size_t c_nPairHitCap = 1024;

int st_Push(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A ts_calloc block freed on every way out.
template <class T>
struct st_Block {
    T* p = nullptr;
    st_Block() = default;
    st_Block(const st_Block&) = delete;
    st_Block& operator=(const st_Block&) = delete;
    ~st_Block() { ts_free(reinterpret_cast<void**>(&p)); }
    int Alloc(size_t n) { return ts_calloc(n, sizeof(T), reinterpret_cast<void**>(&p)); }
};

// Span boxes of one curve, computed on first use.
struct st_SpanBoxes {
    st_Block<double> zBox; // six per knot index
    st_Block<int32_t> zDone;

    int Get(const ZB_TOL& zTol, NW_CURVE* pzCurve, int32_t i, double** ppBox)
    {
        double* adBox = zBox.p + 6 * static_cast<size_t>(i);
        if (zDone.p[i] == 0) {
            double aMinX[3], aMaxX[3], aMinY[3], aMaxY[3], aMinZ[3], aMaxZ[3];
            const double k0 = pzCurve->knot[i], k1 = pzCurve->knot[i + 1];
            const int iRc = pzCurve->mord <= 4 ? nwBoxSeg(&zTol, i, k0, k1, pzCurve, aMinX, aMaxX, aMinY, aMaxY,
                                                          aMinZ, aMaxZ)
                                               : nwBoxSegExtPnt(&zTol, i, k0, k1, pzCurve, aMinX, aMaxX, aMinY,
                                                                aMaxY, aMinZ, aMaxZ);
            if (iRc != 0)
                return iRc;
            const double ad[6] = {aMinX[0], aMinY[1], aMinZ[2], aMaxX[0], aMaxY[1], aMaxZ[2]};
            // A NaN box overlaps everything and never shrinks.
            if (!ax_AreSaneGeometryValues(ad, 6))
                return 1;
            std::copy(ad, ad + 6, adBox);
            zDone.p[i] = 1;
        }
        *ppBox = adBox;
        return 0;
    }
};

// Step and chord length of the span [k0, k1].
int apStEPST(const ZB_TOL& zTol, NW_CURVE* pzCurve, double k0, double k1, double b, int32_t iMode, double* pdStep,
             double* pdLength)
{
    const char* const acName = "apStEPST";
    const double w = zTol.undflw;
    const double adT[3] = {k0, 0.5 * (k0 + k1), k1};
    double aP[3][3];
    for (int k = 0; k < 3; ++k)
        if (nwGtPtVc(&zTol, 0, adT[k], pzCurve, aP[k], nullptr, nullptr) != 0)
            return st_Push(acName, 1 + k, "err in nwGtPtVc()");
    const double L = st_Dist(aP[0], aP[1]) + st_Dist(aP[1], aP[2]);
    double dStep = 1.0;
    if (L > w) {
        dStep = k1 - k0;
        // L > b and L > w keep the division away from zero.
        if (L > b)
            dStep *= (iMode != 0 ? b : zTol.pnttol) / L;
    }
    *pdStep = std::max(0.1 * dStep, w);
    *pdLength = L;
    return 0;
}

struct st_Answers {
    std::vector<double> vd;  // pairs
    std::vector<double> vdP; // point on curve 1, point on curve 2
};

// Adds the answer unless both its points lie within d of an earlier
// answer's. Both are compared in every mode: where curve 2 passes close to
// one spot of curve 1 twice, the two pairs there share their point on
// curve 1 and only the point on curve 2 tells them apart.
int apStAnsr(const double adTol[3], NW_CURVE* pzC1, NW_CURVE* pzC2, double d, double t1, double t2, st_Answers& z)
{
    const char* const acName = "apStAnsr";
    double P1[3], P2[3];
    if (gr_gtptvc(adTol, 0, t1, pzC1, P1, nullptr, nullptr) != 0)
        return st_Push(acName, 1, "err in gr_gtptvc()");
    if (gr_gtptvc(adTol, 0, t2, pzC2, P2, nullptr, nullptr) != 0)
        return st_Push(acName, 2, "err in gr_gtptvc()");
    const size_t n = z.vd.size() / 2;
    for (size_t k = 0; k < n; ++k) {
        const double* Q = &z.vdP[6 * k];
        if (st_Dist(P1, Q) < d && st_Dist(P2, Q + 3) < d)
            return 0;
    }
    z.vd.insert(z.vd.end(), {t1, t2});
    z.vdP.insert(z.vdP.end(), {P1[0], P1[1], P1[2], P2[0], P2[1], P2[2]});
    return 0;
}

// Sorted by increasing t1 (the picking starts from +infinity, so that no
// parameter is too large to be picked).
void apRstTbl(std::vector<double>& vd)
{
    const size_t n = vd.size() / 2;
    std::vector<double> vdOut;
    std::vector<char> vbUsed(n, 0);
    for (size_t m = 0; m < n; ++m) {
        size_t iBest = n;
        double dMin = std::numeric_limits<double>::infinity();
        for (size_t k = 0; k < n; ++k)
            if (vbUsed[k] == 0 && (iBest == n || vd[2 * k] < dMin)) {
                dMin = vd[2 * k];
                iBest = k;
            }
        vbUsed[iBest] = 1;
        vdOut.insert(vdOut.end(), {vd[2 * iBest], vd[2 * iBest + 1]});
    }
    vd.swap(vdOut);
}

// Two straight lines that lie along each other: span pairs are decided by
// segment distance.
bool st_IsIntersectionCheckedWithLineSegments(const ZB_TOL& zTol, double a, double b, NW_CURVE* pzC1, NW_CURVE* pzC2)
{
    const double dSlack = 0.001 * std::min(a, b);
    double aaE[2][2][3], aaD[2][3];
    NW_CURVE* apz[2] = {pzC1, pzC2};
    for (int c = 0; c < 2; ++c) {
        int iLine = 0;
        double dDev = 0.0;
        if (gm_IsLinearCurve(&zTol, std::max(dSlack, zTol.undflw), apz[c], &iLine, aaE[c], aaD[c], &dDev) != 0) {
            erClear();
            return false;
        }
        if (iLine == 0)
            return false;
    }
    for (int c = 0; c < 2; ++c)
        for (int e = 0; e < 2; ++e) {
            double adFoot[3], dDist = 0.0;
            if (hxVecPtL(zTol.undflw, aaE[c][e], aaE[1 - c][0], aaD[1 - c], adFoot, &dDist) != 0)
                return false;
            if (dDist > b + dSlack)
                return false;
        }
    return true;
}

// The halving search finds one intersection per span pair. Where it finds
// one, the pair is halved and the quarters searched again, down to pieces
// whose boxes are within 10 b, so that two crossings inside one span pair
// are both reported. The depth-first search of a non-zero mode answers as
// soon as two pieces fit in a box of b, so its answer may lie b from the
// crossing: its pieces go down to b, or crossings closer than 10 b would
// share one answer.
struct st_PairSearch {
    const double* adTol;
    ZB_TOL zTol;
    double a, b, c;
    const double* adRef;
    NW_CURVE* pzC1;
    int32_t i;
    NW_CURVE* pzC2;
    int32_t j;
    int32_t iMode;
    std::vector<double> vdHit;
    // Where the curves run along each other (the same arc, or within b of
    // each other over a stretch), every halved pair stays a candidate and
    // the pieces would be searched down to the leaf size, far more of them
    // than any crossings give: the search stops at this many hits.
    size_t nHitCap;
    bool bCut;

    int Box(NW_CURVE* pz, int32_t iSpan, double t0, double t1, double adBox[6]) const
    {
        double aMinX[3], aMaxX[3], aMinY[3], aMaxY[3], aMinZ[3], aMaxZ[3];
        const int iRc = pz->mord <= 4 ? nwBoxSeg(&zTol, iSpan, t0, t1, pz, aMinX, aMaxX, aMinY, aMaxY, aMinZ, aMaxZ)
                                      : nwBoxSegExtPnt(&zTol, iSpan, t0, t1, pz, aMinX, aMaxX, aMinY, aMaxY, aMinZ,
                                                       aMaxZ);
        const double ad[6] = {aMinX[0], aMinY[1], aMinZ[2], aMaxX[0], aMaxY[1], aMaxZ[2]};
        std::copy(ad, ad + 6, adBox);
        // The halving ends on a box that cannot shrink below the leaf size.
        return iRc != 0 ? iRc : ax_AreSaneGeometryValues(ad, 6) ? 0 : 1;
    }

    int Run(double t0, double t1, double s0, double s1, int nDepth)
    {
        if (vdHit.size() / 2 >= nHitCap) {
            bCut = true;
            return 0;
        }
        double adPair[2];
        int nCounter = 0;
        const int iRc = gr_ItSgSg(adTol, a, b, c, adRef, pzC1, i, t0, t1, pzC2, j, s0, s1, iMode, adPair, &nCounter);
        if (iRc > 0)
            return 10;
        if (iRc < 0)
            return 0;
        double adBoxA[6], adBoxB[6];
        if (Box(pzC1, i, t0, t1, adBoxA) != 0 || Box(pzC2, j, s0, s1, adBoxB) != 0)
            return 4;
        const double dLeaf = iMode != 0 ? b : 10.0 * b;
        if (nDepth >= 24 || (st_Dist(adBoxA, adBoxA + 3) <= dLeaf && st_Dist(adBoxB, adBoxB + 3) <= dLeaf)) {
            vdHit.insert(vdHit.end(), {adPair[0], adPair[1]});
            return 0;
        }
        const double tm = 0.5 * (t0 + t1), sm = 0.5 * (s0 + s1);
        const double adT[3] = {t0, tm, t1}, adS[3] = {s0, sm, s1};
        const size_t nBefore = vdHit.size();
        for (int p = 0; p < 2; ++p) {
            if (Box(pzC1, i, adT[p], adT[p + 1], adBoxA) != 0)
                return 4;
            for (int q = 0; q < 2; ++q) {
                if (Box(pzC2, j, adS[q], adS[q + 1], adBoxB) != 0)
                    return 4;
                if (hxBxnInt(b, 3, adBoxA, adBoxB) == 0)
                    continue;
                if (const int iSub = Run(adT[p], adT[p + 1], adS[q], adS[q + 1], nDepth + 1))
                    return iSub;
            }
        }
        // A near pair whose quarters show nothing is kept as it was found.
        if (vdHit.size() == nBefore)
            vdHit.insert(vdHit.end(), {adPair[0], adPair[1]});
        return 0;
    }
};

int st_ItNbNb(const double adTol[3], double a, double b, double c, double d, NW_CURVE* pzC1, NW_CURVE* pzC2,
              int32_t iMode, int32_t* pn, double* adAnswers)
{
    if (adTol == nullptr || pzC1 == nullptr || pzC2 == nullptr || pn == nullptr || *pn < 0 ||
        (adAnswers == nullptr && *pn > 0))
        return st_Push(s_acName, 3, "err in ts_calloc()");
    const int32_t nRoom = *pn;
    *pn = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double w = adTol[1], e0 = adTol[0];
    int32_t aiOrd[2], aiCpt[2], aiKnt[2];
    NW_CURVE* apz[2] = {pzC1, pzC2};
    for (int k = 0; k < 2; ++k)
        if (nwGetInt(apz[k], &aiOrd[k], &aiCpt[k], &aiKnt[k]) != 0 || aiOrd[k] < 1 || aiCpt[k] < aiOrd[k])
            return st_Push(s_acName, 21 + k, "err in nwGetInt()");
    double aadBox[2][6];
    // A curve whose box is not finite is refused before any span is
    // searched: its span boxes would pass every overlap test.
    for (int k = 0; k < 2; ++k)
        if (nwBoxNbs(&zTol, apz[k], aadBox[k], aadBox[k] + 3) != 0 || !ax_AreSaneGeometryValues(aadBox[k], 6))
            return st_Push(s_acName, 1 + k, "err in nwBoxNbs()");
    if (hxBxnInt(b, 3, aadBox[0], aadBox[1]) == 0)
        return 0;

    st_SpanBoxes azSpan[2];
    for (int k = 0; k < 2; ++k) {
        const size_t nKnot = static_cast<size_t>(aiCpt[k]) + static_cast<size_t>(aiOrd[k]);
        if (azSpan[k].zBox.Alloc(6 * nKnot) != 0 || azSpan[k].zDone.Alloc(nKnot) != 0)
            return st_Push(s_acName, 3, "err in ts_calloc()");
    }
    st_Answers zAns;
    zAns.vd.reserve(2 * (static_cast<size_t>(nRoom) + 1));

    const bool bLines = st_IsIntersectionCheckedWithLineSegments(zTol, a, b, pzC1, pzC2);
    const bool bBothLineForms = pzC1->type == NW_TYPE_LINE && pzC2->type == NW_TYPE_LINE;
    const double adHalf[3] = {0.5 * adTol[0], adTol[1], adTol[2]};
    const double dDup = d > 0.0 ? d : 3.0 * b;

    // The non-degenerate spans of each curve, first and last marked.
    std::vector<int32_t> avSpan[2];
    for (int k = 0; k < 2; ++k)
        for (int32_t i = aiOrd[k] - 1; i < aiCpt[k]; ++i) {
            double k0 = 0.0, k1 = 0.0;
            if (ac_GetNbcKnot(apz[k], i, &k0) != 0)
                return st_Push(s_acName, 23 + 2 * k, "err in ac_GetNbcKnot()");
            if (ac_GetNbcKnot(apz[k], i + 1, &k1) != 0)
                return st_Push(s_acName, 24 + 2 * k, "err in ac_GetNbcKnot()");
            if (k1 - k0 > w)
                avSpan[k].push_back(i);
        }

    // Whether a span passes the step rule; dSum carries the merged length.
    const auto Testable = [&](size_t iPos, size_t nSpan, double dWidth, double dStep, double dLen, double& dSum) {
        if (iMode != 0)
            return dWidth >= dStep && dLen >= e0;
        dSum += dLen;
        if (iPos == 0 || iPos + 1 == nSpan || dSum >= e0) {
            dSum = 0.0;
            return true;
        }
        return false;
    };

    double dSum1 = 0.0;
    for (size_t p1 = 0; p1 < avSpan[0].size(); ++p1) {
        const int32_t i = avSpan[0][p1];
        const double k0 = pzC1->knot[i], k1 = pzC1->knot[i + 1];
        double* adBox1 = nullptr;
        if (azSpan[0].Get(zTol, pzC1, i, &adBox1) != 0)
            return st_Push(s_acName, 4, "err in gm_BoxSeg()");
        if (hxBxnInt(b, 3, adBox1, aadBox[1]) == 0)
            continue;
        double dStep1 = 0.0, dLen1 = 0.0;
        if (apStEPST(zTol, pzC1, k0, k1, b, iMode, &dStep1, &dLen1) != 0)
            return st_Push(s_acName, 5, "err in apStEPST()");
        if (!Testable(p1, avSpan[0].size(), k1 - k0, dStep1, dLen1, dSum1))
            continue;
        double dSum2 = 0.0;
        for (size_t p2 = 0; p2 < avSpan[1].size(); ++p2) {
            const int32_t j = avSpan[1][p2];
            const double s0 = pzC2->knot[j], s1 = pzC2->knot[j + 1];
            double* adBox2 = nullptr;
            if (azSpan[1].Get(zTol, pzC2, j, &adBox2) != 0)
                return st_Push(s_acName, 6, "err in gm_BoxSeg()");
            if (hxBxnInt(b, 3, adBox2, adBox1) == 0)
                continue;
            double dStep2 = 0.0, dLen2 = 0.0;
            if (apStEPST(zTol, pzC2, s0, s1, b, iMode, &dStep2, &dLen2) != 0)
                return st_Push(s_acName, 7, "err in apStEPST()");
            if (!Testable(p2, avSpan[1].size(), s1 - s0, dStep2, dLen2, dSum2))
                continue;
            // The pairs this span pair yields.
            std::vector<double> vdHit;
            bool bCut = false;
            if (bLines) {
                double A0[3], A1[3], B0[3], B1[3], dS = 0.0, dT = 0.0, dDist = 0.0;
                if (gr_gtptvc(adTol, 0, k0, pzC1, A0, nullptr, nullptr) != 0 ||
                    gr_gtptvc(adTol, 0, k1, pzC1, A1, nullptr, nullptr) != 0 ||
                    gr_gtptvc(adTol, 0, s0, pzC2, B0, nullptr, nullptr) != 0 ||
                    gr_gtptvc(adTol, 0, s1, pzC2, B1, nullptr, nullptr) != 0 ||
                    gr_CalcDistBetweenTwoSegments(w, A0, A1, B0, B1, &dS, &dT, nullptr, nullptr, &dDist) != 0)
                    return st_Push(s_acName, 10, "err in gm_ItSgSg()");
                if (dDist <= (bBothLineForms ? b : a + b))
                    vdHit = {k0 + dS * (k1 - k0), s0 + dT * (s1 - s0)};
            } else {
                const double adRef[2] = {dStep1, dStep2};
                st_PairSearch z{adHalf, zTol, a, b, c, adRef, pzC1, i, pzC2, j, iMode, {}, c_nPairHitCap, false};
                if (const int iRc = z.Run(k0, k1, s0, s1, 0))
                    return st_Push(s_acName, iRc, iRc == 10 ? "err in gm_ItSgSg()" : "err in gm_BoxSeg()");
                bCut = z.bCut;
                vdHit.swap(z.vdHit);
            }
            bool bOver = false;
            for (size_t h = 0; h < vdHit.size() && !bOver; h += 2) {
                if (apStAnsr(adTol, pzC1, pzC2, dDup, vdHit[h], vdHit[h + 1], zAns) != 0)
                    return st_Push(s_acName, 11, "err in apStAnsr()");
                bOver = static_cast<int64_t>(zAns.vd.size() / 2) > nRoom;
            }
            if (static_cast<int64_t>(zAns.vd.size() / 2) > nRoom) {
                apRstTbl(zAns.vd);
                std::copy(zAns.vd.begin(), zAns.vd.begin() + 2 * static_cast<size_t>(nRoom), adAnswers);
                *pn = nRoom;
                return st_Push(s_acName, -1, "number of answer was over maximum");
            }
            // Curves along each other meet in more points than any room
            // holds: those found so far, the first by t1, and -1.
            if (bCut) {
                apRstTbl(zAns.vd);
                std::copy(zAns.vd.begin(), zAns.vd.end(), adAnswers);
                *pn = static_cast<int32_t>(zAns.vd.size() / 2);
                return st_Push(s_acName, -1, "number of answer was over maximum");
            }
        }
    }
    if (!zAns.vd.empty()) {
        apRstTbl(zAns.vd);
        std::copy(zAns.vd.begin(), zAns.vd.end(), adAnswers);
    }
    *pn = static_cast<int32_t>(zAns.vd.size() / 2);
    return 0;
}

} // namespace

int gr_ItNbNb3(const double adTol[3], double a, double b, double c, double d, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
               int32_t* pn, double* adAnswers)
{
    return st_ItNbNb(adTol, a, b, c, d, pzCurve1, pzCurve2, 0, pn, adAnswers);
}

// Answers are told apart at a hundredth of the rough tolerance b, which
// callers take as a hundred times their intersection tolerance or less on
// small curves: a fixed distance would merge distinct crossings of curves
// a few units long into one.
int gr_ItNbNb_opt(const double adTol[3], double a, double b, int32_t iMode, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
                  int32_t* pn, double* adAnswers)
{
    return st_ItNbNb(adTol, a, b, b, 0.01 * b, pzCurve1, pzCurve2, iMode, pn, adAnswers);
}

int gr_ItNbNb(const double adTol[3], double a, double b, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2, int32_t* pn,
              double* adAnswers)
{
    return st_ItNbNb(adTol, a, b, b, 0.9, pzCurve1, pzCurve2, 0, pn, adAnswers);
}

int gr_ItNbNb2(const double adTol[3], double a, double b, double d, NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
               int32_t* pn, double* adAnswers)
{
    return st_ItNbNb(adTol, a, b, b, d, pzCurve1, pzCurve2, 0, pn, adAnswers);
}
