#include "vuq_element/ax_PrepareV2AttributeInBody.h"

#include "vuq_utility/ax_ErrorUtil.h"

int ax_PrepareV2AttributeInBody(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_PrepareV2AttributeInBody", 1, "NULL pointer");
    return 0;
}
