#include "vuq_simplify/boss_rib/removal/st_GetNeighborFaceOfFaceGroup.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "mox_utility/base/KxuGuard.h"

int st_GetNeighborFaceOfFaceGroup(AX_ELEMENT* pzEdge, const st_ElementIdSet& setFace, AX_ELEMENT** ppzNeighborFace)
{
    return KXU_GUARD_RC("st_GetNeighborFaceOfFaceGroup", 99, [&]() -> int {
        if (ppzNeighborFace == nullptr)
            throw KxuRuntimeError("ppzNeighborFace", __FILE__, __LINE__);
        *ppzNeighborFace = nullptr;
        for (AX_ELEMENT* pzFace : bossrib::EdgeFaces(pzEdge))
            if (pzFace != nullptr && setFace.count(pzFace) == 0) {
                *ppzNeighborFace = pzFace;
                return 0;
            }
        return -1;
    });
}
