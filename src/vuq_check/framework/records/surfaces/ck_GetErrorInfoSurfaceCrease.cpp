/*
 * Reads the creases of a surface back as separate U and V groups, each with its own count, through
 * the shared decoder and the layout of the crease check.
 */
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

int ck_GetErrorInfoSurfaceCrease(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, double** ppdUParam,
                                 double** ppdUAngle, int* pnV, double** ppdVParam, double** ppdVAngle)
{
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pnU;
    zOut.apnCount[1] = pnV;
    // Lists 0 and 1 belong to count 0, lists 2 and 3 to count 1; the setter fills the same slots.
    zOut.apvList[0] = ppdUParam;
    zOut.apvList[1] = ppdUAngle;
    zOut.apvList[2] = ppdVParam;
    zOut.apvList[3] = ppdVAngle;
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_SURFACE_CREASE), pzAttr, ppzTSur, &zOut);
}
