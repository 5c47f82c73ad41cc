/*
 * Tests an edge between two faces up to three times, first its curve for cusps and then its gap at
 * two tolerances, and refits the curve after each test that fails. Each gap test sees the edge as
 * the earlier fits left it. The body form passes this routine to a walk over edges, and the model
 * form passes the body form to a walk over loaded bodies.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/ax_HealEdgeRoughlyAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge4.h"
#include "vuq_heal/primitives/vertex_terminal/hl_HealEdgeWithGapByFittingToVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

namespace {

// A refusal (negative) leaves the edge as it was and nothing on the stack.
int st_FitToVertices(const double adTol[3], AX_ELEMENT* pzEdge)
{
    const int iRc = hl_HealEdgeWithGapByFittingToVertex(adTol, 1, pzEdge);
    // Callers treat any nonzero result as failure, so a refusal must become 0: -3 returns 0, while
    // 2 returns 2 and stops the edge.
    if (iRc < 0) {
        erClear();
        return 0;
    }
    return iRc;
}

}  // namespace

int st_HealEdgeRoughly(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_HealEdgeRoughly";
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
        return ax_Fail(acName, 2, "ax_GetEdgeNumUvc");
    if (nUvc != 2)
        return 0;

    // Used for the cusp test alone; a fit may give the edge another curve, so this pointer must
    // not be read after it.
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    int nCusp = 0;
    if (ax_ckktdp(adTol, pzCurve, &nCusp, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_ckktdp");
    if (nCusp > 0 && st_FitToVertices(adTol, pzEdge) != 0)
        return ax_Fail(acName, 13, "hl_HealEdgeWithGapByFittingToVertex");

    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 21, "ax_GetTolByIndex");
    int bBad = 0;
    if (hl_IsBadEdge4(adTol, dTol0, 0, 0, pzEdge, &bBad) != 0)
        return ax_Fail(acName, 22, "hl_IsBadEdge4");
    if (bBad == 1 && st_FitToVertices(adTol, pzEdge) != 0)
        return ax_Fail(acName, 23, "hl_HealEdgeWithGapByFittingToVertex");

    // Cleared so that a 1 from the previous test cannot carry over into this one.
    bBad = 0;
    if (hl_IsBadEdge4(adTol, adTol[2], 0, 0, pzEdge, &bBad) != 0)
        return ax_Fail(acName, 24, "hl_IsBadEdge4");
    if (bBad == 1 && st_FitToVertices(adTol, pzEdge) != 0)
        return ax_Fail(acName, 25, "hl_HealEdgeWithGapByFittingToVertex");
    return 0;
}

int ax_HealEdgeRoughlyInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_EDGE, st_HealEdgeRoughly, 0, 0, 100);
}

int ax_HealEdgeRoughlyAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_HealEdgeRoughlyInBody, 0);
}
