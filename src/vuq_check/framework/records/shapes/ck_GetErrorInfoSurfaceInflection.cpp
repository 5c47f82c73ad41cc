/*
 * Presets three of its outputs, then reads the five integers of an AX_CHECK_SURFACE_INFLECTION
 * record through the shared codec.
 */
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceInflection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnPatch, int* piUSpan,
                                     int* piVSpan, int* piDirection, int* pnMax)
{
    // No patch named until the text is read.
    if (pnPatch != nullptr)
        *pnPatch = 0;
    // piDirection and pnMax get no preset here, unlike the patch and the spans.
    if (piUSpan != nullptr)
        *piUSpan = -1;
    if (piVSpan != nullptr)
        *piVSpan = -1;
    CkRecordOutputs zOut;
    // The slots follow the order in which ck_SetErrorSurfaceInflection fills its own.
    zOut.apvList[0] = pnPatch;
    zOut.apvList[1] = piUSpan;
    zOut.apvList[2] = piVSpan;
    zOut.apvList[3] = piDirection;
    zOut.apvList[4] = pnMax;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_INFLECTION), pzAttr, ppzTSur, &zOut);
}
