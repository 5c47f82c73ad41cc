/*
 * Deletes one face and then settles each edge that bounded it. The steps must keep their order:
 * the owning body and the edge ids are read while the face still exists, then the face is deleted,
 * then each id is looked up again in the body. An edge that is still found gets a verdict from
 * sp_IsIsolateEdgeToBeRemoved, which leads to deletion, to a work-edge mark or to no action. A
 * failure while reading leaves the face in place; a failure at an edge is noted and the loop goes
 * on.
 */
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"

#include "vuq_simplify/fillet_removal/sp_IsIsolateEdgeToBeRemoved.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <vector>

namespace {
const int ST_RC_EXCEPTION = 99;
}

int sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(AX_ELEMENT* pzFace)
{
    static const char* const acName = "sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, ST_RC_EXCEPTION, [&]() -> int {
        // Fetched before ax_delfac, because the deleted face can no longer be asked for its body
        // and the look-ups by id need it.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 12, "ax_GetElementBody");
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()) != 0)
            return ax_Fail(acName, 12, "ax_CollectAllEdgeInFace");
        // Handles of edges may not outlive the face's deletion; ids do.
        std::vector<int32_t> viEdge;
        for (int i = 0; i < nEdge; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zEdge[static_cast<size_t>(i)], &iId) != 0)
                return ax_Fail(acName, 12, "ax_getidx");
            viEdge.push_back(iId);
        }
        if (ax_delfac(0, pzFace) != 0)
            return ax_Fail(acName, 13, "ax_delfac");
        // Every edge is settled even after one fails: an edge left neither
        // deleted nor marked would be a free edge no filling looks for. The
        // first failure is the answer.
        int iResult = 0;
        // Logs each failure but keeps only the first code: a failed mark (23) followed by a failed
        // deletion (22) returns 23.
        auto Failed = [&](int iCode, const char* acCallee) {
            ax_Warn(acName, iCode, acCallee);
            if (iResult == 0)
                iResult = iCode;
        };
        for (const int32_t iId : viEdge) {
            AX_ELEMENT* const pzEdge = st_FindInBody(pzBody, AX_TYPE_EDGE, iId);
            if (pzEdge == nullptr)
                continue;  // went with the face
            // Preset to keep; a keep verdict matches neither action below, so such an edge stays
            // as it is.
            int iVerdict = SP_ISO_EDGE_KEEP;
            if (sp_IsIsolateEdgeToBeRemoved(pzEdge, SP_ISO_MODE_TEMP_LOOP, &iVerdict) != 0) {
                Failed(21, "sp_IsIsolateEdgeToBeRemoved");
            } else if (iVerdict == SP_ISO_EDGE_REMOVE) {
                if (ax_dlegal(pzEdge) != 0)
                    Failed(22, "ax_dlegal");
            } else if (iVerdict == SP_ISO_EDGE_WORK) {
                if (sp_MarkFilletWorkEdge(pzEdge, 1) != 0)
                    Failed(23, "sp_MarkFilletWorkEdge");
            }
        }
        if (iResult != 0)
            return ax_Fail(acName, iResult, "an edge of the face could not be settled");
        return 0;
    });
}
