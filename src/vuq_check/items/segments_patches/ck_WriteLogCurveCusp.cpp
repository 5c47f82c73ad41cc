/*
 * Writes the log entry of one curve cusp record, in a form chosen by the identification flag. The
 * edge, the cusp parameters and their angles are read from the record first, since each form needs
 * them. Form 2 gives one summary line with the position of the first cusp, while the other forms
 * write a head and then a parameter and angle pair for each cusp.
 */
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

int ck_WriteLogCurveCusp(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogCurveCusp";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    CkArray<double> zParam, zAngle;
    if (ck_GetErrorInfoCurveCusp(pzAttr, &pzEdge, &zParam.n, &zParam.p, &zAngle.p) != 0)
        return 11;
    // A missing array counts as no cusps, so nothing below indexes a null pointer.
    const int n = zParam.p != nullptr && zAngle.p != nullptr ? zParam.n : 0;
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    char acIdent[AX_IDENTIFICATION_SIZE];
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2) {
        // Must come before the summary, which reads element 0 of both arrays.
        if (n < 1) {
            mog_fprintf(pzLog, ",,,,,,,\n");
            return 0;
        }
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 20, "ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 21, "ax_GetEdgeGeometryPtr");
        double adPoint[3];
        // The record holds only curve parameters, so the point is evaluated on the edge's curve.
        if (ax_gtptvc(adTol, 0, zParam.p[0], pzCurve, adPoint, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 20, "ax_gtptvc");
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,%ld cusp(s) on edge ( %lf deg, ... )\n", acIdent,
                    adPoint[0], adPoint[1], adPoint[2], static_cast<long>(n), zAngle.p[0]);
        return 0;
    }
    if (iForm == 1) {
        st_GetLogIdentification(pzEdge, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%ld\n", static_cast<long>(iId), acIdent, static_cast<long>(n));
    } else {
        // The text is used as a printf format, so it must take two long values, id before count.
        CkLogFormat zHead;
        st_GetLogLineFormat(1501, ",,%ld,%ld", &zHead, 0);
        mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), static_cast<long>(n));
    }
    CkLogFormat zCusp;
    st_GetLogLineFormat(1502, ",%lf,%lf", &zCusp, 0);
    // Cusps at 0.25 and 0.5 with angles 90 and 45 append ",0.250000,90.000000,0.500000,45.000000"
    // under the format given here; with none, the head stands alone.
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, zCusp.acText, zParam.p[i], zAngle.p[i]);
    mog_fprintf(pzLog, "\n");
    return 0;
}
