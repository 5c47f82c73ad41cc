/*
 * Reads an AX_CHECK_UV3D_SELF_INT record through the shared codec and hands out its first related
 * element, without values.
 */
#include "vuq_check/framework/records/ck_ErrorRecordsWithoutValues.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/st_ErrorRecordCodec.h"

int ck_GetErrorInfoUv3dSelfInt(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc)
{
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_UV3D_SELF_INT), pzAttr, ppzUvc, nullptr);
}
