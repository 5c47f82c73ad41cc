/*
 * Checks the body pointer and leaves the body itself unchanged.
 */
#include "vuq_element/ax_SortPrimitive.h"

#include "vuq_utility/ax_ErrorUtil.h"

int ax_SortPrimitive(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_SortPrimitive", 1, "NULL pointer");
    return 0;
}
