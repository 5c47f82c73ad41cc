/*
 * Stores the position of the body's header in its input file, after refusing a null body and a
 * negative position.
 */
#include "vuq_access/element_access/body_model/ax_SetBodyInputFileSeek.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <cstring>

int ax_SetBodyInputFileSeek(_AX_BODY* pzBody, int32_t iSeek)
{
    static const char* const acName = "ax_SetBodyInputFileSeek";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (iSeek < 0)
        return ax_Fail(acName, 2, "Invalid file seek");
    pzBody->iInputFileSeek = iSeek;
    return 0;
}
