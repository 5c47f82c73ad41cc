/*
 * Finds the crossings of two plane curves by bounding-box rejection and repeated halving, and also
 * provides the segment intersection it relies on. itCvCv2d first tries the search over Bezier
 * pieces and falls back to a search that splits whole curve records. Both end in CutChords once
 * two parts count as straight, improve the crossing on the full curves or the current records, and
 * store it through StorePair, which drops repeats. The pair array and its count are shared through
 * the whole recursion; -1 stops it, while other failures are remembered and the search goes on.
 */
#include "nurbs/it/itCvCv2d.h"

#include "nurbs/it/itCCBezier.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Owns one half made by nwBrkNb2 and frees it when the scope ends, so the early returns of the
// recursion need no cleanup. Do not copy a holder: both copies would free the same record.
struct CurveHolder {
    NW_CURVE* p = nullptr;
    ~CurveHolder() { nwFreNbs(&p); }
};

double First(const NW_CURVE* pz)
{
    return pz->knot[0];
}

double Last(const NW_CURVE* pz)
{
    // Index ncpnt is the first of the end knots, so on a clamped curve this is the end of the
    // parameter range.
    return pz->knot[pz->ncpnt];
}

void Cartesian(const NW_CURVE* pz, int32_t i, double adOut[2])
{
    double ad[4];
    nwGetXYZW(pz, i, ad);
    // A zero weight is read as 1 to avoid dividing by zero.
    const double w = ad[3] != 0.0 ? ad[3] : 1.0;
    adOut[0] = ad[0] / w, adOut[1] = ad[1] / w;
}

// The straightness rule on a control polygon of n points, point(k, p)
// writing the Cartesian point k.
template <class GetPoint> int StraightPolygon(int32_t n, const GetPoint& point, const ZB_TOL* pzTol)
{
    // Two points are straight by definition, even when they coincide.
    if (n == 2)
        return 1;
    double p0[2], pn[2];
    point(0, p0);
    point(n - 1, pn);
    const double dx = pn[0] - p0[0], dy = pn[1] - p0[1];
    const double m = std::max(std::fabs(dx), std::fabs(dy));
    if (m <= pzTol->undflw) {
        // Closed control polygon: straight only when it has collapsed.
        for (int32_t k = 1; k + 1 < n; ++k) {
            double pk[2];
            point(k, pk);
            const double ex = pk[0] - p0[0], ey = pk[1] - p0[1];
            // This compares a squared distance with undflw, not the distance itself.
            if (ex * ex + ey * ey > pzTol->undflw)
                return 0;
        }
        return 1;
    }
    const double l = std::sqrt(dx * dx + dy * dy), ux = dx / l, uy = dy / l;
    for (int32_t k = 1; k + 1 < n; ++k) {
        double pk[2];
        point(k, pk);
        const double ex = pk[0] - p0[0], ey = pk[1] - p0[1];
        const double e = ex * ex + ey * ey, a = ex * ux + ey * uy;
        // e - a * a is the squared distance from the chord's line, by Pythagoras. A point 0.001
        // off gives 1e-6 and fails; one 0.0001 off gives 1e-8 and passes. Points practically on p0
        // are skipped.
        if (e > pzTol->undflw && e - a * a > 1e-7)
            return 0;
    }
    return 1;
}

int st_IsStraightCv2d(const NW_CURVE* pz, const ZB_TOL* pzTol)
{
    // Curves with these flags are reported as not straight whatever their polygon, so the search
    // halves them before it uses a chord.
    if (pz->clsflg == 1 || pz->clsflg == 2)
        return 0;
    return StraightPolygon(pz->ncpnt, [pz](int32_t k, double ad[2]) { Cartesian(pz, k, ad); }, pzTol);
}

// Newton on c1(t) = c2(s). *pdGap (optional): |c2(s) - c1(t)| at the last
// evaluation. bLastStep: a step found below undflw is applied too (the
// answer is then good to the square of it, not to it).
int st_RefineCvCv2dPoint(const NW_CURVE* pz1, const NW_CURVE* pz2, const ZB_TOL* pzTol, double* pdT, double* pdS,
                         double adPnt[2], double* pdGap = nullptr, bool bLastStep = false)
{
    // Solves c1 + d1 * dt = c2 + d2 * ds for both steps in each round. A return of 0 means that
    // the evaluations succeeded, not that the curves meet: parallel tangents, an overlong step and
    // 20 rounds without convergence also end that way. Callers that need a real crossing must look
    // at *pdGap.
    const double a1 = First(pz1), b1 = Last(pz1), a2 = First(pz2), b2 = Last(pz2);
    const double dLimT = 0.2 * (b1 - a1), dLimS = 0.2 * (b2 - a2);
    double dt = 0.0, ds = 0.0, t = *pdT, s = *pdS;
    for (int it = 0; it < 20; ++it) {
        // A step above a fifth of the range is dropped before it is applied, leaving the
        // parameters last evaluated. On a range of 0 to 10 that is a step longer than 2. The first
        // round passes with zero steps and merely clamps the start values.
        if (std::fabs(dt) > dLimT || std::fabs(ds) > dLimS)
            break;
        t = std::min(std::max(t + dt, a1), b1);
        s = std::min(std::max(s + ds, a2), b2);
        double c1[3], d1[3], c2[3], d2[3];
        int iRc = nwCvVect(pz1, t, 1, c1, d1);
        if (iRc == 0)
            iRc = nwCvVect(pz2, s, 1, c2, d2);
        if (iRc != 0) {
            *pdT = t, *pdS = s;
            return iRc;
        }
        adPnt[0] = c1[0], adPnt[1] = c1[1];
        if (pdGap != nullptr)
            *pdGap = std::hypot(c2[0] - c1[0], c2[1] - c1[1]);
        // The determinant vanishes when the tangents are parallel or one of them is zero; no step
        // can be computed then.
        const double det = d1[1] * d2[0] - d1[0] * d2[1];
        if (std::fabs(det) <= pzTol->undflw)
            break;
        const double dx = c2[0] - c1[0], dy = c2[1] - c1[1];
        // For c1 = (t, 0) and c2 = (2, s - 1) at t = s = 0: dx = 2, dy = -1 and det = -1, giving
        // dt = 2 and ds = 1, the exact crossing (2, 0).
        dt = (dy * d2[0] - dx * d2[1]) / det;
        ds = (dy * d1[0] - dx * d1[1]) / det;
        if (std::fabs(dt) <= pzTol->undflw && std::fabs(ds) <= pzTol->undflw) {
            // adPnt and *pdGap are not updated after this step; they still describe the parameters
            // before it.
            if (bLastStep) {
                t = std::min(std::max(t + dt, a1), b1);
                s = std::min(std::max(s + ds, a2), b2);
            }
            break;
        }
    }
    *pdT = t, *pdS = s;
    return 0;
}

// The third coordinate stays 0 in the piece search and takes no part in the overlap tests.
struct Box {
    double lo[3] = {0, 0, 0};
    double hi[3] = {0, 0, 0};
};

int MakeBox(const NW_CURVE* pz, const ZB_TOL* pzTol, Box* pzBox)
{
    const int32_t nMark = zb::ErrorMark();
    // A failure is reported by the return code alone, so whatever was put on the error stack
    // meanwhile is removed.
    if (nwBoxNbs2(pzTol, pz, 2, pzBox->lo, pzBox->hi) != 0) {
        zb::DropErrorsTo(nMark);
        return 1;
    }
    // Both boxes are padded, so curves up to twice pnttol apart along an axis still count as
    // overlapping.
    for (int k = 0; k < 2; ++k)
        pzBox->lo[k] -= pzTol->pnttol, pzBox->hi[k] += pzTol->pnttol;
    return 0;
}

// A straight piece as its chord over its parameter range.
struct Chord {
    // Start x, y, then end x, y, the layout itLineLine2D expects.
    double seg[4];
    double t0, t1;
};

// Parameter slack of a straight piece: the parameter length of pnttol along
// its chord.
double Slack(const Chord& c, const ZB_TOL* pzTol)
{
    // With a range of 0.5, a chord of length 10 and pnttol 0.001 the slack is 0.5 * 0.001 / 10 =
    // 0.00005. A chord of almost no length would blow up the quotient, so a thousandth of the
    // range is used instead.
    const double dRange = c.t1 - c.t0;
    const double dChord = std::hypot(c.seg[2] - c.seg[0], c.seg[3] - c.seg[1]);
    return dChord > pzTol->undflw ? dRange * pzTol->pnttol / dChord : 0.001 * dRange;
}

// Where two chords cross: the parameters mapped from the chord fractions,
// the crossing point and both slacks. False when they miss.
bool CutChords(const Chord& c1, const Chord& c2, const ZB_TOL* pzTol, double* pdT, double* pdS, double adX[2],
               double adSlack[2])
{
    const double r1 = c1.t1 - c1.t0, r2 = c2.t1 - c2.t0;
    adSlack[0] = Slack(c1, pzTol), adSlack[1] = Slack(c2, pzTol);
    // The segment test works in fractions of the chord, the repeat test in
    // parameters.
    const double dFrac1 = r1 > 0.0 ? adSlack[0] / r1 : 0.0, dFrac2 = r2 > 0.0 ? adSlack[1] / r2 : 0.0;
    double f1 = 0.0, f2 = 0.0;
    if (itLineLine2D(c1.seg, c2.seg, dFrac1, dFrac2, pzTol, &f1, &f2, adX) != 1)
        return false;
    *pdT = c1.t0 + f1 * r1, *pdS = c2.t0 + f2 * r2;
    return true;
}

// Appends (t, s) unless a stored pair lies within the slacks; -1 when it is
// new and the array is already full.
int StorePair(double t, double s, const double adSlack[2], int32_t nCap, int32_t* pnCount, double* adPairs)
{
    // A crossing where two pieces join can be found from both sides. Both parameters must agree
    // for a repeat: a curve passing the same point twice has two different t values and keeps both
    // pairs.
    for (int32_t i = 0; i < *pnCount; ++i)
        if (std::fabs(adPairs[2 * i] - t) <= adSlack[0] && std::fabs(adPairs[2 * i + 1] - s) <= adSlack[1])
            return 0;
    // Full only when there is a further pair to store.
    if (*pnCount >= nCap)
        return -1;
    adPairs[2 * *pnCount] = t;
    adPairs[2 * *pnCount + 1] = s;
    ++*pnCount;
    return 0;
}

// The chord crossing projected onto both curves (from the chord's
// parameters) and refined by Newton where the feet disagree.
int ProjectCrossing(const NW_CURVE* pz1, const NW_CURVE* pz2, const ZB_TOL* pzTol, const double adX[2], double* pdT,
                    double* pdS)
{
    // *pdT and *pdS are start values on entry and change only on success.
    double t = *pdT, s = *pdS;
    const double adP[3] = {adX[0], adX[1], 0.0};
    double adFoot1[3], adFoot2[3], dDist = 0.0, dT = 0.0;
    int iEnd = 0;
    // A positive code is an error and ends the work with 4. A negative one keeps the start
    // parameter, and the curve point there serves as the foot.
    int iRc = nwCvPrp1(pz1, adP, t, adFoot1, &dT, &dDist, &iEnd);
    if (iRc > 0)
        return 4;
    if (iRc == 0)
        t = dT;
    else
        nwCvVect(pz1, t, 0, adFoot1, nullptr);
    iRc = nwCvPrp1(pz2, adP, s, adFoot2, &dT, &dDist, &iEnd);
    if (iRc > 0)
        return 4;
    if (iRc == 0)
        s = dT;
    else
        nwCvVect(pz2, s, 0, adFoot2, nullptr);
    if (std::hypot(adFoot1[0] - adFoot2[0], adFoot1[1] - adFoot2[1]) > pzTol->undflw) {
        // A failed refinement leaves the projected parameters.
        const int32_t nMark = zb::ErrorMark();
        // The refinement works on copies so that a failure cannot spoil t and s.
        double tr = t, sr = s, adQ[2];
        if (st_RefineCvCv2dPoint(pz1, pz2, pzTol, &tr, &sr, adQ) == 0)
            t = tr, s = sr;
        zb::DropErrorsTo(nMark);
    }
    *pdT = t, *pdS = s;
    return 0;
}

// The end control points serve as chord ends, which presumes that the curve is clamped.
Chord ChordOf(const NW_CURVE* pz)
{
    Chord c;
    Cartesian(pz, 0, c.seg);
    Cartesian(pz, pz->ncpnt - 1, c.seg + 2);
    c.t0 = First(pz), c.t1 = Last(pz);
    return c;
}

int IntersectChords(const NW_CURVE* pz1, const NW_CURVE* pz2, const ZB_TOL* pzTol, int32_t nCap, int32_t* pnCount,
                    double* adPairs)
{
    // The slacks come from the chords, while the stored pair holds the improved parameters.
    double t = 0.0, s = 0.0, adX[2] = {0, 0}, adSlack[2];
    if (!CutChords(ChordOf(pz1), ChordOf(pz2), pzTol, &t, &s, adX, adSlack))
        return 0;
    if (ProjectCrossing(pz1, pz2, pzTol, adX, &t, &s) != 0)
        return 4;
    return StorePair(t, s, adSlack, nCap, pnCount, adPairs);
}

// Handles one pair of curve records: reject by box, halve what is not straight, and recurse on the
// combinations. Boxes and straightness flags of an unsplit curve are handed down so that they are
// not worked out again; a null box means compute it here. A straight curve stays whole while the
// other one is still being halved.
int st_IntersectCvCv2dRecursive(const NW_CURVE* pz1, const NW_CURVE* pz2, const Box* pzBox1, const Box* pzBox2,
                                const ZB_TOL* pzTol, int32_t nCap, int* piStraight1, int* piStraight2,
                                int32_t* pnCount, double* adPairs)
{
    if (pz1 == nullptr || pz2 == nullptr)
        return 0;
    Box b1, b2;
    if (pzBox1 != nullptr)
        b1 = *pzBox1;
    else if (MakeBox(pz1, pzTol, &b1) != 0)
        return 1;
    if (pzBox2 != nullptr)
        b2 = *pzBox2;
    else if (MakeBox(pz2, pzTol, &b2) != 0)
        return 1;
    for (int k = 0; k < 2; ++k)
        if (b1.lo[k] > b2.hi[k] || b2.lo[k] > b1.hi[k])
            return 0;
    // A flag of 1 is final; -1 and 0 lead to a test.
    if (*piStraight1 != 1)
        *piStraight1 = st_IsStraightCv2d(pz1, pzTol);
    if (*piStraight2 != 1)
        *piStraight2 = st_IsStraightCv2d(pz2, pzTol);

    CurveHolder h1[2], h2[2];
    auto halve = [&](const NW_CURVE* pz, int* piStraight, CurveHolder* h) {
        if (*piStraight == 1)
            return;
        const int32_t nMark = zb::ErrorMark();
        if (nwBrkNb2(pzTol, 0.5 * (First(pz) + Last(pz)), pz, &h[0].p, &h[1].p) != 0) {
            // Too short to halve: take it as a chord.
            zb::DropErrorsTo(nMark);
            // Release whatever the failed split may have left, since a non-null h[0].p is read
            // below as a successful split.
            nwFreNbs(&h[0].p);
            nwFreNbs(&h[1].p);
            *piStraight = 1;
        }
    };
    halve(pz1, piStraight1, h1);
    halve(pz2, piStraight2, h2);
    if (*piStraight1 == 1 && *piStraight2 == 1)
        return IntersectChords(pz1, pz2, pzTol, nCap, pnCount, adPairs);

    // From here on at least one curve was split. An unsplit one takes part as a single entry with
    // a null second slot.
    const bool bSplit1 = h1[0].p != nullptr, bSplit2 = h2[0].p != nullptr;
    const NW_CURVE* a1[2] = {bSplit1 ? h1[0].p : pz1, bSplit1 ? h1[1].p : nullptr};
    const NW_CURVE* a2[2] = {bSplit2 ? h2[0].p : pz2, bSplit2 ? h2[1].p : nullptr};
    int iResult = 0;
    for (int i = 0; i < 2; ++i) {
        if (a1[i] == nullptr)
            continue;
        for (int j = 0; j < 2; ++j) {
            if (a2[j] == nullptr)
                continue;
            // Fresh copies for each combination: halves start untested, and a result for one pair
            // does not leak into the next.
            int f1 = bSplit1 ? -1 : *piStraight1, f2 = bSplit2 ? -1 : *piStraight2;
            const int iRc = st_IntersectCvCv2dRecursive(a1[i], a2[j], bSplit1 ? nullptr : &b1, bSplit2 ? nullptr : &b2,
                                                        pzTol, nCap, &f1, &f2, pnCount, adPairs);
            if (iRc == -1)
                return -1;
            // A failed combination does not stop the others. Code 4 becomes 1 here, so 4 leaves
            // this search only when both curves are taken as chords at the outermost call.
            if (iRc != 0)
                iResult = 1;
        }
    }
    return iResult;
}

// The same search over the Bezier pieces of the curves' spans: pieces are
// halved on the stack, and a chord crossing goes straight to Newton on the
// whole curves, which from a chord of a straight piece converges at once.
struct PieceSearch {
    // The curves and the result array belong to the caller; the count is advanced in place by all
    // levels of the recursion.
    const NW_CURVE* pz1;
    const NW_CURVE* pz2;
    const ZB_TOL* pzTol;
    int32_t nCap;
    int32_t* pnCount;
    double* adPairs;
};

// Halvings below a span: far below where any piece turns straight.
const int MAX_PIECE_DEPTH = 48;

// pz is borrowed: it points into the span vectors or into the arrays of an enclosing SearchPieces
// call, which must outlive the state.
struct PieceState {
    const itcc::Piece* pz;
    Box box;
    int iStraight;  // -1 not tested, 0 no, 1 yes
    bool bClosed;   // a whole closed curve: halved before it can be a chord
    int nDepth;
};

void PieceBox(const itcc::Piece& z, const ZB_TOL* pzTol, Box* pzBox)
{
    itcc::PolygonBox(z, 2, pzBox->lo, pzBox->hi);
    for (int k = 0; k < 2; ++k)
        pzBox->lo[k] -= pzTol->pnttol, pzBox->hi[k] += pzTol->pnttol;
}

int StraightPiece(PieceState* pz, const ZB_TOL* pzTol)
{
    if (pz->iStraight == 1)
        return 1;
    const itcc::Piece& z = *pz->pz;
    const double tm = 0.5 * (z.t0 + z.t1);
    // This test comes first because it must also stop pieces that would otherwise be halved
    // further. The midpoint check fails once t0 and t1 are so close that their mean rounds to one
    // of them.
    if (pz->nDepth >= MAX_PIECE_DEPTH || !(tm > z.t0 && tm < z.t1))
        pz->iStraight = 1;  // too short to halve: taken as a chord
    else if (pz->bClosed)
        pz->iStraight = 0;
    else
        pz->iStraight = StraightPolygon(
            z.ord,
            [&z](int32_t k, double ad[2]) {
                double ad3[3];
                itcc::Point(z, k, ad3);
                ad[0] = ad3[0], ad[1] = ad3[1];
            },
            pzTol);
    return pz->iStraight;
}

int PieceChords(const PieceSearch& zS, const itcc::Piece& z1, const itcc::Piece& z2)
{
    Chord c1, c2;
    double p[3];
    // The first and last control points of a Bezier piece lie on the curve, so they are the true
    // chord ends.
    itcc::Point(z1, 0, p);
    c1.seg[0] = p[0], c1.seg[1] = p[1];
    itcc::Point(z1, z1.ord - 1, p);
    c1.seg[2] = p[0], c1.seg[3] = p[1];
    itcc::Point(z2, 0, p);
    c2.seg[0] = p[0], c2.seg[1] = p[1];
    itcc::Point(z2, z2.ord - 1, p);
    c2.seg[2] = p[0], c2.seg[3] = p[1];
    c1.t0 = z1.t0, c1.t1 = z1.t1, c2.t0 = z2.t0, c2.t1 = z2.t1;
    double t = 0.0, s = 0.0, adX[2] = {0, 0}, adSlack[2];
    if (!CutChords(c1, c2, zS.pzTol, &t, &s, adX, adSlack))
        return 0;
    // Newton is kept when it meets both curves near these pieces; otherwise
    // (a touch, a stall) the crossing is projected as for curve pieces.
    const int32_t nMark = zb::ErrorMark();
    // Newton runs on copies because the projection below needs the chord's own parameters as its
    // start.
    double tn = t, sn = s, adQ[2], dGap = HUGE_VAL;
    const int iRc = st_RefineCvCv2dPoint(zS.pz1, zS.pz2, zS.pzTol, &tn, &sn, adQ, &dGap, true);
    zb::DropErrorsTo(nMark);
    // One piece width of overshoot is allowed on either side: a piece over 0.25 to 0.5 accepts 0
    // to 0.75. Anything further away is probably another crossing, which would be stored in place
    // of this one.
    const double w1 = z1.t1 - z1.t0, w2 = z2.t1 - z2.t0;
    if (iRc == 0 && dGap <= zS.pzTol->pnttol && tn >= z1.t0 - w1 && tn <= z1.t1 + w1 && sn >= z2.t0 - w2 &&
        sn <= z2.t1 + w2) {
        t = tn, s = sn;
    } else if (ProjectCrossing(zS.pz1, zS.pz2, zS.pzTol, adX, &t, &s) != 0) {
        return 4;
    }
    return StorePair(t, s, adSlack, zS.nCap, zS.pnCount, zS.adPairs);
}

int SearchPieces(const PieceSearch& zS, PieceState* p1, PieceState* p2)
{
    // The box test stands before the straightness test since it is cheaper and discards distant
    // pairs at once.
    for (int k = 0; k < 2; ++k)
        if (p1->box.lo[k] > p2->box.hi[k] || p2->box.lo[k] > p1->box.hi[k])
            return 0;
    // Both states are updated here before they are copied below, so a straight piece carries its
    // flag down and is not tested again.
    const bool bSplit1 = StraightPiece(p1, zS.pzTol) != 1, bSplit2 = StraightPiece(p2, zS.pzTol) != 1;
    if (!bSplit1 && !bSplit2)
        return PieceChords(zS, *p1->pz, *p2->pz);

    // The halves live in this stack frame and the child states point to them, which holds for as
    // long as the nested calls run. Each nested split deepens at least one of the two pieces, so
    // at most 2 * 48 = 96 splits can be nested.
    itcc::Piece h1[2], h2[2];
    PieceState s1[2], s2[2];
    int n1 = 1, n2 = 1;
    s1[0] = *p1, s2[0] = *p2;
    if (bSplit1) {
        itcc::Halve(*p1->pz, &h1[0], &h1[1]);
        for (int i = 0; i < 2; ++i) {
            // Halves start untested and not closed, even when they come from a closed curve.
            s1[i] = PieceState{&h1[i], Box{}, -1, false, p1->nDepth + 1};
            PieceBox(h1[i], zS.pzTol, &s1[i].box);
        }
        n1 = 2;
    }
    if (bSplit2) {
        itcc::Halve(*p2->pz, &h2[0], &h2[1]);
        for (int i = 0; i < 2; ++i) {
            s2[i] = PieceState{&h2[i], Box{}, -1, false, p2->nDepth + 1};
            PieceBox(h2[i], zS.pzTol, &s2[i].box);
        }
        n2 = 2;
    }
    int iResult = 0;
    for (int i = 0; i < n1; ++i)
        for (int j = 0; j < n2; ++j) {
            // An unsplit piece is shared by the calls: each gets its own state.
            PieceState a = s1[i], b = s2[j];
            const int iRc = SearchPieces(zS, &a, &b);
            // A full array ends the whole search; other codes are noted as 1 and the remaining
            // combinations still run.
            if (iRc == -1)
                return -1;
            if (iRc != 0)
                iResult = 1;
        }
    return iResult;
}

// The search over span pieces; false when a curve has no such pieces (the
// record search then runs).
bool SearchSpanPieces(const PieceSearch& zS, int* piResult)
{
    // These vectors must stay unchanged until the search ends, as the states point to their
    // elements.
    std::vector<itcc::Piece> v1, v2;
    // Refusal comes before any pair is stored, so the fallback starts with an empty result.
    if (!itcc::SplitIntoPieces(zS.pz1, &v1) || !itcc::SplitIntoPieces(zS.pz2, &v2))
        return false;
    const auto states = [&zS](const NW_CURVE* pz, const std::vector<itcc::Piece>& v) {
        std::vector<PieceState> vs;
        for (const itcc::Piece& z : v) {
            // A closed curve needs the extra halving only as a single piece, where start and end
            // coincide and the chord has no length.
            PieceState st{&z, Box{}, -1, (pz->clsflg == 1 || pz->clsflg == 2) && v.size() == 1, 0};
            PieceBox(z, zS.pzTol, &st.box);
            vs.push_back(st);
        }
        return vs;
    };
    const std::vector<PieceState> vs1 = states(zS.pz1, v1), vs2 = states(zS.pz2, v2);
    *piResult = 0;
    for (const PieceState& a : vs1)
        for (const PieceState& b : vs2) {
            // Work on copies: SearchPieces writes the straightness flag into the states it gets.
            PieceState x = a, y = b;
            const int iRc = SearchPieces(zS, &x, &y);
            if (iRc == -1) {
                *piResult = -1;
                return true;
            }
            if (iRc != 0)
                *piResult = 1;
        }
    return true;
}

} // namespace

extern "C" {

// Solves p0 + s * d1 = q0 + t * d2 after some early exits. The outputs are reset first, so a
// caller sees not found and not collinear on those exits. Without piFound the work ends after the
// collinearity test.
int itLineLine2D_2(const double adSeg1[4], const double adSeg2[4], double dSlackA, double dSlackB,
                   const ZB_TOL* pzTol, double* pdS, double* pdT, double adPnt[2], int32_t* piCollinear,
                   int32_t* piFound)
{
    if (piCollinear != nullptr)
        *piCollinear = 0;
    if (piFound != nullptr)
        *piFound = 0;
    if (adSeg1 == nullptr || adSeg2 == nullptr || pzTol == nullptr || adPnt == nullptr)
        return 1;
    const double p0[2] = {adSeg1[0], adSeg1[1]}, q0[2] = {adSeg2[0], adSeg2[1]};
    const double d1[2] = {adSeg1[2] - p0[0], adSeg1[3] - p0[1]};
    const double d2[2] = {adSeg2[2] - q0[0], adSeg2[3] - q0[1]};
    if (std::hypot(d1[0], d1[1]) < pzTol->pnttol || std::hypot(d2[0], d2[1]) < pzTol->pnttol)
        return -1;
    // Quick rejection when segment 2 lies wholly to one side of segment 1's box. With a slack the
    // segments may meet beyond their ends, so the test would be too strict.
    if (dSlackA == 0.0 && dSlackB == 0.0) {
        for (int k = 0; k < 2; ++k) {
            const double lo = std::min(adSeg1[k], adSeg1[k + 2]), hi = std::max(adSeg1[k], adSeg1[k + 2]);
            const double e = pzTol->undflw;
            if ((adSeg2[k] < lo - e && adSeg2[k + 2] < lo - e) || (adSeg2[k] > hi + e && adSeg2[k + 2] > hi + e))
                return 0;
        }
    }
    if (piCollinear != nullptr) {
        // Both ends of segment 2 are measured against the line through segment 1. A collinear
        // result leaves s, t and adPnt unwritten.
        double adFoot[2], dDist0 = 0.0, dDist1 = 0.0;
        if (hxPntLineDist2D(pzTol->undflw, adSeg2, p0, d1, adFoot, &dDist0) != 0)
            return 10;
        if (hxPntLineDist2D(pzTol->undflw, adSeg2 + 2, p0, d1, adFoot, &dDist1) != 0)
            return 11;
        if (dDist0 < pzTol->pnttol && dDist1 < pzTol->pnttol) {
            *piCollinear = 1;
            if (piFound != nullptr)
                *piFound = 1;
            return 0;
        }
    }
    if (piFound == nullptr)
        return 0;
    // Parallel segments have no single crossing and return 0 with *piFound still 0.
    const double den = d2[0] * d1[1] - d2[1] * d1[0];
    if (std::fabs(den) <= pzTol->undflw)
        return 0;
    // For (0, 0)-(2, 0) and (1, -1)-(1, 1), den is -4 and both s and t are -2 / -4 = 0.5, giving
    // the point (1, 0).
    double s = ((p0[0] - q0[0]) * d2[1] - (p0[1] - q0[1]) * d2[0]) / den;
    double t = ((q0[1] - p0[1]) * d1[0] - (q0[0] - p0[0]) * d1[1]) / den;
    if (s >= -dSlackA && s <= 1.0 + dSlackA && t >= -dSlackB && t <= 1.0 + dSlackB) {
        // A hit inside the slack is moved to the segment's end, so the point does not leave
        // segment 1.
        s = std::min(std::max(s, 0.0), 1.0);
        t = std::min(std::max(t, 0.0), 1.0);
        if (pdS != nullptr)
            *pdS = s;
        if (pdT != nullptr)
            *pdT = t;
        adPnt[0] = p0[0] + s * d1[0];
        adPnt[1] = p0[1] + s * d1[1];
        *piFound = 1;
    }
    return 0;
}

int itLineLine2D(const double adSeg1[4], const double adSeg2[4], double dSlackA, double dSlackB, const ZB_TOL* pzTol,
                 double* pdS, double* pdT, double adPnt[2])
{
    int32_t iFound = 0;
    // Error codes, including the one for a segment shorter than pnttol, count as no meeting.
    if (itLineLine2D_2(adSeg1, adSeg2, dSlackA, dSlackB, pzTol, pdS, pdT, adPnt, nullptr, &iFound) != 0)
        return 0;
    return iFound == 1 ? 1 : 0;
}

int itCvCv2d(const NW_CURVE* pzCrv1, const NW_CURVE* pzCrv2, const ZB_TOL* pzTol, int32_t* pnCount,
             double* adPairs)
{
    if (pnCount == nullptr || *pnCount <= 0 || adPairs == nullptr || pzTol == nullptr)
        return 1;
    // The capacity must be read before the same variable is reset to count the stored pairs.
    const int32_t nCap = *pnCount;
    *pnCount = 0;
    const PieceSearch zS{pzCrv1, pzCrv2, pzTol, nCap, pnCount, adPairs};
    int iPieces = 0;
    // A null curve skips this step; the search below then returns 0 with no pairs.
    if (pzCrv1 != nullptr && pzCrv2 != nullptr && SearchSpanPieces(zS, &iPieces))
        return iPieces;
    int f1 = -1, f2 = -1;
    const int iRc =
        st_IntersectCvCv2dRecursive(pzCrv1, pzCrv2, nullptr, nullptr, pzTol, nCap, &f1, &f2, pnCount, adPairs);
    return iRc == 4 ? 4 : iRc;
}

} // extern "C"
