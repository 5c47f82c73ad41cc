/*
 * Finds the points where a NURBS curve meets a plane, or reports that its control points all lie
 * in the plane. Control points are classed as on the plane (0), on the normal's side (1) or
 * opposite (2), and spans whose control points share one class are passed over. The other spans
 * are sampled, and each pair of neighbouring samples is judged by its sides and by the directions
 * of travel; bisection then pins each crossing, after an extremum search where the curve dips
 * through and returns. Hits gather in parameter order, repeats are dropped, and the rest go to the
 * caller in one block.
 */
#include "nurbs/it/itPlnCrv.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using zb::Fail;

constexpr const char* kPlnCrv = "/itPlnCrv/";
constexpr const char* kIntseg = "(ap_intseg)";
constexpr const char* kPasspt = "(ap_passpt)";
constexpr const char* kIntpnt = "(ap_intpnt)";
constexpr const char* kExtrem = "(ap_extrem)";
constexpr const char* kDuplic = "(ap_duplic)";

// One layout for the control-point table and the sample table of a span.
struct Sample {
    // Stays -1 until itPLuplow has classed the point.
    int32_t side = -1;
    // Direction classes of arriving at and leaving the sample, as DirClass gives them. They differ
    // only where the speed vanishes, and are not set for control points.
    int32_t inDir = 0;
    int32_t outDir = 0;
    int32_t mark = 0;
    double dist = 0.0;
    double t = 0.0;
    double p[3] = {0, 0, 0};
};

// kind: 0 found inside a bracket, 1 the bracket's start, 2 its end.
struct Hit {
    int32_t kind = 0;
    int32_t dup = 0;
    double rec[6] = {0, 0, 0, 0, 0, 0};  // x, y, z, u, v, t
};

using hx::Dot;

double Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(Dot(d, d));
}

bool BadPair(const ZB_TOL* pz)
{
    // The underflow limit may not exceed the square of the point tolerance: pnttol 1e-6 admits
    // undflw up to and including 1e-12.
    return pz == nullptr || pz->undflw > pz->pnttol * pz->pnttol;
}

bool Sound(const NW_CURVE* pz)
{
    return pz != nullptr && pz->knot != nullptr && pz->cpnt != nullptr && pz->mord >= 1 && pz->ncpnt >= pz->mord;
}

// 0 tangential, 1 toward the upper side, 2 toward the lower.
int32_t DirClass(const NF_PLANE* pzPlane, const double* adD)
{
    // The vector must not be zero, since its length divides; ap_passpt compares the length with
    // undflw before calling. The quotient is the cosine to the normal only when n_vec has unit
    // length.
    const double dLen = std::sqrt(Dot(adD, adD));
    const double c = Dot(pzPlane->n_vec, adD) / dLen;
    if (std::fabs(c) < 1e-6)
        return 0;
    return c > 0.0 ? 1 : 2;
}

void PlaneCoords(const NF_PLANE* pzPlane, const double* adP, double* pdU, double* pdV)
{
    // The two products are true plane coordinates when u_vec and v_vec are unit vectors at right
    // angles.
    const double d[3] = {adP[0] - pzPlane->origin[0], adP[1] - pzPlane->origin[1], adP[2] - pzPlane->origin[2]};
    *pdU = Dot(d, pzPlane->u_vec);
    *pdV = Dot(d, pzPlane->v_vec);
}

Hit FromSample(const NF_PLANE* pzPlane, const Sample& z, int32_t iKind)
{
    Hit h;
    h.kind = iKind;
    for (int k = 0; k < 3; ++k)
        h.rec[k] = z.p[k];
    PlaneCoords(pzPlane, z.p, &h.rec[3], &h.rec[4]);
    h.rec[5] = z.t;
    return h;
}

int Bisect(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, double t0, double t1, Hit* pzHit)
{
    // The record and the kind go straight into the hit, so a bracket end that already lies on the
    // plane arrives here as kind 1 or 2.
    return itPCbisrch(pzTol, pzPlane, pzCrv, t0, t1, pzHit->rec, &pzHit->kind);
}

// Number of side changes among the control points of span l.
int ap_intseg(int32_t nOrd, int32_t nCpt, const std::vector<Sample>& vPoly, int32_t l, int32_t* pnCount)
{
    *pnCount = 0;
    // Span l is shaped by the nOrd control points ending at l: for order 4 and l = 3 these are 0
    // to 3. A step between on the plane and off it counts as a change too.
    const int32_t k0 = l - nOrd + 1;
    if (k0 < 0 || l >= nCpt)
        return Fail(kIntseg, 1, "internal error.");
    for (int32_t k = k0; k < l; ++k)
        if (vPoly[k].side != vPoly[k + 1].side)
            ++*pnCount;
    return 0;
}

int ap_passpt(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, int32_t l, int32_t n,
              std::vector<Sample>* pvPass)
{
    const double a = pzCrv->knot[l], b = pzCrv->knot[l + 1];
    // The caller skips such short spans with the same limit, so this code marks a broken
    // assumption rather than bad input.
    if (std::fabs(b - a) < 10.0 * pzTol->undflw)
        return Fail(kPasspt, 1, "internal error.");
    for (int32_t i = 0; i < n; ++i) {
        Sample& z = (*pvPass)[i];
        z = Sample();
        // The last sample takes the knot itself, not a rounded sum, so the next span starts at
        // exactly the same parameter and the repeated hit can be recognised.
        z.t = i == n - 1 ? b : a + (b - a) / (n - 1) * i;
        double adD1[3] = {0, 0, 0}, adD2[3] = {0, 0, 0};
        if (nwCvDiff(pzTol, 1, z.t, pzCrv, z.p, adD1, nullptr) != 0)
            return Fail(kPasspt, 2, "err in nwCvDiff().");
        double u = 0.0, v = 0.0;
        if (itPLuplow(pzTol, z.p, pzPlane, &z.side, &z.dist, &u, &v) != 0)
            return Fail(kPasspt, 3, "err in itPLuplow().");
        if (std::sqrt(Dot(adD1, adD1)) > pzTol->undflw) {
            z.inDir = z.outDir = DirClass(pzPlane, adD1);
            continue;
        }
        // A cusp of the parameterisation: the second derivative tells the
        // directions in and out.
        double adP[3];
        // The position is evaluated again into a scratch array, which leaves z.p and the side
        // derived from it untouched.
        if (nwCvDiff(pzTol, 2, z.t, pzCrv, adP, adD1, adD2) != 0)
            return Fail(kPasspt, 4, "err in nwCvDiff().");
        if (std::sqrt(Dot(adD2, adD2)) > pzTol->undflw) {
            // Near a point of zero speed the velocity is about h times the second derivative, with
            // h negative before and positive after. If that derivative points up, the curve comes
            // in downward (2) and leaves upward (1). When it vanishes as well, both directions
            // stay 0.
            const double adBack[3] = {-adD2[0], -adD2[1], -adD2[2]};
            z.inDir = DirClass(pzPlane, adBack);
            z.outDir = DirClass(pzPlane, adD2);
        }
    }
    return 0;
}

// Parameter of the extremum of the distance toward side iUpLow within
// [ta, tb] (the deepest point away from that side), and its side.
int ap_extrem(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, int32_t iUpLow, double ta,
              double tb, double* pdT, int32_t* piSide)
{
    if (iUpLow != 1 && iUpLow != 2)
        return Fail(kExtrem, 1, "uplowf not 1, 2.");
    // Turning the normal toward the asked side lets one search serve both: a positive product with
    // the velocity means moving toward that side, and the wanted extremum is the lowest height.
    const double s = iUpLow == 2 ? -1.0 : 1.0;
    const double n[3] = {s * pzPlane->n_vec[0], s * pzPlane->n_vec[1], s * pzPlane->n_vec[2]};
    double adPa[3], adDa[3], adPb[3], adDb[3], adPm[3], adDm[3];
    if (nwCvVect(pzCrv, ta, 1, adPa, adDa) != 0)
        return Fail(kExtrem, 2, "err in nwCvVect().");
    if (nwCvVect(pzCrv, tb, 1, adPb, adDb) != 0)
        return Fail(kExtrem, 3, "err in nwCvVect().");
    double tm = 0.5 * (ta + tb);
    if (nwCvVect(pzCrv, tm, 1, adPm, adDm) != 0)
        return Fail(kExtrem, 4, "err in nwCvVect().");
    const double fa = Dot(n, adDa), fb = Dot(n, adDb);
    // Moving toward the side at both ends is taken to put the lowest point at ta. The asked side
    // is returned without an evaluation, and the caller reads that as no crossing.
    if (fa > 0.0 && fb > 0.0) {
        *pdT = ta, *piSide = iUpLow;
        return 0;
    }
    // Here the motion is away from the side at both ends, so tb stands for the lowest point.
    if (fa < 0.0 && fb < 0.0) {
        *pdT = tb, *piSide = iUpLow;
        return 0;
    }
    double dLen = 0.0;
    if (nwLenNbs2(pzTol, ta, tb, pzCrv, &dLen) != 0)
        return Fail(kExtrem, 9, "err in nwLenNbs2().");
    // Counts the halvings that bring the arc length down to pnttol and allows five more, with a
    // floor of 20. Length 1 and pnttol 1e-6 give k = 20 and a limit of 25.
    int k = 0;
    while (dLen > pzTol->pnttol && k < 200)
        dLen *= 0.5, ++k;
    const int nLimit = std::max(k + 5, 20);
    bool bDone = false;
    for (int it = 0; it < nLimit; ++it) {
        const double dSpeed = std::sqrt(Dot(adDm, adDm));
        if (dSpeed < pzTol->undflw)
            return Fail(kExtrem, 5, "singular point on curve.");
        const double f = Dot(n, adDm);
        // The search ends when the curve runs parallel to the plane to within 1e-6, or when the
        // bracket's ends are closer than pnttol. Breaking before tm moves on keeps adPm the point
        // at tm, which is classed below.
        if (std::fabs(f) / dSpeed < 1e-6 || Dist(adPa, adPb) < pzTol->pnttol) {
            bDone = true;
            break;
        }
        // Already moving toward the side, so the lowest point lies before tm and the right end
        // comes in; otherwise the left end does.
        if (f > 0.0) {
            tb = tm;
            std::copy(adPm, adPm + 3, adPb);
        } else {
            ta = tm;
            std::copy(adPm, adPm + 3, adPa);
        }
        tm = 0.5 * (ta + tb);
        if (nwCvVect(pzCrv, tm, 1, adPm, adDm) != 0)
            return Fail(kExtrem, 6, "err in nwCvVect().");
    }
    if (!bDone)
        return Fail(kExtrem, 7, "can't find extremal value.");
    double dDist = 0.0, u = 0.0, v = 0.0;
    if (itPLuplow(pzTol, adPm, pzPlane, piSide, &dDist, &u, &v) != 0)
        return Fail(kExtrem, 8, "err in itPLuplow().");
    *pdT = tm;
    return 0;
}

// Intersection records of one span's samples, in sample order.
int ap_intpnt(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, int32_t n,
              const std::vector<Sample>& vPass, std::vector<Hit>* pvOut)
{
    pvOut->clear();
    for (int32_t i = 0; i + 1 < n; ++i) {
        const Sample& z0 = vPass[i];
        const Sample& z1 = vPass[i + 1];
        // What matters between two samples is how the curve leaves the first and how it arrives at
        // the second, hence outDir of one and inDir of the other.
        const int32_t s0 = z0.side, s1 = z1.side, g = z0.outDir, h = z1.inDir;
        if (s0 < 0 || s0 > 2 || s1 < 0 || s1 > 2)
            return Fail(kIntpnt, 11, "internal error.");
        Hit zA, zB;
        if ((s0 == 1 && s1 == 2) || (s0 == 2 && s1 == 1)) {
            if (Bisect(pzTol, pzPlane, pzCrv, z0.t, z1.t, &zA) != 0)
                return Fail(kIntpnt, 1, "err in itPCbisrch().");
            pvOut->push_back(zA);
        } else if (s0 == s1 && s0 != 0) {
            const double dChord = Dist(z0.p, z1.p);
            // When both samples are farther from the plane than from each other, the piece between
            // them is taken not to reach it, which spares the extremum search.
            if (z0.dist > dChord && z1.dist > dChord)
                continue;
            // From the upper side a dip shows by leaving downward (g = 2) or arriving upward (h =
            // 1); the lower side mirrors this. Without either sign the pair holds no hit.
            const bool bDip = s0 == 1 ? (g == 2 || h == 1) : (g == 1 || h == 2);
            if (!bDip)
                continue;
            double tExt = 0.0;
            int32_t iSide = -1;
            if (ap_extrem(pzTol, pzPlane, pzCrv, s0, z0.t, z1.t, &tExt, &iSide) != 0)
                return Fail(kIntpnt, 8, "err in ap_extrem().");
            if (iSide == s0)
                continue;
            // An extremum that just touches the plane has side 0, so both searches return that
            // same point. The second record is later flagged by ap_duplic.
            if (Bisect(pzTol, pzPlane, pzCrv, z0.t, tExt, &zA) != 0)
                return Fail(kIntpnt, 9, "err in itPCbisrch().");
            if (Bisect(pzTol, pzPlane, pzCrv, tExt, z1.t, &zB) != 0)
                return Fail(kIntpnt, 10, "err in itPCbisrch().");
            pvOut->push_back(zA);
            pvOut->push_back(zB);
        } else if (s0 == 0 && s1 == 0) {
            // Both ends are stored and the piece between is not examined. A sample shared by two
            // such pairs is stored twice and thinned out later.
            pvOut->push_back(FromSample(pzPlane, z0, 1));
            pvOut->push_back(FromSample(pzPlane, z1, 2));
        } else if (s0 == 0) {
            const int32_t iAway = s1 == 1 ? 2 : 1;
            // Leaving toward s1, or tangentially, gives the sample itself as the one hit. With s1
            // = 1 and g = 2 the curve goes below first and must cross again on its way up.
            if (g != iAway) {
                pvOut->push_back(FromSample(pzPlane, z0, 1));
                continue;
            }
            // Leaves the plane away from s1 and crosses back before sample i + 1.
            double tExt = 0.0;
            int32_t iSide = -1;
            if (ap_extrem(pzTol, pzPlane, pzCrv, s1, z0.t, z1.t, &tExt, &iSide) != 0)
                return Fail(kIntpnt, 2, "err in ap_extrem().");
            if (iSide == s1)
                return Fail(kIntpnt, 3, "internal error.");
            pvOut->push_back(FromSample(pzPlane, z0, 1));
            // The bracket starts at the extremum, not at z0: z0 lies on the plane, and the search
            // would answer with it at once.
            if (Bisect(pzTol, pzPlane, pzCrv, tExt, z1.t, &zA) != 0)
                return Fail(kIntpnt, 4, "err in itPCbisrch().");
            pvOut->push_back(zA);
        } else {
            // s1 == 0: the curve comes to the plane at sample i + 1.
            if (h != s0) {
                pvOut->push_back(FromSample(pzPlane, z1, 2));
                continue;
            }
            // Arriving from the far side: it crossed before.
            double tExt = 0.0;
            int32_t iSide = -1;
            if (ap_extrem(pzTol, pzPlane, pzCrv, s0, z0.t, z1.t, &tExt, &iSide) != 0)
                return Fail(kIntpnt, 5, "err in ap_extrem().");
            if (iSide == s0)
                return Fail(kIntpnt, 6, "internal error.");
            // With s0 = 1 and h = 1 the curve starts above but reaches the plane moving up, so the
            // extremum lies beyond the plane and the first crossing falls between z0 and it.
            if (Bisect(pzTol, pzPlane, pzCrv, z0.t, tExt, &zA) != 0)
                return Fail(kIntpnt, 7, "err in itPCbisrch().");
            pvOut->push_back(zA);
            pvOut->push_back(FromSample(pzPlane, z1, 2));
        }
    }
    return 0;
}

// Flags records that repeat their predecessor in parameter and in space.
int ap_duplic(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, std::vector<Hit>* pvHit, int32_t* pnKept)
{
    std::vector<Hit>& v = *pvHit;
    *pnKept = static_cast<int32_t>(v.size());
    for (Hit& h : v)
        h.dup = 0;
    if (v.size() <= 1)
        return 0;
    // The length of the control polygon measures how far the curve may travel over the whole knot
    // range, which turns pnttol into a parameter step.
    double dPoly = 0.0, adPrev[3] = {0, 0, 0};
    for (int32_t i = 0; i < pzCrv->ncpnt; ++i) {
        double ad[4];
        nwGetXYZW(pzCrv, i, ad);
        if (std::fabs(ad[3]) < pzTol->undflw)
            return Fail(kDuplic, i == 0 ? 1 : 2, "zero weight.");
        const double adCur[3] = {ad[0] / ad[3], ad[1] / ad[3], ad[2] / ad[3]};
        if (i > 0)
            dPoly += Dist(adPrev, adCur);
        std::copy(adCur, adCur + 3, adPrev);
    }
    const double dRange = pzCrv->knot[pzCrv->ncpnt + pzCrv->mord - 1] - pzCrv->knot[0];
    // A polygon of no length: any parameter gap counts as one point.
    const double dStep = dPoly > 0.0 ? dRange * pzTol->pnttol / dPoly : dRange;
    // With range 1, polygon length 2 and pnttol 1e-6 the step is 5e-7 and dt becomes 1e-6,
    // provided that 10 * undflw is smaller. That term keeps dt from collapsing.
    const double dt = 2.0 * std::max(10.0 * pzTol->undflw, dStep);
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        const double* a = v[i].rec;
        const double* b = v[i + 1].rec;
        // Both conditions are needed: a curve that passes one place at distant parameters keeps
        // both hits. Each record is compared with its direct predecessor, even a flagged one, so a
        // run of repeats keeps its first member.
        if (b[5] - a[5] < dt && Dist(a, b) < pzTol->pnttol) {
            v[i + 1].dup = 1;
            --*pnKept;
        }
    }
    return 0;
}

int PlnCrv(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, int32_t* pnCount,
           IT_PLANE_CURVE_POINT** ppzPoints, int32_t* piInPlane)
{
    const int32_t nOrd = pzCrv->mord, nCpt = pzCrv->ncpnt;
    std::vector<Sample> vPoly;
    if (!zb::Resize(vPoly, static_cast<size_t>(nCpt)))
        return Fail(kPlnCrv, 4, "err in calloc of polytab[].");
    for (int32_t k = 0; k < nCpt; ++k) {
        double ad[4];
        nwGetXYZW(pzCrv, k, ad);
        // The coordinates are divided by the weight next, so a vanishing one has to stop the work
        // here.
        if (std::fabs(ad[3]) < pzTol->undflw)
            return Fail(kPlnCrv, 5, "zero weight.");
        Sample& z = vPoly[k];
        for (int c = 0; c < 3; ++c)
            z.p[c] = ad[c] / ad[3];
        double u = 0.0, v = 0.0;
        if (itPLuplow(pzTol, z.p, pzPlane, &z.side, &z.dist, &u, &v) != 0)
            return Fail(kPlnCrv, 6, "err in itPLuplow().");
    }
    int32_t nChange = 0;
    bool bAllOn = true;
    for (int32_t k = 0; k + 1 < nCpt; ++k) {
        const bool bOn = vPoly[k].side == 0 && vPoly[k + 1].side == 0;
        bAllOn = bAllOn && bOn;
        // A leg lying on the plane counts as well, so that it prevents the early return below even
        // though its ends have the same class.
        if (vPoly[k].side != vPoly[k + 1].side || bOn) {
            vPoly[k].mark = 1;
            ++nChange;
        }
    }
    if (bAllOn) {
        *piInPlane = 1;
        return 0;
    }
    // All control points are strictly on one side, and with positive weights the curve stays
    // within their hull. The count remains 0 and the call succeeds.
    if (nChange == 0)
        return 0;

    std::vector<Hit> vHit, vSpan;
    std::vector<Sample> vPass;
    // A span has 2 * nOrd sample pairs with at most two hits each, hence 4 * nOrd, and there are
    // nCpt - nOrd + 1 spans. Order 4 with 7 points gives 16 * 4 = 64.
    const size_t nCap = 4 * static_cast<size_t>(nOrd) * static_cast<size_t>(nCpt - nOrd + 1);
    if (!zb::Reserve(vHit, nCap))
        return Fail(kPlnCrv, 7, "err in calloc of itptary[].");
    const int32_t nSample = 2 * nOrd + 1;
    if (!zb::Resize(vPass, static_cast<size_t>(nSample)))
        return Fail(kPlnCrv, 8, "err in calloc of passtab[].");
    if (!zb::Reserve(vSpan, 4 * static_cast<size_t>(nOrd)))
        return Fail(kPlnCrv, 9, "err in calloc of witptary3[].");

    for (int32_t l = nOrd - 1; l <= nCpt - 1; ++l) {
        // Repeated knots make spans of no length, which hold no curve and would be refused by
        // ap_passpt.
        if (std::fabs(pzCrv->knot[l + 1] - pzCrv->knot[l]) < 10.0 * pzTol->undflw)
            continue;
        int32_t nSpanChange = 0;
        if (ap_intseg(nOrd, nCpt, vPoly, l, &nSpanChange) != 0)
            return Fail(kPlnCrv, 10, "err in ap_intseg().");
        if (nSpanChange == 0)
            continue;
        if (ap_passpt(pzTol, pzPlane, pzCrv, l, nSample, &vPass) != 0)
            return Fail(kPlnCrv, 11, "err in ap_passpt().");
        if (ap_intpnt(pzTol, pzPlane, pzCrv, nSample, vPass, &vSpan) != 0)
            return Fail(kPlnCrv, 12, "err in ap_intpnt().");
        if (vHit.size() + vSpan.size() > nCap)
            return Fail(kPlnCrv, 31, "internal error.");
        vHit.insert(vHit.end(), vSpan.begin(), vSpan.end());
    }
    if (vHit.empty())
        return 0;
    int32_t nKept = 0;
    if (ap_duplic(pzTol, pzCrv, &vHit, &nKept) != 0)
        return Fail(kPlnCrv, 13, "err in ap_duplic().");
    // The first hit is not flagged by ap_duplic, so a list with entries keeps at least one.
    if (nKept <= 0)
        return Fail(kPlnCrv, 15, "internal error.");
    // The block comes from the C allocator and passes to the caller on success, who then has to
    // release it with free().
    auto* pz = static_cast<IT_PLANE_CURVE_POINT*>(std::calloc(static_cast<size_t>(nKept), sizeof(IT_PLANE_CURVE_POINT)));
    if (pz == nullptr)
        return Fail(kPlnCrv, 14, "err in calloc of itptary2[].");
    int32_t n = 0;
    for (const Hit& h : vHit) {
        if (h.dup != 0)
            continue;
        // The bound protects the block while n goes on counting, so a disagreement with nKept is
        // reported below instead of writing past the end.
        if (n < nKept) {
            for (int c = 0; c < 3; ++c)
                pz[n].pnt[c] = h.rec[c];
            pz[n].u = h.rec[3], pz[n].v = h.rec[4], pz[n].t = h.rec[5];
        }
        ++n;
    }
    if (n != nKept) {
        std::free(pz);
        return Fail(kPlnCrv, 15, "internal error.");
    }
    *pnCount = nKept;
    *ppzPoints = pz;
    return 0;
}

} // namespace

extern "C" {

int itPLuplow(const ZB_TOL* pzTol, const double adPnt[3], const NF_PLANE* pzPlane, int32_t* piSide, double* pdDist,
              double* pdU, double* pdV)
{
    if (piSide != nullptr)
        *piSide = -1;
    if (BadPair(pzTol))
        return Fail("itPLuplow", 1, "pnttol not agree with undflw.");
    if (pzPlane == nullptr || adPnt == nullptr || piSide == nullptr || pdDist == nullptr || pdU == nullptr ||
        pdV == nullptr)
        return Fail("itPLuplow", 2, "No input plane data ?");
    const double d[3] = {adPnt[0] - pzPlane->origin[0], adPnt[1] - pzPlane->origin[1], adPnt[2] - pzPlane->origin[2]};
    // This is the signed distance provided that n_vec has unit length. Less than half of pnttol
    // counts as on the plane: for 1e-6 a distance of 4e-7 gives side 0, while 5e-7 gives 1 or 2.
    // The reported distance has no sign.
    const double s = Dot(d, pzPlane->n_vec);
    *piSide = std::fabs(s) < 0.5 * pzTol->pnttol ? 0 : (s > 0.0 ? 1 : 2);
    *pdDist = std::fabs(s);
    *pdU = Dot(d, pzPlane->u_vec);
    *pdV = Dot(d, pzPlane->v_vec);
    return 0;
}

int itPCbisrch(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, double t0, double t1,
               double adRecord[6], int32_t* piKind)
{
    constexpr const char* kName = "itPCbisrch";
    if (piKind != nullptr)
        *piKind = -1;
    if (adRecord != nullptr)
        for (int k = 0; k < 6; ++k)
            adRecord[k] = 0.0;
    if (BadPair(pzTol))
        return Fail(kName, 1, "pntl not agree with undflw.");
    if (pzPlane == nullptr)
        return Fail(kName, 2, "No input plane ??");
    if (!Sound(pzCrv) || adRecord == nullptr || piKind == nullptr)
        return Fail(kName, 3, "No input NURBS curve ??");
    // Written as a negation so that a parameter that is not a number is refused too.
    if (!(t0 < t1))
        return Fail(kName, 4, "parameter range distorted.");

    struct End {
        double t;
        double p[3];
        int32_t side;
        double dist, u, v;
    };
    // Each caller passes its own pair of codes, so the result tells which of the three points
    // failed and in which step.
    auto eval = [&](double t, End* pz, int iEvalCode, int iSideCode) {
        pz->t = t;
        if (nwCvVect(pzCrv, t, 0, pz->p, nullptr) != 0)
            return Fail(kName, iEvalCode, "err in nwCvVect().");
        if (itPLuplow(pzTol, pz->p, pzPlane, &pz->side, &pz->dist, &pz->u, &pz->v) != 0)
            return Fail(kName, iSideCode, "err in itPLuplow().");
        return 0;
    };
    auto answer = [&](const End& z, int32_t iKind) {
        for (int k = 0; k < 3; ++k)
            adRecord[k] = z.p[k];
        adRecord[3] = z.u, adRecord[4] = z.v, adRecord[5] = z.t;
        *piKind = iKind;
        return 0;
    };
    End a{}, b{}, m{};
    int iRc = eval(t0, &a, 5, 6);
    if (iRc != 0)
        return iRc;
    if ((iRc = eval(t1, &b, 7, 8)) != 0)
        return iRc;
    // The ends are tested before the bisection, the start first: if both lie on the plane the
    // answer is the start, with kind 1.
    if (a.side == 0)
        return answer(a, 1);
    if (b.side == 0)
        return answer(b, 2);
    if (!((a.side == 1 && b.side == 2) || (a.side == 2 && b.side == 1)))
        return Fail(kName, 9, "no intersection expected.");
    for (int it = 0; it < 50; ++it) {
        // The parameters have run together while the points are still apart, so the curve moves
        // too fast here for the tolerances to settle a point.
        if (b.t - a.t < pzTol->undflw)
            return Fail(kName, 21, "too large velocity ?");
        if ((iRc = eval(0.5 * (a.t + b.t), &m, 10, 11)) != 0)
            return iRc;
        if (m.side == 0)
            return answer(m, 0);
        // The bracket is already shorter than pnttol in space, so the midpoint is accepted up to a
        // full pnttol from the plane, twice the limit that side 0 uses.
        if (Dist(a.p, b.p) < pzTol->pnttol) {
            if (m.dist <= pzTol->pnttol)
                return answer(m, 0);
            return Fail(kName, 20, "segment degenerated ?");
        }
        // The midpoint replaces the end on its own side, so a and b stay on opposite sides and the
        // crossing remains between them.
        if (m.side == a.side)
            a = m;
        else
            b = m;
    }
    return Fail(kName, 21, "too large velocity ?");
}

int itPlnCrv(const ZB_TOL* pzTol, const NF_PLANE* pzPlane, const NW_CURVE* pzCrv, int32_t* pnCount,
             IT_PLANE_CURVE_POINT** ppzPoints, int32_t* piInPlane)
{
    // The outputs are cleared before the checks, so a failed call leaves a count of 0 and a null
    // pointer, with nothing to release.
    if (pnCount != nullptr)
        *pnCount = 0;
    if (ppzPoints != nullptr)
        *ppzPoints = nullptr;
    if (piInPlane != nullptr)
        *piInPlane = 0;
    // Declared ahead of nfSetTol and alive until PlnCrv has returned, so its scope spans the
    // change of tolerances on each way out.
    na::ThreadTolScope zKeep;
    if (BadPair(pzTol))
        return Fail(kPlnCrv, 1, "pnttol not agree with undflw.");
    if (pzPlane == nullptr)
        return Fail(kPlnCrv, 2, "No input plane ?");
    if (!Sound(pzCrv) || pnCount == nullptr || ppzPoints == nullptr || piInPlane == nullptr)
        return Fail(kPlnCrv, 3, "No input NURBS curve ?");
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    if (nfSetTol(adPair, 2.0 * pzTol->pnttol) != 0)
        return Fail(kPlnCrv, 21, "err in nfSetTol().");
    return PlnCrv(pzTol, pzPlane, pzCrv, pnCount, ppzPoints, piInPlane);
}

} // extern "C"
