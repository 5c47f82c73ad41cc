/*
 * Finds, on a ray from a point P, the centre of the sphere that passes through P and touches a
 * curve, surface, face or plane. Curves and surfaces share one projection iteration, while planes
 * are solved directly; st_CalculateMidPoint turns to the surface iteration when the plane solution
 * gives no result. The face form tries the face's edges first and keeps the best one only if its
 * centre passes the boundary test, otherwise it uses the surface. For the iterations adMidPnt
 * brings the start point in, and it is overwritten with the centre only on success.
 */
#include "vuq_sbrep/ax_CalculateMidPointWithDirection.h"

#include "vuq_sbrep/st_CloseSFacePair.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_GetAnalyticFormData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_GetNbcTerminalDirByPassPoint.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_topology/face_division/st_AxArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_box.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// The sets below reuse numbers, so a code can be read only together with the function that
// returned it: -2 is MP_NO_REACH from the curve and surface searches but MP_RADIUS_CHANGED from
// the face form, and -1 is both MP_SURFACE_FAILED and MP_AWAY. The sign matters as well, since
// some callers here log positive codes and pass over negative ones quietly.
enum : int { AX_RC_INTERNAL = 99 };
// Result codes of the mid-point searches.
enum : int { MP_NO_REACH = -2, MP_NOT_CONVERGED = -3 };
// Result codes of the face form.
enum : int { MP_SURFACE_FAILED = -1, MP_RADIUS_CHANGED = -2 };
// Result codes of the plane closed form.
enum : int { MP_BAD_NORMAL = 1, MP_BAD_RAY = 2, MP_AWAY = -1 };
// Analytic form codes of a surface.
enum : int { NBF_TYPE_PLANE = 1, NBF_TYPE_INFINITE_PLANE = 8 };
// The library's getters answer this when no form is attached.
enum : int { AC_NO_FORM = -1 };

// Limits the projections of one search. The point moved after the last projection is not tested
// again, so a search that would need one more test answers MP_NOT_CONVERGED.
const int MAX_ITERATIONS = 20;

// Throws with the given text, so it belongs in code that runs under a guard; the do/while keeps it
// a single statement under an unbraced if.
#define MP_REQUIRE(ptr, text)                                                                                  \
    do {                                                                                                       \
        if ((ptr) == nullptr)                                                                                  \
            throw KxuRuntimeError((text), __FILE__, __LINE__);                                                 \
    } while (0)

double st_Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_Cross(const double a[3], const double b[3], double c[3])
{
    // c is written while a and b are still being read, so it must be a different array from both.
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

void st_Copy(const double a[3], double b[3])
{
    std::copy(a, a + 3, b);
}

// The iteration shared by the curve and the surface: Project(M, F, D)
// moves to the foot F of M on the target at distance D; then M becomes the
// point of the ray as far from P as from F. The ray direction is made a
// unit vector first, which the step length assumes; one too short to be
// a direction reaches nothing.
template <class Project>
int st_Iterate(const double adTol[3], double dConvTol, const double adPnt[3], const double adDir[3],
               double adMid[3], Project&& project)
{
    double d[3];
    if (hxVecNrm(adTol[1], adDir, d) == 0.0)
        return MP_NO_REACH;
    for (int i = 0; i < MAX_ITERATIONS; ++i) {
        double F[3], D = 0.0;
        project(adMid, F, &D);
        // The sphere about M through P fits once it also reaches the target: with a distance to P
        // of 2.0 and D of 2.0005, a dConvTol of 0.001 accepts M. The test comes before the move,
        // so a start point that already fits is kept as it is, even if it does not lie on the ray.
        if (dConvTol > std::fabs(D - st_Dist(adMid, adPnt)))
            return 0;
        double w[3] = {F[0] - adPnt[0], F[1] - adPnt[1], F[2] - adPnt[2]};
        const double L = hxVecNrm(adTol[1], w, w);
        const double k = st_Dot(d, w);
        // k is the cosine between the ray and the direction from P to F. As it nears zero the
        // equidistant point runs off along the ray, and for a negative k it would lie behind P.
        // Stopping here also keeps the division below away from zero.
        if (adTol[1] > k)
            return MP_NO_REACH;
        // P + s*d is as far from F as from P when s*s = s*s - 2*s*L*k + L*L, which gives s = L /
        // (2k). With P at the origin, d = (0,0,1) and F = (0,0,4), L is 4 and k is 1, so s is 2
        // and M becomes (0,0,2).
        const double s = 0.5 * L / k;
        for (int j = 0; j < 3; ++j)
            adMid[j] = adPnt[j] + s * d[j];
    }
    return MP_NOT_CONVERGED;
}

int st_CurveMidPoint(const double adTol[3], double dConvTol, NW_CURVE* pzNbc, const double adPnt[3],
                     const double adDir[3], double* pdParam, double adMidPnt[3], double adPntOnNbc[3])
{
    MP_REQUIRE(adTol, "adTol");
    MP_REQUIRE(adPnt, "adPnt");
    MP_REQUIRE(adDir, "adDir");
    MP_REQUIRE(pdParam, "pdParam");
    MP_REQUIRE(adMidPnt, "adMidPnt");
    MP_REQUIRE(adPntOnNbc, "adPntOnNbc");
    // The search works on copies of the start point and parameter, so a failure leaves the
    // caller's adMidPnt and *pdParam as they were.
    double M[3], t = *pdParam;
    st_Copy(adMidPnt, M);
    const int iRc = st_Iterate(adTol, dConvTol, adPnt, adDir, M, [&](const double X[3], double F[3], double* pdD) {
        // t goes into each projection and takes its result, so a pass starts from the parameter
        // the one before it found, and the caller's *pdParam seeds the first.
        if (ax_cvprp1(adTol, adTol[2], pzNbc, X, t, &t, F, pdD) != 0)
            AX_RAISE("ax_cvprp1");
    });
    if (iRc != 0)
        return iRc;
    // The foot used during the iteration is local to st_Iterate, so it is evaluated again from the
    // final t; this makes adPntOnNbc agree with the returned *pdParam.
    double F[3];
    if (ax_gtptvc(adTol, 0, t, pzNbc, F, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    st_Copy(M, adMidPnt);
    *pdParam = t;
    st_Copy(F, adPntOnNbc);
    return 0;
}

int st_SurfaceMidPoint(const double adTol[3], double dConvTol, NF_SURFACE* pzNbf, const double adPnt[3],
                       const double adDir[3], const double adUv[2], double adMidPnt[3], double adPntOnNbf[3])
{
    MP_REQUIRE(adTol, "adTol");
    MP_REQUIRE(adPnt, "adPnt");
    MP_REQUIRE(adDir, "adDir");
    MP_REQUIRE(adUv, "adUv");
    MP_REQUIRE(adMidPnt, "adMidPnt");
    MP_REQUIRE(adPntOnNbf, "adPntOnNbf");
    // uv starts at adUv, is refined by each projection and serves at the end to evaluate the foot.
    // Unlike the curve form, the final parameters are not handed back.
    double M[3], uv[2] = {adUv[0], adUv[1]};
    st_Copy(adMidPnt, M);
    const int iRc = st_Iterate(adTol, dConvTol, adPnt, adDir, M, [&](const double X[3], double F[3], double* pdD) {
        int iStatus = 0;
        if (gm_SfPrp1(pzNbf, X, uv[0], uv[1], F, &uv[0], &uv[1], pdD, &iStatus) != 0)
            AX_RAISE("gm_SfPrp1");
    });
    if (iRc != 0)
        return iRc;
    double F[3];
    if (gm_GetVectorsOnSrf(adTol, pzNbf, uv, F, nullptr, nullptr, nullptr) != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    st_Copy(M, adMidPnt);
    st_Copy(F, adPntOnNbf);
    return 0;
}

// ---- Face ----

// The departure direction of a use's edge from its vertex, projected into
// the frame (X, Y) of the surface's tangent plane there: its polar angle.
double st_DepartureAngle(const double adTol[3], double dVtxTol, AX_ELEMENT* pzVxe, const double X[3],
                         const double Y[3])
{
    AX_ELEMENT* pzEdge = nullptr;
    int iConnection = 0;
    if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetVxeEdge");
    if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
        AX_RAISE("ax_GetVxeConnection");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    // The direction is taken at the end of the curve that sits on the vertex: connection 2 selects
    // the curve's end, any other value its start. Otherwise an edge that arrives at the vertex
    // would be measured at its far end.
    double adDir[3];
    if (gm_GetNbcTerminalDirByPassPoint(adTol, dVtxTol, 10.0 * dVtxTol, pzCurve,
                                        iConnection == 2 ? GM_TERM_END : GM_TERM_START, adDir, nullptr, nullptr,
                                        nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminalDirByPassPoint");
    double a = 0.0;
    if (hxVecRad2(adTol[1], adDir, X, Y, &a) != 0)
        AX_RAISE("hxVecRad2");
    return a;
}

int st_FaceMidPoint(const double adTol[3], double dConvTol, double dErrorUpperBnd, AX_ELEMENT* pzFace,
                    const double adPnt[3], const double adDir[3], const double adUv[2], double adMidPnt[3],
                    double adPntOnFace[3])
{
    static const char* const acName = "ax_CalculateMidPointBetweenFaceAndPointWithDirection";
    MP_REQUIRE(adTol, "adTol");
    MP_REQUIRE(adPnt, "adPnt");
    MP_REQUIRE(adDir, "adDir");
    MP_REQUIRE(adUv, "adUv");
    MP_REQUIRE(adMidPnt, "adMidPnt");
    MP_REQUIRE(adPntOnFace, "adPntOnFace");
    // b is the change of radius that is tolerated against r0, the radius of the sphere the caller
    // starts with.
    const double b = dErrorUpperBnd;
    double M0[3];
    st_Copy(adMidPnt, M0);
    const double r0 = st_Dist(adPnt, M0);
    double dVtxTol = 0.0;
    if (ax_GetTolByIndex(0, &dVtxTol) != 0)
        AX_RAISE("ax_GetTolByIndex");
    StAxArray<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.p) != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");

    // Edge step: the edge whose sphere is the smallest, the first of equal
    // ones.
    const double dReach = 2.0 * b + r0;
    // Starting the best radius at r0 + b makes it the upper limit too: with r0 = 1.0 and b = 0.1,
    // an edge counts only with a radius below 1.1, while curves up to dReach = 1.2 from M0 are
    // still examined.
    double dBest = b + r0, tBest = 0.0, MBest[3] = {0, 0, 0}, FBest[3] = {0, 0, 0};
    int iBest = -1;
    for (int i = 0; i < zEdge.n; ++i) {
        AX_ELEMENT* pzEdge = zEdge[i];
        int bDegen = 0;
        if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
            throw KxuRuntimeError("ax_IsEdgeDegenCurve", __FILE__, __LINE__);
        // Skipped before the curve is fetched, because a missing curve raises below and would end
        // the whole search.
        if (bDegen != 0)
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        double adBox[6];
        if (nwBoxNbs2_2(adTol[1], pzCurve, 3, adBox, adBox + 3) != 0)
            AX_RAISE("nwBoxNbs2");
        // A cheap filter ahead of the projection: a curve whose box is farther from M0 than dReach
        // could not pass the distance test below either.
        if (hxBoxInc(dReach, M0, adBox) == 0)
            continue;
        double t = 0.0, F[3], D = 0.0;
        if (ax_cvprp0(adTol, adTol[2], pzCurve, M0, &t, F, &D) != 0)
            AX_RAISE("ax_cvprp0");
        if (D > dReach)
            continue;
        // M starts from M0 again for each edge, since the search overwrites it; t from the
        // projection above is the start parameter.
        double M[3];
        st_Copy(M0, M);
        const int iRc = ax_CalculateMidPointBetweenCurveAndPointWithDirection(adTol, dConvTol, pzCurve, adPnt,
                                                                             adDir, &t, M, F);
        // A positive code means that the call itself failed and deserves a warning; a negative one
        // only says that this edge has no fitting sphere or that the search did not settle. Either
        // way the edge drops out and the others still compete.
        if (iRc > 0)
            ax_Warn(acName, iRc, "ax_CalculateMidPointBetweenCurveAndPointWithDirection");
        if (iRc != 0)
            continue;
        const double l = st_Dist(M, F);
        if (l < dBest) {
            iBest = i;
            dBest = l;
            tBest = t;
            st_Copy(M, MBest);
            st_Copy(F, FBest);
        }
    }
    // The lower limit of the radius: with r0 = 1.0 and b = 0.1, the smallest sphere must also be
    // larger than 0.9. If it is not, control goes to the surface step, and no larger edge sphere
    // is tried in its place.
    if (iBest >= 0 && dBest > r0 - b) {
        // Only an edge that bounds the face once: a seam has two UV curves
        // on it.
        StAxArray<AX_ELEMENT*> zUvc;
        if (ax_GetEdgeAllUvc(zEdge[iBest], &zUvc.n, &zUvc.p) != 0)
            AX_RAISE("ax_GetEdgeAllUvc");
        int nOnFace = 0;
        AX_ELEMENT* pzOnFace = nullptr;
        for (AX_ELEMENT* pzUvc : zUvc) {
            AX_ELEMENT* pzUvcFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzUvcFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            if (pzUvcFace == pzFace) {
                ++nOnFace;
                pzOnFace = pzUvc;
            }
        }
        // tBest is a parameter of the edge's 3D curve. If the centre lies on the face's side of
        // the boundary, the contact may be inside the face instead of on its edge, so the surface
        // step has to decide.
        if (nOnFace == 1 && st_IsSphereOutsideOfLoop(adTol, dVtxTol, MBest, pzOnFace, tBest)) {
            st_Copy(MBest, adMidPnt);
            st_Copy(FBest, adPntOnFace);
            return 0;
        }
    }

    // Surface step.
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    // The surface search starts from the original M0 and adUv, not from what the edge step found.
    double M[3], F[3];
    st_Copy(M0, M);
    const int iRc =
        ax_CalculateMidPointBetweenSurfaceAndPointWithDirection(adTol, dConvTol, pzSurface, adPnt, adDir, adUv, M, F);
    // Negative codes are recorded here too, and all of them become MP_SURFACE_FAILED, so only the
    // log tells an unreachable surface from a search that did not converge.
    if (iRc != 0) {
        ax_ErrorPush(acName, iRc, "ax_CalculateMidPointBetweenSurfaceAndPointWithDirection", __FILE__, __LINE__);
        return MP_SURFACE_FAILED;
    }
    // Written as a negated <= so that a NaN radius is rejected as well: comparisons with NaN are
    // false, and a plain > would let it through.
    if (!(std::fabs(st_Dist(M, F) - r0) <= b)) {
        ax_ErrorPush(acName, 0, "radius changed too much (> dErrorUpperBnd)", __FILE__, __LINE__);
        return MP_RADIUS_CHANGED;
    }
    st_Copy(M, adMidPnt);
    st_Copy(F, adPntOnFace);
    return 0;
}

// The plane record's origin and normal, then the closed form; the closed
// form's failures are recorded.
template <class Record, class Reader>
int st_PlaneMidPoint(const char* acName, double dTol, const double adPnt[3], const double adDir[3],
                     const Record* pzRecord, Reader&& readOriginAndNormal, double adMidPnt[3], double adPntOnNbf[3])
{
    double O[3], N[3];
    // The callback covers the one difference between the two plane records, their getters. If it
    // raises, nothing has been written to the outputs yet.
    readOriginAndNormal(pzRecord, O, N);
    const int iRc = st_CalculateMidPointFromPlaneData(dTol, adPnt, adDir, O, N, adMidPnt, adPntOnNbf);
    if (iRc != 0)
        ax_ErrorPush(acName, iRc, "st_CalculateMidPointFromPlaneData", __FILE__, __LINE__);
    return iRc;
}

} // namespace

int ax_CalculateMidPointBetweenCurveAndPointWithDirection(const double adTol[3], double dConvTol, NW_CURVE* pzNbc,
                                                          const double adPnt[3], const double adDir[3],
                                                          double* pdParam, double adMidPnt[3],
                                                          double adPntOnNbc[3])
{
    // Exceptions end here: a null argument or a failed kernel call raised further down comes back
    // as AX_RC_INTERNAL, while the negative search codes pass through unchanged.
    return KXU_GUARD_RC("ax_CalculateMidPointBetweenCurveAndPointWithDirection", static_cast<int>(AX_RC_INTERNAL),
                        [&] {
                            return st_CurveMidPoint(adTol, dConvTol, pzNbc, adPnt, adDir, pdParam, adMidPnt,
                                                    adPntOnNbc);
                        });
}

int ax_CalculateMidPointBetweenSurfaceAndPointWithDirection(const double adTol[3], double dConvTol,
                                                            NF_SURFACE* pzNbf, const double adPnt[3],
                                                            const double adDir[3], const double adUv[2],
                                                            double adMidPnt[3], double adPntOnNbf[3])
{
    return KXU_GUARD_RC("ax_CalculateMidPointBetweenSurfaceAndPointWithDirection", static_cast<int>(AX_RC_INTERNAL),
                        [&] {
                            return st_SurfaceMidPoint(adTol, dConvTol, pzNbf, adPnt, adDir, adUv, adMidPnt,
                                                      adPntOnNbf);
                        });
}

int ax_CalculateMidPointBetweenFaceAndPointWithDirection(const double adTol[3], double dConvTol,
                                                         double dErrorUpperBnd, AX_ELEMENT* pzFace,
                                                         const double adPnt[3], const double adDir[3],
                                                         const double adUv[2], double adMidPnt[3],
                                                         double adPntOnFace[3])
{
    // The face form calls the guarded curve and surface functions, so their failures reach it as
    // return codes; this guard covers what it raises itself.
    return KXU_GUARD_RC("ax_CalculateMidPointBetweenFaceAndPointWithDirection", static_cast<int>(AX_RC_INTERNAL),
                        [&] {
                            return st_FaceMidPoint(adTol, dConvTol, dErrorUpperBnd, pzFace, adPnt, adDir, adUv,
                                                   adMidPnt, adPntOnFace);
                        });
}

int st_CalculateMidPointFromPlaneData(double dTol, const double adPnt[3], const double adDir[3],
                                      const double adOrigin[3], const double adNormal[3], double adMidPnt[3],
                                      double adPntOnNbf[3])
{
    static const char* const acName = "st_CalculateMidPointFromPlaneData";
    double n[3], d[3];
    // Both vectors are normalised into locals, because the formula below takes their dot product
    // as a cosine; the caller's arrays may have any usable length.
    if (dTol > hxVecNrm(dTol, adNormal, n))
        return ax_Fail(acName, MP_BAD_NORMAL, "invalid plane normal");
    if (dTol > hxVecNrm(dTol, adDir, d))
        return ax_Fail(acName, MP_BAD_RAY, "invalid ray vector");
    const double w[3] = {adPnt[0] - adOrigin[0], adPnt[1] - adOrigin[1], adPnt[2] - adOrigin[2]};
    double c = st_Dot(w, n);
    // A point on the plane is its own answer, a sphere of radius zero. This comes before the test
    // of the ray's direction, so even a ray along the normal succeeds here.
    if (dTol > std::fabs(c)) {
        st_Copy(adPnt, adMidPnt);
        st_Copy(adPnt, adPntOnNbf);
        return 0;
    }
    // n from the plane towards P.
    if (c < 0) {
        for (double& x : n)
            x = -x;
        c = -c;
    }
    const double g = st_Dot(d, n);
    // g is the cosine between the ray and n. At g = 1 the ray runs straight away from the plane,
    // whose distance then always stays c larger than the distance to P, so no centre exists. The
    // test also keeps 1 - g from becoming zero below.
    if (dTol + g > 1.0)
        return MP_AWAY;
    // After a step s along the ray the plane is c + s*g away, and this must equal s, hence s = c /
    // (1 - g). For the plane z = 0, P = (0,0,4) and d = (1,0,0), c is 4 and g is 0, so s is 4, the
    // centre (4,0,4) and the foot (4,0,0). With d = (0.8,0,0.6) the ray climbs, yet s = 4 / 0.4 =
    // 10 still gives the centre (8,0,10).
    const double s = c / (1.0 - g);
    for (int j = 0; j < 3; ++j) {
        adMidPnt[j] = adPnt[j] + s * d[j];
        adPntOnNbf[j] = adMidPnt[j] - s * n[j];
    }
    return 0;
}

int st_CalculateMidPointForPlane(double dTol, const double adPnt[3], const double adDir[3], const NF_SURFACE* pzNbf,
                                 double adMidPnt[3], double adPntOnNbf[3])
{
    static const char* const acName = "st_CalculateMidPointForPlane";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const NF_PLANE* pzPlane = nullptr;
        const int iRc = ac_GetNbfConstPlane(pzNbf, &pzPlane);
        // A surface without a plane record is not treated as an error: -1 goes back with nothing
        // logged, and st_CalculateMidPoint carries on with the iteration. Other getter failures
        // raise.
        if (iRc == AC_NO_FORM || (iRc == 0 && pzPlane == nullptr))
            return -1;
        if (iRc != 0)
            AX_RAISE("ac_GetNbfPlane");
        return st_PlaneMidPoint(
            acName, dTol, adPnt, adDir, pzPlane,
            [](const NF_PLANE* pz, double O[3], double N[3]) {
                if (ac_GetPlaneOrigin(pz, O) != 0)
                    AX_RAISE("ac_GetPlaneOrigin");
                if (ac_GetPlaneVecN(pz, N) != 0)
                    AX_RAISE("ac_GetPlaneVecN");
            },
            adMidPnt, adPntOnNbf);
    });
}

int st_CalculateMidPointForInfPlane(double dTol, const double adPnt[3], const double adDir[3],
                                    const NF_SURFACE* pzNbf, double adMidPnt[3], double adPntOnNbf[3])
{
    static const char* const acName = "st_CalculateMidPointForInfPlane";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        const NF_INFINITE_PLANE* pzPlane = nullptr;
        const int iRc = ac_GetNbfConstInfinitePlane(pzNbf, &pzPlane);
        // The same split as in st_CalculateMidPointForPlane: no record answers -1 quietly, any
        // other failure raises.
        if (iRc == AC_NO_FORM || (iRc == 0 && pzPlane == nullptr))
            return -1;
        if (iRc != 0)
            AX_RAISE("ac_GetNbfInfinitePlane");
        return st_PlaneMidPoint(
            acName, dTol, adPnt, adDir, pzPlane,
            [](const NF_INFINITE_PLANE* pz, double O[3], double N[3]) {
                if (ac_GetInfinitePlaneOrigin(pz, O) != 0)
                    AX_RAISE("ac_GetInfinitePlaneOrigin");
                if (ac_GetInfinitePlaneVecN(pz, N) != 0)
                    AX_RAISE("ac_GetInfinitePlaneVecN");
            },
            adMidPnt, adPntOnNbf);
    });
}

int st_CalculateMidPoint(const double adTol[3], const double adPnt[3], const double adDir[3], NF_SURFACE* pzNbf,
                         const double adUv[2], double adMidPnt[3], double adPntOnNbf[3])
{
    static const char* const acName = "st_CalculateMidPoint";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        MP_REQUIRE(pzNbf, "pzNbf != 0");
        MP_REQUIRE(adTol, "adTol");
        // Attached first because the type query below chooses the method by the form. A failure is
        // only a warning, since the iteration can still work on the surface itself.
        if (const int iRc = gm_AttachAnalyticSurface(adTol, pzNbf); iRc != 0)
            ax_Warn(acName, iRc, "gm_AttachAnalyticSurface");
        int iType = 0;
        if (ac_GetNbfType(pzNbf, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        if (iType == NBF_TYPE_PLANE || iType == NBF_TYPE_INFINITE_PLANE) {
            const int iRc = iType == NBF_TYPE_PLANE
                                ? st_CalculateMidPointForPlane(adTol[1], adPnt, adDir, pzNbf, adMidPnt, adPntOnNbf)
                                : st_CalculateMidPointForInfPlane(adTol[1], adPnt, adDir, pzNbf, adMidPnt, adPntOnNbf);
            // A failed plane solution is not final. It writes its outputs only when it returns 0,
            // so adMidPnt still holds the caller's start point for the iteration below.
            if (iRc == 0)
                return 0;
            ax_Warn(acName, iRc,
                    iType == NBF_TYPE_PLANE ? "st_CalculateMidPointForPlane" : "st_CalculateMidPointForInfPlane");
        }
        double dConvTol = 0.0;
        if (ax_GetTolByIndex(0, &dConvTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const int iRc = ax_CalculateMidPointBetweenSurfaceAndPointWithDirection(adTol, dConvTol, pzNbf, adPnt, adDir,
                                                                               adUv, adMidPnt, adPntOnNbf);
        // MP_NO_REACH and MP_NOT_CONVERGED are ordinary answers and go back without an error
        // record; only positive codes are logged.
        if (iRc > 0)
            ax_ErrorPush(acName, iRc, "ax_CalculateMidPointBetweenSurfaceAndPointWithDirection", __FILE__, __LINE__);
        return iRc;
    });
}

bool st_IsSphereOutsideOfLoop(const double adTol[3], double dVtxTol, const double adCenter[3], AX_ELEMENT* pzUvc,
                              double t)
{
    static const char* const acName = "st_IsSphereOutsideOfLoop";
    // Starts as false, the answer that sends the face form on to its surface step; only a
    // completed test can change it to true.
    bool bOutside = false;
    KXU_GUARD_CLEAR(acName, "st_IsSphereOutsideOfLoop", [&] {
        double Q[3], n[3], adInward[3];
        if (ax_GetVectorsOnUvc(adTol, pzUvc, t, Q, n, adInward) != 0)
            AX_RAISE("ax_GetVectorsOnUvc");
        const double w[3] = {adCenter[0] - Q[0], adCenter[1] - Q[1], adCenter[2] - Q[2]};
        // With n a unit vector, |w|^2 - dAlong^2 is the squared distance of the centre from the
        // normal line through Q, compared with a squared tolerance to save the root. For n =
        // (0,0,1) and w = (0.3,0,0.4) it is 0.25 - 0.16 = 0.09, so the centre is 0.3 off the line.
        const double dAlong = st_Dot(w, n);
        // On the normal line the sphere touches the boundary from above.
        if (st_Dot(w, w) - dAlong * dAlong < adTol[2] * adTol[2]) {
            bOutside = true;
            return;
        }
        double adStart[3], adEnd[3];
        if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, nullptr, nullptr, adStart, adEnd) != 0)
            AX_RAISE("ax_GetUvcInfoInLoop");
        // Non-degenerate neighbours are needed because the corner test measures the direction in
        // which each adjoining edge leaves the vertex.
        AX_ELEMENT* pzPrev = nullptr;
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetNonDegenNeighborInLoop(pzUvc, &pzPrev, &pzNext) != 0 || pzPrev == nullptr || pzNext == nullptr)
            AX_RAISE("ax_GetNonDegenNeighborInLoop");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
        // At an end of the UV curve a single inward direction does not describe the boundary, so
        // the corner with the neighbour decides. The use of the earlier curve must come first, as
        // the corner is measured clockwise from the first use to the second. If Q is close to both
        // ends, the start corner is taken. Between the ends, a centre with a negative component
        // along adInward is outside, and one of exactly zero is not.
        if (st_Dist(adStart, Q) < adTol[2])
            bOutside = st_CheckCenterOutsideAtCorner(adTol, dVtxTol, pzSurface, st_GetUvcVxe(pzPrev, 2),
                                                     st_GetUvcVxe(pzUvc, 1), w);
        else if (st_Dist(adEnd, Q) < adTol[2])
            bOutside = st_CheckCenterOutsideAtCorner(adTol, dVtxTol, pzSurface, st_GetUvcVxe(pzUvc, 2),
                                                     st_GetUvcVxe(pzNext, 1), w);
        else
            bOutside = st_Dot(w, adInward) < 0.0;
    });
    return bOutside;
}

bool st_CheckCenterOutsideAtCorner(const double adTol[3], double dVtxTol, NF_SURFACE* pzNbf, AX_ELEMENT* pzVxeA,
                                   AX_ELEMENT* pzVxeB, const double adW[3])
{
    return KXU_GUARD("st_CheckCenterOutsideAtCorner", [&] {
        // The vertex is read from pzVxeB alone, so both uses must belong to the same corner, as
        // they do in the calls from st_IsSphereOutsideOfLoop.
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetVxeVertex(pzVxeB, &pzVertex) != 0 || pzVertex == nullptr)
            AX_RAISE("ax_GetVxeVertex");
        double V[3];
        if (ax_GetVertexGeometry(pzVertex, V) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        // The tangent plane at the vertex: X along du, Y = N x X.
        double u = 0.0, v = 0.0, dDist = 0.0;
        if (ax_stptos(pzNbf, V, nullptr, &u, &v, &dDist) != 0)
            AX_RAISE("ax_stptos");
        const double adUv[2] = {u, v};
        double Su[3], Sv[3], N[3];
        if (gm_GetVectorsOnSrf(adTol, pzNbf, adUv, nullptr, Su, Sv, N) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        double X[3], Y[3], adY[3];
        st_Cross(N, Su, adY);
        if (hxVecUnt(adTol[1], Su, X) != 0 || hxVecUnt(adTol[1], adY, Y) != 0)
            AX_RAISE("hxVecUnt");
        // The uses go round the vertex clockwise about the normal, so the
        // face's corner runs clockwise from A to B; the direction towards
        // the centre is taken as a third departing direction, with no edge
        // made for it.
        const double dTwoPi = 2.0 * M_PI;
        const double a = st_DepartureAngle(adTol, dVtxTol, pzVxeA, X, Y);
        const double b = st_DepartureAngle(adTol, dVtxTol, pzVxeB, X, Y);
        double c = 0.0;
        if (hxVecRad2(adTol[1], adW, X, Y, &c) != 0)
            AX_RAISE("hxVecRad2");
        // Clockwise turns from A to B and from A to the centre. The full turn is added first
        // because fmod keeps the sign of its first argument. With A at 90 and B at 0 degrees, dToB
        // is 90; a centre at 45 gives 45 and lies in the face's corner, while one at 180 gives 270
        // and lies outside it.
        const double dToB = std::fmod(a - b + dTwoPi, dTwoPi);
        const double dToW = std::fmod(a - c + dTwoPi, dTwoPi);
        // Only directions strictly between the two edges are in the corner; a centre in line with
        // either edge counts as outside. If A and B have the same angle, dToB is 0 and every
        // direction is outside.
        return !(dToW > 0.0 && dToW < dToB);
    });
}

AX_ELEMENT* st_GetUvcVxe(AX_ELEMENT* pzUvc, int iEnd)
{
    return KXU_GUARD("st_GetUvcVxe", [&] {
        int iDir = 0;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcInfoInLoop(pzUvc, &iDir, &pzEdge, nullptr, nullptr, nullptr, nullptr) != 0 || pzEdge == nullptr)
            AX_RAISE("ax_GetUvcInfoInLoop");
        AX_ELEMENT* pzVxe = nullptr;
        // iEnd counts along the loop, 1 for the start and 2 for the end, while the uses belong to
        // the edge, so a UV curve running against its edge swaps them. Direction 1 with end 1, or
        // direction -1 with end 2, gives the edge's start use; the other two pairs give its end
        // use.
        if ((iDir == 1) != (iEnd == 2)) {
            if (ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) != 0 || pzVxe == nullptr)
                AX_RAISE("ax_GetEdgeStartVtxEdg");
        } else if (ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe) != 0 || pzVxe == nullptr) {
            AX_RAISE("ax_GetEdgeEndVtxEdg");
        }
        return pzVxe;
    });
}
