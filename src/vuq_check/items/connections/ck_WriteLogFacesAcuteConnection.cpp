#include "vuq_check/items/connections/ck_ConnectionItems.h"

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

namespace {

// An identification for forms 1 and 2: "" when the element has none.
bool st_Identification(AX_ELEMENT* pz, char* ac)
{
    const int iRc = ax_GetIdentification(pz, ac);
    if (iRc < 0)
        ac[0] = '\0';
    return iRc <= 0;
}

} // namespace

int ck_WriteLogFacesAcuteConnection(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogFacesAcuteConnection";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    double dAngle = 0.0, dParam = 0.0;
    double adPoint[6] = {0, 0, 0, 0, 0, 0};
    if (ck_GetErrorInfoFacesAcuteConnection(pzAttr, &pzEdge, &dAngle, &dParam, adPoint) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoFacesAcuteConnection");
    int32_t iEdge = 0;
    if (ax_getidx(pzEdge, &iEdge) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    CkArray<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &zFace.n, &zFace.p) != 0)
        return ax_Fail(acName, 13, "ax_GetEdgeAllFace");
    if (zFace.p == nullptr || zFace.n != 2)
        return ax_Fail(acName, 14, "more than 2 faces are related");
    int32_t aiFace[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (ax_getidx(zFace.p[i], &aiFace[i]) != 0)
            return ax_Fail(acName, 15, "ax_getidx");
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 0) {
        CkLogFormat zFormat;
        st_GetLogLineFormat(3001, ",,%ld,%ld,%ld,%lf", &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdge), static_cast<long>(aiFace[0]),
                    static_cast<long>(aiFace[1]), dAngle);
        st_GetLogLineFormat(3002, ",%lf", &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, dParam);
        st_GetLogLineFormat(3003, ",%lf,%lf,%lf", &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, adPoint[0], adPoint[1], adPoint[2]);
        st_GetLogLineFormat(3003, ",%lf,%lf,%lf\n", &zFormat, 1);
        mog_fprintf(pzLog, zFormat.acText, adPoint[3], adPoint[4], adPoint[5]);
        return 0;
    }
    if (iForm != 1 && iForm != 2)
        return 0;
    char aacIdent[3][AX_IDENTIFICATION_SIZE];
    AX_ELEMENT* apz[3] = {pzEdge, zFace.p[0], zFace.p[1]};
    for (int i = 0; i < 3; ++i)
        if (!st_Identification(apz[i], aacIdent[i]))
            return ax_Fail(acName, 31 + i, "ax_GetIdentification");
    if (iForm == 1) {
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", static_cast<long>(iEdge),
                    static_cast<long>(aiFace[0]), static_cast<long>(aiFace[1]), aacIdent[0], aacIdent[1],
                    aacIdent[2], dAngle, dParam, adPoint[0], adPoint[1], adPoint[2], adPoint[3], adPoint[4],
                    adPoint[5]);
        return 0;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 35, "ax_GetTol");
    NW_CURVE* pzCurve = nullptr;
    double adAt[3] = {0, 0, 0};
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
        ax_gtptvc(adTol, 0, dParam, pzCurve, adAt, nullptr, nullptr) != 0)
        return ax_Fail(acName, 36, "ax_gtptvc");
    mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Angle: %lf [deg].\n", aacIdent[0], aacIdent[1],
                aacIdent[2], adAt[0], adAt[1], adAt[2], dAngle);
    return 0;
}
