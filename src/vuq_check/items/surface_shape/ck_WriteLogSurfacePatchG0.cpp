#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfacePatchG0(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfacePatchG0";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    KutAxBlock<int32_t> zDirection, zPairs;
    if (ck_GetErrorInfoSurfacePatchG0(pzAttr, &pzTSur, &n, zDirection.Out(), zPairs.Out(), nullptr) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfacePatchG0");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zHead, zU, zV;
    st_GetLogLineFormat(3801, "    Surface ID[%ld], Number of Gap[%ld]\n", &zHead, 0);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), static_cast<long>(n));
    if (n <= 0 || zDirection.Get() == nullptr || zPairs.Get() == nullptr)
        return 0;
    st_GetLogLineFormat(3802, "        [gap along U] between cpt-curves of index = (%ld) and (%ld)\n", &zU, 0);
    st_GetLogLineFormat(3803, "        [gap along V] between cpt-curves of index = (%ld) and (%ld)\n", &zV, 1);
    for (int i = 0; i < n; ++i) {
        const int32_t iDirection = zDirection[static_cast<size_t>(i)];
        if (iDirection != 0 && iDirection != 1)
            return ax_Fail(acName, 21, "invalid gap direction data");
        mog_fprintf(pzLog, iDirection == 0 ? zU.acText : zV.acText, static_cast<long>(zPairs[2 * static_cast<size_t>(i)]),
                    static_cast<long>(zPairs[2 * static_cast<size_t>(i) + 1]));
    }
    return 0;
}
