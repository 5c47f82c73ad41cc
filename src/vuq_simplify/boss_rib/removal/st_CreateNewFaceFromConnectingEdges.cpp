#include "vuq_simplify/boss_rib/removal/st_CreateNewFaceFromConnectingEdges.h"

#include "vuq_simplify/boss_rib/removal/st_FaceBuildSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"

int st_CreateNewFaceFromConnectingEdges(AX_ELEMENT* pzFace, AX_ELEMENT* const apzConnectingEdge[2],
                                        const std::pair<AX_ELEMENT*, AX_ELEMENT*> azPair[2], AX_ELEMENT** ppzNewFace)
{
    return KXU_GUARD_RC("st_CreateNewFaceFromConnectingEdges", 99, [&]() -> int {
        if (ppzNewFace == nullptr)
            throw KxuRuntimeError("ppzNewFace", __FILE__, __LINE__);
        *ppzNewFace = nullptr;
        AX_CHECK(apzConnectingEdge != nullptr && azPair != nullptr);
        AX_ELEMENT* pzTSur = bossrib::FaceTSur(pzFace);
        bossrib::MadeUndo zUndo;
        AX_ELEMENT* pzNew = bossrib::NewFaceLike(pzFace, pzTSur, &zUndo);
        bossrib::LoopIds zIds;
        AX_ELEMENT* pzLoop = bossrib::AddLoop(pzNew, &zIds);
        for (int i = 0; i < 2; ++i) {
            bossrib::AppendEdge(pzTSur, pzLoop, apzConnectingEdge[i], 1);
            bossrib::AppendCopies(pzLoop, bossrib::UvcsBetween(azPair[i].first, azPair[i].second));
        }
        zUndo.Release();
        *ppzNewFace = pzNew;
        return 0;
    });
}
