/*
 * Goes from the face to its loops and from each loop to its UV curves, and fits the edge terminals
 * at the one vertex that each UV curve reports.
 */
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsInFace.h"

#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

int st_FitEdgeTermAppearingEarlierInLoop(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_FitEdgeTermAppearingEarlierInLoop";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzVertex, nullptr, nullptr, nullptr) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcInfoInLoop");
    // The 0 turns the removal of short edges off, so no edge is dropped as short while the walk
    // over the loop's UV curves is still running.
    if (hl_FitEdgeTermsToVertex(adTol, pzVertex, 0) != 0)
        return ax_Fail(acName, 12, "hl_FitEdgeTermsToVertex");
    return 0;
}

int st_FitEdgeTermsInLoop(AX_ELEMENT* pzLoop)
{
    return ax_DoForAll(pzLoop, AX_LIST_LOOP_UVC, st_FitEdgeTermAppearingEarlierInLoop, 0);
}

} // namespace

int hl_FitEdgeTermsInFace(AX_ELEMENT* pzFace)
{
    return ax_DoForAll(pzFace, AX_LIST_FACE_LOOP, st_FitEdgeTermsInLoop, 0);
}
