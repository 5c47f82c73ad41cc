/*
 * Reads a surface's bad-aspect patches back as four parallel lists, letting the shared decoder
 * fill the outputs by the layout of this check type.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceBadAspectPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiUIndex,
                                         int32_t** ppiVIndex, int32_t** ppiDirection, double** ppdRatio)
{
    CkRecordOutputs zOut;
    // The one count covers all four lists: entry i of each describes the same patch.
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppiUIndex;
    zOut.apvList[1] = ppiVIndex;
    zOut.apvList[2] = ppiDirection;
    zOut.apvList[3] = ppdRatio;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_BAD_ASPECT_PATCH), pzAttr, ppzTSur, &zOut);
}
