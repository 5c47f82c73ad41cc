#include "vuq_check/items/segments_patches/ck_CheckCuspsAndNarrowPatches.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"

#include <vector>

namespace {

struct NarrowPatches {
    CkArray<int32_t> azIndex[2];
    CkArray<double> azWidth[2];
};

int WriteForm2(const char* acName, AX_ELEMENT* pzTSur, NF_SURFACE* pzSurface, const NarrowPatches& z, FILE* pzLog)
{
    const int nU = z.azIndex[0].n, nV = z.azIndex[1].n;
    if (nU < 1 && nV < 1) {
        mog_fprintf(pzLog, ",,,,,,,,,,\n");
        return 0;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 20, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
        return ax_Fail(acName, 21, "ax_GetTSurFirstFace");
    char acIdent[AX_IDENTIFICATION_SIZE] = "";
    if (pzFace != nullptr)
        st_GetLogIdentification(pzFace, acIdent);
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 22, "gm_GetSurfParamRange");
    // The middle of the first narrow span and of the other direction's range.
    double u = 0.5 * (u0 + u1), v = 0.5 * (v0 + v1), a = 0.0, b = 0.0;
    if (nU > 0) {
        if (ac_GetNbfKnot(pzSurface, 0, z.azIndex[0].p[0], &a) != 0)
            return ax_Fail(acName, 23, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 0, z.azIndex[0].p[0] + 1, &b) != 0)
            return ax_Fail(acName, 24, "ac_GetNbfKnot");
        u = 0.5 * (a + b);
    } else {
        if (ac_GetNbfKnot(pzSurface, 1, z.azIndex[1].p[0], &a) != 0)
            return ax_Fail(acName, 25, "ac_GetNbfKnot");
        if (ac_GetNbfKnot(pzSurface, 1, z.azIndex[1].p[0] + 1, &b) != 0)
            return ax_Fail(acName, 26, "ac_GetNbfKnot");
        v = 0.5 * (a + b);
    }
    double adPoint[3];
    if (ax_sfvect(adTol, 0, u, v, pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 28, "ax_sfvect");
    mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,", acIdent, adPoint[0], adPoint[1], adPoint[2]);
    if (nU > 0)
        mog_fprintf(pzLog, "Found %ld narrow patch(es) in U ( %lf [mm], ... ). ", static_cast<long>(nU),
                    z.azWidth[0].p[0]);
    if (nV > 0)
        mog_fprintf(pzLog, "Found %ld narrow patch(es) in V ( %lf [mm], ... ). ", static_cast<long>(nV),
                    z.azWidth[1].p[0]);
    mog_fprintf(pzLog, "\n");
    return 0;
}

} // namespace

int ck_WriteLogSurfaceNarrowPatch(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceNarrowPatch";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    NarrowPatches z;
    if (ck_GetErrorInfoSurfaceNarrowPatch(pzAttr, &pzTSur, &z.azIndex[0].n, &z.azIndex[0].p, &z.azWidth[0].p,
                                          &z.azIndex[1].n, &z.azIndex[1].p, &z.azWidth[1].p) != 0)
        return 11;
    for (int k = 0; k < 2; ++k)
        if (z.azIndex[k].p == nullptr || z.azWidth[k].p == nullptr)
            z.azIndex[k].n = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 12, "ax_GetTSurGeometryPtr");
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 13, "ax_getidx");
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2)
        return WriteForm2(NAME, pzTSur, pzSurface, z, pzLog);
    // The knots first, so that a failure leaves no half line.
    std::vector<double> avKnot[2];
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < z.azIndex[k].n; ++i) {
            double a = 0.0, b = 0.0;
            if (ac_GetNbfKnot(pzSurface, k, z.azIndex[k].p[i], &a) != 0)
                return ax_Fail(NAME, 31 + 2 * k, "ac_GetNbfKnot");
            if (ac_GetNbfKnot(pzSurface, k, z.azIndex[k].p[i] + 1, &b) != 0)
                return ax_Fail(NAME, 32 + 2 * k, "ac_GetNbfKnot");
            avKnot[k].insert(avKnot[k].end(), {a, b});
        }
    const long nU = z.azIndex[0].n, nV = z.azIndex[1].n;
    if (iForm == 1) {
        char acIdent[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzTSur, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%ld,%ld\n", static_cast<long>(iId), acIdent, nU, nV);
    } else {
        CkLogFormat zHead;
        st_GetLogLineFormat(2001, ",,%ld,%ld,%ld", &zHead, 0);
        mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), nU, nV);
    }
    CkLogFormat zPatch;
    st_GetLogLineFormat(2002, ",%lf,%lf,%lf", &zPatch, 0);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < z.azIndex[k].n; ++i)
            mog_fprintf(pzLog, zPatch.acText, avKnot[k][2 * i], avKnot[k][2 * i + 1], z.azWidth[k].p[i]);
    mog_fprintf(pzLog, "\n");
    return 0;
}
