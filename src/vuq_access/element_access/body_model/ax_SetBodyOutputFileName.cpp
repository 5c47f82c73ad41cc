/*
 * Leaves both the checks and the storing to the shared separated-file name helper.
 */
#include "vuq_access/element_access/body_model/ax_SetBodyOutputFileName.h"

#include "vuq_access/model_data/st_BodyFileNames.h"

int ax_SetBodyOutputFileName(_AX_BODY* pzBody, const char* acName)
{
    return st_access::SetSeparatedBodyFileName("ax_SetBodyOutputFileName", pzBody, true, acName);
}
