/*
 * Stores the input file type code in the body unchanged; when the record check fails, its code is
 * returned and nothing is written.
 */
#include "vuq_access/ax_SetBodyInputFileType.h"

#include "vuq_access/st_RecordAccessHelpers.h"

int ax_SetBodyInputFileType(_AX_BODY* pzBody, int32_t iType)
{
    static const char* const acName = "ax_SetBodyInputFileType";
    if (const int iRc = st_access::CheckRecord(acName, pzBody, 1, false, st_access::NULL_POINTER))
        return iRc;
    pzBody->iInputFileType = iType;
    return 0;
}
