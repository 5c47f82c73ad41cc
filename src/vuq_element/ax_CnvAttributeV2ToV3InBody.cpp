/*
 * Refuses a null body with 1 and otherwise returns 0, changing nothing.
 */
#include "vuq_element/ax_CnvAttributeV2ToV3InBody.h"

#include "vuq_utility/ax_ErrorUtil.h"

int ax_CnvAttributeV2ToV3InBody(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_CnvAttributeV2ToV3InBody", 1, "NULL pointer");
    return 0;
}
