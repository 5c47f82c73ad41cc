/*
 * Writes a heading line with the number of short knot gaps in U and V, then one line for each gap,
 * U before V. The counts, knot numbers and gap widths come from the error record as parallel
 * arrays, so entry i of the numbers belongs to entry i of the gaps.
 */
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogSurfaceSmallKnotGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceSmallKnotGap";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int nU = 0, nV = 0;
    CkArray<int32_t> zUI, zVI;
    CkArray<double> zUG, zVG;
    if (ck_GetErrorInfoSurfaceSmallKnotGap(pzAttr, &pzTSur, &nU, &zUI.p, &zUG.p, &nV, &zVI.p, &zVG.p) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceSmallKnotGap");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 21, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(7001, "    Surface ID[%ld], Number of short knot (u,v)=(%ld,%ld)\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(nU), static_cast<long>(nV));
    static const char* const U_LINE = "        U Knot No [%ld]-[%ld]  Gap = (%lf)\n";
    static const char* const V_LINE = "        V Knot No [%ld]-[%ld]  Gap = (%lf)\n";
    CkLogFormat azU[2], azV[2];
    // The first detail line has a message number of its own, 7002 or 7004, apart from 7003 and
    // 7005 for the lines after it.
    st_GetLogLineFormat(7002, U_LINE, &azU[0]);
    st_GetLogLineFormat(7003, U_LINE, &azU[1]);
    st_GetLogLineFormat(7004, V_LINE, &azV[0]);
    st_GetLogLineFormat(7005, V_LINE, &azV[1]);
    // The stored number is the upper knot of the gap, so a stored 5 prints as [4]-[5].
    for (int i = 0; i < nU; ++i)
        mog_fprintf(pzLog, azU[i == 0 ? 0 : 1].acText, static_cast<long>(zUI.p[i] - 1), static_cast<long>(zUI.p[i]),
                    zUG.p[i]);
    // A V line counts as the first only if no U line came before: with nU = 2 the first V gap uses
    // 7005, with nU = 0 it uses 7004.
    for (int i = 0; i < nV; ++i)
        mog_fprintf(pzLog, azV[i == 0 && nU == 0 ? 0 : 1].acText, static_cast<long>(zVI.p[i] - 1),
                    static_cast<long>(zVI.p[i]), zVG.p[i]);
    return 0;
}
