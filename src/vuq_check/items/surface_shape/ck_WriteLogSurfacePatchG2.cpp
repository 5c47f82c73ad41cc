#include "vuq_check/items/ck_CheckSurfacePatchG2.h"

#include "vuq_check/framework/ck_ErrorRecordOfSurfacePatchG2.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfacePatchG2(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfacePatchG2";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    KutAxBlock<int> zDirection;
    KutAxBlock<double> zParam, zGap;
    if (ck_GetErrorInfoSurfacePatchG2(pzAttr, &pzTSur, &n, zDirection.Out(), zParam.Out(), zGap.Out()) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfacePatchG2");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(3901, "    Surface ID[%ld], Number of Gap[%ld]\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    if (zDirection.Get() == nullptr || zParam.Get() == nullptr || zGap.Get() == nullptr)
        return 0;
    static const char* const BUILT_IN_U = "        [gap along U] Param = (%lf), Gap = (%lf)\n";
    static const char* const BUILT_IN_V = "        [gap along V] Param = (%lf), Gap = (%lf)\n";
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Any direction other than 0 counts as V.
        const bool bU = zDirection[k] == 0;
        st_GetLogLineFormat(bU ? (i == 0 ? 3902 : 3904) : (i == 0 ? 3903 : 3905), bU ? BUILT_IN_U : BUILT_IN_V,
                            &zFormat, 1);
        mog_fprintf(pzLog, zFormat.acText, zParam[k], zGap[k]);
    }
    return 0;
}
