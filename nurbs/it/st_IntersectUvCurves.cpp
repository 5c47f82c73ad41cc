/*
 * Finds the crossings of two parameter curves on a surface by recursive halving.
 * st_IntersectUvCurves drops pairs whose boxes are apart, halves each curve that is not yet
 * straight and calls itself for the pairs of halves. Once both are straight, CrossStraight
 * intersects their chords with st_IntersectUvSegments, projects the point onto both curves,
 * polishes it with st_RefineUvCrossing and appends a record. The record array and its count are
 * shared by the whole recursion. The clamp flags and the overlap flag travel down with it and
 * decide what counts as a crossing at curve ends and along common stretches.
 */
#include "nurbs/it/st_IntersectUvCurves.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

const char kDupTag[] = "st_IsDuplicationChecked";
const double kCos30 = 0.86602540378;
// 3 and 177 degrees in radians. Chords closer than 3 degrees to the same or the opposite direction
// count as running along each other.
const double kAngle3 = 0.05235987755982989;
const double kAngle177 = 3.0892327760299634;

// Cartesian (u, v) of control point i.
void UvPoint(const NW_CURVE* c, int32_t i, double p[2])
{
    const int32_t nc = zb::Components(c);
    const double* q = c->cpnt + static_cast<int64_t>(i) * nc;
    // A zero weight is replaced by 1, which avoids a division by zero and uses the stored
    // coordinates as they are.
    const double w = (c->ratflg == 1 && q[nc - 1] != 0.0) ? q[nc - 1] : 1.0;
    p[0] = q[0] / w;
    p[1] = q[1] / w;
}

double RangeStart(const NW_CURVE* c)
{
    return c->knot[c->mord - 1];
}

double RangeEnd(const NW_CURVE* c)
{
    return c->knot[c->ncpnt];
}

// Positive when b turns counterclockwise from a, zero when the two are parallel. The callers use
// both the sign and the size.
double Cross2(const double a[2], const double b[2])
{
    return a[0] * b[1] - a[1] * b[0];
}

double Len2(const double a[2])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1]);
}

double Dist3Sq(const double a[3], const double b[3])
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
}

bool Curve2dUsable(const NW_CURVE* c)
{
    // At least as many control points as the order makes knot mord - 1 come no later than knot
    // ncpnt, so RangeStart and RangeEnd are in order. Two points are needed for a chord.
    return c->cpnt != nullptr && c->knot != nullptr && c->mord >= 1 && c->ncpnt >= 2 && c->ncpnt >= c->mord;
}

// Parameter tolerance of a chord: its parameter length scaled by 100 p over
// its 3D length, or a small part of its squared parameter length when the 3D
// chord is degenerate.
double ChordTolerance(const double adTol[3], const double a[2], const double b[2], const double sa[3],
                      const double sb[3])
{
    const double d[2] = {b[0] - a[0], b[1] - a[1]};
    const double d3 = Dist3Sq(sa, sb);
    // The test compares a squared length. A chord of parameter length 1 and 3D length 2 with a
    // point tolerance of 1e-6 gets 1 x 100 x 1e-6 / 2 = 5e-5.
    if (d3 > 10.0 * adTol[1])
        return Len2(d) * 100.0 * adTol[0] / std::sqrt(d3);
    return 0.001 * (d[0] * d[0] + d[1] * d[1]);
}

// Su and Sv both present and making an angle below 30 degrees.
bool DerivativesNearlyParallel(const double su[3], const double sv[3], double z)
{
    const double lu = std::sqrt(su[0] * su[0] + su[1] * su[1] + su[2] * su[2]);
    const double lv = std::sqrt(sv[0] * sv[0] + sv[1] * sv[1] + sv[2] * sv[2]);
    // A vanishing derivative has no direction, so the answer is false and the division below is
    // avoided.
    if (!(lu > z && lv > z))
        return false;
    return (su[0] * sv[0] + su[1] * sv[1] + su[2] * sv[2]) / (lu * lv) > kCos30;
}

// Appends one record by growing the array with realloc. The array must therefore come from the
// malloc family, or be null with a count of 0. On failure the old array and count stay valid and
// remain with the caller.
bool AppendRec(int32_t* pnRecs, IT_UV_INT_REC** ppzRecs, const IT_UV_INT_REC& r)
{
    if (*pnRecs < 0 || *pnRecs == std::numeric_limits<int32_t>::max())
        return false;
    const size_t n = static_cast<size_t>(*pnRecs) + 1;
    void* p = std::realloc(*ppzRecs, n * sizeof(IT_UV_INT_REC));
    if (p == nullptr)
        return false;
    *ppzRecs = static_cast<IT_UV_INT_REC*>(p);
    (*ppzRecs)[n - 1] = r;
    *pnRecs = static_cast<int32_t>(n);
    return true;
}

// Projects (u, v) onto the curve from *pdT; keeps *pdT when the walk finds
// no foot. false on failure.
bool ProjectOnto(const NW_CURVE* c, const double uv[2], double* pdT)
{
    const double p[3] = {uv[0], uv[1], 0.0};
    double foot[3], t = *pdT, dist = 0.0;
    int iEnd = 0;
    const int rc = nwCvPrp1(c, p, *pdT, foot, &t, &dist, &iEnd);
    // Three outcomes: a positive code is a failure, 0 brings a new parameter, and a negative code
    // leaves the start value in force, which still counts as success.
    if (rc > 0)
        return false;
    if (rc == 0)
        *pdT = t;
    return true;
}

// Both curves straight: cross their chords and polish the crossing.
int CrossStraight(const NF_SURFACE* s, const NW_CURVE* c1, const NW_CURVE* c2, const double adTol[3],
                  const double adMargin[2], int cs1, int ce1, int cs2, int ce2, int iOverlap, int32_t* pnRecs,
                  IT_UV_INT_REC** ppzRecs)
{
    const double su0 = s->uknot[s->uord - 1], su1 = s->uknot[s->ucpnt];
    const double sv0 = s->vknot[s->vord - 1], sv1 = s->vknot[s->vcpnt];
    double a0[2], a1[2], b0[2], b1[2];
    UvPoint(c1, 0, a0);
    UvPoint(c1, c1->ncpnt - 1, a1);
    UvPoint(c2, 0, b0);
    UvPoint(c2, c2->ncpnt - 1, b1);
    // End points slightly outside the surface are moved onto its range before it is evaluated
    // there. The chords crossed below use the moved points too.
    for (double* q : {a0, a1, b0, b1}) {
        q[0] = std::min(std::max(q[0], su0), su1);
        q[1] = std::min(std::max(q[1], sv0), sv1);
    }
    double sa0[3], sa1[3], sb0[3], sb1[3], du0[3], dv0[3], du1[3], dv1[3];
    if (nfSfVect(s, a0[0], a0[1], 0, sa0, nullptr, nullptr) != 0 ||
        nfSfVect(s, a1[0], a1[1], 0, sa1, nullptr, nullptr) != 0 ||
        nfSfVect(s, b0[0], b0[1], 3, sb0, du0, dv0) != 0 || nfSfVect(s, b1[0], b1[1], 3, sb1, du1, dv1) != 0)
        return IT_UVX_BOX_OR_RECURSION;
    const double dTol1 = ChordTolerance(adTol, a0, a1, sa0, sa1);
    const double dTol2 = ChordTolerance(adTol, b0, b1, sb0, sb1);
    // Nearly parallel derivatives at either end of the second chord give 0, which makes the
    // overlap band in st_IntersectUvSegments three times as wide.
    const int iSurfDir =
        (DerivativesNearlyParallel(du0, dv0, adTol[1]) || DerivativesNearlyParallel(du1, dv1, adTol[1])) ? 0 : 1;

    double sPar = 0.0, tPar = 0.0, uv[2] = {0.0, 0.0};
    // Both no crossing (0) and an overlap (-1) end here without a record and without an error.
    if (st_IntersectUvSegments(a0, a1, b0, b1, dTol1, dTol2, adTol, adMargin, iSurfDir, cs1, ce1, cs2, ce2,
                               iOverlap, &sPar, &tPar, uv) != 1)
        return IT_UVX_OK;
    const double ta = RangeStart(c1), tb = RangeEnd(c1);
    const double tc = RangeStart(c2), td = RangeEnd(c2);
    // The chord fraction becomes a first guess for the curve parameter: 0.25 on the range [2, 4]
    // gives 2.5. A straight curve need not run at constant speed, so the projection below corrects
    // the guess before the refinement starts from it.
    double t1 = ta + (tb - ta) * sPar;
    double t2 = tc + (td - tc) * tPar;
    if (!ProjectOnto(c1, uv, &t1) || !ProjectOnto(c2, uv, &t2))
        return IT_UVX_REFINEMENT;
    double pnt[2] = {uv[0], uv[1]};
    if (st_RefineUvCrossing(c1, c2, adTol, &t1, &t2, pnt) != 0)
        return IT_UVX_REFINEMENT;
    if (!AppendRec(pnRecs, ppzRecs, IT_UV_INT_REC{t1, t2, pnt[0], pnt[1]}))
        return IT_UVX_NO_MEMORY;
    return IT_UVX_OK;
}

// A curve and the halves it is worked in: itself when straight (or when it
// could not be halved), else its two halves, owned here.
struct Halves {
    // The entries of part only point, either to the caller's curve or to the owned halves. The
    // destructor frees the owned ones, so a copied object would free them twice; it is passed by
    // reference.
    const NW_CURVE* part[2] = {nullptr, nullptr};
    NW_CURVE* owned[2] = {nullptr, nullptr};
    int n = 0;
    bool split = false;
    ~Halves()
    {
        nwFreNbs(&owned[0]);
        nwFreNbs(&owned[1]);
    }
};

// All control points within z of the first: the curve is a point.
bool IsPointCurve(const NW_CURVE* c, double z)
{
    double p0[2], q[2];
    // Each coordinate is compared on its own with the first point, so no chord direction is
    // needed, which a point would not have.
    UvPoint(c, 0, p0);
    for (int32_t i = 1; i < c->ncpnt; ++i) {
        UvPoint(c, i, q);
        if (std::fabs(q[0] - p0[0]) > z || std::fabs(q[1] - p0[1]) > z)
            return false;
    }
    return true;
}

void MakeHalves(const NW_CURVE* c, int* piStraight, const double adTol[3], Halves& h)
{
    // A curve already known to be straight is not tested again. The flag belongs to the caller and
    // is updated here, so on return it tells whether the curve was halved.
    if (*piStraight != 1)
        *piStraight = st_IsUvCurveFlat(c, adTol);
    // A point never becomes straight by halving: every half would meet the
    // other curve's box again, doubling the work down to the underflow.
    if (*piStraight != 1 && IsPointCurve(c, adTol[1]))
        *piStraight = 1;
    if (*piStraight != 1) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        // A failed halving is handled by treating the curve as straight, so its entries are
        // removed from the error stack and the recursion still ends.
        const int32_t nMark = zb::ErrorMark();
        const double tm = 0.5 * (RangeStart(c) + RangeEnd(c));
        if (nwBrkNb2(&zTol, tm, c, &h.owned[0], &h.owned[1]) == 0) {
            h.part[0] = h.owned[0];
            h.part[1] = h.owned[1];
            h.n = 2;
            h.split = true;
            return;
        }
        // A curve too short to halve is crossed as its chord.
        nwFreNbs(&h.owned[0]);
        nwFreNbs(&h.owned[1]);
        zb::DropErrorsTo(nMark);
        *piStraight = 1;
    }
    h.part[0] = c;
    h.n = 1;
}

} // namespace

extern "C" {

int st_IsUvCurveFlat(const NW_CURVE* pzCv, const double adTol[3])
{
    if (pzCv == nullptr || !Curve2dUsable(pzCv))
        return 0;
    // Curves of these two classes are refused before any measuring, even those with only two
    // control points.
    if (pzCv->clsflg == 1 || pzCv->clsflg == 2)
        return 0;
    if (pzCv->ncpnt == 2)
        return 1;
    const double z = adTol[1];
    double p0[2], pn[2];
    UvPoint(pzCv, 0, p0);
    UvPoint(pzCv, pzCv->ncpnt - 1, pn);
    const double d[2] = {pn[0] - p0[0], pn[1] - p0[1]};
    // Coinciding ends give no chord to measure against, as with a closed curve. The answer is not
    // flat, so the curve gets halved and its halves are tested.
    if (std::fabs(d[0]) <= z && std::fabs(d[1]) <= z)
        return 0;
    const double len = Len2(d);
    const double e[2] = {d[0] / len, d[1] / len};
    for (int32_t i = 1; i + 1 < pzCv->ncpnt; ++i) {
        double q[2];
        UvPoint(pzCv, i, q);
        const double r[2] = {q[0] - p0[0], q[1] - p0[1]};
        const double r2 = r[0] * r[0] + r[1] * r[1];
        // A control point on the start point has no distance from the chord and is skipped.
        if (r2 <= z)
            continue;
        const double f = r[0] * e[0] + r[1] * e[1];
        // By Pythagoras, r2 - f * f is the squared distance from the chord's line, so the limit
        // 1e-7 is a distance of about 3.2e-4. Over a chord from (0, 0) to (1, 0), a point at
        // height 0.001 gives 1e-6 and is not flat, one at height 0.0002 gives 4e-8 and passes.
        if (r2 - f * f > 1e-7)
            return 0;
    }
    return 1;
}

// Crosses chord A0-A1 with chord B0-B1. Returns 1 with the two chord fractions and the point, 0
// for no crossing, and -1 when the chords overlap and no crossing near a clamped end of the second
// stands out. dA1 and dA2 are length tolerances for overshooting the ends. The outputs are written
// only with 1 or just before the final overlap test.
int st_IntersectUvSegments(const double adA0[2], const double adA1[2], const double adB0[2], const double adB1[2],
                           double dA1, double dA2, const double adTol[3], const double adMargin[2], int iSurfDir,
                           int iClampS1, int iClampE1, int iClampS2, int iClampE2, int iOverlap, double* pdS,
                           double* pdT, double adPnt[2])
{
    const double z = adTol[1];
    const double dA[2] = {adA1[0] - adA0[0], adA1[1] - adA0[1]};
    const double dB[2] = {adB1[0] - adB0[0], adB1[1] - adB0[1]};
    const double lA = Len2(dA), lB = Len2(dB);
    if (lA < z || lB < z)
        return 0;
    const double eA[2] = {dA[0] / lA, dA[1] / lA}, eB[2] = {dB[0] / lB, dB[1] / lB};
    // The mean direction of the two chords. For opposite chords the sum vanishes and the first
    // chord's direction is used instead.
    double w[2] = {eA[0] + eB[0], eA[1] + eB[1]};
    const double lw = Len2(w);
    if (lw > z) {
        w[0] /= lw;
        w[1] /= lw;
    } else {
        w[0] = eA[0];
        w[1] = eA[1];
    }
    // The margin as seen along the mean direction: for two chords along u it is just adMargin[0].
    // It serves as the width of the overlap band.
    double W = std::fabs(w[0]) * adMargin[0] + std::fabs(w[1]) * adMargin[1];
    const bool bClamp2 = iClampS2 != 0 || iClampE2 != 0;
    bool bOverlap = false;
    if (iOverlap == 1) {
        // A second chord shorter than the band cannot be told from an overlap. It is given up
        // unless one of its ends may be clamped, in which case the crossing is still computed.
        if (W > lB) {
            if (!bClamp2)
                return -1;
        } else {
            double f0[2], f1[2], d0 = 0.0, d1 = 0.0;
            hxVecPointToInfLine2D(z, adB0, adA0, dA, nullptr, &d0, f0);
            hxVecPointToInfLine2D(z, adB1, adA0, dA, nullptr, &d1, f1);
            if (iSurfDir == 0)
                W *= 3.0;
            auto Within = [&](const double f[2]) {
                // The product of the vectors from the foot to both chord ends is not positive when
                // the foot lies between them. On a chord from 0 to 1, a foot at 0.3 gives 0.3 x
                // (-0.7) < 0 and one at 1.2 gives 1.2 x 0.2 > 0.
                return (f[0] - adA0[0]) * (f[0] - adA1[0]) + (f[1] - adA0[1]) * (f[1] - adA1[1]) <= 0.0;
            };
            // An overlap needs both ends of the second chord within the band and at least one foot
            // on the first chord; being collinear but apart is not enough.
            if (d0 < W && d1 < W && (Within(f0) || Within(f1))) {
                bOverlap = true;
                if (!bClamp2)
                    return -1;
            }
        }
    }
    const double den = Cross2(dA, dB);
    // Parallel chords have no single crossing, and the divisions below would fail.
    if (std::fabs(den) <= z)
        return 0;
    const double r[2] = {adB0[0] - adA0[0], adB0[1] - adA0[1]};
    // Solves A0 + s dA = B0 + t dB by cross products. For A from (0, 0) to (2, 0) and B from (1,
    // -1) to (1, 1), den is 4, r is (1, -1), and s and t both become 2 / 4 = 0.5.
    double s = Cross2(r, dB) / den;
    double t = Cross2(r, dA) / den;
    // The tolerances are lengths, so they are divided by the chord lengths to be compared with
    // fractions.
    const bool bSOut = s < -dA1 / lA || s > 1.0 + dA1 / lA;
    const bool bTOut = t < -dA2 / lB || t > 1.0 + dA2 / lB;
    if (bTOut && bSOut)
        return 0;
    // A crossing beyond the tolerance of chord 1 is not moved onto its end.
    if (bSOut)
        return 0;
    if (bTOut) {
        // Chord 2 may end on chord 1 while running along it.
        const double ang = std::atan2(std::fabs(den), dA[0] * dB[0] + dA[1] * dB[1]);
        // Beyond its own end the second chord is accepted only when nearly parallel to the first,
        // where a small sideways shift moves the computed crossing a long way.
        if (!(ang < kAngle3 || ang > kAngle177))
            return 0;
        double f0[2], f1[2], d0 = 0.0, d1 = 0.0;
        hxVecPointToInfLine2D(z, adB0, adA0, dA, nullptr, &d0, f0);
        hxVecPointToInfLine2D(z, adB1, adA0, dA, nullptr, &d1, f1);
        const bool b0In = d0 < W, b1In = d1 < W;
        // Exactly one end must lie within the band, as the second chord then enters it there. With
        // both or neither, no end is singled out. The foot of that end becomes the point.
        if (b0In == b1In)
            return 0;
        *pdS = std::min(std::max(s, 0.0), 1.0);
        *pdT = std::min(std::max(t, 0.0), 1.0);
        const double* f = b0In ? f0 : f1;
        adPnt[0] = f[0];
        adPnt[1] = f[1];
        return 1;
    }
    // Here the overshoot is within tolerance. It is pulled back to the end only if the flag for
    // that end allows it. Halved curves pass 0 for the ends at their cut, so there an overshoot
    // yields no crossing from this half.
    if (s < 0.0) {
        if (iClampS1 == 0)
            return 0;
        s = 0.0;
    } else if (s > 1.0) {
        if (iClampE1 == 0)
            return 0;
        s = 1.0;
    }
    if (t < 0.0) {
        if (iClampS2 == 0)
            return 0;
        t = 0.0;
    } else if (t > 1.0) {
        if (iClampE2 == 0)
            return 0;
        t = 1.0;
    }
    *pdS = s;
    *pdT = t;
    adPnt[0] = adA0[0] + s * dA[0];
    adPnt[1] = adA0[1] + s * dA[1];
    // Within an overlap the crossing counts only if it lies near an end of the second chord that
    // may be clamped; elsewhere it is an arbitrary point of the common stretch.
    if (!bOverlap)
        return 1;
    auto Near = [&](const double b[2]) {
        const double d[2] = {adPnt[0] - b[0], adPnt[1] - b[1]};
        return Len2(d) <= W;
    };
    if ((iClampS2 != 0 && Near(adB0)) || (iClampE2 != 0 && Near(adB1)))
        return 1;
    return -1;
}

// Newton iteration for the parameters at which both curves meet, starting from the given values.
// It returns 0 or the code of a failed evaluation; in both cases the parameters reached so far are
// written back.
int st_RefineUvCrossing(const NW_CURVE* pzCv1, const NW_CURVE* pzCv2, const double adTol[3], double* pdT1,
                        double* pdT2, double adPnt[2])
{
    const double z = adTol[1];
    const double ta = RangeStart(pzCv1), tb = RangeEnd(pzCv1);
    const double tc = RangeStart(pzCv2), td = RangeEnd(pzCv2);
    double t1 = *pdT1, t2 = *pdT2;
    for (int it = 0; it < 20; ++it) {
        // A step may leave the curve's range, so both parameters are brought back before the
        // curves are evaluated.
        t1 = std::min(std::max(t1, ta), tb);
        t2 = std::min(std::max(t2, tc), td);
        double p1[3], d1[3], p2[3], d2[3];
        int rc = nwCvVect(pzCv1, t1, 1, p1, d1);
        if (rc == 0)
            rc = nwCvVect(pzCv2, t2, 1, p2, d2);
        if (rc != 0) {
            *pdT1 = t1;
            *pdT2 = t2;
            return rc;
        }
        adPnt[0] = p1[0];
        adPnt[1] = p1[1];
        // d1 dt1 - d2 dt2 = p2 - p1
        const double det = -d1[0] * d2[1] + d2[0] * d1[1];
        // Parallel tangents give no usable step. The current values are kept and reported as
        // success.
        if (std::fabs(det) <= z)
            break;
        const double r0 = p2[0] - p1[0], r1 = p2[1] - p1[1];
        // Cramer's rule for the system above. With tangents (1, 0) and (0, 1) and a gap of (0.2,
        // 0.3), det is -1 and the steps are 0.2 and -0.3, which meets in one step.
        const double dt1 = (-r0 * d2[1] + d2[0] * r1) / det;
        const double dt2 = (d1[0] * r1 - d1[1] * r0) / det;
        if (std::fabs(dt1) <= z && std::fabs(dt2) <= z)
            break;
        t1 += dt1;
        t2 += dt2;
        // After the last step the limiting at the top of the loop does not run again, so it is
        // repeated here to keep the results in range.
        if (it == 19) {
            t1 = std::min(std::max(t1, ta), tb);
            t2 = std::min(std::max(t2, tc), td);
        }
    }
    *pdT1 = t1;
    *pdT2 = t2;
    return 0;
}

// Tells whether a straight and a curved curve could run along each other. The flag becomes 0 only
// when each leg of the curved one's control polygon keeps more or less clear of the straight
// direction, by at least dAngle, and on the same side; in doubt it becomes 1.
int st_IsDuplicationChecked(const double adTol[3], double dAngle, const NW_CURVE* pzCvA, const NW_CURVE* pzCvB,
                            int iStraightA, int iStraightB, int* piFlag)
{
    if (piFlag == nullptr)
        return zb::Fail(kDupTag, 1, "null pointer");
    // Exactly one of the two must be straight; equal flags are an input error.
    if ((iStraightA == 1) == (iStraightB == 1) || pzCvA == nullptr || pzCvB == nullptr || !Curve2dUsable(pzCvA) ||
        !Curve2dUsable(pzCvB))
        return zb::Fail(kDupTag, 2, "illegal input");
    const double z = adTol[1];
    const NW_CURVE* pzRef = iStraightA == 1 ? pzCvA : pzCvB;
    const NW_CURVE* pzOth = iStraightA == 1 ? pzCvB : pzCvA;
    double p0[2], p1[2];
    UvPoint(pzRef, 0, p0);
    UvPoint(pzRef, pzRef->ncpnt - 1, p1);
    double d[2] = {p1[0] - p0[0], p1[1] - p0[1]};
    const double ld = Len2(d);
    // Without a direction to compare with, an overlap cannot be ruled out.
    if (ld < z) {
        *piFlag = 1;
        return 0;
    }
    d[0] /= ld;
    d[1] /= ld;
    const double dSin = std::sin(dAngle);
    int iPrevSide = 0;
    double q0[2];
    UvPoint(pzOth, 0, q0);
    for (int32_t i = 1; i < pzOth->ncpnt; ++i) {
        double q1[2];
        UvPoint(pzOth, i, q1);
        double e[2] = {q1[0] - q0[0], q1[1] - q0[1]};
        q0[0] = q1[0];
        q0[1] = q1[1];
        const double le = Len2(e);
        if (le < z) {
            *piFlag = 1;
            return 0;
        }
        e[0] /= le;
        e[1] /= le;
        const double x = Cross2(d, e);
        // The cross product of two unit vectors is the sine of their angle, so this leg is within
        // dAngle of the straight direction, forwards or backwards.
        if (std::fabs(x) < dSin) {
            *piFlag = 1;
            return 0;
        }
        const int iSide = x > 0.0 ? 1 : (x < 0.0 ? -1 : 0);
        // Legs at +40 and -40 degrees are both far from parallel, but the curve turns through the
        // straight direction between them. The first leg has no predecessor to compare with.
        if (i > 1 && iSide != iPrevSide) {
            *piFlag = 1;
            return 0;
        }
        iPrevSide = iSide;
    }
    *piFlag = 0;
    return 0;
}

int st_IntersectUvCurves(const NF_SURFACE* pzSurf, const NW_CURVE* pzCv1, const NW_CURVE* pzCv2, int* piStraight1,
                         int* piStraight2, const double* adBox1, const double* adBox2, const double adTol[3],
                         const double adMargin[2], double dAngle, int iClampS1, int iClampE1, int iClampS2,
                         int iClampE2, int iOverlap, int32_t* pnRecs, IT_UV_INT_REC** ppzRecs)
{
    // A missing curve simply has no crossings; the other missing inputs below are errors.
    if (pzCv1 == nullptr || pzCv2 == nullptr)
        return IT_UVX_OK;
    if (pzSurf == nullptr || pzSurf->uknot == nullptr || pzSurf->vknot == nullptr || adTol == nullptr ||
        adMargin == nullptr || piStraight1 == nullptr || piStraight2 == nullptr || pnRecs == nullptr ||
        ppzRecs == nullptr || !Curve2dUsable(pzCv1) || !Curve2dUsable(pzCv2))
        return IT_UVX_BOX_OR_RECURSION;

    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adB1[4], adB2[4];
    for (int k = 0; k < 2; ++k) {
        const double* adGiven = k == 0 ? adBox1 : adBox2;
        double* adBox = k == 0 ? adB1 : adB2;
        // A given box is used as it stands, in the order u min, v min, u max, v max, and must
        // already contain the margin. A box computed here gets it added.
        if (adGiven != nullptr) {
            std::copy(adGiven, adGiven + 4, adBox);
            continue;
        }
        double mn[3] = {0, 0, 0}, mx[3] = {0, 0, 0};
        if (nwBoxNbs2(&zTol, k == 0 ? pzCv1 : pzCv2, 2, mn, mx) != 0)
            return IT_UVX_BOX_OR_RECURSION;
        adBox[0] = mn[0] - adMargin[0];
        adBox[1] = mn[1] - adMargin[1];
        adBox[2] = mx[0] + adMargin[0];
        adBox[3] = mx[1] + adMargin[1];
    }
    // The comparisons are strict, so boxes that merely touch are followed further.
    if (adB1[0] > adB2[2] || adB2[0] > adB1[2] || adB1[1] > adB2[3] || adB2[1] > adB1[3])
        return IT_UVX_OK;

    Halves h1, h2;
    MakeHalves(pzCv1, piStraight1, adTol, h1);
    MakeHalves(pzCv2, piStraight2, adTol, h2);

    // The test needs one straight and one curved partner. Once it has cleared the flag, the pairs
    // of halves below inherit the 0 and skip overlap handling altogether.
    if (iOverlap == 1 && ((*piStraight1 == 1) != (*piStraight2 == 1))) {
        int iFlag = 0;
        if (st_IsDuplicationChecked(adTol, dAngle, pzCv1, pzCv2, *piStraight1, *piStraight2, &iFlag) != 0)
            return IT_UVX_DUPLICATION_TEST;
        iOverlap = iFlag;
    }

    if (!h1.split && !h2.split)
        return CrossStraight(pzSurf, pzCv1, pzCv2, adTol, adMargin, iClampS1, iClampE1, iClampS2, iClampE2,
                             iOverlap, pnRecs, ppzRecs);

    for (int i = 0; i < h1.n; ++i) {
        for (int j = 0; j < h2.n; ++j) {
            // A half starts as not known to be straight and is tested in its own call, while an
            // undivided curve keeps the flag already found.
            int iStr1 = h1.split ? 0 : *piStraight1;
            int iStr2 = h2.split ? 0 : *piStraight2;
            // Only the half that contains an original end inherits that end's clamp flag; the new
            // ends at the cut get 0.
            const int cs1 = (!h1.split || i == 0) ? iClampS1 : 0;
            const int ce1 = (!h1.split || i == 1) ? iClampE1 : 0;
            const int cs2 = (!h2.split || j == 0) ? iClampS2 : 0;
            const int ce2 = (!h2.split || j == 1) ? iClampE2 : 0;
            // A half needs a smaller box of its own, so null is passed for it. The box of an
            // undivided curve is still valid, margin included, and is used again.
            const int rc = st_IntersectUvCurves(pzSurf, h1.part[i], h2.part[j], &iStr1, &iStr2,
                                                h1.split ? nullptr : adB1, h2.split ? nullptr : adB2, adTol,
                                                adMargin, dAngle, cs1, ce1, cs2, ce2, iOverlap, pnRecs, ppzRecs);
            // Whatever failed below, the callers further up see this one code. Records appended
            // before the failure stay in the array.
            if (rc != 0)
                return IT_UVX_BOX_OR_RECURSION;
        }
    }
    return IT_UVX_OK;
}

} // extern "C"
