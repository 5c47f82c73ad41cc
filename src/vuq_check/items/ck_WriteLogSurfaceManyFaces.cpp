/*
 * Logs a surface that is used by several faces: a head with the surface id and the number of
 * faces, then the id of each face. The record yields just the surface, and its faces are asked
 * from the model at the time of writing.
 */
#include "vuq_check/items/ck_CheckSurfaceManyFaces.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_check/framework/ck_ErrorRecordOfSurfaceManyFaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include <vector>

int ck_WriteLogSurfaceManyFaces(AX_ELEMENT* pzAttr, FILE* pzLog)
{
    static const char* const NAME = "ck_WriteLogSurfaceManyFaces";
    if (pzLog == nullptr)
        return ax_Fail(NAME, 1, "NULL file pointer");
    AX_ELEMENT* pzTSur = nullptr;
    if (ck_GetErrorInfoSurfaceManyFaces(pzAttr, &pzTSur) != 0)
        return 11;
    int32_t iId = 0;
    if (ax_getidx(pzTSur, &iId) != 0)
        return ax_Fail(NAME, 12, "ax_getidx");
    CkArray<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &zFace.n, &zFace.p) != 0)
        return ax_Fail(NAME, 21, "ax_GetTSurAllFace");
    // All ids are collected before the first print, so a failing lookup returns 22 and leaves no
    // half-written entry in the log.
    std::vector<int32_t> viFace(static_cast<size_t>(zFace.n));
    for (int i = 0; i < zFace.n; ++i)
        if (ax_getidx(zFace.p[i], &viFace[static_cast<size_t>(i)]) != 0)
            return ax_Fail(NAME, 22, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(7401, "   Surface ID[%ld], NumFaces = %ld\n", &zFormat, 0);
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(iId), static_cast<long>(zFace.n));
    for (size_t i = 0; i < viFace.size(); ++i) {
        // The last argument controls the line end and is 1 for the last face alone, so the text is
        // fetched anew on each pass. Three faces pass 0, 0 and 1.
        st_GetLogLineFormat(7402, "       Face ID = %ld\n", &zFormat, i + 1 == viFace.size() ? 1 : 0);
        mog_fprintf(pzLog, zFormat.acText, static_cast<long>(viFace[i]));
    }
    return 0;
}
