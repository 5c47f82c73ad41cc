/*
 * Walks a face's loops and the UV curves of each loop, and turns every UV curve that is not
 * degenerate into an edge paired with the curve's direction flag. Each loop is handled in a
 * guarded block of its own, and the first block that fails ends the walk with its code. The output
 * vector is only ever appended to, so it keeps what the caller had in it, and after a failure it
 * also holds the pairs gathered before that point.
 */
#include "vuq_topology/wireframe_faces/ax_CollectDirectEdgesFromFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_topology/wireframe_faces/st_MakeFacesEnclosedByEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_CollectDirectEdgesFromFace(AX_ELEMENT* pzFace, std::vector<vuq::KtpDirectedEdge>* pvEdge)
{
    static const char* const acName = "ax_CollectDirectEdgesFromFace";
    if (pzFace == nullptr || pvEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    st_CallocArray<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &zLoop.n, &zLoop.p) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceAllLoop");
    for (AX_ELEMENT* pzLoop : zLoop) {
        const int iRc = KXU_GUARD_RC("st_CollectEdgesFromUvc", 99, [&] {
            st_CallocArray<AX_ELEMENT*> zUvc;
            if (ax_GetLoopAllUVc(pzLoop, &zUvc.n, &zUvc.p) != 0)
                AX_RAISE("ax_GetLoopAllUVc");
            for (AX_ELEMENT* pzUvc : zUvc) {
                int bDegen = 0;
                if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
                    AX_RAISE("ax_CheckUvcDegen");
                // This test has to come before the edge is asked for, because a UV curve without
                // an edge counts as a failure below.
                if (bDegen != 0)
                    continue;
                AX_ELEMENT* pzEdge = nullptr;
                int iFlag = 0;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_GetUvcEdge");
                if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
                    AX_RAISE("ax_GetUvcDirectionFlag");
                // Nothing is filtered for duplicates: an edge that two UV curves of the face run
                // along is appended twice, each time with the flag of its own UV curve.
                pvEdge->emplace_back(pzEdge, iFlag);
            }
            return 0;
        });
        if (iRc != 0)
            return iRc;
    }
    return 0;
}
