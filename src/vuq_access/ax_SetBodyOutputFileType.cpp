/*
 * Stores the body's output file type, which must be 1 or 2; another value gives 2 and leaves the
 * field unchanged.
 */
#include "vuq_access/ax_SetBodyOutputFileType.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>

int ax_SetBodyOutputFileType(_AX_BODY* pzBody, int32_t iType)
{
    static const char* const acName = "ax_SetBodyOutputFileType";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iType != 1 && iType != 2)
        return ax_Fail(acName, 2, "Invalid file type");
    pzBody->iOutputFileType = iType;
    return 0;
}
