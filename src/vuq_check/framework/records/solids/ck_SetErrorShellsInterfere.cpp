#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// The texts of the values hold one real each.
const int ST_VALUES = 5;
enum : int { ST_ATTACH_SHELL = 4, ST_ATTACH_FACE = 5, ST_BAD_CHECK = 6, ST_TEXT = 12 };

} // namespace

int ck_SetErrorShellsInterfere(AX_ELEMENT* pzShell1, AX_ELEMENT* pzShell2, int32_t iCheck,
                               AX_ELEMENT* const apzFace[2], const double adValue[5], AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "ck_SetErrorShellsInterfere";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (iCheck != AX_CHECK_SHELLS_INTERFERE && iCheck != AX_CHECK_SHELLS_INTERFERE_IN_BODY)
            return ax_Fail(acName, ST_BAD_CHECK, "Illegal attribute type!");
        const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
        AX_ELEMENT* const apzShell[2] = {pzShell1, pzShell2};
        if (pzShell1 == nullptr || pzShell2 == nullptr)
            return ax_Fail(acName, ST_ATTACH_SHELL, "NULL pointer");
        if (apzFace != nullptr && (apzFace[0] == nullptr || apzFace[1] == nullptr))
            return ax_Fail(acName, ST_ATTACH_FACE, "NULL pointer");
        _AX_BODY* pzBody = nullptr;
        const int iBody = ax_GetElementCommonBody(2, apzShell, &pzBody);
        if (iBody > 0)
            return ax_Fail(acName, 1, "ax_GetElementCommonBody");
        if (iBody < 0 || pzBody == nullptr)
            return ax_Fail(acName, 2, "No Common Body");
        if (adValue == nullptr)
            return ax_Fail(acName, zRow.iArray, "NULL pointer");
        // Texts first: a record is made only when all of it can be.
        CkRecordWriter zWriter(acName);
        if (const int iRc = zWriter.Reserve(ST_VALUES, zRow.iArray))
            return iRc;
        for (int i = 0; i < ST_VALUES; ++i)
            if (const int iRc = zWriter.AddText(CK_TEXT_E, &adValue[i], ST_TEXT))
                return iRc;
        if (const int iRc = zWriter.Create(pzBody, iCheck, zRow.iCreate))
            return iRc;
        if (const int iRc = zWriter.Attach(pzShell1, ST_ATTACH_SHELL))
            return iRc;
        if (apzFace != nullptr)
            if (const int iRc = zWriter.Attach(apzFace[0], ST_ATTACH_FACE))
                return iRc;
        if (const int iRc = zWriter.Attach(pzShell2, ST_ATTACH_SHELL))
            return iRc;
        if (apzFace != nullptr && apzFace[1] != apzFace[0])
            if (const int iRc = zWriter.Attach(apzFace[1], ST_ATTACH_FACE))
                return iRc;
        return zWriter.Finish(zRow.iAppend, ppzAttr);
    });
}

int ck_SetErrorShellsInterfere(AX_ELEMENT* pzShell1, AX_ELEMENT* pzShell2, AX_ELEMENT* const apzFace[2],
                               const double adValue[5], AX_ELEMENT** ppzAttr)
{
    return ck_SetErrorShellsInterfere(pzShell1, pzShell2, AX_CHECK_SHELLS_INTERFERE, apzFace, adValue, ppzAttr);
}

int ck_SetErrorShellsInBodyInterfere(AX_ELEMENT* pzShell1, AX_ELEMENT* pzShell2, AX_ELEMENT* const apzFace[2],
                                     const double adValue[5], AX_ELEMENT** ppzAttr)
{
    return ck_SetErrorShellsInterfere(pzShell1, pzShell2, AX_CHECK_SHELLS_INTERFERE_IN_BODY, apzFace, adValue,
                                      ppzAttr);
}
