/*
 * Builds the control net of a surface from four boundary curves, or from three with the column u =
 * last collapsed into a point. FillFromCurves does the work for both entry points: it checks the
 * curves, copies them onto the border of a new net, and then works inwards. Corner sets the four
 * corners of the first inner ring, CarrySide fills the ring between them using local frames, and
 * sfFillInnerCpt blends the remaining points from the ring. The order is binding, since each stage
 * reads points the previous one wrote. The new surface stays in a local owner until the end, so a
 * failing return frees it and leaves the out argument unwritten.
 */
#include "nurbs/sf/sfFillSrf4.h"

#include "nurbs/sf/sf_fill_net.h"
#include "nurbs/zb/zb_internal.h"

#include <cmath>
#include <vector>

namespace {

using sffill::Cart;
using sffill::Fail;
using sffill::SetCart;
using sffill::SetStored;
using sffill::Weight;

// Frame axes shorter than this stay unnormalised.
constexpr double kShortVector = 1e-12;
// Parameter lines closer to parallel than this have no usable crossing.
constexpr double kParallelLines = 1e-12;

double Length(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// r must not overlap a or b, because its components are written while theirs are still being read.
void Cross(const double a[3], const double b[3], double r[3])
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

// A vector under the limit keeps its tiny or zero length, which avoids dividing by zero. Callers
// get no signal, so an axis built from coinciding points may be far from unit length.
void UnitWhenLong(double v[3])
{
    const double d = Length(v);
    if (d >= kShortVector)
        for (int c = 0; c < 3; ++c)
            v[c] /= d;
}

// (i, j) of point k on a row (line = j) or a column (line = i).
void Index(bool bRow, int32_t k, int32_t iLine, int32_t& i, int32_t& j)
{
    i = bRow ? k : iLine;
    j = bRow ? iLine : k;
}

// Chord parameters of n points: t[0] = 0, t[k] the share of the polygon
// length up to point k, t[n - 1] = 1. Returns the polygon length; t is only
// filled when the length is positive, so a side whose points coincide never
// divides by zero.
template <class PointAt>
double ChordParams(int32_t n, PointAt pointAt, std::vector<double>& t)
{
    // t must already have room for n values, and n must be at least 1. In the first pass it
    // collects running lengths, in the second these become shares: chords 3, 4 and 1 give 3, 7, 8
    // and then 0.375, 0.875, 1.
    double dTotal = 0.0;
    double prev[3], p[3];
    pointAt(0, prev);
    t[0] = 0.0;
    for (int32_t k = 1; k < n; ++k) {
        pointAt(k, p);
        const double d[3] = {p[0] - prev[0], p[1] - prev[1], p[2] - prev[2]};
        dTotal += Length(d);
        t[k] = dTotal;
        for (int c = 0; c < 3; ++c)
            prev[c] = p[c];
    }
    // Written as a negation so that a NaN length also leaves here; callers test the returned
    // length in the same way.
    if (!(dTotal > 0.0))
        return dTotal;
    for (int32_t k = 1; k < n; ++k)
        t[k] /= dTotal;
    t[n - 1] = 1.0;
    return dTotal;
}

// Ring-1 side: the offsets of the side's two ring-1 corners from their
// boundary points, taken in the boundary frames there, blended along the
// side by chord parameter and laid off from each boundary point in its own
// frame. With bKnotsWhenCollapsed a boundary side of no length (the
// collapsed column of the three-sided form) is blended by the v knots.
int CarrySide(const char* acName, const ZB_TOL* pzTol, NF_SURFACE* pzSrf, int iSide, bool bKnotsWhenCollapsed)
{
    // m counts the points along the side. The ring corners are at k = 1 and k = m - 2 and must be
    // set before the call; the points from 2 to m - 3 are filled here.
    const int32_t nu = pzSrf->ucpnt, nv = pzSrf->vcpnt;
    const bool bRow = iSide == SF_SIDE_V0 || iSide == SF_SIDE_V1;
    const int32_t m = bRow ? nu : nv;
    int32_t iBound = 0, iRing = 1;
    switch (iSide) {
    case SF_SIDE_V0: iBound = 0, iRing = 1; break;
    case SF_SIDE_U1: iBound = nu - 1, iRing = nu - 2; break;
    case SF_SIDE_V1: iBound = nv - 1, iRing = nv - 2; break;
    default: iBound = 0, iRing = 1; break;
    }
    // Own codes per call site, 32 + 25 x side + site.
    const int iBase = 32 + 25 * iSide;
    std::vector<double> t;
    // The parameters run over boundary points 1 to m - 2, without the net's own corners, so that s
    // is 0 at the first ring corner and 1 at the second. Point k therefore has its value in t[k -
    // 1].
    if (!zb::Resize(t, static_cast<size_t>(m - 2)))
        return Fail(acName, SF_FILL_ALLOC, "err in calloc()");
    const double dTotal = ChordParams(
        m - 2,
        [&](int32_t k, double p[3]) {
            int32_t i = 0, j = 0;
            Index(bRow, k + 1, iBound, i, j);
            Cart(pzSrf, i, j, p);
        },
        t);
    // ChordParams may have left t unfilled here, and a length within pnttol counts as collapsed
    // too. With order 4, nv = 5 and v knots 0, 0, 0, 0, 0.5, 1, 1, 1, 1, rows 1, 2 and 3 take 0,
    // 0.5 and 1.
    if (bKnotsWhenCollapsed && dTotal <= pzTol->pnttol) {
        // Row j is blended by v knot j + 2.
        for (int32_t j = 1; j <= m - 2; ++j)
            t[static_cast<size_t>(j - 1)] = pzSrf->vknot[j + 2];
    } else if (!(dTotal > 0.0)) {
        return Fail(acName, SF_FILL_ZERO_CHORD, "zero chord length");
    }

    double adX1[3], adY1[3], adZ1[3], adX2[3], adY2[3], adZ2[3];
    int32_t i1 = 0, j1 = 0, i2 = 0, j2 = 0, ir1 = 0, jr1 = 0, ir2 = 0, jr2 = 0;
    Index(bRow, 1, iBound, i1, j1);
    Index(bRow, m - 2, iBound, i2, j2);
    Index(bRow, 1, iRing, ir1, jr1);
    Index(bRow, m - 2, iRing, ir2, jr2);
    // Each call in this function that can fail adds its own site number, 0 to 6, to iBase, so side
    // 0 reports 32 to 38 and side 1 reports 57 to 63. The code alone tells side and step.
    if (sfSetCordVec(pzSrf, nu, nv, iSide, i1, j1, adX1, adY1, adZ1) != 0)
        return Fail(acName, iBase + 0, "err in sfSetCordVec()");
    if (sfSetCordVec(pzSrf, nu, nv, iSide, i2, j2, adX2, adY2, adZ2) != 0)
        return Fail(acName, iBase + 1, "err in sfSetCordVec()");
    double b1[3], r1[3], b2[3], r2[3];
    Cart(pzSrf, i1, j1, b1);
    Cart(pzSrf, ir1, jr1, r1);
    Cart(pzSrf, i2, j2, b2);
    Cart(pzSrf, ir2, jr2, r2);
    // Offsets are taken between Cartesian points, with the weights carried separately, so a weight
    // does not distort the distance.
    const double d1[3] = {r1[0] - b1[0], r1[1] - b1[1], r1[2] - b1[2]};
    const double d2[3] = {r2[0] - b2[0], r2[1] - b2[1], r2[2] - b2[2]};
    double adL1[3], adL2[3];
    // In local coordinates an offset can be laid off again in another frame: a step of 2 along Y
    // here stays 2 along the Y axis of each later boundary point, and so turns with the boundary.
    if (sfVecToFrame(adX1, adY1, adZ1, d1, adL1) != 0)
        return Fail(acName, iBase + 2, "err in sfCalVecORG()");
    if (sfVecToFrame(adX2, adY2, adZ2, d2, adL2) != 0)
        return Fail(acName, iBase + 3, "err in sfCalVecORG()");
    const double w1 = Weight(pzSrf, ir1, jr1), w2 = Weight(pzSrf, ir2, jr2);

    // With m = 5 this handles the single point k = 2. The frames read border points alone, so the
    // ring points written here do not influence the ones that follow.
    for (int32_t k = 2; k <= m - 3; ++k) {
        int32_t ib = 0, jb = 0, irk = 0, jrk = 0;
        Index(bRow, k, iBound, ib, jb);
        Index(bRow, k, iRing, irk, jrk);
        double adX[3], adY[3], adZ[3], v1[3], v2[3], p[3];
        if (sfSetCordVec(pzSrf, nu, nv, iSide, ib, jb, adX, adY, adZ) != 0)
            return Fail(acName, iBase + 4, "err in sfSetCordVec()");
        if (sfVecFromFrame(adX, adY, adZ, adL1, v1) != 0)
            return Fail(acName, iBase + 5, "err in sfCalVecORG()");
        if (sfVecFromFrame(adX, adY, adZ, adL2, v2) != 0)
            return Fail(acName, iBase + 6, "err in sfCalVecORG()");
        // Example: s = 0.25 takes three quarters of the first corner's offset and one quarter of
        // the second's. The ring weight is mixed in the same proportion.
        const double s = t[static_cast<size_t>(k - 1)];
        Cart(pzSrf, ib, jb, p);
        for (int c = 0; c < 3; ++c)
            p[c] += (1.0 - s) * v1[c] + s * v2[c];
        SetCart(pzSrf, irk, jrk, p, (1.0 - s) * w1 + s * w2);
    }
    return 0;
}

// Ring-1 corner (ic, jc) = (ia, ja) + (ib, jb) - (io, jo).
void Corner(NF_SURFACE* pzSrf, bool bRational, int32_t ic, int32_t jc, int32_t ia, int32_t ja, int32_t ib,
            int32_t jb, int32_t io, int32_t jo)
{
    // Completes a parallelogram: a = (1, 0, 0), b = (0, 1, 0.2) and o at the origin give (1, 1,
    // 0.2). The inputs are border points, so the border has to be complete before this runs.
    double a[3], b[3], o[3], p[3];
    Cart(pzSrf, ia, ja, a);
    Cart(pzSrf, ib, jb, b);
    Cart(pzSrf, io, jo, o);
    for (int c = 0; c < 3; ++c)
        p[c] = a[c] + b[c] - o[c];
    // A rational net takes the product of the two neighbours' weights, for example 0.8 * 0.5 =
    // 0.4; the weight at o has no part in it.
    const double w = bRational ? Weight(pzSrf, ia, ja) * Weight(pzSrf, ib, jb) : 1.0;
    SetCart(pzSrf, ic, jc, p, w);
}

int ComparePair(const char* acName, const ZB_TOL* pzTol, const NW_CURVE* pzA, const NW_CURVE* pzB, int iBase,
                const char* acOrder, const char* acNcpt, const char* acKnot)
{
    // Order and count are compared first because the knot loop uses one length for both arrays.
    if (pzA->mord != pzB->mord)
        return Fail(acName, iBase + 0, acOrder);
    if (pzA->ncpnt != pzB->ncpnt)
        return Fail(acName, iBase + 1, acNcpt);
    const int32_t nKnot = pzA->mord + pzA->ncpnt;
    // Knots may differ by up to undflw in absolute terms. The negated test also rejects a NaN
    // knot.
    for (int32_t k = 0; k < nKnot; ++k)
        if (!(std::fabs(pzA->knot[k] - pzB->knot[k]) <= pzTol->undflw))
            return Fail(acName, iBase + 2, acKnot);
    return 0;
}

// Control points of a curve into a row (bRow, line j) or a column (line i);
// weights only from a rational curve. Sets *piRat when it is.
int CopyBoundary(const char* acName, const ZB_TOL* pzTol, const NW_CURVE* pzCrv, NF_SURFACE* pzSrf, bool bRow,
                 int32_t iLine, int32_t* piRat)
{
    // *piRat is set but not cleared, so two curves sharing a flag leave it at 1 if either is
    // rational. The caller starts it at 0.
    const bool bRational = pzCrv->ratflg == 1;
    if (bRational)
        *piRat = 1;
    for (int32_t k = 0; k < pzCrv->ncpnt; ++k) {
        double h[4];
        // For a curve that is not rational the fourth value is replaced by 1, and the weight check
        // is reserved for rational curves. A refused weight leaves the net partly filled, which
        // the caller's owner then discards.
        nwGetXYZW(pzCrv, k, h);
        if (!bRational)
            h[3] = 1.0;
        else if (!sffill::UsableWeight(h[3], pzTol->undflw))
            return Fail(acName, SF_FILL_WEIGHT, "too small weight");
        int32_t i = 0, j = 0;
        Index(bRow, k, iLine, i, j);
        SetStored(pzSrf, i, j, h);
    }
    return 0;
}

// The four-sided construction; pzV1 null gives the three-sided form with the
// column u = last collapsed.
int FillFromCurves(const char* acName, const char* acInnerText, const ZB_TOL* pzTol, const NW_CURVE* pzU0,
                   const NW_CURVE* pzU1, const NW_CURVE* pzV0, const NW_CURVE* pzV1, NF_SURFACE** ppzSrf)
{
    // A null pzV1 selects the three-sided form, so a four-sided caller has to refuse a missing
    // curve before it gets here.
    const bool bThreeSided = pzV1 == nullptr;
    if (pzTol == nullptr || ppzSrf == nullptr || !sffill::UsableCurve(pzU0) || !sffill::UsableCurve(pzU1) ||
        !sffill::UsableCurve(pzV0) || (!bThreeSided && !sffill::UsableCurve(pzV1)))
        return Fail(acName, SF_FILL_ILLEGAL_INPUT, "illegal inputs");
    int iRet = ComparePair(acName, pzTol, pzU0, pzU1, SF_FILL_U_ORDER, "order of U curves are different",
                           "ncpt of U curves are different", "knots of U curves are different");
    if (iRet != 0)
        return iRet;
    if (!bThreeSided) {
        iRet = ComparePair(acName, pzTol, pzV0, pzV1, SF_FILL_V_ORDER, "order of V curves are different",
                           "ncpt of V curves are different", "");
        if (iRet != 0)
            return iRet;
    }
    const int32_t nu = pzU0->ncpnt, nv = pzV0->ncpnt;
    // Checked ahead of the allocation, so an oversized request costs no memory.
    if (sffill::NetTooLarge(nu, nv))
        return Fail(acName, SF_FILL_TOO_LARGE, "too many control points");

    NF_SURFACE* pzNew = nullptr;
    if (nfAlcNbf(pzU0->mord, pzV0->mord, nu, nv, &pzNew) != 0 || pzNew == nullptr)
        return Fail(acName, SF_FILL_ALLOC_SURFACE, "err in nfAlcNbf()");
    // Owns the net from here on; the returns below rely on it to free the surface.
    sffill::SurfacePtr zSrf(pzNew);
    NF_SURFACE* pzSrf = zSrf.get();
    // The knots come from the first curve of each direction. Where there is a second one,
    // ComparePair has shown its knots to agree within undflw.
    for (int32_t k = 0; k < pzU0->mord + nu; ++k)
        pzSrf->uknot[k] = pzU0->knot[k];
    for (int32_t k = 0; k < pzV0->mord + nv; ++k)
        pzSrf->vknot[k] = pzV0->knot[k];

    // Rows first, then columns: the corners end up as the V curves' ends.
    int32_t iURat = 0, iVRat = 0;
    if ((iRet = CopyBoundary(acName, pzTol, pzU0, pzSrf, true, 0, &iURat)) != 0 ||
        (iRet = CopyBoundary(acName, pzTol, pzU1, pzSrf, true, nv - 1, &iURat)) != 0 ||
        (iRet = CopyBoundary(acName, pzTol, pzV0, pzSrf, false, 0, &iVRat)) != 0)
        return iRet;
    if (!bThreeSided) {
        if ((iRet = CopyBoundary(acName, pzTol, pzV1, pzSrf, false, nu - 1, &iVRat)) != 0)
            return iRet;
    } else {
        // The last point of row 0, weight included, is repeated up the column. This also replaces
        // the end of the second U curve, written just before at row nv - 1, so the first U curve
        // decides the apex.
        double h[4];
        for (int c = 0; c < 4; ++c)
            h[c] = sffill::At(pzSrf, nu - 1, 0)[c];
        for (int32_t j = 1; j < nv; ++j)
            SetStored(pzSrf, nu - 1, j, h);
    }
    zbSetIntField(&pzSrf->chghdr, &pzSrf->uratflg, iURat);
    zbSetIntField(&pzSrf->chghdr, &pzSrf->vratflg, iVRat);

    // With fewer than three control points in a direction there is no inner
    // control point: the corner formulas would overwrite the boundary.
    if (nu >= 3 && nv >= 3) {
        // One rational curve in either direction is enough to give the ring corners product
        // weights; otherwise they get weight 1.
        const bool bRat = iURat == 1 || iVRat == 1;
        // The arguments name the target, its two border neighbours and the net corner between
        // them. With nu = 3, nu - 2 is 1, so the calls for both ends of a row write the same point
        // and the later one stays; nv = 3 does the same for columns.
        Corner(pzSrf, bRat, 1, 1, 1, 0, 0, 1, 0, 0);
        Corner(pzSrf, bRat, nu - 2, 1, nu - 2, 0, nu - 1, 1, nu - 1, 0);
        Corner(pzSrf, bRat, 1, nv - 2, 1, nv - 1, 0, nv - 2, 0, nv - 1);
        Corner(pzSrf, bRat, nu - 2, nv - 2, nu - 2, nv - 1, nu - 1, nv - 2, nu - 1, nv - 1);
        // With four points along u the ring row consists of its two corners, so nothing is left to
        // carry.
        if (nu >= 5) {
            if ((iRet = CarrySide(acName, pzTol, pzSrf, SF_SIDE_V0, false)) != 0 ||
                (iRet = CarrySide(acName, pzTol, pzSrf, SF_SIDE_V1, false)) != 0)
                return iRet;
        }
        // The columns depend on nv in the same way, independently of nu: a 4 x 6 net has its
        // columns carried but not its rows.
        if (nv >= 5) {
            if ((iRet = CarrySide(acName, pzTol, pzSrf, SF_SIDE_U0, false)) != 0 ||
                (iRet = CarrySide(acName, pzTol, pzSrf, SF_SIDE_U1, bThreeSided)) != 0)
                return iRet;
        }
        // Needs the whole ring, hence after all four sides. A 5 x 5 net has one point left, (2,
        // 2).
        if (nu >= 5 && nv >= 5 && sfFillInnerCpt(pzSrf) != 0)
            return Fail(acName, SF_FILL_INNER, acInnerText);
    }
    *ppzSrf = zSrf.release();
    return 0;
}

} // namespace

extern "C" {

int sfFillSrf4(const ZB_TOL* pzTol, const NW_CURVE* pzU0, const NW_CURVE* pzU1, const NW_CURVE* pzV0,
               const NW_CURVE* pzV1, NF_SURFACE** ppzSrf)
{
    // Refused here because the shared routine would take the null for a three-sided request.
    if (pzV1 == nullptr)
        return Fail("sfFillSrf4", SF_FILL_ILLEGAL_INPUT, "illegal inputs");
    return FillFromCurves("sfFillSrf4", "unknown error", pzTol, pzU0, pzU1, pzV0, pzV1, ppzSrf);
}

int sfFillSrf3(const ZB_TOL* pzTol, const NW_CURVE* pzU0, const NW_CURVE* pzU1, const NW_CURVE* pzV,
               NF_SURFACE** ppzSrf)
{
    return FillFromCurves("sfFillSrf3", "err in sfFillInnerCpt()", pzTol, pzU0, pzU1, pzV, nullptr, ppzSrf);
}

// Frame at a point of a side: X runs from the previous to the next neighbour, Z is perpendicular
// to X and to the chord towards the opposite side, and Y lies in their plane on the chord's side.
// Neighbours (0, 0, 0) and (2, 0, 0), the point (1, 0, 0) and the opposite point (1, 3, 0) give X
// = +x, Y = +y, Z = +z. Coinciding neighbours still return 0, with axes that are not unit vectors.
int sfSetCordVec(const NF_SURFACE* pzSrf, int32_t nu, int32_t nv, int iSide, int32_t i, int32_t j, double adX[3],
                 double adY[3], double adZ[3])
{
    static const char* const acName = "sfSetCordVec";
    if (iSide < 0 || iSide > 3)
        return Fail(acName, SF_FRAME_SIDE, "unknown error");
    // nu and nv may be smaller than the net's own counts but not larger; they decide which row or
    // column counts as opposite.
    if (pzSrf == nullptr || pzSrf->cpnt == nullptr || adX == nullptr || adY == nullptr || adZ == nullptr ||
        nu < 2 || nv < 2 || nu > pzSrf->ucpnt || nv > pzSrf->vcpnt)
        return Fail(acName, SF_FRAME_ILLEGAL, "illegal inputs");
    const bool bRow = iSide == SF_SIDE_V0 || iSide == SF_SIDE_V1;
    // The neighbours along the side and the opposite point must exist.
    const bool bBadIndex = bRow ? (i < 1 || i > nu - 2 || j < 0 || j >= nv)
                                : (j < 1 || j > nv - 2 || i < 0 || i >= nu);
    if (bBadIndex)
        return Fail(acName, SF_FRAME_ILLEGAL, "illegal inputs");
    double prev[3], next[3], here[3], opp[3];
    if (bRow) {
        Cart(pzSrf, i - 1, j, prev);
        Cart(pzSrf, i + 1, j, next);
    } else {
        Cart(pzSrf, i, j - 1, prev);
        Cart(pzSrf, i, j + 1, next);
    }
    Cart(pzSrf, i, j, here);
    // The range check above leaves side U0 as the one remaining value for the default branch.
    switch (iSide) {
    case SF_SIDE_V0: Cart(pzSrf, i, nv - 1, opp); break;
    case SF_SIDE_V1: Cart(pzSrf, i, 0, opp); break;
    case SF_SIDE_U1: Cart(pzSrf, 0, j, opp); break;
    default: Cart(pzSrf, nu - 1, j, opp); break;
    }
    double adC[3];
    for (int c = 0; c < 3; ++c) {
        adX[c] = next[c] - prev[c];
        adC[c] = opp[c] - here[c];
    }
    // X is normalised before the product, so the length of Z is the distance of the opposite point
    // from the line along X, and the short-vector limit applies to that distance.
    UnitWhenLong(adX);
    Cross(adX, adC, adZ);
    UnitWhenLong(adZ);
    // Y needs no normalising of its own: the product of two perpendicular unit vectors already has
    // length 1.
    Cross(adZ, adX, adY);
    return 0;
}

// Dot products with the axes, and a null axis yields 0. For orthonormal axes sfVecFromFrame is the
// inverse: with X = (0, 1, 0), Y = (-1, 0, 0), Z = (0, 0, 1) the vector (2, 3, 4) becomes (3, -2,
// 4) and back. adLocal must not overlap adVec.
int sfVecToFrame(const double* adX, const double* adY, const double* adZ, const double adVec[3], double adLocal[3])
{
    const double* aAxis[3] = {adX, adY, adZ};
    for (int k = 0; k < 3; ++k)
        adLocal[k] = aAxis[k] == nullptr
                         ? 0.0
                         : adVec[0] * aAxis[k][0] + adVec[1] * aAxis[k][1] + adVec[2] * aAxis[k][2];
    return 0;
}

int sfVecFromFrame(const double* adX, const double* adY, const double* adZ, const double adLocal[3],
                   double adVec[3])
{
    // A null axis contributes nothing, so its local coordinate is ignored. The sum is built in
    // place, which is why adVec must be separate from adLocal and the axes.
    const double* aAxis[3] = {adX, adY, adZ};
    for (int c = 0; c < 3; ++c) {
        adVec[c] = 0.0;
        for (int k = 0; k < 3; ++k)
            if (aAxis[k] != nullptr)
                adVec[c] += adLocal[k] * aAxis[k][c];
    }
    return 0;
}

int sfIntersectParamLines(double a, double b, double c, double d, double* pdS, double* pdT)
{
    if (pdS == nullptr || pdT == nullptr)
        return SF_LINES_ILLEGAL;
    // s (1 - (b - a)(d - c)) = a + c (b - a); only coinciding diagonals of
    // the unit square make the factor vanish.
    const double dDen = 1.0 - (b - a) * (d - c);
    // The outputs stay unwritten on this path, and a NaN input ends here as well. The code is
    // returned without an error record; sfFillInnerCpt adds its own.
    if (!(std::fabs(dDen) > kParallelLines))
        return SF_LINES_PARALLEL;
    const double s = (a + c * (b - a)) / dDen;
    *pdS = s;
    *pdT = c + s * (d - c);
    return 0;
}

int sfFillInnerCpt(NF_SURFACE* pzSrf)
{
    static const char* const acName = "sfFillInnerCpt";
    if (pzSrf == nullptr || pzSrf->cpnt == nullptr)
        return Fail(acName, SF_INNER_ILLEGAL, "illegal inputs");
    const int32_t nu = pzSrf->ucpnt, nv = pzSrf->vcpnt;
    // With four points or fewer in a direction every point is on the border or the ring, so
    // returning 0 is a success with nothing to do.
    if (nu <= 4 || nv <= 4)
        return 0;
    std::vector<double> a, b, c, d;
    const size_t nU = static_cast<size_t>(nu - 2), nV = static_cast<size_t>(nv - 2);
    if (!zb::Resize(a, nU) || !zb::Resize(b, nU) || !zb::Resize(c, nV) || !zb::Resize(d, nV))
        return Fail(acName, SF_INNER_ALLOC, "err in calloc()");
    // Both lambdas skip the border by adding 1 to k. The inner one copies its line number because
    // the outer call's parameter no longer exists when ChordParams uses it.
    auto row = [&](int32_t j) { return [=](int32_t k, double p[3]) { Cart(pzSrf, k + 1, j, p); }; };
    auto col = [&](int32_t i) { return [=](int32_t k, double p[3]) { Cart(pzSrf, i, k + 1, p); }; };
    // a and b hold the shares along ring rows 1 and nv - 2, c and d those along ring columns 1 and
    // nu - 2. Each line needs a positive length, so a ring line whose points coincide stops the
    // fill.
    if (!(ChordParams(nu - 2, row(1), a) > 0.0) || !(ChordParams(nu - 2, row(nv - 2), b) > 0.0) ||
        !(ChordParams(nv - 2, col(1), c) > 0.0) || !(ChordParams(nv - 2, col(nu - 2), d) > 0.0))
        return Fail(acName, SF_INNER_ZERO_CHORD, "zero chord length");

    double p11[3], pn1[3], p1n[3], pnn[3];
    Cart(pzSrf, 1, 1, p11);
    Cart(pzSrf, nu - 2, 1, pn1);
    Cart(pzSrf, 1, nv - 2, p1n);
    Cart(pzSrf, nu - 2, nv - 2, pnn);
    for (int32_t i = 2; i <= nu - 3; ++i) {
        for (int32_t j = 2; j <= nv - 3; ++j) {
            double s = 0.0, t = 0.0;
            // Point i usually has different shares on the two ring rows, and point j on the two
            // columns. Joining them across the unit square gives two lines whose crossing is the
            // (s, t) used for blending.
            if (sfIntersectParamLines(a[i - 1], b[i - 1], c[j - 1], d[j - 1], &s, &t) != 0)
                return Fail(acName, SF_INNER_PARALLEL, "err in sfIntersectParamLines()");
            double pi1[3], pin[3], p1j[3], pnj[3], p[3];
            Cart(pzSrf, i, 1, pi1);
            Cart(pzSrf, i, nv - 2, pin);
            Cart(pzSrf, 1, j, p1j);
            Cart(pzSrf, nu - 2, j, pnj);
            // Row blend plus column blend minus the bilinear blend of the four ring corners, which
            // both contain. At s = t = 0.5 that is half of each of the four ring points less a
            // quarter of each corner; the factors sum to 2 - 1 = 1. Only ring points are read, so
            // the loop order does not matter.
            for (int k = 0; k < 3; ++k)
                p[k] = (1 - t) * pi1[k] + t * pin[k] + (1 - s) * p1j[k] + s * pnj[k] - (1 - s) * (1 - t) * p11[k] -
                       s * (1 - t) * pn1[k] - (1 - s) * t * p1n[k] - s * t * pnn[k];
            // The weight is the product of the two blends, without a corner term: ring weights of
            // 1 give 1, ring weights of 0.5 give 0.25.
            const double w = ((1 - t) * Weight(pzSrf, i, 1) + t * Weight(pzSrf, i, nv - 2)) *
                             ((1 - s) * Weight(pzSrf, 1, j) + s * Weight(pzSrf, nu - 2, j));
            SetCart(pzSrf, i, j, p, w);
        }
    }
    return 0;
}

} // extern "C"
