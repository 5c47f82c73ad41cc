/*
 * Reads the narrow patches of a surface back as a U and a V group of indices and widths, decoded
 * by the layout of this check type.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceNarrowPatch(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, int32_t** ppiUIndex,
                                      double** ppdUWidth, int* pnV, int32_t** ppiVIndex, double** ppdVWidth)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pnU;
    zOut.apnCount[1] = pnV;
    // Index and width alternate, U before V, as in the setter; swapping two slots would hand a
    // list to the wrong output.
    zOut.apvList[0] = ppiUIndex;
    zOut.apvList[1] = ppdUWidth;
    zOut.apvList[2] = ppiVIndex;
    zOut.apvList[3] = ppdVWidth;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_NARROW_PATCH), pzAttr, ppzTSur, &zOut);
}
