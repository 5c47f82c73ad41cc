#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoShellsInterfere(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzShell1, AX_ELEMENT** ppzShell2,
                                   AX_ELEMENT* apzFace[2], double adValue[5])
{
    static const char* const acName = "ck_GetErrorInfoShellsInterfere";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzShell1 == nullptr || ppzShell2 == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iType = 0;
        if (pzAttr == nullptr || ax_GetAttrType(pzAttr, &iType) != 0)
            return ax_Fail(acName, 11, "ax_GetAttrType");
        if (iType != AX_CHECK_SHELLS_INTERFERE && iType != AX_CHECK_SHELLS_INTERFERE_IN_BODY)
            return ax_Fail(acName, 12, "Illegal attribute type!");
        const CkRecordLayout& zRow = st_ErrorRecordLayout(iType);
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = zReader.ReadElements(21))
            return iRc;
        // The places by the number of elements: shells, or shells with one
        // face or with two.
        const int n = zReader.ElementCount();
        int aiShell[2] = {0, 0}, aiFace[2] = {-1, -1};
        switch (n) {
        case 2: aiShell[1] = 1; break;
        case 3: aiShell[1] = 2, aiFace[0] = aiFace[1] = 1; break;
        case 4: aiShell[1] = 2, aiFace[0] = 1, aiFace[1] = 3; break;
        default:
            ax_ErrorPush(acName, 0, "internal error", __FILE__, __LINE__);
            return 31;
        }
        for (int i = 0; i < 2; ++i) {
            if (const int iRc = zReader.CheckElementType(aiShell[i], AX_TYPE_SHELL, 23, 24))
                return iRc;
            if (aiFace[i] >= 0)
                if (const int iRc = zReader.CheckElementType(aiFace[i], AX_TYPE_FACE, 23, 24))
                    return iRc;
        }
        *ppzShell1 = zReader.Element(aiShell[0]);
        *ppzShell2 = zReader.Element(aiShell[1]);
        if (apzFace != nullptr && aiFace[0] >= 0) {
            apzFace[0] = zReader.Element(aiFace[0]);
            apzFace[1] = zReader.Element(aiFace[1]);
        }
        if (adValue == nullptr)
            return 0;
        // All five or none.
        double ad[5] = {0, 0, 0, 0, 0};
        CkRecordOutputs zOut;
        for (int i = 0; i < 5; ++i)
            zOut.apvList[i] = &ad[i];
        if (const int iRc = st_ReadRecordValues(zRow, zReader, &zOut))
            return iRc;
        for (int i = 0; i < 5; ++i)
            adValue[i] = ad[i];
        return 0;
    });
}
