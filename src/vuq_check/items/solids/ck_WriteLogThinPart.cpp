/*
 * Prints the log line of one thin-part record. The body, thickness, direction and position are
 * read back from the attribute, the body is turned into its id, and the values go out through the
 * catalogue's format or the built-in one.
 */
#include "vuq_check/items/solids/ck_CheckBodyThin.h"

#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

// Returns 0, or a code for the step that stopped it: 1 file, 2 record, 3 id. These steps come
// before the print, so a failure writes no line.
int ck_WriteLogThinPart(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogThinPart";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzBody = nullptr;
    double dThickness = 0.0, adDir[3] = {0, 0, 0}, adPos[3] = {0, 0, 0};
    if (ck_GetErrorInfoThinPart(pzAttr, &pzBody, &dThickness, adDir, adPos) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoThinPart");
    int32_t iId = 0;
    if (ax_getidx(pzBody, &iId) != 0)
        return ax_Fail(acName, 3, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(
        10101, "    BodyID(%ld), Thickness = %lf, Direction = (%lf,%lf,%lf), Position= (%lf,%lf,%lf)\n", &zFormat);
    // The argument order is fixed by the format: one long, then seven doubles. The cast is needed
    // because %ld reads a long, and an int32_t passed through variable arguments would not match
    // it.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), dThickness, adDir[0], adDir[1], adDir[2], adPos[0],
                adPos[1], adPos[2]);
    return 0;
}
