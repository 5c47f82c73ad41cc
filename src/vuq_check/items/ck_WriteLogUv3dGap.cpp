/*
 * Logs a gap between two 3D points that belong to an edge and its two faces. The record delivers
 * the points and the gap, so nothing is evaluated here. The identification flag then decides
 * whether ids, names or both are looked up, and these lookups finish before the line is printed.
 */
#include "vuq_check/items/ck_CheckUv3dGap.h"

#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

namespace {

// An identification that fails stops this writer; none is an empty text.
bool st_Identification(AX_ELEMENT* pzElement, char* acText)
{
    // Zero means a text was found, a negative result means there is none, and a positive one is a
    // failure. The buffer is cleared in both of the latter cases, so it holds a valid text even
    // when false is returned.
    const int iRc = ax_GetIdentification(pzElement, acText);
    if (iRc != 0)
        acText[0] = '\0';
    return iRc <= 0;
}

} // namespace

int ck_WriteLogUv3dGap(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogUv3dGap";
    // Both null checks share code 1 and differ in their message.
    if (pzAttr == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
    double adParam[2] = {0, 0}, dGap = 0.0;
    double aadPoint[2][3] = {{0, 0, 0}, {0, 0, 0}};
    if (ck_GetErrorInfoUv3dGap(pzAttr, &pzEdge, apzFace, adParam, aadPoint, &dGap) != 0)
        return ax_Fail(NAME, 11, "ck_GetErrorInfoUv3dGap");
    // p and q are short names for the two recorded points and stay valid as long as aadPoint does.
    const double* p = aadPoint[0];
    const double* q = aadPoint[1];
    const int iForm = ch_GetFlagWriteIdentification();
    char acEdge[AX_IDENTIFICATION_SIZE], acFace1[AX_IDENTIFICATION_SIZE], acFace2[AX_IDENTIFICATION_SIZE];
    // The codes 31, 32 and 33 tell whether the edge, the first face or the second face failed.
    // Form 0 skips this and leaves the buffers unset.
    if (iForm == 1 || iForm == 2) {
        if (!st_Identification(pzEdge, acEdge))
            return ax_Fail(NAME, 31, "ax_GetIdentification");
        if (!st_Identification(apzFace[0], acFace1))
            return ax_Fail(NAME, 32, "ax_GetIdentification");
        if (!st_Identification(apzFace[1], acFace2))
            return ax_Fail(NAME, 33, "ax_GetIdentification");
    }
    if (iForm == 2) {
        // The line has room for one position, so the midpoint is given: points (0,0,0) and (0,0,2)
        // give (0,0,1) next to a gap of 2.
        mog_fprintf(pzLog, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm].\n", acEdge, acFace1, acFace2,
                    (p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2, dGap);
        return 0;
    }
    // Other forms write nothing and report success.
    if (iForm != 0 && iForm != 1)
        return 0;
    int32_t iEdge = 0, aiFace[2] = {0, 0};
    if (ax_getidx(pzEdge, &iEdge) != 0)
        return ax_Fail(NAME, 21, "ax_getidx");
    // Code 22 stands for either face, while the edge has 21 to itself.
    if (ax_getidx(apzFace[0], &aiFace[0]) != 0 || ax_getidx(apzFace[1], &aiFace[1]) != 0)
        return ax_Fail(NAME, 22, "ax_getidx");
    if (iForm == 0) {
        static const char* const BUILT_IN = ",,%ld,%ld,%ld,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n";
        CkLogFormat zFormat;
        st_GetLogLineFormat(9101, BUILT_IN, &zFormat);
        // The order is edge, two faces, gap, first point, second point. A catalogue text for 9101
        // has to take three %ld and seven %lf accordingly.
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iEdge), static_cast<long>(aiFace[0]),
                    static_cast<long>(aiFace[1]), dGap, p[0], p[1], p[2], q[0], q[1], q[2]);
    } else {
        mog_fprintf(pzLog, ",,%ld,%ld,%ld,%s,%s,%s,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", static_cast<long>(iEdge),
                    static_cast<long>(aiFace[0]), static_cast<long>(aiFace[1]), acEdge, acFace1, acFace2, dGap, p[0],
                    p[1], p[2], q[0], q[1], q[2]);
    }
    return 0;
}
