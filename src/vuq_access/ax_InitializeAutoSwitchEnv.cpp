/*
 * Writes fixed on and off values into chosen slots of the two automatic stitching arrays of a
 * model, and touches no other slot.
 */
#include "vuq_access/ax_InitializeAutoSwitchEnv.h"

#include "hdr/ax_ElementRecord.h"

void ax_InitializeAutoSwitchEnv(_AX_MODEL* pzModel)
{
    if (pzModel == nullptr)
        return;
    int32_t* aiPre = pzModel->aiPreProcessForAutoStitch;
    aiPre[0] = 1;
    aiPre[2] = 1;
    aiPre[4] = 0;
    aiPre[5] = 1;
    int32_t* aiPost = pzModel->aiPostProcessForAutoStitch;
    aiPost[0] = 1;
    aiPost[1] = 1;
    aiPost[2] = 1;
    aiPost[4] = 0;
    aiPost[6] = 0;
    aiPost[8] = 0;
    aiPost[9] = 1;
}
