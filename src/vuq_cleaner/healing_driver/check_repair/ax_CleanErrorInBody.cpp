/*
 * Deletes a body's findings for one check id and turns any failure code into ST_ERROR_IDS_LIST.
 */
#include "vuq_cleaner/healing_driver/check_repair/ax_CleanErrorInBody.h"

#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_cleaner/healing_driver/check_repair/st_CheckErrorIds.h"

int ax_CleanErrorInBody(AX_ELEMENT* pzBody, int iCheckId)
{
    return ck_RemoveCheckAttrInBody(pzBody, iCheckId) == 0 ? 0 : ST_ERROR_IDS_LIST;
}
