/*
 * Finds control points lying far from a curve's start compared with the curve's length, and names
 * parameters at which the curve could be split to pull them in. The yes/no answer comes from the
 * curve as given. The parameters come from a copy cut into Bezier segments, one midpoint for each
 * segment with a far inner point. Both stages use the same reference point and limit. A separate
 * helper measures how sharply a surface's control net bends at one point.
 */
#include "vuq_geometry/interface/query/curve/gm_CheckNbcHasFarCpt.h"

#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_PrepareNbcDuplicatedTerminalKnot.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_length.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <new>
#include <vector>

namespace {

const char* const NAME = "gm_CheckNbcHasFarCpt";

// An ax_calloc block freed on every way out unless handed on.
class st_CallocBlock {
public:
    st_CallocBlock() = default;
    // A copy would free the same block a second time.
    st_CallocBlock(const st_CallocBlock&) = delete;
    st_CallocBlock& operator=(const st_CallocBlock&) = delete;
    ~st_CallocBlock() { ax_free(&m_pv); }
    bool Allocate(size_t n, size_t nSize) { return ax_calloc(n, nSize, &m_pv) == 0 && m_pv != nullptr; }
    template <class T>
    T* As() const { return static_cast<T*>(m_pv); }
    // Ownership passes to the caller; clearing the member keeps the destructor from freeing the
    // block.
    void* Release()
    {
        void* pv = m_pv;
        m_pv = nullptr;
        return pv;
    }

private:
    void* m_pv = nullptr;
};

} // namespace

// Counts the far control points and, if aiMark is given, sets 1 or 0 for each; the array needs one
// entry per control point. The test is per coordinate, a box and not a ball: with d = 10, an
// offset of (9, 9, 9) is not far although its length is about 15.6. After an error the count and
// marks cover only the points reached.
int st_CheckCpts(const double adTol[3], double d, const NW_CURVE* pzCurve, const double adRef[3], int* pnFar,
                 int* aiMark)
{
    static const char* const acName = "st_CheckCpts";
    if (pnFar == nullptr || adTol == nullptr || pzCurve == nullptr || adRef == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnFar = 0;
    int n = 0;
    if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcNumCpt");
    for (int i = 0; i < n; ++i) {
        if (aiMark != nullptr)
            aiMark[i] = 0;
        double w = 0.0;
        if (ac_GetNbcWeight(pzCurve, i, &w) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcWeight");
        // A weight of about zero puts the point at infinity, so it counts as far without its
        // coordinates being asked for.
        bool bFar = std::fabs(w) < adTol[1];
        if (!bFar) {
            double adP[3];
            if (ac_GetNbcCptOrd(adTol[1], pzCurve, i, adP) != 0)
                return ax_Fail(acName, 12, "ac_GetNbcCptOrd");
            for (int c = 0; c < 3 && !bFar; ++c)
                bFar = std::fabs(adP[c] - adRef[c]) > d;
        }
        if (bFar) {
            ++*pnFar;
            if (aiMark != nullptr)
                aiMark[i] = 1;
        }
    }
    return 0;
}

// Without pnParam only the yes/no answer is given. *piHas can be 1 with no parameters, for
// instance when the order is at most 2 or the split copy has no far points left. An array handed
// out belongs to the caller.
int gm_CheckNbcHasFarCpt(const double adTol[3], const NW_CURVE* pzCurve, double dFarRatio, int* piHas,
                         int* pnParam, double** padParam)
{
    if (piHas == nullptr || adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *piHas = 0;
    if (pnParam != nullptr)
        *pnParam = 0;
    if (padParam != nullptr)
        *padParam = nullptr;
    // Written as a negation so that NaN is refused too. No curve point is further from the start
    // than the length, so a ratio of at least 1 keeps the limit beyond the curve's own reach.
    if (!(dFarRatio >= 1.0))
        return ax_Fail(NAME, 2, "check ratio is invalid.");

    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcStartParam(pzCurve, &t0) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbcStartParam");
    if (ac_GetNbcEndParam(pzCurve, &t1) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbcEndParam");
    double adStart[3];
    if (ax_gtptvc(adTol, 0, t0, const_cast<NW_CURVE*>(pzCurve), adStart, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 13, "ax_gtptvc");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dLength = 0.0;
    if (ax_CalculatePartCurveLengthByPassPoints(adTol, pzCurve, t0, t1, &dLength) != 0)
        return ax_Fail(NAME, 14, "ax_CalculatePartCurveLengthByPassPoints");
    // A curve of almost no length would give a limit near 0 and make nearly every point far. With
    // length 0, fitting tolerance 0.01 and ratio 2 the limit becomes 0.02.
    if (dLength < adTol[1])
        dLength = adTol[2];
    const double d = dFarRatio * dLength;

    int nFar = 0;
    if (st_CheckCpts(adTol, d, pzCurve, adStart, &nFar, nullptr) != 0)
        return ax_Fail(NAME, 21, "st_CheckCpts");
    if (nFar == 0)
        return 0;
    *piHas = 1;
    if (pnParam == nullptr)
        return 0;

    // The split copy only finds the segments; the curve stays as it is.
    na::CurveHolder zCopy;
    if (nwCpyNbs(pzCurve, zCopy.Out()) != 0)
        return ax_Fail(NAME, 31, "nwCpyNbs");
    // Segments are counted from the first knot: an unclamped end would
    // shift them off the range.
    {
        int bClamped = 0;
        NW_CURVE* pzClamped = nullptr;
        if (gm_PrepareNbcDuplicatedTerminalKnot(adTol, zCopy.Get(), &bClamped, &pzClamped) != 0)
            return ax_Fail(NAME, 31, "gm_PrepareNbcDuplicatedTerminalKnot");
        if (bClamped != 0)
            zCopy.Reset(pzClamped);
    }
    int32_t iChanged = 0;
    // nwMdfKnt may replace the record, so the holder lets go of it for the call and takes back
    // whatever comes out before the code is tested. That way a failure frees the copy as well.
    NW_CURVE* pzSplit = zCopy.Release();
    const int iSplitRc = nwMdfKnt(&zTol, &iChanged, &pzSplit);
    zCopy.Reset(pzSplit);
    if (iSplitRc != 0)
        return ax_Fail(NAME, 32, "nwMdfKnt");
    int k = 0, n = 0;
    if (ac_GetNbcOrder(zCopy.Get(), &k) != 0)
        return ax_Fail(NAME, 33, "ac_GetNbcOrder");
    if (ac_GetNbcNumCpt(zCopy.Get(), &n) != 0)
        return ax_Fail(NAME, 34, "ac_GetNbcNumCpt");
    // Order 1 and 2 segments have no inner control point to pull in.
    if (k <= 2)
        return 0;
    // Neighbouring segments share an end point, so s segments have s * (k - 1) + 1 control points.
    // Order 4 with 7 points gives 6 / 3 = 2 segments; a remainder means the split did not yield
    // whole segments.
    if ((n - 1) % (k - 1) != 0)
        return ax_Fail(NAME, 35, "knot parameters are not Bezier type");
    const int nSegment = (n - 1) / (k - 1);

    // At most one parameter per segment: the copy can have more far points
    // than the input, so the segment count sizes the array.
    st_CallocBlock zParam;
    std::vector<int> viMark;
    try {
        viMark.assign(static_cast<size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(NAME, 41, "memory allocation");
    }
    if (!zParam.Allocate(static_cast<size_t>(nSegment), sizeof(double)))
        return ax_Fail(NAME, 41, "ax_calloc");
    // Measured again on the copy, because splitting replaces the control points by others nearer
    // the curve. The start point and limit stay those of the input.
    if (st_CheckCpts(adTol, d, zCopy.Get(), adStart, &nFar, viMark.data()) != 0)
        return ax_Fail(NAME, 42, "st_CheckCpts");
    if (nFar == 0)
        return 0;

    double* adParam = zParam.As<double>();
    int nParam = 0;
    for (int s = 0; s < nSegment; ++s) {
        // For order 4, segment 1 begins at control point 3, has 4 and 5 inside and ends at 6.
        const int iFirst = s * (k - 1);
        bool bInnerFar = false;
        // The end points of a Bezier segment lie on the curve itself, so only the inner ones can
        // be pulled in by splitting.
        for (int i = iFirst + 1; i <= iFirst + k - 2 && !bInnerFar; ++i)
            bInnerFar = viMark[static_cast<size_t>(i)] != 0;
        if (!bInnerFar)
            continue;
        // The knots on either side of the segment. With order 4 and knots 0 0 0 0 .5 .5 .5 1 1 1
        // 1, segment 1 has iFirst 3 and reads knots 4 and 7, that is 0.5 and 1, giving 0.75.
        double a = 0.0, b = 0.0;
        if (ac_GetNbcKnot(zCopy.Get(), iFirst + 1, &a) != 0)
            return ax_Fail(NAME, 51, "ac_GetNbcKnot");
        if (ac_GetNbcKnot(zCopy.Get(), iFirst + k, &b) != 0)
            return ax_Fail(NAME, 52, "ac_GetNbcKnot");
        adParam[nParam++] = 0.5 * (a + b);
    }
    *pnParam = nParam;
    // If the caller wants only the count, the block stays with its holder and is freed on return.
    if (nParam > 0 && padParam != nullptr)
        *padParam = static_cast<double*>(zParam.Release());
    return 0;
}

// Gives the angle in degrees between the legs from point (i, j) to its two neighbours, along each
// direction of the net: 180 on a straight row, 90 at a right corner. There is no return code, and
// an output that cannot be worked out is left untouched, so callers must preset them.
void st_CalcCptBendAngle(const double adTol[3], const NF_SURFACE* pzSurface, int i, int j, double* pdAngle1,
                         double* pdAngle2, double* adLegs1, double* adLegs2)
{
    if (adTol == nullptr || pzSurface == nullptr)
        return;
    int anCount[2] = {0, 0};
    if (ac_GetNbfNumCpt(pzSurface, 0, &anCount[0]) != 0 || ac_GetNbfNumCpt(pzSurface, 1, &anCount[1]) != 0)
        return;
    // One direction: di, dj step to the neighbours.
    auto Bend = [&](int di, int dj, int iIndex, int nCount, double* pdAngle, double* adLegs) {
        // A point on the border has just one neighbour in that direction, hence no angle. A null
        // angle pointer skips the leg lengths too.
        if (pdAngle == nullptr || iIndex <= 0 || iIndex >= nCount - 1 || j < 0 || i < 0 || i >= anCount[0] ||
            j >= anCount[1])
            return;
        double adPrev[3], adMid[3], adNext[3];
        if (ac_GetNbfCptOrd(adTol[1], pzSurface, i - di, j - dj, adPrev) != 0 ||
            ac_GetNbfCptOrd(adTol[1], pzSurface, i, j, adMid) != 0 ||
            ac_GetNbfCptOrd(adTol[1], pzSurface, i + di, j + dj, adNext) != 0)
            return;
        double adA[3], adB[3];
        for (int c = 0; c < 3; ++c) {
            adA[c] = adPrev[c] - adMid[c];
            adB[c] = adNext[c] - adMid[c];
        }
        *pdAngle = hxVecAng(adTol[1], adA, adB) * 180.0 / M_PI;
        // Leg lengths in the order previous, next; a very short leg tells the caller that the
        // angle means little.
        if (adLegs != nullptr) {
            adLegs[0] = std::sqrt(adA[0] * adA[0] + adA[1] * adA[1] + adA[2] * adA[2]);
            adLegs[1] = std::sqrt(adB[0] * adB[0] + adB[1] * adB[1] + adB[2] * adB[2]);
        }
    };
    Bend(1, 0, i, anCount[0], pdAngle1, adLegs1);
    Bend(0, 1, j, anCount[1], pdAngle2, adLegs2);
}
