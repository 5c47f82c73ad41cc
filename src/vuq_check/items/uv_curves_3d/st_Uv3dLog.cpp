/*
 * Walks the UV curves related to a log record and hands pfLine a filled line with the ids of the
 * curve's edge and face. The flag for writing identifications is read once and decides both how
 * many curves are visited and which calls supply the identification texts. A failed lookup ends
 * the walk with the code of that step, so lines handed out before it are not taken back.
 */
#include "vuq_check/items/uv_curves_3d/st_Uv3dLog.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>

int st_WriteUv3dLines(const char* acName, int nUvc, AX_ELEMENT* const* apzUvc,
                      const std::function<int(int, const StUv3dLogLine&)>& pfLine)
{
    const int iForm = ch_GetFlagWriteIdentification();
    // Form 2 gives at most one line: with nUvc 5 the loop runs once, with nUvc 0 not at all, and
    // then apzUvc is not read.
    const int nLine = iForm == 2 ? std::min(nUvc, 1) : nUvc;
    for (int k = 0; k < nLine; ++k) {
        StUv3dLogLine z;
        z.pzUvc = apzUvc[k];
        z.iForm = iForm;
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(z.pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcEdge");
        int32_t iId = 0;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        z.lEdgeId = iId;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(z.pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 23, "ax_GetUvcFace");
        if (ax_getidx(pzFace, &iId) != 0)
            return ax_Fail(acName, 24, "ax_getidx");
        z.lFaceId = iId;
        char acEdge[AX_IDENTIFICATION_SIZE] = "", acFace[AX_IDENTIFICATION_SIZE] = "";
        if (iForm == 2) {
            if (ck_GetUvcEdgeIdentification(z.pzUvc, acEdge) != 0)
                return ax_Fail(acName, 31, "ck_GetUvcEdgeIdentification");
            if (ck_GetUvcFaceIdentification(z.pzUvc, acFace) != 0)
                return ax_Fail(acName, 32, "ck_GetUvcFaceIdentification");
        } else if (iForm == 1) {
            // None is no failure; the line is written with "".
            if (ax_GetIdentification(pzEdge, acEdge) > 0)
                return ax_Fail(acName, 31, "ax_GetIdentification");
            if (ax_GetIdentification(pzFace, acFace) > 0)
                return ax_Fail(acName, 32, "ax_GetIdentification");
        }
        // The line only borrows these two buffers, which live for one pass of the loop, so pfLine
        // must use or copy the texts before it returns.
        z.acEdgeIdent = acEdge;
        z.acFaceIdent = acFace;
        // A non-zero answer stops the walk and goes back to the caller unchanged, with no ax_Fail
        // added here.
        if (const int iRc = pfLine(k, z))
            return iRc;
    }
    return 0;
}
