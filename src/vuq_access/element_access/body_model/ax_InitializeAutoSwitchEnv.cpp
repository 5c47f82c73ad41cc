/*
 * Presets, reads and writes the integer switches that a model keeps for the steps around automatic
 * stitching. The public accessors choose the array, its length and the name to report, then leave
 * the range check, the error record and the copy to one shared reader and one shared writer.
 */
#include "vuq_access/element_access/body_model/ax_InitializeAutoSwitchEnv.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ErrorUtil.h"

void ax_InitializeAutoSwitchEnv(_AX_MODEL* pzModel)
{
    if (pzModel == nullptr)
        return;
    // Pre-process entries 1 and 3 and post-process entries 3, 5 and 7 are skipped, so on a model
    // already in use this is not a full reset.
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

namespace {

// The output is checked before the index, so a null output with a bad index gives 1. *piValue is
// written only on success.
int st_GetSwitch(const char* acName, const int32_t* aiSwitch, unsigned int nSwitch, int iIndex, int* piValue)
{
    if (piValue == nullptr) {
        ax_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 1;
    }
    // One comparison covers both ends: -1 turns into the largest unsigned value, which is above
    // the array length.
    if (static_cast<unsigned int>(iIndex) >= nSwitch) {
        ax_ErrorPush(acName, 2, "Index is out of range", __FILE__, __LINE__);
        return 2;
    }
    *piValue = aiSwitch[iIndex];
    return 0;
}

// With no output to check, a bad index is code 1 here but 2 in the reader.
int st_SetSwitch(const char* acName, int32_t* aiSwitch, unsigned int nSwitch, int iIndex, int iValue)
{
    if (static_cast<unsigned int>(iIndex) >= nSwitch) {
        ax_ErrorPush(acName, 1, "Index is out of range", __FILE__, __LINE__);
        return 1;
    }
    aiSwitch[iIndex] = iValue;
    return 0;
}

} // namespace

// The length constant must belong to the array passed with it, since the shared reader cannot tell
// where the array ends.
int ax_GetModelPreProcessForAutoStitch(const _AX_MODEL* pzModel, int iIndex, int* piValue)
{
    return st_GetSwitch("ax_GetModelPreProcessForAutoStitch", pzModel->aiPreProcessForAutoStitch,
                        AX_AUTO_STITCH_PRE_PROCESS_NUM, iIndex, piValue);
}

int ax_GetModelPostProcessForAutoStitch(const _AX_MODEL* pzModel, int iIndex, int* piValue)
{
    return st_GetSwitch("ax_GetModelPostProcessForAutoStitch", pzModel->aiPostProcessForAutoStitch,
                        AX_AUTO_STITCH_POST_PROCESS_NUM, iIndex, piValue);
}

int ax_SetModelPreProcessForAutoStitch(_AX_MODEL* pzModel, int iIndex, int iValue)
{
    return st_SetSwitch("ax_SetModelPreProcessForAutoStitch", pzModel->aiPreProcessForAutoStitch,
                        AX_AUTO_STITCH_PRE_PROCESS_NUM, iIndex, iValue);
}

int ax_SetModelPostProcessForAutoStitch(_AX_MODEL* pzModel, int iIndex, int iValue)
{
    return st_SetSwitch("ax_SetModelPostProcessForAutoStitch", pzModel->aiPostProcessForAutoStitch,
                        AX_AUTO_STITCH_POST_PROCESS_NUM, iIndex, iValue);
}
