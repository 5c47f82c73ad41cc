/*
 * Model-wide hole checks pack their limits into a record on the stack and pass its address, as an
 * integer, to a walk that calls one callback per body. The hole attribute reader passes null for
 * the two outputs it does not offer.
 */
#include "vuq_simplify/step_recognition/sp_CheckHoleInModel.h"

#include "vuq_simplify/hole_recognition/sp_CheckHoleInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"

int sp_CheckGeneralHoleInModel(double dTol, double dDiameter, double dFillet2, int bBuild, int bCheckFillet)
{
    // The values go in by position and the first three are all doubles, so a swapped pair would
    // still compile.
    const SP_GENERAL_HOLE_CHECK_RECORD zRecord{dTol, dDiameter, dFillet2, bBuild, bCheckFillet};
    return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                               st_CheckGeneralHoleInBodyCallback, 0, reinterpret_cast<int64_t>(&zRecord));
}

int sp_CheckHoleInModel(double dTol, double dDiameter)
{
    const SP_HOLE_CHECK_RECORD zRecord{dTol, dDiameter};
    return ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                               st_CheckHoleInBodyCallback, 0, reinterpret_cast<int64_t>(&zRecord));
}

int st_GetInfoHoleAttr(AX_ELEMENT* pzHole, int* pnFace, AX_ELEMENT*** papzFace)
{
    return sp_GetInfoHoleAttr(pzHole, pnFace, papzFace, nullptr, nullptr);
}
