/*
 * Finds the nearest point of a whole NURBS curve to P without a start parameter. The curve is
 * sampled along its non-empty knot spans, and each pair of neighbouring samples whose dot-sines or
 * tangents suggest a foot between them goes to the bracketed search nwPrpSrch. Samples, feet and
 * finally the two curve ends compete in one running best, which supplies the outputs. A near
 * distance above pnttol cuts the sampling short at the first point closer than it.
 */
#include "nurbs/analysis/na_curve_projection_global.h"

#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/analysis/na_vec.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "vecmath/hx_vector.h"

#include <limits>
#include <new>
#include <vector>

using namespace na;
using zb::Fail;

namespace {

const char* const kName = "nwCvPrp0";
const double kDotSinTol = 1e-4;
const double kUnitTol = 1e-14;

// Q is filled even when ok stays false, through the position-only fallback; T and ds mean
// something only when ok is set.
struct Sample {
    double t = 0.0;
    double Q[3] = {0.0, 0.0, 0.0};
    double T[3] = {0.0, 0.0, 0.0};
    double ds = 0.0;
    int on = 0;
    bool ok = false;  // dot-sine and tangent evaluated
};

struct Best {
    double Q[3] = {0.0, 0.0, 0.0};
    double t = 0.0;
    double d = std::numeric_limits<double>::infinity();
    bool found = false;
    // The strict comparison keeps the earlier candidate on equal distances; the first offer is
    // accepted whatever its distance.
    void Offer(const double* Q0, double t0, double d0)
    {
        if (!found || d0 < d) {
            Copy3(Q, Q0);
            t = t0;
            d = d0;
            found = true;
        }
    }
};

// Chord between two samples as the tangent of both, for a pair whose
// dot-sine could not be evaluated at one end.
int st_CalcCos(const double* P, Sample& s0, Sample& s1)
{
    double c[3];
    // With s0 at (0,0,0), s1 at (2,0,0) and P at (1,1,0), the tangent becomes (1,0,0) and the
    // dot-sines about 0.707 and -0.707, so the caller sees a sign change and searches the
    // interval.
    Sub(s1.Q, s0.Q, c);
    if (hxVecUnt(kUnitTol, c, s0.T) != 0)
        return 1;
    Copy3(s1.T, s0.T);
    for (Sample* s : {&s0, &s1}) {
        double r[3], ur[3];
        Sub(P, s->Q, r);
        if (hxVecUnt(kUnitTol, r, ur) != 0) {
            s->on = 1;
            s->ds = 0.0;
        } else {
            s->on = 0;
            s->ds = Dot(s->T, ur);
        }
    }
    return 0;
}

} // namespace

extern "C" {

int nwCvPrp0WithTol(const double adPair[2], double dNear, const NW_CURVE* pzCrv, const double adPnt[3],
                    double adFoot[3], double* pdT, double* pdDist, int* piEndFlag)
{
    if (pzCrv == nullptr || adPnt == nullptr || pzCrv->knot == nullptr || pzCrv->cpnt == nullptr ||
        pzCrv->mord < 2 || pzCrv->ncpnt < pzCrv->mord)
        return Fail(kName, 1, "illegal inputs ( crvp == NULL )  ");
    const ZB_TOL* pzThread = zbGetThreadTol();
    const double adUse[2] = {adPair != nullptr ? adPair[0] : pzThread->pnttol,
                             adPair != nullptr ? adPair[1] : pzThread->undflw};
    const double dUndflw = adUse[1];
    const bool bNear = dNear > adUse[0];
    // The valid parameter range: for order 4 and 7 control points it runs from knot[3] to knot[7].
    const double a = pzCrv->knot[pzCrv->mord - 1], b = pzCrv->knot[pzCrv->ncpnt];

    std::vector<Sample> vSample;
    try {
        const int32_t m = 2 * pzCrv->mord;
        for (int32_t i = pzCrv->mord - 1; i < pzCrv->ncpnt; ++i) {
            const double k0 = pzCrv->knot[i], k1 = pzCrv->knot[i + 1];
            // Repeated knots give spans of no length, which would only produce coincident samples.
            if (!(k1 - k0 > dUndflw))
                continue;
            for (int32_t k = 0; k < m; ++k) {
                Sample s;
                // Order 4 on a span [0, 1] gives 0, 0.125 up to 0.875. The span's end is left to
                // the next span's first sample, or to the closing sample at b, so it isn't taken
                // twice.
                s.t = k0 + (k1 - k0) * k / m;
                vSample.push_back(s);
            }
        }
        if (!vSample.empty()) {
            Sample s;
            s.t = b;
            vSample.push_back(s);
        }
    } catch (const std::bad_alloc&) {
        return Fail(kName, 2, "memory allocation error          ");
    }

    Best best;
    for (size_t k = 0; k < vSample.size(); ++k) {
        Sample& s = vSample[k];
        const int32_t nMark = ErrorMark();
        if (nwDotSin2(pzCrv, adPnt, s.t, s.Q, s.T, &s.ds, &s.on) == 0) {
            s.ok = true;
        } else {
            // A failed dot-sine is tolerated here, so its error entries are removed and the sample
            // keeps just its position.
            DropErrorsTo(nMark);
            if (nwCvVect(pzCrv, s.t, 0, s.Q, nullptr) != 0)
                return Fail(kName, k == 0 ? 3 : 4, "err in nwCvVect()                ");
            DropErrorsTo(nMark);
        }
        const double d = Dist(adPnt, s.Q);
        if (bNear && d < dNear) {
            best.Offer(s.Q, s.t, d);
            break;
        }
        if (s.ok && (s.on != 0 || std::fabs(s.ds) < kDotSinTol))
            best.Offer(s.Q, s.t, d);
        if (k == 0)
            continue;
        Sample& s0 = vSample[k - 1];
        // Work on copies: the chord tangent belongs to this interval only, and the next interval
        // must start from the sample's own data.
        Sample z0 = s0, z1 = s;
        if (!z0.ok || !z1.ok) {
            if (st_CalcCos(adPnt, z0, z1) != 0)
                return Fail(kName, 5, "err in st_CalcCos()              ");
            bool bTaken = false;
            for (const Sample* pz : {&z0, &z1}) {
                if (pz->on != 0) {
                    best.Offer(pz->Q, pz->t, 0.0);
                    bTaken = true;
                }
            }
            if (bTaken)
                continue;
        }
        if (z0.on != 0 || z1.on != 0)
            continue;
        // Skipped only when the signs agree and the tangents differ by less than 90 degrees.
        // Dot-sines 0.3 and 0.4 with opposed tangents are still searched, since the curve may turn
        // back between them. A change from negative to positive brackets a farthest point, which
        // then loses on distance.
        if ((z0.ds > 0.0) == (z1.ds > 0.0) && Dot(z0.T, z1.T) > 0.0)
            continue;
        double F[3], t = 0.0, d1 = 0.0;
        if (nwPrpSrch(adUse, pzCrv, adPnt, z0.t, z1.t, F, &t, &d1) != 0)
            return Fail(kName, 21, "err in nwPrpSrch()               ");
        best.Offer(F, t, d1);
        if (bNear && d1 < dNear)
            break;
    }

    // The end control points compete; on an end that is not clamped the
    // control point is off the curve, so the curve's end point stands in.
    int iEnd = 0;
    for (int iSide = 1; iSide <= 2 && !(bNear && best.found && best.d < dNear); ++iSide) {
        const int32_t i = iSide == 1 ? 0 : pzCrv->ncpnt - 1;
        double ad[4], C[3];
        if (nwGetXYZW(pzCrv, i, ad) != 0 || std::fabs(ad[3]) < dUndflw)
            return Fail(kName, 6, "control point with zero weight   ");
        // Homogeneous coordinates are divided by the weight, hence the zero-weight check above.
        C[0] = ad[0] / ad[3], C[1] = ad[1] / ad[3], C[2] = ad[2] / ad[3];
        const double t = iSide == 1 ? a : b;
        const bool bClamped = iSide == 1 ? std::fabs(pzCrv->knot[0] - a) <= dUndflw
                                         : std::fabs(pzCrv->knot[pzCrv->ncpnt + pzCrv->mord - 1] - b) <= dUndflw;
        if (!bClamped && !vSample.empty() && nwCvVect(pzCrv, t, 0, C, nullptr) != 0)
            return Fail(kName, 3, "err in nwCvVect()                ");
        const double d = Dist(adPnt, C);
        if (!best.found || d < best.d) {
            best.Offer(C, t, d);
            Copy3(best.Q, C), best.t = t, best.d = d;
            iEnd = iSide;
        }
    }
    if (!best.found)
        return Fail(kName, 7, "not find answer");
    // On a clamped curve the end sample may already hold the same distance, so the control point
    // doesn't win the tie and iEnd stays 0; the flag is then derived from the parameter, which is
    // snapped to the exact range end.
    if (iEnd == 0) {
        if (best.t - a < dUndflw)
            best.t = a, iEnd = 1;
        else if (b - best.t < dUndflw)
            best.t = b, iEnd = 2;
    }
    Copy3(adFoot, best.Q);
    Put(pdT, best.t);
    Put(pdDist, best.d);
    Put(piEndFlag, iEnd);
    return 0;
}

int nwCvPrp0(const NW_CURVE* pzCrv, const double adPnt[3], double adFoot[3], double* pdT, double* pdDist,
             int* piEndFlag)
{
    return nwCvPrp0WithTol(nullptr, -1.0, pzCrv, adPnt, adFoot, pdT, pdDist, piEndFlag);
}

} // extern "C"
