/*
 * Writes a 148 record into the body of the loop, which is also its related element.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

#include <cstdint>

int ck_SetErrorLoopMaxNumSeg(AX_ELEMENT* pzLoop, int nSegment, AX_ELEMENT** ppzAttr)
{
    // The value list takes untyped pointers, so the width is fixed here.
    const int32_t iSegment = nSegment;
    CkRecordValues zIn;
    zIn.apvList[0] = &iSegment;
    return st_SetErrorRecord(st_ErrorRecordLayout(AX_CHECK_LOOP_MAX_NUM_SEG), pzLoop, {pzLoop}, &zIn, ppzAttr);
}
