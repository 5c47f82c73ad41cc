#include "vuq_simplify/boss_rib/removal/st_AddRibsWithCommonWallFace2Group.h"

#include "vuq_simplify/boss_rib/removal/st_GetNeighborRibFromWallFace.h"
#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

int st_AddRibsWithCommonWallFace2Group(const std::vector<AX_ELEMENT*>& vRib, int iSeed, bool bBothSides,
                                       std::vector<std::vector<AX_ELEMENT*>>* pvGroup, std::vector<int>* pviFlag)
{
    static const char* const acName = "st_AddRibsWithCommonWallFace2Group";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_CHECK(pvGroup != nullptr && pviFlag != nullptr);
        AX_CHECK(iSeed >= 0 && static_cast<size_t>(iSeed) < vRib.size());
        AX_CHECK(pviFlag->size() >= vRib.size());
        AX_ELEMENT* pzSeed = vRib[static_cast<size_t>(iSeed)];
        auto flag = [&](AX_ELEMENT* pzRib) {
            const auto it = std::find(vRib.begin(), vRib.end(), pzRib);
            if (it != vRib.end())
                (*pviFlag)[static_cast<size_t>(it - vRib.begin())] = 1;
        };
        auto touching = [&](const st_ElementIdSet& setGroup, const st_ElementIdSet& setFront, AX_ELEMENT* pzFace,
                            st_ElementIdSet* psetOut) {
            if (st_GetNeighborRibFromWallFace(setGroup, setFront, pzFace, psetOut) != 0)
                ax_Warn(acName, 0, "st_GetNeighborRibFromWallFace");
        };
        st_ElementIdSet setGroup;
        st_ElementIdSet setFront = {pzSeed};
        while (!setFront.empty()) {
            setGroup.insert(setFront.begin(), setFront.end());
            const st_ElementIdSet setWork = setFront;
            setFront.clear();
            for (AX_ELEMENT* pzRib : setWork) {
                const bossrib::RibFaces z = bossrib::ReadRib(pzRib);
                st_ElementIdSet asetSide[2];
                for (int i = 0; i < 2; ++i) {
                    for (AX_ELEMENT* pzWall : z.avWall[i]) {
                        for (AX_ELEMENT* pzOther : bossrib::RelatedRibs(pzWall))
                            if (pzOther != pzSeed && setGroup.count(pzOther) == 0) {
                                setFront.insert(pzOther);
                                flag(pzOther);
                            }
                        touching(setGroup, setFront, pzWall, &asetSide[i]);
                    }
                    if (!bBothSides)
                        for (AX_ELEMENT* pzFringe : z.avWallFringe[i])
                            touching(setGroup, setFront, pzFringe, &asetSide[i]);
                }
                for (AX_ELEMENT* pzOther : asetSide[0])
                    if (!bBothSides || asetSide[1].count(pzOther) != 0) {
                        setFront.insert(pzOther);
                        flag(pzOther);
                    }
                if (!bBothSides)
                    for (AX_ELEMENT* pzOther : asetSide[1]) {
                        setFront.insert(pzOther);
                        flag(pzOther);
                    }
            }
        }
        pvGroup->emplace_back(setGroup.begin(), setGroup.end());
        return 0;
    });
}
