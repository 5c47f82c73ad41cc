/*
 * Writes two log lines for a shell that intersects itself: the shell with its volume, then the two
 * faces with their parameter points and the distance. The error record supplies the shell, faces
 * and measurements, while the volume is looked up from the shell. Every lookup comes before the
 * first print, so a failure there leaves the log untouched.
 */
#include "vuq_check/items/solids/ck_CheckShellSelfIntersect.h"

#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_check/framework/records/solids/ck_ErrorRecordsOfSolids.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int ck_WriteLogShellSelfIntersect(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogShellSelfIntersect";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzShell = nullptr;
    AX_ELEMENT* pzFace1 = nullptr;
    AX_ELEMENT* pzFace2 = nullptr;
    double dDist = 0.0;
    double adUv1[2] = {0, 0}, adUv2[2] = {0, 0};
    if (ck_GetErrorInfoShellSelfIntersect(pzAttr, &pzShell, &pzFace1, &pzFace2, &dDist, adUv1, adUv2) != 0)
        return 11;
    int32_t iShell = 0, iVolume = 0, iFace1 = 0, iFace2 = 0;
    if (ax_getidx(pzShell, &iShell) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    AX_ELEMENT* pzVolume = nullptr;
    // The record holds no volume, so it is taken from the shell's present place in the model.
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0)
        return ax_Fail(NAME, 13, "ax_GetShellVolume");
    if (ax_getidx(pzVolume, &iVolume) != 0)
        return ax_Fail(NAME, 14, "ax_getidx");
    if (ax_getidx(pzFace1, &iFace1) != 0)
        return ax_Fail(NAME, 15, "ax_getidx");
    if (ax_getidx(pzFace2, &iFace2) != 0)
        return ax_Fail(NAME, 16, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(7501, "    Shell ID[%ld] in Volume ID[%ld]\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iShell), static_cast<long>(iVolume));
    // The last argument is 1 for the line that closes the entry and 0 for the one before it.
    st_GetLogLineFormat(7502, "    Face ID[%ld](U %lf, V %lf) - Face ID[%ld](U %lf, V %lf): Distance[%lf]\n",
                        &zFormat, 1);
    // The distance is printed last, after both faces, although the record returns it ahead of the
    // parameter pairs.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iFace1), adUv1[0], adUv1[1], static_cast<long>(iFace2),
                adUv2[0], adUv2[1], dDist);
    return 0;
}
