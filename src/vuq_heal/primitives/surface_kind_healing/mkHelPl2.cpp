/*
 * Heals the first edge of a pair on a planar face, provided the two edges share a vertex. The
 * vertex test comes before RunMember, so a pair that does not meet is turned away with nothing
 * changed. The projection and the plane heal are then passed to RunMember as callbacks.
 */
#include "vuq_heal/primitives/surface_kind_healing/mkHel.h"

#include "vuq_heal/primitives/surface_kind_healing/hl_EdgeHealerFrame.h"
#include "vuq_heal/primitives/surface_kind_healing/hl_HealEdgeOnPlaneSurf.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The vertex two edges share, the first edge's start tried first. 0; 3 none;
// 1, 2 the vertices of the first, second edge.
int st_GetCommonVertexOf2Edges(AX_ELEMENT* pzEdge, AX_ELEMENT* pzNext, AX_ELEMENT** ppzVertex, int* pbAtEnd)
{
    AX_ELEMENT *a0 = nullptr, *a1 = nullptr, *b0 = nullptr, *b1 = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &a0, &a1) != 0)
        return 1;
    if (ax_GetEdgeVertices(pzNext, &b0, &b1) != 0)
        return 2;
    // A missing vertex never matches, even when both edges lack one. For a closed edge a0 equals
    // a1, and the position is then reported as the start.
    for (AX_ELEMENT* pz : {a0, a1})
        if (pz != nullptr && (pz == b0 || pz == b1)) {
            *ppzVertex = pz;
            *pbAtEnd = pz == a1 && pz != a0 ? 1 : 0;
            return 0;
        }
    // The outputs are written only on a match, so the caller must give them initial values.
    return 3;
}

} // namespace

int mkHelPl2(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzNextEdge, AX_ELEMENT* pzFace,
             int bSkipFreeEdges, int bHealMarked, int16_t* asEdgeStatus, int16_t* asSurfStatus)
{
    const char* const acName = "mkHelPl2";
    AX_ELEMENT* pzVertex = nullptr;
    int bAtEnd = 0;
    // The vertex codes 1, 2 and 3 come back as 101, 201 and 301; 301 means the edges have no
    // vertex in common.
    if (const int iRc = st_GetCommonVertexOf2Edges(pzEdge, pzNextEdge, &pzVertex, &bAtEnd))
        return iRc * 100 + 1;
    hlheal::Member zMember{acName, {14, 3, 4, 5, 6, 7, 17, 8, 2, 9, 15, 12, 16}, hlheal::Rule::Standard, true, true,
        [&](AX_ELEMENT*, int* pbHealed) {
            const int iRc = hlheal::ProjectCurveOntoPlane(adTol, pzEdge, pzFace, pbHealed);
            // As in mkHelPl1, a negative projection answer is logged and becomes 0, while 4
            // becomes 402.
            if (iRc < 0) {
                ax_Warn(acName, iRc, "hl_ProjectCurveOntoPlane");
                return 0;
            }
            return iRc != 0 ? iRc * 100 + 2 : 0;
        },
        [&](AX_ELEMENT*, AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbHealed) {
            return hl_HealEdgeOnPlaneSurf(adTol, pzEdge, pzA, pzB, pzFace, pbHealed, asSurfStatus);
        }};
    return hlheal::RunMember(zMember, pzEdge, pzFace, bSkipFreeEdges, bHealMarked, asEdgeStatus);
}
