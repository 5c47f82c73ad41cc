/*
 * Writes one record of two partly duplicate faces as a comma-separated row of both ids and the two
 * numbers stored with them. Printing comes last, so an error on the way leaves the log untouched.
 */
#include "vuq_check/items/duplicates/ck_CheckPartlyDuplicated.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_check/framework/ck_DuplicateErrorRecords.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

int ck_WriteLogFacesDuplicatePartly(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogFacesDuplicatePartly";
    if (pzAttr == nullptr || pzLog == nullptr)
        return ax_Fail(acName, 1, "null pointer");
    AX_ELEMENT *pzFace1 = nullptr, *pzFace2 = nullptr;
    double d1 = 0.0, d2 = 0.0;
    if (ck_GetErrorInfoFacesDuplicatePartly(pzAttr, &pzFace1, &pzFace2, &d1, &d2) != 0)
        return ax_Fail(acName, 2, "ck_GetErrorInfoFacesDuplicatePartly");
    int32_t i1 = 0, i2 = 0;
    // The second id is not asked for once the first has failed; either failure gives code 11.
    if (ax_getidx(pzFace1, &i1) != 0 || ax_getidx(pzFace2, &i2) != 0)
        return ax_Fail(acName, 11, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(10801, ",,%ld,%ld,%lf,%lf\n", &zFormat);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(i1), static_cast<long>(i2), d1, d2);
    return 0;
}
