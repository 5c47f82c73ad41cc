/*
 * Writes a 153 record: finds the edge's body first, then stores two values in it, related to the
 * edge.
 */
#include "vuq_check/framework/records/continuity/ck_ErrorRecordsOfContinuity.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"

int ck_SetErrorFacesG2Con(AX_ELEMENT* pzEdge, double dGap, double dParam, AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_FACES_G2_CON);
    // Cleared before the body is looked up, so the early return below also leaves null behind.
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = st_EdgeRecordBody(zRow.acSetter, pzEdge, &pzBody))
        return iRc;
    // Stored as parameter, gap.
    CkRecordValues zIn;
    zIn.apvList[0] = &dParam;
    zIn.apvList[1] = &dGap;
    return st_SetErrorRecordInBody(zRow, pzBody, {pzEdge}, &zIn, ppzAttr);
}
