/*
 * Logs the points of a surface where its u and v directions are recorded as parallel. The record
 * gives parameter pairs and angles in two arrays that share one count. The identification flag
 * selects between a marked line with one 3D point and its angle, a single line with all pairs, and
 * catalogue texts with a line end per pair. The angle appears in the marked line alone.
 */
#include "vuq_check/items/ck_CheckSurfaceUvParallel.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// Evaluates the surface at the first parameter pair and prints the point with the first angle.
// Both arrays need at least one entry when n is positive, which the caller ensures by passing 0 if
// either is missing.
int WriteForm2(const char* acName, AX_ELEMENT* pzTSur, int n, const double* adUv, const double* adAngle,
               FILE* pzLog)
{
    // Returns before the arrays are read, so they may be null here.
    if (n < 1) {
        mog_fprintf(pzLog, ",,,,,,,\n");
        return 0;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 20, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
        return ax_Fail(acName, 21, "ax_GetTSurFirstFace");
    // Preset to an empty text for a surface that has no face.
    char acIdent[AX_IDENTIFICATION_SIZE] = "";
    if (pzFace != nullptr)
        st_GetLogIdentification(pzFace, acIdent);
    NF_SURFACE* pzSurface = nullptr;
    double adPoint[3];
    // One code, 22, covers a failed geometry lookup, a missing surface and a failed evaluation.
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        ax_sfvect(adTol, 0, adUv[0], adUv[1], pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_sfvect");
    mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Angle: %lf [deg].\n", acIdent, adPoint[0], adPoint[1],
                adPoint[2], adAngle[0]);
    return 0;
}

} // namespace

int ck_WriteLogSurfaceUvParallel(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceUvParallel";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    CkArray<double> zUv, zAngle;
    if (ck_GetErrorInfoSurfaceUvParallel(pzAttr, &pzTSur, &zUv.n, &zUv.p, &zAngle.p) != 0)
        return 11;
    // If either array is missing the count becomes 0, so no later loop reads a null pointer. The
    // count is in points, not doubles: zUv.n = 3 means six values in zUv.p.
    const int n = zUv.p != nullptr && zAngle.p != nullptr ? zUv.n : 0;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    const int iForm = ch_GetFlagWriteIdentification();
    if (iForm == 2)
        return WriteForm2(NAME, pzTSur, n, zUv.p, zAngle.p, pzLog);
    if (iForm == 1) {
        char acIdent[AX_IDENTIFICATION_SIZE];
        st_GetLogIdentification(pzTSur, acIdent);
        // This form gives no count. With surface 5 named A and the single pair (0, 1) the finished
        // line is ",,5,A,0.000000,1.000000".
        mog_fprintf(pzLog, ",,%ld,%s", static_cast<long>(iId), acIdent);
        for (int i = 0; i < n; ++i)
            mog_fprintf(pzLog, ",%lf,%lf", zUv.p[2 * i], zUv.p[2 * i + 1]);
        mog_fprintf(pzLog, "\n");
        return 0;
    }
    // Reached by form 0 and by any value other than 1 and 2, so an unknown form still produces
    // output here.
    CkLogFormat zHead, azCorner[2];
    st_GetLogLineFormat(1701, "    TSur ID[%ld], Number of singular point [%ld]\n", &zHead, 0);
    st_GetLogLineFormat(1702, "        (u,v) = (%lf,%lf)\n", &azCorner[0]);
    st_GetLogLineFormat(1703, "        (u,v) = (%lf,%lf)\n", &azCorner[1]);
    mog_fprintf(pzLog, zHead.acText, static_cast<long>(iId), static_cast<long>(n));
    // The index picks 1702 for the first point and 1703 for the others, and the pair of point i
    // lies at 2 * i and 2 * i + 1.
    for (int i = 0; i < n; ++i)
        mog_fprintf(pzLog, azCorner[i == 0 ? 0 : 1].acText, zUv.p[2 * i], zUv.p[2 * i + 1]);
    return 0;
}
