/*
 * Reads the small knot gaps of a surface back from their record, with a count, an index list and a
 * gap list for each direction. Both counts are required, the lists are optional.
 */
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoSurfaceSmallKnotGap(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzTSur, int* pnU, int32_t** ppiUIndex,
                                       double** ppdUGap, int* pnV, int32_t** ppiVIndex, double** ppdVGap)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_SURFACE_SMALL_KNOT_GAP);
    if (pnU == nullptr || pnV == nullptr)
        return ax_Fail(zRow.acGetter, 1, "NULL pointer");
    *pnU = 0;
    *pnV = 0;
    // Both counts are published together after success, so a failure leaves 0 in both.
    int32_t nU = 0, nV = 0;
    CkRecordOutputs zOut;
    zOut.apnCount[0] = &nU;
    zOut.apnCount[1] = &nV;
    // The lists of a direction are handed out only as a whole.
    const bool bU = ppiUIndex != nullptr && ppdUGap != nullptr;
    const bool bV = ppiVIndex != nullptr && ppdVGap != nullptr;
    // With ppiUIndex given but ppdUGap null, neither U list is asked for, while nU is still
    // requested.
    zOut.apvList[0] = bU ? ppiUIndex : nullptr;
    zOut.apvList[1] = bU ? ppdUGap : nullptr;
    zOut.apvList[2] = bV ? ppiVIndex : nullptr;
    zOut.apvList[3] = bV ? ppdVGap : nullptr;
    const int iRc = st_GetErrorRecord(zRow, pzAttr, ppzTSur, &zOut);
    if (iRc == 0) {
        *pnU = nU;
        *pnV = nV;
    }
    return iRc;
}
