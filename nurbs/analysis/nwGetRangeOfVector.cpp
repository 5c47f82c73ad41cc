/*
 * Measures how control polygon edges turn against an axis and whether they stay inside a cone
 * around it. The curve and surface entry points each compute their axis, then feed edge after edge
 * into one Cone, which collects the extreme squared cosines and the in-range state. Start must set
 * the cone up before the first edge, and Finish turns the collected values into the outputs. When
 * a cone is given, the first edge outside it ends the walk, so the angle then covers only the
 * edges walked so far.
 */
#include "nurbs/analysis/nwGetRangeOfVector.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using zb::Fail;

// The cone walk over edges of polylines, shared by the curve and surface
// forms (their codes differ).
struct Cone {
    // Cosine of the half angle and its square. The defaults serve the walk without a cone: no
    // forward edge leaves, and a backward one does because R is above -1.
    double c = -1.0, w = -1.0;
    bool bUse = false;
    double u = 0.0;
    // Largest squared cosine among forward edges (D) and backward edges (E). Zero means none, or
    // for E only edges at right angles.
    double D = 0.0, E = 0.0;
    bool bIn = true, bBackward = false, bStopped = false;
    bool bSeen = false;  // an edge with a direction was walked

    // false when R is out of range (an internal error).
    bool Edge(const double* e, const double* axis)
    {
        const double len2 = e[0] * e[0] + e[1] * e[1] + e[2] * e[2];
        if (std::sqrt(len2) < u)
            return true;  // a repeated point has no direction
        bSeen = true;
        const double s = e[0] * axis[0] + e[1] * axis[1] + e[2] * axis[2];
        // Squared cosine of the angle between edge and axis, free of the axis sign because s is
        // squared. The cap below 1 keeps the later acos in its domain; a perfectly aligned edge
        // therefore gives a tiny angle instead of exactly 0.
        const double R = std::min(1.0 - u, s * s / len2);
        if (!(R <= 1.0 + u))
            return false;
        bool bLeaves = false;
        // Comparing squares loses the sign, so each side has its own rule. A forward edge can
        // leave only a cone narrower than 90 degrees: at 30 degrees R is 0.75, outside a 20 degree
        // cone (w 0.883) but inside one of 40 degrees (w 0.587).
        if (s > 0.0) {
            bLeaves = c > 0.0 && w > R;
            D = std::max(D, R);
        } else {
            // Right angles (s = 0) land here too. A cone below 90 degrees excludes them all; a
            // wider one excludes those closer to full reversal than its edge. At 150 degrees w is
            // 0.75, so an edge with R 0.265 stays in.
            bBackward = true;
            E = std::max(E, R);
            bLeaves = c > 0.0 || w < R;
        }
        if (bLeaves) {
            bIn = false;
            // Without a cone the walk goes on, because the angle needs the edges that follow.
            bStopped = bUse;
        }
        return true;
    }
};

// Projects a homogeneous point to 3D; false for a weight below dUndflw, which would blow up the
// division.
bool Point(const double* h, double dUndflw, double* p)
{
    if (std::fabs(h[3]) < dUndflw)
        return false;
    for (int c = 0; c < 3; ++c)
        p[c] = h[c] / h[3];
    return true;
}

// Common start: 0 or the code of the refusal.
int Start(const char* acName, const ZB_TOL* pzTol, double dHalfAngle, int iUse, Cone* pz)
{
    // The angle is ignored without iUse, so then even a value above pi passes. The negated test
    // also refuses NaN.
    if (iUse != 0 && !(dHalfAngle >= 0.0 && dHalfAngle <= M_PI))
        return Fail(acName, 2, "invalid input");
    pz->bUse = iUse != 0;
    pz->u = pzTol->undflw;
    if (pz->bUse) {
        pz->c = std::cos(dHalfAngle);
        pz->w = pz->c * pz->c;
    }
    return 0;
}

// Unit axis; false when it is shorter than undflw.
bool Unit(const double* a, double dUndflw, double* out)
{
    const double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    if (n < dUndflw)
        return false;
    for (int c = 0; c < 3; ++c)
        out[c] = a[c] / n;
    return true;
}

int Finish(const char* acName, const Cone& z, int* piInRange, double* pdAngle, const double* axis, double adAxis[3])
{
    double dAngle = 0.0;
    // A backward edge takes precedence over all forward ones. E = 9/34 gives acos(0.5145) = 59.04
    // degrees, so the angle is 120.96.
    if (z.E > 0.0)
        dAngle = M_PI - std::acos(std::sqrt(z.E));
    else if (z.D > 0.0)
        dAngle = std::acos(std::sqrt(z.D));
    else if (z.bSeen)
        dAngle = 0.5 * M_PI;  // every edge walked stands at right angles to the axis
    else
        return Fail(acName, 11, "invalid curve");
    bool bIn = z.bIn;
    if (!z.bUse && z.bBackward)
        bIn = false;
    if (piInRange != nullptr)
        *piInRange = bIn ? 1 : 0;
    if (pdAngle != nullptr)
        *pdAngle = dAngle;
    if (adAxis != nullptr)
        std::copy(axis, axis + 3, adAxis);
    return 0;
}

} // namespace

extern "C" int nwGetRangeOfVector(const ZB_TOL* pzTol, double dHalfAngle, int iUse, const NW_CURVE* pzCurve,
                                  int* piInRange, double* pdAngle, double adAxis[3])
{
    static const char* const kName = "nwGetRangeOfVector";
    if (pzTol == nullptr || pzCurve == nullptr || pzCurve->cpnt == nullptr || pzCurve->ncpnt < 1)
        return Fail(kName, 1, "null pointer");
    Cone z;
    const int iRet = Start(kName, pzTol, dHalfAngle, iUse, &z);
    if (iRet != 0)
        return iRet;
    const double u = pzTol->undflw;
    double h[4], first[3], last[3];
    // Both end points are needed for the axis before the walk starts. Code 3 means the first
    // weight; 4 means the last one or one met on the walk.
    nwGetXYZW(pzCurve, 0, h);
    if (!Point(h, u, first))
        return Fail(kName, 3, "zero weight");
    nwGetXYZW(pzCurve, pzCurve->ncpnt - 1, h);
    if (!Point(h, u, last))
        return Fail(kName, 4, "zero weight");
    const double a[3] = {last[0] - first[0], last[1] - first[1], last[2] - first[2]};
    double axis[3];
    // A closed polygon, or one with a single point, ends here since its first and last points
    // coincide.
    if (!Unit(a, u, axis))
        return Fail(kName, -1, "axis vector of cone is suspicious");
    double prev[3] = {first[0], first[1], first[2]};
    for (int32_t i = 1; i < pzCurve->ncpnt && !z.bStopped; ++i) {
        double p[3];
        nwGetXYZW(pzCurve, i, h);
        if (!Point(h, u, p))
            return Fail(kName, 4, "zero weight");
        const double e[3] = {p[0] - prev[0], p[1] - prev[1], p[2] - prev[2]};
        if (!z.Edge(e, axis))
            return Fail(kName, 5, "internal error");
        std::copy(p, p + 3, prev);
    }
    return Finish(kName, z, piInRange, pdAngle, axis, adAxis);
}

extern "C" int nfGetRangeOfUvVector(const ZB_TOL* pzTol, double dHalfAngle, int iUse, int iDirection,
                                    const NF_SURFACE* pzSurface, int* piInRange, double* pdAngle, double adAxis[3])
{
    static const char* const kName = "nfGetRangeOfUvVector";
    if (pzTol == nullptr || pzSurface == nullptr || pzSurface->cpnt == nullptr)
        return Fail(kName, 1, "null pointer");
    Cone z;
    const int iRet = Start(kName, pzTol, dHalfAngle, iUse, &z);
    if (iRet != 0)
        return iRet;
    if (iDirection != 0 && iDirection != 1)
        return Fail(kName, 3, "specify uv direction");
    const double u = pzTol->undflw;
    const bool bU = iDirection == 0;
    const int32_t nAlong = bU ? pzSurface->ucpnt : pzSurface->vcpnt, nRows = bU ? pzSurface->vcpnt : pzSurface->ucpnt;
    // Control points are stored with the u index running fastest, four doubles each. With ucpnt 4,
    // row 2 and k 1 give point 1 + 2*4 = 9 along u, but 2 + 1*4 = 6 along v. The size_t casts keep
    // the product out of 32-bit arithmetic.
    auto At = [&](int32_t row, int32_t k) {
        const size_t i = bU ? static_cast<size_t>(k) + static_cast<size_t>(row) * pzSurface->ucpnt
                            : static_cast<size_t>(row) + static_cast<size_t>(k) * pzSurface->ucpnt;
        return pzSurface->cpnt + 4 * i;
    };
    // The row directions are added at full length, so longer rows weigh more and opposite rows can
    // cancel to no axis at all.
    double a[3] = {0, 0, 0};
    for (int32_t r = 0; r < nRows; ++r) {
        double p0[3], p1[3];
        if (!Point(At(r, 0), u, p0) || !Point(At(r, nAlong - 1), u, p1))
            return Fail(kName, 4, "zero weight");
        for (int c = 0; c < 3; ++c)
            a[c] += p1[c] - p0[c];
    }
    double axis[3];
    if (!Unit(a, u, axis))
        return Fail(kName, -1, "axis vector of cone is suspicious");
    // A second pass, since the axis depends on every row. All rows share one cone, and prev
    // restarts in each so that no edge joins two rows.
    for (int32_t r = 0; r < nRows && !z.bStopped; ++r) {
        double prev[3] = {0, 0, 0};
        if (!Point(At(r, 0), u, prev))
            return Fail(kName, 11, "zero weight");
        for (int32_t k = 1; k < nAlong && !z.bStopped; ++k) {
            double p[3];
            if (!Point(At(r, k), u, p))
                return Fail(kName, 11, "zero weight");
            const double e[3] = {p[0] - prev[0], p[1] - prev[1], p[2] - prev[2]};
            if (!z.Edge(e, axis))
                return Fail(kName, 12, "internal error");
            std::copy(p, p + 3, prev);
        }
    }
    return Finish(kName, z, piInRange, pdAngle, axis, adAxis);
}
