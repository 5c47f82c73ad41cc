#include "vuq_element/ax_RecoverOpenLoopInBody.h"

#include "vuq_utility/ax_ErrorUtil.h"

int ax_RecoverOpenLoopInBody(_AX_BODY* pzBody)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_RecoverOpenLoopInBody", 1, "NULL pointer");
    return 0;
}
