#include "vuq_check/items/ck_CheckEdgeFree.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// The point of the edge's curve at the middle of its parameter range.
int MidPoint(const char* acName, AX_ELEMENT* pzEdge, double adPoint[3])
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 20, "ax_GetTol");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
    double dStart = 0.0, dEnd = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &dStart, &dEnd) != 0)
        return ax_Fail(acName, 22, "gm_GetCurveParamRange");
    if (ax_gtptvc(adTol, 0, (dStart + dEnd) * 0.5, pzCurve, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_gtptvc");
    return 0;
}

} // namespace

int ck_WriteLogEdgeBadDir(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogEdgeBadDir";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    if (ck_GetErrorInfoEdgeBadDir(pzAttr, &pzLoop, &pzEdge, &pzNext) != 0)
        return 11;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(NAME, 12, "ax_GetLoopFace");
    const int iForm = ch_GetFlagWriteIdentification();
    int32_t aiId[3] = {0, 0, 0};
    if (iForm == 0 || iForm == 1) {
        if (ax_getidx(pzFace, &aiId[0]) != 0)
            return ax_Fail(NAME, 13, "ax_getidx");
        if (ax_getidx(pzEdge, &aiId[1]) != 0 || ax_getidx(pzNext, &aiId[2]) != 0)
            return ax_Fail(NAME, 31, "ax_getidx");
    }
    char aacIdent[3][AX_IDENTIFICATION_SIZE];
    if (iForm == 1 || iForm == 2) {
        st_GetLogIdentification(pzFace, aacIdent[0]);
        st_GetLogIdentification(pzEdge, aacIdent[1]);
        st_GetLogIdentification(pzNext, aacIdent[2]);
    }
    switch (iForm) {
    case 0: {
        static const char* const BUILT_IN = ",,%ld,%ld,%ld\n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(501, BUILT_IN, &zFormat);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(aiId[0]), static_cast<long>(aiId[1]),
                    static_cast<long>(aiId[2]));
        return 0;
    }
    case 1:
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s\n", static_cast<long>(aiId[0]), static_cast<long>(aiId[1]),
                    static_cast<long>(aiId[2]), aacIdent[0], aacIdent[1], aacIdent[2]);
        return 0;
    case 2: {
        double adPoint[3];
        if (const int iRc = MidPoint(NAME, pzEdge, adPoint))
            return iRc;
        mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,\n", aacIdent[0], aacIdent[1], aacIdent[2], adPoint[0],
                    adPoint[1], adPoint[2]);
        return 0;
    }
    default:
        return 0;
    }
}
