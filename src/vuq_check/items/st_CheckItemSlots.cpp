#include "vuq_check/framework/st_CheckItemSlots.h"

#include "vuq_check/framework/ck_CheckEdgesFreeConnectedArrayInBody.h"
#include "vuq_check/items/ck_CheckCurveSelfInt.h"
#include "vuq_check/items/ck_CheckLoopGap.h"
#include "vuq_check/items/ck_EdgeConnectionItems.h"

// No log writer is built yet: the slots hold none.
const CkItemSlot g_azCkItemSlot[] = {
    {AX_CHECK_LOOP_GAP, &ck_CheckLoopGapInBody, nullptr},
    {AX_CHECK_EDGES_ACUTE_CONNECTION, &ck_CheckEdgesAcuteConnectionInBody, nullptr},
    {AX_CHECK_CURVE_SELF_INT, &ck_CheckCurveSelfIntInBody, nullptr},
    {AX_CHECK_EDGES_FREE_CONNECTED_ARRAY, &ck_CheckEdgesFreeConnectedArrayInBody, nullptr},
};

const int g_nCkItemSlot = static_cast<int>(sizeof g_azCkItemSlot / sizeof g_azCkItemSlot[0]);
