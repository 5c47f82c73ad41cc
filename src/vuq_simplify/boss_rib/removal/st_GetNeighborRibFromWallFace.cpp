/*
 * Goes from the face to its edge neighbours and from these to their related ribs, and keeps a rib
 * only if its wall or wall-fringe lists name that neighbour, so a rib related to it in another
 * role is passed over.
 */
#include "vuq_simplify/boss_rib/removal/st_GetNeighborRibFromWallFace.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "mox_utility/base/KxuGuard.h"

int st_GetNeighborRibFromWallFace(const st_ElementIdSet& setRibA, const st_ElementIdSet& setRibB, AX_ELEMENT* pzFace,
                                  st_ElementIdSet* psetRib)
{
    return KXU_GUARD_RC("st_GetNeighborRibFromWallFace", 99, [&]() -> int {
        // The set is added to, not cleared, and a rib reached through two neighbours enters it
        // once.
        AX_CHECK(psetRib != nullptr);
        for (AX_ELEMENT* pzConnected : bossrib::ConnectedFaces(pzFace))
            for (AX_ELEMENT* pzRib : bossrib::RelatedRibs(pzConnected)) {
                if (setRibA.count(pzRib) != 0 || setRibB.count(pzRib) != 0)
                    continue;
                const bossrib::RibFaces z = bossrib::ReadRib(pzRib);
                if (bossrib::Contains(z.avWall[0], pzConnected) || bossrib::Contains(z.avWallFringe[0], pzConnected) ||
                    bossrib::Contains(z.avWall[1], pzConnected) || bossrib::Contains(z.avWallFringe[1], pzConnected))
                    psetRib->insert(pzRib);
            }
        return 0;
    });
}
