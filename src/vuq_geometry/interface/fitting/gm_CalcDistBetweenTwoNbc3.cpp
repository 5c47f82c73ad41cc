/*
 * Measures two curves against each other by walking sample parameters of A and projecting each
 * sample onto B. The walk keeps the best distance with its two parameters and the range of feet on
 * B. In minimum mode the best sample is then only a starting point, and a search between its
 * neighbours narrows it down; maximum mode answers with the best sample itself. The two shorter
 * entry points forward to gm_CalcDistBetweenTwoNbc3 with early stop off.
 */
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum : int { GM_DIST_RC_NULL = 1, GM_DIST_RC_KNOTS = 2, GM_DIST_RC_EVALUATE = 11, GM_DIST_RC_PROJECT = 12 };

const char* const s_acName = "gm_CalcDistBetweenTwoNbc3";

// Pushes the error and hands the code back, so that a caller can report and return in one
// statement.
int st_Fail(int iCode, const char* acText)
{
    erPush(s_acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The sample parameters of A: N per span between its distinct knots.
bool st_Samples(const ZB_TOL& zTol, const NW_CURVE* pz, std::vector<double>* pvT)
{
    if (pz->knot == nullptr || pz->mord < 1 || pz->ncpnt < pz->mord)
        return false;
    std::vector<double> vKnot;
    // The curve's domain runs from knot mord - 1 to knot ncpnt; repeated knots would give spans of
    // no length and are dropped. Order 2 with knots 0 0 1 2 2 and three points leaves 0, 1, 2.
    for (int32_t i = pz->mord - 1; i <= pz->ncpnt; ++i)
        if (vKnot.empty() || pz->knot[i] - vKnot.back() > zTol.undflw)
            vKnot.push_back(pz->knot[i]);
    const int n = pz->ratflg == 0 ? pz->mord : 3 * pz->mord;
    pvT->assign(1, vKnot.front());
    // The end of a span is taken from the knot itself, not computed, so rounding cannot shift it.
    // With n = 2 the knots 0, 1 give the samples 0, 0.5, 1.
    for (size_t i = 0; i + 1 < vKnot.size(); ++i)
        for (int j = 1; j <= n; ++j)
            pvT->push_back(j == n ? vKnot[i + 1] : vKnot[i] + j * (vKnot[i + 1] - vKnot[i]) / n);
    return true;
}

// Distance of A(t) from B and the foot parameter on B.
int st_DistanceAt(const ZB_TOL& zTol, double t, NW_CURVE* pzA, NW_CURVE* pzB, double* pdDist, double* pdFoot)
{
    double adP[3], adFoot[3];
    if (nwGtPtVc(&zTol, 0, t, pzA, adP, nullptr, nullptr) != 0)
        return st_Fail(GM_DIST_RC_EVALUATE, "nwGtPtVc");
    // Only a positive code is a failure here; zero and negative ones leave a usable foot.
    if (nwN1PtNb(&zTol, adP, pzB, pdFoot, adFoot) > 0)
        return st_Fail(GM_DIST_RC_PROJECT, "gm_cvprp1");
    *pdDist = st_Distance(adP, adFoot);
    return 0;
}

// The samples only bracket the smallest distance (two curves that cross
// between samples are 0 apart); a golden-section search between the best
// sample's neighbours finds it. Keeps the sample when nothing better turns up.
int st_RefineMinimum(const ZB_TOL& zTol, const std::vector<double>& vT, NW_CURVE* pzA, NW_CURVE* pzB,
                     double* pdBest, double* pdBestA, double* pdBestB)
{
    // An exact comparison is enough because *pdBestA was copied out of vT. At the first or last
    // sample the bracket has one side only.
    const auto it = std::find(vT.begin(), vT.end(), *pdBestA);
    if (it == vT.end() || vT.size() < 2)
        return 0;
    const size_t k = static_cast<size_t>(it - vT.begin());
    double a = vT[k == 0 ? 0 : k - 1];
    double b = vT[k + 1 < vT.size() ? k + 1 : k];
    // The ratio r = 0.618 satisfies r * r = 1 - r, so one inner point can be used again after each
    // cut. On [0, 1] the points are 0.382 and 0.618; when [0, 0.618] is kept, 0.382 becomes d and
    // only c = 0.236 needs a new projection.
    const double dRatio = 0.5 * (std::sqrt(5.0) - 1.0);
    double c = b - dRatio * (b - a), d = a + dRatio * (b - a);
    double fc = 0.0, fd = 0.0, uc = 0.0, ud = 0.0;
    if (int iRc = st_DistanceAt(zTol, c, pzA, pzB, &fc, &uc))
        return iRc;
    if (int iRc = st_DistanceAt(zTol, d, pzA, pzB, &fd, &ud))
        return iRc;
    // The cap ends the loop where rounding keeps the bracket wider than the underflow tolerance;
    // 80 cuts shrink it by a factor of about 2e-17.
    for (int i = 0; i < 80 && b - a > zTol.undflw; ++i) {
        // The smaller value tells which end to give up. The distance and foot move along with
        // their parameter, so that fc, uc stay those of c and fd, ud those of d.
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            ud = uc;
            c = b - dRatio * (b - a);
            if (int iRc = st_DistanceAt(zTol, c, pzA, pzB, &fc, &uc))
                return iRc;
        } else {
            a = c;
            c = d;
            fc = fd;
            uc = ud;
            d = a + dRatio * (b - a);
            if (int iRc = st_DistanceAt(zTol, d, pzA, pzB, &fd, &ud))
                return iRc;
        }
    }
    const bool bC = fc < fd;
    const double f = bC ? fc : fd;
    if (f < *pdBest) {
        *pdBest = f;
        *pdBestA = bC ? c : d;
        *pdBestB = bC ? uc : ud;
    }
    return 0;
}

} // namespace

int gm_CalcDistBetweenTwoNbc3(const double adTol[3], double dLimit, int bEarlyStop, NW_CURVE* pzCurveA,
                              NW_CURVE* pzCurveB, int iMode, double* pdDist, double* pdParamA, double* pdParamB,
                              double adRangeB[2])
{
    if (adTol == nullptr || pzCurveA == nullptr || pzCurveB == nullptr)
        return st_Fail(GM_DIST_RC_NULL, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<double> vT;
    if (!st_Samples(zTol, pzCurveA, &vT))
        return st_Fail(GM_DIST_RC_KNOTS, "gm_GetNbcKnots");
    // Any mode other than GM_DIST_MAXIMUM is treated as minimum.
    const bool bMax = iMode == GM_DIST_MAXIMUM;
    double dBest = bMax ? -1.0 : 0.0, dBestA = vT.front(), dBestB = 0.0;
    double dMinB = 0.0, dMaxB = 0.0;
    bool bFirst = true;
    for (double t : vT) {
        double adP[3], adFoot[3], dFoot = 0.0;
        if (nwGtPtVc(&zTol, 0, t, pzCurveA, adP, nullptr, nullptr) != 0)
            return st_Fail(GM_DIST_RC_EVALUATE, "nwGtPtVc");
        if (nwN1PtNb(&zTol, adP, pzCurveB, &dFoot, adFoot) > 0)
            return st_Fail(GM_DIST_RC_PROJECT, "gm_cvprp1");
        const double d = st_Distance(adP, adFoot);
        if (bFirst || (bMax ? d > dBest : d < dBest)) {
            dBest = d;
            dBestA = t;
            dBestB = dFoot;
        }
        dMinB = bFirst ? dFoot : std::min(dMinB, dFoot);
        dMaxB = bFirst ? dFoot : std::max(dMaxB, dFoot);
        bFirst = false;
        // A limit of zero or less turns the early stop off. The test follows the updates, so the
        // deciding sample is already in the best values and in the range.
        if (bEarlyStop != 0 && dLimit > 0.0 && (bMax ? d > dLimit : d < dLimit))
            break;
    }
    // In minimum mode a best value below the limit means that the loop stopped on it, so the
    // question is settled and refining is skipped. A distance of 0 is not refined either, since
    // nothing can be smaller.
    const bool bStopped = bEarlyStop != 0 && dLimit > 0.0 && !bMax && dBest < dLimit;
    if (!bMax && !bStopped && dBest > 0.0)
        if (int iRc = st_RefineMinimum(zTol, vT, pzCurveA, pzCurveB, &dBest, &dBestA, &dBestB))
            return iRc;
    if (pdDist != nullptr)
        *pdDist = dBest;
    if (pdParamA != nullptr)
        *pdParamA = dBestA;
    if (pdParamB != nullptr)
        *pdParamB = dBestB;
    if (adRangeB != nullptr) {
        adRangeB[0] = dMinB;
        adRangeB[1] = dMaxB;
    }
    return 0;
}

int gm_CalcDistBetweenTwoNbc(const double adTol[3], NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int iMode, double* pdDist,
                             double* pdParamA, double* pdParamB, double adRangeB[2])
{
    // The limit -1 is never positive and so has no effect.
    return gm_CalcDistBetweenTwoNbc3(adTol, -1.0, 0, pzCurveA, pzCurveB, iMode, pdDist, pdParamA, pdParamB,
                                     adRangeB);
}

int gm_CalcDistBetweenTwoNbc2(const double adTol[3], double dLimit, NW_CURVE* pzCurveA, NW_CURVE* pzCurveB, int iMode,
                              double* pdDist, double* pdParamA, double* pdParamB, double adRangeB[2])
{
    return gm_CalcDistBetweenTwoNbc3(adTol, dLimit, 0, pzCurveA, pzCurveB, iMode, pdDist, pdParamA, pdParamB,
                                     adRangeB);
}
