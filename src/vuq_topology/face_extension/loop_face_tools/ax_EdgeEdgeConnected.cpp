/*
 * Counts the end vertices two edges have in common by comparing each end of one with each end of
 * the other, and names a shared vertex with the opposite ends. Vertices match by identity, not by
 * position, so separate vertices at the same point do not connect.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_EdgeEdgeConnected.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_EdgeEdgeConnected(AX_ELEMENT* pzEdge1, AX_ELEMENT* pzEdge2, int* pnCount, AX_ELEMENT** ppzCommon,
                         AX_ELEMENT** ppzOther1, AX_ELEMENT** ppzOther2)
{
    static const char* const NAME = "ax_EdgeEdgeConnected";
    return KXU_GUARD_RC(NAME, 99, [&] {
        // Cleared before any check, so a failure also leaves no stale count or common vertex. The
        // opposite ends are written only on a match.
        if (pnCount != nullptr)
            *pnCount = 0;
        if (ppzCommon != nullptr)
            *ppzCommon = nullptr;
        if (pzEdge1 == nullptr || pzEdge2 == nullptr || pnCount == nullptr)
            return ax_Fail(NAME, 10, "NULL");
        AX_ELEMENT* s1 = nullptr;
        AX_ELEMENT* e1 = nullptr;
        AX_ELEMENT* s2 = nullptr;
        AX_ELEMENT* e2 = nullptr;
        if (ax_GetEdgeVertices(pzEdge1, &s1, &e1) != 0)
            return ax_Fail(NAME, 20, "ax_GetEdgeVertices");
        if (ax_GetEdgeVertices(pzEdge2, &s2, &e2) != 0)
            return ax_Fail(NAME, 30, "ax_GetEdgeVertices");
        // Without this, two missing vertices would compare equal and count as a connection.
        if (s1 == nullptr || e1 == nullptr || s2 == nullptr || e2 == nullptr)
            return 0;
        // The pairs in a fixed order; the last match names the outputs.
        const struct {
            AX_ELEMENT* pzA;
            AX_ELEMENT* pzB;
            AX_ELEMENT* pzOther1;
            AX_ELEMENT* pzOther2;
        } azPair[4] = {{s1, s2, e1, e2}, {s1, e2, e1, s2}, {e1, s2, s1, e2}, {e1, e2, s1, s2}};
        // All four pairs are tried, since edges can meet twice: A to B against B to A counts 2,
        // and the later match leaves B as the common vertex with A as both opposite ends. Two
        // edges closed at the same vertex count 4.
        for (const auto& z : azPair) {
            if (z.pzA != z.pzB)
                continue;
            ++*pnCount;
            if (ppzCommon != nullptr)
                *ppzCommon = z.pzA;
            if (ppzOther1 != nullptr)
                *ppzOther1 = z.pzOther1;
            if (ppzOther2 != nullptr)
                *ppzOther2 = z.pzOther2;
        }
        return 0;
    });
}
