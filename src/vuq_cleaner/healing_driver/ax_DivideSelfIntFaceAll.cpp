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
    ax_free(&pv);
    if (iRc != 0)
        return st_StepFail(acName, 1, iRc, "ax_GetAllAttributeType");
    if (nMark == 0)
        return 0;
    return AX_NOT_AVAILABLE(acName);
}

int ax_DivideSelfIntFaceInBodyWithFilter(AX_ELEMENT* pzBody, int iDivisionLevel, int nFace, const int32_t* aiFaceId)
{
    static const char* const acName = "ax_DivideSelfIntFaceInBodyWithFilter";
    (void)iDivisionLevel;
    if (pzBody == nullptr || (nFace > 0 && aiFaceId == nullptr))
        return ax_Fail(acName, 1, "NULL input");
    if (nFace == 0)
        return 0;
    return AX_NOT_AVAILABLE(acName);
}
