/*
 * Turns loose edges into a network in which edges meet at shared vertices and duplicates are
 * merged. Identical vertices are merged first; then rounds of breaking edges at vertices, breaking
 * intersecting edges and merging identical edges run until no edge is reported as modified, or a
 * round limit is reached. Modify callbacks put the ids of changed edges into a set that feeds the
 * next round. KtpEdgeHistory follows every split, merge and deletion as a graph whose first nodes
 * are the input edges in order, and walking it at the end tells which directed edges each input
 * became.
 */
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"

#include "vuq_topology/wireframe_faces/st_UniteWireFrame.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/factory/ax_CollectVerticesFromEdges.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_IntersectionOptions.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_utility/KutAutoPtr.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <utility>

namespace vuq {
namespace unite {

int32_t st_GetElemIndex(AX_ELEMENT* pzElem)
{
    int32_t iId = 0;
    if (ax_getidx(pzElem, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// Appends exactly one node in either case, so node numbers follow the order of the calls. An edge
// whose id is already live gets a node without an edge that points to the first node p, with the
// direction relative to p: if p has 1 and the repeat comes with -1, the repeat stores -1. The
// result is true only for a new edge.
bool KtpEdgeHistory::AddEdge(AX_ELEMENT* pzEdge, int iDirection, int iGroup)
{
    return KXU_GUARD("KtpEdgeHistory::AddEdge", [&] {
        const int32_t iId = st_GetElemIndex(pzEdge);
        const int iNode = static_cast<int>(m_vNode.size());
        const auto it = m_zNodeOfId.find(iId);
        if (it == m_zNodeOfId.end()) {
            m_vNode.push_back({iGroup, pzEdge, iDirection, {}});
            // m_zNodeOfId and m_zLive are inverse maps, id to node and node to id; they must
            // change together, as Leave also does.
            m_zNodeOfId.emplace(iId, iNode);
            m_zLive.emplace(iNode, iId);
            return true;
        }
        const int p = it->second;
        m_vNode.push_back({iGroup, nullptr, iDirection == m_vNode[static_cast<size_t>(p)].iDirection ? 1 : -1, {p}});
        return false;
    });
}

// Takes the node out of both maps and drops its edge, but keeps the node so that the other indices
// stay valid. The id comes from m_zLive and not from the edge, which may already be deleted, as in
// st_RemoveInvalidOpenEdge. For a node that is not live the maps stay as they are.
void KtpEdgeHistory::Leave(int iNode)
{
    Node& z = m_vNode.at(static_cast<size_t>(iNode));
    const auto it = m_zLive.find(iNode);
    if (it != m_zLive.end()) {
        m_zNodeOfId.erase(it->second);
        m_zLive.erase(it);
    }
    z.pzEdge = nullptr;
}

// Turns a live node into a parent of the pieces its edge was broken into. The pieces must be
// listed in order along the old edge and run in its direction, because they are added with
// direction 1 and CollectResult relies on their order. An empty list leaves a node that yields no
// edges.
void KtpEdgeHistory::ReplaceEdge(int iNode, const std::vector<AX_ELEMENT*>& vpzEdge)
{
    KXU_GUARD("KtpEdgeHistory::ReplaceEdge", [&] {
        if (vpzEdge.size() == 1 && vpzEdge[0] == At(iNode).pzEdge)
            return;
        // The group is copied by value because AddEdge grows m_vNode and could invalidate a
        // reference to the node; the last step indexes the vector again for the same reason.
        const int iGroup = At(iNode).iGroup;
        // The node leaves the maps first, so that no new edge can meet its id.
        Leave(iNode);
        std::vector<int> viChild;
        for (AX_ELEMENT* pzEdge : vpzEdge) {
            // AddEdge appends at the end, so the size before the call is the child's index.
            const int iChild = static_cast<int>(m_vNode.size());
            const bool bIsNew = AddEdge(pzEdge, 1, iGroup);
            // The old edge may itself be one of the pieces: its id was released above, so it
            // counts as new. A piece that is still live under another node fails here.
            AX_CHECK(bIsNew);
            viChild.push_back(iChild);
        }
        m_vNode[static_cast<size_t>(iNode)].viChild = std::move(viChild);
    });
}

// Makes iNode an alias of jNode, with iDirection telling how the two edges run relative to each
// other. The node's former direction is overwritten, which fits live nodes that carry 1, as those
// added in this code do. jNode also takes over the group bits, so an edge merged from both groups
// is found by either selector.
void KtpEdgeHistory::MergeInto(int iNode, int jNode, int iDirection)
{
    Leave(iNode);
    Node& z = m_vNode.at(static_cast<size_t>(iNode));
    z.iDirection = iDirection;
    z.viChild.assign(1, jNode);
    m_vNode.at(static_cast<size_t>(jNode)).iGroup |= z.iGroup;
}

// The node remains without edge and children, so an input edge that was deleted yields an empty
// result while its index still exists.
void KtpEdgeHistory::Remove(int iNode)
{
    Leave(iNode);
    Node& z = m_vNode.at(static_cast<size_t>(iNode));
    z.iDirection = 1;
    z.viChild.clear();
}

// Gathers the vertices of live edges whose group shares a bit with iSelector. If no edge matches,
// the count is 0 and the array null; otherwise the caller frees the array with ax_free.
void KtpEdgeHistory::CollectVertex(int iSelector, int* pnVertex, AX_ELEMENT*** papzVertex) const
{
    KXU_GUARD("CollectVertex", [&] {
        AX_CHECK(pnVertex && papzVertex);
        *pnVertex = 0;
        *papzVertex = nullptr;
        std::vector<AX_ELEMENT*> vEdge;
        for (const auto& z : m_zLive) {
            const Node& zNode = At(z.first);
            if ((zNode.iGroup & iSelector) != 0)
                vEdge.push_back(zNode.pzEdge);
        }
        if (vEdge.empty())
            return;
        if (ax_CollectVerticesFromEdges(static_cast<int>(vEdge.size()), vEdge.data(), pnVertex, papzVertex) != 0)
            AX_RAISE("ax_CollectVerticesFromEdges");
    });
}

// Returns a snapshot, so callers can merge or remove nodes while they loop over it.
std::vector<int> KtpEdgeHistory::GetCurrentNodes() const
{
    std::vector<int> v;
    v.reserve(m_zLive.size());
    for (const auto& z : m_zLive)
        v.push_back(z.first);
    return v;
}

// Walks from a node down to the live edges and multiplies the directions on the way. A node with
// direction -1 and children P, Q gives Q-, P-: both signs flip and the order turns round.
void KtpEdgeHistory::CollectResult(int iNode, int iSign, std::vector<KtpDirectedEdge>& vResult) const
{
    const Node& z = At(iNode);
    const int iSignHere = iSign * z.iDirection;
    if (z.pzEdge != nullptr) {
        vResult.emplace_back(z.pzEdge, iSignHere);
        return;
    }
    std::vector<KtpDirectedEdge> v;
    for (int iChild : z.viChild)
        CollectResult(iChild, iSignHere, v);
    // Each level reverses only for its own direction, since the levels above reverse again for
    // theirs. Two nested -1 nodes thus restore both order and sign.
    if (z.iDirection == -1)
        std::reverse(v.begin(), v.end());
    vResult.insert(vResult.end(), v.begin(), v.end());
}

int st_IsDegenEdge(AX_ELEMENT* pzEdge, int* pbDegen)
{
    return KXU_GUARD_RC("st_IsDegenEdge", 99, [&] {
        *pbDegen = 0;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        // Only a flag value of 1 counts as degenerate.
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        *pbDegen = iDegen == 1 ? 1 : 0;
        return 0;
    });
}

namespace {

// A non-degenerate edge from a vertex back to itself whose curve is open and
// shorter than twice the tolerance is deleted.
int st_RemoveInvalidOpenEdge(const double adTol[3], double dTol, KtpEdgeHistory& zHistory, int iNode)
{
    return KXU_GUARD_RC("st_RemoveInvalidOpenEdge", 99, [&] {
        AX_ELEMENT* pzEdge = zHistory.At(iNode).pzEdge;
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            AX_RAISE("ax_GetCurveDegenFlag");
        // A degenerate edge may start and end at the same vertex, so it is left alone.
        if (iDegen == 1)
            return 0;
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        if (pzStart == nullptr || pzStart != pzEnd)
            return 0;
        NW_CURVE* pzNurbs = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzNurbs) != 0 || pzNurbs == nullptr)
            AX_RAISE("ax_GetCurveGeometryPtr");
        // 0 means open in the test below; the start value -1 keeps an unset result from being
        // taken for open. A closed curve is kept however short it is.
        int iOpen = -1;
        if (gm_CheckNbcOpnCls(adTol, dTol, pzNurbs, &iOpen) != 0)
            AX_RAISE("gm_CheckNbcOpnCls");
        if (iOpen != 0)
            return 0;
        int bShort = 0;
        // With dTol 0.01 the limit is 0.02.
        if (gm_IsShortCurve(adTol, 2.0 * dTol, pzNurbs, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
            AX_RAISE("gm_IsShortCurve");
        if (!bShort)
            return 0;
        // The history follows the model: only a deleted edge leaves it.
        if (ax_dlegal(pzEdge) != 0)
            AX_RAISE("ax_dlegal");
        zHistory.Remove(iNode);
        return 0;
    });
}

// +1 identical in the same direction, -1 in opposite directions, 0 not.
int st_IsIdenticalEdgePair(const double adTol[3], double dTol, AX_ELEMENT* pzA, AX_ELEMENT* pzB)
{
    static const char* const acName = "st_IsIdenticalEdgePair";
    AX_ELEMENT *pzA0 = nullptr, *pzA1 = nullptr, *pzB0 = nullptr, *pzB1 = nullptr;
    if (ax_GetEdgeVertices(pzA, &pzA0, &pzA1) != 0 || ax_GetEdgeVertices(pzB, &pzB0, &pzB1) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    int r = 0;
    // Vertices are compared by pointer, so two edges can match only after their coinciding end
    // vertices have been merged.
    if (pzA0 == pzB0 && pzA1 == pzB1)
        r = 1;
    else if (pzA0 == pzB1 && pzB0 == pzA1)
        r = -1;
    else
        return 0;
    NW_CURVE* pzCurveA = nullptr;
    NW_CURVE* pzCurveB = nullptr;
    if (ax_GetEdgeGeometryPtr(pzA, &pzCurveA) != 0 || ax_GetEdgeGeometryPtr(pzB, &pzCurveB) != 0)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    int bDuplicate = 0;
    if (const int iRc = gm_CheckDuplicateNbs2(adTol, dTol, pzCurveA, pzCurveB, &bDuplicate)) {
        // A failed comparison counts as not identical, which keeps both edges.
        ax_Warn(acName, iRc, "gm_CheckDuplicateNbs2");
        return 0;
    }
    if (!bDuplicate)
        return 0;
    // The vertices match as pairs, so if one edge is open the other is too, and r already holds
    // the direction.
    if (pzA0 != pzA1 && pzB0 != pzB1)
        return r;
    // Closed edges: the vertices cannot tell the direction.
    int iDirection = r;
    if (const int iRc = ax_Check2EdgeDirection4Merge(pzA, pzB, &iDirection, nullptr, nullptr, nullptr, nullptr)) {
        ax_Warn(acName, iRc, "ax_Check2EdgeDirection4Merge");
        return r;
    }
    // A 0 from the direction check must not be passed on, since the caller would read it as not
    // identical; r, which is 1 for closed edges, is used instead.
    return iDirection != 0 ? iDirection : r;
}

int st_MergeIdenticalEdges(const double adTol[3], double dTol, KtpEdgeHistory& zHistory)
{
    static const char* const acName = "st_MergeIdenticalEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Edges grouped by their vertex pair, the smaller id first.
        std::map<std::pair<int32_t, int32_t>, std::vector<int>> zByVertices;
        for (int iNode : zHistory.GetCurrentNodes()) {
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            if (ax_GetEdgeVertices(zHistory.At(iNode).pzEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            const int32_t i0 = KelCompareIdElementPtr::IdOf(pzStart);
            const int32_t i1 = KelCompareIdElementPtr::IdOf(pzEnd);
            // Ordering the two ids puts opposite edges in the same bucket: vertices 7 to 3 and 3
            // to 7 both get the key {3, 7}. Only edges within a bucket are compared.
            zByVertices[{std::min(i0, i1), std::max(i0, i1)}].push_back(iNode);
        }
        for (const auto& z : zByVertices) {
            const std::vector<int>& v = z.second;
            std::vector<bool> vbGone(v.size(), false);
            // Edge i is merged into a later edge j, which stays a candidate for its own turn. With
            // three identical edges a, b, c, a goes into b, then b into c; CollectResult follows
            // the chain and multiplies the directions.
            for (size_t i = 0; i < v.size(); ++i) {
                for (size_t j = i + 1; j < v.size(); ++j) {
                    if (vbGone[j])
                        continue;
                    AX_ELEMENT* pzI = zHistory.At(v[i]).pzEdge;
                    AX_ELEMENT* pzJ = zHistory.At(v[j]).pzEdge;
                    const int r = st_IsIdenticalEdgePair(adTol, dTol, pzI, pzJ);
                    if (r == 0)
                        continue;
                    // The history changes only when the model did.
                    if (const int iRc = ax_mrgedg(pzJ, &pzI)) {
                        ax_Warn(acName, iRc, "ax_mrgedg");
                        // After a failed merge edge i keeps its node and is not tried against
                        // further edges; the loop goes on with the next i.
                        break;
                    }
                    zHistory.MergeInto(v[i], v[j], r);
                    vbGone[i] = true;
                    break;
                }
            }
        }
        return 0;
    });
}

// Kind 3: the edge itself; kind 2: the edge of the curve.
constexpr int MAX_ITERATION = 100;

// Shared body of both entry points; nEdge1 is 0 for a single group. A null pvResult skips only the
// result, while the edges in the model are changed all the same.
int st_UniteWireFrame(const double adTol[3], double dTolerance, int nEdge0, AX_ELEMENT** apzEdge0, int nEdge1,
                      AX_ELEMENT** apzEdge1, NF_SURFACE* pzSurface, int iMode, KtpUniteResult* pvResult)
{
    static const char* const acName = "st_UniteWireFrame";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Both scope objects are created before the switches and model tolerances are changed, so
        // they enclose those changes on every way out.
        KevAutoRestoreTolerance zTolerance(true);
        gmIntersectionOptionsScope zOptions;
        gm_SetIntersectionSwitches(1, 1, 1, 0, 0);

        _AX_MODEL* pzModel = ax_GetModel();
        double dTol = dTolerance;
        // If adTol[1] is the larger value, the model keeps its tolerance and dTol is read from it;
        // otherwise dTolerance is used and written to the model. With adTol[1] 0.001 and
        // dTolerance 0.01, dTol is 0.01 and the model is set to match.
        if (adTol[1] > dTolerance) {
            if (ax_GetModelTolerance(pzModel, 0, &dTol) != 0)
                AX_RAISE("ax_GetModelTolerance");
        } else if (ax_SetModelTolerance(pzModel, 0, dTolerance) != 0 ||
                   ax_SetModelTolerance(pzModel, 5, dTolerance) != 0) {
            AX_RAISE("ax_SetModelTolerance");
        }

        // The position in vEdge is also the history node and the index in pvResult, so the order
        // must not change after this.
        std::vector<AX_ELEMENT*> vEdge(apzEdge0, apzEdge0 + nEdge0);
        if (nEdge1 > 0)
            vEdge.insert(vEdge.end(), apzEdge1, apzEdge1 + nEdge1);
        {
            int nVertex = 0;
            AX_ELEMENT** apzVertex = nullptr;
            if (ax_CollectVerticesFromEdges(static_cast<int>(vEdge.size()), vEdge.data(), &nVertex, &apzVertex) != 0)
                AX_RAISE("ax_CollectVerticesFromEdges");
            std::vector<AX_ELEMENT*> vVertex;
            for (int i = 0; i < nVertex; ++i)
                if (apzVertex[i] != nullptr)
                    vVertex.push_back(apzVertex[i]);
            void* pv = apzVertex;
            ax_free(&pv);
            // This comes before the callbacks are set; no change is lost by that, since all input
            // edges are entered as modified below.
            if (!vVertex.empty() &&
                ax_MergeIdenticalVertices(dTol, static_cast<int>(vVertex.size()), vVertex.data(), 0) != 0)
                AX_RAISE("ax_MergeIdenticalVertices");
        }

        // The callbacks hold a pointer to this set, so it is declared before zCallBack and
        // outlives it even when the function is left early.
        std::set<int32_t> zModified;
        KacElementModifyCallBack zCallBack;
        zCallBack.Set(AX_MODIFY_KIND_CURVE, st_CollectModifiedEdgeIdFromCurve, &zModified);
        zCallBack.Set(AX_MODIFY_KIND_EDGE, st_CollectModifiedEdgeId, &zModified);

        KtpEdgeHistory zHistory;
        const bool bTwoGroups = nEdge1 > 0;
        for (size_t i = 0; i < vEdge.size(); ++i) {
            // With 2 and 3 edges, indices 0 and 1 belong to the first group and 2 to 4 to the
            // second.
            const int iGroup = !bTwoGroups ? GROUP_BOTH : (static_cast<int>(i) < nEdge0 ? GROUP_FIRST : GROUP_SECOND);
            zHistory.AddEdge(vEdge[i], 1, iGroup);
            // Entering every input edge makes the first round test all of them for intersections.
            zModified.insert(st_GetElemIndex(vEdge[i]));
        }

        if (iMode != 0) {
            int nVertex = 0;
            AX_ELEMENT** apzVertex = nullptr;
            zHistory.CollectVertex(GROUP_BOTH, &nVertex, &apzVertex);
            // Ids are kept instead of pointers, because fitting at one vertex may remove another;
            // st_FitEdgeTermsAtVertices looks each id up again.
            std::set<int32_t> zVertexId;
            for (int i = 0; i < nVertex; ++i)
                if (apzVertex[i] != nullptr)
                    zVertexId.insert(st_GetElemIndex(apzVertex[i]));
            void* pv = apzVertex;
            ax_free(&pv);
            st_FitEdgeTermsAtVertices(adTol, iMode, zVertexId);
        }

        bool bSettled = false;
        // The first round always has work, so input that needs no change settles in the second.
        for (int iIteration = 0; iIteration < MAX_ITERATION && !bSettled; ++iIteration) {
            if (st_BreakEdgesByVertex(adTol, dTol, bTwoGroups, iMode, zHistory) != 0)
                AX_RAISE("st_BreakEdgesByVertex");
            if (st_MergeIdenticalEdges(adTol, dTol, zHistory) != 0)
                AX_RAISE("st_MergeIdenticalEdges");
            // Tested after the vertex breaks and merges, because those can report modified edges
            // as well.
            if (zModified.empty()) {
                bSettled = true;
                break;
            }
            std::set<int32_t> zWork;
            // The swap empties zModified, so edges changed while zWork is processed are collected
            // for the next round and zWork itself stays fixed.
            zWork.swap(zModified);
            if (st_BreakIntersectingEdges(adTol, dTol, iMode, zWork, zHistory, pzSurface) != 0)
                AX_RAISE("st_BreakIntersectingEdges");
            if (st_MergeIdenticalEdges(adTol, dTol, zHistory) != 0)
                AX_RAISE("st_MergeIdenticalEdges");
        }
        // Reaching the limit is not an error: the state after the last round is returned with code
        // 0.
        if (!bSettled)
            ax_Warn(acName, 100, "Over maximum iteration");
        zCallBack.Clear();

        if (pvResult != nullptr) {
            pvResult->clear();
            // Every input edge gets an entry, possibly an empty one. If edge 0 was split into P
            // and Q and edge 1 was merged into P's node with -1, the entries are P+, Q+ and P-.
            for (size_t i = 0; i < vEdge.size(); ++i) {
                pvResult->emplace_back();
                zHistory.CollectResult(static_cast<int>(i), 1, pvResult->back());
            }
        }
        return 0;
    });
}

} // namespace

// Modify callback: pData must be the std::set<int32_t> given to Set, since the cast cannot check
// it. An edge changed several times is stored once.
int st_CollectModifiedEdgeId(AX_ELEMENT* pzEdge, void* pData)
{
    return KXU_GUARD_RC("st_CollectModifiedEdgeId", 99, [&] {
        auto* pzModifiedEdgeIdSet = static_cast<std::set<int32_t>*>(pData);
        AX_CHECK(pzModifiedEdgeIdSet);
        pzModifiedEdgeIdSet->insert(st_GetElemIndex(pzEdge));
        return 0;
    });
}

int st_CollectModifiedEdgeIdFromCurve(AX_ELEMENT* pzCurve, void* pData)
{
    return KXU_GUARD_RC("st_CollectModifiedEdgeIdFromCurve", 99, [&] {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetCurveEdge(pzCurve, &pzEdge) != 0)
            AX_RAISE("ax_GetCurveEdge");
        // A curve that belongs to no edge has nothing to record and is not an error.
        if (pzEdge == nullptr)
            return 0;
        return st_CollectModifiedEdgeId(pzEdge, pData);
    });
}

// Checks every live edge; a failure at one edge is warned about and the others are still handled,
// so the loop itself reports no error.
int st_RemoveInvalidOpenEdges(const double adTol[3], double dTol, KtpEdgeHistory& zHistory)
{
    return KXU_GUARD_RC("st_RemoveInvalidOpenEdges", 99, [&] {
        for (int iNode : zHistory.GetCurrentNodes())
            if (const int iRc = st_RemoveInvalidOpenEdge(adTol, dTol, zHistory, iNode))
                ax_Warn("st_RemoveInvalidOpenEdges", iRc, "st_RemoveInvalidOpenEdge");
        return 0;
    });
}

void st_FitEdgeTermsAtVertices(const double adTol[3], int iMode, const std::set<int32_t>& zVertexId)
{
    const int bKeepDirection = iMode == 1 ? 1 : 0;
    for (int32_t iId : zVertexId) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_ckvxid(iId, &pzVertex) != 0 || pzVertex == nullptr) {
            // A vertex that no longer exists is expected here, so the error left by the lookup is
            // cleared and the id skipped.
            erClear();
            continue;
        }
        if (const int iRc = hl_FitEdgeTermsToVertex3(adTol, pzVertex, 0, 0, 1, 0, 0, 0, 0, bKeepDirection))
            ax_Warn("st_FitEdgeTermsAtVertices", iRc, "hl_FitEdgeTermsToVertex3");
    }
}

} // namespace unite
} // namespace vuq

int ax_UniteWireFrame(const double adTol[3], double dTolerance, int nEdgeIn, AX_ELEMENT** apzEdgeIn,
                      NF_SURFACE* pzSurface, int iMode, KtpUniteResult* pvResult)
{
    return KXU_GUARD_RC("ax_UniteWireFrame", 99, [&] {
        AX_CHECK(nEdgeIn > 0);
        AX_CHECK(apzEdgeIn != 0);
        AX_CHECK(adTol != nullptr);
        // The empty second group makes every edge GROUP_BOTH, so all edges are treated alike.
        if (vuq::unite::st_UniteWireFrame(adTol, dTolerance, nEdgeIn, apzEdgeIn, 0, nullptr, pzSurface, iMode,
                                          pvResult) != 0)
            AX_RAISE("st_UniteWireFrame");
        return 0;
    });
}

int ax_UniteWireFrameOf2Groups(const double adTol[3], double dTolerance, int nEdgeIn0, AX_ELEMENT** apzEdgeIn0,
                               int nEdgeIn1, AX_ELEMENT** apzEdgeIn1, NF_SURFACE* pzSurface, int iMode,
                               KtpUniteResult* pvResult)
{
    return KXU_GUARD_RC("ax_UniteWireFrameOf2Groups", 99, [&] {
        // Both counts must be positive, because st_UniteWireFrame recognises two groups by nEdge1
        // > 0 and would treat an empty second group as the single-group case.
        AX_CHECK(nEdgeIn0 > 0 && nEdgeIn1 > 0);
        AX_CHECK(apzEdgeIn0 != 0 && apzEdgeIn1 != 0);
        AX_CHECK(adTol != nullptr);
        if (vuq::unite::st_UniteWireFrame(adTol, dTolerance, nEdgeIn0, apzEdgeIn0, nEdgeIn1, apzEdgeIn1, pzSurface,
                                          iMode, pvResult) != 0)
            AX_RAISE("st_UniteWireFrame");
        return 0;
    });
}
