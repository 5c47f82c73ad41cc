/*
 * Stores the body's input file type as given, without a range check, once a null body has been
 * refused.
 */
#include "vuq_access/element_access/body_model/ax_SetBodyInputFileType.h"

#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"

int ax_SetBodyInputFileType(_AX_BODY* pzBody, int32_t iType)
{
    static const char* const acName = "ax_SetBodyInputFileType";
    if (const int iRc = st_access::CheckRecord(acName, pzBody, 1, false, st_access::NULL_POINTER))
        return iRc;
    pzBody->iInputFileType = iType;
    return 0;
}
