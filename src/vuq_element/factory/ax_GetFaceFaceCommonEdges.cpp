/*
 * Finds edges by comparing edge lists: those two faces share, those that bound a group of faces,
 * and those that bound two groups at once. Pairwise results keep the first face's edge order and
 * its repeats, while the two-group result is ordered by element id. Group boundaries come from
 * counting how often the group uses each edge, in st_BoundaryEdges, on which the three group
 * functions rest. Failed checks throw and are turned into return codes by the guard in the public
 * function.
 */
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/factory/st_ElementSet.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace {

#define ST_CHECK(cond, text)                                     \
    do {                                                         \
        if (!(cond))                                             \
            throw KxuRuntimeError((text), __FILE__, __LINE__);   \
    } while (0)

// Keeps the order and any repeated entries of the collected list, which the pairwise functions
// pass on to their results.
std::vector<AX_ELEMENT*> st_EdgesOfFace(AX_ELEMENT* pzFace)
{
    st_ElementArray zEdges;
    ST_CHECK(ax_CollectAllEdgeInFace(pzFace, zEdges.Count(), zEdges.Out()) == 0, "ax_CollectAllEdgeInFace");
    return std::vector<AX_ELEMENT*>(zEdges.Get(), zEdges.Get() + zEdges.Size());
}

// Picks the edges whose number of uses in the group is below a limit. Within the group the limit
// is 2; otherwise it is the number of faces on the edge. An edge with three faces, two of them in
// the group, is no boundary under the first rule (2 < 2 fails) but is one under the second (2 <
// 3).
std::vector<AX_ELEMENT*> st_BoundaryEdges(int nFace, AX_ELEMENT** apzFace, bool bWithinGroup, int* pbNonManifold)
{
    ST_CHECK(nFace <= 0 || apzFace != nullptr, "apzFace != NULL");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    int* anUse = nullptr;
    ST_CHECK(ax_CollectAllEdgeInFacesWithCounter(nFace > 0 ? nFace : 0, apzFace, &nEdge, &apzEdge, &anUse) == 0,
             "ax_CollectAllEdgeInFacesWithCounter");
    // Releases both arrays on every way out after this point, including a throw from the face
    // count check in the loop.
    struct Free {
        AX_ELEMENT** ap;
        int* an;
        ~Free()
        {
            void* pv = ap;
            ax_free(&pv);
            pv = an;
            ax_free(&pv);
        }
    } zFree{apzEdge, anUse};
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < nEdge; ++i) {
        // Skipping comes before the use count is looked at, so a degenerate edge is neither
        // returned nor able to set the non-manifold flag.
        if (Ax_IsEdgeDegenCurve(apzEdge[i]))
            continue;
        if (pbNonManifold != nullptr && anUse[i] > 2)
            *pbNonManifold = 1;
        int nLimit = 2;
        if (!bWithinGroup) {
            // With a null array argument the call is used for its count alone, which replaces the
            // limit of 2. An edge with one face, in the group, then gives 1 < 1 and is not
            // returned.
            ST_CHECK(ax_GetEdgeAllFace(apzEdge[i], &nLimit, nullptr) == 0, "ax_GetEdgeAllFace");
        }
        if (anUse[i] < nLimit)
            v.push_back(apzEdge[i]);
    }
    return v;
}

} // namespace

int ax_QGetFaceFaceCommonEdges(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, QVector* pzEdges)
{
    return KXU_GUARD_RC("ax_QGetFaceFaceCommonEdges", 99, [&] {
        const std::vector<AX_ELEMENT*> v1 = st_EdgesOfFace(pzFace1);
        const std::vector<AX_ELEMENT*> v2 = st_EdgesOfFace(pzFace2);
        // Used for membership only; walking v1 is what sets the output order.
        const std::set<AX_ELEMENT*> set2(v2.begin(), v2.end());
        for (AX_ELEMENT* p : v1)
            if (set2.count(p) != 0)
                ST_CHECK(ax_PVectorPushBack(pzEdges, p) == 0, "ax_PVectorPushBack");
        return 0;
    });
}

// Each group face is compared separately and nothing is merged, so an edge shared with two group
// faces is appended twice. After a failure, edges appended earlier stay in the vector.
int ax_GetFaceFaceGroupCommonEdges(AX_ELEMENT* pzFace, QVector* pzGroup, QVector* pzEdges)
{
    static const char* const acName = "ax_GetFaceFaceGroupCommonEdges";
    const int nGroup = ax_PVectorGetSize(pzGroup);
    for (int i = 0; i < nGroup; ++i) {
        void* pv = nullptr;
        if (ax_PVectorGet(pzGroup, i, &pv) != 0 ||
            ax_QGetFaceFaceCommonEdges(pzFace, static_cast<AX_ELEMENT*>(pv), pzEdges) != 0)
            return ax_Fail(acName, 20, "ax_QGetFaceFaceCommonEdges");
    }
    return 0;
}

int ax_GetFaceFaceCommonEdges(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    static const char* const acName = "ax_GetFaceFaceCommonEdges";
    if (pnEdge == nullptr)
        return ax_Fail(acName, 10, "NULL pointer");
    // Lives outside the guarded body so that the collected edges are still there for the hand-out
    // after it.
    std::vector<AX_ELEMENT*> vCommon;
    // The guard yields false if a check throws, which is then reported as code 20.
    const bool bDone = KXU_GUARD_RC(acName, false, [&] {
        const std::vector<AX_ELEMENT*> v1 = st_EdgesOfFace(pzFace1);
        const std::vector<AX_ELEMENT*> v2 = st_EdgesOfFace(pzFace2);
        const std::set<AX_ELEMENT*> set2(v2.begin(), v2.end());
        for (AX_ELEMENT* p : v1)
            if (set2.count(p) != 0)
                vCommon.push_back(p);
        return true;
    });
    if (!bDone)
        return ax_Fail(acName, 20, "ax_QGetFaceFaceCommonEdges");
    // The array goes first; if its allocation fails the count is left unwritten.
    if (!st_ElementSet::HandOut(vCommon, ppzEdge))
        return ax_Fail(acName, 20, "ax_calloc");
    *pnEdge = static_cast<int>(vCommon.size());
    return 0;
}

int ax_GetBoundaryEdgesOfConnectedFaces2(int nFace, AX_ELEMENT** apzFace, int bWithinGroup, int* pnEdge,
                                         AX_ELEMENT*** ppzEdge, int* pbNonManifold)
{
    return KXU_GUARD_RC("ax_GetBoundaryEdgesOfConnectedFaces2", 99, [&] {
        ST_CHECK(pnEdge != nullptr, "pnEdge");
        const std::vector<AX_ELEMENT*> v = st_BoundaryEdges(nFace, apzFace, bWithinGroup != 0, pbNonManifold);
        ST_CHECK(st_ElementSet::HandOut(v, ppzEdge), "ax_calloc");
        *pnEdge = static_cast<int>(v.size());
        return 0;
    });
}

// Uses the within-group rule, so an edge used once by the group is boundary whether or not faces
// outside it use the edge too.
int ax_GetBoundaryEdgesOfConnectedFaces(int nFace, AX_ELEMENT** apzFace, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return ax_GetBoundaryEdgesOfConnectedFaces2(nFace, apzFace, 1, pnEdge, ppzEdge, nullptr);
}

int ax_Get2FaceGroupsCommonEdges(int nFace1, AX_ELEMENT** apzFace1, int nFace2, AX_ELEMENT** apzFace2,
                                 int* piNumCommonEdge, AX_ELEMENT*** ppzCommonEdge)
{
    return KXU_GUARD_RC("ax_Get2FaceGroupsCommonEdges", 99, [&] {
        ST_CHECK(piNumCommonEdge != nullptr, "piNumCommonEdge");
        *piNumCommonEdge = 0;
        // Outputs are cleared before any work because the early return below skips the hand-out,
        // and a failed search then also leaves an empty result.
        if (ppzCommonEdge != nullptr)
            *ppzCommonEdge = nullptr;
        const std::vector<AX_ELEMENT*> v1 = st_BoundaryEdges(nFace1, apzFace1, true, nullptr);
        const std::vector<AX_ELEMENT*> v2 = st_BoundaryEdges(nFace2, apzFace2, true, nullptr);
        if (v1.empty() || v2.empty())
            return 0;
        // set_intersection needs both ranges sorted by the comparator it is given, so the order of
        // these sets and KelCompareIdElementPtr must stay the same. The sets also drop repeated
        // edges.
        const st_ElementIdSet set1(v1.begin(), v1.end()), set2(v2.begin(), v2.end());
        std::vector<AX_ELEMENT*> vCommon;
        std::set_intersection(set1.begin(), set1.end(), set2.begin(), set2.end(), std::back_inserter(vCommon),
                              KelCompareIdElementPtr());
        ST_CHECK(st_ElementSet::HandOut(vCommon, ppzCommonEdge), "ax_calloc");
        *piNumCommonEdge = static_cast<int>(vCommon.size());
        return 0;
    });
}
