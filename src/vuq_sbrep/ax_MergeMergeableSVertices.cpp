/*
 * Replaces two face-type SVertices of one body by a single new one. The faces with their senses
 * and the SEdge ends using either SVertex are collected first; then the new SVertex is created and
 * given the faces, the recorded ends are re-pointed to it and the old pair is deleted. The order
 * matters, because the lists are read from the old SVertices while these are still linked.
 */
#include "vuq_sbrep/ax_MergeMergeableSVertices.h"

#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SbrepVerify.h"

#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <map>
#include <vector>

int ax_MergeMergeableTwoFilletSVertices(AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1, AX_ELEMENT** ppzMerged)
{
    static const char* const acName = "ax_MergeMergeableTwoFilletSVertices";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzSVertex0);
        KXU_CHECK(0 != pzSVertex1);
        AX_ELEMENT* apzBody[2] = {};
        AX_SBREP_CALL("ax_GetSVertexBody", ax_GetSVertexBody(pzSVertex0, &apzBody[0]));
        AX_SBREP_CALL("ax_GetSVertexBody", ax_GetSVertexBody(pzSVertex1, &apzBody[1]));
        KXU_CHECK(0 != apzBody[0] && 0 != apzBody[1]);
        if (apzBody[0] != apzBody[1])
            return AX_SBREP_RC_OK;
        // One SVertex passed twice gets this far, as its body equals itself. Going on would record
        // its ends twice and delete it twice.
        KXU_CHECK(pzSVertex0 != pzSVertex1);
        AX_ELEMENT* apzOld[2] = {pzSVertex0, pzSVertex1};
        std::map<AX_ELEMENT*, int, KelCompareIdElementPtr> mapFaceDir;
        for (AX_ELEMENT* pzOld : apzOld) {
            st_VerifySVertexGeometryType(pzOld, AX_SGEOM_TYPE_FACE);
            st_SbrepBlock<AX_ELEMENT*> zFace;
            st_SbrepBlock<int> zDir;
            AX_SBREP_CALL("ax_GetSVertexAllFace", ax_GetSVertexAllFace(pzOld, zFace.Count(), zFace.Out(), zDir.Out()));
            // emplace keeps an entry already there, which is what lets the sense from pzSVertex0
            // win for a shared face.
            for (int i = 0; i < zFace.Size(); ++i)
                mapFaceDir.emplace(zFace[i], zDir.Get() != nullptr ? zDir[i] : AX_SBREP_DIR_ALONG);
        }
        std::vector<AX_ELEMENT*> vpzFace;
        std::vector<int> veDir;
        for (const auto& z : mapFaceDir) {
            vpzFace.push_back(z.first);
            veDir.push_back(z.second);
        }
        // The SEdge ends to re-point, read before anything changes.
        struct st_End {
            AX_ELEMENT* pzSEdge;
            bool bStart;
        };
        std::vector<st_End> vzEnd;
        // An SEdge from pzSVertex0 to pzSVertex1 gives its start in the first pass and its end in
        // the second, and so ends up closed at pzNew.
        for (AX_ELEMENT* pzOld : apzOld) {
            st_SbrepBlock<AX_ELEMENT*> zSEdge;
            AX_SBREP_CALL("ax_GetSVertexAllSEdge", ax_GetSVertexAllSEdge(pzOld, zSEdge.Count(), zSEdge.Out()));
            for (int i = 0; i < zSEdge.Size(); ++i) {
                AX_ELEMENT* pzStart = nullptr;
                AX_ELEMENT* pzEnd = nullptr;
                AX_SBREP_CALL("ax_GetSEdgeSVertices", ax_GetSEdgeSVertices(zSEdge[i], &pzStart, &pzEnd));
                // Both ends of a closed SEdge, each end once.
                if (pzStart == pzOld)
                    vzEnd.push_back({zSEdge[i], true});
                if (pzEnd == pzOld)
                    vzEnd.push_back({zSEdge[i], false});
            }
        }
        AX_ELEMENT* pzNew = nullptr;
        AX_SBREP_CALL("ax_CreateEmptySVertex", ax_CreateEmptySVertex(apzBody[0], &pzNew));
        // No SEdge refers to pzNew yet, so on failure it is enough to delete it. The raise reports
        // the failed update even if that deletion fails too.
        if (ax_UpdateSVertexBrepByFace(pzNew, static_cast<int>(vpzFace.size()), vpzFace.data(), veDir.data()) != 0) {
            if (ax_DeleteSVertex(0, &pzNew) != 0)
                ax_ErrorClear(acName, AX_SBREP_RC_FAILED, "ax_DeleteSVertex", __FILE__, __LINE__);
            AX_RAISE("ax_UpdateSVertexBrepByFace");
        }
        for (const st_End& z : vzEnd) {
            if (z.bStart)
                AX_SBREP_CALL("ax_SetSEdgeStartSVertex", ax_SetSEdgeStartSVertex(z.pzSEdge, pzNew));
            else
                AX_SBREP_CALL("ax_SetSEdgeEndSVertex", ax_SetSEdgeEndSVertex(z.pzSEdge, pzNew));
        }
        // The deletions get the addresses of this function's own parameters: the caller's pointers
        // keep their old values and must not be used after a merge.
        AX_SBREP_CALL("ax_DeleteSVertex", ax_DeleteSVertex(0, &pzSVertex0));
        AX_SBREP_CALL("ax_DeleteSVertex", ax_DeleteSVertex(0, &pzSVertex1));
        if (ppzMerged != nullptr)
            *ppzMerged = pzNew;
        return AX_SBREP_RC_OK;
    });
}
