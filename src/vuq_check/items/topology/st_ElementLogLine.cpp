/*
 * Writes one log line for a record that names a single element: the caller's getter reads the
 * element from the record, its id is looked up, and the id is printed with the message text.
 */
#include "vuq_check/items/topology/st_ElementLogLine.h"

#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int st_WriteElementLogLine(const char* acName, int32_t iMessage, const char* acBuiltIn, bool bNullAttr,
                           StElementGetter pfGet, AX_ELEMENT* pzAttr, FILE* pzLog)
{
    // Without bNullAttr a null attribute is passed on to the getter, which decides what becomes of
    // it.
    if (bNullAttr && (pzAttr == nullptr || pzLog == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzElement = nullptr;
    if (pfGet(pzAttr, &pzElement) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfo");
    int32_t iId = 0;
    if (ax_getidx(pzElement, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(iMessage, acBuiltIn, &zFormat);
    // The text must hold a single %ld, for the one long given here.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId));
    return 0;
}
