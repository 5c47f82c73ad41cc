#include "vuq_geometry/check/gm_ItNbNbSampled.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/it/itCCBezier.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <cmath>

namespace {

const int SAMPLES_PER_SPAN = 16;

struct Sample {
    double t;
    std::array<double, 3> p;
};

bool SampleCurve(const ZB_TOL& zTol, const NW_CURVE* pz, std::vector<Sample>* pv)
{
    std::vector<double> vKnot;
    for (int i = pz->mord - 1; i <= pz->ncpnt; ++i)
        if (vKnot.empty() || pz->knot[i] > vKnot.back())
            vKnot.push_back(pz->knot[i]);
    if (vKnot.empty())
        return false;
    for (size_t k = 0; k + 1 < vKnot.size(); ++k)
        for (int j = 0; j < SAMPLES_PER_SPAN; ++j) {
            const double t = vKnot[k] + (vKnot[k + 1] - vKnot[k]) * j / SAMPLES_PER_SPAN;
            Sample s{t, {}};
            double adD1[3];
            if (ap_GtPtVc(&zTol, 0, t, pz, s.p.data(), adD1, nullptr) != 0)
                return false;
            pv->push_back(s);
        }
    Sample s{vKnot.back(), {}};
    double adD1[3];
    if (ap_GtPtVc(&zTol, 0, s.t, pz, s.p.data(), adD1, nullptr) != 0)
        return false;
    pv->push_back(s);
    return true;
}

// Closest points of two chords as chord fractions, and their distance.
double ChordApproach(const Sample& a0, const Sample& a1, const Sample& b0, const Sample& b1, double* ps, double* pt)
{
    double u[3], v[3], w[3];
    for (int k = 0; k < 3; ++k) {
        u[k] = a1.p[k] - a0.p[k];
        v[k] = b1.p[k] - b0.p[k];
        w[k] = a0.p[k] - b0.p[k];
    }
    auto dot = [](const double* x, const double* y) { return x[0] * y[0] + x[1] * y[1] + x[2] * y[2]; };
    const double a = dot(u, u), b = dot(u, v), c = dot(v, v), dd = dot(u, w), e = dot(v, w);
    const double den = a * c - b * b;
    double s = den > 1e-300 ? (b * e - c * dd) / den : 0.0;
    s = std::clamp(s, 0.0, 1.0);
    double t = c > 1e-300 ? (b * s + e) / c : 0.0;
    if (t < 0.0 || t > 1.0) {
        t = std::clamp(t, 0.0, 1.0);
        s = a > 1e-300 ? std::clamp((b * t - dd) / a, 0.0, 1.0) : 0.0;
    }
    double dist2 = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double x = w[k] + s * u[k] - t * v[k];
        dist2 += x * x;
    }
    *ps = s;
    *pt = t;
    return std::sqrt(dist2);
}

double Distance(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return std::hypot(a[0] - b[0], std::hypot(a[1] - b[1], a[2] - b[2]));
}

bool Point(const ZB_TOL& zTol, const NW_CURVE* pz, double t, std::array<double, 3>* p)
{
    double adD1[3];
    return ap_GtPtVc(&zTol, 0, t, pz, p->data(), adD1, nullptr) == 0;
}

struct Eval {
    double c[3], d1[3], d2[3];
};

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Newton on the squared distance of c1(t) and c2(s), its step halved until
// the curves come closer: at a crossing it converges quadratically (as
// Gauss-Newton), at a near miss to the closest pair, at a touch steadily.
// Where the Hessian is not positive the Gauss-Newton step is taken. The
// answer is the closest pair met. *pbSettled: the search stopped because
// no step brings the curves closer, not for want of iterations. False when
// an evaluation fails.
bool Polish(const ZB_TOL& zTol, const NW_CURVE* pz1, const NW_CURVE* pz2, double* pdT, double* pdS, double* pdDist,
            bool* pbSettled)
{
    const double a1 = pz1->knot[pz1->mord - 1], b1 = pz1->knot[pz1->ncpnt];
    const double a2 = pz2->knot[pz2->mord - 1], b2 = pz2->knot[pz2->ncpnt];
    const auto eval = [&](double t, double s, Eval* e1, Eval* e2, double r[3]) {
        if (ap_GtPtVc(&zTol, 2, t, pz1, e1->c, e1->d1, e1->d2) != 0 ||
            ap_GtPtVc(&zTol, 2, s, pz2, e2->c, e2->d1, e2->d2) != 0)
            return false;
        for (int k = 0; k < 3; ++k)
            r[k] = e2->c[k] - e1->c[k];
        return true;
    };
    const int MAX_STEPS = 40, MAX_HALVINGS = 16;
    double t = *pdT, s = *pdS, r[3];
    Eval e1, e2;
    if (!eval(t, s, &e1, &e2, r))
        return false;
    double f = Dot(r, r);
    *pbSettled = false;
    for (int it = 0; it < MAX_STEPS && f > 0.0; ++it) {
        // Gradient and Hessian of |r|^2 / 2 with r = c2(s) - c1(t).
        const double g[2] = {-Dot(r, e1.d1), Dot(r, e2.d1)};
        const double h01 = -Dot(e1.d1, e2.d1);
        double h00 = Dot(e1.d1, e1.d1) - Dot(r, e1.d2), h11 = Dot(e2.d1, e2.d1) + Dot(r, e2.d2);
        double det = h00 * h11 - h01 * h01;
        if (!(h00 > 0.0 && det > 0.0)) {
            h00 = Dot(e1.d1, e1.d1), h11 = Dot(e2.d1, e2.d1);
            det = h00 * h11 - h01 * h01;
        }
        if (!(det > 0.0)) {
            *pbSettled = true;
            break;
        }
        const double dt = -(h11 * g[0] - h01 * g[1]) / det, ds = -(h00 * g[1] - h01 * g[0]) / det;
        bool bCloser = false;
        double fLambda = 1.0;
        for (int k = 0; k < MAX_HALVINGS && !bCloser; ++k, fLambda *= 0.5) {
            const double tn = std::clamp(t + fLambda * dt, a1, b1), sn = std::clamp(s + fLambda * ds, a2, b2);
            Eval n1, n2;
            double rn[3];
            if (!eval(tn, sn, &n1, &n2, rn))
                return false;
            const double fn = Dot(rn, rn);
            if (fn < f) {
                bCloser = true;
                const bool bTiny = std::fabs(tn - t) <= zTol.undflw && std::fabs(sn - s) <= zTol.undflw;
                t = tn, s = sn, f = fn, e1 = n1, e2 = n2;
                std::copy(rn, rn + 3, r);
                if (bTiny)
                    *pbSettled = true;
            }
        }
        if (!bCloser || *pbSettled) {
            *pbSettled = true;
            break;
        }
    }
    if (f == 0.0)
        *pbSettled = true;
    *pdT = t, *pdS = s, *pdDist = std::sqrt(f);
    return true;
}

// The search tolerances that itCCbisrch takes, as near the caller's as it
// allows.
ZB_TOL SearchTol(const ZB_TOL& zTol)
{
    const double MIN_PNTTOL = 1e-7;
    ZB_TOL z = zTol;
    z.pnttol = std::max(z.pnttol, MIN_PNTTOL);
    z.undflw = std::min(z.undflw, z.pnttol * z.pnttol);
    return z;
}

struct Found {
    double t1, t2, dist;
    std::array<double, 3> p1, p2;
};

struct Search {
    const ZB_TOL& zTol;
    ZB_TOL zSearch;
    const NW_CURVE* pz1;
    const NW_CURVE* pz2;
    double dReach;
    double dTol;
    double dMerge;
    bool bBoth;
    std::vector<Found> vFound;
};

// Refines a start pair by Newton on both curves; where that runs out of
// steps still farther apart than dTol, itCCbisrch walks from the start and
// Newton polishes its answer. Kept when within dTol and not within dMerge of
// an earlier answer. 0; 2 an evaluation or itCCbisrch failed.
int Refine(Search* pzS, double t, double s)
{
    double t1 = t, t2 = s, dDist = HUGE_VAL;
    bool bSettled = false;
    if (!Polish(pzS->zTol, pzS->pz1, pzS->pz2, &t1, &t2, &dDist, &bSettled))
        return 2;
    if (!bSettled && !(dDist < pzS->dTol)) {
        IT_CC_RESULT zHit;
        const int iHit = itCCbisrch(&pzS->zSearch, pzS->pz1, pzS->pz2, t, s, &zHit);
        if (iHit != 0 && iHit != -1)  // -1: the walk's last state, as close as it came
            return 2;
        double u1 = zHit.t1, u2 = zHit.t2, dPolished = HUGE_VAL;
        if (!Polish(pzS->zTol, pzS->pz1, pzS->pz2, &u1, &u2, &dPolished, &bSettled))
            return 2;
        if (dPolished < dDist)
            t1 = u1, t2 = u2, dDist = dPolished;
    }
    if (!(dDist < pzS->dTol))
        return 0;
    Found f{t1, t2, dDist, {}, {}};
    if (!Point(pzS->zTol, pzS->pz1, t1, &f.p1) || !Point(pzS->zTol, pzS->pz2, t2, &f.p2))
        return 2;
    for (const Found& g : pzS->vFound)
        if (Distance(f.p1, g.p1) < pzS->dMerge && (!pzS->bBoth || Distance(f.p2, g.p2) < pzS->dMerge))
            return 0;
    pzS->vFound.push_back(f);
    return 0;
}

// Largest distance of an inner control point from the chord: the piece lies
// within it of the chord.
double Bend(const itcc::Piece& z, Sample* pzA, Sample* pzB)
{
    double p0[3], pn[3];
    itcc::Point(z, 0, p0);
    itcc::Point(z, z.ord - 1, pn);
    pzA->t = z.t0, pzB->t = z.t1;
    double u[3], uu = 0.0;
    for (int k = 0; k < 3; ++k) {
        pzA->p[static_cast<size_t>(k)] = p0[k], pzB->p[static_cast<size_t>(k)] = pn[k];
        u[k] = pn[k] - p0[k];
        uu += u[k] * u[k];
    }
    double dMax2 = 0.0;
    for (int32_t i = 1; i + 1 < z.ord; ++i) {
        double q[3], w[3], wu = 0.0;
        itcc::Point(z, i, q);
        for (int k = 0; k < 3; ++k) {
            w[k] = q[k] - p0[k];
            wu += w[k] * u[k];
        }
        const double f = uu > 0.0 ? std::clamp(wu / uu, 0.0, 1.0) : 0.0;
        double d2 = 0.0;
        for (int k = 0; k < 3; ++k)
            d2 += (w[k] - f * u[k]) * (w[k] - f * u[k]);
        dMax2 = std::max(dMax2, d2);
    }
    return std::sqrt(dMax2);
}

// Pieces straighter than this are taken as their chords for a start pair.
const double STRAIGHT_BEND = 3e-4;
// Halvings below a span: far below where any piece turns straight.
const int MAX_PIECE_DEPTH = 48;

struct PieceBox {
    double lo[3], hi[3];
};

PieceBox BoxOf(const itcc::Piece& z, double dPad)
{
    PieceBox b;
    itcc::PolygonBox(z, 3, b.lo, b.hi);
    for (int k = 0; k < 3; ++k)
        b.lo[k] -= dPad, b.hi[k] += dPad;
    return b;
}

// Pieces whose boxes (each padded by half the reach) overlap are halved
// until straight; the closest approach of two chords that come within the
// reach plus their bends is a start pair.
int SearchPieces(Search* pzS, const itcc::Piece& z1, const PieceBox& b1, int nDepth1, const itcc::Piece& z2,
                 const PieceBox& b2, int nDepth2)
{
    for (int k = 0; k < 3; ++k)
        if (b1.lo[k] > b2.hi[k] || b2.lo[k] > b1.hi[k])
            return 0;
    Sample a0, a1, c0, c1;
    const double dBend1 = Bend(z1, &a0, &a1), dBend2 = Bend(z2, &c0, &c1);
    const auto canHalve = [](const itcc::Piece& z, int nDepth) {
        const double tm = 0.5 * (z.t0 + z.t1);
        return nDepth < MAX_PIECE_DEPTH && tm > z.t0 && tm < z.t1;
    };
    const bool bSplit1 = dBend1 > STRAIGHT_BEND && canHalve(z1, nDepth1);
    const bool bSplit2 = dBend2 > STRAIGHT_BEND && canHalve(z2, nDepth2);
    if (!bSplit1 && !bSplit2) {
        double f = 0.0, g = 0.0;
        if (ChordApproach(a0, a1, c0, c1, &f, &g) > pzS->dReach + dBend1 + dBend2)
            return 0;
        return Refine(pzS, z1.t0 + f * (z1.t1 - z1.t0), z2.t0 + g * (z2.t1 - z2.t0));
    }
    itcc::Piece h1[2], h2[2];
    PieceBox bh1[2], bh2[2];
    const double dPad = 0.5 * pzS->dReach;
    if (bSplit1) {
        itcc::Halve(z1, &h1[0], &h1[1]);
        bh1[0] = BoxOf(h1[0], dPad), bh1[1] = BoxOf(h1[1], dPad);
    }
    if (bSplit2) {
        itcc::Halve(z2, &h2[0], &h2[1]);
        bh2[0] = BoxOf(h2[0], dPad), bh2[1] = BoxOf(h2[1], dPad);
    }
    for (int i = 0; i < (bSplit1 ? 2 : 1); ++i)
        for (int j = 0; j < (bSplit2 ? 2 : 1); ++j) {
            const int iRc = SearchPieces(pzS, bSplit1 ? h1[i] : z1, bSplit1 ? bh1[i] : b1, nDepth1 + 1,
                                         bSplit2 ? h2[j] : z2, bSplit2 ? bh2[j] : b2, nDepth2 + 1);
            if (iRc != 0)
                return iRc;
        }
    return 0;
}

// The sampled search for curves without Bezier pieces: every pair of sample
// chords that comes within the reach plus the chords' bend is a start pair.
int SearchSamples(Search* pzS)
{
    std::vector<Sample> v1, v2;
    if (!SampleCurve(pzS->zTol, pzS->pz1, &v1) || !SampleCurve(pzS->zTol, pzS->pz2, &v2))
        return 2;
    for (size_t i = 0; i + 1 < v1.size(); ++i)
        for (size_t j = 0; j + 1 < v2.size(); ++j) {
            double s = 0, t = 0;
            const double dist = ChordApproach(v1[i], v1[i + 1], v2[j], v2[j + 1], &s, &t);
            // A chord strays from its arc by a fraction of its length.
            const double dSlack = 0.5 * (Distance(v1[i].p, v1[i + 1].p) + Distance(v2[j].p, v2[j + 1].p));
            if (dist > pzS->dReach + dSlack)
                continue;
            const double t1 = v1[i].t + s * (v1[i + 1].t - v1[i].t), t2 = v2[j].t + t * (v2[j + 1].t - v2[j].t);
            if (const int iRc = Refine(pzS, t1, t2); iRc != 0)
                return iRc;
        }
    return 0;
}

} // namespace

int gm_ItNbNbSampled(const ZB_TOL& zTol, double dBoxTol, double dTol, double dMerge, bool bBoth, const NW_CURVE* pzC1,
                     const NW_CURVE* pzC2, std::vector<std::array<double, 2>>* pvFound)
{
    pvFound->clear();
    // Pieces farther apart than the boxes allow are not refined.
    Search zS{zTol, SearchTol(zTol), pzC1, pzC2, std::max(dTol, dBoxTol), dTol, dMerge, bBoth, {}};
    std::vector<itcc::Piece> v1, v2;
    int iRc = 0;
    if (itcc::SplitIntoPieces(pzC1, &v1) && itcc::SplitIntoPieces(pzC2, &v2)) {
        const double dPad = 0.5 * zS.dReach;
        std::vector<PieceBox> vb2;
        for (const itcc::Piece& z : v2)
            vb2.push_back(BoxOf(z, dPad));
        for (const itcc::Piece& z1 : v1) {
            const PieceBox b1 = BoxOf(z1, dPad);
            for (size_t j = 0; j < v2.size() && iRc == 0; ++j)
                iRc = SearchPieces(&zS, z1, b1, 0, v2[j], vb2[j], 0);
            if (iRc != 0)
                break;
        }
    } else {
        iRc = SearchSamples(&zS);
    }
    if (iRc != 0)
        return iRc;
    std::vector<std::array<double, 3>> vHit;  // t1, t2, distance
    for (const Found& f : zS.vFound)
        vHit.push_back({f.t1, f.t2, f.dist});
    std::sort(vHit.begin(), vHit.end());
    for (const auto& h : vHit)
        pvFound->push_back({h[0], h[1]});
    return 0;
}
