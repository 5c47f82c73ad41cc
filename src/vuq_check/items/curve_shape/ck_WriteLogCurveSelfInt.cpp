/*
 * Prints one self-intersection record in the layout chosen by the identification flag. Forms 0 and
 * 1 write their own headers and then share the loop that appends the parameter pairs. Form 2
 * leaves early with a single line that gives a point on the curve instead of parameters.
 */
#include "vuq_check/items/curve_shape/ck_CurveShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogCurveSelfInt(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogCurveSelfInt";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    int n = 0;
    KutAxBlock<double> zPairs;
    if (ck_GetErrorInfoCurveSelfInt(pzAttr, &pzEdge, &n, zPairs.Out()) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoCurveSelfInt");
    int32_t iId = 0;
    if (ax_getidx(pzEdge, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    const int iForm = ch_GetFlagWriteIdentification();
    char acIdent[AX_IDENTIFICATION_SIZE];
    // The buffer is filled just for forms 1 and 2, the two that print it.
    if (iForm == 1 || iForm == 2)
        st_GetLogIdentification(pzEdge, acIdent);
    if (iForm == 2) {
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 20, "ax_GetTol");
        NW_CURVE* pzCurve = nullptr;
        double adAt[3] = {0, 0, 0};
        // The point is evaluated at the first parameter of the first pair; further pairs show up
        // only in the count. Without a pair block adAt keeps its zeros and the line is still
        // written.
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            (zPairs.Get() != nullptr && ax_gtptvc(adTol, 0, zPairs[0], pzCurve, adAt, nullptr, nullptr) != 0))
            return ax_Fail(acName, 21, "ax_gtptvc");
        mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Found %ld intersection(s)\n", acIdent, adAt[0], adAt[1],
                    adAt[2], static_cast<long>(n));
        return 0;
    }
    if (iForm == 0) {
        // This header has no line end, so the pairs follow on the same line: edge 5 with one
        // crossing gives ",,5,1,0.172673,0.827327".
        CkLogFormat zFormat;
        st_GetLogLineFormat(3301, ",,%ld,%ld", &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    } else if (iForm == 1) {
        mog_fprintf(pzLog, ",,%ld,%s,%ld\n", static_cast<long>(iId), acIdent, static_cast<long>(n));
    } else {
        // Any other flag value writes nothing and reports success.
        return 0;
    }
    CkLogFormat zPair;
    st_GetLogLineFormat(3302, ",%lf,%lf", &zPair, 0);
    for (int i = 0; i < n && zPairs.Get() != nullptr; ++i)
        mog_fprintf(pzLog, zPair.acText, zPairs[2 * static_cast<size_t>(i)], zPairs[2 * static_cast<size_t>(i) + 1]);
    // Ends the line that the pairs were appended to; form 1 has already ended its header, so there
    // the pairs stand on a line of their own.
    mog_fprintf(pzLog, "\n");
    return 0;
}
