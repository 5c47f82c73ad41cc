/*
 * Turns the edges of a body group into chains and hands the first one to the caller. Both forms
 * read the member edges, classify them and detach chain 0; the second form can first add
 * neighbouring new free edges, rotate the array and reorder the use lists at the vertices, all of
 * which must happen before classification because they influence the chains found. It can also
 * wrap the remaining chains in new groups. Helpers report failure by raising, and the owning
 * structs free their arrays on the way out, so outputs are filled only near the end.
 */
#include "vuq_topology/edge_sequence/ax_GetConnectedEdgesFromBodyGroup.h"

#include "vuq_topology/edge_sequence/KtpStepError.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"

#include "vuq_access/element_access/body_model/ax_GetBdyGrpData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "vuq_utility/KutAutoPtr.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

const char* const NAME = "ax_GetConnectedEdgesFromBodyGroup";
const char* const NAME2 = "ax_GetConnectedEdgesFromBodyGroup2";
const char* const BROKEN = "Free edge loop was broken during process of other loops";

enum : int {
    CG_RC_NULL = 1,
    CG_RC_MEMBERS = 11,
    CG_RC_CALLOC = 12,
    CG_RC_CLASSIFY = 13,
    CG_RC_ADD_NEW = 21,
    CG_RC_UVC = 22,
    CG_RC_NO_CHAIN = -1,
};
enum : int { CG_CHAINS = 0 };
enum : int { CG_NO_LAST_OLD_ID = -1 };

// Owns an array that an access function allocates through &p, and frees it on a raise as well as
// on normal exit. Copying is deleted because two owners would free the same array twice.
template <class T>
struct CallocArray {
    int n = 0;
    T* p = nullptr;
    CallocArray() = default;
    CallocArray(const CallocArray&) = delete;
    CallocArray& operator=(const CallocArray&) = delete;
    ~CallocArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// The chains of one classification, freed unless taken.
struct Chains {
    int n = 0;
    int* an = nullptr;
    AX_ELEMENT*** aap = nullptr;
    Chains() = default;
    Chains(const Chains&) = delete;
    Chains& operator=(const Chains&) = delete;
    ~Chains()
    {
        for (int i = 0; i < n && aap != nullptr; ++i) {
            void* pv = aap[i];
            ax_free(&pv);
        }
        void* pv = aap;
        ax_free(&pv);
        pv = an;
        ax_free(&pv);
    }
};

// The group's member edges in use order.
std::vector<AX_ELEMENT*> st_GroupEdges(AX_ELEMENT* pzGroup)
{
    CallocArray<char> zType;
    CallocArray<AX_ELEMENT*> zMember;
    if (ax_GetBodyGroupData(pzGroup, nullptr, &zMember.n, &zType.p, &zMember.p) != 0)
        KTP_RAISE(CG_RC_MEMBERS, "ax_GetBodyGroupData");
    std::vector<AX_ELEMENT*> vEdge;
    // The type and member arrays run in parallel. Members that are not edges are dropped without
    // error, so the result may be empty; the callers deal with that.
    for (int i = 0; i < zMember.n; ++i)
        if (zType.p != nullptr && zType.p[i] == AX_TYPE_EDGE)
            vEdge.push_back(zMember.p[i]);
    return vEdge;
}

// The caller chooses the code, so the same failure shows as 99 inside the guarded helpers and as
// 22 from the public function.
int st_UvcCount(AX_ELEMENT* pzEdge, int iCode)
{
    int n = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &n) != 0)
        KTP_RAISE(iCode, "ax_GetEdgeAllUvc");
    return n;
}

// Appends the free edges made after the last old id (id above it, one
// uv-curve) that meet an edge of the array and are not in it, each once,
// in ascending id order. 99 on failure.
int st_AddAdditionalNewFreeEdges(int iLastOldId, std::vector<AX_ELEMENT*>* pvEdge)
{
    return KTP_STEP_GUARD("st_AddAdditionalNewFreeEdges", [&] {
        if (pvEdge == nullptr)
            KTP_RAISE(KTP_STEP_RC_EXCEPTION, "piNumEdgeOrg && papzEdgeOrg");
        // A snapshot of the array as it came in. New edges are gathered apart and appended after
        // the loop, so only direct neighbours join: if edge 5 meets the group and edge 6 meets
        // only edge 5, then 6 stays out.
        const std::set<AX_ELEMENT*> setHave(pvEdge->begin(), pvEdge->end()); // membership only
        // Keyed by id, so emplace ignores an edge reached again through another vertex, and the
        // order appended does not depend on addresses.
        std::map<int32_t, AX_ELEMENT*> mNew;
        for (AX_ELEMENT* pzEdge : *pvEdge) {
            AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
            if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
                KTP_RAISE(KTP_STEP_RC_EXCEPTION, "ax_GetEdgeVertices");
            for (AX_ELEMENT* pzVertex : apzVertex) {
                CallocArray<AX_ELEMENT*> zAround;
                if (ax_GetVertexAllEdge(pzVertex, &zAround.n, &zAround.p) != 0)
                    KTP_RAISE(KTP_STEP_RC_EXCEPTION, "ax_GetVertexAllEdge");
                for (int k = 0; k < zAround.n; ++k) {
                    AX_ELEMENT* pzNear = zAround.p[k];
                    int32_t iId = 0;
                    // An edge whose id cannot be read is passed over, not treated as a failure.
                    // The last old id itself counts as old.
                    if (setHave.count(pzNear) != 0 || ax_getidx(pzNear, &iId) != 0 || iId <= iLastOldId)
                        continue;
                    if (st_UvcCount(pzNear, KTP_STEP_RC_EXCEPTION) == 1)
                        mNew.emplace(iId, pzNear);
                }
            }
        }
        for (const auto& zNew : mNew)
            pvEdge->push_back(zNew.second);
        return 0;
    });
}

// At every vertex of the edges, the uses of edges without uv-curve move to
// the end of the vertex's use list in their order, so that a walk that
// takes the first free use prefers face edges. 99 on failure.
int st_PutWireFrameLastAroundVertex(int nEdge, AX_ELEMENT** apzEdge)
{
    return KTP_STEP_GUARD("st_PutWireFrameLastAroundVertex", [&] {
        CallocArray<AX_ELEMENT*> zVertex;
        if (ax_CollectVerticesFromEdges(nEdge, apzEdge, &zVertex.n, &zVertex.p) != 0)
            KTP_RAISE(KTP_STEP_RC_EXCEPTION, "ax_CollectVerticesFromEdges");
        for (int i = 0; i < zVertex.n; ++i) {
            if (zVertex.p[i] == nullptr)
                continue;
            CallocArray<AX_ELEMENT*> zUse;
            if (ax_GetVertexAllVxe(zVertex.p[i], &zUse.n, &zUse.p) != 0)
                KTP_RAISE(KTP_STEP_RC_EXCEPTION, "ax_GetVertexAllVxe");
            // zUse is a separate array, so moving uses in the vertex's list does not disturb this
            // loop. Going through it in the old order keeps the wire uses in sequence: W1 F1 W2 F2
            // becomes F1 W2 F2 W1, then F1 F2 W1 W2.
            for (int k = 0; k < zUse.n; ++k) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetVxeEdge(zUse.p[k], &pzEdge) != 0)
                    KTP_RAISE(KTP_STEP_RC_EXCEPTION, "ax_GetVxeEdge");
                // This looks at every use at the vertex, so wire edges outside the given array are
                // moved too.
                if (pzEdge == nullptr || st_UvcCount(pzEdge, KTP_STEP_RC_EXCEPTION) != 0)
                    continue;
                int bEmpty = 0;
                if (ax_RemoveFromList(zUse.p[k], AX_LIST_VERTEX_VXE, &bEmpty) != 0)
                    KTP_RAISE(KTP_STEP_RC_EXCEPTION, "ax_RemoveFromList");
                if (ax_PushBack(zUse.p[k], zVertex.p[i], AX_LIST_VERTEX_VXE) != 0)
                    KTP_RAISE(KTP_STEP_RC_EXCEPTION, "ax_PushBack");
            }
        }
        return 0;
    });
}

void st_Classify(std::vector<AX_ELEMENT*>& vEdge, Chains* pz)
{
    if (ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vEdge.size()), vEdge.data(), CG_CHAINS, &pz->n, &pz->an,
                                      &pz->aap) != 0)
        KTP_RAISE(CG_RC_CLASSIFY, "ax_ClassifyEdgesIntoEdgeLoops");
    // st_HandOutFirst reads index 0 without a test and relies on this check.
    if (pz->n == 0)
        KTP_RAISE(CG_RC_NO_CHAIN, BROKEN);
}

// Hands the first chain out of the classification.
void st_HandOutFirst(Chains* pz, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    *pnEdge = pz->an[0];
    *ppzEdge = pz->aap[0];
    // Clearing the slot moves ownership to the caller; otherwise ~Chains would free the array just
    // handed out.
    pz->aap[0] = nullptr;
}

} // namespace

int ax_GetConnectedEdgesFromBodyGroup(AX_ELEMENT* pzGroup, int* pnEdge, AX_ELEMENT*** ppzEdge)
{
    return KTP_STEP_GUARD(NAME, [&] {
        if (pnEdge == nullptr || ppzEdge == nullptr)
            KTP_RAISE(CG_RC_NULL, "NULL pointer");
        *pnEdge = 0;
        *ppzEdge = nullptr;
        std::vector<AX_ELEMENT*> vEdge = st_GroupEdges(pzGroup);
        Chains zChains;
        st_Classify(vEdge, &zChains);
        st_HandOutFirst(&zChains, pnEdge, ppzEdge);
        return 0;
    });
}

int ax_GetConnectedEdgesFromBodyGroup2(AX_ELEMENT* pzGroup, int iLastOldId, int* pnEdge, AX_ELEMENT*** ppzEdge,
                                       int* pnOtherGroup, AX_ELEMENT*** ppzOtherGroup)
{
    return KTP_STEP_GUARD(NAME2, [&] {
        if (pnEdge == nullptr || ppzEdge == nullptr)
            KTP_RAISE(CG_RC_NULL, "NULL pointer");
        *pnEdge = 0;
        *ppzEdge = nullptr;
        if (pnOtherGroup != nullptr)
            *pnOtherGroup = 0;
        if (ppzOtherGroup != nullptr)
            *ppzOtherGroup = nullptr;

        std::vector<AX_ELEMENT*> vEdge = st_GroupEdges(pzGroup);
        // Both 0 and -1 skip this block, leaving the group's edges in member order and the use
        // lists untouched.
        if (iLastOldId > 0) {
            if (st_AddAdditionalNewFreeEdges(iLastOldId, &vEdge) != 0)
                KTP_RAISE(CG_RC_ADD_NEW, "st_AddAdditionalNewFreeEdges");
            // Runs after the new edges have joined, since one of them may be the only edge with a
            // uv-curve.
            auto it = vEdge.begin();
            while (it != vEdge.end() && st_UvcCount(*it, CG_RC_UVC) == 0)
                ++it;
            // Ends as a success with the outputs still 0 and null, before any use list has been
            // changed.
            if (it == vEdge.end())
                return 0;
            // Rotating keeps the cyclic order: W1 W2 F1 W3 F2 becomes F1 W3 F2 W1 W2.
            std::rotate(vEdge.begin(), it, vEdge.end());
            // A failure here only warns, and classification goes on with whatever order the use
            // lists then have.
            if (st_PutWireFrameLastAroundVertex(static_cast<int>(vEdge.size()), vEdge.data()) != 0)
                ax_Warn(NAME2, 0, "st_PutWireFrameLastAroundVertex");
        }

        Chains zChains;
        st_Classify(vEdge, &zChains);
        // Cannot be negative, because st_Classify has raised if there was no chain.
        const int nOther = zChains.n - 1;
        // The new groups are deleted again should one of them fail.
        std::vector<std::unique_ptr<KelAutoTempElement>> vpGroup;
        // Groups are made only if the caller takes both outputs; otherwise nothing would hold
        // them. The number alone is still reported below.
        if (nOther > 0 && pnOtherGroup != nullptr && ppzOtherGroup != nullptr) {
            for (int j = 1; j < zChains.n; ++j) {
                vpGroup.push_back(std::make_unique<KelAutoTempElement>());
                if (ax_CreateGroup(zChains.an[j], zChains.aap[j], nullptr, vpGroup.back()->GetAddress()) != 0)
                    KTP_RAISE(CG_RC_UVC, "ax_CreateBodyGroup");
            }
            // Allocated before the first Release, so that a failure here still finds the new
            // groups owned by vpGroup. No KTP_RAISE follows the releases.
            KutAutoPtr<AX_ELEMENT*> apzGroup;
            try {
                apzGroup.Allocate(static_cast<size_t>(nOther));
            } catch (KxuException&) {
                KTP_RAISE(CG_RC_ADD_NEW, "ax_calloc");
            }
            // Chain 0 has no group, so slots are shifted by one: with 3 chains, the groups of
            // chains 1 and 2 land in slots 0 and 1.
            for (size_t j = 0; j < vpGroup.size(); ++j)
                apzGroup[j] = vpGroup[j]->Release();
            *ppzOtherGroup = apzGroup.Detach();
        }
        if (pnOtherGroup != nullptr)
            *pnOtherGroup = nOther;
        st_HandOutFirst(&zChains, pnEdge, ppzEdge);
        return 0;
    });
}

int ax_GetConnectedEdgesFromBodyGroup2(AX_ELEMENT* pzGroup, int* pnEdge, AX_ELEMENT*** ppzEdge, int* pnOtherGroup,
                                       AX_ELEMENT*** ppzOtherGroup)
{
    return ax_GetConnectedEdgesFromBodyGroup2(pzGroup, CG_NO_LAST_OLD_ID, pnEdge, ppzEdge, pnOtherGroup,
                                              ppzOtherGroup);
}
