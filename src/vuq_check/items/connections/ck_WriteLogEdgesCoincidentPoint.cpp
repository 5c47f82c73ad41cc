#include "vuq_check/items/connections/ck_ConnectionItems.h"

#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogEdgesCoincidentPoint(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogEdgesCoincidentPoint";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge1 = nullptr;
    AX_ELEMENT* pzEdge2 = nullptr;
    int n = 0;
    KutAxBlock<double> zFirst, zSecond;
    if (ck_GetErrorInfoEdgesCoincidentPoint(pzAttr, &pzEdge1, &pzEdge2, &n, zFirst.Out(), zSecond.Out()) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoEdgesCoincidentPoint");
    int32_t iId1 = 0, iId2 = 0;
    if (ax_getidx(pzEdge1, &iId1) != 0 || ax_getidx(pzEdge2, &iId2) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(2801, ",,%ld,%ld", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId1), static_cast<long>(iId2));
    if (n <= 0 || zFirst.Get() == nullptr || zSecond.Get() == nullptr) {
        st_GetLogLineFormat(2802, ",Duplicated curves\n", &zFormat, 1);
        mog_fprintf(pzLog, "%s", zFormat.acText);
        return 0;
    }
    st_GetLogLineFormat(2803, ",%ld", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(n));
    CkLogFormat zOther;
    st_GetLogLineFormat(2804, ",%lf,%lf\n", &zFormat, 1);
    st_GetLogLineFormat(2805, ",,,,,%lf,%lf\n", &zOther, 1);
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, i == 0 ? zFormat.acText : zOther.acText, zFirst[static_cast<size_t>(i)],
                    zSecond[static_cast<size_t>(i)]);
    return 0;
}
