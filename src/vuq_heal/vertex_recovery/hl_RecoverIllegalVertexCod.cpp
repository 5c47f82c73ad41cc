/*
 * Moves a vertex onto the edge end of its first use when the largest gap over all its uses exceeds
 * ten times the tolerance bound. Measuring comes first and changes nothing, so a vertex whose gap
 * cannot be read stays where it is. The largest gap decides whether to move, but the first use
 * supplies the new point, whichever use was the far one.
 */
#include "vuq_heal/vertex_recovery/hl_RecoverIllegalVertexCod.h"

#include "vuq_heal/vertex_recovery/hl_GetMaxGapFromVertex2RelatedEdgeTerminal.h"
#include "vuq_heal/vertex_recovery/st_VertexEdgeGap.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_OriginalCodIsTooBad(AX_ELEMENT* pzVertex, bool* pbTooBad)
{
    static const char* const acName = "st_OriginalCodIsTooBad";
    if (pbTooBad == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double dBound = 0.0;
    if (const int iRc = st_GetIllegalityBound(acName, &dBound); iRc != 0)
        return iRc;
    // With a bound of 0.01 the limit is 0.1: a gap of 0.25 is too bad, 0.05 is not. A vertex
    // without uses keeps -1.0 and passes as good, so the move, which needs a first use, is not
    // attempted.
    double dMax = -1.0;
    if (hl_GetMaxGapFromVertex2RelatedEdgeTerminal(pzVertex, &dMax) != 0)
        return ax_Fail(acName, 21, "hl_GetMaxGapFromVertex2RelatedEdgeTerminal");
    *pbTooBad = dMax > 10.0 * dBound;
    return 0;
}

// Only the first use is consulted. With edge ends 0.2 above and 0.25 below the vertex, the first
// being the upper one, its gap becomes 0 and the other grows to 0.45.
int st_SetTerminalPointAsVertex(AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_SetTerminalPointAsVertex";
    AX_ELEMENT* pzVxe = nullptr;
    if (ax_GetVertexFirstVtxEdg(pzVertex, &pzVxe) != 0 || pzVxe == nullptr)
        return ax_Fail(acName, 11, "ax_GetVertexFirstVtxEdg");
    double adPoint[3] = {0.0, 0.0, 0.0};
    if (st_GetVxeTerminalCod(pzVxe, adPoint) != 0)
        return ax_Fail(acName, 12, "st_GetVxeTerminalCod");
    if (ax_ReplaceVertexGeometry(pzVertex, adPoint) != 0)
        return ax_Fail(acName, 13, "ax_ReplaceVertexGeometry");
    return 0;
}

} // namespace

int hl_RecoverIllegalVertexCod(AX_ELEMENT* pzVertex, int* piChanged)
{
    static const char* const acName = "hl_RecoverIllegalVertexCod";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (piChanged != nullptr)
            *piChanged = 0;
        bool bTooBad = false;
        if (st_OriginalCodIsTooBad(pzVertex, &bTooBad) != 0)
            return ax_Fail(acName, 11, "st_OriginalCodIsTooBad");
        if (!bTooBad)
            return 0;
        if (st_SetTerminalPointAsVertex(pzVertex) != 0)
            return ax_Fail(acName, 12, "st_SetTerminalPointAsVertex");
        // Set only after the geometry was replaced, so a failed move still reports 0.
        if (piChanged != nullptr)
            *piChanged = 1;
        return 0;
    });
}
