/*
 * The model-wide form looks for self-intersection risk marks and refuses only if some exist, while
 * the body form refuses without looking.
 */
#include "vuq_cleaner/healing_driver/ax_DivideSelfIntFaceAll.h"

#include "vuq_cleaner/repair_steps/ax_RecalcIllegalSurfaceAll.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_Memory.h"

int ax_DivideSelfIntFaceAll()
{
    static const char* const acName = "ax_DivideSelfIntFaceAll";
    int nMark = 0;
    AX_ELEMENT** apzMark = nullptr;
    const int iRc = ax_GetAllAttributeType(AX_ATTR_TYPE_SELFINT_RISK, &nMark, &apzMark);
    void* pv = apzMark;
    // Only the count is used later, so the list is freed before the code is tested, which covers
    // the failure path too.
    ax_free(&pv);
    if (iRc != 0)
        return st_StepFail(acName, 1, iRc, "ax_GetAllAttributeType");
    if (nMark == 0)
        return 0;
    return AX_NOT_AVAILABLE(acName);
}

int ax_DivideSelfIntFaceInBody(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("ax_DivideSelfIntFaceInBody");
}
