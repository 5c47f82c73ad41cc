/*
 * Stitching runs in two passes: first the end vertices of the given edges are merged, then edges
 * that have come to share both vertices are compared by curve and merged in pairs. The second pass
 * depends on the first, because edges are matched by the ids of the vertices they end in. Edges
 * are carried from one pass to the other as ids and looked up again, not as pointers. Arguments,
 * options and the shell condition are tested before the first change to the model.
 */
#include "vuq_topology/curve_projection/ax_StitchEdges3.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

const char* const NAME = "ax_StitchEdges3";

// Takes over an array handed out by a query: the elements are copied into a vector and the array
// is released, so callers have nothing to free. A null array gives an empty vector, whatever n
// says.
template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    std::vector<T> v;
    if (ap != nullptr)
        v.assign(ap, ap + n);
    // ax_free wants the address of a void pointer, and a T** does not convert to that, hence the
    // local copy.
    void* pv = ap;
    ax_free(&pv);
    return v;
}

std::vector<AX_ELEMENT*> st_FacesOf(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &n, &ap) != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    return st_Take(n, ap);
}

// The shells the faces of the edges lie in.
std::set<AX_ELEMENT*, KelCompareIdElementPtr> st_ShellsOf(const std::vector<AX_ELEMENT*>& vEdge)
{
    // A set, since neighbouring faces usually name the same shell and the caller goes by the
    // number of distinct shells.
    std::set<AX_ELEMENT*, KelCompareIdElementPtr> zShell;
    for (AX_ELEMENT* pzEdge : vEdge)
        for (AX_ELEMENT* pzFace : st_FacesOf(pzEdge)) {
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            if (ax_GetFaceRelatedShell(pzFace, &n, &ap) != 0)
                AX_RAISE("ax_GetFaceRelatedShell");
            for (AX_ELEMENT* pzShell : st_Take(n, ap))
                if (pzShell != nullptr)
                    zShell.insert(pzShell);
        }
    return zShell;
}

std::pair<AX_ELEMENT*, AX_ELEMENT*> st_VerticesOf(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        AX_RAISE("ax_GetEdgeVertices");
    return {pzStart, pzEnd};
}

} // namespace

int ax_StitchEdges3(int nEdge, AX_ELEMENT** apzEdge, int iOption1, int iOption2, int iOption3, int* pnOut,
                    AX_ELEMENT*** papzOut)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        // A null array is accepted when the count is 0; the passes below then find nothing to do
        // and the result is 0.
        if (nEdge < 0 || (nEdge > 0 && apzEdge == nullptr))
            return ax_Fail(NAME, 1, "NULL pointer");
        if (iOption1 != 1 || iOption2 != 0 || iOption3 != 0 || pnOut != nullptr || papzOut != nullptr)
            return AX_NOT_AVAILABLE(NAME);
        std::vector<AX_ELEMENT*> vEdge(apzEdge, apzEdge + nEdge);
        // Sorting brings repeated entries together for std::unique. An edge given twice would
        // otherwise land twice in its group and be merged with itself. The id order also decides
        // later which edge of a pair is kept.
        std::sort(vEdge.begin(), vEdge.end(), KelCompareIdElementPtr());
        vEdge.erase(std::unique(vEdge.begin(), vEdge.end()), vEdge.end());
        // Merge-shell flag 0 or 1 across shells (edges left apart, or the
        // shells merged) is not built; any other value merges the edges and
        // keeps the shells, as the duplicate-face cleaner stitches.
        const int iMergeShell = ax_GetFlagToMergeShellInStitchEdges(ax_GetModel());
        // The shells are gathered only for flag 0 or 1, as other values do not depend on them.
        if ((iMergeShell == 0 || iMergeShell == 1) && st_ShellsOf(vEdge).size() > 1)
            return AX_NOT_AVAILABLE(NAME);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double dTol = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0)
            AX_RAISE("ax_GetModelTolerance");

        // Vertices shared by several edges are collected once: the four sides of a closed square
        // have eight ends but give four vertices.
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> zVertex;
        for (AX_ELEMENT* pzEdge : vEdge) {
            const auto z = st_VerticesOf(pzEdge);
            for (AX_ELEMENT* pzVertex : {z.first, z.second})
                if (pzVertex != nullptr)
                    zVertex.insert(pzVertex);
        }
        // The ids are noted before the vertex merge edits the model, so that the second pass need
        // not rely on pointers obtained earlier.
        std::vector<int32_t> viEdgeId;
        for (AX_ELEMENT* pzEdge : vEdge)
            viEdgeId.push_back(KelCompareIdElementPtr::IdOf(pzEdge));
        const std::vector<AX_ELEMENT*> vVertex(zVertex.begin(), zVertex.end());
        // With fewer than two distinct vertices there is nothing to merge.
        if (vVertex.size() > 1 &&
            ax_MergeIdenticalVertices2(dTol, static_cast<int>(vVertex.size()), vVertex.data(), 0, 0) != 0)
            AX_RAISE("ax_MergeIdenticalVertices2");

        // Edges by their vertex pair, each group in id order.
        std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> zByVertices;
        for (int32_t iId : viEdgeId) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_ckegid(iId, &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_ckegid");
            // The ends are read again here because the merge may have replaced them; only now do
            // coincident edges report equal vertex ids.
            const auto z = st_VerticesOf(pzEdge);
            const int32_t i0 = KelCompareIdElementPtr::IdOf(z.first);
            const int32_t i1 = KelCompareIdElementPtr::IdOf(z.second);
            // Ordering the two ids makes the key independent of edge direction: an edge from
            // vertex 7 to 3 and one from 3 to 7 both go under (3, 7).
            zByVertices[{std::min(i0, i1), std::max(i0, i1)}].push_back(iId);
        }
        for (const auto& z : zByVertices) {
            const std::vector<int32_t>& v = z.second;
            // Marks edges already merged away, whose ids must not be looked up again, since a
            // failed lookup raises.
            std::vector<bool> vbGone(v.size(), false);
            for (size_t i = 0; i < v.size(); ++i) {
                if (vbGone[i])
                    continue;
                AX_ELEMENT* pzKept = nullptr;
                if (ax_ckegid(v[i], &pzKept) != 0 || pzKept == nullptr)
                    AX_RAISE("ax_ckegid");
                // Each kept edge is compared with the later ones of its group. For ids 4, 9, 12
                // where only 4 and 9 coincide, 9 merges into 4, 12 is left alone, and the outer
                // loop then skips 9 and finds no partner for 12.
                for (size_t j = i + 1; j < v.size(); ++j) {
                    if (vbGone[j])
                        continue;
                    AX_ELEMENT* pzOther = nullptr;
                    if (ax_ckegid(v[j], &pzOther) != 0 || pzOther == nullptr)
                        AX_RAISE("ax_ckegid");
                    NW_CURVE* pzCurveA = nullptr;
                    NW_CURVE* pzCurveB = nullptr;
                    if (ax_GetEdgeGeometryPtr(pzKept, &pzCurveA) != 0 || ax_GetEdgeGeometryPtr(pzOther, &pzCurveB) != 0)
                        AX_RAISE("ax_GetEdgeGeometryPtr");
                    int bSame = 0;
                    // Equal end vertices are not enough: two half circles can join the same two
                    // points along different curves, and such edges must stay separate.
                    if (gm_CheckDuplicateNbs2(adTol, dTol, pzCurveA, pzCurveB, &bSame) != 0)
                        AX_RAISE("gm_CheckDuplicateNbs2");
                    if (bSame == 0)
                        continue;
                    if (ax_mrgedg(pzKept, &pzOther) != 0)
                        AX_RAISE("ax_mrgedg");
                    vbGone[j] = true;
                }
            }
        }
        return 0;
    });
}
