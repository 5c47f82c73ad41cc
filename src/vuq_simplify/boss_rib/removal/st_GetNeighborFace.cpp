#include "vuq_simplify/boss_rib/removal/st_GetNeighborFace.h"

#include "vuq_simplify/boss_rib/removal/st_RemovalSupport.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

const char* const kName = "st_GetNeighborFace";

int FirstOther(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT** ppzNeighboFace)
{
    *ppzNeighboFace = nullptr;
    for (AX_ELEMENT* pzFace : bossrib::EdgeFaces(bossrib::UvcEdge(pzUvc)))
        if (pzFace != nullptr && pzFace != pzFaceA && pzFace != pzFaceB) {
            *ppzNeighboFace = pzFace;
            return 0;
        }
    return -1;
}

} // namespace

int st_GetNeighborFace(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzNeighboFace)
{
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        if (ppzNeighboFace == nullptr)
            throw KxuRuntimeError("ppzNeighboFace", __FILE__, __LINE__);
        *ppzNeighboFace = nullptr;
        AX_ELEMENT* pzOwn = bossrib::UvcFace(pzUvc);
        return FirstOther(pzUvc, pzOwn, pzOwn, ppzNeighboFace);
    });
}

int st_GetNeighborFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, AX_ELEMENT** ppzNeighboFace)
{
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        if (ppzNeighboFace == nullptr)
            throw KxuRuntimeError("ppzNeighboFace", __FILE__, __LINE__);
        return FirstOther(pzUvc, pzFaceA, pzFaceB, ppzNeighboFace);
    });
}
