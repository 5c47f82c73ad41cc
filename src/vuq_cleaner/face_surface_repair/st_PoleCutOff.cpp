/*
 * Finds which of the four boundaries of a rotational surface shrink to a pole on its axis.
 * st_ReadPoleBoundaries collects the boundary curves with their lengths and marks the short ones;
 * st_IsBoundaryNearAxis takes marks of this kind and keeps those whose curve stays within T of the
 * axis that st_GetRotationAxis reads from the analytic form. Distances to an axis or to a point go
 * through one shared sampler, which stops as soon as its limit is passed. The boundary curves stay
 * with the caller's record and are not freed here.
 */
#include "vuq_cleaner/face_surface_repair/st_PoleCutOff.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/KutAxBlock.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

double st_PoleTolerance(double dTol0, double dTol6)
{
    double dCoinc = -1.0;
    // A failed query is reset to -1, so that it cannot win the maximum against a non-negative
    // dTol0 or dTol6.
    if (ax_GetTolPointCoincOrg(ax_GetModel(), &dCoinc) != 0)
        dCoinc = -1.0;
    return std::max({dTol0, dTol6, dCoinc});
}

void st_PoleRecord(const double adRec[3], double dTol0, double adPole[3])
{
    adPole[0] = adRec[0];
    adPole[1] = adRec[1];
    adPole[2] = dTol0;
}

// *piFailed follows the loop: after a failure it holds the index of the boundary being read, after
// success -1. Records before that index are complete, later ones are not written.
int st_ReadPoleBoundaries(const double adRec[3], double T, double dTol5, NF_SURFACE* pzSurface,
                          StPoleBoundaries* pzBnd, int* piFailed)
{
    // Twice the circumference of a circle of radius T: for T = 0.01 the limit is about 0.126,
    // while a full circle of that radius is about 0.063 long and so counts as short.
    const double dShort = 4.0 * M_PI * T;
    for (int k = 0; k < 4; ++k) {
        *piFailed = k;
        int bDegen = 0;
        NW_CURVE* pzCurve = nullptr;
        if (ac_GetNbfBndCrv(pzSurface, k + 1, &pzCurve, &bDegen) != 0 || pzCurve == nullptr)
            return ST_POLE_BND_CURVE;
        // Stored before the length is measured, so the caller can still reach the curve when the
        // measurement fails.
        pzBnd->apzCurve[k] = pzCurve;
        pzBnd->abShort[k] = pzBnd->abTiny[k] = 0;
        pzBnd->adLength[k] = 0.0;
        // A degenerate boundary keeps length 0 with both marks 0; it is not reported as short,
        // although its length is below any positive limit.
        if (bDegen)
            continue;
        double dLength = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adRec, pzCurve, &dLength) != 0)
            return ST_POLE_BND_LENGTH;
        pzBnd->adLength[k] = dLength;
        pzBnd->abShort[k] = dLength < dShort ? 1 : 0;
        pzBnd->abTiny[k] = dLength < dTol5 ? 1 : 0;
    }
    *piFailed = -1;
    return 0;
}

// The surface must already carry the analytic form that iType names. Only adOrigin and adDir are
// results; the other outputs are received because the getters deliver them and are then dropped.
// The analytic pointers are const and are not released here.
int st_GetRotationAxis(const char* acName, const NF_SURFACE* pzSurface, int iType, double adOrigin[3],
                       double adDir[3])
{
    double u[3], v[3], a = 0, b = 0, c = 0, d = 0, e = 0;
    int iRc = 0;
    switch (iType) {
    case NF_TYPE_CONE: {
        const NF_CONE* pz = nullptr;
        if ((iRc = ac_GetNbfConstCone(pzSurface, &pz)) != 0 || pz == nullptr)
            return st_StepFail(acName, 13, iRc, "ac_GetNbfConstCone");
        if ((iRc = ac_GetConeAll(pz, adOrigin, u, v, adDir, &a, &b, &c, &d, &e)) != 0)
            return st_StepFail(acName, 16, iRc, "ac_GetConeAll");
        return 0;
    }
    case NF_TYPE_SPHERE: {
        const NF_SPHERE* pz = nullptr;
        if ((iRc = ac_GetNbfConstSphere(pzSurface, &pz)) != 0 || pz == nullptr)
            return st_StepFail(acName, 13, iRc, "ac_GetNbfConstSphere");
        if ((iRc = ac_GetSphereAll(pz, adOrigin, u, v, adDir, &a, &b, &c, &d, &e)) != 0)
            return st_StepFail(acName, 17, iRc, "ac_GetSphereAll");
        return 0;
    }
    case NF_TYPE_TORUS: {
        const NF_TORUS* pz = nullptr;
        double f = 0;
        if ((iRc = ac_GetNbfConstTorus(pzSurface, &pz)) != 0 || pz == nullptr)
            return st_StepFail(acName, 13, iRc, "ac_GetNbfConstTorus");
        if ((iRc = ac_GetTorusAll(pz, adOrigin, u, v, adDir, &a, &b, &c, &d, &e, &f)) != 0)
            return st_StepFail(acName, 18, iRc, "ac_GetTorusAll");
        return 0;
    }
    case NF_TYPE_REVOLUTION: {
        const NF_REVOLUTION* pz = nullptr;
        if ((iRc = ac_GetNbfConstRevolution(pzSurface, &pz)) != 0 || pz == nullptr)
            return st_StepFail(acName, 13, iRc, "ac_GetNbfConstRevolution");
        NW_CURVE* pzProfile = nullptr;
        iRc = ac_GetRevolutionAll(pz, adOrigin, u, v, adDir, &pzProfile, &a, &b, &c, &d);
        // The profile is freed before the return code is tested, so it does not leak when the
        // getter fails after creating it.
        if (pzProfile != nullptr)
            nwFreNbs(&pzProfile);
        if (iRc != 0)
            return st_StepFail(acName, 19, iRc, "ac_GetRevolutionAll");
        return 0;
    }
    default:
        return ax_Fail(acName, 40, "Not adequate surface type");
    }
}

// Marks are only ever cleared, never set: an entry that is 0 on input stays 0. A failure inside
// the loop leaves the marks of earlier boundaries already updated.
int st_IsBoundaryNearAxis(const double adRec[3], double T, NF_SURFACE* pzSurface, int iType,
                          const std::array<NW_CURVE*, 4>& apzCurve, std::array<int, 4>* pabShort)
{
    static const char* const acName = "st_IsBoundaryNearAxis";
    int bHas = 0;
    int iRc = ac_CheckNbfAnalytic(pzSurface, &bHas);
    if (iRc != 0)
        return st_StepFail(acName, 11, iRc, "ac_CheckNbfAnalytic");
    if (!bHas) {
        iRc = gm_AttachAnalyticSurface(adRec, pzSurface);
        // A negative code is only a warning: -1 tells the caller that no analytic form could be
        // attached, with the marks untouched. A positive code is a real failure.
        if (iRc < 0) {
            ax_Warn(acName, iRc, "gm_AttachAnalyticSurface");
            return -1;
        }
        if (iRc > 0)
            return st_StepFail(acName, 12, iRc, "gm_AttachAnalyticSurface");
    }
    int iRotation = -1;
    if ((iRc = ac_GetNbfRotationParam(pzSurface, &iRotation)) != 0)
        return st_StepFail(acName, 14, iRc, "ac_GetNbfRotationParam");
    double adOrigin[3] = {0, 0, 0}, adDir[3] = {0, 0, 0};
    if (const int iAxis = st_GetRotationAxis(acName, pzSurface, iType, adOrigin, adDir))
        return iAxis;

    for (int k = 0; k < 4; ++k) {
        int& bShort = (*pabShort)[k];
        if (!bShort)
            continue;
        // A boundary of the rotating direction is a profile, never a pole.
        if ((k < 2 && iRotation == 0) || (k >= 2 && iRotation == 1)) {
            bShort = 0;
            continue;
        }
        double dDist = -1.0;
        if ((iRc = st_CalcMaxDistFromAxis(adRec, T, apzCurve[k], adOrigin, adDir, &dDist, nullptr)) != 0)
            return st_StepFail(acName, 21, iRc, "st_CalcMaxDistFromAxis");
        // T is also the sampling limit, so dDist may be just the first distance beyond T and not
        // the largest; that is enough for this comparison. A distance of exactly T clears the
        // mark.
        bShort = dDist < T ? 1 : 0;
    }
    return 0;
}

namespace {

// The sampling both distance measures share: dist(point, out distance,
// out foot) gives 0 or its own failure code; the largest distance and its
// foot come back.
template <class Dist>
int st_SampleMaxDist(const char* acName, const double adRec[3], double dLimit, const NW_CURVE* pzCurve, Dist dist,
                     double* pdDist, double adFoot[3])
{
    // The result is the largest distance among the samples, not a proven maximum of the curve.
    // Samples are spread over each distinct knot span, so short spans are covered as densely as
    // long ones.
    int32_t iOrder = 0;
    int iRc = nwGetInt(pzCurve, &iOrder, nullptr, nullptr);
    if (iRc != 0)
        return st_StepFail(acName, 11, iRc, "nwGetInt");
    int nKnot = 0;
    KutAxBlock<double> zKnot;
    if ((iRc = gm_GetNbcKnots(adRec[1], pzCurve, &nKnot, zKnot.Out())) != 0)
        return st_StepFail(acName, 12, iRc, "gm_GetNbcKnots");
    const double* adKnot = zKnot.Get();
    int bRational = 0;
    if ((iRc = ac_GetNbcRational(pzCurve, &bRational)) != 0)
        return st_StepFail(acName, 21, iRc, "ac_GetNbcRational");
    // Rational curves get three times as many steps per span: order 4 gives 4 steps, or 12 when
    // rational.
    const int s = bRational ? 3 * iOrder : iOrder;
    const ZB_TOL zTol{adRec[0], adRec[1], adRec[2]};
    // Starting below zero lets the first sample win even at distance 0, so the foot gets written.
    // With fewer than two knots there is no sample and -1 comes back.
    double dMax = -1.0;
    for (int i = 0; i + 1 < nKnot; ++i) {
        const bool bLast = i + 2 == nKnot;
        const double dStep = (adKnot[i + 1] - adKnot[i]) / s;
        // Each span leaves its end to the next one, and only the last adds its own. Knots 0, 0.5,
        // 1 with s = 4 give 0 to 0.375 and 0.5 to 1 in steps of 0.125, nine samples in all.
        for (int j = 0; j < s + (bLast ? 1 : 0); ++j) {
            // Keeps rounding from pushing the final sample past the last knot, outside the curve's
            // range.
            const double t = std::min(adKnot[i] + j * dStep, adKnot[nKnot - 1]);
            double adP[3] = {0, 0, 0};
            if ((iRc = nwGtPtVc(&zTol, 0, t, pzCurve, adP, nullptr, nullptr)) != 0)
                return st_StepFail(acName, 41, iRc, "nwGtPtVc");
            double d = 0.0, adF[3] = {0, 0, 0};
            // The code is passed on unchanged, so the callable has to record its own failure.
            if (const int iDist = dist(adP, &d, adF))
                return iDist;
            if (d > dMax) {
                dMax = d;
                if (adFoot != nullptr)
                    std::copy(adF, adF + 3, adFoot);
            }
            // Once over the limit the answer is settled; the distance returned is then above
            // dLimit but may be less than the true maximum.
            if (dMax > dLimit) {
                *pdDist = dMax;
                return 0;
            }
        }
    }
    *pdDist = dMax;
    return 0;
}

}  // namespace

// adFoot may be null; otherwise it receives the point on the axis belonging to the distance
// returned. To get the maximum over all samples, pass a dLimit that no distance exceeds.
int st_CalcMaxDistFromAxis(const double adRec[3], double dLimit, const NW_CURVE* pzCurve, const double adOrigin[3],
                           const double adDir[3], double* pdDist, double adFoot[3])
{
    static const char* const acName = "st_CalcMaxDistFromAxis";
    if (pzCurve == nullptr || adOrigin == nullptr || adDir == nullptr || pdDist == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return st_SampleMaxDist(
        acName, adRec, dLimit, pzCurve,
        [&](const double* adP, double* pd, double* adF) {
            if (const int iRc = hxVecPtL(adRec[1], adP, adOrigin, adDir, adF, pd))
                return st_StepFail(acName, 42, iRc, "hxVecPtL");
            return 0;
        },
        pdDist, adFoot);
}

int st_CalcMaxDistFromPnt(const double adRec[3], double dLimit, const NW_CURVE* pzCurve, const double adPoint[3],
                          double* pdDist)
{
    static const char* const acName = "st_CalcMaxDistFromPnt";
    if (pzCurve == nullptr || adPoint == nullptr || pdDist == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // No foot is wanted here, so the callable leaves its third argument alone and the null foot
    // pointer keeps the sampler from copying it.
    return st_SampleMaxDist(
        acName, adRec, dLimit, pzCurve,
        [&](const double* adP, double* pd, double*) {
            *pd = std::sqrt((adP[0] - adPoint[0]) * (adP[0] - adPoint[0]) +
                            (adP[1] - adPoint[1]) * (adP[1] - adPoint[1]) +
                            (adP[2] - adPoint[2]) * (adP[2] - adPoint[2]));
            return 0;
        },
        pdDist, nullptr);
}
