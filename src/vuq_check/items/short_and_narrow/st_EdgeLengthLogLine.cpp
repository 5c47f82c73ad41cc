/*
 * Writes the log line for a record of one edge and its length, shared by checks that differ only
 * in their name, message number and record getter. The getter supplies the edge and length, and
 * the identification flag then selects the layout.
 */
#include "vuq_check/items/short_and_narrow/st_EdgeLengthLogLine.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int st_WriteEdgeLengthLogLine(const char* acName, int32_t iMessage, StEdgeLengthGetter pfGet, AX_ELEMENT* pzAttr,
                              FILE* pzLog)
{
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    double dLength = 0.0;
    if (pfGet(pzAttr, &pzEdge, &dLength) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfo");
    int32_t iId = 0;
    // The id is fetched before the form is known, so an edge without one fails with 12 even in
    // form 2, which does not print it.
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    char acIdent[AX_IDENTIFICATION_SIZE];
    switch (ch_GetFlagWriteIdentification()) {
    case 0: {
        CkLogFormat zFormat;
        // The message number matters in this form only.
        st_GetLogLineFormat(iMessage, ",,%ld,%lf\n", &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), dLength);
        break;
    }
    case 1:
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%lf\n", static_cast<long>(iId), acIdent, dLength);
        break;
    case 2:
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,x,x,x,,Length: %lf [mm]\n", acIdent, dLength);
        break;
    // Other flag values write no line, and the call still returns 0.
    default:
        break;
    }
    return 0;
}
