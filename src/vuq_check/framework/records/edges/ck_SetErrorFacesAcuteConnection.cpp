/*
 * Writes a check record for one edge: the layout row supplies the codes and texts, the edge
 * supplies the body that holds the record, and the shared codec writes it from a list of value
 * pointers.
 */
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_check/framework/records/edges/st_EdgeRecordValues.h"

int ck_SetErrorFacesAcuteConnection(AX_ELEMENT* pzEdge, double dAngle, double dSecond, const double adPoint[6],
                                    AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_FACES_ACUTE_CONNECTION);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = st_EdgeRecordBody(zRow.acSetter, pzEdge, &pzBody))
        return iRc;
    CkRecordValues zIn;
    // The list holds addresses of the parameters, not copies, so it is usable only until this
    // function returns.
    zIn.apvList[0] = &dAngle;
    zIn.apvList[1] = &dSecond;
    zIn.apvList[2] = adPoint;
    return st_SetErrorRecordInBody(zRow, pzBody, {pzEdge}, &zIn, ppzAttr);
}
