// The shell self-intersection tests of a trial and the explanation of a
// shell self-intersection by an acute connection or a self-intersecting
// loop.
#include "vuq_simplify/framework/sp_IsShellSelfintersectionBySelfIntersectingLoop.h"

#include "vuq_simplify/framework/KspBody4TryingSimplification.h"

#include "vuq_element/trial_body/st_TrialStep.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"
#include "vuq_check/items/solids/ck_CheckShellSelfIntersect.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/conversion/ax_RemoveAttributeOwnerAll.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

// Judges whether a trial operation made faces of a shell run into each other that did not do so
// before. StoreSelfIntersectingShells takes the baseline count and has to run first;
// CheckNewCreationSelfIntersectingShells then checks the work body again and compares. Records
// above the baseline are dropped when their face pair is already known or when
// sp_IsShellSelfintersectionBySelfIntersectingLoop traces them to an acute corner or to a bad loop
// nearby. If that test passes, the work faces are checked against the untouched faces of the
// original body, where hits close to the border of the copied region are accepted. Return codes
// tell whether a test could run; the verdict travels in the output flag.
enum : int { ST_CHECK_SELF_INTERSECTING_SHELL = 174 };

// Turns the count-and-array calls of the element access into a vector. The callable gets the
// addresses of the count and the array and returns 0 on success; acCallee is the name reported
// when it does not.
template <class F>
std::vector<AX_ELEMENT*> st_Call(const char* acCallee, F&& call)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (call(&n, &apz) != 0) {
        // The array is handed to st_Take on failure as well, because a callee may have filled it
        // before it failed and AX_RAISE leaves the function.
        st_Take(n, apz);
        AX_RAISE(acCallee);
    }
    return st_Take(n, apz);
}

std::vector<AX_ELEMENT*> st_FaceEdges(AX_ELEMENT* pzFace)
{
    return st_Call("ax_CollectAllEdgeInFace",
                   [&](int* pn, AX_ELEMENT*** ppz) { return ax_CollectAllEdgeInFace(pzFace, pn, ppz); });
}

std::vector<AX_ELEMENT*> st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    return st_Call("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetEdgeAllFace(pzEdge, pn, ppz); });
}

std::vector<AX_ELEMENT*> st_ConnectedFaces(AX_ELEMENT* pzFace, const char* acCallee)
{
    return st_Call(acCallee,
                   [&](int* pn, AX_ELEMENT*** ppz) { return ax_GetFaceAllConnectedFaces2(pzFace, pn, ppz); });
}

// The limit below which a corner counts as acute, in degrees and never under 5: a tolerance of 3
// gives 5, one of 8 gives 8.
double st_AngleLimit()
{
    double dAngle = 0.0;
    if (ax_GetTolByIndex(3, &dAngle) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return std::max(dAngle, 5.0);
}

// The two intersection points lie, one each, on the two edges.
bool st_IsRelated2AcuteConnection(AX_ELEMENT* const apzFace[2], const double aadUv[2][2],
                                  AX_ELEMENT* const apzEdge[2])
{
    static const char* const acName = "st_IsRelated2AcuteConnection";
    // Set only after a pairing has passed, so a step that raises leaves the answer at false: the
    // corner then does not count as the cause.
    bool bRelated = false;
    KXU_GUARD_CLEAR(acName, "exception", [&] {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The uv pairs are turned into space points first, since each belongs to the surface of
        // its own face while the edges are compared in space.
        double aadP[2][3];
        for (int i = 0; i < 2; ++i) {
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(apzFace[i], &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            if (ax_sfvect(adTol, 0, aadUv[i][0], aadUv[i][1], pzSurface, aadP[i], nullptr, nullptr) != 0)
                AX_RAISE("ax_sfvect");
        }
        NW_CURVE* apzCurve[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (ax_GetEdgeGeometryPtr(apzEdge[i], &apzCurve[i]) != 0 || apzCurve[i] == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
        // It is not known which point belongs to which edge, so both pairings are tried. With k =
        // 0 edge 0 gets point 0 and edge 1 gets point 1; with k = 1 edge 0 gets point 1 and edge 1
        // gets point 0. Two points on the same edge do not suffice.
        for (int k = 0; k < 2 && !bRelated; ++k) {
            double adDist[2] = {0, 0};
            bool bProjected = true;
            for (int i = 0; i < 2; ++i) {
                double dParam = 0.0;
                double adFoot[3];
                const double* adP = aadP[i == 0 ? k : 1 - k];
                // Only a positive code is a failure. It spoils this pairing alone, and the other
                // one is still tried; without bProjected the initial distance 0 would pass as a
                // perfect hit.
                if (ax_cvprp0(adTol, adTol[2], apzCurve[i], adP, &dParam, adFoot, &adDist[i]) > 0) {
                    ax_Warn(acName, 1, "ax_cvprp0");
                    bProjected = false;
                }
            }
            if (bProjected && adDist[0] <= dTol0 && adDist[1] <= dTol0)
                bRelated = true;
        }
    });
    return bRelated;
}

// The uv-curve of the face at whose end the two edges follow each other.
int st_GetUvc4AcuteConnectionCheck(AX_ELEMENT* const apzEdge[2], AX_ELEMENT* pzFace, AX_ELEMENT** ppzUvc)
{
    return KXU_GUARD_RC("st_GetUvc4AcuteConnectionCheck", 99, [&] {
        if (ppzUvc == nullptr)
            throw KxuRuntimeError("ppzUvc4AcuteConCheck", __FILE__, __LINE__);
        *ppzUvc = nullptr;
        // Edge 0 can have uv-curves on several faces; those of other faces are skipped. The first
        // one on pzFace decides, whether or not edge 1 is its neighbour, and the loop ends there.
        for (AX_ELEMENT* pzUvc : st_Call("ax_GetEdgeAllUvc", [&](int* pn, AX_ELEMENT*** ppz) {
                 return ax_GetEdgeAllUvc(apzEdge[0], pn, ppz);
             })) {
            AX_ELEMENT* pzUvcFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzUvcFace) != 0)
                AX_RAISE("ax_GetUvcFace");
            if (pzUvcFace != pzFace)
                continue;
            AX_ELEMENT* pzPrev = nullptr;
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || ax_GetUvcNextInLoop(pzUvc, &pzNext) != 0)
                AX_RAISE("ax_GetUvcPrevInLoop");
            AX_ELEMENT* pzPrevEdge = nullptr;
            AX_ELEMENT* pzNextEdge = nullptr;
            if ((pzPrev != nullptr && ax_GetUvcEdge(pzPrev, &pzPrevEdge) != 0) ||
                (pzNext != nullptr && ax_GetUvcEdge(pzNext, &pzNextEdge) != 0))
                AX_RAISE("ax_GetUvcEdge");
            // The returned uv-curve is the earlier of the two in loop order, so the shared corner
            // is at its end. If the loop runs edge 1, edge 0, that is the predecessor; if it runs
            // edge 0, edge 1, it is the uv-curve of edge 0 itself. When edge 1 is on neither side
            // *ppzUvc stays null with return code 0, which callers must test.
            if (pzPrevEdge == apzEdge[1])
                *ppzUvc = pzPrev;
            else if (pzNextEdge == apzEdge[1])
                *ppzUvc = pzUvc;
            break;
        }
        return 0;
    });
}

// Tells whether the point is closer to the edge's curve than dDist; a distance of exactly dDist is
// not near. The return value is only the error code, the answer is in *pbNear.
int st_IsNearPntFromEdge(const double adTol[3], double dDist, const double adPoint[3], AX_ELEMENT* pzEdge,
                         int* pbNear)
{
    return KXU_GUARD_RC("st_IsNearPntFromEdge", 99, [&] {
        if (pbNear == nullptr)
            throw KxuRuntimeError("pbIsNear", __FILE__, __LINE__);
        *pbNear = 0;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adMin[3] = {0, 0, 0};
        double adMax[3] = {0, 0, 0};
        if (nwBoxNbs2(&zTol, pzCurve, 3, adMin, adMax) != 0)
            AX_RAISE("nwBoxNbs2");
        // The curve's box, widened by dDist, rejects far points before the costlier projection.
        // With a box from 0 to 10 in x and dDist 0.05, a point at x = 10.06 is out at once, while
        // one at 10.04 goes on to be projected.
        for (int i = 0; i < 3; ++i)
            if (adPoint[i] < adMin[i] - dDist || adPoint[i] > adMax[i] + dDist)
                return 0;
        double dParam = 0.0;
        double adFoot[3];
        double dFound = 0.0;
        // A projection that fails counts as not near rather than as an error. The error stack is
        // cleared so that the failure does not show up in a later, unrelated check.
        if (ax_cvprp0(adTol, adTol[2], pzCurve, adPoint, &dParam, adFoot, &dFound) > 0) {
            erClear();
            return 0;
        }
        *pbNear = dFound < dDist ? 1 : 0;
        return 0;
    });
}

// The id under which the face-pair map knows a face: its original face id,
// or with bFallBack its own id when it has none.
int32_t st_PairId(AX_ELEMENT* pzFace, bool bFallBack)
{
    const int iOrg = KelBody4Trial::GetOriginalFaceId(pzFace);
    if (iOrg >= 1 || !bFallBack)
        return iOrg;
    int32_t iId = -1;
    if (ax_getidx(pzFace, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Looks in one direction only, for iB among the partners of iA, so the order of the arguments
// matters unless the map holds the pair under both ids. Without a map no pair is known.
bool st_IsKnownPair(const KspSelfIntersectingFacePairs* pzPairs, int32_t iA, int32_t iB)
{
    if (pzPairs == nullptr)
        return false;
    const auto it = pzPairs->find(iA);
    return it != pzPairs->end() && it->second.count(iB) != 0;
}

} // namespace

// Searches for a harmless cause of one shell self-intersection record in three steps: an acute
// corner between free edges of the two faces, an acute corner in a face lying between them, and a
// self-intersecting loop of such a face. The first cause found ends the search. *pbExplained may
// be used only when the return code is 0.
int sp_IsShellSelfintersectionBySelfIntersectingLoop(AX_ELEMENT* pzErrorAttr, int* pbExplained)
{
    static const char* const acName = "sp_IsShellSelfintersectionBySelfIntersectingLoop";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pbExplained == nullptr)
            throw KxuRuntimeError("pbIsShellSelfIntersectionBySelfIntersectingLoop != 0", __FILE__, __LINE__);
        const double dAngleLimit = st_AngleLimit();
        *pbExplained = 0;
        AX_ELEMENT* pzShell = nullptr;
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        double dDistance = 0.0;
        double aadUv[2][2] = {{0, 0}, {0, 0}};
        if (ck_GetErrorInfoShellSelfIntersect(pzErrorAttr, &pzShell, &apzFace[0], &apzFace[1], &dDistance, aadUv[0],
                                              aadUv[1]) != 0 ||
            apzFace[0] == nullptr || apzFace[1] == nullptr)
            AX_RAISE("ck_GetErrorInfoShellSelfIntersect");
        // Free edges are those with exactly one face. Two faces can meet at a sharp corner of such
        // edges without sharing an edge, which the search through common neighbours below would
        // not find.
        std::vector<AX_ELEMENT*> avpzFree[2];
        for (int i = 0; i < 2; ++i)
            for (AX_ELEMENT* pzEdge : st_FaceEdges(apzFace[i]))
                if (st_EdgeFaces(pzEdge).size() == 1)
                    avpzFree[i].push_back(pzEdge);
        for (AX_ELEMENT* pzE0 : avpzFree[0])
            for (AX_ELEMENT* pzE1 : avpzFree[1]) {
                AX_ELEMENT* pzVertex = nullptr;
                double dAngle = 0.0;
                // A positive code is a failure and skips this pair of edges only. Other results
                // count only with code 0 and a common vertex.
                const int iRc = ax_CheckAngleBetweenEdges(pzE0, pzE1, &pzVertex, &dAngle);
                if (iRc > 0) {
                    ax_Warn(acName, iRc, "ax_CheckAngleBetweenEdges");
                    continue;
                }
                AX_ELEMENT* const apzEdge[2] = {pzE0, pzE1};
                // The angle comes in radians and the limit is in degrees: with a limit of 5, 0.05
                // rad is about 2.9 degrees and passes, 0.1 rad is about 5.7 and does not. A sharp
                // corner alone explains nothing; the recorded intersection points must also lie on
                // its two edges.
                if (iRc == 0 && pzVertex != nullptr && dAngle * 180.0 / M_PI < dAngleLimit &&
                    st_IsRelated2AcuteConnection(apzFace, aadUv, apzEdge)) {
                    *pbExplained = 1;
                    return 0;
                }
            }
        const std::vector<AX_ELEMENT*> vpzAround0 = st_ConnectedFaces(apzFace[0], "st_GetFaceAllConnectedFaces");
        const std::vector<AX_ELEMENT*> vpzAround1 = st_ConnectedFaces(apzFace[1], "st_GetFaceAllConnectedFaces");
        const st_ElementIdSet setAround1(vpzAround1.begin(), vpzAround1.end());
        const st_ElementIdSet setAround0(vpzAround0.begin(), vpzAround0.end());
        // Keeps the faces connected to both faces of the record, leaving out the two faces
        // themselves, which may be connected to each other.
        for (AX_ELEMENT* pzF : setAround0) {
            if (setAround1.count(pzF) == 0 || pzF == apzFace[0] || pzF == apzFace[1])
                continue;
            const std::vector<AX_ELEMENT*> vpzC0 = st_Call("ax_GetFaceFaceCommonEdges", [&](int* pn, AX_ELEMENT*** ppz) {
                return ax_GetFaceFaceCommonEdges(apzFace[0], pzF, pn, ppz);
            });
            const std::vector<AX_ELEMENT*> vpzC1 = st_Call("ax_GetFaceFaceCommonEdges", [&](int* pn, AX_ELEMENT*** ppz) {
                return ax_GetFaceFaceCommonEdges(apzFace[1], pzF, pn, ppz);
            });
            // One edge borders face 0 and the other face 1, both on pzF. If they follow each other
            // in a loop of pzF at a sharp angle, pzF narrows to a spike there and its two
            // neighbours come close together.
            for (AX_ELEMENT* pzC0 : vpzC0)
                for (AX_ELEMENT* pzC1 : vpzC1) {
                    AX_ELEMENT* const apzEdge[2] = {pzC0, pzC1};
                    AX_ELEMENT* pzUvc = nullptr;
                    if (st_GetUvc4AcuteConnectionCheck(apzEdge, pzF, &pzUvc) != 0) {
                        ax_Warn(acName, 1, "st_GetUvc4AcuteConnectionCheck");
                        continue;
                    }
                    // The two edges do not follow each other in pzF, so they form no corner to
                    // test.
                    if (pzUvc == nullptr)
                        continue;
                    int bAcute = 0;
                    if (ck_CheckEdgesAcuteConnection(pzUvc, 2, dAngleLimit, &bAcute) != 0) {
                        ax_Warn(acName, 2, "ck_CheckEdgesAcuteConnection");
                        continue;
                    }
                    if (bAcute && st_IsRelated2AcuteConnection(apzFace, aadUv, apzEdge)) {
                        *pbExplained = 1;
                        return 0;
                    }
                }
            double dTol6 = 0.0;
            if (ax_GetTolByIndex(6, &dTol6) != 0)
                AX_RAISE("ax_GetTolByIndex");
            // Last resort for this neighbour: a self-intersecting loop in it explains the record
            // without any comparison with the intersection points. Unlike the corner tests, a
            // failure here raises and ends the whole search.
            int bSelf = 0;
            if (ck_CheckLoopSelfIntersectInFace(pzF, dTol6, &bSelf) != 0)
                AX_RAISE("ck_CheckLoopSelfIntersectInFace");
            if (bSelf > 0) {
                *pbExplained = 1;
                return 0;
            }
        }
        return 0;
    });
}

// Records how many self-intersections exist before the operation, as the baseline for
// CheckNewCreationSelfIntersectingShells. With a map of known face pairs the number is counted
// from the map; otherwise the work body is checked.
int KspBody4TryingSimplification::StoreSelfIntersectingShells()
{
    static const char* const acName = "KspBody4TryingSimplification::StoreSelfIntersectingShells";
    return KXU_GUARD(acName, [&]() -> int {
        // A negative count means that there is no baseline. It is set first so that a failure
        // further on cannot leave the count of an earlier run in place.
        numSelfIntersectingShells = -1;
        if (selfIntersectingFacePairs != nullptr) {
            std::set<int32_t> setTarget;
            for (AX_ELEMENT* pzFace : targetFaces) {
                const int iOrg = GetOriginalFaceId(pzFace);
                int32_t iId = iOrg;
                if (iOrg < 0 && ax_getidx(pzFace, &iId) != 0)
                    AX_RAISE("ax_getidx");
                setTarget.insert(iId);
            }
            // Only pairs with both faces among the targets count, since only those can appear
            // within the work body. The smaller id must come first, so a pair stored both as 3 to
            // 7 and as 7 to 3 is counted once.
            int nPair = 0;
            for (const auto& zEntry : *selfIntersectingFacePairs)
                for (int32_t iOther : zEntry.second)
                    if (zEntry.first < iOther && setTarget.count(zEntry.first) != 0 && setTarget.count(iOther) != 0)
                        ++nPair;
            numSelfIntersectingShells = nPair;
            return 0;
        }
        double dTol = 0.0;
        KEL_STEP(11, "ax_GetTolByIndex", ax_GetTolByIndex(0, &dTol));
        KEL_STEP(12, "ck_CheckShellSelfIntersectInBody", ck_CheckShellSelfIntersectInBody(workBody, dTol));
        int nCount = 0;
        // No array is requested here; the number of records is all the baseline needs.
        KEL_STEP(13, "ax_GetAllAttributeTypeOwner",
                 ax_GetAllAttributeTypeOwner(workBody, ST_CHECK_SELF_INTERSECTING_SHELL, &nCount, nullptr));
        numSelfIntersectingShells = nCount;
        return 0;
    });
}

// Compares the self-intersections of the changed work body with the baseline. *pbIsOk turns true
// only at the very end, so every early return, also one with code 0, means that the result is not
// accepted.
int KspBody4TryingSimplification::CheckNewCreationSelfIntersectingShells(bool* pbIsOk)
{
    static const char* const acName = "KspBody4TryingSimplification::CheckNewCreationSelfIntersectingShells";
    return KXU_GUARD(acName, [&]() -> int {
        KXU_CHECK(pbIsOk != nullptr);
        *pbIsOk = false;
        // Without a baseline nothing can be called old, so the answer stays false although no
        // error is returned.
        if (numSelfIntersectingShells < 0)
            return 0;
        double dTol = 0.0;
        KEL_STEP(11, "ax_GetTolByIndex", ax_GetTolByIndex(0, &dTol));
        // Records left on the work body, such as those of the baseline check, must go first, or
        // they would be counted together with the new ones.
        KEL_STEP(12, "ax_RemoveAttributeOwnerAll",
                 ax_RemoveAttributeOwnerAll(workBody, ST_CHECK_SELF_INTERSECTING_SHELL));
        KEL_STEP(13, "ck_CheckShellSelfIntersectInBody2",
                 ck_CheckShellSelfIntersectInBody2(workBody, dTol, nearEdgeDistance));
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (ax_GetAllAttributeTypeOwner(workBody, ST_CHECK_SELF_INTERSECTING_SHELL, &n, &apz) != 0) {
            st_Take(n, apz);
            KEL_STEP_FAIL(14, "ax_GetAllAttributeTypeOwner");
        }
        const std::vector<AX_ELEMENT*> vpzAttr = st_Take(n, apz);
        // The records are looked at one by one only when there are more than before; otherwise the
        // costly search for explanations is skipped.
        if (static_cast<int>(vpzAttr.size()) > numSelfIntersectingShells) {
            int nNew = 0;
            for (AX_ELEMENT* pzAttr : vpzAttr) {
                AX_ELEMENT* pzShell = nullptr;
                AX_ELEMENT* pzF0 = nullptr;
                AX_ELEMENT* pzF1 = nullptr;
                double dDist = 0.0;
                double adUv0[2];
                double adUv1[2];
                if (ck_GetErrorInfoShellSelfIntersect(pzAttr, &pzShell, &pzF0, &pzF1, &dDist, adUv0, adUv1) != 0)
                    AX_RAISE("ck_GetErrorInfoShellSelfIntersect");
                const int32_t i0 = GetOriginalFaceId(pzF0);
                const int32_t i1 = GetOriginalFaceId(pzF1);
                // Faces without an original id came into being with the operation and cannot be
                // part of a known pair.
                if (i0 > 0 && i1 > 0 && st_IsKnownPair(selfIntersectingFacePairs, i0, i1))
                    continue;
                int bExplained = 0;
                if (sp_IsShellSelfintersectionBySelfIntersectingLoop(pzAttr, &bExplained) != 0) {
                    // A search that failed explains nothing: the record is counted as new, which
                    // errs on the side of refusing the result.
                    KEL_REPORT(1, "sp_IsShellSelfintersectionBySelfIntersectingLoop");
                    bExplained = 0;
                }
                if (!bExplained)
                    ++nNew;
            }
            // Some records may remain, as long as they do not exceed the baseline. With a baseline
            // of 2 and 4 records, one of them explained, 3 remain and the result is refused; with
            // two explained, 2 remain and the test goes on.
            if (nNew > numSelfIntersectingShells)
                return 0;
        }
        bool bOk = true;
        int iRc = 0;
        // A thrown exception is turned into a code, so that it is reported and refused in the same
        // way as a returned error.
        try {
            iRc = CheckNewCreationSelfIntersectionBetweenNewAndOldFaces(&bOk);
        } catch (const KxuException&) {
            iRc = 99;
        }
        if (iRc != 0) {
            // A test that could not run does not pass the result.
            KEL_REPORT(iRc, "CheckNewCreationSelfIntersectionBetweenNewAndOldFaces");
            bOk = false;
        }
        *pbIsOk = bOk;
        return 0;
    });
}

// Tests the faces of the work body against the faces of the original body that were not copied,
// because the result has to fit in among them. A hit is accepted if its pair is known or if both
// its points lie near the border of the copied region, where old and new faces are meant to touch.
int KspBody4TryingSimplification::CheckNewCreationSelfIntersectionBetweenNewAndOldFaces(bool* pbIsOk)
{
    static const char* const acName =
        "KspBody4TryingSimplification::CheckNewCreationSelfIntersectionBetweenNewAndOldFaces";
    return KXU_GUARD(acName, [&]() -> int {
        if (pbIsOk == nullptr)
            throw KxuRuntimeError("pbIsOk", __FILE__, __LINE__);
        *pbIsOk = false;
        double adTol[3] = {0, 0, 0};
        double dTol0 = 0.0;
        // A test on made-up tolerances would judge nothing.
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const double dWide = nearEdgeDistance;
        const std::vector<AX_ELEMENT*> vpzWork = st_Call("ax_GetAllElement", [&](int* pn, AX_ELEMENT*** ppz) {
            return ax_GetAllElement(workBody, AX_LIST_BODY_FACE, pn, ppz);
        });
        const std::vector<AX_ELEMENT*> vpzOriginal = st_Call("ax_GetAllElement", [&](int* pn, AX_ELEMENT*** ppz) {
            return ax_GetAllElement(originalBody, AX_LIST_BODY_FACE, pn, ppz);
        });
        // Only shells containing a target face matter; old faces of other shells are left out
        // below.
        std::set<AX_ELEMENT*> setShell;
        for (AX_ELEMENT* pzFace : targetFaces)
            for (AX_ELEMENT* pzShell : st_Call("ax_GetFaceRelatedShell", [&](int* pn, AX_ELEMENT*** ppz) {
                     return ax_GetFaceRelatedShell(pzFace, pn, ppz);
                 }))
                setShell.insert(pzShell);
        std::vector<AX_ELEMENT*> vpzOld;
        for (AX_ELEMENT* pzFace : vpzOriginal) {
            if (targetFaces.count(pzFace) != 0)
                continue;
            for (AX_ELEMENT* pzShell : st_Call("ax_GetFaceRelatedShell", [&](int* pn, AX_ELEMENT*** ppz) {
                     return ax_GetFaceRelatedShell(pzFace, pn, ppz);
                 }))
                if (setShell.count(pzShell) != 0) {
                    vpzOld.push_back(pzFace);
                    // A face can belong to several shells; leaving after the first match keeps it
                    // from being listed twice.
                    break;
                }
        }
        CkFacePairSet setPass;
        std::set<AX_ELEMENT*> setBorder;
        // Each entry pairs an edge of the original body with the id of its copy in the work body.
        // Both go into setBorder, because the faces of a hit come from both bodies and each side
        // finds its own edge there.
        for (const auto& zEntry : marginalEdges) {
            setBorder.insert(zEntry.first);
            std::vector<AX_ELEMENT*> vpzFace = st_EdgeFaces(zEntry.first);
            AX_ELEMENT* pzWorkEdge = nullptr;
            // A copy that is not found is no error: the original edge still counts as border, but
            // no face pair is formed from it.
            if (ax_SearchElementByIdInBody(workBody, AX_TYPE_EDGE, zEntry.second, &pzWorkEdge) == 0 &&
                pzWorkEdge != nullptr)
                setBorder.insert(pzWorkEdge);
            if (vpzFace.size() != 2)
                continue;
            // Puts the old neighbour at index 0 and the target face at index 1. If index 1 then
            // holds no target face, neither of the two was one and the edge is skipped.
            if (targetFaces.count(vpzFace[0]) != 0)
                std::swap(vpzFace[0], vpzFace[1]);
            if (targetFaces.count(vpzFace[1]) == 0 || pzWorkEdge == nullptr)
                continue;
            const std::vector<AX_ELEMENT*> vpzWorkFace = st_EdgeFaces(pzWorkEdge);
            // The copy must still have exactly one face, otherwise it is not an open border of the
            // work body. The pair is stored as work face, then old face, the same order as the two
            // face lists of the check.
            if (vpzWorkFace.size() == 1)
                setPass.emplace(vpzWorkFace[0], vpzFace[0]);
        }
        int nHit = 0;
        AX_ELEMENT** apzPair = nullptr;
        double* adDist = nullptr;
        double* adUv1 = nullptr;
        double* adUv2 = nullptr;
        double* adPoint = nullptr;
        const int iRc = ck_CheckFacesIntersectingWithOtherFacesInShell(
            static_cast<int>(vpzWork.size()), vpzWork.data(), static_cast<int>(vpzOld.size()), vpzOld.data(), dTol0,
            dWide, 1, &setPass, &nHit, &apzPair, &adDist, &adUv1, &adUv2, &adPoint);
        // The results are copied into vectors so that the raw arrays can be freed before anything
        // below can raise. Each hit has two faces and six coordinates, the point on the first face
        // followed by the one on the second.
        std::vector<std::array<AX_ELEMENT*, 2>> vaPair;
        std::vector<std::array<double, 6>> vaPoint;
        if (iRc == 0 && apzPair != nullptr)
            for (int i = 0; i < nHit; ++i) {
                vaPair.push_back({apzPair[2 * i], apzPair[2 * i + 1]});
                std::array<double, 6> a{};
                if (adPoint != nullptr)
                    std::copy(adPoint + 6 * i, adPoint + 6 * i + 6, a.begin());
                vaPoint.push_back(a);
            }
        // Freed before iRc is tested, so a failed check gives back whatever it had allocated. The
        // loop works on copies of the pointers; the originals must not be used after it.
        for (void* p : {static_cast<void*>(apzPair), static_cast<void*>(adDist), static_cast<void*>(adUv1),
                        static_cast<void*>(adUv2), static_cast<void*>(adPoint)})
            if (p != nullptr)
                ax_free(&p);
        if (iRc != 0)
            AX_RAISE("ck_CheckFacesIntersectingWithOtherFaces");
        if (vaPair.empty()) {
            *pbIsOk = true;
            return 0;
        }
        std::vector<bool> vbKnown(vaPair.size(), false);
        for (size_t i = 0; i < vaPair.size(); ++i) {
            // The work face is known by the id of the face it was copied from. The second face may
            // have no original id, and st_PairId then takes its own.
            const int32_t iA = GetOriginalFaceId(vaPair[i][0]);
            if (iA > 0 && st_IsKnownPair(selfIntersectingFacePairs, iA, st_PairId(vaPair[i][1], true)))
                vbKnown[i] = true;
        }
        // The border of the copied region near each face: the marginal edges
        // (and their copies) on the face and its vertex neighbours.
        std::map<AX_ELEMENT*, std::pair<std::vector<AX_ELEMENT*>, std::vector<AX_ELEMENT*>>> mzNear;
        for (int iSide = 0; iSide < 2; ++iSide)
            for (size_t i = 0; i < vaPair.size(); ++i) {
                AX_ELEMENT* const pzFace = vaPair[i][iSide];
                // Known pairs need no border, and a face that occurs in several hits is worked out
                // only once.
                if (vbKnown[i] || mzNear.count(pzFace) != 0)
                    continue;
                auto& zNear = mzNear[pzFace];
                const std::vector<AX_ELEMENT*> vpzAround = st_ConnectedFaces(pzFace, "ax_GetFaceAllConnectedFaces2");
                const std::vector<AX_ELEMENT*> vpzEdge =
                    st_Call("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** ppz) {
                        return ax_CollectAllEdgeInFaces(static_cast<int>(vpzAround.size()), vpzAround.data(), pn, ppz);
                    });
                for (AX_ELEMENT* pzEdge : vpzEdge) {
                    if (setBorder.count(pzEdge) == 0)
                        continue;
                    AX_ELEMENT* pzStart = nullptr;
                    AX_ELEMENT* pzEnd = nullptr;
                    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                        AX_RAISE("ax_GetEdgeVertices");
                    zNear.first.push_back(pzStart);
                    zNear.first.push_back(pzEnd);
                    zNear.second.push_back(pzEdge);
                }
            }
        // Five times the tolerance counts as near: with a tolerance of 0.01, a point 0.03 from a
        // border vertex passes and one at 0.06 does not.
        const double dLimit = 5.0 * dTol0;
        for (int iSide = 0; iSide < 2; ++iSide)
            for (size_t i = 0; i < vaPair.size(); ++i) {
                if (vbKnown[i])
                    continue;
                // Side 0 reads coordinates 0 to 2 and side 1 reads 3 to 5, so each point is
                // measured against the border near its own face. The entry in mzNear exists, as
                // the loop above filled it for both faces of every pair not known.
                const double* adP = vaPoint[i].data() + 3 * iSide;
                const auto& zNear = mzNear[vaPair[i][iSide]];
                bool bPass = false;
                for (AX_ELEMENT* pzVertex : zNear.first) {
                    double adV[3];
                    if (pzVertex == nullptr || ax_GetVertexGeometry(pzVertex, adV) != 0)
                        AX_RAISE("ax_GetVertexGeometry");
                    if (std::hypot(adV[0] - adP[0], adV[1] - adP[1], adV[2] - adP[2]) < dLimit) {
                        bPass = true;
                        break;
                    }
                }
                // The edges are tried only if no vertex was near, since projecting onto a curve
                // costs more than a distance between points. The first near edge ends the search.
                for (size_t j = 0; !bPass && j < zNear.second.size(); ++j) {
                    int bNear = 0;
                    if (st_IsNearPntFromEdge(adTol, dLimit, adP, zNear.second[j], &bNear) != 0)
                        AX_RAISE("st_IsNearPntFromEdge");
                    bPass = bNear != 0;
                }
                // One point away from the border is enough to refuse the result: *pbIsOk is still
                // false, and the code 0 says that the test itself ran.
                if (!bPass)
                    return 0;
            }
        *pbIsOk = true;
        return 0;
    });
}
