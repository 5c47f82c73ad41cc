#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/nf/nf_eval.h"

namespace {

struct Creases {
    CkArray<double> zUParam, zUAngle, zVParam, zVAngle;
    int nU = 0, nV = 0;
};

int WriteForm2(const char* acName, AX_ELEMENT* pzTSur, const Creases& z, FILE* pzLog)
{
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
        return ax_Fail(acName, 21, "ax_GetTSurFirstFace");
    char acIdent[AX_IDENTIFICATION_SIZE] = "";
    if (pzFace != nullptr)
        st_GetLogIdentification(pzFace, acIdent);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 20, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 22, "ax_GetTSurGeometryPtr");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 23, "gm_GetSurfParamRange");
    const double u = z.nU > 0 ? z.zUParam.p[0] : u0, v = z.nV > 0 ? z.zVParam.p[0] : v0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adPoint[3];
    if (nfGtPtVc(&zTol, 0, u, v, pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 24, "nfGtPtVc");
    mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acIdent, adPoint[0], adPoint[1], adPoint[2]);
    if (z.nU > 0)
        mog_fprintf(pzLog, "%ld crease(s) in U ( %lf deg, ... ) ", static_cast<long>(z.nU), z.zUAngle.p[0]);
    if (z.nV > 0)
        mog_fprintf(pzLog, "%ld crease(s) in V ( %lf deg, ... ) ", static_cast<long>(z.nV), z.zVAngle.p[0]);
    mog_fprintf(pzLog, "\n");
    return 0;
}

} // namespace

int ck_WriteLogSurfaceCrease(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceCrease";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    Creases z;
    if (ck_GetErrorInfoSurfaceCrease(pzAttr, &pzTSur, &z.nU, &z.zUParam.p, &z.zUAngle.p, &z.nV, &z.zVParam.p,
                                     &z.zVAngle.p) != 0)
        return 11;
    if (z.zUParam.p == nullptr || z.zUAngle.p == nullptr)
        z.nU = 0;
    if (z.zVParam.p == nullptr || z.zVAngle.p == nullptr)
        z.nV = 0;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2)
        return WriteForm2(NAME, pzTSur, z, pzLog);
    if (iForm == 1) {
        char acIdent[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzTSur, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%ld,%ld\n", static_cast<long>(iId), acIdent, static_cast<long>(z.nU),
                    static_cast<long>(z.nV));
    } else {
        CkLogFormat zHead;
        st_GetLogLineFormat(1601, ",,%ld,%ld,%ld", &zHead, 0);
        mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), static_cast<long>(z.nU), static_cast<long>(z.nV));
    }
    // The line ends come from the catalogue's texts alone.
    static const char* const BUILT_IN = ",%lf,%lf";
    CkLogFormat zLine;
    for (int i = 0; i < z.nU; ++i) {
        if (i <= 1)
            st_GetLogLineFormat(i == 0 ? 1602 : 1604, BUILT_IN, &zLine);
        mog_fprintf(pzLog, zLine.acText, z.zUParam.p[i], z.zUAngle.p[i]);
    }
    for (int i = 0; i < z.nV; ++i) {
        if (i <= 1)
            st_GetLogLineFormat(i == 0 && z.nU <= 0 ? 1603 : 1605, BUILT_IN, &zLine);
        mog_fprintf(pzLog, zLine.acText, z.zVParam.p[i], z.zVAngle.p[i]);
    }
    return 0;
}
