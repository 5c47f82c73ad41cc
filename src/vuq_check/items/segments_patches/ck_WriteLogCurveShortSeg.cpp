#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_curve.h"

#include <vector>

int ck_WriteLogCurveShortSeg(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogCurveShortSeg";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    CkArray<int32_t> zIndex;
    CkArray<double> zLength;
    if (ck_GetErrorInfoCurveShortSeg(pzAttr, &pzEdge, &zIndex.n, &zIndex.p, &zLength.p) != 0)
        return 11;
    const int n = zIndex.p != nullptr && zLength.p != nullptr ? zIndex.n : 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 12, "ax_GetEdgeGeometryPtr");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 13, "ax_getidx");
    char acIdent[AX_IDENTIFICATION_SIZE];
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2) {
        if (n < 1) {
            mog_fprintf(pzLog, ",,,,,,,,\n");
            return 0;
        }
        double adTol[3], t = 0.0, adPoint[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 20, "ax_GetTol");
        if (ac_GetNbcKnot(pzCurve, zIndex.p[0], &t) != 0)
            return ax_Fail(NAME, 21, "ac_GetNbcKnot");
        if (ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 22, "ax_gtptvc");
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Found %ld error(s). ( %lf [mm], ... )\n", acIdent,
                    adPoint[0], adPoint[1], adPoint[2], static_cast<long>(n), zLength.p[0]);
        return 0;
    }
    // The knots first, so that a failure leaves no half line.
    std::vector<double> vKnot(2 * static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        if (ac_GetNbcKnot(pzCurve, zIndex.p[i], &vKnot[2 * i]) != 0)
            return ax_Fail(NAME, 21, "ac_GetNbcKnot");
        if (ac_GetNbcKnot(pzCurve, zIndex.p[i] + 1, &vKnot[2 * i + 1]) != 0)
            return ax_Fail(NAME, 22, "ac_GetNbcKnot");
    }
    if (iForm == 1) {
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%ld\n", static_cast<long>(iId), acIdent, static_cast<long>(n));
    } else {
        CkLogFormat zHead;
        st_GetLogLineFormat(1901, ",,%ld,%ld", &zHead, 0);
        mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), static_cast<long>(n));
    }
    CkLogFormat zSegment;
    st_GetLogLineFormat(1902, ",%lf,%lf", &zSegment, 0);
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, zSegment.acText, vKnot[2 * i], vKnot[2 * i + 1]);
    mog_fprintf(pzLog, "\n");
    return 0;
}
