/*
 * Finds the parameters at which a NURBS curve or surface comes nearest to a given point P. Two
 * Newton iterations do the refining: N_GPRPIN for curves and N_GPRSIN for surfaces, both started
 * from parameters the caller supplies. N_GPRGCP and N_GPRSCP can work without a start: they sample
 * the curve by segments or the surface by patches, skip pieces whose control point boxes lie too
 * far from P, and hand the nearest samples to Newton. Curve samples and surface patches can be
 * kept in caller-owned caches between calls. The iterations report the nearest point they met, so
 * a nonzero status can still come with a usable result.
 */
#include "tessellator/evaluation/ev_inversion.h"

#include "tessellator/evaluation/ev_bezier.h"
#include "tessellator/evaluation/ev_derivatives.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_length.h"
#include "tessellator/evaluation/ev_storage.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

// Lowers the iteration limit for a scope and restores it on every way out.
class IterationLimitScope {
public:
    // The limit is a shared setting that the Newton loops read once on entry, so the lowered value
    // governs calls started inside the scope and must be gone before a full run starts.
    explicit IterationLimitScope(int32_t nLimit) : m_nSaved(EvGetSettings().nIterLimit)
    {
        EvGetSettings().nIterLimit = nLimit;
    }
    // A copy would write the saved limit back a second time, possibly over a value set in between.
    IterationLimitScope(const IterationLimitScope&) = delete;
    IterationLimitScope& operator=(const IterationLimitScope&) = delete;
    ~IterationLimitScope() { EvGetSettings().nIterLimit = m_nSaved; }

private:
    int32_t m_nSaved;
};

// Asks whether the quotient a / b must not be formed. Callers pass the numerator and denominator
// of the division they are about to do, and give up or drop that step when it returns true.
bool st_Fails(double a, double b)
{
    return EvOverflowCheck(a, b, 4) != 0;
}

// The test on m guarantees p < m - p, so both domain ends can be read and at least one knot
// interval lies between them. m is the highest knot index, not the count: degree 3 needs m >= 7,
// that is 8 knots.
bool st_ValidCurve(const EvCurve* pz)
{
    return pz != nullptr && pz->pzPolygon != nullptr && pz->pzPolygon->pzPoint != nullptr && pz->pzKnot != nullptr &&
           pz->pzKnot->adKnot != nullptr && pz->p >= 0 && pz->pzKnot->m >= 2 * pz->p + 1;
}

bool st_ValidSurface(const EvSurface* pz)
{
    return pz != nullptr && pz->pzNet != nullptr && pz->pzNet->ppzRow != nullptr && pz->pzKnotU != nullptr &&
           pz->pzKnotV != nullptr && pz->pzKnotU->adKnot != nullptr && pz->pzKnotV->adKnot != nullptr &&
           pz->pu >= 0 && pz->pv >= 0 && pz->pzKnotU->m >= 2 * pz->pu + 1 && pz->pzKnotV->m >= 2 * pz->pv + 1;
}

// The domain [U[p], U[m - p]].
void st_Domain(const EvKnotVector* pzKnot, int16_t p, double* pa, double* pb)
{
    *pa = pzKnot->adKnot[p];
    *pb = pzKnot->adKnot[pzKnot->m - p];
}

// x brought into [a, b] by whole periods b - a.
double st_Wrap(double x, double a, double b)
{
    const double L = b - a;
    // A non-finite x or an empty domain has no meaningful period, so the start of the domain
    // stands in.
    if (!std::isfinite(x) || !(L > 0.0))
        return a;
    // Whole periods are first removed relative to zero, which may leave x on either side of [a,
    // b]; the next two steps shift it in. With x = 7.5 on [2, 4], L is 2, three periods go and
    // leave 1.5, and one period comes back to give 3.5.
    x -= (x > 0.0 ? std::floor(x / L) : std::ceil(x / L)) * L;
    if (x < a)
        x += std::ceil((a - x) / L) * L;
    if (x > b)
        x -= std::ceil((x - b) / L) * L;
    // Rounding in the shifts can leave x just past an end, so it is clamped as well.
    return std::min(std::max(x, a), b);
}

// The current point counts as the best one met when it is as near within
// the point tolerance: a fixed point whose distance lies a rounding error
// above an earlier one is converged, not stuck.
bool st_AtBest(double dr, double dBest, double dEps1)
{
    // dBest already includes the current point, so dr is never below it. The test turns down a
    // stationary point that lies farther from P than one met earlier, since the angle and step
    // tests alone would accept it.
    return dr <= dBest + std::max(dEps1, 4.0 * DBL_EPSILON * dBest);
}

// False for NaN, so a broken step is never taken as lying inside the domain.
bool st_Inside(double x, double a, double b)
{
    return x >= a && x <= b;
}

// Newton inversion on a surface; the closedness comes from the caller.
EvStatus st_SurfaceInversion(const EvSurface* pz, bool bClosedU, bool bClosedV, const EvPoint3& P, double u0,
                             double v0, double dEps1, double dEps2, double* pu, double* pv, EvPoint3* pzPoint)
{
    static const char* const acTag = "N_GPRSIN";
    if (!st_ValidSurface(pz)) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    double ua = 0, ub = 0, va = 0, vb = 0;
    st_Domain(pz->pzKnotU, pz->pu, &ua, &ub);
    st_Domain(pz->pzKnotV, pz->pv, &va, &vb);
    EvPoint3 aD[3][3];
    // Row pointers into aD, because the evaluator writes through an array of rows; SKL[k][l] is
    // the derivative taken k times in u and l times in v.
    EvPoint3* SKL[3] = {aD[0], aD[1], aD[2]};
    double dBest = DBL_MAX, u = u0, v = v0;
    const int32_t nLimit = EvGetSettings().nIterLimit;
    for (int32_t it = 0; it < nLimit; ++it) {
        if (N_SURDER(pz, u, v, 1, 1, 1, 2, 2, SKL) != 0)
            return 1;
        const EvPoint3 &S = SKL[0][0], &Su = SKL[1][0], &Sv = SKL[0][1];
        const EvPoint3 &Suu = SKL[2][0], &Suv = SKL[1][1], &Svv = SKL[0][2];
        const EvPoint3 r = EvSub(S, P);
        const double dr = EvLength(r);
        // Recorded before any test that can return, so each later exit leaves the best point so
        // far in the outputs.
        if (dr < dBest) {
            dBest = dr;
            *pu = u;
            *pv = v;
            *pzPoint = S;
        }
        // P lies on the surface within tolerance. Leaving here also keeps a zero dr out of the
        // divisions below.
        if (dr <= dEps1)
            return 0;
        const double su = EvDot(Su, r), sv = EvDot(Sv, r);
        const double lu = EvLength(Su), lv = EvLength(Sv);
        if (st_Fails(su, dr * lu) || st_Fails(sv, dr * lv)) {
            EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
            return 1;
        }
        // Each quotient is the absolute cosine of the angle between r and a tangent, so dEps2 is
        // an angular tolerance that does not depend on the size of the model.
        if (std::fabs(su) / (dr * lu) <= dEps2 && std::fabs(sv) / (dr * lv) <= dEps2 && st_AtBest(dr, dBest, dEps1))
            return 0;
        // The second derivatives of half the squared distance. The terms with r and the second
        // derivatives of S make this a full Newton step rather than one built from tangents alone.
        const double Huu = lu * lu + EvDot(r, Suu), Huv = EvDot(Su, Sv) + EvDot(r, Suv),
                     Hvv = lv * lv + EvDot(r, Svv);
        const double dDet = Huu * Hvv - Huv * Huv;
        // Cramer's rule for Huu·du + Huv·dv = -su and Huv·du + Hvv·dv = -sv, with dDet as the
        // common denominator.
        const double dNumU = Huv * sv - Hvv * su, dNumV = Huv * su - Huu * sv;
        if (st_Fails(dNumU, dDet) || st_Fails(dNumV, dDet)) {
            EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
            return 1;
        }
        double un = u + dNumU / dDet, vn = v + dNumV / dDet;
        // A clamped direction offers the one-dimensional step of the other
        // as an alternative.
        bool bCandidateV = false, bAlt = false;
        // h is the step in v alone; (ag, av) is the alternative pair compared with the clamped
        // step (un, vn).
        double h = 0.0, ag = 0.0, av = 0.0;
        if (!st_Inside(un, ua, ub)) {
            if (bClosedU) {
                un = st_Wrap(un, ua, ub);
            } else {
                un = std::min(std::max(un, ua), ub);
                // With u held at its border the coupled step in v no longer fits, so v is also
                // solved alone from sv and Hvv. The result counts only if it stays inside the
                // domain.
                if (!st_Fails(sv, Hvv)) {
                    h = v - sv / Hvv;
                    bCandidateV = st_Inside(h, va, vb);
                }
            }
        }
        if (!st_Inside(vn, va, vb)) {
            if (bClosedV) {
                vn = st_Wrap(vn, va, vb);
            } else {
                vn = std::min(std::max(vn, va), vb);
                if (!st_Fails(su, Huu)) {
                    const double g = u - su / Huu;
                    if (st_Inside(g, ua, ub)) {
                        bAlt = true;
                        ag = g;
                        // If u was clamped too and its replacement h for v is valid, the
                        // alternative combines both one-dimensional steps; otherwise v stays on
                        // its border.
                        av = bCandidateV ? h : vn;
                    }
                }
            }
        }
        // Reached when only the u border gave a usable alternative: u stays clamped and v takes
        // its own step.
        if (!bAlt && bCandidateV) {
            bAlt = true;
            ag = un;
            av = h;
        }
        if (bAlt) {
            EvPoint3 A, B;
            if (N_SUREVN(pz, un, vn, 1, 1, &A) != 0 || N_SUREVN(pz, ag, av, 1, 1, &B) != 0)
                return 1;
            // Neither candidate is sure to reduce the distance, so both are evaluated and the
            // nearer one is kept; a tie keeps the clamped step.
            if (EvDistance(B, P) < EvDistance(A, P)) {
                un = ag;
                vn = av;
            }
        }
        // The parameter step is turned into a length in space through the tangents, so dEps1
        // serves as a distance here as well. The new parameters are not evaluated on this exit;
        // the outputs hold the best point already met.
        if (EvLength(EvCombine(un - u, Su, vn - v, Sv)) <= dEps1 && st_AtBest(dr, dBest, dEps1))
            return 0;
        u = un;
        v = vn;
    }
    EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
    return 1;
}

// ---- curve sampling cache

bool st_InBox(double* const* ppdBox, const EvPoint3& P, double w)
{
    return P.x >= ppdBox[0][0] - w && P.x <= ppdBox[1][0] + w && P.y >= ppdBox[0][1] - w &&
           P.y <= ppdBox[1][1] + w && P.z >= ppdBox[0][2] - w && P.z <= ppdBox[1][2] + w;
}

// Interior samples for each of k segments: fewer as k grows, more for high degree and, up to ten
// segments, for rational curves. A rational cubic with two segments gets 4·1 + 2·1 + 21 = 27.
// Degree 1 needs just one, as its segments are straight.
int32_t st_SamplesPerSegment(int32_t k, int p, bool bRational)
{
    if (p == 1)
        return 1;
    const int32_t p3 = p / 3, r = bRational ? 1 : 0;
    if (k <= 2)
        return 4 * p3 + 2 * r + 21;
    if (k <= 4)
        return 2 * p3 + 2 * r + 13;
    if (k <= 10)
        return 2 * p3 + 2 * r + 7;
    if (k <= 18)
        return 2 * p3 + 5;
    return p < 4 ? 3 : 5;
}

// Prepares boxes, centroids and breakpoints but evaluates no samples; st_EvaluateSegment does that
// on demand. The cache is written only after every allocation has succeeded, so a failed fill
// leaves k negative and the next call tries again.
EvStatus st_FillCache(const EvCurve* pz, EvCurveSampleCache* pzCache, EvBlockPool* pzPool)
{
    const int p = pz->p;
    const double* U = pz->pzKnot->adKnot;
    const int32_t m = pz->pzKnot->m;
    const int32_t k = EvSpanCount(pz->pzKnot, pz->p);
    if (k < 1) {
        EvSetError(EV_ERR_SIZES, "N_GPRGCP");
        return 1;
    }
    const int32_t q = st_SamplesPerSegment(k, p, EvIsRationalCurve(pz));
    // Keeps the highest sample index (q + 1)·k, and the count one above it, within int32_t.
    if (k > (INT32_MAX - 1) / (q + 1)) {
        EvSetError(EV_ERR_SIZES, "N_GPRGCP");
        return 1;
    }
    // The allocators take highest indices, not counts: adStart gets k because it holds k + 1
    // breakpoints. Each call runs only if the one before succeeded, so testing the last pointer
    // covers them all.
    double*** pppdBox = S_GETR3D(k - 1, 1, 2, pzPool);
    double* adStart = pppdBox != nullptr ? S_GETR1D(k, pzPool) : nullptr;
    EvPoint3* pzCentroid = adStart != nullptr ? S_GETP1D(k - 1, pzPool) : nullptr;
    EvPoint3* pzSample = pzCentroid != nullptr ? S_GETP1D((q + 1) * k, pzPool) : nullptr;
    int16_t* aiEvaluated = pzSample != nullptr ? S_GETF1D(k - 1, pzPool) : nullptr;
    if (aiEvaluated == nullptr)
        return 1;
    const EvWeightedPoint* Pw = pz->pzPolygon->pzPoint;
    int32_t j = 0;
    for (int32_t s = p; s < m - p && j < k; ++s) {
        // A repeated knot makes an interval of zero length, which carries no segment.
        if (U[s] == U[s + 1])
            continue;
        adStart[j] = U[s];
        EvPoint3 c = {0, 0, 0};
        // Only control points s - p to s shape the curve on this interval. With positive weights
        // the segment lies in their convex hull, and so inside this box, which is what lets
        // distant segments be skipped.
        for (int32_t i = s - p; i <= s; ++i) {
            const EvPoint3 x = EvToCartesian(Pw[i]);
            const double a[3] = {x.x, x.y, x.z};
            for (int d = 0; d < 3; ++d) {
                if (i == s - p || a[d] < pppdBox[j][0][d])
                    pppdBox[j][0][d] = a[d];
                if (i == s - p || a[d] > pppdBox[j][1][d])
                    pppdBox[j][1][d] = a[d];
            }
            c = EvAdd(c, x);
        }
        pzCentroid[j] = EvScale(1.0 / (p + 1), c);
        aiEvaluated[j] = 0;
        ++j;
    }
    // Closes the last segment, so adStart[j + 1] is valid for every j below k.
    adStart[k] = U[m - p];
    pzCache->k = k;
    pzCache->q = q;
    pzCache->pppdBox = pppdBox;
    pzCache->adStart = adStart;
    pzCache->pzCentroid = pzCentroid;
    pzCache->pzSample = pzSample;
    pzCache->aiEvaluated = aiEvaluated;
    return 0;
}

// The samples of segment j; an end shared with an evaluated neighbour is
// there already.
EvStatus st_EvaluateSegment(const EvCurve* pz, EvCurveSampleCache* pzC, int32_t j)
{
    if (pzC->aiEvaluated[j] != 0)
        return 0;
    // Segment j owns samples q1·j to q1·(j + 1), and neighbours share the sample between them.
    // With q = 3 and two segments the indices run from 0 to 8, and sample 4 belongs to both.
    const int32_t q1 = pzC->q + 1;
    const double t0 = pzC->adStart[j], t1 = pzC->adStart[j + 1];
    for (int32_t i = 0; i <= q1; ++i) {
        if (i == 0 && j > 0 && pzC->aiEvaluated[j - 1] != 0)
            continue;
        if (i == q1 && j + 1 < pzC->k && pzC->aiEvaluated[j + 1] != 0)
            continue;
        // The last sample takes the breakpoint itself, not a rounded interpolation of it.
        const double t = i == q1 ? t1 : t0 + i * (t1 - t0) / q1;
        if (N_CUREVN(pz, t, 1, &pzC->pzSample[q1 * j + i]) != 0)
            return 1;
    }
    // Set only after every sample succeeded, so a segment that failed part way is evaluated again.
    pzC->aiEvaluated[j] = 1;
    return 0;
}

// A distance with its index in pzSample; index -1 with distance DBL_MAX marks an empty slot.
struct NearSample {
    double d;
    int32_t idx;
};

// The three nearest samples, nearest first; a sample seen twice counts once.
void st_Remember(NearSample a[3], double d, int32_t idx)
{
    // Needed because adjoining segments share a sample, which would otherwise take two places. A
    // sample already pushed out cannot return, as it is no nearer than the third.
    for (int c = 0; c < 3; ++c)
        if (a[c].idx == idx)
            return;
    if (d < a[0].d) {
        a[2] = a[1];
        a[1] = a[0];
        a[0] = {d, idx};
    } else if (d < a[1].d) {
        a[2] = a[1];
        a[1] = {d, idx};
    } else if (d < a[2].d) {
        a[2] = {d, idx};
    }
}

EvStatus st_ScanSegment(const EvCurve* pz, EvCurveSampleCache* pzC, int32_t j, const EvPoint3& P, NearSample a[3])
{
    if (st_EvaluateSegment(pz, pzC, j) != 0)
        return 1;
    const int32_t q1 = pzC->q + 1;
    for (int32_t i = 0; i <= q1; ++i) {
        const int32_t idx = q1 * j + i;
        st_Remember(a, EvDistance(pzC->pzSample[idx], P), idx);
    }
    return 0;
}

// A sample index as a parameter; a segment end is its knot exactly.
double st_SampleParameter(const EvCurveSampleCache& z, int32_t idx)
{
    const int32_t q1 = z.q + 1;
    // A shared index is assigned to the segment that ends there. With q1 = 4, index 4 gives j = 0
    // and returns adStart[1], while index 5 gives j = 1 and lies a quarter of the way into that
    // segment.
    const int32_t j = idx == 0 ? 0 : (idx + q1 - 1) / q1 - 1;
    if (idx == q1 * (j + 1))
        return z.adStart[j + 1];
    return z.adStart[j] + (z.adStart[j + 1] - z.adStart[j]) * (idx - q1 * j) / q1;
}

// ---- surface sampling

constexpr double kEvenFractions[] = {0.0, 0.06, 0.17, 0.28, 0.39, 0.5, 0.61, 0.72, 0.83, 0.94};
constexpr double kThirds[] = {0.0, 0.3333333, 0.6666667};
// Stops short of 1 because the next interval supplies that value as its own 0.
constexpr double kSampleFractions[] = {0.0, 0.05, 0.25, 0.5, 0.75, 0.95};

// The breakpoints of one direction of a patch and six samples in each of
// their intervals, the last breakpoint appended.
EvStatus st_SampleValues(const EvKnotVector* pzKnot, int16_t p, double** padSample, int32_t* pnLast,
                         EvBlockPool* pzPool)
{
    double a = 0, b = 0;
    st_Domain(pzKnot, p, &a, &b);
    const double dRange = b - a;
    const double* U = pzKnot->adKnot;
    const int32_t m = pzKnot->m;
    const int32_t nSpans = EvSpanCount(pzKnot, p);
    // With more than nine spans, ten fixed intervals replace the knots, which bounds the number of
    // samples.
    bool bEven = nSpans > 9;
    if (nSpans >= 3 && nSpans <= 9) {
        double dGap = 0.0, dPrev = a;
        for (int32_t s = p + 1; s <= m - p; ++s)
            if (U[s] != dPrev) {
                dGap = std::max(dGap, U[s] - dPrev);
                dPrev = U[s];
            }
        // Three to nine spans normally use their knots, unless one span is too wide to be covered
        // well. With three spans, one filling half the domain gives 0.5 / 4 = 0.125 > 0.1, so the
        // fixed intervals are used.
        bEven = dGap / (nSpans + 1) > 0.1 * dRange;
    }
    double* adBreak = S_GETR1D(std::max<int32_t>(nSpans, 10) + 1, pzPool);
    if (adBreak == nullptr)
        return 1;
    int32_t n = 0;
    if (nSpans <= 2) {
        for (double f : kThirds)
            adBreak[n++] = a + dRange * f;
    } else if (bEven) {
        for (double f : kEvenFractions)
            adBreak[n++] = a + dRange * f;
    } else {
        adBreak[n++] = a;
        for (int32_t s = p + 1; s < m - p; ++s)
            if (U[s] - adBreak[n - 1] > 1e-6 && b - U[s] > 1e-6)
                adBreak[n++] = U[s];
    }
    adBreak[n++] = b;
    // The highest index, not the count: four breakpoints make 3·6 = 18, hence 19 values.
    const int32_t nLast = 6 * (n - 1);
    double* adSample = S_GETR1D(nLast, pzPool);
    if (adSample == nullptr)
        return 1;
    int32_t c = 0;
    for (int32_t k = 0; k + 1 < n; ++k)
        for (double f : kSampleFractions)
            adSample[c++] = adBreak[k] + f * (adBreak[k + 1] - adBreak[k]);
    adSample[c] = adBreak[n - 1];
    *padSample = adSample;
    *pnLast = nLast;
    return 0;
}

// The nearest sample so far, carried from patch to patch; the DBL_MAX default lets any finite
// distance win.
struct SurfaceHit {
    double d = DBL_MAX;
    double u = 0.0;
    double v = 0.0;
};

// The 2f + 1 fine values from s[i - 1] over s[i] to s[i + 1].
int st_FineValues(const double* s, int32_t i, bool bDense, double* adFine)
{
    const int f = bDense ? 8 : 4;
    for (int k = 0; k < f; ++k) {
        const double x = static_cast<double>(k) / f;
        adFine[k] = s[i - 1] + x * (s[i] - s[i - 1]);
        adFine[f + k] = s[i] + x * (s[i + 1] - s[i]);
    }
    adFine[2 * f] = s[i + 1];
    return f;
}

// Coarse and fine sampling of one patch; *pzHit becomes the nearest sample
// when it is strictly nearer.
EvStatus st_SamplePatch(const EvSurface* pz, const EvPoint3& P, SurfaceHit* pzHit, bool* pbHit)
{
    EvScopedPool zScratch;
    double *su = nullptr, *sv = nullptr;
    int32_t nu = 0, nv = 0;
    if (st_SampleValues(pz->pzKnotU, pz->pu, &su, &nu, zScratch.Get()) != 0 ||
        st_SampleValues(pz->pzKnotV, pz->pv, &sv, &nv, zScratch.Get()) != 0)
        return 1;
    auto distance = [&](double u, double v, double* pd) -> EvStatus {
        EvPoint3 S;
        if (N_SUREVN(pz, u, v, 1, 1, &S) != 0)
            return 1;
        *pd = EvDistance(S, P);
        return 0;
    };
    double dCoarse = DBL_MAX;
    int32_t ci = 1, cj = 1;
    // The first and last values are left out, so the winning indices always have the neighbours
    // st_FineValues reads.
    for (int32_t i = 1; i < nu; ++i)
        for (int32_t j = 1; j < nv; ++j) {
            double d = 0.0;
            if (distance(su[i], sv[j], &d) != 0)
                return 1;
            if (d < dCoarse) {
                dCoarse = d;
                ci = i;
                cj = j;
            }
        }
    const bool bRational = EvIsRationalSurface(pz);
    double adU[17], adV[17];
    const int fu = st_FineValues(su, ci, bRational && pz->pu > 1, adU);
    const int fv = st_FineValues(sv, cj, bRational && pz->pv > 1, adV);
    double dFine = DBL_MAX;
    int bi = fu, bj = fv;
    // Every second fine value is tried first; the odd ones are then visited only around the
    // winner, which saves most of the evaluations.
    for (int i = 2; i <= 2 * fu - 2; i += 2)
        for (int j = 2; j <= 2 * fv - 2; j += 2) {
            double d = 0.0;
            if (distance(adU[i], adV[j], &d) != 0)
                return 1;
            if (d < dFine) {
                dFine = d;
                bi = i;
                bj = j;
            }
        }
    // The centre is fixed here because bi and bj may change while its eight neighbours are tried.
    const int ri = bi, rj = bj;
    for (int i = ri - 1; i <= ri + 1; ++i)
        for (int j = rj - 1; j <= rj + 1; ++j) {
            if ((i == ri && j == rj) || i < 0 || j < 0 || i > 2 * fu || j > 2 * fv)
                continue;
            double d = 0.0;
            if (distance(adU[i], adV[j], &d) != 0)
                return 1;
            if (d < dFine) {
                dFine = d;
                bi = i;
                bj = j;
            }
        }
    if (dFine < pzHit->d) {
        pzHit->d = dFine;
        pzHit->u = adU[bi];
        pzHit->v = adV[bj];
        *pbHit = true;
    }
    return 0;
}

// Small surfaces are sampled whole rather than cut into patches.
bool st_IsSmall(const EvSurface* pz)
{
    // A direction passes with at most 10 spans or degree at most 2, and also a single span or
    // degree at most 4. Fifty quadratic spans pass; twelve cubic spans do not.
    const int32_t su = EvSpanCount(pz->pzKnotU, pz->pu), sv = EvSpanCount(pz->pzKnotV, pz->pv);
    return (su <= 10 || pz->pu <= 2) && (sv <= 10 || pz->pv <= 2) && (su <= 1 || pz->pu <= 4) &&
           (sv <= 1 || pz->pv <= 4);
}

} // namespace

// Must run before a cache is first used: the negative k is what tells N_GPRGCP to fill it. Its
// arrays belong to the pool passed there, so the cache must not outlive that pool.
void EvInitCurveSampleCache(EvCurveSampleCache* pzCache)
{
    *pzCache = {-1, 0, nullptr, nullptr, nullptr, nullptr, nullptr};
}

void EvInitSurfacePatchCache(EvSurfacePatchCache* pzCache)
{
    *pzCache = {nullptr, -1, -1};
}

// Newton on C'·(C - P) = 0, kept inside the domain by wrapping on a closed curve and clamping on
// an open one. *pu and *pzPoint hold the nearest iterate even when the status is nonzero, once the
// first evaluation has succeeded.
EvStatus N_GPRPIN(const EvCurve* pzCurve, const EvPoint3* pzP, double u0, double dEps1, double dEps2, double* pu,
                  EvPoint3* pzPoint)
{
    static const char* const acTag = "N_GPRPIN";
    if (!st_ValidCurve(pzCurve) || pzP == nullptr) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    const EvPoint3 P = *pzP;
    const bool bClosed = N_CURCLS(pzCurve) != 0;
    double a = 0, b = 0;
    st_Domain(pzCurve->pzKnot, pzCurve->p, &a, &b);
    const double L = b - a;
    double dBest = DBL_MAX, u = u0;
    int nHuge = 0;
    const int32_t nLimit = EvGetSettings().nIterLimit;
    for (int32_t it = 0; it < nLimit; ++it) {
        EvPoint3 D[3];
        if (N_CURDER(pzCurve, u, 1, 2, D) != 0)
            return 1;
        const EvPoint3 r = EvSub(D[0], P);
        const double dr = EvLength(r);
        if (dr < dBest) {
            dBest = dr;
            *pu = u;
            *pzPoint = D[0];
        }
        if (dr <= dEps1)
            return 0;
        const double dCr = EvDot(D[1], r), dLen = EvLength(D[1]);
        if (st_Fails(dCr, dr * dLen)) {
            EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
            return 1;
        }
        if (std::fabs(dCr) / (dr * dLen) <= dEps2 && st_AtBest(dr, dBest, dEps1))
            return 0;
        // The derivative of C'·(C - P) with respect to u, namely |C'|² + C''·(C - P).
        const double dDen = dLen * dLen + EvDot(D[2], r);
        if (st_Fails(dCr, dDen)) {
            EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
            return 1;
        }
        double un = u - dCr / dDen;
        bool bRefused = false;
        if (bClosed) {
            // Steps across the seam come back by whole periods; a step of a
            // hundred periods or more is not taken.
            bool bHuge = false;
            if (un < a) {
                if (a - un < 100.0 * L)
                    un += std::ceil((a - un) / L) * L;
                else
                    bHuge = true;
            } else if (un > b) {
                if (un - b < 100.0 * L)
                    un -= std::ceil((un - b) / L) * L;
                else
                    bHuge = true;
            } else if (!(un >= a && un <= b)) {
                bHuge = true;
            }
            if (bHuge) {
                // Two refused steps in a row are tolerated and the third ends the run; any
                // accepted step resets the count.
                if (nHuge > 1) {
                    EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
                    return 1;
                }
                ++nHuge;
                un = u;
                bRefused = true;
            } else {
                nHuge = 0;
            }
        }
        un = std::min(std::max(un, a), b);
        // A refused step has length 0 but is no convergence.
        if (!bRefused && std::fabs((un - u) * dLen) <= dEps1 && st_AtBest(dr, dBest, dEps1))
            return 0;
        u = un;
    }
    EvSetError(EV_ERR_NO_CONVERGENCE, acTag);
    return 1;
}

EvStatus N_GPRSIN(const EvSurface* pzSurface, const EvPoint3* pzP, double u0, double v0, double dEps1, double dEps2,
                  double* pu, double* pv, EvPoint3* pzPoint)
{
    if (!st_ValidSurface(pzSurface) || pzP == nullptr) {
        EvSetError(EV_ERR_SIZES, "N_GPRSIN");
        return 1;
    }
    return st_SurfaceInversion(pzSurface, N_SURCLS(pzSurface, 1) != 0, N_SURCLS(pzSurface, 2) != 0, *pzP, u0, v0,
                               dEps1, dEps2, pu, pv, pzPoint);
}

// Takes the closedness from the caller, which saves the two N_SURCLS tests of the other overload.
// With both flags 0 the steps are clamped at the borders.
EvStatus N_GPRSIN(const EvSurface* pzSurface, int16_t bClosedU, int16_t bClosedV, const EvPoint3* pzP, double u0,
                  double v0, double dEps1, double dEps2, double* pu, double* pv, EvPoint3* pzPoint)
{
    if (pzP == nullptr) {
        EvSetError(EV_ERR_SIZES, "N_GPRSIN");
        return 1;
    }
    return st_SurfaceInversion(pzSurface, bClosedU != 0, bClosedV != 0, *pzP, u0, v0, dEps1, dEps2, pu, pv, pzPoint);
}

// A negative dRadius searches without limit; otherwise only points within dRadius count as found.
// If no box reaches P, it returns 0 with *pbFound 0 and leaves *pu and *pzPoint unset. A filled
// cache is taken to belong to this curve and is not compared with it.
EvStatus N_GPRGCP(const EvCurve* pzCurve, const EvPoint3* pzP, double dRadius, double dEps1, double dEps2,
                  EvCurveSampleCache* pzCache, EvBlockPool* pzCachePool, double* pu, EvPoint3* pzPoint,
                  int16_t* pbFound)
{
    static const char* const acTag = "N_GPRGCP";
    if (!st_ValidCurve(pzCurve) || pzP == nullptr || pbFound == nullptr) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    *pbFound = 0;
    const EvPoint3 P = *pzP;
    EvScopedPool zScratch;
    EvCurveSampleCache zLocal;
    EvInitCurveSampleCache(&zLocal);
    // The caller's cache is used only together with a pool to hold its arrays; otherwise
    // everything lives in scratch storage for this call.
    EvCurveSampleCache* pzC = pzCache != nullptr && pzCachePool != nullptr ? pzCache : &zLocal;
    if (pzC->k < 0 && st_FillCache(pzCurve, pzC, pzC == &zLocal ? zScratch.Get() : pzCachePool) != 0)
        return 1;
    const int32_t k = pzC->k;
    int16_t* aiCandidate = S_GETF1D(k - 1, zScratch.Get());
    if (aiCandidate == nullptr)
        return 1;

    // Segments by the distance of their centroids; with a radius, only those
    // whose box reaches P.
    int32_t iBest = -1, iSecond = -1;
    double dBest = DBL_MAX, dSecond = DBL_MAX;
    for (int32_t j = 0; j < k; ++j) {
        aiCandidate[j] = dRadius < 0.0 || st_InBox(pzC->pppdBox[j], P, dRadius) ? 1 : 0;
        if (aiCandidate[j] == 0)
            continue;
        // Squared distances suffice, since only their order matters.
        const double d = EvDistanceSquared(pzC->pzCentroid[j], P);
        if (d < dBest) {
            iSecond = iBest;
            dSecond = dBest;
            iBest = j;
            dBest = d;
        } else if (d < dSecond) {
            iSecond = j;
            dSecond = d;
        }
    }
    if (iBest < 0)
        return 0;

    NearSample aNear[3] = {{DBL_MAX, -1}, {DBL_MAX, -1}, {DBL_MAX, -1}};
    // The segments with the two nearest centroids go first, so that a small distance is known
    // before the others are tested against it.
    for (int32_t j : {iBest, iSecond}) {
        if (j < 0)
            continue;
        if (st_ScanSegment(pzCurve, pzC, j, P, aNear) != 0)
            return 1;
        aiCandidate[j] = 0;
    }
    for (int32_t j = 0; j < k; ++j) {
        if (aiCandidate[j] == 0)
            continue;
        // If P lies outside the box widened by the nearest distance so far, no point of the
        // segment can be nearer.
        if (dRadius < 0.0 && !st_InBox(pzC->pppdBox[j], P, aNear[0].d))
            continue;
        if (st_ScanSegment(pzCurve, pzC, j, P, aNear) != 0)
            return 1;
    }

    // Newton from the nearest samples, five steps each; the winner gets a
    // full run when its short one did not converge.
    const int nStarts = aNear[2].idx > 0 ? 3 : aNear[1].idx >= 0 ? 2 : 1;
    double au[3] = {0, 0, 0};
    EvPoint3 aPoint[3];
    EvStatus aiStatus[3] = {1, 1, 1};
    {
        IterationLimitScope zLimit(5);
        for (int c = 0; c < nStarts; ++c) {
            // Parameter and point are preset to the sample, so a run that fails at its first
            // evaluation still leaves a valid pair to compare.
            au[c] = st_SampleParameter(*pzC, aNear[c].idx);
            aPoint[c] = pzC->pzSample[aNear[c].idx];
            aiStatus[c] = N_GPRPIN(pzCurve, &P, au[c], dEps1, dEps2, &au[c], &aPoint[c]);
        }
    }
    double ad[3] = {DBL_MAX, DBL_MAX, DBL_MAX};
    for (int c = 0; c < nStarts; ++c)
        ad[c] = EvDistance(aPoint[c], P);
    int w = 0;
    if (nStarts == 3 && ad[2] < ad[0] && ad[2] < ad[1])
        w = 2;
    else if (nStarts >= 2 && ad[1] <= ad[0])
        w = 1;
    double u = au[w];
    EvPoint3 C = aPoint[w];
    EvStatus iStatus = aiStatus[w];
    // Continues from the nearest point of the short run, now under the normal limit because zLimit
    // has gone out of scope.
    if (iStatus != 0)
        iStatus = N_GPRPIN(pzCurve, &P, au[w], dEps1, dEps2, &u, &C);
    *pu = u;
    *pzPoint = C;
    if (dRadius < 0.0) {
        *pbFound = 1;
        return iStatus;
    }
    // Within the radius the point counts as found even if Newton did not converge. Beyond it
    // *pbFound stays 0, though *pu and *pzPoint are filled.
    if (EvDistance(C, P) <= dRadius) {
        *pbFound = 1;
        return 0;
    }
    return iStatus;
}

// *pu and *pv are input and output. If both are at least 0 they are the start and sampling is
// skipped; a negative value or NaN in either one starts the search.
EvStatus N_GPRSCP(const EvSurface* pzSurface, const EvPoint3* pzP, int16_t bClosedU, int16_t bClosedV, double dEps1,
                  double dEps2, double* pu, double* pv, EvSurfacePatchCache* pzCache, EvBlockPool* pzCachePool,
                  EvPoint3* pzPoint)
{
    static const char* const acTag = "N_GPRSCP";
    if (!st_ValidSurface(pzSurface) || pzP == nullptr || pu == nullptr || pv == nullptr) {
        EvSetError(EV_ERR_SIZES, acTag);
        return 1;
    }
    const EvPoint3 P = *pzP;
    double u = *pu, v = *pv;
    if (!(u >= 0.0 && v >= 0.0)) {
        EvScopedPool zScratch;
        EvSurface*** pppzPatch = nullptr;
        int32_t nLastU = -1, nLastV = -1;
        if (pzCache != nullptr && pzCache->pppzPatch != nullptr) {
            pppzPatch = pzCache->pppzPatch;
            nLastU = pzCache->nLastU;
            nLastV = pzCache->nLastV;
        } else if (!st_IsSmall(pzSurface)) {
            // Patches meant for the cache go into the caller's pool to survive this call; others
            // live in zScratch and are used only inside this block.
            const bool bKeep = pzCache != nullptr && pzCachePool != nullptr;
            EvSurface*** pppz = nullptr;
            int32_t nu = -1, nv = -1;
            // A surface that cannot be cut is sampled whole.
            if (N_TOOSDC(pzSurface, &pppz, &nu, &nv, bKeep ? pzCachePool : zScratch.Get()) == 0) {
                pppzPatch = pppz;
                nLastU = nu;
                nLastV = nv;
                if (bKeep)
                    *pzCache = {pppz, nu, nv};
            }
        }
        const bool bWhole = pppzPatch == nullptr;
        const int32_t nRows = bWhole ? 1 : nLastU + 1, nCols = bWhole ? 1 : nLastV + 1;
        auto patch = [&](int32_t i, int32_t j) -> const EvSurface* {
            return bWhole ? pzSurface : pppzPatch[i][j];
        };
        const bool bBoxes = nRows * nCols > 1;
        double** ppdBox = nullptr;
        if (bBoxes) {
            ppdBox = S_GETR2D(nRows * nCols - 1, 5, zScratch.Get());
            if (ppdBox == nullptr)
                return 1;
            for (int32_t i = 0; i < nRows; ++i)
                for (int32_t j = 0; j < nCols; ++j) {
                    EvBox z;
                    if (EvNetBox(patch(i, j), &z) != 0)
                        return 1;
                    std::copy(z.ad, z.ad + 6, ppdBox[i * nCols + j]);
                }
        }
        SurfaceHit zHit;
        double dEnd = 0.0;
        // The domain start is the fallback if no sample yields a usable distance.
        st_Domain(pzSurface->pzKnotU, pzSurface->pu, &zHit.u, &dEnd);
        st_Domain(pzSurface->pzKnotV, pzSurface->pv, &zHit.v, &dEnd);
        int32_t iHit = 0, jHit = 0;
        // The box margin grows tenfold per attempt until a patch is reached;
        // once it is no longer finite every patch counts.
        double e = EvGetSettings().dDistTol;
        for (bool bDone = false; !bDone;) {
            e *= 10.0;
            const bool bAll = !bBoxes || !(e < 1e300);
            for (int32_t i = 0; i < nRows; ++i)
                for (int32_t j = 0; j < nCols; ++j) {
                    if (!bAll) {
                        const double* z = ppdBox[i * nCols + j];
                        if (!(P.x >= z[0] - e && P.x <= z[1] + e && P.y >= z[2] - e && P.y <= z[3] + e &&
                              P.z >= z[4] - e && P.z <= z[5] + e))
                            continue;
                    }
                    // Ends the widening but not the current round: every other patch whose box
                    // holds P at this margin is sampled too, and the nearest hit wins.
                    bDone = true;
                    bool bHit = false;
                    if (st_SamplePatch(patch(i, j), P, &zHit, &bHit) != 0)
                        return 1;
                    if (bHit) {
                        iHit = i;
                        jHit = j;
                    }
                }
        }
        u = zHit.u;
        v = zHit.v;
        // Refines on the patch first, clamped to its borders. The resulting u and v then start the
        // run on the whole surface, so the patches must keep the parameters of the surface.
        if (bBoxes) {
            double uu = u, vv = v;
            EvPoint3 S;
            // Only the start matters here: a patch run that stops short still
            // leaves its nearest point.
            (void)N_GPRSIN(patch(iHit, jHit), 0, 0, &P, u, v, dEps1, dEps2, &uu, &vv, &S);
            u = uu;
            v = vv;
        }
    }
    double uu = u, vv = v;
    const EvStatus iStatus = N_GPRSIN(pzSurface, bClosedU, bClosedV, &P, u, v, dEps1, dEps2, &uu, &vv, pzPoint);
    *pu = uu;
    *pv = vv;
    return iStatus;
}
