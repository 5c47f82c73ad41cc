/*
 * Finds, for one UV curve of an edge that more than two UV curves share, the curves next to it on
 * either side when turning about the edge. In the middle of the edge's parameter range st_Neighbor
 * sets up a frame, steps a short way into each face and orders the curves by angle; those whose
 * coarse angles lie close together are measured again farther out by st_FarDirections. The steps
 * run through st_InsidePoint and st_StepAlongSurface, which bring their length into a wanted range
 * with st_Interpolate or st_Extrapolate. Failures are thrown, and the functions at the end run
 * this code inside a guard.
 */
#include "vuq_topology/face_division/ax_GetNeighborFaceAlongShell.h"

#include "vuq_topology/curve_projection/ax_GetUvParamFromUvcAnd3DNbcParam.h"
#include "vuq_topology/face_division/Ax_MakeGroupByRadian.h"
#include "vuq_topology/face_division/st_AxArray.h"

#include "ts_utility/ts_angle.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetMaxVtxSurfGapInVol.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <set>

namespace {

const char* const NAME = "ax_GetNeighborFaceAlongShell";
const char* const NAME_INSIDE = "st_GetUvcInsidePoint";
const char* const NAME_STEP = "st_GetNbfNextPointAlongSurface";
const char* const NAME_INTERPOLATION = "st_FindNbfNextPointByInterpolation";
const char* const NAME_EXTRAPOLATION = "st_FindNbfNextPointByExtrapolation";
const char* const NAME_FAR = "st_GetFarInsideDirectionsForNearUvcs";
// The code that the functions at the end of the file hand to KXU_GUARD_RC.
enum : int { AX_RC_INTERNAL = 99 };

// The bisection and the extrapolation stop after this many passes.
const int MAX_PASSES = 64;
// Coarse angles closer than 10 degrees form one group.
const double GROUP_GAP = 0.17453292519943295;
const double TWO_PI = 2.0 * M_PI;

// Throws, so it belongs only in code that runs under one of the guards below. The text mostly
// names the callee that failed.
#define NB_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

using Vec = std::array<double, 3>;

double st_Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A null target is skipped, which is what makes the point and uv outputs of the functions below
// optional.
void st_Copy(const double* a, double* b, int n)
{
    if (b != nullptr)
        std::copy(a, a + n, b);
}

void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// The foot of X on the surface searched from uvStart; raised on failure.
void st_Project(NF_SURFACE* pzSurface, const double X[3], const double uvStart[2], double F[3], double uvF[2],
                int* piStatus)
{
    double dDist = 0;
    if (gm_SfPrp1(pzSurface, X, uvStart[0], uvStart[1], F, &uvF[0], &uvF[1], &dDist, piStatus) != 0)
        NB_RAISE("gm_SfPrp1");
}

// Drops X onto the plane through P with normal G. Doing this before each projection keeps the
// search in one section across the guide direction instead of letting it drift along the edge.
void st_OntoPlane(const double X[3], const double P[3], const double G[3], double out[3])
{
    double dSigned = 0;
    if (ax_PntProjPln(X, P, G, out, &dSigned) != 0)
        NB_RAISE("ax_PntProjPln");
}

// Bisects between L, known to be too near to P, and U, known to be too far, until the foot on the
// surface lies between dMin and dMax from P. On a flat surface with dMin 1, dMax 2, L at distance
// 0 and U at 6, the first middle lies at 3 and becomes U, the second lies at 1.5 and is the
// answer. The result can miss the range when the search ends early, so callers that care must
// measure it.
int st_Interpolate(const double adTol[3], NF_SURFACE* pzSurface, const double P[3], const double G[3],
                   const double adL[3], const double adUvL[2], const double adU[3], const double adUvU[2],
                   double dMin, double dMax, double adQ[3], double adUvQ[2])
{
    // The bounds are copied before anything is written, so a caller may pass the same array as a
    // bound and as the result.
    double L[3], uvL[2], U[3], uvU[2], F[3], uvF[2], Fprev[3];
    std::copy(adL, adL + 3, L);
    std::copy(adUvL, adUvL + 2, uvL);
    std::copy(adU, adU + 3, U);
    std::copy(adUvU, adUvU + 2, uvU);
    auto Answer = [&](const double* X, const double* uvX) {
        st_Copy(X, adQ, 3);
        st_Copy(uvX, adUvQ, 2);
        return 0;
    };
    for (int iPass = 0; iPass < MAX_PASSES; ++iPass) {
        const double M[3] = {0.5 * (L[0] + U[0]), 0.5 * (L[1] + U[1]), 0.5 * (L[2] + U[2])};
        // The middle of the two uv pairs starts the projection close to the expected foot.
        const double uvStart[2] = {0.5 * (uvL[0] + uvU[0]), 0.5 * (uvL[1] + uvU[1])};
        double Mp[3];
        st_OntoPlane(M, P, G, Mp);
        int iStatus = 0;
        st_Project(pzSurface, Mp, uvStart, F, uvF, &iStatus);
        const double h = st_Dist(F, P);
        if (h >= dMin && h <= dMax)
            return Answer(F, uvF);
        // A projection with a status ends the search. The foot is outside the range here, so h <=
        // dMax means it is too near, which is acceptable; a foot that is too far is given up for
        // the lower bound.
        if (iStatus != 0)
            return h <= dMax ? Answer(F, uvF) : Answer(L, uvL);
        if (h < dMin) {
            std::copy(F, F + 3, L);
            std::copy(uvF, uvF + 2, uvL);
        } else {
            std::copy(F, F + 3, U);
            std::copy(uvF, uvF + 2, uvU);
        }
        // The bounds have met, or the foot no longer moves, so further halving gains nothing and F
        // is taken although it is outside the range. Fprev is not set in the first pass, hence the
        // test on iPass.
        if (st_Dist(L, U) < adTol[2] || (iPass > 0 && st_Dist(F, Fprev) < adTol[2]))
            return Answer(F, uvF);
        std::copy(F, F + 3, Fprev);
    }
    // No convergence: the last point known to be too near.
    return Answer(L, uvL);
}

// Walks outward from Q0, which is nearer to P than dMin, with steps of twice the distance reached
// so far. On a flat surface and straight away from P the distance triples: 0.1, 0.3, 0.9, 2.7.
// With dMin 1 and dMax 2 the last one is too far, so the bisection between 0.9 and 2.7 answers
// with 1.8. The flag is not set for every extrapolated point: a foot that lands in the range
// directly leaves it 0.
int st_Extrapolate(const double adTol[3], NF_SURFACE* pzSurface, const double P[3], const double G[3],
                   const double adQ0[3], const double adUvQ0[2], const double adD[3], double dMin, double dMax,
                   double adQ[3], double adUvQ[2], int* pbExtrapolated)
{
    int bExtrapolated = 0;
    double K[3], uvK[2], D[3], F[3], uvF[2];
    std::copy(adQ0, adQ0 + 3, K);
    std::copy(adUvQ0, adUvQ0 + 2, uvK);
    std::copy(adD, adD + 3, D);
    auto Answer = [&](const double* X, const double* uvX) {
        st_Copy(X, adQ, 3);
        st_Copy(uvX, adUvQ, 2);
        if (pbExtrapolated != nullptr)
            *pbExtrapolated = bExtrapolated;
        return 0;
    };
    for (int iPass = 0; iPass < MAX_PASSES; ++iPass) {
        // The step grows with the distance from P, so a K that coincides with P gives no step at
        // all and ends at the direction test below.
        const double k = 2.0 * st_Dist(K, P);
        const double X[3] = {K[0] + k * D[0], K[1] + k * D[1], K[2] + k * D[2]};
        double Xp[3];
        st_OntoPlane(X, P, G, Xp);
        int iStatus = 0;
        st_Project(pzSurface, Xp, uvK, F, uvF, &iStatus);
        const double o = st_Dist(F, P);
        if (o > dMax) {
            // K is the last point that was too near and F the first that is too far, which are
            // just the two bounds the bisection needs.
            double Q[3], uvQ[2];
            if (st_Interpolate(adTol, pzSurface, P, G, K, uvK, F, uvF, dMin, dMax, Q, uvQ) != 0)
                NB_RAISE("st_FindNbfNextPointByInterpolation");
            bExtrapolated = 1;
            return Answer(Q, uvQ);
        }
        if (o > dMin)
            return Answer(F, uvF);
        // The next step follows the line from the last foot to this one, so the walk bends with
        // the surface rather than keeping the first direction.
        const double W[3] = {F[0] - K[0], F[1] - K[1], F[2] - K[2]};
        double Dn[3];
        // The foot has hardly moved, so there is no direction to go on with. The point is handed
        // out with a warning only, and may be nearer than dMin.
        if (hxVecUnt(adTol[1], W, Dn) != 0) {
            ax_Warn(NAME_EXTRAPOLATION, 1, "hxVecUnt");
            return Answer(F, uvF);
        }
        std::copy(F, F + 3, K);
        std::copy(uvF, uvF + 2, uvK);
        std::copy(Dn, Dn + 3, D);
        // A projection with a status gives no sound base for a further step; the point reached is
        // the answer, marked by the flag.
        if (iStatus != 0) {
            bExtrapolated = 1;
            return Answer(F, uvF);
        }
    }
    // The pass limit: the last point, still too near.
    bExtrapolated = 1;
    return Answer(K, uvK);
}

// Steps from the surface point at adOriginUv to a point between dMin and dMax away. The first
// trial goes only adTol[2] along the reference direction; its distance then decides between
// keeping it, bisecting back towards P, or walking on. With adTol[2] 0.01 and a range of 0.5 to 1
// the trial is too near and is extrapolated.
int st_StepAlongSurface(const double adTol[3], NF_SURFACE* pzSurface, const double adOriginUv[2],
                        const double adGuide[3], const double adMoveDirRef[3], double dMin, double dMax, double adP[3],
                        double adQ[3], double adDir[3], double adUvQ[2], int* pbShortStep, int* pbExtrapolated)
{
    KXU_ASSERT(adOriginUv != 0);
    KXU_ASSERT(adMoveDirRef != 0);
    double P[3];
    if (ax_sfvect(adTol, 0, adOriginUv[0], adOriginUv[1], pzSurface, P, nullptr, nullptr) != 0)
        NB_RAISE("ax_sfvect");
    st_Copy(P, adP, 3);
    const double X[3] = {P[0] + adTol[2] * adMoveDirRef[0], P[1] + adTol[2] * adMoveDirRef[1],
                         P[2] + adTol[2] * adMoveDirRef[2]};
    double Q[3], uvQ[2];
    int iStatus = 0;
    st_Project(pzSurface, X, adOriginUv, Q, uvQ, &iStatus);
    const double x = st_Dist(Q, P);
    int bExtrapolated = 0;
    if (x > dMax) {
        // P serves as the lower bound, being at distance 0. Q and uvQ are both input and output,
        // which works because the callee copies its inputs first.
        if (st_Interpolate(adTol, pzSurface, P, adGuide, P, adOriginUv, Q, uvQ, dMin, dMax, Q, uvQ) != 0)
            NB_RAISE("st_FindNbfNextPointByInterpolation");
    } else if (x < dMin) {
        if (st_Extrapolate(adTol, pzSurface, P, adGuide, Q, uvQ, adMoveDirRef, dMin, dMax, Q, uvQ,
                           &bExtrapolated) != 0)
            NB_RAISE("st_FindNbfNextPointByExtrapolation");
    }
    st_Copy(Q, adQ, 3);
    st_Copy(uvQ, adUvQ, 2);
    // The direction is that of the whole step, from P to Q. A step too short to normalise falls
    // back to the reference direction, so the caller gets a usable one either way.
    if (adDir != nullptr) {
        const double W[3] = {Q[0] - P[0], Q[1] - P[1], Q[2] - P[2]};
        if (hxVecUnt(adTol[1], W, adDir) != 0)
            std::copy(adMoveDirRef, adMoveDirRef + 3, adDir);
    }
    // Measured on the final point, because both searches may give up before they reach dMin.
    if (pbShortStep != nullptr)
        *pbShortStep = st_Dist(Q, P) < dMin ? 1 : 0;
    if (pbExtrapolated != nullptr)
        *pbExtrapolated = bExtrapolated;
    return 0;
}

// Steps from the UV curve at parameter t into its face: the start uv and the direction D come from
// the curve, the surface from the face that owns it. The parameter t is the one st_Neighbor takes
// from the edge curve, and it is used for all UV curves of that edge.
int st_InsidePoint(const double adTol[3], double dMin, double dMax, const double adGuide[3], AX_ELEMENT* pzUvc,
                   double t, double adP[3], double adQ[3], double adDir[3], int* pbShortStep, int* pbExtrapolated,
                   int* pbNotInside)
{
    double uv[2], D[3];
    if (ax_GetVectorsOnUvc2(adTol, pzUvc, t, nullptr, uv, nullptr, nullptr, D) != 0)
        NB_RAISE("ax_GetVectorsOnUvc2");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        NB_RAISE("ax_GetUvcFace");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        NB_RAISE("ax_GetFaceSurfGeometryPtr");
    double Q[3], uvQ[2];
    if (st_GetNbfNextPointAlongSurface(adTol, pzSurface, uv, adGuide, D, dMin, dMax, adP, Q, adDir, uvQ,
                                       pbShortStep, pbExtrapolated) != 0)
        NB_RAISE("st_GetNbfNextPointAlongSurface");
    st_Copy(Q, adQ, 3);
    // The test against the face's boundary is made only when both the point and the flag are asked
    // for; otherwise *pbNotInside is not written. The coarse pass of st_Neighbor passes null for
    // both and saves the test.
    if (adQ != nullptr && pbNotInside != nullptr) {
        int iStatus = 0;
        if (ax_CheckUvPntIsInFace(adTol, adTol[2], uvQ[0], uvQ[1], pzFace, &iStatus) != 0)
            NB_RAISE("ax_CheckUvPntIsInFace");
        *pbNotInside = iStatus == -1 ? 0 : 1;
    }
    return 0;
}

// What the far search keeps of one UV curve in one try.
struct InsideRecord {
    double P[3] = {0, 0, 0};
    double Q[3] = {0, 0, 0};
    double dir[3] = {0, 0, 0};
    int bShort = 0;
    int bExtrapolated = 0;
    int bNotInside = 0;
};

// Data of a UV curve that does not change between tries, gathered once before the loop of
// st_FarDirections. The pointers are borrowed from the model.
struct UvcData {
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    NF_SURFACE* pzSurface = nullptr;
    double dGap = 0;
};

// The foot of X on the surface without a start; a warning is only logged.
void st_ProjectFree(NF_SURFACE* pzSurface, const double X[3], double F[3], double uvF[2], double* pdDist)
{
    int iStatus = 0;
    const int iRc = nfSfPrp0(pzSurface, X, F, &uvF[0], &uvF[1], pdDist, &iStatus);
    if (iRc > 0)
        NB_RAISE("nfSfPrp0");
    if (iRc < 0)
        ax_Warn(NAME_FAR, iRc, "nfSfPrp0");
}

// The checks of the closest pair in precise mode; may move b's inside
// point onto b's surface beside a's. False when a check fails.
bool st_DecidePair(const double adTol[3], double t0, double f, const UvcData& a, const UvcData& b,
                   const InsideRecord& ra, InsideRecord* prb)
{
    InsideRecord& rb = *prb;
    // The distance below which two points count as touching. It is at least t0 and grows with what
    // the model itself is off by: the distance between the two start points and the gaps of both
    // curves to their surfaces.
    double E = std::max(t0, st_Dist(ra.P, rb.P));
    E = std::max(E, std::max(a.dGap, b.dGap));
    if (f < E)
        return false;
    // Each inside point is also measured against the other surface. Two points can be far apart
    // along the same sheet, and only these distances tell whether the surfaces themselves have
    // parted.
    double FaOnB[3], uvFaOnB[2], FbOnA[3], uvFbOnA[2], da = 0, db = 0;
    st_ProjectFree(b.pzSurface, ra.Q, FaOnB, uvFaOnB, &da);
    st_ProjectFree(a.pzSurface, rb.Q, FbOnA, uvFbOnA, &db);
    if (da < E || db < E)
        return false;
    // The points are much farther apart than the surfaces, so they lie sideways of each other and
    // their directions compare badly. With f = 5, da = 1 and db = 1.5 the bound is 3, and b's
    // point moves to the foot of a's point.
    if (f > 2.0 * std::max(da, db)) {
        const double W[3] = {FaOnB[0] - rb.P[0], FaOnB[1] - rb.P[1], FaOnB[2] - rb.P[2]};
        double Dn[3];
        if (hxVecUnt(adTol[1], W, Dn) != 0)
            return false;
        int iStatus = 0;
        if (ax_CheckUvPntIsInFace(adTol, adTol[2], uvFaOnB[0], uvFaOnB[1], b.pzFace, &iStatus) != 0)
            NB_RAISE("ax_CheckUvPntIsInFace");
        // A foot outside b's face says nothing about that face, so the pair stays undecided.
        if (iStatus != -1)
            return false;
        // The record belongs to the caller's best set, so the new direction is what
        // st_FarDirections will return for b.
        std::copy(FaOnB, FaOnB + 3, rb.Q);
        std::copy(Dn, Dn + 3, rb.dir);
    }
    return true;
}

// Finds directions for UV curves whose faces leave the edge at nearly the same angle. It steps
// farther and farther into all faces at once and keeps the try in which the closest two points are
// farthest apart, stopping as soon as they are clearly separated. The directions come out in the
// order of vitGroup, which the caller uses to pair them with the curves.
int st_FarDirections(const double adTol[3], const std::vector<AxUvcAngleMap::iterator>& vitGroup, double t,
                     double dReach, const double adT[3], int bPrecise, std::vector<std::array<double, 3>>* pvOut)
{
    double t0 = 0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        NB_RAISE("ax_GetTolByIndex");
    const double dSeparation = 1.25 * t0;
    const double dTries = dReach / adTol[2];
    // At most ten tries, and no more than there are lengths of adTol[2] in the reach. A reach
    // shorter than adTol[2] would give none and trips the assertion, which also guards the
    // division below.
    const int nTry = dTries >= 10.0 ? 10 : static_cast<int>(dTries);
    KXU_ASSERT(0 < nTry);
    double dStep = dReach / nTry;

    const int nUvc = static_cast<int>(vitGroup.size());
    std::vector<UvcData> vzUvc(vitGroup.size());
    for (int i = 0; i < nUvc; ++i) {
        UvcData& z = vzUvc[static_cast<size_t>(i)];
        z.pzUvc = vitGroup[static_cast<size_t>(i)]->second;
        if (ax_GetUvcFace(z.pzUvc, &z.pzFace) != 0 || z.pzFace == nullptr)
            NB_RAISE("ax_GetUvcFace");
        if (ax_GetFaceSurfGeometryPtr(z.pzFace, &z.pzSurface) != 0 || z.pzSurface == nullptr)
            NB_RAISE("ax_GetFaceSurfGeometryPtr");
        if (ax_GetUvcSurfGap(z.pzUvc, &z.dGap) != 0)
            NB_RAISE("ax_GetUvcSurfGap");
    }

    std::vector<InsideRecord> vzCheckDataBest;
    double dBest = -1.0;
    bool bDecided = false, bSeparated = false, bMoved = true;
    for (int k = 0; k < nTry && bMoved;) {
        // Each try accepts the outer half of its step. For a reach of 10 and ten tries dStep is 1,
        // so try 0 looks between 0.5 and 1 and try 1 between 1.5 and 2.
        const double dReachK = (k + 1) * dStep;
        std::vector<InsideRecord> vzCurrent(vzUvc.size());
        bool bRetry = false;
        for (int i = 0; i < nUvc; ++i) {
            InsideRecord& r = vzCurrent[static_cast<size_t>(i)];
            if (st_GetUvcInsidePoint(adTol, dReachK - 0.5 * dStep, dReachK, adT, vzUvc[static_cast<size_t>(i)].pzUvc,
                                     t, r.P, r.Q, r.dir, &r.bShort, &r.bExtrapolated, &r.bNotInside) != 0)
                NB_RAISE("st_GetUvcInsidePoint");
            // A point outside its face spoils any try. The extrapolation flag counts only in the
            // first one, where it asks for a smaller step.
            bRetry = bRetry || r.bNotInside != 0 || (k == 0 && r.bExtrapolated != 0);
        }
        // Halving without raising k repeats the try nearer to the edge: 0.5 to 1 becomes 0.25 to
        // 0.5. The lower limit on dStep ends the halving, after which the try is used as it is.
        // The smaller step also holds for the tries that follow.
        if (bRetry && dStep > 2.0 * adTol[2]) {
            dStep *= 0.5;
            continue;
        }
        // When every point fell short of its range, going farther brings nothing new; this try is
        // still judged and then the loop ends.
        bMoved = std::any_of(vzCurrent.begin(), vzCurrent.end(), [](const InsideRecord& r) { return r.bShort == 0; });

        // The closest pair decides for the whole group, as the others are at least that far apart.
        // A single curve has no pair, so f stays infinite and the group counts as separated at
        // once.
        double f = std::numeric_limits<double>::infinity();
        int a = 0, b = 0;
        for (int i = 0; i < nUvc; ++i)
            for (int j = i + 1; j < nUvc; ++j) {
                const double d = st_Dist(vzCurrent[static_cast<size_t>(i)].Q, vzCurrent[static_cast<size_t>(j)].Q);
                if (d < f) {
                    f = d;
                    a = i;
                    b = j;
                }
            }
        // Normally only a larger distance wins. In precise mode, as long as no pair has passed its
        // checks, any try above t0 gets its chance. dBest starts at -1, so the first try judged is
        // taken even when two points coincide.
        const bool bReplace = f > dBest || (bPrecise != 0 && !bDecided && f > t0);
        if (bReplace) {
            vzCheckDataBest = vzCurrent;
            dBest = f;
            if (bPrecise != 0 && nUvc > 1) {
                // A pair that fails stays recorded as the best so far, but the loop moves on
                // without the separation test. In precise mode a group of several curves can
                // therefore be separated only by a pair that passed.
                if (!st_DecidePair(adTol, t0, f, vzUvc[static_cast<size_t>(a)], vzUvc[static_cast<size_t>(b)],
                                   vzCheckDataBest[static_cast<size_t>(a)], &vzCheckDataBest[static_cast<size_t>(b)])) {
                    ++k;
                    continue;
                }
                bDecided = true;
            }
            // With t0 = 0.01 the search ends once the closest points are more than 0.0125 apart.
            if (f > dSeparation) {
                bSeparated = true;
                break;
            }
        }
        ++k;
    }
    // Holds because the first try judged always fills the records, and the halving above cannot go
    // on forever.
    KXU_ASSERT(vzCheckDataBest.size() == static_cast<size_t>(nUvc));
    // Never apart: one sheet, one direction.
    if (bPrecise != 0 && !bSeparated)
        for (InsideRecord& r : vzCheckDataBest)
            std::copy(vzCheckDataBest.front().dir, vzCheckDataBest.front().dir + 3, r.dir);
    if (pvOut != nullptr) {
        pvOut->clear();
        for (const InsideRecord& r : vzCheckDataBest)
            pvOut->push_back({r.dir[0], r.dir[1], r.dir[2]});
    }
    return 0;
}

// Works in two rounds. Coarse angles from a short step sort the curves into groups; then the
// asking curve's group, and a group beside it where needed, gets precise angles, from which the
// nearest curve in each turning sense is chosen. Returning 0 with both outputs untouched means
// that there is no neighbour to report, which is not an error.
int st_Neighbor(const double adTol[3], double dAngleLimit, AX_ELEMENT* pzUvc, const st_ElementIdSet* pzStopFaces,
                AX_ELEMENT** ppzNext, AX_ELEMENT** ppzPrev)
{
    if (adTol == nullptr || pzUvc == nullptr)
        NB_RAISE("NULL pointer");
    double t0 = 0;
    if (ax_GetTolByIndex(0, &t0) != 0)
        NB_RAISE("ax_GetTolByIndex");
    // The reach of the far search: 100 times t0 but not below 10, so t0 = 0.01 gives 10 and t0 =
    // 0.5 gives 50.
    const double dReach = std::max(100.0 * t0, 10.0);

    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        NB_RAISE("ax_GetUvcEdge");
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
        NB_RAISE("ax_IsEdgeDegenCurve");
    // An edge shrunk to a point has no direction to turn about, so no angles can be measured.
    if (bDegen != 0)
        return 0;
    StAxArray<AX_ELEMENT*> zUvc;
    if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.p) != 0)
        NB_RAISE("ax_GetEdgeAllUvc");
    if (zUvc.n <= 2)
        return 0;

    NW_CURVE* pzCurve = nullptr;
    double t0Curve = 0, t1Curve = 0;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ac_GetNbcStartParam(pzCurve, &t0Curve) != 0 || ac_GetNbcEndParam(pzCurve, &t1Curve) != 0)
        NB_RAISE("ax_GetEdgeGeometryPtr");
    // One parameter in the middle serves all curves, so that their angles are taken at the same
    // place and away from the edge's ends.
    const double t = 0.5 * (t0Curve + t1Curve);

    // The frame: R the asking face's inward direction (angle 0), A a
    // quarter turn on in the sense that follows the face's orientation.
    double T0[3], N[3], T[3], W[3], R[3], A[3];
    if (ax_GetVectorsOnUvc2(adTol, pzUvc, t, nullptr, nullptr, T0, N, nullptr) != 0)
        NB_RAISE("ax_GetVectorsOnUvc2");
    if (hxVecUnt(adTol[1], T0, T) != 0)
        NB_RAISE("hxVecUnt");
    // For N = (0, 0, 1) and T = (1, 0, 0) this gives R = (0, 1, 0) and A = (0, 0, -1): angles grow
    // from the face towards the side opposite its normal.
    st_Cross(N, T, W);
    if (hxVecUnt(adTol[1], W, R) != 0)
        NB_RAISE("hxVecUnt");
    st_Cross(R, T, A);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
        NB_RAISE("ax_GetUvcFace");
    AX_ELEMENT* pzTFace = nullptr;
    int iFaceDir = 1;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        NB_RAISE("ax_GetFaceFirstTFace");
    if (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iFaceDir) != 0)
        NB_RAISE("ax_GetTFaceDirection");
    // Flipping A reverses the sense in which angles grow and so swaps next and previous. A face
    // without a TFace keeps the default of 1.
    if (iFaceDir == -1)
        for (double& x : A)
            x = -x;
    const double aadFrame[3][3] = {{R[0], R[1], R[2]}, {A[0], A[1], A[2]}, {T[0], T[1], T[2]}};

    AxUvcAngleMap zCoarse;
    std::vector<AX_ELEMENT*> vConsidered;
    for (AX_ELEMENT* pzOther : zUvc) {
        AX_ELEMENT* pzOtherFace = nullptr;
        if (ax_GetUvcFace(pzOther, &pzOtherFace) != 0)
            NB_RAISE("ax_GetUvcFace");
        // The asking UV curve always takes part: it is the reference.
        if (pzOther != pzUvc && pzStopFaces != nullptr && pzStopFaces->count(pzOtherFace) != 0)
            continue;
        vConsidered.push_back(pzOther);
        double adDir[3], dAngle = 0;
        // The coarse step stays within t0 and 10 t0 of the edge. Only the direction is wanted, so
        // the other outputs are null.
        if (st_GetUvcInsidePoint(adTol, t0, 10.0 * t0, T, pzOther, t, nullptr, nullptr, adDir, nullptr, nullptr,
                                 nullptr) != 0)
            NB_RAISE("st_GetUvcInsidePoint");
        if (hxVecRad2(adTol[1], adDir, R, A, &dAngle) != 0)
            NB_RAISE("hxVecRad2");
        zCoarse.emplace(dAngle, pzOther);
    }
    // The stop faces may have removed all others; the asking curve alone has no neighbour.
    if (vConsidered.size() < 2)
        return 0;
    // A single other curve is the neighbour in both senses, so no angles need comparing.
    if (vConsidered.size() == 2) {
        AX_ELEMENT* pzOther = vConsidered[0] != pzUvc ? vConsidered[0] : vConsidered[1];
        if (ppzNext != nullptr)
            *ppzNext = pzOther;
        if (ppzPrev != nullptr)
            *ppzPrev = pzOther;
        return 0;
    }

    AxUvcAngleGroups vvitNearUvc;
    Ax_MakeGroupByRadian(GROUP_GAP, zCoarse, &vvitNearUvc);
    KXU_ASSERT(0 < vvitNearUvc.size());
    // The asking curve went into the coarse map above, so one of the groups must hold it.
    size_t iFirstUvcGroup = 0;
    for (; iFirstUvcGroup < vvitNearUvc.size(); ++iFirstUvcGroup) {
        const auto& v = vvitNearUvc[iFirstUvcGroup];
        if (std::any_of(v.begin(), v.end(), [&](AxUvcAngleMap::iterator it) { return it->second == pzUvc; }))
            break;
    }
    KXU_ASSERT(iFirstUvcGroup < vvitNearUvc.size());

    // Without a positive angle limit the far search skips its pair checks, and the test against
    // the limit at the end is skipped too.
    const int bPrecise = dAngleLimit > 0 ? 1 : 0;
    const auto& vitGroup = vvitNearUvc[iFirstUvcGroup];
    AxUvcAngleMap zPrecise;
    // Only the asking curve's own group is measured at first. The map then holds nothing else,
    // which the search for the group's two ends below depends on.
    Ax_AddMapUvcsPreciseAngle(adTol, aadFrame, vitGroup, t, dReach, bPrecise, &zPrecise);

    // The span of the group: a group through angle 0 starts after the
    // widest opening between its precise angles.
    const AxUvcAngleMap::iterator itUvcEnd = zPrecise.end();
    AxUvcAngleMap::iterator itStart = zPrecise.begin(), itEnd = std::prev(zPrecise.end());
    // The front angle exceeds the back one only when the group runs across 0. For precise angles
    // 0.05, 0.10 and 6.20 the openings before them are about 0.13, 0.05 and 6.10, so the group
    // starts at 6.20 and ends at 0.10.
    if (vitGroup.front()->first > vitGroup.back()->first) {
        AxUvcAngleMap::iterator itMaxSpaceEnd = itUvcEnd;
        double dMaxSpace = -1.0;
        for (auto it = zPrecise.begin(); it != zPrecise.end(); ++it) {
            // The opening before the first entry reaches back to the last one, taken a full turn
            // earlier.
            const double dBefore = it == zPrecise.begin() ? std::prev(zPrecise.end())->first - TWO_PI
                                                          : std::prev(it)->first;
            if (it->first - dBefore > dMaxSpace) {
                dMaxSpace = it->first - dBefore;
                itMaxSpaceEnd = it;
            }
        }
        KXU_ASSERT(itMaxSpaceEnd != itUvcEnd);
        itStart = itMaxSpaceEnd;
        itEnd = itStart == zPrecise.begin() ? std::prev(zPrecise.end()) : std::prev(itStart);
    }
    // The neighbouring groups beside the asking curve, each once.
    std::set<size_t> setAdd;
    const size_t nGroup = vvitNearUvc.size();
    // A curve inside its group has both neighbours there already. At an end of the group the
    // neighbour is in the group beyond, with the index taken round: of three groups, number 0 has
    // 1 after it and 2 before it. With two groups both are the same one, which the set keeps once.
    if (itEnd->second == pzUvc)
        setAdd.insert((iFirstUvcGroup + 1) % nGroup);
    if (itStart->second == pzUvc)
        setAdd.insert((iFirstUvcGroup + nGroup - 1) % nGroup);
    // With a single group the index wraps back to the group itself, which is in the map already
    // and must not be added twice.
    setAdd.erase(iFirstUvcGroup);
    for (size_t iGroup : setAdd)
        Ax_AddMapUvcsPreciseAngle(adTol, aadFrame, vvitNearUvc[iGroup], t, dReach, bPrecise, &zPrecise);

    AxUvcAngleMap::iterator itUvc = zPrecise.begin();
    for (; itUvc != itUvcEnd; ++itUvc)
        if (itUvc->second == pzUvc)
            break;
    KXU_ASSERT(itUvc != itUvcEnd);
    const double a0 = itUvc->first;
    AX_ELEMENT* pzNext = nullptr;
    AX_ELEMENT* pzPrev = nullptr;
    double dMinDiff = std::numeric_limits<double>::infinity(), dMaxDiff = -1.0;
    for (auto it = zPrecise.begin(); it != zPrecise.end(); ++it) {
        if (it->second == pzUvc)
            continue;
        // Turns the angle into the way from the asking curve in the growing sense, from 0 up to a
        // full turn. With a0 = 6.0 an entry at 0.2 gives -5.8, which becomes about 0.48.
        double d = std::fmod(it->first - a0, TWO_PI);
        if (d < 0)
            d += TWO_PI;
        // Adding a full turn to a tiny negative value can round to exactly a full turn, which must
        // count as 0.
        if (d >= TWO_PI)
            d -= TWO_PI;
        // The shortest way round is the next curve and the longest the previous one. With only one
        // other curve both are the same, and of equal angles the first in the map wins.
        if (d < dMinDiff) {
            dMinDiff = d;
            pzNext = it->second;
        }
        if (d > dMaxDiff) {
            dMaxDiff = d;
            pzPrev = it->second;
        }
    }
    if (pzNext == nullptr)
        return 0;
    // The limit is given in degrees. If either neighbour is closer than that, neither is reported:
    // a limit of 1 is about 0.01745, so a neighbour 0.01 away drops both.
    if (dAngleLimit > 0) {
        const double dLimit = dAngleLimit * M_PI / 180.0;
        if (dMinDiff < dLimit || TWO_PI - dMaxDiff < dLimit)
            return 0;
    }
    if (ppzNext != nullptr)
        *ppzNext = pzNext;
    if (ppzPrev != nullptr)
        *ppzPrev = pzPrev;
    return 0;
}

} // namespace

int st_FindNbfNextPointByInterpolation(const double adTol[3], NF_SURFACE* pzSurface, const double adP[3],
                                       const double adGuide[3], const double adL[3], const double adUvL[2],
                                       const double adU[3], const double adUvU[2], double dMin, double dMax,
                                       double adQ[3], double adUvQ[2])
{
    return KXU_GUARD_RC(NAME_INTERPOLATION, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_Interpolate(adTol, pzSurface, adP, adGuide, adL, adUvL, adU, adUvU, dMin, dMax, adQ, adUvQ);
    });
}

int st_FindNbfNextPointByExtrapolation(const double adTol[3], NF_SURFACE* pzSurface, const double adP[3],
                                       const double adGuide[3], const double adQ0[3], const double adUvQ0[2],
                                       const double adD[3], double dMin, double dMax, double adQ[3],
                                       double adUvQ[2], int* pbExtrapolated)
{
    return KXU_GUARD_RC(NAME_EXTRAPOLATION, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_Extrapolate(adTol, pzSurface, adP, adGuide, adQ0, adUvQ0, adD, dMin, dMax, adQ, adUvQ,
                              pbExtrapolated);
    });
}

int st_GetNbfNextPointAlongSurface(const double adTol[3], NF_SURFACE* pzSurface, const double adOriginUv[2],
                                   const double adGuide[3], const double adMoveDirRef[3], double dMin, double dMax,
                                   double adP[3], double adQ[3], double adDir[3], double adUvQ[2],
                                   int* pbShortStep, int* pbExtrapolated)
{
    return KXU_GUARD_RC(NAME_STEP, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_StepAlongSurface(adTol, pzSurface, adOriginUv, adGuide, adMoveDirRef, dMin, dMax, adP, adQ, adDir,
                                   adUvQ, pbShortStep, pbExtrapolated);
    });
}

int st_GetUvcInsidePoint(const double adTol[3], double dMin, double dMax, const double adGuide[3], AX_ELEMENT* pzUvc,
                         double t, double adP[3], double adQ[3], double adDir[3], int* pbShortStep,
                         int* pbExtrapolated, int* pbNotInside)
{
    return KXU_GUARD_RC(NAME_INSIDE, static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_InsidePoint(adTol, dMin, dMax, adGuide, pzUvc, t, adP, adQ, adDir, pbShortStep, pbExtrapolated,
                              pbNotInside);
    });
}

int st_GetFarInsideDirectionsForNearUvcs(const double adTol[3], const std::vector<AxUvcAngleMap::iterator>& vitGroup,
                                         double t, double dReach, const double adT[3], int bPrecise,
                                         std::vector<std::array<double, 3>>* pvOut)
{
    return KXU_GUARD_RC(NAME_FAR, static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_FarDirections(adTol, vitGroup, t, dReach, adT, bPrecise, pvOut); });
}

// Adds the curves of one group to the map under angles in the given frame: row 0 is angle 0, row 1
// a quarter turn on, and row 2 the guide that keeps the steps in one plane. Entries already in the
// map stay, so st_Neighbor can call it group by group.
int Ax_AddMapUvcsPreciseAngle(const double adTol[3], const double aadFrame[3][3],
                              const std::vector<AxUvcAngleMap::iterator>& vitGroup, double t, double dReach,
                              int bPrecise, AxUvcAngleMap* pzMap)
{
    return KXU_GUARD("Ax_AddMapUvcsPreciseAngle", [&] {
        KXU_ASSERT(pzMap != 0);
        // A curve alone in its group has nothing close to be told apart from, so its coarse angle
        // is good enough and the far search is saved.
        if (vitGroup.size() == 1) {
            pzMap->emplace(vitGroup.front()->first, vitGroup.front()->second);
            return 0;
        }
        std::vector<std::array<double, 3>> vDir;
        if (st_GetFarInsideDirectionsForNearUvcs(adTol, vitGroup, t, dReach, aadFrame[2], bPrecise, &vDir) != 0)
            NB_RAISE("st_GetFarInsideDirectionsForNearUvcs");
        for (size_t i = 0; i < vitGroup.size(); ++i) {
            double dAngle = 0;
            if (hxVecRad2(adTol[1], vDir[i].data(), aadFrame[0], aadFrame[1], &dAngle) != 0)
                NB_RAISE("hxVecRad2");
            pzMap->emplace(dAngle, vitGroup[i]->second);
        }
        return 0;
    });
}

int ax_GetNeighborFaceAlongShell(const double adTol[3], double dAngleLimit, AX_ELEMENT* pzUvc,
                                 const st_ElementIdSet* pzStopFaces, AX_ELEMENT** ppzNext, AX_ELEMENT** ppzPrev)
{
    // Cleared before the guarded part, so that a failure inside it leaves both outputs null.
    if (ppzNext != nullptr)
        *ppzNext = nullptr;
    if (ppzPrev != nullptr)
        *ppzPrev = nullptr;
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_INTERNAL), [&] {
        // The search writes to locals, and the caller's pointers are set only after it has
        // returned; an exception on the way cannot leave one of them filled.
        AX_ELEMENT* pzNext = nullptr;
        AX_ELEMENT* pzPrev = nullptr;
        const int iRc = st_Neighbor(adTol, dAngleLimit, pzUvc, pzStopFaces, &pzNext, &pzPrev);
        // Both or neither.
        if (ppzNext != nullptr)
            *ppzNext = pzNext;
        if (ppzPrev != nullptr)
            *ppzPrev = pzPrev;
        return iRc;
    });
}
