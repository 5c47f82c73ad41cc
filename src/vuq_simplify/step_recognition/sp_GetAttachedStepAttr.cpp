/*
 * Finds the one step or closed face chain that a face carries. Both entry points pass their own
 * name and attribute type to a shared lookup, so they have the same return codes and differ only
 * in what they search for and the name they report.
 */
#include "vuq_simplify/step_recognition/sp_GetAttachedStepAttr.h"

#include "vuq_simplify/step_recognition/sp_CreateStepAttr.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

int st_GetAttachedAttr(const char* acName, int iType, AX_ELEMENT* pzFace, AX_ELEMENT** ppzSpStep)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzSpStep == nullptr)
            return ax_Fail(acName, 10, "NULL ppzSpStep");
        *ppzSpStep = nullptr;
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        if (pzFace == nullptr || ax_GetElmRelatedAttribute(pzFace, iType, &n, &apz) != 0) {
            // An array set by a failed call still goes through st_Take instead of being dropped.
            st_Take(0, apz);
            return ax_Fail(acName, 20, "ax_GetElmRelatedAttribute");
        }
        const std::vector<AX_ELEMENT*> v = st_Take(n, apz);
        if (v.size() >= 2)
            return ax_Fail(acName, 30, "2 or more attributes attached to this face!!");
        // With no match the output stays null and the result is still 0, so callers must test the
        // pointer.
        if (v.size() == 1)
            *ppzSpStep = v[0];
        return 0;
    });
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
