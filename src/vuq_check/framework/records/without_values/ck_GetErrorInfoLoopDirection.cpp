#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcFromFaceAndEdge.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetErrorInfoLoopDirection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(AX_CHECK_LOOP_DIRECTION);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzLoop == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        AX_ELEMENT* const pzFace = zReader.Element(0);
        for (int i = 1; i < zReader.ElementCount(); ++i) {
            char cType = 0;
            if (ax_GetElementType(zReader.Element(i), &cType) != 0)
                return ax_Fail(acName, 31, "ax_GetElementType");
            if (static_cast<unsigned char>(cType) != AX_TYPE_EDGE)
                continue;
            int32_t nMark = 0;
            erGetNum(&nMark);
            AX_ELEMENT* pzLoop = nullptr;
            const int iRc = ax_GetLoopFromFaceAndEdge(pzFace, zReader.Element(i), &pzLoop);
            // An edge the face no longer uses is only passed over.
            erClearTo(nMark);
            if (iRc == 0 && pzLoop != nullptr) {
                *ppzLoop = pzLoop;
                return 0;
            }
        }
        return ax_Fail(acName, 40, "Invalid relation");
    });
}
