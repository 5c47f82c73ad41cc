/*
 * Refines vertex positions with hl_RefineVertexCod under the model tolerances. Control runs from
 * the loaded bodies to each body's vertex list and ends in one function per vertex. That function
 * asks for the forbid flag first, so a locked vertex is turned away before its position is
 * touched.
 */
#include "vuq_cleaner/healing_driver/vertices_edges/ax_stvxcd.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

int st_RecalcCodOfVtx(AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_RecalcCodOfVtx";
    int bForbid = 0;
    int iRc = ax_VertexIsForbidChange(pzVertex, &bForbid);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_VertexIsForbidChange");
    // Returned without ax_Fail, since a locked vertex is an expected case and not an error.
    if (bForbid == 1)
        return -100;
    double adTol[3] = {0, 0, 0};
    iRc = ax_GetTol(adTol);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTol");
    iRc = hl_RefineVertexCod(adTol, pzVertex);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "hl_RefineVertexCod");
    return 0;
}

int ax_RecalcVertexCodInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_VERTEX, st_RecalcCodOfVtx, 0, 0, 100);
}

int ax_stvxcd()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RecalcVertexCodInBody, 0);
}
