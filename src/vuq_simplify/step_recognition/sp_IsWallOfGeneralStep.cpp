/*
 * Clears whichever outputs the caller supplied before refusing, so a caller that ignores the
 * result still sees an empty list.
 */
#include "vuq_simplify/step_recognition/sp_IsWallOfGeneralStep.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_IsWallOfGeneralStep(AX_ELEMENT* /*pzFace*/, int* pnRelatedStep, AX_ELEMENT*** papzStep)
{
    if (pnRelatedStep != nullptr)
        *pnRelatedStep = 0;
    if (papzStep != nullptr)
        *papzStep = nullptr;
    return AX_NOT_AVAILABLE("sp_IsWallOfGeneralStep");
}
