/*
 * Classifies an edge by comparing the surface normals of its two faces at samples along the edge
 * curve. The public functions are thin wrappers: most look up the edge's two uv-curves first, one
 * takes them from the caller, and all end in st_CheckConvexConcaveBetweenUvc, which gathers curve,
 * surfaces and directions into an st_Sampling. st_CheckSignBetweenSurfaces then runs through the
 * samples, passing the surface parameters of one sample on as start values for the next, and
 * merges the single signs. The signs are first relative to the raw surface normals; the face and
 * uv-curve directions are multiplied in at the very end.
 */
#include "vuq_element/factory/ax_CheckConvexConcave.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfPole.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Negative codes say that the topology does not suit the check, positive ones that an argument, a
// query or the sampling failed.
enum : int {
    AX_CVX_NON_MANIFOLD = -1,
    AX_CVX_TFACES = -2,
    AX_CVX_DIRECTIONS = -3,
    AX_CVX_NULL_OUTPUT = 1,
    AX_CVX_ANGLE_TOL = 2,
    AX_CVX_DIFFERENT_EDGE = 3,
    AX_CVX_EDGE_UVCS = 11,
    AX_CVX_UVC_DIR = 12,
    AX_CVX_START_PARAM = 13,
    AX_CVX_LOOP = 14,
    AX_CVX_FACE = 15,
    AX_CVX_SURFACE = 16,
    AX_CVX_FACE_USES = 21,
    AX_CVX_TFACE_DIR = 22,
    AX_CVX_CURVE = 32,
    AX_CVX_SAMPLING = 33,
};

// Codes of the sampling and of one sample.
enum : int {
    // The sign of a code steers the sampling loop: a negative one drops the sample and goes on, a
    // positive one ends the whole run. The loop reports a positive sample code as 31, and the
    // caller of the sampling reports that as 33.
    ST_SAMPLE_SKIP_NORMAL1 = -1,
    ST_SAMPLE_SKIP_NORMAL2 = -2,
    ST_SAMPLE_SKIP_POLE1 = -3,
    ST_SAMPLE_SKIP_POLE2 = -4,
    ST_SAMPLE_TANGENT = 12,
    ST_SAMPLE_OFF_CURVE = 15,
    ST_SAMPLE_FAILED = 31,
    ST_SAMPLE_EVALUATION = 21,
    ST_SAMPLE_PROJECTION = 22,
    ST_SAMPLE_CURVATURE1 = 41,
    ST_SAMPLE_CURVATURE2 = 42,
    ST_SAMPLE_POLE_TEST = 101,
    ST_SAMPLE_COINCIDENCE = 103,
};

// Indices into the model tolerances. The angle tolerance is used in degrees, the coincidence
// tolerance as a distance.
const int AX_MODEL_TOL_COINCIDENCE = 0;
const int AX_MODEL_TOL_ANGLE = 3;
const double AX_PI = 3.14159265358979323846;
// Length in 3D of the steps across the edge by which the bending of a
// surface is measured.
const double ST_BEND_STEP = 1e-3;

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}
double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
double st_Distance(const double a[3], const double b[3])
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(st_Dot(d, d));
}

// One face's side of the check.
struct st_Side {
    NF_SURFACE* pzSurface = nullptr;
    // Start value for the first projection onto this surface, taken from the start vertex of the
    // uv-curve.
    double adUv[2] = {0.0, 0.0};
};

// Inputs and optional outputs of one sampling run. The pointers are borrowed, and a null output
// means that the value is not wanted. adPoints holds 3 * nPoint coordinates; without points the
// samples are chosen from the curve.
struct st_Sampling {
    const double* adTol = nullptr;
    double dAngle = 0.0;  // degrees
    NW_CURVE* pzCurve = nullptr;
    st_Side azSide[2];
    // False when the two face uses have opposite directions, so that one raw normal counts as
    // reversed when the angle is judged.
    bool bSameOrientation = true;
    int nPoint = 0;
    const double* adPoints = nullptr;
    int* pbSmooth = nullptr;
    int* aiCurvSign = nullptr;
    double* adAngle = nullptr;
    double* adMaxDist = nullptr;
};

// The unit normal of the surface at (u, v); false when it is shorter than
// the underflow tolerance.
bool st_Normal(const double* adTol, NF_SURFACE* pzSurface, double u, double v, double adPoint[3], double adNormal[3],
               double adSu[3], double adSv[3], int* piFailed)
{
    *piFailed = 0;
    // piFailed separates the two ways to get false: 1 is a failed evaluation, which the sample
    // check treats as an error, while 0 with a false result is a degenerate normal, which makes it
    // skip the sample.
    if (ax_sfvect(adTol, 1, u, v, pzSurface, adPoint, adSu, adSv) != 0) {
        *piFailed = 1;
        return false;
    }
    double adN[3];
    st_Cross(adSu, adSv, adN);
    return hxVecNrm(adTol[1], adN, adNormal) >= adTol[1];
}

// Whether Q lies within dDist of a pole of the surface.
int st_IsNearToSurfPole(const double* adTol, const double adQ[3], double dDist, NF_SURFACE* pzSurface, bool* pbNear)
{
    static const char* const acName = "st_IsNearToSurfPole";
    *pbNear = false;
    int iUPole = -1, iVPole = -1;
    if (gm_CheckNbfPole(adTol, pzSurface, &iUPole, &iVPole) != 0)
        return ax_Fail(acName, 99, "gm_CheckNbfPole");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 99, "gm_GetSurfParamRange");
    // Reports an evaluation failure through the return value and the nearness through pbOut. The
    // comparison is strict, so a point exactly dDist away is not near.
    auto nearAt = [&](double u, double v, bool* pbOut) {
        double adP[3];
        if (ax_sfvect(adTol, 0, u, v, pzSurface, adP, nullptr, nullptr) != 0)
            return false;
        *pbOut = dDist > st_Distance(adP, adQ);
        return true;
    };
    // Bit 1 marks a pole at the start of a parameter direction and bit 2 one at its end. The test
    // for > 0 is needed because -1 has all bits set and would look like both poles. One corner
    // serves both directions: (u0, v0) lies on the side u = u0 as well as on v = v0, and a
    // collapsed side has the same point everywhere.
    const bool bStart = (iUPole > 0 && (iUPole & 1)) || (iVPole > 0 && (iVPole & 1));
    const bool bEnd = (iUPole > 0 && (iUPole & 2)) || (iVPole > 0 && (iVPole & 2));
    if (bStart && !nearAt(u0, v0, pbNear))
        return ax_Fail(acName, 99, "ax_sfvect");
    // The end is tried only if the start was not near, since a second call would overwrite a true
    // result.
    if (!*pbNear && bEnd && !nearAt(u1, v1, pbNear))
        return ax_Fail(acName, 99, "ax_sfvect");
    return 0;
}

// The bending sign of the surface across the edge at (u, v) with unit
// normal N and unit edge tangent V: -1 when it bends towards N, +1 when it
// bends away, 0 when flat within the point coincidence tolerance. Measured
// by how N turns along the tangent-plane direction W = N x V.
int st_BendSign(const double* adTol, NF_SURFACE* pzSurface, double u, double v, const double adN[3],
                const double adSu[3], const double adSv[3], const double adV[3], int* piSign)
{
    *piSign = 0;
    double adW[3];
    st_Cross(adN, adV, adW);
    // W in the surface's parameters: Su a + Sv b = W.
    const double e = st_Dot(adSu, adSu), f = st_Dot(adSu, adSv), g = st_Dot(adSv, adSv);
    // Dotting the equation with Su and with Sv gives a 2x2 system, solved here by Cramer's rule.
    // With Su = (2,0,0), Sv = (0,1,0) and W = (1,0,0): e = 4, f = 0, g = 1, p = 2, q = 0, so a =
    // 2/4 = 0.5 and b = 0, and a step of 0.001 along W moves u by 0.0005. A determinant near zero
    // means that Su and Sv are almost parallel or vanish, and no such step exists.
    const double p = st_Dot(adSu, adW), q = st_Dot(adSv, adW), det = e * g - f * f;
    if (std::fabs(det) < adTol[1])
        return 1;
    const double a = (p * g - q * f) / det, b = (q * e - p * f) / det;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return 1;
    // A central difference where both steps stay on the surface, else a
    // one-sided one.
    const double h = ST_BEND_STEP;
    auto inside = [&](double s) {
        const double uu = u + s * a, vv = v + s * b;
        return uu >= u0 && uu <= u1 && vv >= v0 && vv <= v1;
    };
    // A step that would leave the parameter range becomes 0, which puts that end of the difference
    // at the point itself. At u = u0 with a > 0 the minus step drops out and the divisor is 0.001
    // instead of 0.002. If both drop out there is nothing to measure, and the sign stays 0 without
    // an error.
    double sPlus = inside(h) ? h : 0.0, sMinus = inside(-h) ? -h : 0.0;
    if (sPlus == sMinus)
        return 0;
    double adP[3], adNp[3], adNm[3], adDu[3], adDv[3];
    int iFailed = 0;
    if (!st_Normal(adTol, pzSurface, u + sPlus * a, v + sPlus * b, adP, adNp, adDu, adDv, &iFailed) ||
        !st_Normal(adTol, pzSurface, u + sMinus * a, v + sMinus * b, adP, adNm, adDu, adDv, &iFailed))
        return 1;
    const double adDn[3] = {(adNp[0] - adNm[0]) / (sPlus - sMinus), (adNp[1] - adNm[1]) / (sPlus - sMinus),
                            (adNp[2] - adNm[2]) / (sPlus - sMinus)};
    // Normal curvature along W relative to N (Weingarten: dN/ds = -k W).
    const double k = -st_Dot(adDn, adW);
    if (k > adTol[0])
        *piSign = -1;
    else if (k < -adTol[0])
        *piSign = 1;
    return 0;
}

// One sample at curve parameter t. Negative: skipped; positive: failed.
int st_CheckSignAtPoint(const st_Sampling& z, double t, double adUv[2][2], int* piSign, int* pbSmooth,
                        int aiCurvSign[2], double* pdAngle, double* pdMaxDist, double dCoincidence)
{
    // adUv carries the start values for the two projections in and the feet out. It may already be
    // changed when the sample is skipped or fails, so the caller passes a copy.
    static const char* const acName = "st_CheckSignAtPoint";
    *piSign = 0;
    if (pbSmooth != nullptr)
        *pbSmooth = 0;
    if (aiCurvSign != nullptr)
        aiCurvSign[0] = aiCurvSign[1] = 0;
    double adQ[3], adD[3], adV[3];
    if (ax_gtptvc(z.adTol, 1, t, z.pzCurve, adQ, adD, nullptr) != 0)
        return ax_Fail(acName, ST_SAMPLE_EVALUATION, "ax_gtptvc");
    if (hxVecNrm(z.adTol[1], adD, adV) < z.adTol[1])
        return ax_Fail(acName, ST_SAMPLE_TANGENT, "tangent vector is zero");
    // Tested before projecting, because at a pole one parameter is undetermined and the normal
    // from Su x Sv breaks down. Such a sample is skipped, not failed.
    for (int k = 0; k < 2; ++k) {
        bool bNear = false;
        if (st_IsNearToSurfPole(z.adTol, adQ, dCoincidence, z.azSide[k].pzSurface, &bNear) != 0)
            return ax_Fail(acName, ST_SAMPLE_POLE_TEST, "st_IsNearToSurfPole");
        if (bNear)
            return k == 0 ? ST_SAMPLE_SKIP_POLE1 : ST_SAMPLE_SKIP_POLE2;
    }
    double dMaxDist = 0.0;
    for (int k = 0; k < 2; ++k) {
        double adFoot[3], u = adUv[k][0], v = adUv[k][1], dDist = 0.0;
        int iStatus = 0;
        const int iRc = gm_SfPrp1(z.azSide[k].pzSurface, adQ, u, v, adFoot, &u, &v, &dDist, &iStatus);
        // The local search can settle on a wrong part of the surface. The global foot replaces it
        // if the local search failed or the global foot is closer: a local distance of 0.5 gives
        // way to a global 0.01. A foot that remains far away is not an error; its distance is only
        // reported through pdMaxDist.
        if (iRc != 0 || dDist > z.adTol[2]) {
            // Again without a start value; its failure only clears the stack.
            double uu = u, vv = v, dd = HUGE_VAL;
            const bool bGlobal = nfSfPrp0(z.azSide[k].pzSurface, adQ, adFoot, &uu, &vv, &dd, &iStatus) <= 0;
            if (!bGlobal)
                erClear();
            if (iRc != 0 && !bGlobal)
                return ax_Fail(acName, ST_SAMPLE_PROJECTION, "gm_SfPrp1");
            if (bGlobal && (iRc != 0 || dd < dDist)) {
                u = uu;
                v = vv;
                dDist = dd;
            }
        }
        adUv[k][0] = u;
        adUv[k][1] = v;
        dMaxDist = std::max(dMaxDist, dDist);
    }
    if (pdMaxDist != nullptr)
        *pdMaxDist = dMaxDist;
    double adN[2][3], adSu[2][3], adSv[2][3], adP[3];
    for (int k = 0; k < 2; ++k) {
        int iFailed = 0;
        if (!st_Normal(z.adTol, z.azSide[k].pzSurface, adUv[k][0], adUv[k][1], adP, adN[k], adSu[k], adSv[k],
                       &iFailed)) {
            if (iFailed != 0)
                return ax_Fail(acName, ST_SAMPLE_EVALUATION + 1 + k, "ax_sfvect");
            return k == 0 ? ST_SAMPLE_SKIP_NORMAL1 : ST_SAMPLE_SKIP_NORMAL2;
        }
    }
    // The angle is that between the face normals, not the surface normals. If the uses run
    // opposite ways, raw normals 170 degrees apart stand for faces that differ by 10 degrees,
    // which is smooth under a threshold of 15.
    double a = hxVecAng(z.adTol[1], adN[0], adN[1]);
    if (!z.bSameOrientation)
        a = AX_PI - a;
    *pdAngle = a;
    // The comparison is strict, so an angle equal to the threshold is not smooth. A smooth sample
    // returns with sign 0, as its cross product would be too short to trust.
    if (z.dAngle * AX_PI / 180.0 > a) {
        if (pbSmooth != nullptr)
            *pbSmooth = 1;
        if (aiCurvSign != nullptr) {
            for (int k = 0; k < 2; ++k)
                if (st_BendSign(z.adTol, z.azSide[k].pzSurface, adUv[k][0], adUv[k][1], adN[k], adSu[k], adSv[k],
                                adV, &aiCurvSign[k]) != 0)
                    return ax_Fail(acName, k == 0 ? ST_SAMPLE_CURVATURE1 : ST_SAMPLE_CURVATURE2,
                                   "gm_CalcNbfCurvature");
        }
        return 0;
    }
    double adC[3];
    st_Cross(adN[0], adN[1], adC);
    // For unit normals the product has length sin(a), and its side along the tangent gives the
    // sign. N1 = (0,0,1), N2 = (1,0,0) and V = (0,1,0) give adC = (0,1,0), s = 1 and sign 1. Where
    // the faces fold back onto each other s is near 0 again, so a sample can be neither smooth nor
    // signed.
    const double s = st_Dot(adC, adV);
    *piSign = s > z.adTol[0] ? 1 : s < -z.adTol[0] ? -1 : 0;
    return 0;
}

// The curve parameters of the caller's sample points, each projected from
// the previous one's parameter.
int st_ParamsOfPoints(const st_Sampling& z, double dCoincidence, std::vector<double>* pvdT)
{
    static const char* const acName = "st_CheckSignBetweenSurfaces";
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(z.pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, ST_SAMPLE_EVALUATION, "gm_GetCurveParamRange");
    // The first point starts from the beginning of the range. Exactly one parameter is appended
    // per point, which keeps the index of a parameter equal to that of the caller's point.
    double tPrev = t0;
    for (int i = 0; i < z.nPoint; ++i) {
        const double* adP = z.adPoints + 3 * i;
        double adFoot[3], t = tPrev, dDist = 0.0;
        int iEnd = 0;
        int iRc = nwCvPrp1(z.pzCurve, adP, tPrev, adFoot, &t, &dDist, &iEnd);
        // A search that finds no foot (-1) hands out nothing.
        if (iRc != 0 || dDist > dCoincidence) {
            // The first result stays a candidate if it found a foot; otherwise HUGE_VAL lets any
            // restart win, and fails the point if none does. With a coincidence tolerance of 0.01,
            // a foot 0.05 away triggers the nine restarts but is still accepted if nothing closer
            // turns up, while one 0.2 away is rejected.
            erClear();
            // Without a usable start value: the best of a few starts along
            // the range.
            double dBest = iRc != 0 ? HUGE_VAL : dDist, tBest = t;
            for (int j = 0; j <= 8; ++j) {
                double tj = t0 + (t1 - t0) * j / 8.0, dj = 0.0;
                if (nwCvPrp1(z.pzCurve, adP, t0 + (t1 - t0) * j / 8.0, adFoot, &tj, &dj, &iEnd) == 0 && dj < dBest) {
                    dBest = dj;
                    tBest = tj;
                }
                // Failed starts are expected here, so their entries must not stay on the error
                // stack.
                erClear();
            }
            if (dBest > 10.0 * dCoincidence)
                return ax_Fail(acName, ST_SAMPLE_OFF_CURVE, "invalid input. sample point is not on curve");
            t = tBest;
        }
        pvdT->push_back(t);
        tPrev = t;
    }
    return 0;
}

// The sign along the curve (step 3 of the check).
int st_CheckSignBetweenSurfaces(const st_Sampling& z, int* piSign)
{
    static const char* const acName = "st_CheckSignBetweenSurfaces";
    if (piSign == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    *piSign = 0;
    double dCoincidence = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), AX_MODEL_TOL_COINCIDENCE, &dCoincidence) != 0)
        return ax_Fail(acName, ST_SAMPLE_COINCIDENCE, "ax_GetTolByIndex");
    std::vector<double> vdT;
    std::vector<int> viPoint;  // the caller's index of each parameter
    // Both a positive count and an array are needed to use the caller's points. Otherwise the
    // curve is sampled here, and the returned array is copied and freed at once so that later
    // returns need no cleanup.
    if (z.nPoint > 0 && z.adPoints != nullptr) {
        const int iRc = st_ParamsOfPoints(z, dCoincidence, &vdT);
        if (iRc != 0)
            return iRc;
    } else {
        int n = 0;
        double* adT = nullptr;
        if (gm_SamplePointsOnCurve(z.adTol[1], z.pzCurve, 2, &n, &adT) != 0)
            return ax_Fail(acName, ST_SAMPLE_EVALUATION, "gm_SamplePointsOnCurve");
        vdT.assign(adT, adT + n);
        void* pv = adT;
        ax_free(&pv);
    }
    // A failure here does not stop the check; the message is pushed and the stack cleared again.
    if (ac_PrepareNbfPolynomial(z.azSide[0].pzSurface) != 0) {
        ax_ErrorPushHere(acName, 0, "ac_PrepareNbfPolynomial");
        erClear();
    }
    const bool bAskSmooth = z.pbSmooth != nullptr;
    // Curvature signs are worked out only together with the smooth flag. A caller that passes
    // aiCurvSign without pbSmooth gets zeros.
    const bool bAskCurv = bAskSmooth && z.aiCurvSign != nullptr;
    // The start values mean "nothing yet": iAggSign -2 until a sample is not smooth, iAggSmooth -1
    // until a sample is evaluated at all. -2 is also safe in the product test below, since -2
    // times a sign is never -1.
    int iAggSign = -2, iAggSmooth = -1, iPrevSign = 0, bAllSmooth = 1;
    bool abBend[2][2] = {{false, false}, {false, false}};  // [face][positive, negative]
    double adUv[2][2] = {{z.azSide[0].adUv[0], z.azSide[0].adUv[1]}, {z.azSide[1].adUv[0], z.azSide[1].adUv[1]}};
    for (size_t i = 0; i < vdT.size(); ++i) {
        // The sample works on a copy, so a skipped one cannot spoil the start values for the next.
        double adTry[2][2] = {{adUv[0][0], adUv[0][1]}, {adUv[1][0], adUv[1][1]}};
        int iSign = 0, bSmooth = 0, aiCurv[2] = {0, 0};
        double dAngle = 0.0, dMaxDist = 0.0;
        const int iRc = st_CheckSignAtPoint(z, vdT[i], adTry, &iSign, &bSmooth,
                                            bAskCurv && bAllSmooth == 1 ? aiCurv : nullptr, &dAngle, &dMaxDist,
                                            dCoincidence);
        if (iRc < 0)
            continue;
        if (iRc > 0)
            return ax_Fail(acName, ST_SAMPLE_FAILED, "st_CheckSignAtPoint");
        // The per-sample arrays hold the caller's n entries only; samples
        // chosen here have no entry there.
        const bool bCallerSample = static_cast<int>(i) < z.nPoint && z.adPoints != nullptr;
        if (z.adAngle != nullptr && bCallerSample)
            z.adAngle[i] = dAngle;
        if (z.adMaxDist != nullptr && bCallerSample)
            z.adMaxDist[i] = dMaxDist;
        // Two evaluated samples in a row with opposite signs settle the result at once. Samples
        // after this one are not evaluated, and their per-sample entries stay as they were.
        if (iSign * iPrevSign == -1) {
            *piSign = 0;
            if (z.pbSmooth != nullptr)
                *z.pbSmooth = 0;
            return 0;
        }
        // Smooth samples have no say in the sign. The signs 1, smooth, -1 pass the test above,
        // because the smooth sample sets iPrevSign to 0, but here 1 * -1 = -1 turns the result to
        // 0. A 0 is final, also when it comes from one sample that is neither smooth nor signed.
        if (bSmooth == 0 && iAggSign != 0)
            iAggSign = iAggSign * iSign == -1 ? 0 : iSign;
        iPrevSign = iSign;
        if (iAggSmooth != 0)
            iAggSmooth = bSmooth;
        // After the first sample that is not smooth the bending no longer matters, and the call
        // above passes null to save that work.
        if (bAllSmooth == 1 && bAskSmooth) {
            if (bSmooth == 0) {
                bAllSmooth = 0;
            } else if (bAskCurv) {
                for (int k = 0; k < 2; ++k) {
                    if (aiCurv[k] == 1)
                        abBend[k][0] = true;
                    else if (aiCurv[k] == -1)
                        abBend[k][1] = true;
                }
            }
        }
        for (int k = 0; k < 2; ++k) {
            adUv[k][0] = adTry[k][0];
            adUv[k][1] = adTry[k][1];
        }
    }
    // Reached when every evaluated sample was smooth or when all samples were skipped. The second
    // case leaves iAggSmooth at -1 and is reported as not smooth.
    if (iAggSign == -2) {
        *piSign = 0;
        if (z.pbSmooth != nullptr)
            *z.pbSmooth = iAggSmooth == -1 ? 0 : iAggSmooth;
    } else {
        *piSign = iAggSign;
        if (z.pbSmooth != nullptr)
            *z.pbSmooth = iAggSmooth == -1 ? 0 : iAggSmooth;
    }
    // A face gets a sign if its samples bend one way or are flat; bending both ways gives 0. If
    // the edge is not smooth throughout, the zeros set by the caller remain.
    if (bAllSmooth == 1 && bAskCurv)
        for (int k = 0; k < 2; ++k)
            z.aiCurvSign[k] = abBend[k][0] && !abBend[k][1] ? 1 : abBend[k][1] && !abBend[k][0] ? -1 : 0;
    return 0;
}

// Runs the check for two given uv-curves of one edge. acName is the public function's name, so
// that errors are reported under it.
int st_CheckConvexConcaveBetweenUvc(const char* acName, const double adTol[3], double dAngle, AX_ELEMENT* apzUvc[2],
                                    int nPoint, const double* adPoints, int* piConvex, int* pbSmooth,
                                    int aiCurvSign[2], double* adAngle, double* adMaxDist)
{
    if (piConvex == nullptr)
        return ax_Fail(acName, AX_CVX_NULL_OUTPUT, "NULL pointer");
    *piConvex = 0;
    if (aiCurvSign != nullptr)
        aiCurvSign[0] = aiCurvSign[1] = 0;
    st_Sampling z;
    z.adTol = adTol;
    z.dAngle = dAngle;
    if (z.dAngle <= 0.0 && ax_GetModelTolerance(ax_GetModel(), AX_MODEL_TOL_ANGLE, &z.dAngle) != 0)
        return ax_Fail(acName, AX_CVX_ANGLE_TOL, "ax_GetModelTolerance");
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k)
        if (ax_GetUvcEdge(apzUvc[k], &apzEdge[k]) != 0)
            return ax_Fail(acName, AX_CVX_EDGE_UVCS, "ax_GetUvcEdge");
    // Both uv-curves must lie on the same edge, since the curve taken from the first one is used
    // to sample both faces.
    if (apzEdge[0] != apzEdge[1] || apzEdge[0] == nullptr)
        return ax_Fail(acName, AX_CVX_DIFFERENT_EDGE, "different related edge");
    int aiDir[2] = {0, 0};
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
        if (ax_getdir(apzUvc[k], &aiDir[k]) != 0)
            return ax_Fail(acName, AX_CVX_UVC_DIR, "ax_getdir");
        if (ax_GetUvcStartVtxPrmMod(apzUvc[k], z.azSide[k].adUv) != 0)
            return ax_Fail(acName, AX_CVX_START_PARAM, "ax_GetUvcStartVtxPrmMod");
    }
    for (int k = 0; k < 2; ++k) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(apzUvc[k], &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, AX_CVX_LOOP, "ax_GetUvcLoop");
        if (ax_GetLoopFace(pzLoop, &apzFace[k]) != 0 || apzFace[k] == nullptr)
            return ax_Fail(acName, AX_CVX_FACE, "ax_GetLoopFace");
        if (ax_GetFaceSurfGeometryPtr(apzFace[k], &z.azSide[k].pzSurface) != 0 || z.azSide[k].pzSurface == nullptr)
            return ax_Fail(acName, AX_CVX_SURFACE, "ax_GetFaceSurfGeometryPtr");
    }
    // Face-use directions; without a usable one both take the default.
    int aiFDir[2] = {0, 0};
    bool bDefault = false;
    for (int k = 0; k < 2 && !bDefault; ++k) {
        st_ElementArray zUses;
        if (ax_GetAllElement(apzFace[k], AX_LIST_FACE_TFACE, zUses.Count(), zUses.Out()) != 0)
            return ax_Fail(acName, AX_CVX_FACE_USES, "ax_GetAllElement");
        if (zUses.Size() > 1) {
            ax_ErrorPushHere(acName, AX_CVX_TFACES, "no Tface or more than 2 Tfaces");
            return AX_CVX_TFACES;
        }
        if (zUses.Size() == 0) {
            bDefault = true;
            break;
        }
        if (ax_GetTFaceDirection(zUses[0], &aiFDir[k]) != 0)
            return ax_Fail(acName, AX_CVX_TFACE_DIR, "ax_GetTFaceDirection");
        if (aiFDir[k] == 0)
            bDefault = true;
    }
    // Both directions are replaced, even if the first was usable, because they only make sense as
    // a pair. Equal uv-curve directions 1 and 1 give 1 and -1, opposite ones give 1 and 1; in both
    // cases the product tested next is -1.
    if (bDefault) {
        aiFDir[0] = 1;
        aiFDir[1] = aiDir[0] == aiDir[1] ? -1 : 1;
    }
    // Two consistently oriented faces run through their common edge in opposite senses, which
    // makes this product -1. A direction of 0 fails here too.
    if (aiDir[0] * aiDir[1] * aiFDir[0] * aiFDir[1] != -1) {
        ax_ErrorPushHere(acName, AX_CVX_DIRECTIONS, "invalid direction flag");
        return AX_CVX_DIRECTIONS;
    }
    if (ax_GetUvc3DCurveGeometryPtr(apzUvc[0], &z.pzCurve) != 0 || z.pzCurve == nullptr)
        return ax_Fail(acName, AX_CVX_CURVE, "ax_GetUvc3DCurveGeometryPtr");
    z.bSameOrientation = aiFDir[0] * aiFDir[1] == 1;
    z.nPoint = nPoint;
    z.adPoints = adPoints;
    z.pbSmooth = pbSmooth;
    z.aiCurvSign = aiCurvSign;
    z.adAngle = adAngle;
    z.adMaxDist = adMaxDist;
    int iSign = 0;
    if (st_CheckSignBetweenSurfaces(z, &iSign) != 0) {
        *piConvex = 0;
        return ax_Fail(acName, AX_CVX_SAMPLING, "st_CheckSignBetweenSurfaces");
    }
    *piConvex = iSign * aiDir[0] * aiFDir[1];
    if (aiCurvSign != nullptr) {
        // Turns the bending from relative to the surface normal to relative to the face: +1 on a
        // face used in direction -1 becomes -1.
        aiCurvSign[0] *= aiFDir[0];
        aiCurvSign[1] *= aiFDir[1];
    }
    return 0;
}

int st_CheckConvexConcave(const char* acName, const double adTol[3], double dAngle, AX_ELEMENT* pzEdge, int nPoint,
                          const double* adPoints, int* piConvex, AX_ELEMENT* apzUvcOut[2], int* pbSmooth,
                          int aiCurvSign[2], double* adAngle)
{
    if (piConvex == nullptr)
        return ax_Fail(acName, AX_CVX_NULL_OUTPUT, "NULL pointer");
    *piConvex = 0;
    st_ElementArray zUvcs;
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, zUvcs.Count(), zUvcs.Out()) != 0)
        return ax_Fail(acName, AX_CVX_EDGE_UVCS, "ax_GetAllElement");
    // An edge with one uv-curve, a free border, is turned away just like one with three or more.
    if (zUvcs.Size() != 2) {
        ax_ErrorPushHere(acName, AX_CVX_NON_MANIFOLD, "non-manifold");
        return AX_CVX_NON_MANIFOLD;
    }
    AX_ELEMENT* apzUvc[2] = {zUvcs[0], zUvcs[1]};
    const int iRc = st_CheckConvexConcaveBetweenUvc(acName, adTol, dAngle, apzUvc, nPoint, adPoints, piConvex,
                                                    pbSmooth, aiCurvSign, adAngle, nullptr);
    // The uv-curves are handed out only on success, in the order that the curvature signs refer
    // to.
    if (iRc == 0 && apzUvcOut != nullptr) {
        apzUvcOut[0] = apzUvc[0];
        apzUvcOut[1] = apzUvc[1];
    }
    return iRc;
}

} // namespace

// The threshold of -1 selects the model's angle tolerance, and without points the samples come
// from the curve itself.
int ax_CheckConvexConcave(const double adTol[3], AX_ELEMENT* pzEdge, int* piConvex)
{
    return st_CheckConvexConcave("ax_CheckConvexConcave", adTol, -1.0, pzEdge, 0, nullptr, piConvex, nullptr, nullptr,
                                 nullptr, nullptr);
}

// Samples come from the curve itself. A threshold of 0 or below falls back to the model's angle
// tolerance.
int ax_CheckConvexConcave2(const double adTol[3], double dAngle, AX_ELEMENT* pzEdge, int* piConvex,
                           AX_ELEMENT* apzUvc[2], int* pbSmooth, int aiCurvSign[2])
{
    return st_CheckConvexConcave("ax_CheckConvexConcave2", adTol, dAngle, pzEdge, 0, nullptr, piConvex, apzUvc,
                                 pbSmooth, aiCurvSign, nullptr);
}

// With no points given, the curve is sampled instead and adAngle stays unwritten.
int ax_CheckConvexConcaveAtPoints(const double adTol[3], AX_ELEMENT* pzEdge, int nPoint, const double* adPoints,
                                  int* piConvex, double* adAngle)
{
    return st_CheckConvexConcave("ax_CheckConvexConcaveAtPoints", adTol, -1.0, pzEdge, nPoint, adPoints, piConvex,
                                 nullptr, nullptr, nullptr, adAngle);
}

int ax_CheckConvexConcave3(const double adTol[3], double dAngle, AX_ELEMENT* pzEdge, int nPoint,
                           const double* adPoints, int* piConvex, AX_ELEMENT* apzUvc[2], int* pbSmooth,
                           int aiCurvSign[2], double* adAngle)
{
    return st_CheckConvexConcave("ax_CheckConvexConcave3", adTol, dAngle, pzEdge, nPoint, adPoints, piConvex, apzUvc,
                                 pbSmooth, aiCurvSign, adAngle);
}

// Skips the lookup on the edge and with it the test for exactly two uv-curves, so a pair can be
// checked on an edge that has more. It is also the one entry that returns, per point, the larger
// of the two distances to the surfaces.
int ax_CheckConvexConcaveAtPointsBetweenUvc(const double adTol[3], double dAngle, AX_ELEMENT* pzUvc1,
                                            AX_ELEMENT* pzUvc2, int nPoint, const double* adPoints, int* piConvex,
                                            int* pbSmooth, int aiCurvSign[2], double* adAngle, double* adMaxDist)
{
    AX_ELEMENT* apzUvc[2] = {pzUvc1, pzUvc2};
    return st_CheckConvexConcaveBetweenUvc("ax_CheckConvexConcaveAtPointsBetweenUvc", adTol, dAngle, apzUvc, nPoint,
                                           adPoints, piConvex, pbSmooth, aiCurvSign, adAngle, adMaxDist);
}
