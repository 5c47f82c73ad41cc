/*
 * Samples a curve against two surfaces, giving for each sample the curve parameter, the curve
 * point and its foot on either surface as (u, v) and as a point. Base samples are laid out over
 * the curve's knot spans and projected onto surface 1; a walk then projects them onto surface 2
 * and inserts further samples where neighbouring feet lie two or more knot spans apart.
 * Projections are seeded with the previous sample's (u, v), so samples must be handled in curve
 * order. The base stage can be handed to the caller and passed back in to skip it. The shorter
 * entry points all end in the longest overload.
 */
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"

#include "vuq_geometry/interface/query/surface/gm_CalcNbfMaxCurvature.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/query/curve/gm_ReSetKnot.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_RecoverPntSrfChk.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* const s_acMain = "gm_CreateSamplingPointsForG1Continuity4";
const double s_dPi = 3.14159265358979323846;
// The turn of the normal (radians) over one point tolerance beyond which a
// surface counts as curved within the point tolerance: a curvature radius
// under ten point tolerances.
const double s_dCurvedWithinPointTol = 0.1;
// The smallest point tolerance the precise projection goes down to.
const double s_dSmallestPointTol = 1e-7;
const int AX_TOL_ANGLE = 3;
const int AX_TOL_SAMPLING_DISTANCE = 11;

// One static shared by all calls. st_SamplesPerSpan reads it both for the base samples and for the
// inserted ones, so changing it alters both densities from then on.
int s_bDenseSampling = 1;

// A failure past the input checks: recorded with the callee and the line,
// only when the debug level asks for it.
int st_Fail(const char* acName, int iCode, const char* acCallee, int iLine)
{
    // At debug level 0 nothing is pushed and the return code alone reports the failure.
    if (ax_GetDebugLevel() > 0) {
        char ac[256];
        std::snprintf(ac, sizeof ac, "%s,[%s],[%d]", acCallee, __FILE__, iLine);
        erPush(acName, static_cast<uint32_t>(iCode), ac);
    }
    return iCode;
}
// A macro so that __LINE__ is the line of the failing call and not one inside st_Fail.
#define ST_FAIL(name, code, callee) st_Fail((name), (code), (callee), __LINE__)

// An ax_calloc block of doubles, freed unless handed out.
class st_Doubles {
public:
    st_Doubles() = default;
    // Not copyable, because two owners of one block would both free it.
    st_Doubles(const st_Doubles&) = delete;
    st_Doubles& operator=(const st_Doubles&) = delete;
    ~st_Doubles() { Free(); }
    bool Allocate(size_t n)
    {
        // The old block goes first, so allocating again does not leak it; its contents are lost
        // even when the new allocation fails.
        Free();
        void* pv = nullptr;
        return ax_calloc(n, sizeof(double), &pv) == 0 && (m_p = static_cast<double*>(pv)) != nullptr;
    }
    double* Get() const { return m_p; }
    // Gives st_ExpandDoubleArray the pointer itself, so that it can free the old block and put the
    // grown one in its place, still owned by this object.
    double*& Ref() { return m_p; }
    // Ownership passes to whoever takes the pointer; the destructor then finds null and has
    // nothing of its own left to free.
    double* Release()
    {
        double* p = m_p;
        m_p = nullptr;
        return p;
    }
    // Into *pp when the caller asked for it, else freed.
    void HandOut(double** pp)
    {
        if (pp != nullptr)
            *pp = Release();
        else
            Free();
    }

private:
    void Free()
    {
        // ax_free wants the address of a void pointer, which &m_p is not, hence the local copy.
        // m_p has to be nulled separately, or the destructor would free the same block again.
        void* pv = m_p;
        ax_free(&pv);
        m_p = nullptr;
    }
    double* m_p = nullptr;
};

// The thread's projection tolerance, put back as it was on every way out.
class st_ProjectionTolerance {
public:
    // The raw value is kept, even an unset one, so that the destructor restores exactly what was
    // there. Current() applies the fallback without storing it.
    st_ProjectionTolerance() : m_dKeep(zbGetProjectionSettings()->tol) {}
    ~st_ProjectionTolerance() { zbGetProjectionSettings()->tol = m_dKeep; }
    st_ProjectionTolerance(const st_ProjectionTolerance&) = delete;
    st_ProjectionTolerance& operator=(const st_ProjectionTolerance&) = delete;
    // An unset tolerance means the point tolerance.
    double Current() const { return m_dKeep > 0.0 ? m_dKeep : zbGetThreadTol()->pnttol; }
    void Set(double d) { zbGetProjectionSettings()->tol = d; }

private:
    double m_dKeep;
};

int st_SamplesPerSpan(int32_t iOrder)
{
    // Order 4 gives 8 samples per span when dense and 2 when not.
    return s_bDenseSampling != 0 ? 2 * iOrder : 2;
}

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Angle(const double a[3], const double b[3])
{
    // The result is in radians from 0 to pi. A vector of zero length gives 0 instead of a division
    // by zero, and the clamp is needed because rounding can push the quotient just past 1, where
    // acos returns NaN.
    const double d = std::sqrt(st_Dot(a, a) * st_Dot(b, b));
    return d > 0.0 ? std::acos(std::clamp(st_Dot(a, b) / d, -1.0, 1.0)) : 0.0;
}

// Grows *ppd to nNew doubles keeping the first nKeep; a smaller nNew
// leaves it.
int st_ExpandDoubleArray(size_t nKeep, size_t nNew, double** ppd)
{
    if (ppd == nullptr)
        return ax_Fail("st_ExpandDoubleArray", 1, "NULL Input");
    // A null *ppd is allocated even when nNew does not exceed nKeep, so success leaves a block
    // behind in either case.
    if (nNew <= nKeep && *ppd != nullptr)
        return 0;
    // The new block is obtained before the old one is touched, so a failed allocation leaves the
    // caller's pointer and data as they were.
    void* pv = nullptr;
    if (ax_calloc(nNew, sizeof(double), &pv) != 0 || pv == nullptr)
        return ST_FAIL("st_ExpandDoubleArray", 10, "ax_calloc");
    if (*ppd != nullptr)
        std::memcpy(pv, *ppd, std::min(nKeep, nNew) * sizeof(double));
    void* pvOld = *ppd;
    ax_free(&pvOld);
    *ppd = static_cast<double*>(pv);
    return 0;
}

// The projection made precise on curved parts: far from a curved surface a
// foot good to the point tolerance can be off by more than the angle
// tolerance allows, so it is projected again with a hundredth of the
// curvature radius times that angle as the projection tolerance.
int st_SfPrp1_Precisely(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, const double adP[3],
                        const double adStart[2], double adFoot[3], double adUv[2], double* pdDist, int* piState,
                        int* piPrecise, GM_SFPRP_REFERENCE* pzReference)
{
    double adCalc[3] = {adTol[0], adTol[1], adTol[2]};
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    // The values from ax_GetTol take precedence over the caller's. If that call fails, its error
    // entries are dropped and all three values are copied again, since adCalc may have been partly
    // overwritten.
    if (ax_GetTol(adCalc) != 0) {
        erClearTo(nKeep);
        std::copy(adTol, adTol + 3, adCalc);
    }
    gmThreadTolerances zThread;
    if (!zThread.Set(adCalc))
        return 1;
    // Created before the first projection, so every return from here on restores the projection
    // tolerance, whether or not Set was called.
    st_ProjectionTolerance zPrecision;
    // The reference holds only the surface made ready, so reusing it never
    // changes a foot; it is reused whatever the precise flag says.
    double u = 0.0, v = 0.0, d = 0.0;
    // The first foot goes straight into adFoot and its state into piState. The second pass below
    // therefore has to overwrite them only when it does better, and doing nothing is the fallback.
    if (gm_SfPrp1_2(pzSurface, adP, adStart[0], adStart[1], 1, pzReference, adFoot, &u, &v, &d, piState, nullptr,
                    pzReference) != 0)
        return 2;
    if (piPrecise != nullptr)
        *piPrecise = 1;
    // Starts negative and the return code is not looked at: if the call sets nothing, the test
    // below fails and the first foot stands.
    double dK = -1.0;
    gm_CalcNbfMaxCurvatureFor1Point(adCalc, pzSurface, u, v, &dK);
    if (dK > adCalc[1]) {
        // The angle is in degrees and is turned into radians here. For 0.5 degrees and dK = 0.1
        // (radius 10), r = 0.008727 * 0.01 / 0.1, about 0.00087.
        const double r = dAngle * s_dPi / 180.0 * 0.01 / dK;
        // A second pass is made only if r is finer than the tolerance in force, smaller than the
        // distance just found, and still above adCalc[1].
        if (adCalc[1] < r && r < d && r < zPrecision.Current()) {
            zPrecision.Set(r);
            // The local iteration stops within the point tolerance. On a
            // surface curved within a few point tolerances (a rounding
            // narrower than one keeps a foot anywhere across its arc) that
            // goes down too, as far as the library takes it (the underflow
            // below its square, 1e-7 at least); where it refuses, and
            // elsewhere, the foot stays as the point tolerance leaves it.
            const double dFine = std::max({r, std::sqrt(adCalc[1]), s_dSmallestPointTol});
            // Declared outside the if so that the object is still alive during the second
            // projection.
            gmThreadTolerances zFine;
            if (dFine < adCalc[0] && adCalc[0] * dK > s_dCurvedWithinPointTol) {
                // The third tolerance shrinks in the same ratio as the point tolerance. With
                // adCalc = (1e-3, 1e-12, t), dK = 500 and 0.5 degrees, r is about 1.7e-7, the
                // square root gives 1e-6, so dFine = 1e-6 and the third value becomes t / 1000.
                const double adFine[3] = {dFine, adCalc[1], adCalc[2] * dFine / adCalc[0]};
                int32_t nFineKeep = 0;
                erGetNum(&nFineKeep);
                if (!zFine.Set(adFine))
                    erClearTo(nFineKeep);
            }
            double adF[3], uu = 0.0, vv = 0.0, dd = 0.0;
            int iState = 0;
            // Seeded with the first foot, not with adStart, so it refines the place already found.
            // If it fails or lands farther away, the first foot is kept and the function still
            // succeeds.
            if (gm_SfPrp1_2(pzSurface, adP, u, v, 1, pzReference, adF, &uu, &vv, &dd, &iState, nullptr,
                            pzReference) == 0 &&
                dd <= d) {
                std::copy(adF, adF + 3, adFoot);
                u = uu;
                v = vv;
                d = dd;
                if (piState != nullptr)
                    *piState = iState;
            }
            // Cleared once the second pass has been run, even if its foot was not taken.
            if (piPrecise != nullptr)
                *piPrecise = 0;
        }
    }
    // Reached only on success, so a failing call leaves adUv and *pdDist alone, though adFoot may
    // have been written by then.
    adUv[0] = u;
    adUv[1] = v;
    *pdDist = d;
    return 0;
}

// One foot: the precise projection, and a recovery when the distance jumps
// beyond 1.1 times the largest met so far (a foot across a seam or at a far
// local minimum).
int st_GetOneSamplingPointOnSurface(const double adTol[3], double dAngle, NF_SURFACE* pzSurface, const double adP[3],
                                    const double adStart[2], double* pdLargest, double adUv[2], double adFoot[3],
                                    int* piState, int* piPrecise, GM_SFPRP_REFERENCE* pzReference)
{
    const char* const acName = "st_GetOneSamplingPointOnSurface";
    if (pzSurface == nullptr || adP == nullptr || adStart == nullptr || pdLargest == nullptr || adUv == nullptr ||
        adFoot == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    // The foot is worked out in locals, so adUv and adFoot stay untouched when a step fails.
    double adF[3] = {0.0, 0.0, 0.0}, adW[2] = {0.0, 0.0}, d = 0.0;
    if (st_SfPrp1_Precisely(adTol, dAngle, pzSurface, adP, adStart, adF, adW, &d, piState, piPrecise,
                            pzReference) != 0)
        return ST_FAIL(acName, 20, "st_SfPrp1_Precisely");
    // With a largest distance of 0.02, a foot at 0.05 exceeds 0.022 and is checked. The largest
    // distance is raised afterwards even when nothing was recovered, so a curve that really moves
    // away from the surface does not trigger the check again at each sample with a similar
    // distance.
    if (d > 1.1 * *pdLargest) {
        int bRecovered = 0;
        double adR[3], uu = 0.0, vv = 0.0, dd = 0.0;
        if (gm_RecoverPntSrfChk(pzSurface, adP, adW[0], adW[1], d, &bRecovered, adR, &uu, &vv, &dd, nullptr) != 0)
            return ST_FAIL(acName, 21, "gm_RecoverPntSrfChk");
        // The recovered foot replaces foot, (u, v) and distance together. The state is reset to 0,
        // because the old one described the foot just dropped.
        if (bRecovered != 0) {
            std::copy(adR, adR + 3, adF);
            adW[0] = uu;
            adW[1] = vv;
            d = dd;
            if (piState != nullptr)
                *piState = 0;
        }
    }
    *pdLargest = std::max(*pdLargest, d);
    std::copy(adF, adF + 3, adFoot);
    std::copy(adW, adW + 2, adUv);
    return 0;
}

// The base parameters: the curve's distinct knots of its range, each span
// divided into equal steps, and the end; with the curve points.
int st_CreateSamplingPointsByCurve(const double adTol[3], const NW_CURVE* pzCurve, int32_t* pnSample,
                                   st_Doubles* pzParam, st_Doubles* pzPoint)
{
    const char* const acName = "st_CreateSamplingPointsByCurve";
    if (adTol == nullptr || pzCurve == nullptr || pnSample == nullptr || pzParam == nullptr || pzPoint == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    // Guarantees that the range from knot mord - 1 to knot ncpnt holds at least two knots, which
    // the indexing below relies on.
    if (pzCurve->mord < 1 || pzCurve->ncpnt < pzCurve->mord || pzCurve->knot == nullptr || pzCurve->cpnt == nullptr)
        return ST_FAIL(acName, 10, "curve sizes");
    gmThreadTolerances zThread;
    if (!zThread.Set(adTol))
        return ST_FAIL(acName, 10, "nfSetTol");
    // The range runs from knot mord - 1 to knot ncpnt; knots outside it
    // (an unclamped curve) are not parameters of the curve.
    const int32_t iFirst = pzCurve->mord - 1;
    // Both ends of the range are counted: mord = 4 and ncpnt = 6 give knots 3 to 6, which is 4.
    int nKnot = pzCurve->ncpnt - iFirst + 1;
    st_Doubles zKnot;
    if (!zKnot.Allocate(static_cast<size_t>(nKnot)))
        return ST_FAIL(acName, 11, "ax_calloc");
    std::copy(pzCurve->knot + iFirst, pzCurve->knot + pzCurve->ncpnt + 1, zKnot.Get());
    const double e = pzCurve->knot[pzCurve->ncpnt];
    // Written as a negated comparison so that a NaN knot is rejected along with an empty or
    // reversed range.
    if (!(e > pzCurve->knot[iFirst]))
        return ST_FAIL(acName, 12, "knots");
    // nKnot goes in as the raw count and comes back as the reduced one. Fewer than two knots would
    // leave no span to divide.
    if (gm_ReSetKnot(&nKnot, zKnot.Get()) != 0 || nKnot < 2)
        return ST_FAIL(acName, 20, "gm_ReSetKnot");
    // Whatever value was kept for the last knot, the last span is made to end exactly at the end
    // of the curve's range.
    zKnot.Get()[nKnot - 1] = e;
    const int32_t nSpan = nKnot - 1;
    const int32_t k = st_SamplesPerSpan(pzCurve->mord);
    // Each span contributes its start and inner steps but not its end, which is the next span's
    // start; the + 1 is the end of the curve. Distinct knots 0, 0.5, 1 with order 4 and dense
    // sampling give 2 * 8 + 1 = 17 samples.
    const int32_t n = nSpan * k + 1;
    if (!pzParam->Allocate(static_cast<size_t>(n)))
        return ST_FAIL(acName, 22, "ax_calloc");
    if (!pzPoint->Allocate(3 * static_cast<size_t>(n)))
        return ST_FAIL(acName, 23, "ax_calloc");
    double* const ad = pzParam->Get();
    for (int32_t s = 0; s < nSpan; ++s) {
        const double t0 = zKnot.Get()[s], t1 = zKnot.Get()[s + 1];
        // In that example the first span yields 0, 0.0625 and so on up to 0.4375, and the second
        // begins at 0.5, so no parameter occurs twice.
        for (int32_t m = 0; m < k; ++m)
            ad[s * k + m] = t0 + m * (t1 - t0) / k;
    }
    // Stored directly instead of computed, so rounding cannot put the last parameter beyond the
    // range.
    ad[n - 1] = e;
    // Code 31 marks a failure at the end of the curve, 30 one at an earlier sample. The count is
    // set only after all points have been evaluated.
    for (int32_t i = 0; i < n; ++i)
        if (nwCvVect(pzCurve, ad[i], 0, pzPoint->Get() + 3 * i, nullptr) != 0)
            return ST_FAIL(acName, i + 1 < n ? 30 : 31, "nwCvVect");
    *pnSample = n;
    return 0;
}

// The base samples' feet on surface 1, each from the previous one's (u, v).
int st_ProjectPointsOnSurface(const double adTol[3], double dAngle, int32_t n, const double* adPoint,
                              NF_SURFACE* pzSurface, const double adStart[2], st_Doubles* pzUv, st_Doubles* pzFoot)
{
    const char* const acName = "st_ProjectPointsOnSurface";
    if (adTol == nullptr || n < 1 || adPoint == nullptr || pzSurface == nullptr || pzUv == nullptr ||
        pzFoot == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    if (!pzUv->Allocate(2 * static_cast<size_t>(n)) || !pzFoot->Allocate(3 * static_cast<size_t>(n)))
        return ST_FAIL(acName, 10, "ax_calloc");
    // The starting value for the jump test: the first foot is checked for recovery when its
    // distance exceeds 2.2 * adTol[2].
    double dLargest = 2.0 * adTol[2];
    // Without a start from the caller the first projection is seeded at (0, 0).
    double adFrom[2] = {0.0, 0.0};
    if (adStart != nullptr)
        std::copy(adStart, adStart + 2, adFrom);
    // One reference serves the whole loop, so what the projection prepares for this surface is
    // carried from sample to sample.
    GM_SFPRP_REFERENCE zReference;
    int iPrecise = 0;
    for (int32_t i = 0; i < n; ++i) {
        // Seeding from the neighbour keeps the feet on the same part of the surface, which is why
        // the points must come in curve order.
        const double* adS = i == 0 ? adFrom : pzUv->Get() + 2 * (i - 1);
        if (st_GetOneSamplingPointOnSurface(adTol, dAngle, pzSurface, adPoint + 3 * i, adS, &dLargest,
                                            pzUv->Get() + 2 * i, pzFoot->Get() + 3 * i, nullptr, &iPrecise,
                                            &zReference) != 0)
            return ST_FAIL(acName, 30, "st_GetOneSamplingPointOnSurface");
    }
    return 0;
}

// No decision (0) where a normal vanishes or the first derivatives come
// within a fifth of the degeneracy angle of parallel; else 1 when the
// normals part by more than the limit (degrees).
int st_CheckG1DiscontinuityFor1Point(const double adTol[3], double dNormalAngle, double dDegenerate,
                                     NF_SURFACE* pzSurface1, NF_SURFACE* pzSurface2, const double adUv1[2],
                                     const double adUv2[2], int* pbFlag)
{
    const char* const acName = "st_CheckG1DiscontinuityFor1Point";
    if (adTol == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr || adUv1 == nullptr || adUv2 == nullptr ||
        pbFlag == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    *pbFlag = 0;
    // The angle is in degrees, and pi / 900 is a fifth of pi / 180: a degeneracy angle of 5
    // degrees gives a limit of 1 degree, about 0.01745 radians.
    const double dSkip = dDegenerate * s_dPi / 900.0;
    NF_SURFACE* const apz[2] = {pzSurface1, pzSurface2};
    const double* const apdUv[2] = {adUv1, adUv2};
    // The normals are compared with their signs. Surfaces whose normals point opposite ways are
    // 180 degrees apart here, not 0.
    double aadN[2][3];
    for (int s = 0; s < 2; ++s) {
        double adSu[3], adSv[3];
        const int iRc = gm_GetVectorsOnSrf2(adTol, apz[s], apdUv[s], 1, nullptr, adSu, adSv, aadN[s]);
        if (iRc < 0 || iRc == 55)
            return 0; // no normal at a pole, or a zero one, decides nothing
        // Other errors are reported with code 2 for surface 1 and 3 for surface 2.
        if (iRc != 0)
            return ax_Fail(acName, 2 + s, "gm_GetVectorsOnSrf");
        if (std::sqrt(st_Dot(aadN[s], aadN[s])) < adTol[0])
            return 0;
        const double dUv = st_Angle(adSu, adSv);
        // Both ends are tested, since derivatives that run in opposite directions span no usable
        // tangent plane either.
        if (dUv < dSkip || dUv > s_dPi - dSkip)
            return 0;
    }
    *pbFlag = st_Angle(aadN[0], aadN[1]) > dNormalAngle * s_dPi / 180.0 ? 1 : 0;
    return 0;
}

// The samples wanted between A and B: |d| x (samples per span) for a
// direction of either surface in which they lie d >= 2 spans apart.
int st_GetNumInsertSamplingPoints(const double adTol[3], const NF_SURFACE* pzSurface1, const double adA1[2],
                                  const double adB1[2], const NF_SURFACE* pzSurface2, const double adA2[2],
                                  const double adB2[2], int32_t* pnInsert)
{
    const char* const acName = "st_GetNumInsertSamplingPoints";
    if (adTol == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr || adA1 == nullptr || adB1 == nullptr ||
        adA2 == nullptr || adB2 == nullptr || pnInsert == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    *pnInsert = 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const NF_SURFACE* const apz[2] = {pzSurface1, pzSurface2};
    const double* const apdA[2] = {adA1, adA2};
    const double* const apdB[2] = {adB1, adB2};
    int32_t n = 0;
    for (int s = 0; s < 2; ++s) {
        const NF_SURFACE* pz = apz[s];
        if (pz->uord < 1 || pz->vord < 1)
            return ST_FAIL(acName, 20 + s, "orders");
        int32_t aiA[2] = {0, 0}, aiB[2] = {0, 0};
        // Both calls look up the knot span indices in u and v, so the distance below is counted in
        // spans and does not depend on how the surface is parametrised.
        if (nfGetIs(&zTol, 0, apdA[s][0], apdA[s][1], &aiA[0], &aiA[1], pz) != 0 ||
            nfGetIs(&zTol, 0, apdB[s][0], apdB[s][1], &aiB[0], &aiB[1], pz) != 0)
            return ST_FAIL(acName, 22 + s, "nfGetIs");
        const int32_t aiOrder[2] = {pz->uord, pz->vord};
        for (int k = 0; k < 2; ++k) {
            // Widened to 64 bits before subtracting, so the difference cannot overflow.
            const int64_t d = std::llabs(static_cast<int64_t>(aiB[k]) - aiA[k]);
            // Feet in the same or in adjacent spans ask for nothing. From span 5 to span 8 with
            // order 4 and dense sampling, d = 3 asks for 3 * 8 = 24 samples. The largest demand
            // over both surfaces and both directions wins; they are not added up.
            if (d >= 2)
                n = static_cast<int32_t>(std::max<int64_t>(n, d * st_SamplesPerSpan(aiOrder[k])));
        }
    }
    *pnInsert = n;
    return 0;
}

// N samples at equal steps of (from, to) written at G .. G + N - 1, each
// projected from the previous sample's (u, v); the sample that was at G
// moves to G + N. Parameters and curve points only when given.
int st_AppendSamplingPointsInCurveSection(const double adTol[3], double dAngle, int32_t G, int32_t N,
                                          NF_SURFACE* pzSurface, const NW_CURVE* pzCurve, double dFrom, double dTo,
                                          double* pdLargest, double* adUv, double* adFoot, double* adParam,
                                          double* adPoint, int* piPrecise, GM_SFPRP_REFERENCE* pzReference)
{
    const char* const acName = "st_AppendSamplingPointsInCurveSection";
    if (adTol == nullptr || pzSurface == nullptr || pzCurve == nullptr || pdLargest == nullptr || adUv == nullptr ||
        adFoot == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    // G must be at least 1 because the sample at G - 1 seeds the first projection. The arrays must
    // already have room for G + N + 1 samples, which this function cannot check.
    if (G <= 0 || N < 0)
        return ax_Fail(acName, 2, "Illegal Input");
    double adKeepUv[2] = {0.0, 0.0}, adKeepFoot[3] = {0.0, 0.0, 0.0}, dKeepParam = 0.0;
    double adKeepPoint[3] = {0.0, 0.0, 0.0};
    // The first inserted sample is written over position G, so what stands there is saved first
    // and put back behind the new ones.
    std::copy(adUv + 2 * G, adUv + 2 * G + 2, adKeepUv);
    std::copy(adFoot + 3 * G, adFoot + 3 * G + 3, adKeepFoot);
    if (adParam != nullptr)
        dKeepParam = adParam[G];
    if (adPoint != nullptr)
        std::copy(adPoint + 3 * G, adPoint + 3 * G + 3, adKeepPoint);
    for (int32_t m = 1; m <= N; ++m) {
        const int32_t j = G + m - 1;
        // Dividing by N + 1 leaves out both ends, which are samples already. From 0 to 1 with N =
        // 3 the parameters are 0.25, 0.5 and 0.75.
        const double f = dFrom + m * (dTo - dFrom) / (N + 1);
        double adC[3];
        if (nwCvVect(pzCurve, f, 0, adC, nullptr) != 0)
            return ST_FAIL(acName, 30, "nwCvVect");
        double adStart[2] = {adUv[2 * (j - 1)], adUv[2 * (j - 1) + 1]};
        if (st_GetOneSamplingPointOnSurface(adTol, dAngle, pzSurface, adC, adStart, pdLargest, adUv + 2 * j,
                                            adFoot + 3 * j, nullptr, piPrecise, pzReference) != 0)
            return ST_FAIL(acName, 31, "st_GetOneSamplingPointOnSurface");
        if (adParam != nullptr)
            adParam[j] = f;
        if (adPoint != nullptr)
            std::copy(adC, adC + 3, adPoint + 3 * j);
    }
    // With N = 0 the loop does nothing and the sample goes back to where it was.
    std::copy(adKeepUv, adKeepUv + 2, adUv + 2 * (G + N));
    std::copy(adKeepFoot, adKeepFoot + 3, adFoot + 3 * (G + N));
    if (adParam != nullptr)
        adParam[G + N] = dKeepParam;
    if (adPoint != nullptr)
        std::copy(adKeepPoint, adKeepPoint + 3, adPoint + 3 * (G + N));
    return 0;
}

// The six arrays of the walk, grown together.
struct st_WalkArrays {
    st_Doubles zParam, zPoint, zUv1, zFoot1, zUv2, zFoot2;
    // Counted in samples, not in doubles; the arrays hold 1, 2 or 3 doubles per sample.
    size_t nCapacity = 0;

    bool Allocate(size_t n)
    {
        nCapacity = n;
        return zParam.Allocate(n) && zPoint.Allocate(3 * n) && zUv1.Allocate(2 * n) && zFoot1.Allocate(3 * n) &&
               zUv2.Allocate(2 * n) && zFoot2.Allocate(3 * n);
    }
    // 0, or the failing array's code (50 .. 55).
    int Grow(size_t nKeep, size_t nNew)
    {
        // The order fixes the error codes, so this list and anDim must be kept in step.
        st_Doubles* const apz[6] = {&zParam, &zPoint, &zUv1, &zFoot1, &zUv2, &zFoot2};
        const size_t anDim[6] = {1, 3, 2, 3, 2, 3};
        // If an array fails, those before it are already larger while nCapacity keeps its old
        // value, so it still never promises more room than every array has.
        for (int i = 0; i < 6; ++i)
            if (st_ExpandDoubleArray(anDim[i] * nKeep, anDim[i] * nNew, &apz[i]->Ref()) != 0)
                return 50 + i;
        nCapacity = nNew;
        return 0;
    }
};

// Walks the base samples, projecting each onto surface 2 from its
// predecessor and filling in samples where either surface's feet skip
// knot spans.
int st_InsertSamplingPointsByTwoSurfaces(const double adTol[3], double dAngle, double dNormalAngle,
                                         double dDegenerate, int bCheck, int32_t n, const NW_CURVE* pzCurve,
                                         const double* adBaseParam, const double* adBasePoint, NF_SURFACE* pzSurface1, const double* adBaseUv1,
                                         const double* adBaseFoot1, NF_SURFACE* pzSurface2,
                                         const double adStartUv2[2], int32_t* pnSample, st_WalkArrays* pzOut,
                                         int* pbDiscontinuous)
{
    const char* const acName = "st_InsertSamplingPointsByTwoSurfaces";
    if (adTol == nullptr || n < 1 || pzCurve == nullptr || adBaseParam == nullptr || adBasePoint == nullptr ||
        pzSurface1 == nullptr || adBaseUv1 == nullptr || adBaseFoot1 == nullptr || pzSurface2 == nullptr ||
        pnSample == nullptr || pzOut == nullptr || pbDiscontinuous == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    *pnSample = 0;
    *pbDiscontinuous = 0;
    // Room for twice the base samples to begin with, so that moderate insertion needs no growth.
    if (!pzOut->Allocate(2 * static_cast<size_t>(n)))
        return ST_FAIL(acName, 10, "ax_calloc");
    double dSpread = 0.0;
    if (ax_GetTolByIndex(AX_TOL_SAMPLING_DISTANCE, &dSpread) != 0)
        return ST_FAIL(acName, 16, "ax_GetTolByIndex");
    // A sampling distance that is not above adTol[1] counts as unset, and twice adTol[2] stands in
    // for it.
    if (!(dSpread > adTol[1]))
        dSpread = 2.0 * adTol[2];
    // Each surface keeps its own largest distance and its own reference, since the curve may lie
    // close to one and farther from the other.
    double d1 = dSpread, d2 = dSpread;
    GM_SFPRP_REFERENCE zReference1, zReference2;
    int iPrecise1 = 0, iPrecise2 = 0;
    double adStart2[2] = {0.0, 0.0};
    if (adStartUv2 != nullptr)
        std::copy(adStartUv2, adStartUv2 + 2, adStart2);
    // i counts base samples and g the output position, which runs ahead of i by the number of
    // samples inserted so far. After the loop g is one past the last sample and so equals the
    // count.
    int32_t g = 0;
    for (int32_t i = 0; i < n; ++i, ++g) {
        st_WalkArrays& z = *pzOut;
        z.zParam.Get()[g] = adBaseParam[i];
        std::copy(adBasePoint + 3 * i, adBasePoint + 3 * i + 3, z.zPoint.Get() + 3 * g);
        std::copy(adBaseUv1 + 2 * i, adBaseUv1 + 2 * i + 2, z.zUv1.Get() + 2 * g);
        std::copy(adBaseFoot1 + 3 * i, adBaseFoot1 + 3 * i + 3, z.zFoot1.Get() + 3 * g);
        // The seed is the previous output sample, which is the preceding base sample even after an
        // insertion, because that moves it to the end of its section.
        const double* adFrom = g == 0 ? adStart2 : z.zUv2.Get() + 2 * (g - 1);
        double adS[2] = {adFrom[0], adFrom[1]};
        if (st_GetOneSamplingPointOnSurface(adTol, dAngle, pzSurface2, adBasePoint + 3 * i, adS, &d2,
                                            z.zUv2.Get() + 2 * g, z.zFoot2.Get() + 3 * g, nullptr, &iPrecise2,
                                            &zReference2) != 0)
            return ST_FAIL(acName, g == 0 ? 30 : 40, "st_GetOneSamplingPointOnSurface");
        if (bCheck != 0) {
            int32_t nKeep = 0;
            erGetNum(&nKeep);
            int bFlag = 0;
            // The test runs once per base sample, before any insertion in front of it. A
            // discontinuity ends the walk at once with *pnSample still 0, so the partly filled
            // arrays must not be used.
            if (st_CheckG1DiscontinuityFor1Point(adTol, dNormalAngle, dDegenerate, pzSurface1, pzSurface2,
                                                 z.zUv1.Get() + 2 * g, z.zUv2.Get() + 2 * g, &bFlag) != 0)
                erClearTo(nKeep); // undecided here; the walk goes on
            else if (bFlag != 0) {
                *pbDiscontinuous = 1;
                return 0;
            }
        }
        // The first sample has no predecessor and therefore no section to fill.
        if (g == 0)
            continue;
        int32_t N = 0;
        if (st_GetNumInsertSamplingPoints(adTol, pzSurface1, z.zUv1.Get() + 2 * (g - 1), z.zUv1.Get() + 2 * g,
                                          pzSurface2, z.zUv2.Get() + 2 * (g - 1), z.zUv2.Get() + 2 * g, &N) != 0)
            return ST_FAIL(acName, 41, "st_GetNumInsertSamplingPoints");
        if (N <= 0)
            continue;
        // This sample, N before it and the n - 1 - i base samples after it.
        const size_t nNeed = static_cast<size_t>(n) + N + g - i + 1;
        // With n = 17, i = g = 4 and N = 24 the need is 17 + 24 + 0 + 1 = 42, one more than the 41
        // samples counted above. A capacity of 34 then doubles to 68. Samples 0 to g are filled
        // already, hence g + 1 are kept.
        if (nNeed > z.nCapacity) {
            const int iRc = z.Grow(static_cast<size_t>(g) + 1, std::max(2 * z.nCapacity, nNeed));
            if (iRc != 0)
                return ST_FAIL(acName, iRc, "st_ExpandDoubleArray");
        }
        // Read before the first append, which overwrites the parameter at g.
        const double dFrom = z.zParam.Get()[g - 1], dTo = z.zParam.Get()[g];
        if (st_AppendSamplingPointsInCurveSection(adTol, dAngle, g, N, pzSurface1, pzCurve, dFrom, dTo, &d1,
                                                  z.zUv1.Get(), z.zFoot1.Get(), z.zParam.Get(), z.zPoint.Get(),
                                                  &iPrecise1, &zReference1) != 0)
            return ST_FAIL(acName, 60, "st_AppendSamplingPointsInCurveSection");
        // The parameters and curve points are the same for both surfaces and were moved by the
        // first call. Passing them again would move an inserted sample to the end in place of the
        // base sample.
        if (st_AppendSamplingPointsInCurveSection(adTol, dAngle, g, N, pzSurface2, pzCurve, dFrom, dTo, &d2,
                                                  z.zUv2.Get(), z.zFoot2.Get(), nullptr, nullptr, &iPrecise2,
                                                  &zReference2) != 0)
            return ST_FAIL(acName, 61, "st_AppendSamplingPointsInCurveSection");
        // Steps to the base sample's new place. With g = 4 and N = 24 the inserted ones fill 4 to
        // 27, the base sample is at 28, and the loop goes on at 29.
        g += N;
    }
    *pnSample = g;
    return 0;
}

} // namespace

int gm_GetFlag4DenseSamplingPoints()
{
    return s_bDenseSampling;
}

void gm_SetFlag4DenseSamplingPoints(int bDense)
{
    // Takes effect on later calls. A cached base made under the other setting is used as it is;
    // only the number of inserted samples follows the new value.
    s_bDenseSampling = bDense;
}

int gm_CreateSamplingPointsForG1Continuity4(const double adTol[3], double dNormalAngle, double dDegenerateAngle,
                                            int bCheck, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                            NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                            const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                            double** ppdCurvePoint, double** ppdUv1, double** ppdFoot1,
                                            double** ppdUv2, double** ppdFoot2, int32_t* pnBase,
                                            double** ppdBaseParam, double** ppdBaseCurvePoint, double** ppdBaseUv1,
                                            double** ppdBaseFoot1, int* pbDiscontinuous, double dAngleTolerance)
{
    // The start parameters and the (u, v) and foot outputs may be null. The output arrays are
    // assigned only on full success, so after an error or a found discontinuity the caller's
    // pointers hold what they held before.
    if (adTol == nullptr || pzCurve == nullptr || pzSurface1 == nullptr || pzSurface2 == nullptr ||
        pnSample == nullptr || ppdParam == nullptr || ppdCurvePoint == nullptr ||
        (bCheck != 0 && pbDiscontinuous == nullptr))
        return ax_Fail(s_acMain, 1, "NULL Input");
    *pnSample = 0;
    if (pbDiscontinuous != nullptr)
        *pbDiscontinuous = 0;
    // A cache is all four arrays with a count, or none of them.
    auto zHas = [](double** pp) { return pp != nullptr && *pp != nullptr; };
    // The base pointers are read on entry to decide this, so a caller who wants them filled must
    // set them to null first; leftover values would be taken for a cache.
    const bool bCache = zHas(ppdBaseParam);
    if (bCache ? !(zHas(ppdBaseCurvePoint) && zHas(ppdBaseUv1) && zHas(ppdBaseFoot1) && pnBase != nullptr &&
                   *pnBase > 0)
               : (zHas(ppdBaseCurvePoint) || zHas(ppdBaseUv1) || zHas(ppdBaseFoot1)))
        return ax_Fail(s_acMain, 10, "Incosisent cache data");

    // The polynomial forms only speed the evaluation up; without them the
    // sampling still runs, so a failure leaves nothing behind.
    for (NF_SURFACE* pz : {pzSurface1, pzSurface2}) {
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (ac_PrepareNbfPolynomial(pz) != 0)
            erClearTo(nKeep);
    }

    const double dAngle = dAngleTolerance;
    int32_t nBase = 0;
    st_Doubles zBaseParam, zBasePoint, zBaseUv1, zBaseFoot1;
    // Views of either the caller's cache or the local holders, so the walk below need not know
    // which. In the second case the holders must outlive it.
    const double *adBaseParam = nullptr, *adBasePoint = nullptr, *adBaseUv1 = nullptr, *adBaseFoot1 = nullptr;
    if (bCache) {
        nBase = *pnBase;
        adBaseParam = *ppdBaseParam;
        adBasePoint = *ppdBaseCurvePoint;
        adBaseUv1 = *ppdBaseUv1;
        adBaseFoot1 = *ppdBaseFoot1;
    } else {
        if (st_CreateSamplingPointsByCurve(adTol, pzCurve, &nBase, &zBaseParam, &zBasePoint) != 0)
            return ST_FAIL(s_acMain, 30, "st_CreateSamplingPointsByCurve");
        if (st_ProjectPointsOnSurface(adTol, dAngle, nBase, zBasePoint.Get(), pzSurface1, adStartUv1, &zBaseUv1,
                                      &zBaseFoot1) != 0)
            return ST_FAIL(s_acMain, 31, "st_ProjectPointsOnSurface");
        adBaseParam = zBaseParam.Get();
        adBasePoint = zBasePoint.Get();
        adBaseUv1 = zBaseUv1.Get();
        adBaseFoot1 = zBaseFoot1.Get();
    }

    st_WalkArrays zOut;
    int32_t nSample = 0;
    int bDiscontinuous = 0;
    if (st_InsertSamplingPointsByTwoSurfaces(adTol, dAngle, dNormalAngle, dDegenerateAngle, bCheck, nBase, pzCurve,
                                             adBaseParam, adBasePoint, pzSurface1, adBaseUv1, adBaseFoot1,
                                             pzSurface2, adStartUv2, &nSample, &zOut, &bDiscontinuous) != 0)
        return ST_FAIL(s_acMain, 40, "st_InsertSamplingPointsByTwoSurfaces");
    // Reported as success with a count of 0. Returning before the hand-out frees the samples, and
    // also a freshly built base, which the caller therefore does not receive.
    if (bCheck != 0 && bDiscontinuous != 0) {
        *pbDiscontinuous = 1;
        return 0;
    }
    *pnSample = nSample;
    // The caller now owns each block it asked for, and the rest are freed. A block can be longer
    // than nSample, as the arrays grow by doubling; only the first nSample entries count.
    zOut.zParam.HandOut(ppdParam);
    zOut.zPoint.HandOut(ppdCurvePoint);
    zOut.zUv1.HandOut(ppdUv1);
    zOut.zFoot1.HandOut(ppdFoot1);
    zOut.zUv2.HandOut(ppdUv2);
    zOut.zFoot2.HandOut(ppdFoot2);
    // A cache stays with the caller untouched. A new base is usable as a cache later only if all
    // four arrays and the count were asked for, since the entry check refuses a partial set.
    if (!bCache) {
        if (pnBase != nullptr)
            *pnBase = nBase;
        zBaseParam.HandOut(ppdBaseParam);
        zBasePoint.HandOut(ppdBaseCurvePoint);
        zBaseUv1.HandOut(ppdBaseUv1);
        zBaseFoot1.HandOut(ppdBaseFoot1);
    }
    return 0;
}

int gm_CreateSamplingPointsForG1Continuity4(const double adTol[3], double dNormalAngle, double dDegenerateAngle,
                                            int bCheck, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                            NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                            const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                            double** ppdCurvePoint, double** ppdUv1, double** ppdFoot1,
                                            double** ppdUv2, double** ppdFoot2, int32_t* pnBase,
                                            double** ppdBaseParam, double** ppdBaseCurvePoint, double** ppdBaseUv1,
                                            double** ppdBaseFoot1, int* pbDiscontinuous)
{
    // This overload differs from the longest one only in fetching the angle tolerance, in degrees,
    // which controls how finely feet on curved parts are projected.
    double dAngle = -1.0;
    if (ax_GetTolByIndex(AX_TOL_ANGLE, &dAngle) != 0)
        return ST_FAIL(s_acMain, 40, "ax_GetTolByIndex");
    return gm_CreateSamplingPointsForG1Continuity4(adTol, dNormalAngle, dDegenerateAngle, bCheck, pzCurve, pzSurface1,
                                                   pzSurface2, adStartUv1, adStartUv2, pnSample, ppdParam,
                                                   ppdCurvePoint, ppdUv1, ppdFoot1, ppdUv2, ppdFoot2, pnBase,
                                                   ppdBaseParam, ppdBaseCurvePoint, ppdBaseUv1, ppdBaseFoot1,
                                                   pbDiscontinuous, dAngle);
}

int gm_CreateSamplingPointsForG1Continuity3(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                            NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                            const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                            double** ppdCurvePoint, double** ppdUv1, double** ppdFoot1,
                                            double** ppdUv2, double** ppdFoot2, int32_t* pnBase,
                                            double** ppdBaseParam, double** ppdBaseCurvePoint, double** ppdBaseUv1,
                                            double** ppdBaseFoot1)
{
    // With the check off the two angles of -1 are not used, and the null discontinuity pointer
    // passes the entry check.
    return gm_CreateSamplingPointsForG1Continuity4(adTol, -1.0, -1.0, 0, pzCurve, pzSurface1, pzSurface2, adStartUv1,
                                                   adStartUv2, pnSample, ppdParam, ppdCurvePoint, ppdUv1, ppdFoot1,
                                                   ppdUv2, ppdFoot2, pnBase, ppdBaseParam, ppdBaseCurvePoint,
                                                   ppdBaseUv1, ppdBaseFoot1, nullptr);
}

int gm_CreateSamplingPointsForG1Continuity2(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                            NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                            const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                            double** ppdCurvePoint, double** ppdUv1, double** ppdFoot1,
                                            double** ppdUv2, double** ppdFoot2)
{
    // With no base outputs the base stage is computed afresh on each call and freed at the end.
    return gm_CreateSamplingPointsForG1Continuity3(adTol, pzCurve, pzSurface1, pzSurface2, adStartUv1, adStartUv2,
                                                   pnSample, ppdParam, ppdCurvePoint, ppdUv1, ppdFoot1, ppdUv2,
                                                   ppdFoot2, nullptr, nullptr, nullptr, nullptr, nullptr);
}

int gm_CreateSamplingPointsForG1Continuity(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                           NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                           const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                           double** ppdCurvePoint)
{
    // The feet are still computed on both surfaces, because they decide where samples are
    // inserted; they are freed instead of handed out.
    return gm_CreateSamplingPointsForG1Continuity3(adTol, pzCurve, pzSurface1, pzSurface2, adStartUv1, adStartUv2,
                                                   pnSample, ppdParam, ppdCurvePoint, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
