/*
 * Answers local questions about a body's faces, edges and loops: which faces lie next to a group,
 * how edge chains relate to each other and to a loop, how long a face's edges are, and which way
 * faces point. Model queries run through small local helpers that return false on failure, which
 * the public functions turn into error codes of their own. A negative answer, such as no matching
 * edge, comes with return 0, so a caller tests the code first and the output after it. Both normal
 * functions share one sampler and differ only in whether they give it an edge chain.
 */
#include "vuq_simplify/step_recognition/sp_CheckStepUtil.h"

#include "vuq_simplify/step_recognition/st_StepElementLists.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_EdgeEdgeConnected.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsFaceFaceConnected.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

bool st_EdgeFaces(AX_ELEMENT* pzEdge, StElementList* pv)
{
    return st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); }, pv);
}

bool st_FaceEdges(AX_ELEMENT* pzFace, StElementList* pv)
{
    return st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_CollectAllEdgeInFace(pzFace, pn, papz); }, pv);
}

bool st_LoopEdges(AX_ELEMENT* pzLoop, StElementList* pv)
{
    return st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllEdge(pzLoop, pn, papz); }, pv);
}

// On failure *pbShare keeps its old value, so callers set it beforehand and read it only after
// true.
bool st_FacesShareEdge(AX_ELEMENT* pzA, AX_ELEMENT* pzB, bool* pbShare)
{
    int n = 0;
    if (ax_IsFaceFaceConnected(pzA, pzB, &n) != 0)
        return false;
    *pbShare = n > 0;
    return true;
}

// Faces beyond the face's edges that are neither the face nor in the chain.
bool st_CollectFacesConnectedFaceAndExcludedFromFaceChain(AX_ELEMENT* pzFace, const StElementList& vChain,
                                                          st_ElementIdSet* ps)
{
    StElementList vEdge;
    if (!st_FaceEdges(pzFace, &vEdge))
        return false;
    for (AX_ELEMENT* pzEdge : vEdge) {
        StElementList vFace;
        if (!st_EdgeFaces(pzEdge, &vFace))
            return false;
        // An edge also lists the face it was reached from, hence the test against pzFace; the set
        // drops a neighbour met across several edges.
        for (AX_ELEMENT* pz : vFace)
            if (pz != pzFace && !st_Has(vChain, pz))
                ps->insert(pz);
    }
    return true;
}

// Faces outside the chain that share an edge with every face of the chain.
bool st_CollectFacesConnectedToAllFaceChain(const StElementList& vChain, st_ElementIdSet* ps)
{
    // Counts, for each face, how many chain faces it touches. For a chain of three walls, a top
    // that borders all of them reaches 3, while a face beside two of them stops at 2 and is left
    // out.
    std::map<AX_ELEMENT*, size_t, KelCompareIdElementPtr> mCount;
    for (AX_ELEMENT* pzFace : vChain) {
        StElementList vEdge;
        if (!st_FaceEdges(pzFace, &vEdge))
            return false;
        // Neighbours are gathered in a set per chain face before they are counted. A face that
        // shares two edges with the same wall would otherwise count twice and could reach the
        // chain's size without touching every wall.
        st_ElementIdSet sAround;
        for (AX_ELEMENT* pzEdge : vEdge) {
            StElementList vFace;
            if (!st_EdgeFaces(pzEdge, &vFace))
                return false;
            sAround.insert(vFace.begin(), vFace.end());
        }
        for (AX_ELEMENT* pz : sAround)
            ++mCount[pz];
    }
    // Chain faces are counted too, since each one is listed by its own edges, so they have to be
    // filtered out here.
    for (const auto& z : mCount)
        if (z.second == vChain.size() && !st_Has(vChain, z.first))
            ps->insert(z.first);
    return true;
}

// False for a missing vertex as well as for a failed query; *pa is meaningful only after true.
bool st_Point(AX_ELEMENT* pzVertex, std::array<double, 3>* pa)
{
    return pzVertex != nullptr && ax_GetVertexGeometry(pzVertex, pa->data()) == 0;
}

// The normal of the face at (u, v), turned with the face use.
bool st_NormalAt(NF_SURFACE* pzSurface, int iDir, double u, double v, StVector3List* pvPoint, StVector3List* pvNormal)
{
    // Points and normals are appended together after the evaluation has succeeded, so with pvPoint
    // given the two lists grow in step. Without it only normals are collected.
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return false;
    double adPoint[3], adDu[3], adDv[3];
    if (ax_sfvect(adTol, 1, u, v, pzSurface, adPoint, adDu, adDv) != 0)
        return false;
    // Cross product of the two surface derivatives. It is not scaled to length 1, so its size
    // depends on the parametrisation and it is zero where the derivatives are parallel; use it for
    // direction only.
    std::array<double, 3> n = {adDu[1] * adDv[2] - adDu[2] * adDv[1], adDu[2] * adDv[0] - adDu[0] * adDv[2],
                               adDu[0] * adDv[1] - adDu[1] * adDv[0]};
    if (iDir == -1)
        for (double& d : n)
            d = -d;
    pvNormal->push_back(n);
    if (pvPoint != nullptr)
        pvPoint->push_back({adPoint[0], adPoint[1], adPoint[2]});
    return true;
}

// The surface and the direction of the one face use.
int st_FaceFrame(const char* acName, AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface, int* piDir)
{
    // The surface alone does not tell which side of the face counts; the direction of its use
    // does. That is why anything but exactly one use with a known direction is an error here
    // instead of a default.
    if (ax_GetFaceSurfGeometryPtr(pzFace, ppzSurface) != 0 || *ppzSurface == nullptr)
        return ax_Fail(acName, 10, "ax_GetFaceSurfGeometryPtr");
    StElementList vTFace;
    if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllTFace(pzFace, pn, papz); }, &vTFace))
        return ax_Fail(acName, 20, "ax_GetFaceAllTFace");
    if (vTFace.size() != 1)
        return ax_Fail(acName, 30, "num of tface is not 1");
    if (ax_GetTFaceDirection(vTFace[0], piDir) != 0)
        return ax_Fail(acName, 40, "ax_GetTFaceDirection");
    if (*piDir == 0)
        return ax_Fail(acName, 45, "AX_DIR_UNKNOWN");
    return 0;
}

// Samples at the start, the middle and the end of each uv curve of the
// face's loops (all loops along a chain, the first loop otherwise).
int st_SampleFace(const char* acName, AX_ELEMENT* pzFace, const StElementList* pvChain, StVector3List* pvPoint,
                  StVector3List* pvNormal)
{
    NF_SURFACE* pzSurface = nullptr;
    int iDir = 0;
    if (const int iRc = st_FaceFrame(acName, pzFace, &pzSurface, &iDir))
        return iRc;
    StElementList vLoop;
    // With a chain every loop has to be visited, because the chain may run along an inner loop;
    // the edge test further down then picks out the matching curves.
    if (pvChain != nullptr) {
        if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceAllLoop(pzFace, pn, papz); }, &vLoop))
            return ax_Fail(acName, 50, "ax_GetFaceAllLoop");
    } else {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 15, "ax_GetFaceFirstLoop");
        vLoop.push_back(pzLoop);
    }
    for (AX_ELEMENT* pzLoop : vLoop) {
        StElementList vUvc;
        if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzLoop, pn, papz); }, &vUvc))
            return ax_Fail(acName, 60, "ax_GetLoopAllUVc");
        for (AX_ELEMENT* pzUvc : vUvc) {
            int iDegen = 0;
            if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0)
                return ax_Fail(acName, 25, "ax_GetUvcCurveDegenFlag");
            // A degenerate curve has collapsed to a point in space, where a surface derivative can
            // vanish and leave no usable normal.
            if (iDegen == 1)
                continue;
            if (pvChain != nullptr) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0)
                    return ax_Fail(acName, 30, "ax_GetUvcEdge");
                // Only curves whose edge belongs to the chain are sampled, so a face that has no
                // edge in the chain adds nothing and is no error.
                if (!st_Has(*pvChain, pzEdge))
                    continue;
            }
            double a0[2], a1[2];
            if (ax_GetUvcVtxPrm(pzUvc, 1, a0, nullptr) != 0 || ax_GetUvcVtxPrm(pzUvc, 2, a1, nullptr) != 0)
                return ax_Fail(acName, 65, "ax_GetUvcVtxPrm");
            // The middle is the mean of the end parameters, not a point found on the curve: (0, 0)
            // and (4, 2) give (2, 1). For a bent uv curve this lies beside the curve, though still
            // on the surface.
            const double am[2] = {(a0[0] + a1[0]) / 2.0, (a0[1] + a1[1]) / 2.0};
            // The far end is sampled only along a chain. Round a whole loop it is the start of the
            // next curve and would come twice: four curves give 8 samples. A chain can stop
            // anywhere, so a single chain edge gives 3.
            const bool bOk = st_NormalAt(pzSurface, iDir, a0[0], a0[1], pvPoint, pvNormal) &&
                             st_NormalAt(pzSurface, iDir, am[0], am[1], pvPoint, pvNormal) &&
                             (pvChain == nullptr || st_NormalAt(pzSurface, iDir, a1[0], a1[1], pvPoint, pvNormal));
            if (!bOk)
                return ax_Fail(acName, 70, "ax_sfvect");
        }
    }
    return 0;
}

} // namespace

// Finds the edge by intersecting the edge lists of both vertices. The answer is given only when it
// is unique; with no common edge, or with several, *ppzEdge is null and the return is still 0.
int ax_GetEdgeBetweenVertices(AX_ELEMENT* pzVertex0, AX_ELEMENT* pzVertex1, AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "ax_GetEdgeBetweenVertices";
    if (ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzEdge = nullptr;
    StElementList v0, v1;
    if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllEdge(pzVertex0, pn, papz); }, &v0))
        return ax_Fail(acName, 10, "ax_GetVertexAllEdge");
    if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllEdge(pzVertex1, pn, papz); }, &v1))
        return ax_Fail(acName, 15, "ax_GetVertexAllEdge");
    int nMatch = 0;
    AX_ELEMENT* pzFound = nullptr;
    for (AX_ELEMENT* a : v0)
        for (AX_ELEMENT* b : v1)
            if (a == b) {
                ++nMatch;
                pzFound = a;
            }
    // Two half circles between the same two vertices give nMatch = 2, and neither is preferred
    // over the other.
    if (nMatch == 1)
        *ppzEdge = pzFound;
    return 0;
}

// Adds to *pvFace without clearing it: faces already in the list stay and are not entered again,
// so neighbours of several groups can be gathered by repeated calls. New faces follow in the order
// they are met.
int ax_GetFaceGroupAllConnectedFaces(const StElementList& vGroup, StElementList* pvFace)
{
    static const char* const acName = "ax_GetFaceGroupAllConnectedFaces";
    if (pvFace == nullptr)
        return ax_Fail(acName, 10, "NULL pointer");
    for (AX_ELEMENT* pzFace : vGroup) {
        StElementList vEdge;
        if (!st_FaceEdges(pzFace, &vEdge))
            return ax_Fail(acName, 40, "ax_CollectAllEdgeInFace");
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzCurve = nullptr;
            int iDegen = 0;
            // An edge without a curve leaves iDegen at 0 and is treated like an ordinary edge.
            if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 ||
                (pzCurve != nullptr && ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0))
                return ax_Fail(acName, 40, "ax_GetCurveDegenFlag");
            // Faces that meet the group only across a degenerate edge touch it at a point and do
            // not count as neighbours.
            if (iDegen == 1)
                continue;
            StElementList vAround;
            if (!st_EdgeFaces(pzEdge, &vAround))
                return ax_Fail(acName, 40, "ax_GetEdgeAllFace");
            for (AX_ELEMENT* pz : vAround)
                if (!st_Has(vGroup, pz) && !st_Has(*pvFace, pz))
                    pvFace->push_back(pz);
        }
    }
    return 0;
}

// Lists each vertex once, in the order first met, although neighbouring faces of the group report
// their shared vertices again. Unlike the neighbour search above, it clears the output first.
int st_GetFaceGroupAllVertices(const StElementList& vGroup, StElementList* pvVertex)
{
    static const char* const acName = "st_GetFaceGroupAllVertices";
    if (pvVertex == nullptr)
        return ax_Fail(acName, 10, "NULL pointer");
    pvVertex->clear();
    for (AX_ELEMENT* pzFace : vGroup) {
        StElementList vEdge, vVertex;
        if (!st_FaceEdges(pzFace, &vEdge))
            return ax_Fail(acName, 40, "ax_CollectAllEdgeInFace");
        if (!st_Get([&](int* pn, AX_ELEMENT*** papz) {
                return ax_CollectVerticesFromEdges(static_cast<int>(vEdge.size()), vEdge.data(), pn, papz);
            }, &vVertex))
            return ax_Fail(acName, 60, "ax_CollectVerticesFromEdges");
        for (AX_ELEMENT* pz : vVertex)
            if (!st_Has(*pvVertex, pz))
                pvVertex->push_back(pz);
    }
    return 0;
}

// Takes the neighbours of the first group as candidates and keeps those that share an edge with at
// least one face of every further group. With a single group all its neighbours stay; with no
// group the result is empty.
int st_GetFaceGroupsAllConnectedFaces(const std::vector<StElementList>& vvGroup, StElementList* pvFace)
{
    static const char* const acName = "st_GetFaceGroupsAllConnectedFaces";
    if (pvFace == nullptr)
        return ax_Fail(acName, 20, "NULL pointer");
    pvFace->clear();
    if (vvGroup.empty())
        return 0;
    if (ax_GetFaceGroupAllConnectedFaces(vvGroup[0], pvFace) != 0)
        return ax_Fail(acName, 40, "ax_GetFaceGroupAllConnectedFaces");
    StElementList vKept;
    // The survivors go to a separate list because *pvFace is being walked. Until the end it still
    // holds the unfiltered candidates, so after an error its content is not the answer.
    for (AX_ELEMENT* pzCandidate : *pvFace) {
        bool bAll = true;
        for (size_t g = 1; g < vvGroup.size() && bAll; ++g) {
            bool bAny = false;
            for (AX_ELEMENT* pz : vvGroup[g]) {
                bool bShare = false;
                if (!st_FacesShareEdge(pzCandidate, pz, &bShare))
                    return ax_Fail(acName, 100, "ax_IsFaceFaceConnected");
                if (bShare) {
                    bAny = true;
                    break;
                }
            }
            // One miss is enough: a false value here ends the loop over the groups and drops the
            // candidate.
            bAll = bAny;
        }
        if (bAll)
            vKept.push_back(pzCandidate);
    }
    *pvFace = vKept;
    return 0;
}

// Tries every edge of vA against the first and the last edge of vB. An edge that touches vB only
// at an inner edge is not connected, so swapping the two chains can change the answer.
int st_IsEdgeChainEdgeChainConnected(const StElementList& vA, const StElementList& vB, int* pbConnected)
{
    static const char* const acName = "st_IsEdgeChainEdgeChainConnected";
    if (pbConnected == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbConnected = 1;
    // The order of the two empty tests matters: an empty vA counts as connected to anything, even
    // to an empty vB, while an empty vB alone gives 0.
    if (vA.empty())
        return 0;
    *pbConnected = 0;
    if (vB.empty())
        return 0;
    for (AX_ELEMENT* pzEdge : vA) {
        int n = 0;
        if (ax_EdgeEdgeConnected(pzEdge, vB.front(), &n, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 10, "ax_EdgeEdgeConnected");
        // The last edge is asked only if the first gave no contact; the call reuses n, so the test
        // below sees whichever result came last.
        if (n <= 0 && ax_EdgeEdgeConnected(pzEdge, vB.back(), &n, nullptr, nullptr, nullptr) != 0)
            return ax_Fail(acName, 20, "ax_EdgeEdgeConnected");
        if (n > 0) {
            *pbConnected = 1;
            return 0;
        }
    }
    return 0;
}

// Compares the chain and the loop as sets, so the starting edge and the direction do not matter:
// loop a, b, c matches chain c, a, b. The output is set to 1 before the edges are read, so it
// means nothing after an error.
int st_IsEdgeChainLoopIdentical(const StElementList& vChain, AX_ELEMENT* pzLoop, int* pbIdentical)
{
    static const char* const acName = "st_IsEdgeChainLoopIdentical";
    if (pbIdentical == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbIdentical = 1;
    StElementList vEdge;
    if (!st_LoopEdges(pzLoop, &vEdge))
        return ax_Fail(acName, 20, "ax_GetLoopAllEdge");
    // With equal sizes and no repeated edges, finding each loop edge in the chain is enough; the
    // reverse search is not needed.
    if (vEdge.size() != vChain.size()) {
        *pbIdentical = 0;
        return 0;
    }
    for (AX_ELEMENT* pz : vEdge)
        if (!st_Has(vChain, pz)) {
            *pbIdentical = 0;
            break;
        }
    return 0;
}

// A loop counts as a hole when none of its edges has a second face, that is, when it borders an
// opening in the shell. One edge with two faces settles it as 0, and a loop without edges stays 1.
int st_IsLoopHole(AX_ELEMENT* pzLoop, int* pbHole)
{
    static const char* const acName = "st_IsLoopHole";
    if (pbHole == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbHole = 1;
    StElementList vEdge;
    if (!st_LoopEdges(pzLoop, &vEdge))
        return ax_Fail(acName, 50, "ax_GetLoopAllEdge");
    for (AX_ELEMENT* pzEdge : vEdge) {
        StElementList vFace;
        if (!st_EdgeFaces(pzEdge, &vFace))
            return ax_Fail(acName, 70, "ax_GetEdgeAllFace");
        if (vFace.size() > 1) {
            *pbHole = 0;
            break;
        }
    }
    return 0;
}

// Measures the straight distance between the end vertices of each edge of the first loop, so an
// arc counts with its chord and an edge that closes on one vertex gives 0. The start value 1000000
// is also the largest possible result.
int st_ShortestLineOnFace(AX_ELEMENT* pzFace, double* pdDistance)
{
    static const char* const acName = "st_ShortestLineOnFace";
    if (pdDistance == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdDistance = 1000000.0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(acName, 20, "ax_GetFaceFirstLoop");
    if (pzLoop == nullptr)
        return ax_Fail(acName, 30, "no first loop");
    StElementList vEdge;
    if (!st_LoopEdges(pzLoop, &vEdge))
        return ax_Fail(acName, 40, "ax_GetLoopAllEdge");
    for (AX_ELEMENT* pzEdge : vEdge) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0)
            return ax_Fail(acName, 60, "ax_GetEdgeStartVertex");
        if (ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0)
            return ax_Fail(acName, 80, "ax_GetEdgeEndVertex");
        // An edge without end vertices ends the scan with return 0; the result is the smallest
        // distance found up to then.
        if (pzStart == nullptr || pzEnd == nullptr)
            break;
        std::array<double, 3> a, b;
        if (!st_Point(pzStart, &a) || !st_Point(pzEnd, &b))
            return ax_Fail(acName, 100, "ax_GetVertexGeometry");
        *pdDistance = std::min(*pdDistance, std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]));
    }
    return 0;
}

// Gives the shortest and longest side of the first loop, where edges that continue each other
// without a corner are added up as one side. Lengths follow the curves here, not the chords.
int st_MinMaxEdgesLengthOnFace(AX_ELEMENT* pzFace, double* pdMin, double* pdMax)
{
    static const char* const acName = "st_MinMaxEdgesLengthOnFace";
    if (pdMin == nullptr || pdMax == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pdMin = 1000000.0;
    *pdMax = 0.0;
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
        return ax_Fail(acName, 20, "ax_GetFaceFirstLoop");
    if (pzLoop == nullptr)
        return ax_Fail(acName, 30, "no first loop");
    StElementList vEdge;
    if (!st_LoopEdges(pzLoop, &vEdge))
        return ax_Fail(acName, 40, "ax_GetLoopAllEdge");
    const size_t n = vEdge.size();
    std::vector<double> vLength(n, 0.0);
    std::vector<int> vDegen(n, 0);
    for (size_t i = 0; i < n; ++i) {
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(vEdge[i], &pzCurve) != 0)
            return ax_Fail(acName, 70, "ax_GetEdgeCurve");
        if (ax_clcvln(pzCurve, &vLength[i]) != 0)
            return ax_Fail(acName, 80, "ax_clcvln");
        if (ax_GetCurveDegenFlag(pzCurve, &vDegen[i]) != 0)
            return ax_Fail(acName, 120, "ax_GetCurveDegenFlag");
    }
    // Merging starts at three edges; with one or two, each edge keeps its own length.
    if (n > 2) {
        double dAngleTol = 0.0;
        if (ax_GetTolByIndex(3, &dAngleTol) != 0)
            return ax_Fail(acName, 110, "ax_GetTolByIndex");
        // The tolerance is held in degrees and the measured angle is in radians; a tolerance of 1
        // becomes about 0.01745.
        const double dLimit = dAngleTol * M_PI / 180.0;
        size_t iBase = 0, iPrev = 0;
        // iBase is the edge that collects the current side, iPrev the last edge that was not
        // degenerate. The index runs on to n, back to edge 0, because a side may pass through the
        // loop's start. In a 4 x 3 rectangle with lengths 2, 3, 4, 3, 2, edges 4 and 0 form one
        // side: the last pass adds edge 0 to edge 4, leaving 3, 4, 3, 4.
        for (size_t k = 1; k <= n; ++k) {
            const size_t i = k % n;
            // Reached when no corner was found all the way round: edge 0 is still the base and
            // must not be added to itself.
            if (i == iBase)
                break;
            // A degenerate edge joins the current side without an angle test, and iPrev stays put,
            // so the next real edge is compared with the last real one.
            if (vDegen[i] == 1) {
                vLength[iBase] += vLength[i];
                vLength[i] = 0.0;
                continue;
            }
            AX_ELEMENT* pzVertex = nullptr;
            double dAngle = 0.0;
            const int iAngle = ax_CheckAngleBetweenEdges(vEdge[iPrev], vEdge[i], &pzVertex, &dAngle);
            if (iAngle > 0)
                return ax_Fail(acName, 130, "ax_CheckAngleBetweenEdges");
            // A negative code is no failure: without a usable vertex the edge counts as a corner
            // and starts a new side.
            if (iAngle < 0)
                pzVertex = nullptr;
            iPrev = i;
            // An angle of pi between two edges means that one runs straight on from the other.
            if (pzVertex != nullptr && std::fabs(dAngle - M_PI) < dLimit) {
                vLength[iBase] += vLength[i];
                vLength[i] = 0.0;
            } else {
                iBase = i;
            }
        }
    }
    // Zero marks an edge whose length went to its side's base. Without this test every merged edge
    // would pull the minimum down to 0.
    for (double d : vLength) {
        if (d == 0.0 || std::isnan(d))
            continue;
        *pdMin = std::min(*pdMin, d);
        *pdMax = std::max(*pdMax, d);
    }
    // When no length counted, the start values 1000000 and 0 are still there, and both results
    // become 0.
    if (*pdMin > *pdMax)
        *pdMin = *pdMax;
    return 0;
}

int st_CheckEdgeOfG1ContinuousFaces(AX_ELEMENT* pzEdge, int* pbG1)
{
    static const char* const acName = "st_CheckEdgeOfG1ContinuousFaces";
    if (pbG1 == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbG1 = 0;
    int iStored = -1;
    if (ax_GetEdgeOfGXContinuousFaces(pzEdge, &iStored) != 0)
        return ax_Fail(acName, 2, "ax_GetEdgeOfGXContinuousFaces");
    // A mark already stored on the edge saves the geometric test: 1 or higher means smooth, 0
    // means not, and a negative value means that nothing is known yet.
    if (iStored >= 0) {
        *pbG1 = iStored >= 1 ? 1 : 0;
        return 0;
    }
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        return ax_Fail(acName, 12, "ax_GetTolByIndex");
    StElementList vFace;
    if (!st_EdgeFaces(pzEdge, &vFace))
        return ax_Fail(acName, 13, "ax_GetEdgeAllFace");
    // Smoothness is a relation between two faces. Three or more leave no single pair to test and
    // are an error, while an edge with fewer than two is simply not smooth.
    if (vFace.size() >= 3)
        return ax_Fail(acName, -1, "It should be a manifold edge");
    if (vFace.size() < 2)
        return 0;
    int bKeep = 0;
    if (ax_CheckNewGeometry2KeepG1Continuity(adTol, dAngleTol, pzEdge, nullptr, vFace[0], vFace[1], nullptr, &bKeep) !=
        0)
        return ax_Fail(acName, 14, "ax_CheckNewGeometry2KeepG1Continuity");
    *pbG1 = bKeep != 0 ? 1 : 0;
    return 0;
}

// Finds the faces that join two edges from outside the chain: one common face, two that share an
// edge, or two linked by a third. Faces are added to *psFace without clearing it, and when no
// pattern fits it is left unchanged with return 0.
int st_GetCommonFacesOnEdges(AX_ELEMENT* const apzEdge[2], const StElementList& vChain, st_ElementIdSet* psFace)
{
    static const char* const acName = "st_GetCommonFacesOnEdges";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* apzF[2] = {nullptr, nullptr};
        for (int k = 0; k < 2; ++k) {
            StElementList vFace;
            if (!st_EdgeFaces(apzEdge[k], &vFace))
                return ax_Fail(acName, 10, "ax_GetEdgeAllFace");
            StElementList vOut;
            for (AX_ELEMENT* pz : vFace)
                if (!st_Has(vChain, pz))
                    vOut.push_back(pz);
            // Each edge must have exactly one face outside the chain; with none or several there
            // is no clear candidate.
            if (vOut.size() != 1)
                return 0;
            apzF[k] = vOut[0];
        }
        if (apzF[0] == apzF[1]) {
            psFace->insert(apzF[0]);
            return 0;
        }
        bool bShare = false;
        if (!st_FacesShareEdge(apzF[0], apzF[1], &bShare))
            return ax_Fail(acName, 20, "ax_IsFaceFaceConnected");
        st_ElementIdSet sG;
        if (!st_CollectFacesConnectedToAllFaceChain(vChain, &sG))
            return ax_Fail(acName, 30, "st_CollectFacesConnectedToAllFaceChain");
        // The two outer faces may themselves touch the whole chain; they are removed so that sG
        // holds only further faces.
        sG.erase(apzF[0]);
        sG.erase(apzF[1]);
        AX_ELEMENT* pzD = nullptr;
        for (AX_ELEMENT* pzG : sG) {
            st_ElementIdSet sBeyond;
            if (!st_CollectFacesConnectedFaceAndExcludedFromFaceChain(pzG, vChain, &sBeyond))
                return ax_Fail(acName, 32, "st_CollectFacesConnectedFaceAndExcludedFromFaceChain");
            sBeyond.erase(apzF[0]);
            sBeyond.erase(apzF[1]);
            // The outer faces meet and this face has no neighbours other than them and the chain,
            // so the group is closed and both outer faces are taken.
            if (bShare && sBeyond.empty()) {
                psFace->insert(apzF[0]);
                psFace->insert(apzF[1]);
                return 0;
            }
            // The outer faces do not meet, but exactly one more face lies beyond this one. It
            // becomes the candidate link, and the first face that fits ends the search.
            if (!bShare && sBeyond.size() == 1) {
                pzD = *sBeyond.begin();
                break;
            }
        }
        if (bShare || pzD == nullptr)
            return 0;
        // The link counts only if it meets both outer faces and every shared edge is smooth; one
        // sharp edge or a missing contact leaves the result unchanged.
        for (AX_ELEMENT* pzF : apzF) {
            if (pzF == pzD)
                continue;
            StElementList vCommon;
            if (!st_Get([&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceFaceCommonEdges(pzD, pzF, pn, papz); },
                        &vCommon))
                return ax_Fail(acName, 46, "ax_GetFaceFaceCommonEdges");
            if (vCommon.empty())
                return 0;
            for (AX_ELEMENT* pzEdge : vCommon) {
                int bG1 = 0;
                if (st_CheckEdgeOfG1ContinuousFaces(pzEdge, &bG1) != 0)
                    return ax_Fail(acName, 48, "st_CheckEdgeOfG1ContinuousFaces");
                if (!bG1)
                    return 0;
            }
        }
        psFace->insert(pzD);
        psFace->insert(apzF[0]);
        psFace->insert(apzF[1]);
        return 0;
    });
}

// Samples only the first loop of each face and appends to the lists, so groups can be collected
// over several calls. pvPoint may be null, pvNormal may not. After an error, samples of earlier
// faces remain in the lists.
int st_GetNormalVectorsOfFaceGroup(const StElementList& vGroup, StVector3List* pvPoint, StVector3List* pvNormal)
{
    static const char* const acName = "st_GetNormalVectorsOfFaceGroup";
    if (pvNormal == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (AX_ELEMENT* pzFace : vGroup)
        if (st_SampleFace("st_GetNormalVectorsOfFace", pzFace, nullptr, pvPoint, pvNormal) != 0)
            return ax_Fail(acName, 20, "st_GetNormalVectorsOfFace");
    return 0;
}

int st_GetNormalVectorsOfFaceGroupAlongEdgeChain(const StElementList& vGroup, const StElementList& vChain,
                                                 StVector3List* pvPoint, StVector3List* pvNormal)
{
    static const char* const acName = "st_GetNormalVectorsOfFaceGroupAlongEdgeChain";
    if (pvNormal == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Passing the chain switches the sampler to all loops and to the chain's edges. An edge shared
    // by two faces of the group is sampled once from each side, giving a normal for either face.
    for (AX_ELEMENT* pzFace : vGroup)
        if (st_SampleFace("st_GetNormalVectorsOfFaceAlongEdgeChain", pzFace, &vChain, pvPoint, pvNormal) != 0)
            return ax_Fail(acName, 20, "st_GetNormalVectorsOfFaceAlongEdgeChain");
    return 0;
}
