#include "vuq_simplify/boss_rib/removal/st_DivideOrgFaceInto2.h"

#include "vuq_simplify/boss_rib/removal/st_DistributeRelatedBossRibAttr.h"
#include "vuq_simplify/boss_rib/removal/st_FaceBuildSupport.h"
#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_DivideFaceByLoops.h"

#include "mox_utility/base/KxuGuard.h"

int st_DivideOrgFaceInto2(int nLoop, AX_ELEMENT* const* apzLoop, st_ElementIdSet* psetFace, AX_ELEMENT* pzOldFace,
                          AX_ELEMENT* pzCutOffFace, const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair0,
                          const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair1, AX_ELEMENT* const apzConnectingEdge[2],
                          std::vector<AX_ELEMENT*>* pvPiece)
{
    static const char* const acName = "st_DivideOrgFaceInto2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_CHECK(psetFace != nullptr && pvPiece != nullptr && apzConnectingEdge != nullptr);
        AX_CHECK(nLoop <= 0 || apzLoop != nullptr);
        std::vector<AX_ELEMENT*> vAttr = bossrib::RelatedBosses(pzOldFace);
        const bossrib::Elements vRib = bossrib::RelatedRibs(pzOldFace);
        vAttr.insert(vAttr.end(), vRib.begin(), vRib.end());

        AX_ELEMENT* pzTSur = bossrib::FaceTSur(pzOldFace);
        bossrib::MadeUndo zUndo;
        AX_ELEMENT* pzNew = bossrib::NewFaceLike(pzOldFace, pzTSur, &zUndo);
        bossrib::LoopIds zIds;
        const std::pair<AX_ELEMENT*, AX_ELEMENT*>* apzPair[2] = {&zPair0, &zPair1};
        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzLoop = bossrib::AddLoop(pzNew, &zIds);
            bossrib::AppendEdge(pzTSur, pzLoop, apzConnectingEdge[i], -1);
            bossrib::AppendCopies(pzLoop, bossrib::UvcsBetween(apzPair[i]->first, apzPair[i]->second));
        }
        for (int k = 1; k < nLoop; ++k)
            bossrib::AppendCopies(bossrib::AddLoop(pzNew, &zIds), bossrib::LoopUvcs(apzLoop[k]));

        const bossrib::Elements vResult = st_Collect("ax_DivideFaceByLoops", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_DivideFaceByLoops(pzNew, pn, papz);
        });
        // The division makes faces of its own unless the new face stays
        // whole; then it is the one piece. Until the old face is gone the
        // pieces are undone on a failure.
        if (vResult.size() > 1 || (vResult.size() == 1 && vResult[0] != pzNew)) {
            for (AX_ELEMENT* pzPiece : vResult)
                zUndo.HoldFace(pzPiece);
            if (ax_delfac(0, pzNew) != 0)
                AX_RAISE("ax_delfac");
            zUndo.Release();
            for (AX_ELEMENT* pzPiece : vResult)
                zUndo.HoldFace(pzPiece);
        }
        // The hand-over reads the old face's lists, so it comes before the
        // old face goes; a failed hand-over is only logged.
        for (AX_ELEMENT* pzPiece : vResult)
            if (st_DistributeRelatedBossRibAttr(pzPiece, pzOldFace, pzCutOffFace, &vAttr) != 0)
                ax_Warn(acName, 0, "st_DistributeRelatedBossRibAttr");
        // Out of the id-ordered set while its id can still be read.
        const bool bListed = psetFace->erase(pzOldFace) != 0;
        if (ax_delfac(0, pzOldFace) != 0) {
            if (bListed)
                psetFace->insert(pzOldFace);
            AX_RAISE("ax_delfac");
        }
        zUndo.Release();
        psetFace->insert(vResult.begin(), vResult.end());
        pvPiece->insert(pvPiece->end(), vResult.begin(), vResult.end());
        return 0;
    });
}
