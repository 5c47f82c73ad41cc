/*
 * Stores the body's output file type as given, without a range check, once a null body has been
 * refused.
 */
#include "vuq_access/element_access/body_model/ax_SetBodyOutputFileType.h"

#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"

int ax_SetBodyOutputFileType(_AX_BODY* pzBody, int32_t iType)
{
    static const char* const acName = "ax_SetBodyOutputFileType";
    if (const int iRc = st_access::CheckRecord(acName, pzBody, 1, false, st_access::NULL_POINTER))
        return iRc;
    pzBody->iOutputFileType = iType;
    return 0;
}
