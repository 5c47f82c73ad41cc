/*
 * Tells whether an element has attributes of one check id and, on request, how many and which. A
 * local CkArray receives the result, and the caller's array output is set last, after the lookup
 * has succeeded.
 */
#include "vuq_check/framework/ck_GetElementError.h"

#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_GetElementError(AX_ELEMENT* pzElement, int32_t iCheckId, int* pbHas, int* pnError, AX_ELEMENT*** papzError)
{
    static const char* const acName = "ck_GetElementError";
    if (pbHas == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbHas = 0;
    if (iCheckId < AX_CHECK_CURVE_SHORT || iCheckId >= AX_CHECK_ID_END_DUMMY)
        return ax_Fail(acName, 2, "Invalid Type");
    CkArray<AX_ELEMENT*> zAttr;
    // Without papzError only the count is requested, so no array is asked for that nobody would
    // take over.
    if (ax_GetElmRelatedAttribute(pzElement, iCheckId, &zAttr.n, papzError != nullptr ? &zAttr.p : nullptr) != 0)
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    *pbHas = zAttr.n > 0;
    if (pnError != nullptr)
        *pnError = zAttr.n;
    if (papzError != nullptr)
        *papzError = zAttr.Release();
    return 0;
}
