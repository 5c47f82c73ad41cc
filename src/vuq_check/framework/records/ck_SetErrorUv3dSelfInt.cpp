/*
 * Writes an AX_CHECK_UV3D_SELF_INT record without values into the body of pzUvc, which is also its
 * one related element.
 */
#include "vuq_check/framework/records/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/st_ErrorRecordCodec.h"

int ck_SetErrorUv3dSelfInt(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzAttr)
{
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_UV3D_SELF_INT), pzUvc, {pzUvc}, nullptr, ppzAttr);
}
