/*
 * Measures how two faces meet along their common edge and classes the join as convex or not where
 * the angle is largest and smallest. The entry point finds the two uv-curves and their faces,
 * fills one st_Side for each, lets the start parameters be adjusted on seams, and then samples the
 * edge's curve on both surfaces. Each sample goes through st_CheckOneSamplePoint, which updates a
 * shared st_Extremes. The order matters: sampling starts from the adjusted parameters, and the
 * convexity test relies on side 0 being the same side throughout. Results are copied out only
 * after every sample has passed.
 */
#include "vuq_element/heal_helper/ax_CheckAngleBetweenFacesWithConvexity.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_CreateSamplingPointsForG1Continuity.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Separates normals that nearly agree from normals that nearly oppose each other, once the side
// test can't decide.
constexpr double kHalfPi = 1.5707963267948966;
// Radians per degree, applied to the model's angle tolerance.
constexpr double kDegree = 0.017453292519943295;

// What one face contributes at the edge. The caller sets pzUvc first, and st_PrepareData reads the
// rest from it and from the face. The two directions are used as sign factors, and adStart is the
// (u, v) from which sampling begins on this surface.
struct st_Side {
    AX_ELEMENT* pzUvc = nullptr;
    int iFaceDir = 1;
    int iUvcDir = 1;
    NF_SURFACE* pzSurface = nullptr;
    double adStart[2] = {0.0, 0.0};
};

// One point of the edge: its parameter t on the edge's curve and, in aadUv[k], its (u, v) on the
// surface of side k.
struct st_Sample {
    double t;
    double aadUv[2][2];
};

// The infinite starting values let the first usable sample become both maximum and minimum, so one
// sample is enough to fill all six fields.
struct st_Extremes {
    double dMax = -std::numeric_limits<double>::infinity();
    double dMaxParam = 0.0;
    int bMaxConvex = 0;
    double dMin = std::numeric_limits<double>::infinity();
    double dMinParam = 0.0;
    int bMinConvex = 0;
};

// The result must not share storage with a or b, because components are written while the inputs
// are still being read.
void st_Cross(const double* a, const double* b, double* r)
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Length(const double* a)
{
    return std::sqrt(st_Dot(a, a));
}

// An edge without a curve is a failure here, not a degenerate edge. Only a flag of exactly 1
// counts as degenerate.
int st_CheckEdgeDegen(AX_ELEMENT* pzEdge, int* pbDegen)
{
    *pbDegen = 0;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return 1;
    int iFlag = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iFlag) != 0)
        return 2;
    *pbDegen = iFlag == 1 ? 1 : 0;
    return 0;
}

// The face's only use, its direction, the uv-curve's sense, surface and
// start parameters.
int st_PrepareData(AX_ELEMENT* pzFace, st_Side* pz)
{
    static const char* const acName = "st_PrepareData";
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
        return ax_Fail(acName, 2, "TFace is absent.");
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetTFaceNextInFace(pzTFace, &pzNext) != 0)
        return ax_Fail(acName, 3, "ax_GetTFaceNextInFace");
    // A single use shows up either as no next use or as a ring that leads back to itself. Any
    // other next use means the face is used more than once, and then there is no single direction
    // to orient its normal by.
    if (pzNext != nullptr && pzNext != pzTFace)
        return ax_Fail(acName, 4, "Nonmani face.");
    if (ax_GetTFaceDirection(pzTFace, &pz->iFaceDir) != 0)
        return ax_Fail(acName, 5, "ax_GetTFaceDirection");
    if (ax_GetUvcDirectionFlag(pz->pzUvc, &pz->iUvcDir) != 0)
        return ax_Fail(acName, 6, "ax_GetUvcDirectionFlag");
    if (ax_GetUvcSurfaceGeometryPtr(pz->pzUvc, &pz->pzSurface) != 0 || pz->pzSurface == nullptr)
        return ax_Fail(acName, 7, "ax_GetUvcSurfaceGeometryPtr");
    if (ax_GetUvcStartVtxPrm(pz->pzUvc, pz->adStart) != 0)
        return ax_Fail(acName, 8, "ax_GetUvcStartVtxPrm");
    return 0;
}

// The G1 samples of the curve on both surfaces from the start parameters.
int st_Sampling(const double adTol[3], NW_CURVE* pzCurve, st_Side* azSide, std::vector<st_Sample>* pv)
{
    int32_t n = 0;
    double *pdParam = nullptr, *pdPoint = nullptr, *pdUv1 = nullptr, *pdUv2 = nullptr;
    const int iRc = gm_CreateSamplingPointsForG1Continuity2(adTol, pzCurve, azSide[0].pzSurface, azSide[1].pzSurface,
                                                            azSide[0].adStart, azSide[1].adStart, &n, &pdParam,
                                                            &pdPoint, &pdUv1, nullptr, &pdUv2, nullptr);
    // The (u, v) pairs lie packed one after another, so sample 3 takes entries 6 and 7. Nothing is
    // added to the vector when the sampling fails.
    if (iRc == 0)
        for (int32_t i = 0; i < n; ++i) {
            st_Sample z{};
            z.t = pdParam[i];
            std::copy(pdUv1 + 2 * i, pdUv1 + 2 * i + 2, z.aadUv[0]);
            std::copy(pdUv2 + 2 * i, pdUv2 + 2 * i + 2, z.aadUv[1]);
            pv->push_back(z);
        }
    // Runs on success and failure alike, as the samples have been copied by now. The local void
    // pointer is needed because ax_free takes the address of one.
    for (double* pd : {pdParam, pdPoint, pdUv1, pdUv2}) {
        void* pvBlock = pd;
        ax_free(&pvBlock);
    }
    return iRc;
}

// Normal curvature of the surface at (u, v) in the tangent direction b,
// signed against the unoriented normal Su x Sv.
bool st_NormalCurvature(const double adTol[3], NF_SURFACE* pzSurface, double u, double v, const double* b,
                        double* pdK)
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adP[3], adSu[3], adSv[3], adSuu[3], adSuv[3], adSvv[3];
    // The first call gives the point and first derivatives, the other three the second derivatives
    // uu, uv and vv.
    if (nfSfVect(pzSurface, u, v, 3, adP, adSu, adSv) != 0 || nfGtDriv(&zTol, 2, 0, u, v, pzSurface, adSuu) != 0 ||
        nfGtDriv(&zTol, 1, 1, u, v, pzSurface, adSuv) != 0 || nfGtDriv(&zTol, 0, 2, u, v, pzSurface, adSvv) != 0)
        return false;
    double adN[3];
    st_Cross(adSu, adSv, adN);
    const double dN = st_Length(adN);
    if (dN < adTol[1])
        return false;
    for (double& d : adN)
        d /= dN;
    // b = a Su + c Sv by the normal equations.
    const double E = st_Dot(adSu, adSu), F = st_Dot(adSu, adSv), G = st_Dot(adSv, adSv);
    // With Su = (2,0,0), Sv = (0,1,0) and b = (1,0,0): E = 4, F = 0, G = 1, bu = 2, bv = 0 and det
    // = 4, hence a = 0.5 and c = 0.
    const double bu = st_Dot(b, adSu), bv = st_Dot(b, adSv);
    const double det = E * G - F * F;
    if (std::fabs(det) < adTol[1])
        return false;
    const double a = (G * bu - F * bv) / det, c = (E * bv - F * bu) / det;
    // The squared length of a Su + c Sv. Dividing by it makes the curvature independent of the
    // length of b and of the parametrisation's speed.
    const double dI = E * a * a + 2 * F * a * c + G * c * c;
    if (dI < adTol[1])
        return false;
    *pdK = (st_Dot(adSuu, adN) * a * a + 2 * st_Dot(adSuv, adN) * a * c + st_Dot(adSvv, adN) * c * c) / dI;
    return true;
}

// Returns 0 both for a sample that was used and for one that was skipped; other values abort the
// whole measurement. Convexity is worked out only for a sample that sets a new extreme.
int st_CheckOneSamplePoint(const double adTol[3], NW_CURVE* pzCurve, const st_Side* azSide, const st_Sample& z,
                           st_Extremes* pz)
{
    static const char* const acName = "st_CheckOneSamplePoint";
    double dAngleTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 3, &dAngleTol) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    // A fifth of the tolerance, turned from degrees into radians: a tolerance of 1 gives about
    // 0.0035.
    const double dParallel = 0.2 * dAngleTol * kDegree;
    double aadN[2][3];
    for (int k = 0; k < 2; ++k) {
        double adP[3], adSu[3], adSv[3];
        if (nfSfVect(azSide[k].pzSurface, z.aadUv[k][0], z.aadUv[k][1], 3, adP, adSu, adSv) != 0)
            return ax_Fail(acName, 1, "gm_GetVectorsOnSrf2");
        st_Cross(adSu, adSv, aadN[k]);
        const double dLen = st_Length(aadN[k]);
        if (dLen < adTol[0])
            return 0;
        // Tangents can be long enough to pass the length test and still be almost parallel or
        // opposite, which leaves the normal's direction unreliable.
        const double dSuSv = hxVecAng(adTol[1], adSu, adSv);
        if (dSuSv < dParallel || dSuSv > M_PI - dParallel)
            return 0;
        // Scales to unit length and turns the normal to the face's orientation in one step.
        for (double& d : aadN[k])
            d *= azSide[k].iFaceDir / dLen;
    }
    const double g = hxVecAng(adTol[1], aadN[0], aadN[1]);
    // Strict comparisons keep the earliest of equal samples, so on a join of constant angle the
    // first usable parameter is reported for both extremes.
    const bool bMax = g > pz->dMax, bMin = g < pz->dMin;
    if (bMax) {
        pz->dMax = g;
        pz->dMaxParam = z.t;
    }
    if (bMin) {
        pz->dMin = g;
        pz->dMinParam = z.t;
    }
    if (!bMax && !bMin)
        return 0;

    double adPnt[3], adT[3];
    if (ax_gtptvc(adTol, 1, z.t, pzCurve, adPnt, adT, nullptr) != 0)
        return ax_Fail(acName, 3, "ax_gtptvc");
    // Turns the curve's tangent to the sense in which side 0 runs along the edge, seen with its
    // oriented normal up. Without this the sign of the test below would depend on how the curve
    // happens to be parametrised.
    for (double& d : adT)
        d *= azSide[0].iUvcDir * azSide[0].iFaceDir;
    double adB[3];
    // The vector in the tangent plane of face 0, across the edge and into the face. For a face in
    // z = 0 with normal +z and an edge at x = 1 running along +y it is (-1,0,0). A neighbour with
    // normal (-1,0,0) gives c = 1, not convex; one with normal (1,0,0) gives c = -1, convex.
    st_Cross(aadN[0], adT, adB);
    hxVecNrm(adTol[1], adB, adB);
    const double c = st_Dot(adB, aadN[1]);
    int bConvex = 0;
    // Near zero the normals are almost parallel or almost opposite and the sign of c is only
    // noise, so the angle and then the curvatures decide.
    if (std::fabs(c) > 1e-4) {
        bConvex = c < 0 ? 1 : 0;
    } else if (g < kHalfPi) {
        bConvex = 1;
    } else {
        // The normals are nearly opposite, so the faces fold back on each other. Side 1 runs along
        // the edge the other way, hence the reversed tangent, which makes adB2 point into face 1
        // as adB1 does into face 0.
        const double adMinusT[3] = {-adT[0], -adT[1], -adT[2]};
        double adB1[3], adB2[3], k1 = 0.0, k2 = 0.0;
        st_Cross(aadN[0], adT, adB1);
        st_Cross(aadN[1], adMinusT, adB2);
        hxVecNrm(adTol[1], adB1, adB1);
        hxVecNrm(adTol[1], adB2, adB2);
        if (!st_NormalCurvature(adTol, azSide[0].pzSurface, z.aadUv[0][0], z.aadUv[0][1], adB1, &k1) ||
            !st_NormalCurvature(adTol, azSide[1].pzSurface, z.aadUv[1][0], z.aadUv[1][1], adB2, &k2))
            return ax_Fail(acName, 4, "nfCurvat2");
        // Each curvature is signed against Su x Sv, and the face direction turns it to the
        // oriented normal. Two plane faces sum to 0, which is above -1e-4 and counts as convex.
        bConvex = azSide[0].iFaceDir * k1 + azSide[1].iFaceDir * k2 > -1e-4 ? 1 : 0;
    }
    if (bMax)
        pz->bMaxConvex = bConvex;
    if (bMin)
        pz->bMinConvex = bConvex;
    return 0;
}

} // namespace

int ax_CheckAngleBetweenFacesWithConvexity(const double adTol[3], AX_ELEMENT* pzEdge, double* pdMaxAngle,
                                           double* pdMaxParam, int* pbMaxConvex, double* pdMinAngle,
                                           double* pdMinParam, int* pbMinConvex)
{
    static const char* const acName = "ax_CheckAngleBetweenFacesWithConvexity";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "Null pointer.");
    // Comes before any read of the edge, so even an edge that would be refused gives 0 here.
    if (pdMaxAngle == nullptr && pdMaxParam == nullptr && pbMaxConvex == nullptr && pdMinAngle == nullptr &&
        pdMinParam == nullptr && pbMinConvex == nullptr)
        return 0;
    int bDegen = 0;
    if (st_CheckEdgeDegen(pzEdge, &bDegen) != 0)
        return ax_Fail(acName, 2, "st_CheckEdgeDegen");
    if (bDegen != 0)
        return 0;
    st_ElementArray zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, zUvc.Count(), zUvc.Out()) != 0)
        return ax_Fail(acName, 3, "ax_GetEdgeAllUvc");
    // The order in this array fixes which face is side 0 and which is side 1 from here on.
    if (zUvc.Size() != 2)
        return ax_Fail(acName, 4, "Nonmanifold");
    st_Side azSide[2];
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        azSide[i].pzUvc = zUvc[i];
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(zUvc[i], &pzLoop) != 0)
            return ax_Fail(acName, 5, "ax_GetUvcLoop");
        if (pzLoop == nullptr || ax_GetLoopFace(pzLoop, &apzFace[i]) != 0)
            return ax_Fail(acName, 6, "ax_GetLoopFace");
        if (apzFace[i] == nullptr)
            return ax_Fail(acName, 7, "Nonmanifold");
    }
    for (int i = 0; i < 2; ++i)
        if (st_PrepareData(apzFace[i], &azSide[i]) != 0)
            return ax_Fail(acName, 9, "st_PrepareData");
    // Left unchecked: a start that stays where it was is still a start.
    ax_AdjustStartParamOnSeam(adTol, azSide[0].pzUvc, azSide[1].pzUvc, azSide[0].pzSurface, azSide[1].pzSurface, 0,
                              0, azSide[0].adStart, azSide[1].adStart);
    NW_CURVE* pzCurve = nullptr;
    ax_GetEdgeGeometryPtr(pzEdge, &pzCurve);
    std::vector<st_Sample> vSample;
    if (pzCurve == nullptr || st_Sampling(adTol, pzCurve, azSide, &vSample) != 0)
        return ax_Fail(acName, 10, "gm_CreateSamplingPointsForG1Continuity2");
    // Extremes gathered before a failing sample are dropped with this local, and the caller's
    // outputs stay untouched.
    st_Extremes zExt;
    for (const st_Sample& z : vSample)
        if (st_CheckOneSamplePoint(adTol, pzCurve, azSide, z, &zExt) != 0)
            return ax_Fail(acName, 12, "st_CheckOneSamplePoint");
    if (pdMaxAngle != nullptr)
        *pdMaxAngle = zExt.dMax;
    if (pdMaxParam != nullptr)
        *pdMaxParam = zExt.dMaxParam;
    if (pbMaxConvex != nullptr)
        *pbMaxConvex = zExt.bMaxConvex;
    if (pdMinAngle != nullptr)
        *pdMinAngle = zExt.dMin;
    if (pdMinParam != nullptr)
        *pdMinParam = zExt.dMinParam;
    if (pbMinConvex != nullptr)
        *pbMinConvex = zExt.bMinConvex;
    return 0;
}
