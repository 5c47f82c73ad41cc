/*
 * Reads a 148 record through the general record reader, with the segment count as its single value
 * and the loop as its element.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoLoopMaxNumSeg(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop, int* pnSegment)
{
    CkRecordOutputs zOut;
    zOut.apvList[0] = pnSegment;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_LOOP_MAX_NUM_SEG), pzAttr, ppzLoop, &zOut);
}
