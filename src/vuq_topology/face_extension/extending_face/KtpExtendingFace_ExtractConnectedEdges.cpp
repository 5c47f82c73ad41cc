/*
 * Turns the separate SSI edges of an extending face into one connected group and hands back that
 * group's edge sequences. The edges are broken at each other's vertices and, with a positive
 * tolerance, rid of short and duplicate pieces; what remains is grouped by connection on the
 * face's surface, far groups are dropped, and the others are joined by new edges until one group
 * is left. Breaking and merging change which edges exist, so the list is read from the face again
 * after these passes, and edges in between are tracked by id.
 */
#include "vuq_topology/face_extension/extending_face/KtpExtendingFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CreateBodyGroup.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceEdgeGroup.h"
#include "vuq_topology/face_extension/extending_face/st_ExtendingFaceSupport.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/wireframe_faces/KtpDisjointSet.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>

namespace vuq {

namespace {

// Keeps "there is nothing to trim with" apart from 99, which the guard returns for a failure.
const int RC_NO_EDGE = -1;

// "no intersection edge": logged, the stack emptied; the face gives up.
int st_NoIntersectionEdge(const char* acName)
{
    KxuErrorLog::ErrorClear(acName, -1, "no intersection edge", __FILE__, __LINE__);
    return RC_NO_EDGE;
}

std::vector<AX_ELEMENT*> st_Vertices(std::vector<AX_ELEMENT*>& vpzEdge)
{
    return st_Collect("ax_CollectVerticesRelatedToEdges", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectVerticesRelatedToEdges(static_cast<int>(vpzEdge.size()), vpzEdge.data(), pn, papz);
    });
}

// The edges with the ids that still exist.
std::vector<AX_ELEMENT*> st_Surviving(const std::vector<int32_t>& viId)
{
    // Keeps the order of the ids; the result is shorter than the input, or empty, when elements
    // have gone.
    std::vector<AX_ELEMENT*> v;
    for (int32_t iId : viId)
        if (AX_ELEMENT* pzEdge = st_FindEdge(iId))
            v.push_back(pzEdge);
    return v;
}

// Taken before a step that may delete elements: a pointer could then dangle, while a lookup by id
// simply finds nothing.
std::vector<int32_t> st_Ids(const std::vector<AX_ELEMENT*>& vpz)
{
    std::vector<int32_t> v;
    for (AX_ELEMENT* pz : vpz)
        v.push_back(KelCompareIdElementPtr::IdOf(pz));
    return v;
}

} // namespace

// Returns 0 with the chain, -1 when no intersection edge is left and 99 on failure. The flag
// pbNoSSI becomes 1 only when the face has no SSI edges at the start or after the first break; the
// later -1 exits leave it 0. Both pbNoSSI and pvpzConnectingEdge may be null.
int KtpExtendingFace::ExtractConnectedEdges(const double adTol[3], double dTol, std::vector<KtpEdgeSequence>* pvzEdgeSeq,
                                            std::vector<AX_ELEMENT*>* pvpzConnectingEdge, unsigned* pbNoSSI) const
{
    static const char* const NAME = "KtpExtendingFace::ExtractConnectedEdges";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pvzEdgeSeq != 0);
        // Stands ahead of the tolerance change below, so its scope covers every way out, early
        // returns and raises included.
        KevAutoRestoreTolerance zRestore(true);
        if (pbNoSSI != nullptr)
            *pbNoSSI = 0;

        std::vector<AX_ELEMENT*> vpzSSI;
        GetSSIEdges(&vpzSSI);
        if (vpzSSI.empty()) {
            if (pbNoSSI != nullptr)
                *pbNoSSI = 1;
            // Having no SSI edges at all is an ordinary answer and leaves no log record, unlike
            // the exits through st_NoIntersectionEdge.
            return RC_NO_EDGE;
        }

        // Every SSI edge is broken where another one ends on it.
        std::vector<AX_ELEMENT*> vpzVertex = st_Vertices(vpzSSI);
        if (ax_BreakEdgeByVertexAll2(dTol, static_cast<int>(vpzSSI.size()), vpzSSI.data(),
                                     static_cast<int>(vpzVertex.size()), vpzVertex.data(), 0, 0, 1, nullptr,
                                     nullptr) != 0)
            AX_RAISE("ax_BreakEdgeByVertexAll2");
        // The break was given no output list and may have replaced edges by their pieces, so the
        // pointers held so far can't be relied on.
        GetSSIEdges(&vpzSSI);
        if (vpzSSI.empty()) {
            if (pbNoSSI != nullptr)
                *pbNoSSI = 1;
            return st_NoIntersectionEdge(NAME);
        }

        // With a tolerance of 0 this cleaning is skipped and the edges go into the grouping as the
        // first break left them.
        if (dTol > 0.0) {
            // The short-edge removal and the edge merge below are passed no distance, so dTol can
            // reach them only through the model.
            if (ax_SetModelTolerance(ax_GetModel(), 5, dTol) != 0)
                AX_RAISE("ax_SetModelTolerance");
            vpzVertex = st_Vertices(vpzSSI);
            // Unlike the first pass, this one returns the resulting edges, and exactly those are
            // cleaned below.
            std::vector<AX_ELEMENT*> vpzBroken = st_Collect("ax_BreakEdgeByVertexAll2", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_BreakEdgeByVertexAll2(dTol, static_cast<int>(vpzSSI.size()), vpzSSI.data(),
                                                static_cast<int>(vpzVertex.size()), vpzVertex.data(), 0, 0, 0, pn,
                                                papz);
            });
            if (vpzBroken.empty())
                return st_NoIntersectionEdge(NAME);
            // A removal may join a neighbour away: each edge is asked for by id.
            std::vector<int32_t> viSurvivor;
            for (int32_t iId : st_Ids(vpzBroken)) {
                AX_ELEMENT* pzEdge = st_FindEdge(iId);
                if (pzEdge == nullptr)
                    continue;
                // The call gets the address of the pointer; a null left there means the edge was
                // removed, and its id is then not kept.
                if (ax_DeleteOneShortEdge2(&pzEdge, 1, 1, 0, 0, 1) != 0)
                    AX_RAISE("ax_DeleteOneShortEdge2");
                if (pzEdge != nullptr)
                    viSurvivor.push_back(iId);
            }
            // An edge that outlived its own turn may still have vanished in a later one, hence the
            // second lookup.
            std::vector<AX_ELEMENT*> vpzSurvivor = st_Surviving(viSurvivor);
            std::vector<AX_ELEMENT*> vpzSurvivorVertex = st_Vertices(vpzSurvivor);
            if (ax_MergeIdenticalVertices(dTol, static_cast<int>(vpzSurvivorVertex.size()), vpzSurvivorVertex.data(),
                                          0) != 0)
                AX_RAISE("ax_MergeIdenticalVertices");
            // Merging vertices can change the edges as well, so the same ids are looked up once
            // more before the edges are compared.
            vpzSurvivor = st_Surviving(viSurvivor);
            if (ax_MergeIdenticalEdges2(static_cast<int>(vpzSurvivor.size()), vpzSurvivor.data(), 2, 1, 1, 0, 0) != 0)
                AX_RAISE("ax_MergeIdenticalEdges2");
            GetSSIEdges(&vpzSSI);
            if (vpzSSI.empty())
                return st_NoIntersectionEdge(NAME);
        }

        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(m_pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const int nSSI = static_cast<int>(vpzSSI.size());
        KtpDisjointSet zSets(nSSI);
        // Connection spreads through the sets: if edge 0 touches 1 and 1 touches 2, the pair (0,
        // 2) fails by itself, yet (1, 2) puts all three in one group. Pairs already in one group
        // skip the geometric test.
        for (int j = 0; j < nSSI; ++j)
            for (int k = j + 1; k < nSSI; ++k)
                if (!zSets.IsSameGroup(j, k) && st_IsConnectedEdges(vpzSSI[j], vpzSSI[k], pzSurface))
                    zSets.Unite(j, k);
        std::vector<std::vector<int>> vviGroup;
        zSets.GetGroups(vviGroup);

        // The group attributes live while this method runs.
        std::vector<std::unique_ptr<KelAutoTempElement>> vzHeld;
        // Bare pointers to the elements held in vzHeld, index for index. The holders sit behind
        // unique_ptr so that growth of the vector doesn't move them.
        std::vector<AX_ELEMENT*> vpzGroup;
        for (const std::vector<int>& viMember : vviGroup) {
            std::vector<AX_ELEMENT*> vpzMember;
            for (int i : viMember)
                vpzMember.push_back(vpzSSI[static_cast<size_t>(i)]);
            vzHeld.push_back(std::make_unique<KelAutoTempElement>());
            if (ax_CreateGroup(static_cast<int>(vpzMember.size()), vpzMember.data(), nullptr,
                               vzHeld.back()->GetAddress()) != 0 ||
                vzHeld.back()->Get() == nullptr)
                AX_RAISE("ax_CreateBodyGroup");
            vpzGroup.push_back(vzHeld.back()->Get());
        }
        const int nGroup = static_cast<int>(vpzGroup.size());

        int nPnt = 0;
        double(*azPnt)[3] = nullptr;
        GetSamplePointOnEdges(&nPnt, &azPnt);
        exface::AxBlock<double[3]> zPnt;
        zPnt.p = azPnt;
        // The call returns just a status, so the distances stay with the group element. This must
        // be done for every group before st_SkipFarEdgeGroup, which isn't given the sample points.
        for (AX_ELEMENT* pzGroup : vpzGroup)
            if (st_CalcExtendDistanceToEdgeGroup(pzGroup, nPnt, zPnt.p) != 0)
                AX_RAISE("st_CalcExtendDistanceToEdgeGroup");
        std::vector<bool> vbSkip(static_cast<size_t>(nGroup), false);
        st_SkipFarEdgeGroup(dTol, nGroup, vpzGroup.data(), &vbSkip);
        // Holds positions in vpzGroup, not element ids. A skipped group is merely left out here;
        // its edges stay in the body.
        std::vector<int32_t> viEdgeGroup;
        for (int i = 0; i < nGroup; ++i)
            if (!vbSkip[static_cast<size_t>(i)])
                viEdgeGroup.push_back(i);

        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(m_pzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        int iMaxId = 0;
        if (ax_MaxAttrIdOwner(pzBody, &iMaxId) != 0)
            AX_RAISE("ax_MaxAttrIdOwner");
        // Starts empty and gathers the connecting edges made by the joins, which are read back
        // from it at the end. Its id is one above the highest found, so 8 when that is 7.
        KelAutoTempElement zOutGroup;
        if (ax_CreateBodyGroup2(iMaxId + 1, pzBody, 0, nullptr, nullptr, zOutGroup.GetAddress()) != 0 ||
            zOutGroup.Get() == nullptr)
            AX_RAISE("ax_CreateBodyGroup2");

        // Each join leaves one group fewer; the bound only guards the loop.
        const size_t nJoinLimit = viEdgeGroup.size() + 1;
        // Three groups need two joins, 3 to 2 to 1, within a limit of 4. A single group needs
        // none, and zOutGroup then stays empty.
        for (size_t iJoin = 0; viEdgeGroup.size() >= 2 && iJoin < nJoinLimit; ++iJoin)
            if (st_InsertOneEdgeToConnectSeq(adTol, pzSurface, vpzGroup.data(), &viEdgeGroup, zOutGroup.Get()) != 0)
                AX_RAISE("st_InsertOneEdgeToConnectSeq");
        // Fails when the joins stalled with several groups left and also when every group was
        // skipped; the access to element 0 below relies on it.
        AX_CHECK(viEdgeGroup.size() == 1);

        // Both results are built in locals and moved out last, so a raise leaves the caller's
        // lists as they were.
        std::vector<KtpEdgeSequence> vzSeq;
        if (st_GetEdgeGroupEdgeSequence(vpzGroup[static_cast<size_t>(viEdgeGroup[0])], &vzSeq) != 0)
            AX_RAISE("st_GetEdgeGroupEdgeSequence");
        std::vector<AX_ELEMENT*> vpzConnecting;
        if (pvpzConnectingEdge != nullptr && st_GetEdgeGroupEdges(zOutGroup.Get(), &vpzConnecting) != 0)
            AX_RAISE("st_GetEdgeGroupEdges");
        *pvzEdgeSeq = std::move(vzSeq);
        if (pvpzConnectingEdge != nullptr)
            *pvpzConnectingEdge = std::move(vpzConnecting);
        return 0;
    });
}

} // namespace vuq
