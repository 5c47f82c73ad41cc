/*
 * Finds where a bounded line meets a NURBS surface. The line is sampled at equal parameter steps,
 * each sample is projected onto the surface, and the sign of its offset from the tangent plane
 * there gives a side value. A sample nearer than the point tolerance is recorded at once, while a
 * sign change between processed samples goes to a bisection whose result is kept if it ends close
 * enough to the surface. The collected records are then thinned and copied to a block for the
 * caller. Templates serve both the const and non-const entries, with a table of names supplying
 * their error texts.
 */
#include "nurbs/it/itSfSgLn.h"

#include "nurbs/analysis/na_tol_scope.h"
#include "nurbs/it/nfSfPchPrp.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

using zb::Fail;

// Projection that did not converge: not an error of these routines.
constexpr int kNoConvergence = 7;

// The parameter counts multiples of dirvec, so it equals arc length only when dirvec has length 1.
void LinePoint(const NW_LINE* pz, double t, double adP[3])
{
    for (int c = 0; c < 3; ++c)
        adP[c] = pz->origin[c] + t * pz->dirvec[c];
}

// The result must not share storage with an input, since components are written while the inputs
// are still being read.
void Cross(const double* a, const double* b, double* x)
{
    x[0] = a[1] * b[2] - a[2] * b[1];
    x[1] = a[2] * b[0] - a[0] * b[2];
    x[2] = a[0] * b[1] - a[1] * b[0];
}

// The fitting tolerance is derived, not taken from the record: pnttol = 1e-6 sets 1e-5. The
// pointer is not tested here, so callers must rule out null first.
int SetPair(const ZB_TOL* pzTol)
{
    const double adPair[2] = {pzTol->pnttol, pzTol->undflw};
    return nfSetTol(adPair, 10.0 * pzTol->pnttol);
}

// Error texts differ between the two entry families while the algorithm is shared, so they are
// passed down as data.
struct Names {
    const char* sgln;
    const char* bs;
    const char* step;
    const char* prpErr;      // with the final full stop
    const char* prpErrStep;  // without
    const char* bsErr;
    const char* stepErr;
};

constexpr Names kPlain = {"itSfSgLn",           "itSfSgLnBs",          "st_OneStep",
                          "err in nfSfPchPrp().", "err in nfSfPchPrp()", "err in itSfSgLnBs().",
                          "err in st_OneStep()."};
constexpr Names kSecond = {"itcSfSgLn",           "itcSfSgLnBs",          "stc_OneStep",
                           "err in nfcSfPchPrp().", "err in nfcSfPchPrp()", "err in itcSfSgLnBs().",
                           "err in stc_OneStep()."};

// The two overloads differ in the constness of the surface, so the templates below reach the
// matching projection routine through ordinary overload resolution.
int Project(NF_SURFACE* pz, const double* p, int32_t ku, int32_t kv, double u0, double v0, double* u, double* v,
            double* d)
{
    return nfSfPchPrp(pz, p, ku, kv, u0, v0, nullptr, u, v, d, nullptr);
}

int Project(const NF_SURFACE* pz, const double* p, int32_t ku, int32_t kv, double u0, double v0, double* u,
            double* v, double* d)
{
    return nfcSfPchPrp(pz, p, ku, kv, u0, v0, nullptr, u, v, d, nullptr);
}

// Parallel arrays that must grow together, in the order in which the line is sampled. A mark of 1
// is a sample that was itself near enough; 0 is a point found by bisection.
struct Candidates {
    std::vector<IT_SURF_LINE_POINT> rec;
    std::vector<int32_t> mark;
};

// Side value G of P against the tangent plane at (u, v); a projection
// nearer than pnttol is a direct hit when bAccept.
int st_IsIntersectionPoint(const NF_SURFACE* pzSrf, double u, double v, double t, const double adP[3], double d,
                           int iAccept, Candidates* pz, double* pdG, int* piHit)
{
    double s[3], su[3], sv[3], n[3];
    if (nfSfVect(pzSrf, u, v, 3, s, su, sv) != 0)
        return Fail("st_IsIntersectionPoint", 130, "err in nfSfVect().");
    // The normal is not scaled to length 1, so G grows with the size of the partial derivatives.
    // Its sign is meaningful, its magnitude is not a distance; nearness is judged from d instead.
    Cross(su, sv, n);
    *pdG = n[0] * (adP[0] - s[0]) + n[1] * (adP[1] - s[1]) + n[2] * (adP[2] - s[2]);
    // A hit also forces G to 0, which makes the sign product zero for the steps on both sides of
    // it and so prevents a second report of the same point by bisection.
    if (d < zbGetPntTol() && iAccept != 0) {
        IT_SURF_LINE_POINT z{{adP[0], adP[1], adP[2]}, u, v, t};
        pz->rec.push_back(z);
        pz->mark.push_back(1);
        *pdG = 0.0;
        *piHit = 1;
    }
    return 0;
}

// Drops the direct hits that have a direct hit beside them.
int st_ProcessResult(const Candidates& z, int32_t* pnCount, IT_SURF_LINE_POINT** ppz)
{
    *pnCount = 0;
    *ppz = nullptr;
    const size_t n = z.rec.size();
    if (n == 0)
        return 0;
    std::vector<int32_t> vRemove;
    if (!zb::Resize(vRemove, n))
        return Fail("st_ProcessResult", 300, "memory allocation error.");
    // Neighbours are neighbours in the list. Two records are both kept, whatever their marks; with
    // marks 1, 1, 0 the first two go and the third stays. Separate removal flags leave the marks
    // intact while the next entry is tested.
    if (n >= 3) {
        for (size_t k = 0; k < n; ++k) {
            if (z.mark[k] != 1)
                continue;
            const bool bPrev = k > 0 && z.mark[k - 1] == 1, bNext = k + 1 < n && z.mark[k + 1] == 1;
            if (bPrev || bNext)
                vRemove[k] = 1;
        }
    }
    size_t nKept = 0;
    for (size_t k = 0; k < n; ++k)
        nKept += vRemove[k] == 0 ? 1 : 0;
    // Nothing left is a success with count 0 and a null pointer.
    if (nKept == 0)
        return 0;
    // Ownership passes to the caller, and as the block comes from calloc it has to be released
    // with free().
    auto* p = static_cast<IT_SURF_LINE_POINT*>(std::calloc(nKept, sizeof(IT_SURF_LINE_POINT)));
    if (p == nullptr)
        return Fail("st_ProcessResult", 350, "memory allocation error.");
    size_t i = 0;
    for (size_t k = 0; k < n; ++k)
        if (vRemove[k] == 0)
            p[i++] = z.rec[k];
    *pnCount = static_cast<int32_t>(nKept);
    *ppz = p;
    return 0;
}

// State of one bisection: the interval with the side values at its ends, the seed for the next
// projection, and the foot point, distance and unscaled normal of the latest midpoint.
struct Bracket {
    double tA, tB, gA, gB;
    double prevU, prevV;
    double u = 0.0, v = 0.0, dist = 0.0;
    double normal[3] = {0, 0, 0};
};

int st_CheckParpendicularPoint(const NF_SURFACE* pzSrf, const double adPm[3], Bracket* pz, int* piDone)
{
    double s[3], su[3], sv[3];
    if (nfSfVect(pzSrf, pz->u, pz->v, 3, s, su, sv) != 0)
        return Fail("st_CheckParpendicularPoint", 30, "err in nfSfVect()");
    Cross(su, sv, pz->normal);
    // The width is tested before an end is moved, so on this exit the foot point, the distance and
    // the midpoint of the interval all belong to the same point on the line.
    if (std::fabs(pz->tB - pz->tA) < zbGetPntTol() * 0.5) {
        *piDone = 1;
        return 0;
    }
    const double* n = pz->normal;
    const double gm = (adPm[0] - s[0]) * n[0] + (adPm[1] - s[1]) * n[1] + (adPm[2] - s[2]) * n[2];
    const double tm = 0.5 * (pz->tA + pz->tB);
    // The half whose ends differ in sign is kept. With gA = -2 and gB = 6, a midpoint value of 1
    // moves tB down, while -1 moves tA up and makes the current foot point the next seed.
    if (gm * pz->gA <= 0.0) {
        pz->tB = tm, pz->gB = gm;
    } else if (gm * pz->gB < 0.0) {
        pz->tA = tm, pz->gA = gm;
        pz->prevU = pz->u, pz->prevV = pz->v;
    }
    return 0;
}

template <class Srf>
int OneStep(const Names& zn, Srf* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv, Bracket* pz, int* piDone)
{
    double pm[3];
    LinePoint(pzLine, 0.5 * (pz->tA + pz->tB), pm);
    // The stack position is noted so that a projection that fails to converge, which is handled
    // here, leaves no entry behind. nfPchStPt then supplies the foot point and distance; other
    // failures are passed on.
    const int32_t nMark = zb::ErrorMark();
    const int iRc = Project(pzSrf, pm, ku, kv, pz->prevU, pz->prevV, &pz->u, &pz->v, &pz->dist);
    if (iRc == kNoConvergence) {
        zb::DropErrorsTo(nMark);
        if (nfPchStPt(pzSrf, pm, ku, kv, &pz->u, &pz->v, &pz->dist) != 0)
            return Fail(zn.step, 40, "err in nfPchStPt()");
    } else if (iRc != 0) {
        return Fail(zn.step, 20, zn.prpErrStep);
    }
    if (st_CheckParpendicularPoint(pzSrf, pm, pz, piDone) != 0)
        return Fail(zn.step, 41, "err in st_CheckParpendicularPoint()");
    return 0;
}

// Expects gA and gB to have opposite signs and does not check it. The result is returned however
// far it is from the surface, so the caller has to judge the distance.
template <class Srf>
int SgLnBs(const Names& zn, const ZB_TOL* pzTol, Srf* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv,
           double tA, double gA, double tB, double gB, double* pdU, double* pdV, double* pdT, double* pdDist,
           double adNormal[3])
{
    // The tolerances are set again here because the exported bisection entries arrive without
    // passing through SgLn.
    na::ThreadTolScope zKeep;
    if (pzTol == nullptr || SetPair(pzTol) != 0)
        return Fail(zn.bs, 5, "err in nfSetTol().");
    Bracket z{tA, tB, gA, gB, 0.0, 0.0};
    double pm[3], dDist = 0.0;
    LinePoint(pzLine, 0.5 * (tA + tB), pm);
    // The zero seeds in the bracket are placeholders; the start point found for the first midpoint
    // replaces them before any projection runs.
    if (nfPchStPt(pzSrf, pm, ku, kv, &z.prevU, &z.prevV, &dDist) != 0)
        return Fail(zn.bs, 10, "err in nfStatPt().");
    z.u = z.prevU, z.v = z.prevV, z.dist = dDist;
    // Each step halves the interval: a width of 1 with pnttol = 1e-6 falls below 5e-7 after 21
    // halvings. Reaching the cap is not reported as an error.
    for (int it = 0; it < 100; ++it) {
        int iDone = 0;
        if (OneStep(zn, pzSrf, pzLine, ku, kv, &z, &iDone) != 0)
            return Fail(zn.bs, 20, zn.stepErr);
        if (iDone != 0)
            break;
    }
    *pdU = z.u, *pdV = z.v, *pdT = 0.5 * (z.tA + z.tB), *pdDist = z.dist;
    // The normal is the plain cross product of the partials, not a unit vector.
    std::copy(z.normal, z.normal + 3, adNormal);
    return 0;
}

template <class Srf>
int SgLn(const Names& zn, const ZB_TOL* pzTol, Srf* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv, double dU0,
         double dV0, int32_t* pnCount, IT_SURF_LINE_POINT** ppzPoints)
{
    // The outputs are cleared before any check, so each failure below leaves count 0 and a null
    // pointer.
    if (pnCount != nullptr)
        *pnCount = 0;
    if (ppzPoints != nullptr)
        *ppzPoints = nullptr;
    na::ThreadTolScope zKeep;
    if (pzTol == nullptr || pzSrf == nullptr || pzLine == nullptr || pnCount == nullptr || ppzPoints == nullptr)
        return Fail(zn.sgln, 1, "unknown error.");
    {
        // An unusable pair leaves the caller's tolerances in force.
        const int32_t nMark = zb::ErrorMark();
        if (SetPair(pzTol) != 0)
            zb::DropErrorsTo(nMark);
    }
    const double t0 = pzLine->tbgn, t1 = pzLine->tend;
    // The choice depends on the parameter range: 0 to 3 is sampled at 0, 1.5 and 3, while 0 to 8
    // is sampled every 0.5. The absolute value lets the range run backwards.
    const int N = std::fabs(t1 - t0) < 4.0 ? 2 : 16;
    Candidates zc;
    // A sample adds at most one record, giving N + 1 at most, which is within 2N for both step
    // counts. The push_back calls therefore never need to allocate, and running out of memory can
    // only surface here as an error code.
    if (!zb::Reserve(zc.rec, 2 * static_cast<size_t>(N)))
        return Fail(zn.sgln, 5, "memory allocation error.");
    if (!zb::Reserve(zc.mark, 2 * static_cast<size_t>(N)))
        return Fail(zn.sgln, 6, "memory allocation error.");

    double p[3], u = dU0, v = dV0, d = 0.0;
    LinePoint(pzLine, t0, p);
    int iConverged = 1;
    int32_t nMark = zb::ErrorMark();
    int iRc = Project(pzSrf, p, ku, kv, dU0, dV0, &u, &v, &d);
    if (iRc == kNoConvergence) {
        zb::DropErrorsTo(nMark);
        // The caller's guess stands in for the foot point, giving a side value to compare with.
        // Its distance is not a converged one, so the start cannot be recorded as a hit.
        u = dU0, v = dV0, iConverged = 0;
    } else if (iRc != 0) {
        return Fail(zn.sgln, 20, zn.prpErr);
    }
    double gPrev = 0.0, tPrev = t0;
    int iHit = 0;
    if (st_IsIntersectionPoint(pzSrf, u, v, t0, p, d, iConverged, &zc, &gPrev, &iHit) != 0)
        return Fail(zn.sgln, 30, "err in st_CheckIntersectionPoint().");
    double uPrev = u, vPrev = v;
    for (int i = 1; i <= N; ++i) {
        iHit = 0;
        // The last sample takes t1 itself, so rounding in the step formula cannot shift the end of
        // the line.
        const double ti = i == N ? t1 : t0 + i * (t1 - t0) / N;
        LinePoint(pzLine, ti, p);
        // The end point gets a fresh seed rather than the previous foot point.
        if (i == N) {
            double dStart = 0.0;
            if (nfPchStPt(pzSrf, p, ku, kv, &uPrev, &vPrev, &dStart) != 0)
                return Fail(zn.sgln, 115, "err in nfPchStPt().");
        }
        nMark = zb::ErrorMark();
        iRc = Project(pzSrf, p, ku, kv, uPrev, vPrev, &u, &v, &d);
        if (iRc == kNoConvergence) {
            zb::DropErrorsTo(nMark);
            // If sample 3 fails after sample 2 converged, it is skipped and the previous values
            // stay, so sample 4 is compared with sample 2. A second failure in a row uses the
            // start point search instead.
            if (iConverged == 1) {
                // Compare the next sample with the last one processed.
                iConverged = 0;
                continue;
            }
            if (nfPchStPt(pzSrf, p, ku, kv, &u, &v, &d) != 0)
                return Fail(zn.sgln, 115, "err in nfPchStPt().");
        } else if (iRc != 0) {
            return Fail(zn.sgln, 120, zn.prpErr);
        } else {
            iConverged = 1;
        }
        double g = 0.0;
        if (st_IsIntersectionPoint(pzSrf, u, v, ti, p, d, 1, &zc, &g, &iHit) != 0)
            return Fail(zn.sgln, 130, "err in st_CheckIntersectionPoint().");
        // Values 3 and -1 start a bisection; 0 and -1 do not, as the zero marks a point already
        // recorded.
        if (iHit == 0 && gPrev * g < 0.0) {
            double bu = 0, bv = 0, bt = 0, bd = 0, bn[3];
            if (SgLnBs(zn, pzTol, pzSrf, pzLine, ku, kv, tPrev, gPrev, ti, g, &bu, &bv, &bt, &bd, bn) != 0)
                return Fail(zn.sgln, 200, zn.bsErr);
            // G refers to the tangent plane at a moving foot point, so it can change sign where
            // the line passes the surface at a distance. The distance test discards those cases.
            if (bd < pzTol->pnttol) {
                IT_SURF_LINE_POINT z{{0, 0, 0}, bu, bv, bt};
                // The reported position is taken on the line; its u and v give the surface point
                // within pnttol of it.
                LinePoint(pzLine, bt, z.pnt);
                zc.rec.push_back(z);
                zc.mark.push_back(0);
            }
        }
        uPrev = u, vPrev = v, gPrev = g, tPrev = ti;
    }
    if (st_ProcessResult(zc, pnCount, ppzPoints) != 0)
        return Fail(zn.sgln, 300, "err in st_ProcessResult().");
    return 0;
}

} // namespace

extern "C" {

// The non-const surface type selects nfSfPchPrp for the projections; dU0 and dV0 seed the first
// one.
int itSfSgLn(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv, double dU0,
             double dV0, int32_t* pnCount, IT_SURF_LINE_POINT** ppzPoints)
{
    return SgLn(kPlain, pzTol, pzSrf, pzLine, ku, kv, dU0, dV0, pnCount, ppzPoints);
}

// Same search on a const surface, projecting with nfcSfPchPrp and reporting errors under the
// second set of names.
int itcSfSgLn(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv,
              double dU0, double dV0, int32_t* pnCount, IT_SURF_LINE_POINT** ppzPoints)
{
    return SgLn(kSecond, pzTol, pzSrf, pzLine, ku, kv, dU0, dV0, pnCount, ppzPoints);
}

// Refines one known bracket; gA and gB are side values at tA and tB, measured along the cross
// product of the surface partials.
int itSfSgLnBs(const ZB_TOL* pzTol, NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv, double tA,
               double gA, double tB, double gB, double* pdU, double* pdV, double* pdT, double* pdDist,
               double adNormal[3])
{
    return SgLnBs(kPlain, pzTol, pzSrf, pzLine, ku, kv, tA, gA, tB, gB, pdU, pdV, pdT, pdDist, adNormal);
}

int itcSfSgLnBs(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, const NW_LINE* pzLine, int32_t ku, int32_t kv,
                double tA, double gA, double tB, double gB, double* pdU, double* pdV, double* pdT, double* pdDist,
                double adNormal[3])
{
    return SgLnBs(kSecond, pzTol, pzSrf, pzLine, ku, kv, tA, gA, tB, gB, pdU, pdV, pdT, pdDist, adNormal);
}

} // extern "C"
