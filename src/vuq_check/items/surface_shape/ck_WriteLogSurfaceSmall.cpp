#include "vuq_check/items/surface_shape/ck_SurfaceShapeItems.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/shapes/ck_ErrorRecordsOfShapes.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/nf/nf_eval.h"

int ck_WriteLogSurfaceSmall(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const acName = "ck_WriteLogSurfaceSmall";
    if (pzLog == nullptr)
        return ax_Fail(acName, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int bU = 0, bV = 0;
    double dWidthU = -1.0, dWidthV = -1.0;
    if (ck_GetErrorInfoSurfaceSmall(pzAttr, &pzTSur, &bU, &bV, &dWidthU, &dWidthV) != 0)
        return ax_Fail(acName, 11, "ck_GetErrorInfoSurfaceSmall");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(acName, 12, "ax_getidx");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 13, "ax_GetTSurGeometryPtr");
    CkLogFormat zHead;
    st_GetLogLineFormat(4001, "    Tsur ID[%ld]\n", &zHead, 0);
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 0 || iForm == 1) {
        if (iForm == 0) {
            mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId));
        } else {
            char acIdent[AX_IDENTIFICATION_SIZE];
            st_GetLogIdentification(pzTSur, acIdent);
            mog_fprintf(pzLog, ",,%ld,%s\n", static_cast<long>(iId), acIdent);
        }
        CkLogFormat zFormat;
        if (bU != 0) {
            // Without a V line the U line ends the record.
            st_GetLogLineFormat(4002, "        Small in U, width = (%lf)\n", &zFormat, bV != 0 ? 0 : 1);
            mog_fprintf(pzLog, zFormat.acText, dWidthU);
        }
        if (bV != 0) {
            st_GetLogLineFormat(4003, "        Small in V, width = (%lf)\n", &zFormat, 1);
            mog_fprintf(pzLog, zFormat.acText, dWidthV);
        }
        return 0;
    }
    if (iForm != 2)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 20, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
        return ax_Fail(acName, 21, "ax_GetTSurFirstFace");
    char acIdent[AX_IDENTIFICATION_SIZE] = "";
    if (pzFace != nullptr)
        st_GetLogIdentification(pzFace, acIdent);
    if (bU == 0 && bV == 0) {
        mog_fprintf(pzLog, ",,,,,,,,,,\n");
        return 0;
    }
    double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1) != 0)
        return ax_Fail(acName, 22, "gm_GetSurfParamRange");
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    double adPoint[3] = {0, 0, 0};
    if (nfGtPtVc(&zTol, 0, 0.5 * (dU0 + dU1), 0.5 * (dV0 + dV1), pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 28, "nfGtPtVc");
    mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acIdent, adPoint[0], adPoint[1], adPoint[2]);
    if (bU != 0)
        mog_fprintf(pzLog, "Surface is narrow in U ( %lf [mm] ). ", dWidthU);
    if (bV != 0)
        mog_fprintf(pzLog, "Surface is narrow in V ( %lf [mm] ). ", dWidthV);
    mog_fprintf(pzLog, "\n");
    return 0;
}
