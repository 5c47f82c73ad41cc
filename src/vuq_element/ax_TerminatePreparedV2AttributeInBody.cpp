/*
 * Refuses a null body with a logged failure; otherwise succeeds and changes nothing.
 */
#include "vuq_element/ax_TerminatePreparedV2AttributeInBody.h"

#include "vuq_utility/ax_ErrorUtil.h"

int ax_TerminatePreparedV2AttributeInBody(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_TerminatePreparedV2AttributeInBody", 1, "NULL pointer");
    return 0;
}
