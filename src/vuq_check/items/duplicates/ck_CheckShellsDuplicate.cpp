/*
 * Finds shells that lie within or on another shell and records each such pair. An array run first
 * takes over the pairs of the exact search, then passes the other candidates through a vertex box
 * test, a mesh box test and last the point tests, which classify points of each shell against the
 * other and then compare the cavities of the two volumes. Error records are shared state: a pair
 * that has one is skipped, so the exact pairs must be copied before the search starts. The mesh
 * box step also prepares the face meshes that the point tests read.
 */
#include "vuq_check/items/duplicates/ck_CheckShellsDuplicate.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/framework/ck_GetElementError.h"
#include "vuq_check/items/duplicates/ck_CheckDuplicateExactly.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_geometry/interface/plane_box/st_BoxNeighbours.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_geometry/check/mesh/gm_CalcDistBetweenMeshAndPoint.h"
#include "vuq_geometry/check/mesh/gm_CalcMMBoxFromMesh.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_topology/face_shell_check/ax_IsPointInsideShell.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_CheckTimeLimit.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowProgress.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Both places that prepare meshes pass these values, so the mesh boxes and the mesh points tested
// later come from the same settings.
const double g_adMeshTol[2] = {0.1, 5.0};
// Added to the tolerance when a point is near a face's mesh.
const double g_dMeshChord = 0.05;

// The states describe the ordered pair A, B and change when the two are swapped. With a small A
// wholly within B, A's points are inside and B's outside, which gives ST_PAIR_B_IN_A; with a small
// B wholly within A, A's points are outside and B's inside, which gives ST_PAIR_INSIDE.
enum StPairState : int {
    ST_PAIR_UNDETERMINED = -1,
    ST_PAIR_APART = 0,    // points of both outside the other
    ST_PAIR_CROSSING = 1, // one has points inside and outside the other
    ST_PAIR_B_IN_A = 2,   // B's points outside A, A's not outside B
    ST_PAIR_INSIDE = 3,   // points inside, none outside
    ST_PAIR_ON = 4,       // every point on the other
};

using Elements = std::vector<AX_ELEMENT*>;

// An empty result can mean a failed query as well as a shell without faces, so callers have to
// look at *piRc to tell the two apart.
Elements st_Faces(AX_ELEMENT* pzShell, int* piRc)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    *piRc = ax_GetShellAllFace(pzShell, &n, z.Out());
    return z.Get() != nullptr ? Elements(z.Get(), z.Get() + n) : Elements();
}

// Boxes hold the three minima and then the three maxima. The first point must come with bFirst
// set, because the callers leave the box uninitialised and its old values would otherwise enter
// the minimum and maximum. The points (0,2,0) and (1,-1,3) give (0,-1,0,1,2,3).
void st_Extend(double adBox[6], const double ad[3], bool bFirst)
{
    for (int c = 0; c < 3; ++c) {
        adBox[c] = bFirst ? ad[c] : std::min(adBox[c], ad[c]);
        adBox[3 + c] = bFirst ? ad[c] : std::max(adBox[3 + c], ad[c]);
    }
}

// The inner box lies inside the outer one widened by dTol.
bool st_CheckMMBInclude(const double adInner[6], const double adOuter[6], double dTol)
{
    // Touching the widened limit still counts as inside. With dTol 0.01 and an outer box that
    // starts at 1, an inner box may start at 0.99 but not at 0.98; one axis that fails is enough
    // to reject.
    for (int c = 0; c < 3; ++c)
        if (adOuter[c] - dTol > adInner[c] || adInner[3 + c] > adOuter[3 + c] + dTol)
            return false;
    return true;
}

// Asks for a record of this check only, not of the exact one. That is why the exact groups are
// copied to this check's records before pairs are skipped on this answer.
int st_CheckAttachedError(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbAttached)
{
    if (pbAttached == nullptr)
        return ax_Fail("st_CheckAttachedError", 1, "NULL pointer");
    if (st_HasPairRecord(pzA, pzB, AX_CHECK_SHELLS_DUPLICATE, false, pbAttached) != 0)
        return ax_Fail("st_CheckAttachedError", 11, "ck_GetElementError");
    return 0;
}

// The vertices lie on the shell, so this box is never larger than the shell itself. That makes it
// fit for the inner side of the first box test: a shell that really lies in another is not lost
// because its own box came out too wide. Curved faces may bulge out of it.
int st_CalcMMBForShellByVtx(AX_ELEMENT* pzShell, double adBox[6])
{
    static const char* const acName = "st_CalcMMBForShellByVtx";
    int iRc = 0;
    Elements vpzFace = st_Faces(pzShell, &iRc);
    if (iRc != 0 || vpzFace.empty())
        return ax_Fail(acName, 11, "no face in shell");
    int nEdge = 0, nVertex = 0;
    KutAxBlock<AX_ELEMENT*> zEdge, zVertex;
    if (ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, zEdge.Out()) != 0 ||
        ax_CollectVerticesFromEdges(nEdge, zEdge.Get(), &nVertex, zVertex.Out()) != 0)
        return ax_Fail(acName, 11, "ax_CollectVerticesFromEdges");
    if (nVertex < 1 || zVertex.Get() == nullptr)
        return ax_Fail(acName, 12, "no vertex in shell");
    for (int i = 0; i < nVertex; ++i) {
        double ad[3];
        if (ax_GetVertexGeometry(zVertex[static_cast<size_t>(i)], ad) != 0)
            return ax_Fail(acName, 11, "ax_GetVertexGeometry");
        st_Extend(adBox, ad, i == 0);
    }
    return 0;
}

// Control points enclose their surface when the weights are positive, so this box errs on the
// large side, as the outer side of the first box test needs. The untrimmed surface is used, so
// parts cut away from a face widen the box further.
int st_CalcMMBForShellByCtrlPnt(const double adTol[3], AX_ELEMENT* pzShell, double adBox[6])
{
    static const char* const acName = "st_CalcMMBForShellByCtrlPnt";
    int iRc = 0;
    const Elements vpzFace = st_Faces(pzShell, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetShellAllFace");
    if (vpzFace.empty())
        return ax_Fail(acName, 12, "no face in shell");
    bool bFirst = true;
    for (AX_ELEMENT* pzFace : vpzFace) {
        NF_SURFACE* pzSurface = nullptr;
        int nU = 0, nV = 0;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr ||
            ac_GetNbfNumCpt(pzSurface, 0, &nU) != 0 || ac_GetNbfNumCpt(pzSurface, 1, &nV) != 0)
            return ax_Fail(acName, 11, "ac_GetNbfNumCpt");
        for (int u = 0; u < nU; ++u)
            for (int v = 0; v < nV; ++v) {
                double ad[3];
                if (ac_GetNbfCptOrd(adTol[1], pzSurface, u, v, ad) != 0)
                    return ax_Fail(acName, 11, "ac_GetNbfCptOrd");
                st_Extend(adBox, ad, bFirst);
                bFirst = false;
            }
    }
    // Still set only when no surface gave a control point; the box has then never been written and
    // must not be used.
    if (bFirst)
        return ax_Fail(acName, 12, "no control point in shell");
    return 0;
}

// Prepares the mesh of every face as well as measuring it. The point tests that follow in an array
// run depend on this, since st_IsPointInsideShell reports a face without a mesh as an error.
int st_CalcMMBForShellByMesh(AX_ELEMENT* pzShell, double adBox[6])
{
    static const char* const acName = "st_CalcMMBForShellByMesh";
    int iRc = 0;
    const Elements vpzFace = st_Faces(pzShell, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 11, "ax_GetShellAllFace");
    if (vpzFace.empty())
        return ax_Fail(acName, 12, "no face in shell");
    for (size_t i = 0; i < vpzFace.size(); ++i) {
        if (ax_PrepareMeshForFace(g_adMeshTol, vpzFace[i], nullptr) != 0)
            return ax_Fail(acName, 21, "ax_PrepareMeshForFace");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(vpzFace[i], &pzMesh) != 0)
            return ax_Fail(acName, 22, "ax_GetFaceMesh");
        double adFace[6];
        if (pzMesh == nullptr || gm_CalcMMBoxFromMesh(pzMesh, adFace) != 0)
            return ax_Fail(acName, 23, "gm_CalcMMBoxFromMesh");
        // The two corners of a face's box go in as two points, which gives the union of the boxes.
        // Only the minimum corner of the first face starts the box; its maximum corner must
        // already extend it.
        st_Extend(adBox, adFace, i == 0);
        st_Extend(adBox, adFace + 3, false);
    }
    return 0;
}

// Corrects the answer of the solid test for points close to the shell: one that was not found
// inside or on it becomes AX_PNT_ON_SHELL when any face mesh is near enough. Points found inside
// are left as they are, however close to a face they lie. Without this step a point on a shared
// face could count as outside and reject the pair.
int st_IsPointInsideShell(double dTol, AX_ELEMENT* pzShell, const double adPoint[3], int* piState)
{
    static const char* const acName = "st_IsPointInsideShell";
    if (ax_IsPointInsideShell(dTol, pzShell, adPoint, piState) != 0)
        return ax_Fail(acName, 11, "ax_IsPointInsideShell");
    if (*piState == AX_PNT_INSIDE || *piState == AX_PNT_ON_SHELL)
        return 0;
    int iRc = 0;
    const Elements vpzFace = st_Faces(pzShell, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 21, "ax_GetShellAllFace");
    for (AX_ELEMENT* pzFace : vpzFace) {
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            return ax_Fail(acName, 22, "ax_GetFaceMesh");
        if (pzMesh == nullptr)
            return ax_Fail(acName, 23, "This face has no mesh ");
        double adFoot[3], adUv[2], dDist = 0.0;
        if (gm_CalcDistBetweenMeshAndPoint(pzMesh, adPoint, adFoot, adUv, &dDist) != 0)
            return ax_Fail(acName, 24, "gm_CalcDistBetweenMeshAndPoint");
        // The margin allows for a mesh that does not follow a curved face exactly. With dTol 0.01
        // a point 0.055 from the mesh still counts as on the shell, one at 0.07 keeps its earlier
        // state.
        if (dTol + g_dMeshChord > dDist) {
            *piState = AX_PNT_ON_SHELL;
            return 0;
        }
    }
    return 0;
}

// Every mesh point of the faces, made with g_adMeshTol when bMake. The
// visitor returns false to stop. 0; iBase + 0 .. 4 the mesh steps, iBase +
// 10 a point, iBase + 11 the visitor's test.
template <class F>
int st_ForEachMeshPoint(const char* acName, const Elements& vpzFace, bool bMake, int iBase, F&& fVisit)
{
    for (AX_ELEMENT* pzFace : vpzFace) {
        if (bMake && ax_PrepareMeshForFace(g_adMeshTol, pzFace, nullptr) != 0)
            return ax_Fail(acName, iBase, "ax_PrepareMeshForFace");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            return ax_Fail(acName, iBase + 1, "ax_GetFaceMesh");
        if (pzMesh == nullptr)
            return ax_Fail(acName, iBase + 2, "This face has no mesh ");
        int nPoint = 0;
        if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
            return ax_Fail(acName, iBase + 3, "ax_GetMeshNumPnt");
        for (int i = 0; i < nPoint; ++i) {
            double ad[3];
            if (ax_GetMeshPoint(pzMesh, i, ad, nullptr, nullptr) != 0)
                return ax_Fail(acName, iBase + 10, "ax_GetMeshPoint");
            // A visitor that leaves the flag alone goes on to the next point.
            bool bGoOn = true;
            if (fVisit(ad, &bGoOn) != 0)
                return ax_Fail(acName, iBase + 11, "st_IsPointInsideShell");
            // Ends the walk over all faces, not just this one, and returns the same 0 as a
            // complete walk. A caller that needs to know whether it was stopped has to keep its
            // own flag, as bDone and bOutside do below.
            if (!bGoOn)
                return 0;
        }
    }
    return 0;
}

// A's faces for a comparison with B; *pbAttached 1 (no faces) when an error
// record relates the two already. Failures are logged under acName: 11 the
// records; 12 the tolerances; 21 the faces.
int st_PairFaces(const char* acName, AX_ELEMENT* pzA, AX_ELEMENT* pzB, double adTol[3], int* pbAttached,
                 Elements* pvpzFaceA)
{
    if (st_CheckAttachedError(pzA, pzB, pbAttached) != 0)
        return ax_Fail(acName, 11, "st_CheckAttachedError");
    if (*pbAttached != 0)
        return 0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 12, "ax_GetTol");
    int iRc = 0;
    *pvpzFaceA = st_Faces(pzA, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 21, "ax_GetShellAllFace");
    return 0;
}

// Classifies the mesh points of A against B, then those of B against A, and derives the state from
// which kinds of points turned up. One direction is not enough: when all of A lies outside B, the
// two may be apart or B may lie within A, and only B's points tell which.
int st_CheckShellsDuplicatePrecisely(AX_ELEMENT* pzA, AX_ELEMENT* pzB, double dTol, int* piState)
{
    static const char* const acName = "st_CheckShellsDuplicatePrecisely";
    if (piState == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piState = ST_PAIR_UNDETERMINED;
    double adTol[3];
    int bAttached = 0;
    Elements vpzFaceA;
    if (const int iRc = st_PairFaces(acName, pzA, pzB, adTol, &bAttached, &vpzFaceA))
        return iRc;
    // The state stays ST_PAIR_UNDETERMINED with a return of 0 here, so callers must not take
    // success as a sign that the pair was classified.
    if (bAttached != 0)
        return 0;
    int iRc = 0;
    bool bOutA = false, bInA = false, bOnA = false, bOutB = false, bInB = false, bOnB = false, bDone = false;
    // The mesh steps of A are 31 .. 34, its points 41, 42.
    if (const int iRc2 = st_ForEachMeshPoint(acName, vpzFaceA, true, 31, [&](const double ad[3], bool* pbGoOn) {
            int iState = AX_PNT_UNDETERMINED;
            if (st_IsPointInsideShell(dTol, pzB, ad, &iState) != 0)
                return 1;
            bOutA |= iState == AX_PNT_OUTSIDE;
            bInA |= iState == AX_PNT_INSIDE;
            bOnA |= iState == AX_PNT_ON_SHELL;
            // A point outside settles nothing alone, so the walk goes on until one inside turns up
            // as well; only then is the crossing certain and B's points need no test.
            if (bOutA) {
                *piState = bInA ? ST_PAIR_CROSSING : ST_PAIR_APART;
                bDone = bInA;
            } else if (bInA) {
                *piState = ST_PAIR_INSIDE;
            }
            *pbGoOn = !bDone;
            return 0;
        }))
        return iRc2;
    if (bDone)
        return 0;
    const Elements vpzFaceB = st_Faces(pzB, &iRc);
    if (iRc != 0)
        return ax_Fail(acName, 51, "ax_GetShellAllFace");
    // The base of 61 puts the mesh steps of B at 61 to 64 and its points at 71 and 72, apart from
    // the codes of A.
    if (const int iRc2 = st_ForEachMeshPoint(acName, vpzFaceB, true, 61, [&](const double ad[3], bool* pbGoOn) {
            int iState = AX_PNT_UNDETERMINED;
            if (st_IsPointInsideShell(dTol, pzA, ad, &iState) != 0)
                return 1;
            bOutB |= iState == AX_PNT_OUTSIDE;
            bInB |= iState == AX_PNT_INSIDE;
            bOnB |= iState == AX_PNT_ON_SHELL;
            // Besides a B with points on both sides of A, two shells that each have a point inside
            // the other must also cross, even when no point was found outside. The flags of A's
            // walk are still needed here, so the order of the two walks matters.
            if ((bOutB && bInB) || (bInA && bInB)) {
                *piState = ST_PAIR_CROSSING;
                bDone = true;
            } else if (bOutB) {
                *piState = bOutA ? ST_PAIR_APART : ST_PAIR_B_IN_A;
            } else if (bInB) {
                *piState = ST_PAIR_INSIDE;
            }
            *pbGoOn = !bDone;
            return 0;
        }))
        return iRc2;
    // Needs at least one point of each shell on the other and none anywhere else. A walk that met
    // no points leaves its flag unset, so an empty mesh cannot pass for a coincident shell.
    if (!bDone && !bOutA && !bInA && !bOutB && !bInB && bOnA && bOnB)
        *piState = ST_PAIR_ON;
    return 0;
}

// The shells of the shell's volume, the shell itself first.
int st_VolumeShells(const char* acName, AX_ELEMENT* pzShell, int iVolume, int iShells, Elements* pv)
{
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
        return ax_Fail(acName, iVolume, "ax_GetShellVolume");
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (ax_GetVolAllShell(pzVolume, &n, z.Out()) != 0)
        return ax_Fail(acName, iShells, "ax_GetVolAllShell");
    *pv = z.Get() != nullptr ? Elements(z.Get(), z.Get() + n) : Elements();
    return 0;
}

// Decides whether A lies in the material of B, in this direction only, and records A first and B
// second. The stages run from points on A's edges over A's mesh points to the test in both
// directions and the cavities. A return of 0 with *pbFound 0 covers both a pair that was rejected
// and one recorded before.
int st_CheckShellsDuplicate(AX_ELEMENT* pzA, AX_ELEMENT* pzB, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckShellsDuplicate";
    if (pbFound == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    double adTol[3];
    int bAttached = 0;
    Elements vpzFace;
    if (const int iRc = st_PairFaces(acName, pzA, pzB, adTol, &bAttached, &vpzFace))
        return iRc;
    if (bAttached != 0)
        return 0;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, zEdge.Out()) != 0)
        return ax_Fail(acName, 22, "ax_CollectAllEdgeInFaces");
    // Points along the edges come first, as one of them outside B already rules the pair out and
    // spares the walk over the meshes.
    for (int e = 0; e < nEdge && zEdge.Get() != nullptr; ++e) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(zEdge[static_cast<size_t>(e)], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 31, "ax_GetEdgeGeometryPtr");
        int nParam = 0;
        KutAxBlock<double> zParam;
        if (gm_SamplePointsOnCurve(adTol[1], pzCurve, 2, &nParam, zParam.Out()) != 0)
            return ax_Fail(acName, 32, "gm_SamplePointsOnCurve");
        for (int k = 0; k < nParam; ++k) {
            double ad[3];
            if (ax_gtptvc(adTol, 0, zParam[static_cast<size_t>(k)], pzCurve, ad, nullptr, nullptr) != 0)
                return ax_Fail(acName, 33, "ax_gtptvc");
            int iState = AX_PNT_UNDETERMINED;
            if (st_IsPointInsideShell(dTol, pzB, ad, &iState) != 0)
                return ax_Fail(acName, 34, "st_IsPointInsideShell");
            if (iState == AX_PNT_OUTSIDE)
                return 0;
        }
    }
    bool bOutside = false;
    // Meshes are read here but not made. A face of A whose mesh comes back null ends the test with
    // 42, so a caller that skips the box step of the array search has to prepare them.
    if (const int iRc2 = st_ForEachMeshPoint(acName, vpzFace, false, 40, [&](const double ad[3], bool* pbGoOn) {
            int iState = AX_PNT_UNDETERMINED;
            if (st_IsPointInsideShell(dTol, pzB, ad, &iState) != 0)
                return 1;
            bOutside = iState == AX_PNT_OUTSIDE;
            *pbGoOn = !bOutside;
            return 0;
        }))
        return iRc2;
    if (bOutside)
        return 0;
    // All points of A are now inside or on B, but B's points have not been looked at. The test in
    // both directions adds them and so finds shells that cross where A's own points did not show
    // it.
    int iPair = ST_PAIR_UNDETERMINED;
    if (st_CheckShellsDuplicatePrecisely(pzA, pzB, dTol, &iPair) != 0)
        return ax_Fail(acName, 51, "st_CheckShellsDuplicatePrecisely");
    // What goes on to the cavity test is mainly ST_PAIR_B_IN_A, where A lies within B, and
    // ST_PAIR_ON, where both run together.
    if (iPair == ST_PAIR_APART || iPair == ST_PAIR_CROSSING || iPair == ST_PAIR_INSIDE)
        return 0;
    Elements vpzShellA, vpzShellB;
    if (const int iRc2 = st_VolumeShells(acName, pzA, 61, 63, &vpzShellA))
        return iRc2;
    if (const int iRc2 = st_VolumeShells(acName, pzB, 62, 64, &vpzShellB))
        return iRc2;
    // The shells after the first of a volume are its cavities.
    if (vpzShellB.size() > 1) {
        // A shell can lie within B's outer shell and still be in a hollow of B. Against a cavity,
        // ST_PAIR_B_IN_A means that A sits inside it and ST_PAIR_CROSSING that A reaches into it
        // from the material; both rule the pair out. A cavity enclosed by A or apart from it
        // passes here.
        for (size_t k = 1; k < vpzShellB.size(); ++k) {
            if (st_CheckShellsDuplicatePrecisely(pzA, vpzShellB[k], dTol, &iPair) != 0)
                return ax_Fail(acName, 71, "st_CheckShellsDuplicatePrecisely");
            if (iPair == ST_PAIR_CROSSING || iPair == ST_PAIR_B_IN_A)
                return 0;
        }
        // From here a B with cavities is recorded only when A's volume has cavities too.
        if (vpzShellA.size() < 2)
            return 0;
        // Each cavity of B must lie in or on a cavity of A. If B is hollow from 4 to 6 and A from
        // 3 to 7, B's points are inside A's cavity and the state is ST_PAIR_INSIDE, which fits. If
        // A is hollow only from 4.5 to 5.5, the state is ST_PAIR_B_IN_A and the pair is dropped. A
        // crossing drops it too, even when another cavity of A has matched already.
        for (size_t k = 1; k < vpzShellB.size(); ++k) {
            bool bFilled = false;
            for (size_t l = 1; l < vpzShellA.size(); ++l) {
                if (st_CheckShellsDuplicatePrecisely(vpzShellA[l], vpzShellB[k], dTol, &iPair) != 0)
                    return ax_Fail(acName, 81, "st_CheckShellsDuplicatePrecisely");
                if (iPair == ST_PAIR_CROSSING || iPair == ST_PAIR_B_IN_A)
                    return 0;
                bFilled |= iPair == ST_PAIR_INSIDE || iPair == ST_PAIR_ON;
            }
            if (!bFilled)
                return 0;
        }
    }
    if (ck_SetErrorShellsDuplicate(pzA, pzB, nullptr) != 0)
        return ax_Fail(acName, 91, "ck_SetErrorShellsDuplicate");
    *pbFound = 1;
    return 0;
}

// The pairs of every exact group of the shell under 178 too.
int st_CopyErrorAttribute(AX_ELEMENT* pzShell)
{
    static const char* const acName = "st_CopyErrorAttribute";
    int bHas = 0, nRecord = 0;
    KutAxBlock<AX_ELEMENT*> zRecord;
    if (ck_GetElementError(pzShell, AX_CHECK_SHELLS_DUPLICATE_EXACTLY, &bHas, &nRecord, zRecord.Out()) != 0)
        return ax_Fail(acName, 11, "ck_GetElementError");
    for (int r = 0; r < nRecord && zRecord.Get() != nullptr; ++r) {
        int n = 0;
        KutAxBlock<AX_ELEMENT*> zMember;
        if (ck_GetErrorInfoShellsDuplicateExactly(zRecord[static_cast<size_t>(r)], &n, zMember.Out()) != 0)
            return ax_Fail(acName, 12, "ck_GetErrorInfoShellsDuplicateExactly");
        // A group of three gives the pairs 0-1, 0-2 and 1-2. The same group can be reached again
        // through another of its members, so each pair is looked up before it is recorded.
        for (int j = 0; j < n; ++j)
            for (int k = j + 1; k < n; ++k) {
                int bAttached = 0;
                if (st_CheckAttachedError(zMember[static_cast<size_t>(j)], zMember[static_cast<size_t>(k)],
                                          &bAttached) != 0)
                    return ax_Fail(acName, 13, "st_CheckAttachedError");
                if (bAttached == 0 && ck_SetErrorShellsDuplicate(zMember[static_cast<size_t>(j)],
                                                                 zMember[static_cast<size_t>(k)], nullptr) != 0)
                    return ax_Fail(acName, 14, "ck_SetErrorShellsDuplicate");
            }
    }
    return 0;
}

// Shell i is the possible container and k the one that may lie in it. Both run over the whole
// array, so each pair comes up in both directions unless a record already relates the two. Fewer
// than two shells or a null array is a success with nothing to do.
int st_CheckShellsDuplicateInShellArray(int nShell, AX_ELEMENT* const* apzShell, double dTol)
{
    static const char* const acName = "ck_CheckShellsDuplicateInShellArray";
    if (nShell < 2 || apzShell == nullptr)
        return 0;
    if (ck_CheckShellsDuplicateExactlyInShellArray(nShell, apzShell, dTol) != 0)
        return ax_Fail(acName, 2, "ck_CheckShellsDuplicateExactlyInShellArray");
    const size_t n = static_cast<size_t>(nShell);
    for (size_t i = 0; i < n; ++i)
        if (st_CopyErrorAttribute(apzShell[i]) != 0)
            return ax_Fail(acName, 3, "st_CopyErrorAttribute");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 22, "ax_GetTol");
    // Vertex boxes are needed for all shells before the tree can be built, while mesh boxes are
    // filled on first use. vbMeshReady marks which of them hold values; an unmarked one is still
    // all zeros and must not be compared.
    std::vector<double> vdVertexBox(6 * n), vdMeshBox(6 * n);
    std::vector<char> vbMeshReady(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (st_CalcMMBForShellByVtx(apzShell[i], &vdVertexBox[6 * i]) != 0)
            return ax_Fail(acName, 21, "st_CalcMMBForShellByVtx");
    // A shell k can only lie in shell i when its vertex box lies in i's
    // control-point box widened by the tolerance: the box tree gives the k
    // whose boxes meet that box (a little wider, against rounding), in the
    // order the pairs were always taken, and the test itself decides.
    double dScale = 0.0;
    // The largest absolute coordinate sets the size of the rounding margin. With dTol 0.01 and
    // coordinates up to 1000, the tree is asked with 0.02 + 1e-9 * 1001, about 0.020001. The
    // margin may only be wider than dTol, never narrower, since a pair the tree leaves out is not
    // seen again.
    for (double d : vdVertexBox)
        dScale = std::max(dScale, std::fabs(d));
    const StBoxNeighbours zVertexBoxes(vdVertexBox);
    const double dTotal = static_cast<double>(n) * static_cast<double>(n);
    for (size_t i = 0; i < n; ++i) {
        double adCpt[6];
        if (st_CalcMMBForShellByCtrlPnt(adTol, apzShell[i], adCpt) != 0)
            return ax_Fail(acName, 22, "st_CalcMMBForShellByCtrlPnt");
        // Progress counts ordered pairs: with 4 shells, i = 2 starts at 8 of 16, or 50 percent.
        // The product is formed as size_t and then divided as double, so large arrays do not
        // overflow an int.
        ax_ShowProgressInRange(static_cast<int>(static_cast<double>(i * n) / dTotal * 100.0));
        if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
            return ST_CHECK_TIME_UP;
        for (size_t k : zVertexBoxes.Meeting(adCpt, 2.0 * std::fabs(dTol) + 1e-9 * (1.0 + dScale))) {
            ax_ShowProgressInRange(static_cast<int>(static_cast<double>(i * n + k) / dTotal * 100.0));
            if (k == i)
                continue;
            if (ax_CheckTimeLimit() == AX_TIME_LIMIT_EXPIRED)
                return ST_CHECK_TIME_UP;
            if (!st_CheckMMBInclude(&vdVertexBox[6 * k], adCpt, dTol))
                continue;
            int bAttached = 0;
            if (st_CheckAttachedError(apzShell[i], apzShell[k], &bAttached) != 0)
                return ax_Fail(acName, 40, "st_CheckAttachedError");
            // A pair recorded before is passed over; the others are still
            // looked at.
            if (bAttached != 0)
                continue;
            // A shell takes part in many pairs but is meshed here at most once, and only when a
            // pair has passed the vertex box test and has no record yet.
            for (size_t s : {i, k})
                if (vbMeshReady[s] == 0) {
                    if (st_CalcMMBForShellByMesh(apzShell[s], &vdMeshBox[6 * s]) != 0)
                        return ax_Fail(acName, s == i ? 41 : 42, "st_CalcMMBForShellByMesh");
                    vbMeshReady[s] = 1;
                }
            if (!st_CheckMMBInclude(&vdMeshBox[6 * k], &vdMeshBox[6 * i], dTol))
                continue;
            // The arguments are swapped against the loop: k goes in as A, the shell that lies in
            // the other, and i as B. This matches the box tests above, where k's box is the inner
            // one; the reverse order would test a containment the boxes did not check.
            int bFound = 0;
            if (st_CheckShellsDuplicate(apzShell[k], apzShell[i], dTol, &bFound) != 0)
                return ax_Fail(acName, 41, "ck_CheckShellsDuplicate");
        }
    }
    return 0;
}

} // namespace

// Only the shells that st_ClosedShellsOfBody collects are compared, and with fewer than two of
// them no pair exists, which is a success.
int ck_CheckShellsDuplicateInBody(AX_ELEMENT* pzBody, double dTol)
{
    static const char* const acName = "ck_CheckShellsDuplicateInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        Elements vpzClosed;
        if (const int iRc = st_ClosedShellsOfBody(acName, pzBody, &vpzClosed))
            return iRc;
        if (vpzClosed.size() < 2)
            return 0;
        if (ck_CheckShellsDuplicateInShellArray(static_cast<int>(vpzClosed.size()), vpzClosed.data(), dTol) != 0)
            return ax_Fail(acName, 31, "ck_CheckShellsDuplicateInShellArray");
        return 0;
    });
}

int ck_CheckShellsDuplicateInShellArray(int nShell, AX_ELEMENT* const* apzShell, double dTol)
{
    return KXU_GUARD_RC("ck_CheckShellsDuplicateInShellArray", 99,
                        [&] { return st_CheckShellsDuplicateInShellArray(nShell, apzShell, dTol); });
}

// Tests the one direction A in B without the exact search and without any box test. For the other
// direction the caller has to call again with the shells swapped.
int ck_CheckShellsDuplicate(AX_ELEMENT* pzShellA, AX_ELEMENT* pzShellB, double dTol, int* pbFound)
{
    return KXU_GUARD_RC("ck_CheckShellsDuplicate", 99,
                        [&] { return st_CheckShellsDuplicate(pzShellA, pzShellB, dTol, pbFound); });
}
