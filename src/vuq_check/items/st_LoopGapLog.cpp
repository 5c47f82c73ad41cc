/*
 * Gathers the data for one loop-gap log line and, in one form, writes the line too. The face is
 * looked up first, then the form flag picks the path: form 0 collects ids, form 1 texts and ids,
 * form 2 texts and a finished line. Forms 0 and 1 end with *pbLine at 1, which hands the writing
 * to the caller.
 */
#include "vuq_check/items/st_LoopGapLog.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

int st_PrepareLoopGapLog(const char* acName, const StLoopGapLogCodes& zCodes, AX_ELEMENT* pzLoop,
                         AX_ELEMENT* const apzVertex[2], AX_ELEMENT* const apzEdge[2], double dGap, FILE* pzFile,
                         StLoopGapLog* pzLog, int* pbLine)
{
    *pbLine = 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, zCodes.iFace, "ax_GetLoopFace");
    const int iForm = ch_GetFlagWriteIdentification();
    pzLog->iForm = iForm;
    if (iForm == 1 || iForm == 2) {
        st_GetLogIdentification(pzFace, pzLog->acFace);
        st_GetLogIdentification(apzVertex[0], pzLog->acVertex1);
        st_GetLogIdentification(apzVertex[1], pzLog->acVertex2);
        st_GetLogIdentification(apzEdge[0], pzLog->acEdge1);
        st_GetLogIdentification(apzEdge[1], pzLog->acEdge2);
    }
    if (iForm == 2) {
        // The line still stands without the position.
        double adPoint[3] = {0, 0, 0};
        // Only the first vertex gives the position. A failed read is warned of and does not end
        // the call.
        if (ax_GetVertexGeometry(apzVertex[0], adPoint) != 0) {
            ax_Warn(acName, 0, "ax_GetVertexGeometry");
            // Zeroed again in case the failed call had already written some of the coordinates.
            adPoint[0] = adPoint[1] = adPoint[2] = 0.0;
        }
        mog_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Gap: %lf [mm].\n", pzLog->acFace, pzLog->acEdge1,
                    pzLog->acEdge2, adPoint[0], adPoint[1], adPoint[2], dGap);
        return 0;
    }
    if (iForm != 0 && iForm != 1)
        return 0;
    if (ax_getidx(pzFace, &pzLog->iFace) != 0)
        return ax_Fail(acName, zCodes.iFaceId, "ax_getidx");
    // *pbLine turns 1 only after all four of these ids are read, so a failure here leaves it at 0.
    for (int i = 0; i < 2; ++i)
        if (ax_getidx(apzVertex[i], &pzLog->aiVertex[i]) != 0 || ax_getidx(apzEdge[i], &pzLog->aiEdge[i]) != 0)
            return ax_Fail(acName, zCodes.iIds, "ax_getidx");
    *pbLine = 1;
    return 0;
}
