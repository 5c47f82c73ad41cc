/*
 * Hands bodies to the shared priority-face projection, with a variant constant selecting its
 * very-large-face mode.
 */
#include "vuq_cleaner/face_surface_repair/ax_HealByProjectVeryLargeFaceInBody.h"

#include "vuq_cleaner/face_surface_repair/st_ProjectOnPriorityFace.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

int ax_HealByProjectVeryLargeFaceInBody(AX_ELEMENT* pzBody)
{
    return st_HealByProjectInBody("ax_HealByProjectVeryLargeFaceInBody", pzBody,
                                  StProjectionVariant::VERY_LARGE_FACE);
}

int ax_HealByProjectVeryLargeFaceAll()
{
    // The body entry serves as callback, so a variant changed there changes here too.
    return st_ForEachLoadedBody(ax_HealByProjectVeryLargeFaceInBody);
}
