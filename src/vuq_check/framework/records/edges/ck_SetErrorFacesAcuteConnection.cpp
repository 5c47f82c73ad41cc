#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_SetErrorFacesAcuteConnection(AX_ELEMENT* pzEdge, double dAngle, double dSecond, const double adPoint[6],
                                    AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_FACES_ACUTE_CONNECTION);
    if (ppzAttr != nullptr)
        *ppzAttr = nullptr;
    // An edge in no body is told apart from one whose body cannot be read.
    _AX_BODY* pzBody = nullptr;
    const int iBody = ax_GetElementCommonBody(1, &pzEdge, &pzBody);
    if (iBody > 0)
        return ax_Fail(zRow.acSetter, 1, "ax_GetElementCommonBody");
    if (iBody < 0 || pzBody == nullptr)
        return ax_Fail(zRow.acSetter, 2, "No Common Body");
    CkRecordValues zIn;
    zIn.apvList[0] = &dAngle;
    zIn.apvList[1] = &dSecond;
    zIn.apvList[2] = adPoint;
    return st_SetErrorRecordInBody(zRow, pzBody, {pzEdge}, &zIn, ppzAttr);
}
