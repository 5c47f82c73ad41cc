/*
 * Writes one log line for a body recorded as too thin: the body's ID, its thickness and its box.
 * The attribute yields the body and the thickness, and the body then yields the other values.
 */
#include "vuq_check/items/solids/ck_CheckBodyThin.h"

#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

// The line's six further values are the min-max box that the check stored
// on the body.
int ck_WriteLogBodyThin(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogBodyThin";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzBody = nullptr;
    double dThickness = 0.0;
    if (ck_GetErrorInfoBodyThin(pzAttr, &pzBody, &dThickness) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoBodyThin");
    int32_t iId = 0;
    if (ax_getidx(pzBody, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    // The box is read back, not computed here, so it must already be on the body when the log is
    // written.
    if (ax_GetBodyMinMaxBoxProperty(pzBody, adBox) != 0)
        return ax_Fail(acName, 13, "ax_GetBodyMinMaxBoxProperty");
    CkLogFormat zFormat;
    st_GetLogLineFormat(10001, ",,%ld,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", &zFormat);
    // The format text must take one long and then seven doubles in this order; the cast makes the
    // int32_t ID fit %ld.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), dThickness, adBox[0], adBox[1], adBox[2], adBox[3],
                adBox[4], adBox[5]);
    return 0;
}
