/*
 * Samples iso-curves of a NURBS surface and decides from them whether the surface is a swept
 * circle, a pipe, a pipe along a spiral, or a strip between two spiral boundaries. The long
 * overload of gm_CheckNbfCircularIsoWithDirCheck measures the circles; the short overload,
 * gm_CheckNbfCircularIso and the pipe tests all end up in it, and the spiral pipe test adds a
 * check of the spine. The spiral surface test works apart from these, on boundary curves and
 * profile lengths. A shape that does not match is a normal result: return code 0 with the flag 0,
 * while nonzero codes mean a bad argument or a failed step.
 */
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"

#include "vuq_geometry/gm_Guard.h"

#include "gr_geometry/extension_vertex/gm_CheckNbcSpiral2.h"
#include "vuq_geometry/check/routine_entry/gm_CrvIsCircle.h"
#include "vuq_geometry/check/ax_nbsuvv.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ap_CheckNbcHelical.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace {

// Routine names for ax_Fail and ax_Warn. The thin wrappers have none of their own, so a failure
// inside gm_CheckNbfCircularIso is reported under NAME_ISO.
const char* const NAME_ISO = "gm_CheckNbfCircularIsoWithDirCheck";
const char* const NAME_PIPE = "gm_CheckNbfIsPipe2";
const char* const NAME_SPIRAL = "gm_CheckNbfIsSpiralPipe";
const char* const NAME_SURF = "gm_CheckNbfIsSpiralSurface";

// Frees its curve at the end of the scope, so the early returns and continues in the sampling
// loops need no cleanup. Hand it on by address: a copy would free the same curve twice.
struct CurveOwner {
    NW_CURVE* p = nullptr;
    ~CurveOwner() { nwFreNbs(&p); }
};

// Copies v into an ax_calloc block that the caller must release. A null pp means the array is not
// wanted and counts as success; on failure *pp is left untouched.
template <class T>
int st_HandOut(const std::vector<T>& v, T** pp)
{
    if (pp == nullptr)
        return 0;
    T* p = nullptr;
    // At least one element is requested, so an empty vector never asks for a block of size zero.
    if (ax_calloc(std::max<size_t>(v.size(), 1), sizeof(T), reinterpret_cast<void**>(&p)) != 0 || p == nullptr)
        return 1;
    std::copy(v.begin(), v.end(), p);
    *pp = p;
    return 0;
}

// Parameters of direction iSampled (0 u, 1 v): every span between distinct
// knots in n equal parts, then the last knot; with a box only those strictly
// inside it, framed by the box's ends.
int st_SamplePointsOnSurface(const double adTol[3], const NF_SURFACE* pz, int iSampled, int n, const double* adBox,
                             std::vector<double>* pv)
{
    try {
        pv->clear();
        int nKnot = 0;
        double* pdKnot = nullptr;
        // n is tested first because it is the divisor below; the knots are fetched only when it is
        // at least 1.
        if (n < 1 || gm_GetNbfKnots(adTol[1], pz, iSampled, &nKnot, &pdKnot) != 0 || nKnot < 1) {
            ax_free(reinterpret_cast<void**>(&pdKnot));
            return ax_Fail("st_SamplePointsOnSurface", 99, "gr_SamplePointsOnSurface");
        }
        // The end of a span is left out here because the next span starts with it, which avoids
        // duplicates. Knots 0 and 1 with n = 2 give 0 and 0.5, and the push after the loop adds
        // the closing 1.
        for (int a = 0; a + 1 < nKnot; ++a)
            for (int l = 0; l < n; ++l)
                pv->push_back(pdKnot[a] + l * (pdKnot[a + 1] - pdKnot[a]) / n);
        pv->push_back(pdKnot[nKnot - 1]);
        ax_free(reinterpret_cast<void**>(&pdKnot));
        // The box ends are always samples, and inner values nearer to them than adTol[1] are
        // dropped so that no two samples nearly coincide. Samples 0, 0.5, 1 with a box from 0.25
        // to 0.75 become 0.25, 0.5, 0.75.
        if (adBox != nullptr) {
            const double b0 = adBox[2 * iSampled], b1 = adBox[2 * iSampled + 1];
            std::vector<double> v = {b0};
            for (double t : *pv)
                if (t > b0 + adTol[1] && t < b1 - adTol[1])
                    v.push_back(t);
            v.push_back(b1);
            *pv = v;
        }
        return 0;
    } catch (const std::exception& e) {
        // Turns an exception, such as a failed vector allocation, into the same code 99 as a
        // failed knot query, so callers have just one kind of failure to test.
        return ax_Fail("st_SamplePointsOnSurface", 99, e.what());
    }
}

// Receives the results of gm_CrvIsCircle: centre c, radius r and arc angle a are used below, while
// u and v are only there to be filled.
struct Circle {
    int32_t bCircle = 0;
    double c[3] = {0, 0, 0}, u[3], v[3], r = 0.0, a = 0.0;
};

// The iso-curve of the examined family at s: fixed v for direction 0.
int st_Iso(const double adTol[3], NF_SURFACE* pz, int iDir, double s, CurveOwner* pIso)
{
    // ax_nbsuvv takes 2 to fix v and 1 to fix u, so the selector is not the direction number
    // itself.
    return ax_nbsuvv(adTol, iDir == 0 ? 2 : 1, s, pz, &pIso->p);
}

} // namespace

// Works in three stages: test every sampled iso-curve, find the normal side if it is wanted, then
// allocate and write the results. *pbCircular is set to 1 only at the very end, so each earlier
// return leaves it 0 and the arrays null.
int gm_CheckNbfCircularIsoWithDirCheck(const double adTol[3], NF_SURFACE* pz, int iDir, int nPerSpan,
                                       const double* adBox, int* pbCircular, int* pbHasDegenerate, double* pdMinRadius,
                                       double* pdMaxRadius, double* adMinRadiusStart, double* adMaxRadiusStart,
                                       double* pdMinAngle, double* pdMaxAngle, int* piNormalSide, int* pnSample,
                                       double** ppdCentres, double** ppdParams, double** ppdRadii,
                                       double** ppdAngles)
{
    return GM_GUARD(NAME_ISO, [&] {
        // The arrays are cleared before any argument is checked, so a caller may free them after
        // every return code, including 1 and 2.
        for (double** pp : {ppdCentres, ppdParams, ppdRadii, ppdAngles})
            if (pp != nullptr)
                *pp = nullptr;
        if (pbCircular == nullptr || adTol == nullptr || pz == nullptr)
            return ax_Fail(NAME_ISO, 1, "NULL pointer");
        if (iDir != 0 && iDir != 1)
            return ax_Fail(NAME_ISO, 2, "invalid direction");
        *pbCircular = 0;
        for (int* p : {pbHasDegenerate, piNormalSide, pnSample})
            if (p != nullptr)
                *p = 0;
        for (double* p : {pdMinRadius, pdMaxRadius, pdMinAngle, pdMaxAngle})
            if (p != nullptr)
                *p = 0.0;
        // The sampled parameter is the one held fixed on each iso-curve, hence the opposite of the
        // direction in which the circles run.
        const int iSampled = iDir == 0 ? 1 : 0;
        std::vector<double> vs;
        if (st_SamplePointsOnSurface(adTol, pz, iSampled, nPerSpan, adBox, &vs) != 0)
            return ax_Fail(NAME_ISO, 21, "st_SamplePointsOnSurface");
        // Parallel to vs: each sample adds three doubles to vCentre and one each to vRadius and
        // vAngle. Degenerate samples must add theirs too, or the indices would drift from the
        // parameters.
        std::vector<double> vCentre, vRadius, vAngle;
        // bAny tells that a real circle has been met. Until then the minima and maxima hold only
        // their zero start values and must not be compared against.
        bool bAny = false, bDegenerate = false;
        double dMinR = 0, dMaxR = 0, dMinA = 0, dMaxA = 0, adMinP[3] = {0, 0, 0}, adMaxP[3] = {0, 0, 0};
        for (double s : vs) {
            CurveOwner zIso;
            if (st_Iso(adTol, pz, iDir, s, &zIso) != 0)
                return ax_Fail(NAME_ISO, 31, "nfNbsUvv");
            double dLen = 0.0, adStart[3], adEnd[3];
            if (ax_CalculateCurveLengthByPassPoints(adTol, zIso.p, &dLen) != 0)
                return ax_Fail(NAME_ISO, 32, "ax_CalculateCurveLengthByPassPoints");
            if (gm_GetNbcTerminals(adTol, zIso.p, 0, adStart, adEnd, nullptr, nullptr) != 0)
                return ax_Fail(NAME_ISO, 33, "gm_GetNbcTerminals");
            // Length is tested before shape, because a curve shrunk to a point has no circle to
            // find. Such a sample stays out of the extremes: on a sphere the poles appear with
            // radius 0 in the arrays, yet the minimum radius comes from the smallest real latitude
            // circle.
            if (dLen < adTol[2]) {
                bDegenerate = true;
                vCentre.insert(vCentre.end(), adStart, adStart + 3);
                vRadius.push_back(0.0);
                vAngle.push_back(0.0);
                continue;
            }
            Circle z;
            if (gm_CrvIsCircle(adTol, zIso.p, &z.bCircle, z.c, z.u, z.v, &z.r, &z.a) != 0)
                return ax_Fail(NAME_ISO, 34, "gm_CrvIsCircle");
            // One iso-curve that is no circle settles the answer, and *pbHasDegenerate stays 0
            // even if a degenerate sample came before it.
            if (!z.bCircle)
                return 0;
            vCentre.insert(vCentre.end(), z.c, z.c + 3);
            vRadius.push_back(z.r);
            vAngle.push_back(z.a);
            // The strict comparisons keep the first sample among equal radii, so the start point
            // reported belongs to the earliest circle of that size.
            if (!bAny || z.r < dMinR)
                dMinR = z.r, std::copy(adStart, adStart + 3, adMinP);
            if (!bAny || z.r > dMaxR)
                dMaxR = z.r, std::copy(adStart, adStart + 3, adMaxP);
            dMinA = bAny ? std::min(dMinA, z.a) : z.a;
            dMaxA = bAny ? std::max(dMaxA, z.a) : z.a;
            bAny = true;
        }
        if (pbHasDegenerate != nullptr)
            *pbHasDegenerate = bDegenerate ? 1 : 0;
        // If every sample is degenerate there is no circle to report: the surface is not circular,
        // though *pbHasDegenerate is already 1.
        if (!bAny)
            return 0;
        int iSide = 0;
        if (piNormalSide != nullptr) {
            // Ranges of u (k = 0) and v (k = 1). Both are needed: one places the three test
            // curves, the other gives the middle of each circle. With a box, the normal is
            // therefore evaluated inside the box in both directions.
            double r[2][2];
            for (int k = 0; k < 2; ++k) {
                if (adBox != nullptr) {
                    r[k][0] = adBox[2 * k];
                    r[k][1] = adBox[2 * k + 1];
                } else if (ac_GetNbfStartParam(pz, k, &r[k][0]) != 0 || ac_GetNbfEndParam(pz, k, &r[k][1]) != 0) {
                    return ax_Fail(NAME_ISO, 41 + 2 * k, "ac_GetNbfStartParam");
                }
            }
            bool bFirst = true;
            const double* rs = r[iSampled];
            // Start, middle and end of the sampled range vote on the side. On a full sphere both
            // ends are poles and are skipped, so the equator alone decides.
            for (double s : {rs[0], 0.5 * (rs[0] + rs[1]), rs[1]}) {
                CurveOwner zIso;
                if (st_Iso(adTol, pz, iDir, s, &zIso) != 0)
                    return ax_Fail(NAME_ISO, 45, "nfNbsUvv");
                double dLen = 0.0;
                if (ax_CalculateCurveLengthByPassPoints(adTol, zIso.p, &dLen) != 0)
                    return ax_Fail(NAME_ISO, 46, "ax_CalculateCurveLengthByPassPoints");
                if (dLen < adTol[2])
                    continue;
                Circle z;
                if (gm_CrvIsCircle(adTol, zIso.p, &z.bCircle, z.c, z.u, z.v, &z.r, &z.a) != 0)
                    return ax_Fail(NAME_ISO, 47, "gm_CrvIsCircle");
                // The middle parameter need not be among the samples tested before, so a curve
                // that is no circle can still turn up here; it makes the whole surface
                // non-circular.
                if (!z.bCircle)
                    return 0;
                // Halfway along the circle's own parameter, so that p lies on the circle just
                // measured.
                const double dOther = 0.5 * (r[iDir][0] + r[iDir][1]);
                double p[3], su[3], sv[3];
                if (ax_sfvect(adTol, 1, iDir == 0 ? dOther : s, iDir == 0 ? s : dOther, pz, p, su, sv) != 0)
                    return ax_Fail(NAME_ISO, 48, "ax_sfvect");
                // n is Su x Sv and d runs from the circle's centre to p; the sign of their dot
                // product tells whether the normal points outward or inward.
                const double n[3] = {su[1] * sv[2] - su[2] * sv[1], su[2] * sv[0] - su[0] * sv[2],
                                     su[0] * sv[1] - su[1] * sv[0]};
                const double d[3] = {p[0] - z.c[0], p[1] - z.c[1], p[2] - z.c[2]};
                const double dot = n[0] * d[0] + n[1] * d[1] + n[2] * d[2];
                const double ln = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                const double ld = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                // A curve votes only if the cosine between n and d exceeds 0.1 in size, so a
                // normal nearly parallel to the axis gives no vote. A cone with radii 1 to 2 over
                // height 2 has cosine 2 / sqrt(5), about 0.89, and counts. Written as a negation,
                // the test also skips zero-length vectors and NaN.
                if (!(std::fabs(dot) > 0.1 * ln * ld))
                    continue;
                const int iThis = dot > 0.0 ? 1 : -1;
                // The first vote sets the side and a later opposite one resets it to 0, undecided.
                // After that no further vote can change the result, so the loop ends.
                if (bFirst)
                    iSide = iThis;
                else if (iThis != iSide)
                    iSide = 0;
                if (!bFirst && iSide == 0)
                    break;
                bFirst = false;
            }
        }
        // The copies are held locally until all requested ones exist. If one allocation fails the
        // others are released, and the caller never sees a partial set.
        double *pdC = nullptr, *pdP = nullptr, *pdR = nullptr, *pdA = nullptr;
        if (st_HandOut(vCentre, ppdCentres != nullptr ? &pdC : nullptr) != 0 ||
            st_HandOut(vs, ppdParams != nullptr ? &pdP : nullptr) != 0 ||
            st_HandOut(vRadius, ppdRadii != nullptr ? &pdR : nullptr) != 0 ||
            st_HandOut(vAngle, ppdAngles != nullptr ? &pdA : nullptr) != 0) {
            for (double** pp : {&pdC, &pdP, &pdR, &pdA})
                ax_free(reinterpret_cast<void**>(pp));
            return ax_Fail(NAME_ISO, 22, "ax_calloc");
        }
        if (ppdCentres != nullptr)
            *ppdCentres = pdC;
        if (ppdParams != nullptr)
            *ppdParams = pdP;
        if (ppdRadii != nullptr)
            *ppdRadii = pdR;
        if (ppdAngles != nullptr)
            *ppdAngles = pdA;
        // Counts degenerate samples too, since this is the length of the arrays.
        if (pnSample != nullptr)
            *pnSample = static_cast<int>(vs.size());
        if (piNormalSide != nullptr)
            *piNormalSide = iSide;
        if (pdMinRadius != nullptr)
            *pdMinRadius = dMinR;
        if (pdMaxRadius != nullptr)
            *pdMaxRadius = dMaxR;
        if (adMinRadiusStart != nullptr)
            std::copy(adMinP, adMinP + 3, adMinRadiusStart);
        if (adMaxRadiusStart != nullptr)
            std::copy(adMaxP, adMaxP + 3, adMaxRadiusStart);
        if (pdMinAngle != nullptr)
            *pdMinAngle = dMinA;
        if (pdMaxAngle != nullptr)
            *pdMaxAngle = dMaxA;
        *pbCircular = 1;
        return 0;
    });
}

// Shorter overload without the start points and the minimum angle. The 19 arguments passed below
// select the long overload, so this is no recursion.
int gm_CheckNbfCircularIsoWithDirCheck(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, int nPerSpan,
                                       const double* adBox, int* pbCircular, int* pbHasDegenerate, double* pdMinRadius,
                                       double* pdMaxRadius, double* pdMaxAngle, int* piNormalSide, int* pnSample,
                                       double** ppdCentres, double** ppdParams, double** ppdRadii,
                                       double** ppdAngles)
{
    return gm_CheckNbfCircularIsoWithDirCheck(adTol, pzSurface, iDirection, nPerSpan, adBox, pbCircular,
                                              pbHasDegenerate, pdMinRadius, pdMaxRadius, nullptr, nullptr, nullptr,
                                              pdMaxAngle, piNormalSide, pnSample, ppdCentres, ppdParams, ppdRadii,
                                              ppdAngles);
}

// Covers the full parameter range and asks for no normal side, so codes 41 to 48 cannot arise from
// here.
int gm_CheckNbfCircularIso(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, int nPerSpan,
                           int* pbCircular, int* pbHasDegenerate, double* pdMinRadius, double* pdMaxRadius,
                           double* pdMaxAngle)
{
    return gm_CheckNbfCircularIsoWithDirCheck(adTol, pzSurface, iDirection, nPerSpan, nullptr, pbCircular,
                                              pbHasDegenerate, pdMinRadius, pdMaxRadius, pdMaxAngle, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr);
}

// Tries the iso-curves at fixed v, then those at fixed u, and stops at the first family that
// qualifies. If neither does, *piDirection keeps the caller's value, so read it only when *pbPipe
// is 1.
int gm_CheckNbfIsPipe2(const double adTol[3], NF_SURFACE* pzSurface, int* pbPipe, int* piDirection, double* pdRadius,
                       double* pdMaxAngle)
{
    return GM_GUARD(NAME_PIPE, [&] {
        if (pdMaxAngle != nullptr)
            *pdMaxAngle = 0.0;
        if (pbPipe == nullptr || piDirection == nullptr || pdRadius == nullptr)
            return ax_Fail(NAME_PIPE, 1, "NULL pointer");
        *pbPipe = 0;
        *pdRadius = 0.0;
        for (int d = 0; d < 2; ++d) {
            int bCircular = 0, bDegenerate = 0, nSample = 0;
            double dMin = 0, dMax = 0, dAngle = 0, *pdCentre = nullptr;
            // Three samples per knot span. The centres are requested because equal radii alone do
            // not make a pipe.
            const int iRc = gm_CheckNbfCircularIsoWithDirCheck(adTol, pzSurface, d, 3, nullptr, &bCircular,
                                                               &bDegenerate, &dMin, &dMax, &dAngle, nullptr, &nSample,
                                                               &pdCentre, nullptr, nullptr, nullptr);
            // Circles about one centre (the meridians of a sphere) sweep no
            // spine: that is no pipe.
            double dSpine = 0.0;
            // Takes the farthest centre from the first one, not the last, so that a closed spine
            // such as that of a torus does not measure as zero. The centres are null for a family
            // that is not circular, and the loop is then skipped.
            for (int i = 1; pdCentre != nullptr && i < nSample; ++i)
                dSpine = std::max(dSpine, std::sqrt(std::pow(pdCentre[3 * i] - pdCentre[0], 2) +
                                                    std::pow(pdCentre[3 * i + 1] - pdCentre[1], 2) +
                                                    std::pow(pdCentre[3 * i + 2] - pdCentre[2], 2)));
            // Released before the return code is looked at, so neither the error return nor the
            // success return below leaks the centres.
            ax_free(reinterpret_cast<void**>(&pdCentre));
            if (iRc != 0)
                return ax_Fail(NAME_PIPE, 11 + 10 * d, "gm_CheckNbfCircularIso");
            // A cylinder of radius 1.5 and height 2 passes with radius spread 0 and spine extent
            // 2; a cone with radii 1 to 2 fails on its spread of 1.
            if (bCircular && !bDegenerate && dMax - dMin < adTol[2] && dSpine >= adTol[2]) {
                *pbPipe = 1;
                *piDirection = d;
                *pdRadius = dMax;
                if (pdMaxAngle != nullptr)
                    *pdMaxAngle = dAngle;
                return 0;
            }
        }
        return 0;
    });
}

int gm_CheckNbfIsPipe(const double adTol[3], NF_SURFACE* pzSurface, int* pbPipe, int* piDirection, double* pdRadius)
{
    return gm_CheckNbfIsPipe2(adTol, pzSurface, pbPipe, piDirection, pdRadius, nullptr);
}

// Finds the pipe first, then cuts one curve across its circles and tests that curve for a spiral.
// The angles are cleared before the argument check, so they are defined after every return.
int gm_CheckNbfIsSpiralPipe(const double adTol[3], NF_SURFACE* pzSurface, int* pbSpiral, int* piDirection,
                            double* pdRadius, double adAngles[2])
{
    return GM_GUARD(NAME_SPIRAL, [&] {
        if (adAngles != nullptr)
            adAngles[0] = adAngles[1] = 0.0;
        if (pbSpiral == nullptr || piDirection == nullptr || pdRadius == nullptr || adTol == nullptr)
            return ax_Fail(NAME_SPIRAL, 1, "NULL pointer");
        *pbSpiral = 0;
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(NAME_SPIRAL, 6, "ac_GetNbfType");
        // Only types 0 and -1 go on; for other types the answer is no spiral, without an error.
        if (iType != 0 && iType != -1)
            return 0;
        int bPipe = 0, iDir = -1;
        double dRadius = 0.0, dAngle = 0.0;
        if (gm_CheckNbfIsPipe2(adTol, pzSurface, &bPipe, &iDir, &dRadius, &dAngle) != 0)
            return ax_Fail(NAME_SPIRAL, 11, "gm_CheckNbfIsPipe2");
        if (!bPipe)
            return 0;
        if (iDir != 0 && iDir != 1)
            return ax_Fail(NAME_SPIRAL, 21, "invalid direction");
        // The spine crosses the circles at the start of the fixed direction.
        double dStart = 0.0;
        if (ac_GetNbfStartParam(pzSurface, iDir == 0 ? 0 : 1, &dStart) != 0)
            return ax_Fail(NAME_SPIRAL, 22, "ac_GetNbfStartParam");
        CurveOwner zSpine;
        // The selector is the reverse of the one in st_Iso: with circles along u (direction 0), u
        // is fixed at its start and the spine runs along v.
        if (ax_nbsuvv(adTol, iDir == 0 ? 1 : 2, dStart, pzSurface, &zSpine.p) != 0)
            return ax_Fail(NAME_SPIRAL, 31, "nfNbsUvv");
        int nSpiral = 0;
        // Once this call succeeds, direction and radius are written whether or not the spine is a
        // spiral. A straight cylinder thus returns *pbSpiral 0 together with its own radius.
        if (gm_CheckNbcSpiral(adTol, zSpine.p, &nSpiral) != 0)
            return ax_Fail(NAME_SPIRAL, 32, "gm_CheckNbcSpiral");
        *piDirection = iDir;
        *pdRadius = dRadius;
        *pbSpiral = nSpiral != 0 ? 1 : 0;
        if (*pbSpiral && adAngles != nullptr) {
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            double c[3], u[3], v[3], r = 0.0, dRot = 0.0, dPitch = 0.0;
            // A failure here only warns: the spiral result stands and both angles stay 0.
            if (ap_CheckNbcHelical(&zTol, zSpine.p, c, u, v, &r, &dRot, &dPitch) != 0) {
                ax_Warn(NAME_SPIRAL, 0, "nwClNbHl");
            } else {
                // The order is u, then v. In direction 0 the circles run along u, so their arc
                // angle comes first and the spine's rotation second; direction 1 swaps them.
                adAngles[0] = iDir == 0 ? dAngle : dRot;
                adAngles[1] = iDir == 0 ? dRot : dAngle;
            }
        }
        return 0;
    });
}

namespace {

// Whether the profiles across the spiral boundaries are alike in length.
int st_CheckIdenticalProfileCrv(const double adTol[3], NF_SURFACE* pz, int iDir, int* pbSame)
{
    *pbSame = 0;
    // d = 1: the curves at fixed v, sampled in v; d = 0: fixed u, in u.
    const int iSampled = iDir == 1 ? 1 : 0;
    std::vector<double> vs;
    if (st_SamplePointsOnSurface(adTol, pz, iSampled, 3, nullptr, &vs) != 0)
        return ax_Fail("st_CheckIdenticalProfileCrv", 1, "st_SamplePointsOnSurface");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dMin = 0.0, dMax = 0.0;
    bool bAny = false;
    for (double s : vs) {
        CurveOwner zProfile;
        if (ax_nbsuvv(adTol, iSampled == 1 ? 2 : 1, s, pz, &zProfile.p) != 0)
            return ax_Fail("st_CheckIdenticalProfileCrv", 11, "nfNbsUvv");
        const NW_CURVE* c = zProfile.p;
        double dLen = 0.0;
        // The valid range of a NURBS curve runs from knot[order - 1] to knot[number of control
        // points]. Order 4 with 7 control points has 11 knots, and the length is taken from
        // knot[3] to knot[7].
        if (nwLenNbs2(&zTol, c->knot[c->mord - 1], c->knot[c->ncpnt], c, &dLen) != 0)
            return ax_Fail("st_CheckIdenticalProfileCrv", 14, "nwLenNbs2");
        // A profile shrunk to a point is left out; its near-zero length would become the minimum
        // and fail the ratio test at once.
        if (dLen < adTol[1])
            continue;
        dMin = bAny ? std::min(dMin, dLen) : dLen;
        dMax = bAny ? std::max(dMax, dLen) : dLen;
        bAny = true;
        // The extremes can only move apart, so the first breach is final. Lengths from 1 to 4
        // pass, while 0.2 to 3.2 is a ratio of 16 and fails.
        if (dMax > 10.0 * dMin)
            return 0;
    }
    *pbSame = 1;
    return 0;
}

} // namespace

// Looks for an opposite pair of spiral boundaries, then compares the profiles between them. The
// direction names the family of the spirals, whereas the pipe tests name that of the circles: a
// tube with circles along u is direction 0 there, but its spiral boundaries at fixed u give 1
// here.
int gm_CheckNbfIsSpiralSurface(const double adTol[3], NF_SURFACE* pzSurface, int* pbSpiral, int* piDirection)
{
    return GM_GUARD(NAME_SURF, [&] {
        if (pbSpiral == nullptr || piDirection == nullptr || adTol == nullptr || pzSurface == nullptr)
            return ax_Fail(NAME_SURF, 1, "null pointer");
        *pbSpiral = 0;
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            return ax_Fail(NAME_SURF, 2, "ac_GetNbfType");
        if ((iType >= 1 && iType <= 5) || iType == 8)
            return 0;
        // Entry b belongs to boundary b + 1, and entries 0 and 1, like 2 and 3, are opposite
        // sides. Each continue below leaves the entry 0, so a boundary that is degenerate, planar,
        // closed or of another curve type rules out its pair.
        int abSpiral[4] = {0, 0, 0, 0};
        for (int b = 0; b < 4; ++b) {
            NW_CURVE* pzBnd = nullptr;
            int bDegenerate = 0;
            if (ac_GetNbfBndCrv(pzSurface, b + 1, &pzBnd, &bDegenerate) != 0 || pzBnd == nullptr)
                return ax_Fail(NAME_SURF, 11, "ac_GetNbfBndCrv");
            if (bDegenerate)
                continue;
            int iCrvType = 0, bPlanar = 0, iClosed = 0, nSpiral = 0;
            if (ac_GetNbcType(pzBnd, &iCrvType) != 0)
                return ax_Fail(NAME_SURF, 12, "ac_GetNbcType");
            if (iCrvType != -1 && iCrvType != 0)
                continue;
            if (gm_CheckNbcPlanar(adTol, pzBnd, &bPlanar) != 0)
                return ax_Fail(NAME_SURF, 13, "gm_CheckNbcPlanar");
            if (bPlanar == 1)
                continue;
            if (gm_CheckNbcOpnCls(adTol, adTol[2], pzBnd, &iClosed) != 0)
                return ax_Fail(NAME_SURF, 14, "gm_CheckNbcOpnCls");
            if (iClosed == 1)
                continue;
            if (gm_CheckNbcSpiral(adTol, pzBnd, &nSpiral) != 0)
                return ax_Fail(NAME_SURF, 15, "gm_CheckNbcSpiral");
            abSpiral[b] = nSpiral != 0;
        }
        int iDir = -1;
        // Both sides of a pair must be spirals; one alone is not enough. If all four are, the
        // first pair wins, and only its profiles are compared.
        if (abSpiral[0] && abSpiral[1])
            iDir = 1;
        else if (abSpiral[2] && abSpiral[3])
            iDir = 0;
        else
            return 0;
        int bSame = 0;
        if (st_CheckIdenticalProfileCrv(adTol, pzSurface, iDir, &bSame) != 0)
            return ax_Fail(NAME_SURF, 21, "st_CheckIdenticalProfileCrv");
        // *piDirection is written only together with a positive result and otherwise keeps the
        // caller's value.
        if (bSame) {
            *pbSpiral = 1;
            *piDirection = iDir;
        }
        return 0;
    });
}
