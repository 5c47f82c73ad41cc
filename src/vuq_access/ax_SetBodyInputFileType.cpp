#include "vuq_access/ax_SetBodyInputFileType.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>

int ax_SetBodyInputFileType(_AX_BODY* pzBody, int32_t iType)
{
    static const char* const acName = "ax_SetBodyInputFileType";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iType != 1 && iType != 2)
        return ax_Fail(acName, 2, "Invalid file type");
    pzBody->iInputFileType = iType;
    return 0;
}
