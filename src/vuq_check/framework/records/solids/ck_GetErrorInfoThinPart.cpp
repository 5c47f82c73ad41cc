#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoThinPart(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzBody, double* pdThickness, double adDirection[3],
                            double adPosition[3])
{
    static const char* const acName = "ck_GetErrorInfoThinPart";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAttr == nullptr || ppzBody == nullptr)
            return ax_Fail(acName, 1, "Null pointer.");
        *ppzBody = nullptr;
        int iType = 0;
        if (ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 2, "ax_GetAttrType");
        if (iType != AX_CHECK_THIN_PART)
            return ax_Fail(acName, 3, "Illegal attribute type.");
        unsigned char cOwnerType = 0;
        AX_ELEMENT* pzOwner = nullptr;
        if (ax_GetAttrOwner(pzAttr, &cOwnerType, &pzOwner) > 0)
            return ax_Fail(acName, 4, "ax_GetAttrOwner");
        if (cOwnerType != AX_TYPE_BODY || pzOwner == nullptr)
            return ax_Fail(acName, 5, "Illegal owner");
        *ppzBody = pzOwner;
        if (pdThickness == nullptr && adDirection == nullptr && adPosition == nullptr)
            return 0;
        CkRecordReader zReader(acName, pzAttr);
        int nData = 0;
        if (const int iRc = zReader.DataLength(6, &nData))
            return iRc;
        if (nData != 3)
            return ax_Fail(acName, 7, "Illegal attribute data num");
        // Each value is read only when asked for.
        if (pdThickness != nullptr)
            if (const int iRc = zReader.ReadText(0, CK_TEXT_E, pdThickness, 8))
                return iRc;
        if (adDirection != nullptr)
            if (const int iRc = zReader.ReadText(1, CK_TEXT_EEE, adDirection, 9))
                return iRc;
        if (adPosition != nullptr)
            if (const int iRc = zReader.ReadText(2, CK_TEXT_EEE, adPosition, 10))
                return iRc;
        return 0;
    });
}
