/*
 * Releases two kinds of mesh through the address of the caller's pointer, which ends up null. The
 * plain record is freed block by block, its arrays before itself, while the polygon volume is
 * emptied, unlocked and then left to its smart pointer.
 */
#include "vuq_access/ax_FreeMeshData.h"

#include "vuq_access/ax_MeshRecord.h"

#include "vuq_access/ax_Raise.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"

namespace {

template <class T>
void st_Free(T*& pArray)
{
    // ax_free works on the address of a void pointer, so the typed pointer goes through a local of
    // that type.
    void* p = pArray;
    ax_free(&p);
    pArray = nullptr;
}

} // namespace

int ax_FreeMeshData(void** ppMeshData)
{
    if (ppMeshData == nullptr || *ppMeshData == nullptr)
        return 0;
    AX_MESH* pzMesh = static_cast<AX_MESH*>(*ppMeshData);
    st_Free(pzMesh->adPoint);
    st_Free(pzMesh->adNormal);
    st_Free(pzMesh->adUV);
    st_Free(pzMesh->aiPolygon);
    ax_free(ppMeshData);
    *ppMeshData = nullptr;
    return 0;
}

int ax_FreeMeshNData(mox::KxmPolygonVolume** ppzMesh)
{
    return KXU_GUARD_RC("ax_FreeMeshNData", 99, [&] {
        if (ppzMesh == nullptr || *ppzMesh == nullptr)
            return 0;
        // Taken before the handle is cleared, so that the volume stays alive through the unlock.
        mox::KxmSmartPtr<mox::KxmPolygonVolume> pzVolume(*ppzMesh);
        *ppzMesh = nullptr;
        // A fresh empty set in place of the old one frees every array of the
        // old set, children before the arrays that hold them.
        if (pzVolume->GetPolygonSetType() == mox::KxmPolygonVolume::MESH_N_TYPE) {
            const mox::KxmMeshNPolygonSet* pzOld = pzVolume->GetMeshNPolygonSet();
            // The mode is read from the old set before the call replaces that set.
            pzVolume->InitializePolygonSetByMeshNPolygonSet(pzOld != nullptr ? pzOld->GetNormalVectorMode()
                                                                             : mox::KXM_NORM_VEC_MODE_NONE);
        }
        if (ax_UnlockAllElement(pzVolume) != 0)
            AX_RAISE("ax_UnlockAllElement");
        return 0;
    });
}
