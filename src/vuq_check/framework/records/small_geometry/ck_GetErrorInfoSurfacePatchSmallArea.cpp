/*
 * Reads the small patches of a surface back from their record: one count in pn serves three
 * parallel lists, so entry i of the U spans, V spans and areas describes the same patch.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfacePatchSmallArea(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pn, int32_t** ppiUSpan,
                                         int32_t** ppiVSpan, double** ppdArea)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn;
    zOut.apvList[0] = ppiUSpan;
    zOut.apvList[1] = ppiVSpan;
    zOut.apvList[2] = ppdArea;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_PATCH_SMALL_AREA), pzAttr, ppzTSur, &zOut);
}
