#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoBodyThin(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzBody, double* pdThickness)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_BODY_THIN);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzBody = nullptr;
        // The record relates nothing: the body is its owner.
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        unsigned char cOwnerType = 0;
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetAttrOwner(pzAttr, &cOwnerType, &pzOwner) > 0)
            return ax_Fail(acName, 23, "ax_GetAttrOwner");
        if (cOwnerType != AX_TYPE_BODY || pzOwner == nullptr)
            return ax_Fail(acName, 24, "Illegal owner!");
        *ppzBody = pzOwner;
        CkRecordOutputs zOut;
        zOut.apvList[0] = pdThickness;
        return st_ReadRecordValues(zRow, zReader, &zOut);
    });
}
