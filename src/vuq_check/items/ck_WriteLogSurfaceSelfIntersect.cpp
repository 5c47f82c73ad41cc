/*
 * Logs the self-intersections of a surface from a record that holds the surface, a count and four
 * values per intersection. The identification flag splits the work: form 2 goes to WriteForm2,
 * which reports one 3D point and the count, while forms 0 and 1 print a head here and leave the
 * values to WriteIntersections.
 */
#include "vuq_check/items/ck_CheckSurfaceSelfIntersect2.h"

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

// One part per intersection: 1402 for the first, 1403 for the others.
void WriteIntersections(FILE* pzLog, int n, const double* adValue)
{
    static const char* const BUILT_IN = ",%lf,%lf,%lf,%lf\n";
    CkLogFormat azFormat[2];
    st_GetLogLineFormat(1402, BUILT_IN, &azFormat[0]);
    st_GetLogLineFormat(1403, BUILT_IN, &azFormat[1]);
    for (int i = 0; i < n; ++i) {
        // Intersection 2 starts at element 8 and uses elements 8 to 11.
        const double* ad = adValue + 4 * i;
        mog_fprintf(pzLog, azFormat[i == 0 ? 0 : 1].acText, ad[0], ad[1], ad[2], ad[3]);
    }
}

// Shows the first intersection as a 3D point under the name of the surface's first face. All
// lookups come before the print, so a failure returns its code without a partial line.
int WriteForm2(const char* acName, AX_ELEMENT* pzTSur, int n, const double* adValue, FILE* pzLog)
{
    // Without an intersection there are no parameters to evaluate, so a line of empty fields is
    // written.
    if (n < 1) {
        mog_fprintf(pzLog, ",,,,,,,\n");
        return 0;
    }
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
        return ax_Fail(acName, 21, "ax_GetTSurFirstFace");
    // Starts empty because a surface may come back without a face, and the line then shows "<*>".
    char acIdent[AX_IDENTIFICATION_SIZE] = "";
    if (pzFace != nullptr)
        st_GetLogIdentification(pzFace, acIdent);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 20, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    double adPoint[3];
    // The first two values of the block are taken as the parameters of the point. A missing
    // surface geometry returns 22 like a failed evaluation.
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
        ax_sfvect(adTol, 0, adValue[0], adValue[1], pzSurface, adPoint, nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_sfvect");
    // The two "<->" fields fill the places where the loop writers name their edges.
    mog_fprintf(pzLog, ",,<*%s>,<->,<->,,%lf,%lf,%lf,,Found %ld intersection(s)\n", acIdent, adPoint[0], adPoint[1],
                adPoint[2], static_cast<long>(n));
    return 0;
}

} // namespace

int ck_WriteLogSurfaceSelfIntersect(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceSelfIntersect";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    int n = 0;
    CkArray<double> zValue;
    if (ck_GetErrorInfoSurfaceSelfIntersect(pzAttr, &pzTSur, &n, &zValue.p) != 0)
        return 11;
    const int iForm = ch_GetFlagWriteIdentification();
    // Leaves before the id lookup, since the marked line does not show an id and so cannot fail
    // with 12.
    if (iForm == 2)
        return WriteForm2(NAME, pzTSur, n, zValue.p, pzLog);
    if (iForm != 0 && iForm != 1)
        return 0;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    if (iForm == 0) {
        static const char* const BUILT_IN = ",,%ld,%ld";
        CkLogFormat zFormat;
        // The head stays open, with its line end cut, because the first intersection is appended
        // to it.
        st_GetLogLineFormat(1401, BUILT_IN, &zFormat, 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(n));
    } else {
        char acIdent[AX_IDENTIFICATION_SIZE];
        // Here the surface itself is identified, whereas form 2 names its first face.
        st_GetLogIdentification(pzTSur, acIdent);
        mog_fprintf(pzLog, ",,%ld,%s,%ld", static_cast<long>(iId), acIdent, static_cast<long>(n));
    }
    WriteIntersections(pzLog, n, zValue.p);
    return 0;
}
