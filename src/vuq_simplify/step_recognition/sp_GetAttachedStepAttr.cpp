#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"

#include <vector>

namespace {

int st_GetAttachedAttr(const char* acName, int iType, AX_ELEMENT* pzFace, AX_ELEMENT** ppzAttr)
{
    if (ppzAttr == nullptr)
        return ax_Fail(acName, 10, "NULL ppzSpStep");
    *ppzAttr = nullptr;
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetElmRelatedAttribute(pzFace, iType, &n, &apz);
    const std::vector<AX_ELEMENT*> v = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return ax_Fail(acName, 20, "ax_GetElmRelatedAttribute");
    if (v.size() >= 2)
        return ax_Fail(acName, 30, "2 or more attributes attached to this face!!");
    if (!v.empty())
        *ppzAttr = v[0];
    return 0;
}

} // namespace

int sp_GetAttachedStepAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSpStep)
{
    return st_GetAttachedAttr("sp_GetAttachedStepAttr", AX_SP_STEP, pzFace, ppzSpStep);
}

int sp_GetAttachedClosedFaceChainAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzSpStep)
{
    return st_GetAttachedAttr("sp_GetAttachedClosedFaceChainAttr", AX_SP_CLOSED_FACE_CHAIN, pzFace, ppzSpStep);
}
