#include "vuq_simplify/boss_rib/removal/st_MergeInnerLoopsInto1.h"

#include "vuq_simplify/boss_rib/removal/st_FaceBuildSupport.h"
#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_dellop.h"

#include "mox_utility/base/KxuGuard.h"

int st_MergeInnerLoopsInto1(int nLoop, AX_ELEMENT* const* apzLoop, AX_ELEMENT* pzFace,
                            const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair0,
                            const std::pair<AX_ELEMENT*, AX_ELEMENT*>& zPair1, AX_ELEMENT* const apzConnectingEdge[2])
{
    return KXU_GUARD_RC("st_MergeInnerLoopsInto1", 99, [&]() -> int {
        AX_CHECK(apzConnectingEdge != nullptr);
        AX_ELEMENT* pzTSur = bossrib::FaceTSur(pzFace);
        bossrib::LoopIds zIds;
        bossrib::MadeUndo zUndo;
        AX_ELEMENT* pzNewLoop = bossrib::AddLoop(pzFace, &zIds);
        zUndo.HoldLoop(pzNewLoop);
        const std::pair<AX_ELEMENT*, AX_ELEMENT*>* apzPair[2] = {&zPair0, &zPair1};
        AX_ELEMENT* apzOldLoop[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            apzOldLoop[i] = bossrib::UvcLoop(apzPair[i]->first);
            bossrib::AppendCopies(pzNewLoop, bossrib::UvcsBetween(apzPair[i]->first, apzPair[i]->second));
            bossrib::AppendEdge(pzTSur, pzNewLoop, apzConnectingEdge[i], -1);
        }
        AX_ELEMENT* pzFirst = nLoop > 0 && apzLoop != nullptr ? apzLoop[0] : nullptr;
        const bool bWasFirst = pzFirst != nullptr && (apzOldLoop[0] == pzFirst || apzOldLoop[1] == pzFirst);
        zUndo.Release();
        // Both pairs on one loop would delete it twice.
        for (int i = 0; i < 2; ++i)
            if (i == 0 || apzOldLoop[1] != apzOldLoop[0])
                if (ax_dellop(1, apzOldLoop[i]) != 0)
                    AX_RAISE("ax_dellop");
        if (bWasFirst)
            static_cast<void>(ax_SetFaceFirstLoop(pzFace, pzNewLoop));
        return 0;
    });
}
