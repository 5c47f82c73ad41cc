/*
 * Finds the neighbours of the face, pools the spine and spine-fringe faces of their related ribs,
 * and then looks for a neighbour outside that pool. The pool is complete before the first test,
 * because a neighbour may be listed by a rib that was reached through another one.
 */
#include "vuq_simplify/boss_rib/removal/st_IsFaceSurroundedBySpineRelatedFace.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "mox_utility/base/KxuGuard.h"

bool st_IsFaceSurroundedBySpineRelatedFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_IsFaceSurroundedBySpineRelatedFace", [&]() -> bool {
        const bossrib::Elements vConnected = bossrib::ConnectedFaces(pzFace);
        // A set, so a rib related to several neighbours is read once.
        st_ElementIdSet setRib;
        for (AX_ELEMENT* pzConnected : vConnected) {
            const bossrib::Elements vRib = bossrib::RelatedRibs(pzConnected);
            setRib.insert(vRib.begin(), vRib.end());
        }
        st_ElementIdSet setSpine;
        for (AX_ELEMENT* pzRib : setRib) {
            const bossrib::RibFaces z = bossrib::ReadRib(pzRib);
            setSpine.insert(z.vSpine.begin(), z.vSpine.end());
            setSpine.insert(z.vSpineFringe.begin(), z.vSpineFringe.end());
        }
        for (AX_ELEMENT* pzConnected : vConnected)
            if (setSpine.count(pzConnected) == 0)
                return false;
        return true;
    });
}
