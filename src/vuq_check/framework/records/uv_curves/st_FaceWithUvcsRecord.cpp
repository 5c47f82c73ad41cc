#include "vuq_check/framework/records/uv_curves/st_FaceWithUvcsRecord.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int st_SetFaceWithUvcsRecord(int32_t iCheck, int nMin, AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc,
                             AX_ELEMENT** ppzAttr)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acSetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzAttr != nullptr)
            *ppzAttr = nullptr;
        if (pzFace == nullptr || (apzUvc == nullptr && nUvc != 0))
            return ax_Fail(acName, 1, "Null pointer");
        if (nUvc < nMin)
            return ax_Fail(acName, 2, "Invalid argument");
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 3, "ax_GetElementBody");
        int nHeld = 0;
        KutAxBlock<AX_ELEMENT*> zHeld;
        if (ax_GetElmRelatedAttribute(pzFace, iCheck, &nHeld, zHeld.Out()) != 0)
            return ax_Fail(acName, 4, "ax_GetElmRelatedAttribute");
        if (nHeld >= 2)
            return ax_Fail(acName, 5, "Attribute is duplicated");
        if (nHeld == 1) {
            // The face is recorded already: one record a face.
            ax_ErrorPush(acName, 0, "Attribute is already attached", __FILE__, __LINE__);
            return 0;
        }
        std::vector<AX_ELEMENT*> vpz;
        vpz.reserve(static_cast<size_t>(nUvc) + 1);
        vpz.push_back(pzFace);
        for (int i = 0; i < nUvc; ++i)
            vpz.push_back(apzUvc[i]);
        return st_SetErrorRecordInBody(zRow, pzBody, vpz, nullptr, ppzAttr);
    });
}

int st_GetFaceWithUvcsRecord(int32_t iCheck, bool bEmptyRefused, AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace,
                             int* pnUvc, AX_ELEMENT*** papzUvc)
{
    const CkRecordLayout& zRow = st_ErrorRecordLayout(iCheck);
    const char* const acName = zRow.acGetter;
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzAttr == nullptr || ppzFace == nullptr)
            return ax_Fail(acName, zRow.iNull, zRow.acNull);
        CkRecordReader zReader(acName, pzAttr);
        if (const int iRc = st_ReadRecordElements(zRow, zReader))
            return iRc;
        const int nUvc = zReader.ElementCount() - 1;
        if (bEmptyRefused && nUvc < 1)
            return 30;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (papzUvc != nullptr && nUvc > 0) {
            void* pv = nullptr;
            if (ax_calloc(static_cast<size_t>(nUvc), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return ax_Fail(acName, 30, "ax_calloc");
            *zUvc.Out() = static_cast<AX_ELEMENT**>(pv);
            for (int i = 0; i < nUvc; ++i)
                zUvc[static_cast<size_t>(i)] = zReader.Element(i + 1);
        }
        *ppzFace = zReader.Element(0);
        if (pnUvc != nullptr)
            *pnUvc = nUvc;
        if (papzUvc != nullptr)
            *papzUvc = zUvc.Detach();
        return 0;
    });
}
