/*
 * Tells whether two faces, or two surfaces, come within a given distance, starting from their
 * meshes and, when asked, going on to the exact surfaces. The mesh test yields a flag, a distance
 * and candidate uv pairs. In the rough modes that is the answer; otherwise the candidates are
 * evaluated on the surfaces and sorted into crossing, no contact or undecided. An undecided
 * contact is dropped when the faces or their neighbours merely overlap. Distance and uv points
 * travel in one output object that writes them to the caller when it is destroyed, so failures
 * write them too; the surface form works without it and stops at the mesh test.
 */
#include "vuq_topology/face_shell_check/ax_CheckFacesInterfere.h"

#include "vuq_topology/face_shell_check/ax_CheckDistFromPointToEdges.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForSurface.h"
#include "vuq_topology/face_shell_check/st_FaceInterferenceSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"

#include <cmath>
#include <vector>

namespace {

using st_interfere::Candidates;
using st_interfere::Distance;
using st_interfere::Evaluate;
using st_interfere::MeshResult;
using st_interfere::SurfaceOf;

// Each step of the face test has its own code, so the caller can tell which face and which step
// failed. ax_CheckSurfacesInterfere reuses 11 to 14, 21 and 99 for the same steps.
enum : int {
    AX_RC_NULL_OUTPUT = 1,
    AX_RC_TOL = 5,
    AX_RC_PREPARE_A = 11,
    AX_RC_READ_A = 12,
    AX_RC_PREPARE_B = 13,
    AX_RC_READ_B = 14,
    AX_RC_MESH_TEST = 21,
    AX_RC_INTERRUPTED = 33,
    AX_RC_INTERNAL = 99
};
// ax_CheckSurfacesInterfere.
enum : int { AX_RC_SRF_NULL = 1, AX_RC_SRF_TOL = 2 };
// The really-intersect test.
enum : int { AX_RC_CANDIDATE_COUNT = 2, AX_RC_EVALUATE = 3, AX_RC_EDGES = 4 };
// The overlap test.
enum : int { AX_RC_OVERLAP = 21 };

// Used when the caller gives no mesh tolerances, or a pair with a value that is not positive. The
// surface form has no such argument and works with this pair throughout.
const double DEFAULT_MESH_TOL[2] = {0.05, 5.0};
// Most candidates the really-intersect test takes (their mean comes on top).
constexpr int MAX_REAL_CANDIDATE = 7;
// Normals between these angles make a crossing (10 and 170 degrees).
constexpr double MIN_CROSSING_ANGLE = 0.17453292519943295;
// The two limits are symmetric about 90 degrees because a normal may point to either side of its
// surface: 175 degrees is as close to parallel as 5 degrees.
constexpr double MAX_CROSSING_ANGLE = 2.9670597283903604;
// Normals within this of parallel make an overlap (0.1 degree).
constexpr double MAX_OVERLAP_ANGLE = 0.0017453292519943296;
// Points this many distances from an edge count as near it.
constexpr double NEAR_EDGE_FACTOR = 5.0;

// NO means that no candidate was a valid contact. UNDECIDED means that at least one was, but none
// proved a crossing, for example because it lay near an edge or the normals were almost parallel.
enum class st_Really { NO, YES, UNDECIDED };

// The pair is taken whole or not at all: {0.1, 0} gives {0.05, 5.0}, not {0.1, 5.0}. A null
// pointer gives the defaults as well.
void st_MeshTol(const double* adMeshTol, double adOut[2])
{
    const bool bGiven = adMeshTol != nullptr && adMeshTol[0] > 0 && adMeshTol[1] > 0;
    adOut[0] = bGiven ? adMeshTol[0] : DEFAULT_MESH_TOL[0];
    adOut[1] = bGiven ? adMeshTol[1] : DEFAULT_MESH_TOL[1];
}

// Preparation must come first, since the mesh is then read back from the face. The caller passes
// the two failure codes and its own name, so one helper can report different steps. No caller here
// frees the mesh it gets.
int st_FaceMesh(const double adMeshTol[2], AX_ELEMENT* pzFace, int iPrepare, int iRead, const char* acName,
                AX_MESH** ppzMesh)
{
    if (ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr) != 0)
        return ax_Fail(acName, iPrepare, "ax_PrepareMeshForFace");
    // A successful read that yields a null mesh counts as a failure, so callers can use the
    // pointer without testing it when the return is 0.
    if (ax_GetFaceMesh(pzFace, ppzMesh) != 0 || *ppzMesh == nullptr)
        return ax_Fail(acName, iRead, "ax_GetFaceMesh");
    return 0;
}

// Whether a point near the face lies within dNear of one of its edges, and
// whether such an edge is free (has one uv curve).
struct st_EdgeNearness {
    bool bNear = false;
    // Set only together with bNear.
    bool bNearFree = false;
};

// Edges are asked one by one, because the nearest edge alone would not show whether another near
// one is free. With dNear 0.05, a corner point 0.01 from a shared edge and 0.02 from a free edge
// must set both flags.
int st_NearEdges(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3], double dNear,
                 st_EdgeNearness* pz)
{
    static const char* const acName = "st_NearEdges";
    *pz = st_EdgeNearness{};
    st_ElementArray zEdges;
    if (ax_CollectAllEdgeInFace(pzFace, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail(acName, 1, "ax_CollectAllEdgeInFace");
    for (int i = 0; i < zEdges.Size(); ++i) {
        AX_ELEMENT* pzEdge = zEdges[i];
        AX_ELEMENT* pzNearest = nullptr;
        double dDist = 0;
        if (ax_FindNearestEdgeFromPointWithinGivenDist(adTol, dNear, adPoint, 1, &pzEdge, nullptr, &pzNearest, &dDist,
                                                       nullptr) != 0)
            return ax_Fail(acName, 2, "ax_FindNearestEdgeFromPointWithinGivenDist");
        // No nearest edge means that this one lies farther away than dNear.
        if (pzNearest == nullptr)
            continue;
        // The loop goes on after a hit, since a later edge may be the free one.
        pz->bNear = true;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(acName, 3, "ax_GetEdgeNumUvc");
        if (nUvc == 1)
            pz->bNearFree = true;
    }
    return 0;
}

// Whether the surfaces really cross at one of the candidates: points closer
// than dToInt, away from both faces' edges, normals neither parallel nor
// opposite. *pzChosen: the crossing candidate, else the first valid one.
int st_CheckReallyIntersect(const double adTol[3], double dToInt, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                            bool bSkipFreeEdge, const Candidates& zIn, st_Really* peAnswer, double adUvA[2],
                            double adUvB[2])
{
    static const char* const acName = "st_CheckReallyIntersect";
    *peAnswer = st_Really::NO;
    // A count outside 1 to 7 is an error rather than an answer. st_CheckFacesInterfere turns it
    // into a warning and treats the contact as undecided.
    if (zIn.n < 1 || zIn.n > MAX_REAL_CANDIDATE)
        return ax_Fail(acName, AX_RC_CANDIDATE_COUNT, "invalid num of intersection candidates");
    if (dToInt < adTol[1]) {
        ax_Warn(acName, 0, "invalid input (dTolChk)");
        return 0;
    }
    Candidates z = zIn;
    // The mean can lie well away from edges when the candidates themselves sit close to them:
    // (0.1, 0.5) and (0.9, 0.5) give (0.5, 0.5). It need not be a contact, so it goes through the
    // same tests as the others. A single candidate would only be repeated.
    if (z.n > 1) {
        double adMeanA[2] = {0, 0}, adMeanB[2] = {0, 0};
        for (int i = 0; i < z.n; ++i)
            for (int k = 0; k < 2; ++k) {
                // z.n must stay unchanged until both sums are complete, which is why the mean is
                // added after the loop.
                adMeanA[k] += z.adUvA[i][k] / z.n;
                adMeanB[k] += z.adUvB[i][k] / z.n;
            }
        z.Add(adMeanA, adMeanB);
    }
    NF_SURFACE* pzA = SurfaceOf(pzFaceA);
    NF_SURFACE* pzB = SurfaceOf(pzFaceB);
    // Projections onto edges run with the fitting tolerance.
    const double adFitTol[3] = {adTol[2], adTol[1], adTol[2]};
    // A dToInt of 0.01 makes everything within 0.05 of an edge near it.
    const double dNear = NEAR_EDGE_FACTOR * dToInt;
    int iFirstValid = -1;
    // The order of the tests below decides between NO and UNDECIDED: whatever is skipped before
    // iFirstValid is set does not count as a contact at all.
    for (int i = 0; i < z.n; ++i) {
        double P[3], Q[3], nA[3], nB[3], dLenA = 0, dLenB = 0;
        if (!Evaluate(adTol, pzA, z.adUvA[i], P, nA, &dLenA) || !Evaluate(adTol, pzB, z.adUvB[i], Q, nB, &dLenB))
            return ax_Fail(acName, AX_RC_EVALUATE, "ax_sfvect");
        // A distance of exactly dToInt is no contact.
        if (Distance(P, Q) >= dToInt)
            continue;
        st_EdgeNearness zNearA, zNearB;
        if (st_NearEdges(adFitTol, pzFaceA, P, dNear, &zNearA) != 0 ||
            st_NearEdges(adFitTol, pzFaceB, Q, dNear, &zNearB) != 0)
            return ax_Fail(acName, AX_RC_EDGES, "st_NearEdges");
        // In this mode a contact beside a free edge is not even valid. If all candidates are like
        // that, the answer is NO and the interference is dropped.
        if (bSkipFreeEdge && (zNearA.bNearFree || zNearB.bNearFree))
            continue;
        // Recorded before the edge test, so that a contact near an edge leaves the answer
        // undecided instead of NO.
        if (iFirstValid < 0)
            iFirstValid = i;
        if (zNearA.bNear || zNearB.bNear)
            continue;
        // Where a surface degenerates, its normal has almost no length and its direction means
        // nothing. Such a candidate stays valid but cannot prove a crossing.
        if (dLenA > adTol[1] && dLenB > adTol[1]) {
            // Rounding can take the product for parallel normals slightly past 1, where acos gives
            // NaN. Normals (0, 0, 1) and (1, 0, 0) give 0, hence 90 degrees and a crossing;
            // normals 5 degrees apart give about 0.996 and prove nothing.
            const double c = std::max(-1.0, std::min(1.0, nA[0] * nB[0] + nA[1] * nB[1] + nA[2] * nB[2]));
            const double dAngle = std::acos(c);
            if (dAngle > MIN_CROSSING_ANGLE && dAngle < MAX_CROSSING_ANGLE) {
                *peAnswer = st_Really::YES;
                for (int k = 0; k < 2; ++k) {
                    adUvA[k] = z.adUvA[i][k];
                    adUvB[k] = z.adUvB[i][k];
                }
                return 0;
            }
        }
    }
    if (iFirstValid < 0)
        return 0;
    *peAnswer = st_Really::UNDECIDED;
    // The uv pair is written for YES and UNDECIDED; on NO the caller's values stay untouched.
    for (int k = 0; k < 2; ++k) {
        adUvA[k] = z.adUvA[iFirstValid][k];
        adUvB[k] = z.adUvB[iFirstValid][k];
    }
    return 0;
}

// Where a point lies against a face: projected onto its surface, on the
// face when closer than x and inside its loops or within x of an edge,
// inner when not within x of any edge.
struct st_OnFace {
    bool bOn = false;
    // Says nothing about the loops or the distance: a foot far outside the face is inner too. Read
    // it only together with bOn.
    bool bInner = false;
    double adFoot[3] = {0, 0, 0};
    double adNormal[3] = {0, 0, 0};
};

// The surface is searched without regard to the face's loops, so the foot may lie outside the
// face. The loop test and the edge distances then settle whether it belongs to the face.
int st_PointOnFace(const double adTol[3], AX_ELEMENT* pzFace, const double adPoint[3], double x, st_OnFace* pz)
{
    static const char* const acName = "st_PointOnFace";
    *pz = st_OnFace{};
    NF_SURFACE* pzSurface = SurfaceOf(pzFace);
    if (pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
    double adUv[2] = {0, 0}, dDist = 0;
    int iStatus = 0;
    if (nfSfPrp0(pzSurface, adPoint, pz->adFoot, &adUv[0], &adUv[1], &dDist, &iStatus) > 0)
        return ax_Fail(acName, 2, "nfSfPrp0");
    // This second foot only serves the call that fetches the normal; the one kept in *pz comes
    // from the projection.
    double adFoot[3];
    if (!Evaluate(adTol, pzSurface, adUv, adFoot, pz->adNormal))
        return ax_Fail(acName, 3, "ax_sfvect");
    st_EdgeNearness zNear;
    // Measured from the foot, not from the point, so the gap between point and surface does not
    // add to the distance from the edges.
    if (st_NearEdges(adTol, pzFace, pz->adFoot, x, &zNear) != 0)
        return ax_Fail(acName, 4, "st_NearEdges");
    if (dDist < x) {
        int bInside = 0;
        if (ax_CheckUvPntIsInFaceRoughly(adTol, adUv, pzFace, &bInside) != 0)
            return ax_Fail(acName, 5, "ax_CheckUvPntIsInFaceRoughly");
        // The loop test is a rough one, so a foot within x of an edge counts as on the face even
        // when that test puts it outside.
        pz->bOn = bInside != 0 || zNear.bNear;
    }
    pz->bInner = !zNear.bNear;
    return 0;
}

// The last resort when meshes cannot answer: P is tested against A and Q against B, and the two
// feet and their normals must agree. It judges this one place, not an area.
int st_CheckOverlapAtPnt(const double adTol[3], double x, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                         const double P[3], const double Q[3], bool* pbOverlap)
{
    *pbOverlap = false;
    st_OnFace zA, zB;
    if (st_PointOnFace(adTol, pzFaceA, P, x, &zA) != 0 || st_PointOnFace(adTol, pzFaceB, Q, x, &zB) != 0)
        return ax_Fail("st_CheckOverlapAtPnt", 1, "st_PointOnFace");
    // At least one foot must be clear of its face's edges; otherwise two faces that merely join
    // along a common edge would pass as overlapping.
    if (!zA.bOn || !zB.bOn || !(zA.bInner || zB.bInner) || !(Distance(zA.adFoot, zB.adFoot) < x))
        return 0;
    const double c = zA.adNormal[0] * zB.adNormal[0] + zA.adNormal[1] * zB.adNormal[1] + zA.adNormal[2] * zB.adNormal[2];
    // The absolute value folds opposite normals onto equal ones, so 179.95 degrees counts as 0.05
    // and is within the 0.1 degree limit. It also makes a lower clamp needless.
    const double dAngle = std::acos(std::min(1.0, std::fabs(c)));
    *pbOverlap = dAngle <= MAX_OVERLAP_ANGLE;
    return 0;
}

// Whether two faces overlap over an area: a pair of their triangles within
// dToInt shares more than the least area. When the meshes cannot answer,
// the points P and Q decide.
int st_CheckFacesAreOverlapping(const double adTol[3], double dToInt, const double adMeshTol[2],
                                AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, const double P[3], const double Q[3],
                                bool* pbOverlap)
{
    static const char* const acName = "st_CheckFacesAreOverlapping";
    *pbOverlap = false;
    AX_MESH* pzA = nullptr;
    AX_MESH* pzB = nullptr;
    MeshResult zResult;
    // The steps are chained through iRc: the first failure skips the rest and leads to the point
    // test below, with the code kept for the warning.
    int iRc = st_FaceMesh(adMeshTol, pzFaceA, 1, 2, acName, &pzA);
    if (iRc == 0)
        iRc = st_FaceMesh(adMeshTol, pzFaceB, 3, 4, acName, &pzB);
    if (iRc == 0)
        iRc = st_interfere::CheckMeshesInterfere(adTol, dToInt, adMeshTol, -1.0, pzA, pzB, 0, 2, nullptr, nullptr,
                                                 &zResult);
    // An answer from the meshes is final, whether yes or no; P and Q are not consulted then.
    if (iRc == 0) {
        *pbOverlap = zResult.bInterfere != 0;
        return 0;
    }
    bool bOverlap = false;
    // The point test can only confirm an overlap. If it finds none, the function fails instead of
    // answering no, because a single place cannot rule out an overlap elsewhere.
    if (st_CheckOverlapAtPnt(adTol, dToInt, pzFaceA, pzFaceB, P, Q, &bOverlap) == 0 && bOverlap) {
        ax_Warn(acName, iRc, "recovered");
        *pbOverlap = true;
        return 0;
    }
    return ax_Fail(acName, AX_RC_OVERLAP, "st_CheckOverlapAtPnt");
}

// The face and every face at one of its vertices, each once, in the order
// first met.
int st_NeighbourFaces(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pv)
{
    static const char* const acName = "st_NeighbourFaces";
    st_ElementIdSet zSeen;
    // The face itself heads the list, so the pair loops in st_CheckNeiboringFaces also cover A and
    // B themselves.
    pv->assign(1, pzFace);
    zSeen.insert(pzFace);
    st_ElementArray zEdges;
    if (ax_GetFaceAllAroundEdge(pzFace, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceAllAroundEdge");
    for (int i = 0; i < zEdges.Size(); ++i) {
        st_ElementArray zFaces;
        if (ax_GetEdgeAllFace(zEdges[i], zFaces.Count(), zFaces.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetEdgeAllFace");
        // insert reports true only the first time, so a face met through several edges is listed
        // once. The order comes from the vector, not from the set.
        for (int j = 0; j < zFaces.Size(); ++j)
            if (zSeen.insert(zFaces[j]).second)
                pv->push_back(zFaces[j]);
    }
    return 0;
}

// Clears *pbInterfere when A and B, or faces around them, merely overlap
// where the candidate lies: a contact of coincident faces, not a crossing.
int st_CheckNeiboringFaces(const double adTol[3], double dToInt, const double adMeshTol[2], AX_ELEMENT* pzFaceA,
                           AX_ELEMENT* pzFaceB, const double adUvA[2], const double adUvB[2], int* pbInterfere)
{
    static const char* const acName = "st_CheckNeiboringFaces";
    // The function can only clear a flag of 1, never set it, so there is nothing to do for any
    // other value.
    if (*pbInterfere != 1 || dToInt < adTol[1])
        return 0;
    double P[3], Q[3], nA[3], nB[3];
    // P and Q are needed only for the point test that replaces a failed mesh test; the normals are
    // not used here.
    if (!Evaluate(adTol, SurfaceOf(pzFaceA), adUvA, P, nA) || !Evaluate(adTol, SurfaceOf(pzFaceB), adUvB, Q, nB))
        return ax_Fail(acName, 1, "ax_sfvect");
    bool bOverlap = false;
    // A failure is only a warning: bOverlap stays false and the neighbours are still tried.
    if (const int iRc = st_CheckFacesAreOverlapping(adTol, dToInt, adMeshTol, pzFaceA, pzFaceB, P, Q, &bOverlap))
        ax_Warn(acName, iRc, "st_CheckFacesAreOverlapping");
    if (bOverlap) {
        *pbInterfere = 0;
        return 0;
    }
    std::vector<AX_ELEMENT*> vA, vB;
    if (st_NeighbourFaces(pzFaceA, &vA) != 0 || st_NeighbourFaces(pzFaceB, &vB) != 0)
        return ax_Fail(acName, 2, "st_NeighbourFaces");
    // A pair that cannot be tested counts as not overlapping, so a failure never clears the
    // interference. Each pair gets the same P and Q, the place of the contact in question.
    auto overlaps = [&](AX_ELEMENT* pzX, AX_ELEMENT* pzY) {
        bool b = false;
        if (const int iRc = st_CheckFacesAreOverlapping(adTol, dToInt, adMeshTol, pzX, pzY, P, Q, &b)) {
            ax_Warn(acName, iRc, "st_CheckFacesAreOverlapping");
            return false;
        }
        return b;
    };
    // The short rounds come before the one over all pairs, and the first overlap ends the search.
    // With 9 faces in each list, up to 9 + 9 + 81 = 99 pairs are tested, each with its meshes
    // prepared.
    for (AX_ELEMENT* pzN : vA)
        if (overlaps(pzN, pzFaceB)) {
            *pbInterfere = 0;
            return 0;
        }
    for (AX_ELEMENT* pzN : vB)
        if (overlaps(pzFaceA, pzN)) {
            *pbInterfere = 0;
            return 0;
        }
    for (AX_ELEMENT* pzN : vA)
        for (AX_ELEMENT* pzM : vB)
            if (overlaps(pzN, pzM)) {
                *pbInterfere = 0;
                return 0;
            }
    return 0;
}

// The outputs of the full form, written on every way out.
struct st_Outputs {
    // Any of the three pointers may be null; that output is then left out.
    double* pdDist;
    double* adUvA;
    double* adUvB;
    // The zeros are what the caller receives when the test ends before the meshes have answered.
    double dDist = 0.0;
    double adA[2] = {0, 0};
    double adB[2] = {0, 0};
    // Because the writing happens here, the object must be handed on by pointer. A copy would
    // write to the caller as well when it is destroyed, possibly with older values.
    ~st_Outputs()
    {
        if (pdDist != nullptr)
            *pdDist = dDist;
        for (int k = 0; k < 2; ++k) {
            if (adUvA != nullptr)
                adUvA[k] = adA[k];
            if (adUvB != nullptr)
                adUvB[k] = adB[k];
        }
    }
};

// Asked after each of the two long steps. The status is set to 2 before the caller leaves with
// AX_RC_INTERRUPTED.
bool st_Interrupted()
{
    if (ax_CheckInterrupt() != 1)
        return false;
    ax_SetInterruptStatus(2);
    return true;
}

int st_CheckFacesInterfere(double dToInt, const double* adMeshTolIn, double dNearEdge, AX_ELEMENT* pzFaceA,
                           AX_ELEMENT* pzFaceB, int iCheckMode, const TempDataFor2Faces* pzData,
                           const KtpEdgeSamples* pzSamples, int* pbInterfere, st_Outputs* pzOut)
{
    static const char* const acName = "ax_CheckFacesInterfere2";
    if (pbInterfere == nullptr)
        return ax_Fail(acName, AX_RC_NULL_OUTPUT, "NULL output pointer");
    *pbInterfere = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, AX_RC_TOL, "ax_GetTol");
    // Too small a distance is not an error: the result is 0 with no interference, zero distance
    // and zero uv points.
    if (dToInt < adTol[1]) {
        ax_Warn(acName, 0, "invalid input (dToInt < 0)");
        return 0;
    }
    double adMeshTol[2];
    st_MeshTol(adMeshTolIn, adMeshTol);
    AX_MESH* pzA = nullptr;
    AX_MESH* pzB = nullptr;
    if (const int iRc = st_FaceMesh(adMeshTol, pzFaceA, AX_RC_PREPARE_A, AX_RC_READ_A, acName, &pzA))
        return iRc;
    if (const int iRc = st_FaceMesh(adMeshTol, pzFaceB, AX_RC_PREPARE_B, AX_RC_READ_B, acName, &pzB))
        return iRc;
    // Modes of 0 or less stop after the meshes. Positive modes check the candidates on the
    // surfaces, and mode 2 also discards those near free edges.
    const bool bRough = iCheckMode <= 0;
    MeshResult zMesh;
    if (st_interfere::CheckMeshesInterfere(adTol, dToInt, adMeshTol, dNearEdge, pzA, pzB, bRough ? 1 : 0,
                                           bRough ? 0 : 1, pzData, pzSamples, &zMesh) != 0)
        return ax_Fail(acName, AX_RC_MESH_TEST, "st_CheckMeshesInterfere");
    // This stays the distance of the mesh test, even when the exact test later picks another uv
    // pair.
    pzOut->dDist = zMesh.dDist;
    // The first candidate stands as the contact until the exact test chooses a different one.
    if (zMesh.zCandidates.n > 0)
        for (int k = 0; k < 2; ++k) {
            pzOut->adA[k] = zMesh.zCandidates.adUvA[0][k];
            pzOut->adB[k] = zMesh.zCandidates.adUvB[0][k];
        }
    *pbInterfere = zMesh.bInterfere;
    if (bRough || zMesh.bInterfere == 0)
        return 0;

    st_Really eReally = st_Really::UNDECIDED;
    // Preset with the mesh candidate, since the exact test leaves the arrays alone when it answers
    // NO.
    double adUvA[2] = {pzOut->adA[0], pzOut->adA[1]}, adUvB[2] = {pzOut->adB[0], pzOut->adB[1]};
    const int iReally = st_CheckReallyIntersect(adTol, dToInt, pzFaceA, pzFaceB, iCheckMode == 2, zMesh.zCandidates,
                                                &eReally, adUvA, adUvB);
    // Asked before iReally is examined, so an interrupted run ends here instead of passing as
    // undecided. *pbInterfere still holds the mesh answer, so the return code must be checked
    // first.
    if (st_Interrupted())
        return AX_RC_INTERRUPTED;
    // A failed exact test does not overrule the meshes: the contact goes on to the overlap test
    // with the first mesh candidate.
    if (iReally != 0) {
        ax_Warn(acName, iReally, "st_CheckReallyIntersect");
        eReally = st_Really::UNDECIDED;
    } else {
        for (int k = 0; k < 2; ++k) {
            pzOut->adA[k] = adUvA[k];
            pzOut->adB[k] = adUvB[k];
        }
    }
    if (eReally == st_Really::YES) {
        *pbInterfere = 1;
        return 0;
    }
    // Here the surfaces overrule the meshes, whose flat triangles can come closer to each other
    // than the surfaces do.
    if (eReally == st_Really::NO) {
        *pbInterfere = 0;
        return 0;
    }
    // Only undecided contacts arrive here. The flag remains set unless an overlap explains the
    // contact.
    const int iNeighbour =
        st_CheckNeiboringFaces(adTol, dToInt, adMeshTol, pzFaceA, pzFaceB, pzOut->adA, pzOut->adB, pbInterfere);
    if (st_Interrupted())
        return AX_RC_INTERRUPTED;
    // A failure leaves the flag as it was, so the doubtful contact is reported as interference.
    if (iNeighbour != 0)
        ax_Warn(acName, iNeighbour, "st_CheckNeiboringFaces");
    return 0;
}

} // namespace

int ax_CheckFacesInterfere2(double dToInt, const double* adMeshTol, double dNearEdge, AX_ELEMENT* pzFaceA,
                            AX_ELEMENT* pzFaceB, int iCheckMode, const TempDataFor2Faces* pzData, int nEdgeSample,
                            AX_ELEMENT* const* apzSampledEdge, const int* anSample, const double* const* apdParam,
                            const double* const* apdPoint, const double* const* apdTangent,
                            const void* const* apReserved, int* pbInterfere, double* pdDist, double adUvA[2],
                            double adUvB[2])
{
    return KXU_GUARD_RC("ax_CheckFacesInterfere2", static_cast<int>(AX_RC_INTERNAL), [&] {
        // Declared outside the call that fills it, so it is destroyed, and the outputs written,
        // after st_CheckFacesInterfere has returned on whichever path.
        st_Outputs zOut{pdDist, adUvA, adUvB};
        KtpEdgeSamples zSamples;
        // The sample arrays run in parallel, one entry per edge. Only the pointers are stored
        // here, so the arrays must stay valid during the call.
        zSamples.nEdge = nEdgeSample;
        zSamples.apzEdge = apzSampledEdge;
        zSamples.anSample = anSample;
        zSamples.apdParam = apdParam;
        zSamples.apdPoint = apdPoint;
        zSamples.apdTangent = apdTangent;
        zSamples.apReserved = apReserved;
        // A count of 0 or less passes a null pointer instead of an empty record.
        return st_CheckFacesInterfere(dToInt, adMeshTol, dNearEdge, pzFaceA, pzFaceB, iCheckMode, pzData,
                                      nEdgeSample > 0 ? &zSamples : nullptr, pbInterfere, &zOut);
    });
}

int ax_CheckFacesInterfere3(double dToInt, const double* adMeshTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                            int iCheckMode, const TempDataFor2Faces* pzData, int /*nEdgeSample*/,
                            AX_ELEMENT* const* /*apzSampledEdge*/, const int* /*anSample*/,
                            const double* const* /*apdParam*/, const double* const* /*apdPoint*/,
                            const double* const* /*apdTangent*/, const void* const* /*apReserved*/, int* pbInterfere,
                            double* pdDist, double adUvA[2], double adUvB[2])
{
    // Passes -1.0 as the edge distance and no samples, the same edge distance that the overlap and
    // surface tests hand to the mesh test.
    return ax_CheckFacesInterfere2(dToInt, adMeshTol, -1.0, pzFaceA, pzFaceB, iCheckMode, pzData, 0, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, pbInterfere, pdDist, adUvA, adUvB);
}

// Shares its name with the full form and is told apart by its shorter argument list, without edge
// distance and samples.
int ax_CheckFacesInterfere2(double dToInt, const double* adMeshTol, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB,
                            int iCheckMode, const TempDataFor2Faces* pzData, int* pbInterfere, double* pdDist,
                            double adUvA[2], double adUvB[2])
{
    return ax_CheckFacesInterfere3(dToInt, adMeshTol, pzFaceA, pzFaceB, iCheckMode, pzData, 0, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, pbInterfere, pdDist, adUvA, adUvB);
}

int ax_CheckFacesInterfere(double dToInt, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, int* pbInterfere, double* pdDist,
                           double adUvA[2], double adUvB[2])
{
    // Null mesh tolerances select the defaults, and mode 0 stops after the mesh test, so a
    // positive answer here has not been checked on the exact surfaces.
    return ax_CheckFacesInterfere2(dToInt, nullptr, pzFaceA, pzFaceB, 0, nullptr, pbInterfere, pdDist, adUvA, adUvB);
}

// Takes the rough route of the face test with surface meshes in place of face meshes. Unlike
// there, the distance and uv points are written only on success; a later failure leaves just
// *pbInterfere, at 0.
int ax_CheckSurfacesInterfere(double dToInt, AX_ELEMENT* pzTSurA, AX_ELEMENT* pzTSurB, int* pbInterfere,
                              double* pdDist, double adUvA[2], double adUvB[2])
{
    static const char* const acName = "ax_CheckSurfacesInterfere";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pbInterfere == nullptr || pzTSurA == nullptr || pzTSurB == nullptr)
            return ax_Fail(acName, AX_RC_SRF_NULL, "NULL pointer");
        *pbInterfere = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, AX_RC_SRF_TOL, "ax_GetTol");
        AX_MESH* pzA = nullptr;
        AX_MESH* pzB = nullptr;
        if (ax_PrepareMeshForSurface(DEFAULT_MESH_TOL, pzTSurA, nullptr) != 0)
            return ax_Fail(acName, AX_RC_PREPARE_A, "ax_PrepareMeshForSurface");
        if (ax_GetTSurMesh(pzTSurA, &pzA) != 0 || pzA == nullptr)
            return ax_Fail(acName, AX_RC_READ_A, "ax_GetTSurMesh");
        if (ax_PrepareMeshForSurface(DEFAULT_MESH_TOL, pzTSurB, nullptr) != 0)
            return ax_Fail(acName, AX_RC_PREPARE_B, "ax_PrepareMeshForSurface");
        if (ax_GetTSurMesh(pzTSurB, &pzB) != 0 || pzB == nullptr)
            return ax_Fail(acName, AX_RC_READ_B, "ax_GetTSurMesh");
        MeshResult zMesh;
        // The pair 1, 0 is the one the face test passes in its rough modes.
        if (st_interfere::CheckMeshesInterfere(adTol, dToInt, DEFAULT_MESH_TOL, -1.0, pzA, pzB, 1, 0, nullptr,
                                               nullptr, &zMesh) != 0)
            return ax_Fail(acName, AX_RC_MESH_TEST, "st_CheckMeshesInterfere");
        *pbInterfere = zMesh.bInterfere;
        if (pdDist != nullptr)
            *pdDist = zMesh.dDist;
        for (int k = 0; k < 2; ++k) {
            // Without a candidate the uv points become zero, so the caller never keeps old values
            // after a success.
            const bool b = zMesh.zCandidates.n > 0;
            if (adUvA != nullptr)
                adUvA[k] = b ? zMesh.zCandidates.adUvA[0][k] : 0.0;
            if (adUvB != nullptr)
                adUvB[k] = b ? zMesh.zCandidates.adUvB[0][k] : 0.0;
        }
        return 0;
    });
}
