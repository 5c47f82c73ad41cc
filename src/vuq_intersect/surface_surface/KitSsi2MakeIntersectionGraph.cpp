// The intersection graph of a finished patch tree: per leaf, the edges along
// its on-surface boundaries or along its diagonal.
#include "vuq_intersect/surface_surface/KitSsi2SurfacePatch.h"

#include "vuq_intersect/surface_surface/KitSsi2Util.h"
#include "vuq_intersect/surface_surface/st_ClassifyPoint.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace vuq {

namespace {

bool st_CornerIsOn(const KitSsi2VertexPtr& pzVtx)
{
    return !pzVtx.IsNull() && pzVtx->m_iClass == KitSsi2Vertex::PC_ON;
}

} // namespace

void KitSsi2SurfacePatch::MakeIntersectionGraph(KitSsi2Graph* pzGraph)
{
    static const char* const acName = "KitSsi2SurfacePatch::MakeIntersectionGraph";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(pzGraph != NULL);
        // Child 1 is popped first: the leaf order sets the edge order.
        std::vector<KitSsi2SurfacePatch*> vpzStack = {this};
        while (!vpzStack.empty()) {
            KitSsi2SurfacePatch* pz = vpzStack.back();
            vpzStack.pop_back();
            if (pz->m_apChild[0] != nullptr || pz->m_apChild[1] != nullptr) {
                for (KitSsi2SurfacePatch* pzChild : pz->m_apChild)
                    if (pzChild != nullptr)
                        vpzStack.push_back(pzChild);
                continue;
            }
            pz->MakeIntersectionGraphImpl(pzGraph);
        }
    });
}

void KitSsi2SurfacePatch::MakeIntersectionGraphImpl(KitSsi2Graph* pzGraph)
{
    static const char* const acName = "KitSsi2SurfacePatch::MakeIntersectionGraphImpl";
    KXU_GUARD(acName, [&] {
        KXU_CHECK(pzGraph != NULL);
        std::vector<BoundaryGroup> vzGroup;
        st_ClassifyPatchBoundaries(m_aeBoundaryClass, false, &vzGroup);
        for (const BoundaryGroup& zGroup : vzGroup) {
            if (zGroup.m_eClass != CC_ON)
                continue;
            // Only the first on-surface run counts. A leaf lying wholly on
            // the surface gives its boundaries as they run; a run of part of
            // the boundary is an edge through the patch, reversed.
            for (const int iBoundary : zGroup.m_viBoundary) {
                const int iC0 = KitSsi2Util::GetBoundaryCornerId(iBoundary, 0);
                const int iC1 = KitSsi2Util::GetBoundaryCornerId(iBoundary, 1);
                if (vzGroup.size() == 1)
                    pzGraph->CreateEdgeAtPatchBoundary(m_apzCornerVtx[iC0], m_apzCornerVtx[iC1]);
                else
                    pzGraph->CreateEdgeInPatch(m_apzCornerVtx[iC1], m_apzCornerVtx[iC0]);
            }
            return;
        }
        if (!m_bHasDiagonal)
            return;
        // The corners the diagonal test chose, not an on-surface corner the
        // surface only touches.
        int aiDiagonal[2] = {0, 3};
        if (!GetDiagonalCorners(aiDiagonal))
            return;
        const int iLow = std::min(aiDiagonal[0], aiDiagonal[1]), iHigh = std::max(aiDiagonal[0], aiDiagonal[1]);
        if (st_CornerIsOn(m_apzCornerVtx[iLow]) && st_CornerIsOn(m_apzCornerVtx[iHigh]))
            pzGraph->CreateEdgeInPatch(m_apzCornerVtx[iLow], m_apzCornerVtx[iHigh]);
    });
}

} // namespace vuq
