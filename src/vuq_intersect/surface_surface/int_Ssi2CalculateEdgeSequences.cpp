/*
 * Turns a loose set of edges, whose vertices carry uv positions on pzDivSurf, into long edge
 * sequences. Vertices close in uv are joined, edges are broken at vertices and edges with the same
 * two ends become one; edges inside the intersection then go, and vertices that meet in space are
 * joined. Edges and vertices refer to each other, so a merge changes the shared graph in place and
 * the lists passed between stages are only handles to it. The stages depend on their order: the
 * vertices matching the boundary points must be known before the 3D merge, which prefers them as
 * survivors.
 */
#include "vuq_intersect/surface_surface/int_Ssi2CalculateEdgeSequences.h"

#include "vuq_intersect/surface_surface/st_BreakEdgesByVertices.h"
#include "vuq_intersect/surface_surface/st_ClassifyEdgeToLongSequences.h"
#include "vuq_intersect/surface_surface/st_KitSsi2Call.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_uv/ax_ClassifyPointsByCod.h"
#include "vuq_uv/uv_repair/ax_IsCoincidentUv.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include <cinttypes>
#include <cstdio>
#include <limits>
#include <unordered_set>

using namespace vuq;

namespace {

// Above this many edges st_MergeGraph reports its input size at debug level 3 and up; 1000 itself
// stays silent. The result does not depend on it.
const int ST_MANY_EDGES = 1000;

// No root is taken, so callers must compare with a squared tolerance: (0, 0) and (3, 4) give 25.
double st_SquaredUvDistance(const double* a, const double* b)
{
    const double du = a[0] - b[0];
    const double dv = a[1] - b[1];
    return du * du + dv * dv;
}

// A failing call is raised under acName, the stage that asked, not under the name of this helper.
bool st_IsCoincident(const char* acName, const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, const double* adA,
                     const double* adB)
{
    int bCoincident = 0;
    const int iRc = ax_IsCoincidentUv(zOption.m_adTol, zOption.m_dTol, pzDivSurf, adA, adB, &bCoincident);
    if (iRc != 0)
        st_RaiseCall(acName, iRc, "ax_IsCoincidentUv", __FILE__, __LINE__);
    return bCoincident != 0;
}

// Groups of point indices (n triples) coinciding within dTol, each in
// increasing order; points in no group are left out.
std::vector<std::vector<int>> st_ClassifyPointsByCod(double dTol, int n, const double* adPoints)
{
    return KXU_GUARD("st_ClassifyPointsByCod", [&] {
        std::vector<std::vector<int>> vviGroup;
        if (n == 0)
            return vviGroup;
        // Label 0 means no group and groups count from 1: labels {1, 0, 2, 1} give the groups {0,
        // 3} and {2}.
        std::vector<int> viLabel(static_cast<size_t>(n), 0);
        int nGroup = 0;
        const int iRc = ax_ClassifyPointsByCod(dTol, n, adPoints, viLabel.data(), &nGroup, nullptr);
        if (iRc != 0)
            st_RaiseCall("st_ClassifyPointsByCod", iRc, "ax_ClassifyPointsByCod", __FILE__, __LINE__);
        // Without the lower bound of 0 a negative count would turn into a huge size.
        vviGroup.resize(static_cast<size_t>(std::max(0, nGroup)));
        for (int i = 0; i < n; ++i) {
            const int g = viLabel[static_cast<size_t>(i)];
            if (g >= 1 && g <= nGroup)
                vviGroup[static_cast<size_t>(g - 1)].push_back(i);
        }
        return vviGroup;
    });
}

// Drops the edges that a merge made loops (both ends one vertex).
KitSsi2EdgeList st_DeleteRegenEdges(const KitSsi2EdgeList& vpzEdge)
{
    return KXU_GUARD("st_DeleteRegenEdges", [&] {
        KitSsi2EdgeList vpzKept;
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge) {
            // The vertex handles are compared, not positions, so an edge with two separate
            // vertices at one place stays. A dropped edge is detached explicitly because the
            // caller's list still holds it, and its vertices would go on listing it in
            // m_vpzRelatedEdge.
            if (pzEdge->GetVertex(0) != pzEdge->GetVertex(1))
                vpzKept.push_back(pzEdge);
            else
                pzEdge->DetachFromVertices();
        }
        return vpzKept;
    });
}

KitSsi2EdgeList st_MergeVerticesIn2D(double dTol, const KitSsi2EdgeList& vpzEdge)
{
    return KXU_GUARD("st_MergeVerticesIn2D", [&] {
        KitSsi2VertexList vpzVtx = st_CollectEdgesVertex(vpzEdge);
        const int n = static_cast<int>(vpzVtx.size());
        if (n > 0) {
            // The classifier takes triples, so the third coordinate stays 0 and its distances are
            // those in uv.
            std::vector<double> adPoint(3 * static_cast<size_t>(n), 0.0);
            for (int i = 0; i < n; ++i) {
                adPoint[3 * static_cast<size_t>(i)] = vpzVtx[static_cast<size_t>(i)]->m_adUvDiv[0];
                adPoint[3 * static_cast<size_t>(i) + 1] = vpzVtx[static_cast<size_t>(i)]->m_adUvDiv[1];
            }
            const double dTolSq = dTol * dTol;
            for (const std::vector<int>& viGroup : st_ClassifyPointsByCod(dTol, n, adPoint.data())) {
                for (size_t j = 0; j < viGroup.size(); ++j) {
                    const size_t a = static_cast<size_t>(viGroup[j]);
                    // Only handles at index a are reset, and a moves upward, so the target b is
                    // still valid here.
                    for (size_t k = j + 1; k < viGroup.size(); ++k) {
                        const size_t b = static_cast<size_t>(viGroup[k]);
                        // A group can hold points farther apart than dTol.
                        if (st_SquaredUvDistance(&adPoint[3 * a], &adPoint[3 * b]) < dTolSq) {
                            vpzVtx[a]->MergeTo(vpzVtx[b], nullptr);
                            // The handle is null from here on, so the search for this vertex must
                            // end.
                            vpzVtx[a].Reset();
                            break;
                        }
                    }
                }
            }
        }
        return st_DeleteRegenEdges(vpzEdge);
    });
}

// Groups the vertices by their points in space, so that two far apart in uv can meet as well, as
// on the seam of a closed surface. Sharing a group is not enough: each pair must also pass
// st_IsCoincident.
KitSsi2EdgeList st_MergeVerticesIn3D(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge,
                                     NF_SURFACE* pzDivSurf, const KitSsi2VertexSet& zVertexSet)
{
    const char* const acName = "st_MergeVerticesIn3D";
    return KXU_GUARD(acName, [&] {
        KitSsi2VertexList vpzVtx = st_CollectEdgesVertex(vpzEdge);
        const int n = static_cast<int>(vpzVtx.size());
        if (n > 0) {
            std::vector<double> adPoint(3 * static_cast<size_t>(n), 0.0);
            for (int i = 0; i < n; ++i) {
                const double* adUv = vpzVtx[static_cast<size_t>(i)]->m_adUvDiv;
                const int iRc = ax_sfvect(zOption.m_adTol, 0, adUv[0], adUv[1], pzDivSurf,
                                          &adPoint[3 * static_cast<size_t>(i)], nullptr, nullptr);
                if (iRc != 0)
                    st_RaiseCall(acName, iRc, "ax_sfvect", __FILE__, __LINE__);
            }
            auto IsKnown = [&](const KitSsi2VertexPtr& pz) { return zVertexSet.find(pz) != zVertexSet.end(); };
            for (const std::vector<int>& viGroup : st_ClassifyPointsByCod(zOption.m_dTol, n, adPoint.data())) {
                for (size_t j = 0; j < viGroup.size(); ++j) {
                    KitSsi2VertexPtr& pzA = vpzVtx[static_cast<size_t>(viGroup[j])];
                    // Either vertex of a pair may be the one absorbed, so both handles can be
                    // null. Once pzA is gone the loop stops; its survivor pzB gets its own turn
                    // later in the group.
                    for (size_t k = j + 1; k < viGroup.size() && !pzA.IsNull(); ++k) {
                        KitSsi2VertexPtr& pzB = vpzVtx[static_cast<size_t>(viGroup[k])];
                        if (pzB.IsNull())
                            continue;
                        if (!st_IsCoincident(acName, zOption, pzDivSurf, pzA->m_adUvDiv, pzB->m_adUvDiv))
                            continue;
                        const bool bKnownA = IsKnown(pzA);
                        const bool bKnownB = IsKnown(pzB);
                        // Known points survive; between equals the vertex
                        // with more edges, on a tie the earlier one.
                        bool bKeepA = true;
                        // A known vertex with 1 edge beats an unknown one with 3. If neither is
                        // known, 1 edge against 3 keeps pzB, and 2 against 2 keeps pzA.
                        if (bKnownA != bKnownB)
                            bKeepA = bKnownA;
                        else
                            bKeepA = pzA->m_vpzRelatedEdge.size() >= pzB->m_vpzRelatedEdge.size();
                        if (bKeepA) {
                            pzB->MergeTo(pzA, nullptr);
                            pzB.Reset();
                        } else {
                            pzA->MergeTo(pzB, nullptr);
                            pzA.Reset();
                        }
                    }
                }
            }
        }
        return st_DeleteRegenEdges(vpzEdge);
    });
}

// One edge of each bundle joining the same two vertices: the first in list
// order, the others merged into it.
KitSsi2EdgeList st_MergeEdges(const KitSsi2EdgeList& vpzEdge)
{
    return KXU_GUARD("st_MergeEdges", [&] {
        KitSsi2EdgeList vpzAlive;
        std::unordered_set<const KitSsi2Edge*> zAlive;
        std::unordered_set<const KitSsi2Edge*> zRemoved;
        for (const KitSsi2EdgePtr& pzEdge : vpzEdge) {
            if (zRemoved.count(pzEdge.Get()) != 0)
                continue;
            vpzAlive.push_back(pzEdge);
            zAlive.insert(pzEdge.Get());
            const KitSsi2VertexPtr pzVtx0 = pzEdge->GetVertex(0);
            const KitSsi2VertexPtr pzVtx1 = pzEdge->GetVertex(1);
            // Walks a copy, since the merges below may alter the vertex's own list.
            const std::vector<KitSsi2Edge*> vpzRelated = pzVtx0->m_vpzRelatedEdge;
            for (KitSsi2Edge* pzRel : vpzRelated) {
                if (pzRel == pzEdge.Get())
                    continue;
                KitSsi2EdgePtr pzRelEdge(pzRel);
                // Looking up the shared end makes direction irrelevant: an edge from A to B and
                // one from B to A belong to one bundle.
                const int i = pzRelEdge->GetVertexIndex(pzVtx0);
                if (i < 0 || pzRelEdge->GetVertex(1 - i) != pzVtx1)
                    continue;
                // An edge kept earlier with the same two ends would already have absorbed the
                // present one, so meeting it here means the links between edges and vertices are
                // inconsistent.
                if (zAlive.count(pzRel) != 0)
                    KXU_THROW("find( vpzEdgeAlive.begin(), vpzEdgeAlive.end(), pzRelEdge ) == vpzEdgeAlive.end()");
                zRemoved.insert(pzRel);
                pzRelEdge->MergeTo(pzEdge);
            }
        }
        return vpzAlive;
    });
}

bool st_IsInternalEdge(const KitSsi2EdgePtr& pzEdge)
{
    return KXU_GUARD("st_IsInternalEdge", [&] {
        if (pzEdge.IsNull())
            KXU_THROW("!pzEdge.IsNull()");
        // Made on patch boundaries more than once: the common boundary of
        // two patches, inside the intersection.
        return pzEdge->m_nPatchBoundary >= 2;
    });
}

void st_RemoveInternalEdges(KitSsi2EdgeList* pvpzEdge)
{
    KXU_GUARD("st_RemoveInternalEdges", [&] {
        KitSsi2EdgeList vpzKept;
        for (KitSsi2EdgePtr& pzEdge : *pvpzEdge) {
            if (!st_IsInternalEdge(pzEdge))
                vpzKept.push_back(std::move(pzEdge));
        }
        // The dropped handles leave with the old list when vpzKept ends.
        pvpzEdge->swap(vpzKept);
    });
}

// Finds for each boundary point the nearest vertex in uv that coincides with it. Points without
// such a vertex add nothing, and two points at one vertex add it once.
void st_CollectVertexOfUv(const KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, const KitSsi2EdgeList& vpzEdge,
                          const KitSsi2UvPointList& vBoundaryUv, KitSsi2VertexSet* pzVertexSet)
{
    const char* const acName = "st_CollectVertexOfUv";
    KXU_GUARD(acName, [&] {
        pzVertexSet->clear();
        const KitSsi2VertexList vpzVtx = st_CollectEdgesVertex(vpzEdge);
        const double dTolSq = zOption.m_adTol[1] * zOption.m_adTol[1];
        for (const auto& zPoint : vBoundaryUv) {
            const double adPoint[2] = {zPoint.first, zPoint.second};
            const KitSsi2VertexPtr* ppzBest = nullptr;
            double dBest = std::numeric_limits<double>::infinity();
            for (const KitSsi2VertexPtr& pzVtx : vpzVtx) {
                const double d = st_SquaredUvDistance(pzVtx->m_adUvDiv, adPoint);
                // The cheap distance test comes first to spare surface calls; on equal distance
                // the earlier vertex stays.
                if (!(d < dBest))
                    continue;
                // Within the tolerance uv distance alone decides; beyond it the surface does, so a
                // distant vertex can still match. With tolerance 0.01, a distance of 0.005 gives
                // 0.000025 against 0.0001 and needs no call. A rejected vertex leaves dBest alone
                // and cannot hide a farther match.
                if (d > dTolSq && !st_IsCoincident(acName, zOption, pzDivSurf, pzVtx->m_adUvDiv, adPoint))
                    continue;
                ppzBest = &pzVtx;
                dBest = d;
            }
            if (ppzBest != nullptr)
                pzVertexSet->insert(*ppzBest);
        }
    });
}

KitSsi2EdgeList st_MergeGraph(const KitSsi2Option& zOption, const KitSsi2EdgeList& vpzEdge)
{
    return KXU_GUARD("st_MergeGraph", [&] {
        if (ax_GetDebugLevel() > 2 && vpzEdge.size() > static_cast<size_t>(ST_MANY_EDGES)) {
            char acText[128];
            std::snprintf(acText, sizeof acText, "(st_MergeGraph in Ssi2CalculateEdgeSequences) nEdgeIn=%" PRId32,
                          static_cast<int32_t>(vpzEdge.size()));
            ax_ShowMessageString(1, 2, acText);
        }
        // m_adTol[1] serves as the uv tolerance throughout, while m_dTol groups points in space.
        const double dTol = zOption.m_adTol[1];
        const KitSsi2EdgeList vpzMerged = st_MergeVerticesIn2D(dTol, vpzEdge);
        // Breaking must precede st_MergeEdges: an edge from A to C cut at B can leave a piece that
        // doubles an existing edge from A to B.
        const KitSsi2EdgeList vpzBroken = st_BreakEdgesByVertices(dTol, vpzMerged);
        return st_MergeEdges(vpzBroken);
    });
}

} // namespace

// Returns 0, or 99 on failure. The input list is used up: it is emptied once st_MergeGraph
// returns, so a later failure leaves it empty too. pzVertexSet may be null, the input list and the
// sequences may not.
int int_Ssi2CalculateEdgeSequences(const KitSsi2Option& zOption, KitSsi2EdgeList* pvpzEdgeIn, NF_SURFACE* pzDivSurf,
                                   NF_SURFACE* /*pzRefSurf*/, const KitSsi2UvPointList& vBoundaryUv,
                                   KitSsi2VertexSet* pzVertexSet, KitSsi2EdgeSequences* pvvpzSequenceEdge)
{
    // Cleared before the guarded part and filled only at its end, so a failure leaves it empty.
    if (pzVertexSet != nullptr)
        pzVertexSet->clear();
    const int iRc = KXU_GUARD_RC("int_Ssi2CalculateEdgeSequences", 99, [&] {
        if (pvpzEdgeIn == nullptr)
            KXU_THROW("pvpzEdgeIn != NULL");
        if (pvvpzSequenceEdge == nullptr)
            KXU_THROW("pvvpzSequenceEdge != NULL");
        pvvpzSequenceEdge->clear();
        KitSsi2EdgeList vpzWork = st_MergeGraph(zOption, *pvpzEdgeIn);
        // From here the working list holds the only references: an edge a
        // stage drops goes, and leaves its vertices.
        pvpzEdgeIn->clear();
        // Done before the vertices are collected, so that one belonging only to internal edges
        // cannot be matched to a boundary point.
        st_RemoveInternalEdges(&vpzWork);
        KitSsi2VertexSet zLocalSet;
        st_CollectVertexOfUv(zOption, pzDivSurf, vpzWork, vBoundaryUv, &zLocalSet);
        vpzWork = st_MergeVerticesIn3D(zOption, vpzWork, pzDivSurf, zLocalSet);
        // Joining vertices can create new bundles: edges from A to B and from A to C share both
        // ends once C has gone into B.
        vpzWork = st_MergeEdges(vpzWork);
        st_ClassifyEdgeToLongSequences(zOption.m_adTol[1], &vpzWork, zLocalSet, pvvpzSequenceEdge);
        if (pzVertexSet != nullptr)
            pzVertexSet->swap(zLocalSet);
        return 0;
    });
    // A stage may fail with some sequences already stored, so none are handed out. The null test
    // is needed because a null pointer is itself one of the failures.
    if (iRc != 0 && pvvpzSequenceEdge != nullptr)
        pvvpzSequenceEdge->clear();
    return iRc;
}
