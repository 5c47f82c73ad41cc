/*
 * Both classifiers here partition a face array and share one way of handing out the result. The
 * connectivity form takes the first remaining face as a seed, and a flood fill moves everything
 * reachable out of the remaining set into the seed's group until no face is left. The smooth form
 * starts with every face on its own and unites two faces for each inner edge judged smooth, using
 * a disjoint set. Both check the count output first, clear the array outputs next, and write
 * results only after the grouping has finished. Any failed step is thrown and becomes a return
 * code at the guard around the body.
 */
#include "vuq_topology/edge_sequence/ax_ClassifyFacesIntoConnectedFaces.h"

#include "vuq_topology/edge_sequence/KtpElementDisjointSet.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/face_shell_check/st_ElementArray.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <vector>

namespace {

// Returned by the guard for every exception that leaves a classifier's body, so a caller sees one
// code and finds the failed step in the log.
enum : int { AX_RC_INTERNAL = 99 };

using FaceSet = std::set<AX_ELEMENT*, KtpElementIdLess>;
using Groups = std::vector<std::vector<AX_ELEMENT*>>;

// Leaves the lambda by exception, so the holders on the stack release their arrays on the way. It
// must only be used beneath a guard.
#define CF_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

// Moves a face of the remaining set into the group and onto the work list.
void st_Take(AX_ELEMENT* pzFace, FaceSet& zRemaining, FaceSet& zGroup, std::vector<AX_ELEMENT*>& vWork)
{
    // A face that is not found lies outside the input set or has been taken already. Ignoring both
    // keeps foreign faces out and lets the fill end, since each face enters the work list at most
    // once.
    auto it = zRemaining.find(pzFace);
    if (it == zRemaining.end())
        return;
    zRemaining.erase(it);
    zGroup.insert(pzFace);
    vWork.push_back(pzFace);
}

// Flood fill from the group's seed. Throws, naming the failed step.
void st_ExtractConnectedFaces(int iMode, const std::set<AX_ELEMENT*>& zBarrier, FaceSet& zRemaining,
                              FaceSet& zGroup)
{
    // The caller has already removed the seed from zRemaining, so it cannot be taken a second
    // time. Faces are popped from the back, but the visiting order does not show in the result
    // because zGroup is sorted.
    std::vector<AX_ELEMENT*> vWork(zGroup.begin(), zGroup.end());
    while (!vWork.empty()) {
        AX_ELEMENT* pzFace = vWork.back();
        vWork.pop_back();
        // In this mode neighbours come straight from the face, so zBarrier has no effect.
        if (iMode != 0) {
            st_CollectedElementArray zNear;
            if (ax_GetFaceAllConnectedFaces2(pzFace, &zNear.n, &zNear.ap) != 0)
                CF_RAISE("ax_GetFaceAllConnectedFaces2");
            for (AX_ELEMENT* pzNear : zNear)
                st_Take(pzNear, zRemaining, zGroup, vWork);
            continue;
        }
        st_CollectedElementArray zEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &zEdge.n, &zEdge.ap) != 0)
            CF_RAISE("ax_CollectAllEdgeInFace");
        for (AX_ELEMENT* pzEdge : zEdge) {
            // Skipping the edge only closes this one crossing. Two faces parted by a barrier still
            // end in one group when a path over other faces and edges joins them.
            if (zBarrier.count(pzEdge) != 0 || Ax_IsEdgeDegenCurve(pzEdge))
                continue;
            st_CollectedElementArray zFace;
            if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.ap) != 0)
                CF_RAISE("ax_GetEdgeAllFace");
            // The edge's faces include pzFace itself; st_Take drops it because it is no longer in
            // the remaining set.
            for (AX_ELEMENT* pzNear : zFace)
                st_Take(pzNear, zRemaining, zGroup, vWork);
        }
    }
}

// Hands the groups out as the outputs ask; nothing for no group.
void st_HandOut(const Groups& vvGroup, int* pnGroup, int** ppnGroupSize, AX_ELEMENT**** ppapzGroup)
{
    *pnGroup = static_cast<int>(vvGroup.size());
    // Returning here leaves the array outputs as st_ClearOutputs set them, so with no group they
    // stay null.
    if (ppnGroupSize == nullptr || vvGroup.empty())
        return;
    // Held locally until the last line, so a failure while the face arrays are made does not leave
    // the caller with a sizes array.
    KutAutoPtr<int> zSize(vvGroup.size());
    for (size_t i = 0; i < vvGroup.size(); ++i)
        zSize[i] = static_cast<int>(vvGroup[i].size());
    if (ppapzGroup != nullptr) {
        // Every face array is owned by the outer one until all are made.
        KutAutoPtr<AX_ELEMENT**> zOuter(vvGroup.size());
        // The outer holder knows nothing of the arrays its slots point to, so this guard frees
        // them if a later allocation throws. It is declared after zOuter and therefore destroyed
        // first, while the slots can still be read.
        struct Owner {
            KutAutoPtr<AX_ELEMENT**>& z;
            size_t n;
            bool bKeep = false;
            ~Owner()
            {
                if (bKeep)
                    return;
                for (size_t i = 0; i < n; ++i) {
                    void* pv = z[i];
                    ax_free(&pv);
                }
            }
        } zOwner{zOuter, vvGroup.size()};
        for (size_t i = 0; i < vvGroup.size(); ++i) {
            KutAutoPtr<AX_ELEMENT*> zFaces(vvGroup[i].size());
            std::copy(vvGroup[i].begin(), vvGroup[i].end(), zFaces.Get());
            zOuter[i] = zFaces.Detach();
        }
        // Set before zOuter gives its array away: from here the face arrays belong to the caller,
        // and the guard must not reach through z any more.
        zOwner.bKeep = true;
        *ppapzGroup = zOuter.Detach();
    }
    *ppnGroupSize = zSize.Detach();
}

// Follows the condition in st_HandOut: without a sizes output the groups output is not touched at
// all, neither cleared nor filled.
void st_ClearOutputs(int** ppnGroupSize, AX_ELEMENT**** ppapzGroup)
{
    if (ppnGroupSize != nullptr)
        *ppnGroupSize = nullptr;
    if (ppnGroupSize != nullptr && ppapzGroup != nullptr)
        *ppapzGroup = nullptr;
}

} // namespace

int ax_ClassifyFacesIntoConnectedFaces(int iMode, int nFace, AX_ELEMENT** apzFace, int nBarrier,
                                       AX_ELEMENT** apzBarrier, int* pnGroup, int** ppnGroupSize,
                                       AX_ELEMENT**** ppapzGroup)
{
    static const char* const acName = "ax_ClassifyFacesIntoConnectedFaces";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pnGroup == nullptr)
            CF_RAISE("piNumGroup");
        // Done before the remaining checks, so a later failure leaves null arrays instead of stale
        // pointers that the caller might free.
        st_ClearOutputs(ppnGroupSize, ppapzGroup);
        if (nFace > 0 && apzFace == nullptr)
            CF_RAISE("NULL pointer");
        // The set drops repeated faces and fixes the order of the result whatever the input order.
        // A negative nFace adds nothing and gives zero groups.
        FaceSet zRemaining;
        for (int i = 0; i < nFace; ++i)
            zRemaining.insert(apzFace[i]);
        std::set<AX_ELEMENT*> zBarrier;
        // The lower bound of 0 keeps a negative count from forming a range that ends before it
        // starts.
        if (apzBarrier != nullptr)
            zBarrier.insert(apzBarrier, apzBarrier + std::max(nBarrier, 0));

        Groups vvGroup;
        // The seed is the smallest face left, so groups come out ordered by their first face
        // without a final sort. With faces 1, 2, 3 where 1 touches 3 only, the rounds give {1, 3}
        // and then {2}.
        while (!zRemaining.empty()) {
            FaceSet zGroup;
            zGroup.insert(*zRemaining.begin());
            zRemaining.erase(zRemaining.begin());
            // Logs the inner step with its own code and message before raising again under the
            // helper's name, so the log keeps both levels. Other exception types go straight to
            // the guard.
            try {
                st_ExtractConnectedFaces(iMode, zBarrier, zRemaining, zGroup);
            } catch (KxuException& e) {
                KxuErrorLog::ErrorPush("st_ExtractConnectedFaces", e.GetErrorCode(), e.GetMessage(), __FILE__,
                                       __LINE__);
                CF_RAISE("st_ExtractConnectedFaces");
            }
            vvGroup.emplace_back(zGroup.begin(), zGroup.end());
        }
        st_HandOut(vvGroup, pnGroup, ppnGroupSize, ppapzGroup);
        return 0;
    });
}

// The overloads differ only in where integers and pointers stand in the argument list. Each one
// forwards to the full form, so checks, clearing and error codes are the same for all.
int ax_ClassifyFacesIntoConnectedFaces(int nFace, AX_ELEMENT** apzFace, int* pnGroup, int** ppnGroupSize,
                                       AX_ELEMENT**** ppapzGroup)
{
    return ax_ClassifyFacesIntoConnectedFaces(0, nFace, apzFace, 0, nullptr, pnGroup, ppnGroupSize, ppapzGroup);
}

int ax_ClassifyFacesIntoConnectedFaces(int iMode, int nFace, AX_ELEMENT** apzFace, int* pnGroup,
                                       int** ppnGroupSize, AX_ELEMENT**** ppapzGroup)
{
    return ax_ClassifyFacesIntoConnectedFaces(iMode, nFace, apzFace, 0, nullptr, pnGroup, ppnGroupSize,
                                              ppapzGroup);
}

int ax_ClassifyFacesIntoConnectedFaces(int nFace, AX_ELEMENT** apzFace, int nBarrier, AX_ELEMENT** apzBarrier,
                                       int* pnGroup, int** ppnGroupSize, AX_ELEMENT**** ppapzGroup)
{
    return ax_ClassifyFacesIntoConnectedFaces(0, nFace, apzFace, nBarrier, apzBarrier, pnGroup, ppnGroupSize,
                                              ppapzGroup);
}

int ax_ClassifyFacesIntoConnectedFaces2(int iMode, int nFace, AX_ELEMENT** apzFace, int* pnGroup,
                                        int** ppnGroupSize, AX_ELEMENT**** ppapzGroup)
{
    return ax_ClassifyFacesIntoConnectedFaces(iMode, nFace, apzFace, 0, nullptr, pnGroup, ppnGroupSize,
                                              ppapzGroup);
}

// Smoothness is tested per edge but grouping is transitive: if A meets B smoothly and B meets C
// smoothly, all three share a group although A and C are never compared.
int ax_ClassifyFacesIntoG1ConnectedFaces(const double adTol[3], double dAngle, int bAtMidPoint, int nFace,
                                         AX_ELEMENT** apzFace, int* pnGroup, int** ppnGroupSize,
                                         AX_ELEMENT**** ppapzGroup)
{
    static const char* const acName = "ax_ClassifyFacesIntoG1ConnectedFaces";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pnGroup == nullptr)
            CF_RAISE("pnGroup");
        st_ClearOutputs(ppnGroupSize, ppapzGroup);
        // The tolerances are required even for an empty face set, because this check comes before
        // the early return.
        if (adTol == nullptr || (nFace > 0 && apzFace == nullptr))
            CF_RAISE("NULL pointer");
        if (nFace <= 0) {
            *pnGroup = 0;
            return 0;
        }

        st_CollectedElementArray zEdge, zBoundary;
        if (ax_CollectAllEdgeInFaces(nFace, apzFace, &zEdge.n, &zEdge.ap) != 0)
            CF_RAISE("ax_CollectAllEdgeInFaces");
        if (ax_GetBoundaryEdgesOfConnectedFaces(nFace, apzFace, &zBoundary.n, &zBoundary.ap) != 0)
            CF_RAISE("ax_GetBoundaryEdgesOfConnectedFaces");
        // Membership only: the handle order serves the binary search.
        std::sort(zBoundary.begin(), zBoundary.end());

        KtpElementDisjointSet<> zSets;
        FaceSet zFaces;
        for (int i = 0; i < nFace; ++i) {
            // Looking a face up enters it into the disjoint set, so a face that is never united
            // still comes out as a group of one.
            zSets.Find(apzFace[i]);
            zFaces.insert(apzFace[i]);
        }

        for (AX_ELEMENT* pzEdge : zEdge) {
            if (std::binary_search(zBoundary.begin(), zBoundary.end(), pzEdge) || Ax_IsEdgeDegenCurve(pzEdge))
                continue;
            st_CollectedElementArray zUvc;
            if (ax_GetEdgeAllUvc(pzEdge, &zUvc.n, &zUvc.ap) != 0)
                CF_RAISE("ax_GetEdgeAllUvc");
            // Parallel arrays: vFace[i] is the face that uses the edge through vUvc[i].
            std::vector<AX_ELEMENT*> vUvc, vFace;
            for (AX_ELEMENT* pzUvc : zUvc) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
                    CF_RAISE("ax_GetUvcFace");
                // Uses by faces outside the set are not counted. An edge shared by three faces is
                // thus still judged when only two of them were passed in.
                if (zFaces.count(pzFace) == 0)
                    continue;
                vUvc.push_back(pzUvc);
                vFace.push_back(pzFace);
            }
            // One use leaves nothing to join, and with three or more there is no single pair to
            // judge, so the edge is passed over.
            if (vUvc.size() != 2)
                continue;

            double adPoint[3] = {0, 0, 0};
            int nPoint = 0;
            // The middle is taken in the curve's parameter, not along its length: a range of 0 to
            // 4 is evaluated at 2. Without a point, the check below gets a count of 0 and a null
            // pointer.
            if (bAtMidPoint != 0) {
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    CF_RAISE("ax_GetEdgeGeometryPtr");
                double t0 = 0, t1 = 0;
                if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
                    CF_RAISE("gm_GetCurveParamRange");
                if (ax_gtptvc(adTol, 0, 0.5 * (t0 + t1), pzCurve, adPoint, nullptr, nullptr) != 0)
                    CF_RAISE("ax_gtptvc");
                nPoint = 1;
            }
            int iConvex = 0, bSmooth = 0;
            const int iRc = ax_CheckConvexConcaveAtPointsBetweenUvc(adTol, dAngle, vUvc[0], vUvc[1], nPoint,
                                                                    nPoint > 0 ? adPoint : nullptr, &iConvex,
                                                                    &bSmooth, nullptr, nullptr, nullptr);
            // A positive code is only warned about. This edge then joins nothing, but the other
            // edges are still judged and the call can succeed.
            if (iRc > 0) {
                ax_Warn(acName, iRc, "ax_CheckConvexConcaveAtPointsBetweenUvc");
                continue;
            }
            if (bSmooth == 0)
                continue;
            // If both uses lie on the same face, this changes nothing.
            zSets.Unite(vFace[0], vFace[1]);
        }

        Groups vvGroup;
        zSets.GetGroups(vvGroup);
        st_HandOut(vvGroup, pnGroup, ppnGroupSize, ppapzGroup);
        return 0;
    });
}
