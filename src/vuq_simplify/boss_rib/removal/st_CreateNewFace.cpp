#include "vuq_simplify/boss_rib/removal/st_CreateNewFace.h"

#include "vuq_simplify/boss_rib/removal/st_FaceBuildSupport.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_utility/base/KxuGuard.h"

int st_CreateNewFace(AX_ELEMENT* pzFace, int nUvc, AX_ELEMENT* const* apzUvc, AX_ELEMENT* pzEdge, int iSense,
                     AX_ELEMENT** ppzNewFace)
{
    return KXU_GUARD_RC("st_CreateNewFace", 99, [&]() -> int {
        if (nUvc > 0)
            AX_CHECK(apzUvc != nullptr);
        AX_ELEMENT* pzTSur = bossrib::FaceTSur(pzFace);
        bossrib::MadeUndo zUndo;
        AX_ELEMENT* pzNew = bossrib::NewFaceLike(pzFace, pzTSur, &zUndo);
        bossrib::LoopIds zIds;
        AX_ELEMENT* pzLoop = bossrib::AddLoop(pzNew, &zIds);
        bossrib::AppendCopies(pzLoop, std::vector<AX_ELEMENT*>(apzUvc, apzUvc + (nUvc > 0 ? nUvc : 0)));
        bossrib::AppendEdge(pzTSur, pzLoop, pzEdge, iSense);
        zUndo.Release();
        if (ppzNewFace != nullptr)
            *ppzNewFace = pzNew;
        return 0;
    });
}
