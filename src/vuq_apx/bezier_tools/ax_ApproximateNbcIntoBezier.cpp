/*
 * Fits a chain of cubic Bezier segments to a curve by splitting and then merging. It starts with
 * one segment over the whole range and keeps halving the list's worst member at its worst
 * parameter until all fit, giving up once there are as many segments as curve pieces. A pass from
 * left to right then joins neighbours that fit as one. The ordered segment list carries all state
 * between these steps: adjacent entries share a parameter, and each entry's points and deviation
 * must be recomputed whenever its range changes. The list is finally written out as one clamped
 * curve.
 */
#include "vuq_apx/bezier_tools/ax_ApproximateNbcIntoBezier.h"

#include "mox_utility/base/KxuException.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <exception>
#include <list>
#include <vector>

namespace {

// Helpers log under this name too, and their codes overlap (11 occurs in several), so the message
// text is what tells the entries apart.
const char* const NAME = "ax_ApproximateNbcIntoBezier";

// One cubic segment over [t0, t1] with unweighted points. The deviation and its parameter describe
// exactly this range and these points.
struct SegData {
    unsigned int iMode = 0;
    double t0 = 0.0, t1 = 0.0;
    double adP[4][3] = {};
    double dDeviation = 0.0;
    double dDeviationParam = 0.0;
};

using SegDataList = std::list<SegData>;

// Frees a temporary curve on every path.
struct CurveGuard {
    NW_CURVE* pz = nullptr;
    ~CurveGuard() { nwFreNbs(&pz); }
};

// The Bezier points through four curve points at t = 0, 1/3, 2/3, 1.
const double M[4][4] = {
    {1.0, 0.0, 0.0, 0.0},
    {-5.0 / 6.0, 3.0, -1.5, 1.0 / 3.0},
    {1.0 / 3.0, -1.5, 3.0, -5.0 / 6.0},
    {0.0, 0.0, 0.0, 1.0},
};

int st_CalcBezierCpt(const double adTol[3], NW_CURVE* pzCurve, SegData& s)
{
    const double dWidth = s.t1 - s.t0;
    if (adTol[1] > dWidth)
        return ax_Fail(NAME, 3, "too small knot range");
    // A cubic's end tangent is three times its first leg divided by the width, so the inner points
    // lie a third of the width along the tangents. For the range 0 to 0.6, h is 0.2 and a tangent
    // of (1, 0, 0) moves the second point 0.2 in x.
    const double h = dWidth / 3.0;
    if (s.iMode != 0) {
        double adQ0[3], adD0[3], adQ1[3], adD1[3];
        if (ax_gtptvc(adTol, 1, s.t0, pzCurve, adQ0, adD0, nullptr) != 0)
            return ax_Fail(NAME, 11, "ax_gtptvc");
        if (ax_gtptvc(adTol, 1, s.t1, pzCurve, adQ1, adD1, nullptr) != 0)
            return ax_Fail(NAME, 12, "ax_gtptvc");
        for (int c = 0; c < 3; ++c) {
            s.adP[0][c] = adQ0[c];
            s.adP[1][c] = adQ0[c] + h * adD0[c];
            s.adP[2][c] = adQ1[c] - h * adD1[c];
            s.adP[3][c] = adQ1[c];
        }
        return 0;
    }
    double adQ[4][3];
    double t = s.t0;
    for (int k = 0; k < 4; ++k) {
        // The last sample uses t1 itself, because t0 plus three rounded steps may miss it and the
        // next segment would then not start at the same point.
        if (ax_gtptvc(adTol, 0, k == 3 ? s.t1 : t, pzCurve, adQ[k], nullptr, nullptr) != 0)
            return ax_Fail(NAME, 7, "ax_gtptvc");
        t += h;
    }
    // Each row of M sums to 1, and the first and last rows copy the end samples. Samples 0, 1, 2,
    // 3 on a line give 3 - 3 + 1 = 1 for the second point, as they should.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            s.adP[r][c] = M[r][0] * adQ[0][c] + M[r][1] * adQ[1][c] + M[r][2] * adQ[2][c] + M[r][3] * adQ[3][c];
    return 0;
}

int st_CheckDist(const double adTol[3], const NW_CURVE* pzCurve, SegData& s)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    CurveGuard zPiece, zSeg;
    if (nwTrmNbs(&zTol, s.t0, s.t1, pzCurve, &zPiece.pz) != 0)
        return ax_Fail(NAME, 11, "nwTrmNbs");
    double adCpt[16];
    for (int k = 0; k < 4; ++k) {
        for (int c = 0; c < 3; ++c)
            adCpt[4 * k + c] = s.adP[k][c];
        adCpt[4 * k + 3] = 1.0;
    }
    // The segment gets the same parameter range as the trimmed piece, so the parameter of the
    // largest distance can serve directly as a split position on the curve.
    const double adKnot[8] = {s.t0, s.t0, s.t0, s.t0, s.t1, s.t1, s.t1, s.t1};
    if (nwStNURB2(4, 4, adCpt, adKnot, 3, 0, &zSeg.pz) != 0)
        return ax_Fail(NAME, 12, "nwStNURB2");
    double dDist = 0.0, dParam = s.t0;
    if (gm_CalcDistBetweenTwoNbc(adTol, zPiece.pz, zSeg.pz, GM_DIST_MAXIMUM, &dDist, &dParam, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 13, "gm_CalcDistBetweenTwoNbc");
    s.dDeviation = dDist;
    s.dDeviationParam = dParam;
    return 0;
}

// Points come first, since the distance check measures them. The two codes let the log show which
// caller's step failed.
int st_Compute(const double adTol[3], const NW_CURVE* pzCurve, SegData& s, int iCptCode, int iDistCode)
{
    if (st_CalcBezierCpt(adTol, const_cast<NW_CURVE*>(pzCurve), s) != 0)
        return ax_Fail(NAME, iCptCode, "st_CalcBezierCpt");
    if (st_CheckDist(adTol, pzCurve, s) != 0)
        return ax_Fail(NAME, iDistCode, "st_CheckDist");
    return 0;
}

int st_InitializeSegDataList(const double adTol[3], unsigned int iMode, const NW_CURVE* pzCurve, double ts,
                             double te, SegDataList& vSeg)
{
    SegData s;
    s.iMode = iMode;
    s.t0 = ts;
    s.t1 = te;
    const int iRc = st_Compute(adTol, pzCurve, s, 11, 12);
    if (iRc != 0)
        return iRc;
    vSeg.push_back(s);
    return 0;
}

// Splits *it at c, preferring a knot of the curve inside the segment.
int st_DivideSegData(const double adTol[3], const NW_CURVE* pzCurve, SegDataList& vSeg, SegDataList::iterator it,
                     double c)
{
    const double t0 = it->t0, t1 = it->t1, e = adTol[1];
    // A split this close to an end would leave a piece that st_CalcBezierCpt refuses as too
    // narrow, so the middle is used instead.
    if (std::fabs(c - t0) < e || std::fabs(c - t1) < e) {
        ax_Warn(NAME, 0, "too small param range");
        c = 0.5 * (t0 + t1);
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    int32_t iSpan = 0;
    // Both bounds start at t0, and a failed lookup leaves or puts them there. Neither test below
    // can then succeed, so the split stays at c.
    double k0 = t0, k1 = t0;
    if (nwGetIs(&zTol, c, &iSpan, pzCurve) != 0) {
        ax_Warn(NAME, 0, "nwGetIs");
    } else {
        if (ac_GetNbcKnot(pzCurve, iSpan, &k0) != 0) {
            k0 = t0;
            ax_Warn(NAME, 0, "ac_GetNbcKnot");
        }
        if (ac_GetNbcKnot(pzCurve, iSpan + 1, &k1) != 0) {
            k1 = t0;
            ax_Warn(NAME, 0, "ac_GetNbcKnot");
        }
    }
    double g = c;
    // A knot is taken when the span around c reaches one end of the segment and stops inside it.
    // In the segment 0 to 1, c = 0.3 in the span 0 to 0.4 moves to 0.4, while c = 0.5 in the span
    // 0.3 to 0.6 stays.
    if (k1 < t1 - e && k0 < t0 + e && k1 > t0 + e)
        g = k1;
    else if (k0 > t0 + e && k0 != 0.0 && k1 > t1 - e && k0 < t1 - e)
        g = k0;
    SegData zFirst;
    zFirst.iMode = it->iMode;
    zFirst.t0 = t0;
    zFirst.t1 = g;
    // The existing entry becomes the right part and the new one is inserted before it, which keeps
    // the list in parameter order.
    it->t0 = g;
    int iRc = st_Compute(adTol, pzCurve, *it, 21, 22);
    if (iRc != 0)
        return iRc;
    iRc = st_Compute(adTol, pzCurve, zFirst, 23, 24);
    if (iRc != 0)
        return iRc;
    vSeg.insert(it, zFirst);
    return 0;
}

int st_ReduceSegment(const double adTol[3], const NW_CURVE* pzCurve, double dTol, SegDataList& vSeg)
{
    auto it = vSeg.begin();
    while (it != vSeg.end()) {
        auto itNext = std::next(it);
        if (itNext == vSeg.end())
            break;
        SegData zMerged;
        zMerged.iMode = it->iMode;
        zMerged.t0 = it->t0;
        zMerged.t1 = itNext->t1;
        const int iRc = st_Compute(adTol, pzCurve, zMerged, 1, 2);
        if (iRc != 0)
            return iRc;
        if (zMerged.dDeviation > dTol) {
            // The merged segment is too far off, so the next attempt starts from the right
            // neighbour. After a successful merge the position stays, and the grown segment is
            // tried with the one after it.
            it = itNext;
            continue;
        }
        *it = zMerged;
        vSeg.erase(itNext);
    }
    return 0;
}

int st_Approximate(const double adTol[3], double dTol, unsigned int iMode, const NW_CURVE* pzCurve,
                   NW_CURVE** ppzResult)
{
    // Fitting and merging both work to the reduced value: 0.01 becomes 0.0095.
    dTol *= 0.95;
    if (ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iMode > 1)
        return ax_Fail(NAME, 2, "invalid mode");
    int nKnot = 0;
    double* adKnot = nullptr;
    const int iKnotRc = gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, &adKnot);
    // Only the number of knots is needed, so the array is released before the return code is
    // looked at, on success and failure alike.
    ax_free(reinterpret_cast<void**>(&adKnot));
    if (iKnotRc != 0)
        return ax_Fail(NAME, 10, "gm_GetNbcKnots");
    double ts = 0.0, te = 0.0;
    if (ac_GetNbcStartParam(pzCurve, &ts) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbcStartParam");
    if (ac_GetNbcEndParam(pzCurve, &te) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbcEndParam");
    SegDataList vSeg;
    if (st_InitializeSegDataList(adTol, iMode, pzCurve, ts, te, vSeg) != 0)
        return ax_Fail(NAME, 13, "st_InitializeSegDataList");
    for (;;) {
        // Checked before the deviation, so even a fitting result is refused when it saves nothing.
        // A curve of 13 pieces has 14 distinct knots and may get at most 12 segments. As each pass
        // adds one segment, this also ends the loop.
        if (static_cast<int64_t>(vSeg.size()) >= static_cast<int64_t>(nKnot) - 1)
            return ax_Fail(NAME, -1, "failed to approximate");
        auto itWorst = vSeg.begin();
        for (auto it = vSeg.begin(); it != vSeg.end(); ++it)
            if (it->dDeviation > itWorst->dDeviation)
                itWorst = it;
        if (dTol > itWorst->dDeviation)
            break;
        if (st_DivideSegData(adTol, pzCurve, vSeg, itWorst, itWorst->dDeviationParam) != 0)
            return ax_Fail(NAME, 25, "st_DivideSegData");
    }
    if (st_ReduceSegment(adTol, pzCurve, dTol, vSeg) != 0)
        return ax_Fail(NAME, 31, "st_ReduceSegment");
    const size_t m = vSeg.size();
    std::vector<double> vKnot;
    std::vector<double> vCpt;
    vKnot.reserve(3 * m + 5);
    vCpt.reserve(4 * (3 * m + 1));
    vKnot.push_back(ts);
    // Each segment writes three points, as its fourth is the first of the next. Two segments
    // meeting at 0.5 on [0, 1] give 7 points and the 11 knots 0, 0, 0, 0, 0.5, 0.5, 0.5, 1, 1, 1,
    // 1.
    for (const SegData& s : vSeg) {
        vKnot.insert(vKnot.end(), {s.t0, s.t0, s.t0});
        for (int k = 0; k < 3; ++k)
            vCpt.insert(vCpt.end(), {s.adP[k][0], s.adP[k][1], s.adP[k][2], 1.0});
    }
    const SegData& zLast = vSeg.back();
    vCpt.insert(vCpt.end(), {zLast.adP[3][0], zLast.adP[3][1], zLast.adP[3][2], 1.0});
    vKnot.insert(vKnot.end(), {zLast.t1, zLast.t1, zLast.t1, zLast.t1});
    NW_CURVE* pzNew = nullptr;
    // The caller's pointer is written only after this succeeds, so it keeps its value on every
    // failure.
    if (nwStNURB2(4, static_cast<int32_t>(3 * m + 1), vCpt.data(), vKnot.data(), 3, 0, &pzNew) != 0)
        return ax_Fail(NAME, 41, "nwStNURB2");
    *ppzResult = pzNew;
    return 0;
}

} // namespace

int ax_ApproximateNbcIntoBezier(const double adTol[3], double dTol, unsigned int iMode, const NW_CURVE* pzCurve,
                                NW_CURVE** ppzResult)
{
    // Exceptions, such as a failed allocation in the list or vectors, are turned into code 99 here
    // and do not reach the caller.
    try {
        return st_Approximate(adTol, dTol, iMode, pzCurve, ppzResult);
    } catch (const KxuException&) {
        return ax_Fail(NAME, 99, "KxuException");
    } catch (const std::exception& e) {
        return ax_Fail(NAME, 99, e.what());
    } catch (...) {
        return ax_Fail(NAME, 99, "Unknown exception");
    }
}
