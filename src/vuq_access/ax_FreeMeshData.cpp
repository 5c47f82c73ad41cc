#include "vuq_access/ax_FreeMeshData.h"

#include "vuq_access/ax_MeshRecord.h"

#include "vuq_utility/ax_Memory.h"

namespace {

template <class T>
void st_Free(T*& pArray)
{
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
