#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/KutAxBlock.h"

int ck_GetErrorInfoCurveSegG2(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge, int* pn, double** ppdParam,
                              double** ppdGap)
{
    // The record is read whatever is asked for, so that one without joints
    // is always refused.
    int nLocal = 0;
    KutAxBlock<double> zParam;
    KutAxBlock<double> zGap;
    CkRecordOutputs zOut;
    zOut.apnCount[0] = pn != nullptr ? pn : &nLocal;
    zOut.apvList[0] = ppdParam != nullptr ? ppdParam : zParam.Out();
    zOut.apvList[1] = ppdGap != nullptr ? ppdGap : zGap.Out();
    return st_GetErrorRecord(st_ErrorRecordLayout(AX_CHECK_CURVE_SEG_G2), pzAttr, ppzEdge, &zOut);
}
