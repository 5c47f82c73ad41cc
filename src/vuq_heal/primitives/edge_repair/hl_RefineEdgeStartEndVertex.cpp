/*
 * Measures how far the terminals of the related edges lie from each end vertex and treats the
 * worse vertex first. Treating a vertex means refining its position, then fitting the edge
 * terminals to it. The edge's id is taken before anything changes and decides whether the second
 * vertex still gets its turn.
 */
#include "vuq_heal/primitives/edge_repair/hl_RefineEdgeStartEndVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_heal/vertex_recovery/hl_GetMaxGapFromVertex2RelatedEdgeTerminal.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

namespace {

const char* const NAME = "hl_RefineEdgeStartEndVertex";

void st_TreatVertex(const double adTol[3], AX_ELEMENT* pzVertex, int bFirst, int bSecond, int bThird)
{
    // A failed refinement is only logged, so the terminals are still fitted to the vertex where it
    // stands.
    if (hl_RefineVertexCod(adTol, pzVertex) != 0)
        ax_Warn(NAME, 0, "hl_RefineVertexCod");
    // Only the switch value 2 turns this flag on; 0, 1 and other values give 0.
    const int bGapHeal = ax_GetSwitch(AX_SW_HEAL_EDGE_ON_FACE, nullptr) == 2 ? 1 : 0;
    if (hl_FitEdgeTermsToVertex3(adTol, pzVertex, bFirst, bSecond, 1, 0, 0, bGapHeal, bThird, 1) != 0)
        ax_Warn(NAME, 0, "hl_FitEdgeTermsToVertex3");
}

}  // namespace

int hl_RefineEdgeStartEndVertex(const double adTol[3], AX_ELEMENT* pzEdge, int bFirst, int bSecond, int bThird)
{
    // The id outlives the treatment, whereas pzEdge may point to a removed element afterwards.
    int32_t iId = 0;
    if (pzEdge == nullptr || ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 1, "ax_getidx");
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeVertices");
    double dStart = 0.0, dEnd = 0.0;
    if (hl_GetMaxGapFromVertex2RelatedEdgeTerminal(pzStart, &dStart) != 0 ||
        hl_GetMaxGapFromVertex2RelatedEdgeTerminal(pzEnd, &dEnd) != 0)
        return ax_Fail(NAME, 12, "hl_GetMaxGapFromVertex2RelatedEdgeTerminal");
    AX_ELEMENT* pzFirst = dStart >= dEnd ? pzStart : pzEnd;
    AX_ELEMENT* pzSecond = dStart >= dEnd ? pzEnd : pzStart;
    st_TreatVertex(adTol, pzFirst, bFirst, bSecond, bThird);
    // The treatment may have rebuilt or removed the edge.
    AX_ELEMENT* pzAgain = nullptr;
    if (ax_ckegid(iId, &pzAgain) != 0 || pzAgain == nullptr) {
        erClear();
        return 0;
    }
    // A closed edge has one vertex at both ends, which is treated only once.
    if (pzSecond != pzFirst)
        st_TreatVertex(adTol, pzSecond, bFirst, bSecond, bThird);
    return 0;
}
