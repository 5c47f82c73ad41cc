/*
 * Hands out pinned mesh volumes of the current model and zero-filled record arrays. The volume is
 * built in a fixed order: model session, object, empty polygon set, lock, and only then the
 * output. The record functions share one template that checks the output and the count before it
 * allocates. Failures detected here pass through st_Fail, which pushes them on the error stack and
 * returns the same code.
 */
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/MogCreateObject.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_polygon/ax_LockElement.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/KxmPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

using mox::KxmSmartPtr;

namespace {

// The values 2 and 3 each have two meanings, so a code can only be read together with the function
// that returned it.
constexpr int RC_NULL_OUTPUT = 1;
constexpr int RC_NO_MEMORY = 2;
constexpr int RC_NO_QOX3_MODEL = 2;
constexpr int RC_INVALID_COUNT = 3;
constexpr int RC_LOCK_FAILED = 3;
constexpr int RC_EXCEPTION = 99;

int st_Fail(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// T follows from the output pointer and sets the record size. No constructor runs, so T must be a
// plain record for which zero bytes are a valid start. The output is cleared before the count is
// checked, so it is null after codes 2 and 3.
template <class T>
int st_AllocateRecords(const char* acName, int nCount, T** ppOut)
{
    if (ppOut == nullptr)
        return st_Fail(acName, RC_NULL_OUTPUT, "NULL pointer");
    *ppOut = nullptr;
    // A count read from a file must not turn into a huge unsigned size.
    if (nCount < 0)
        return st_Fail(acName, RC_INVALID_COUNT, "Invalid count");
    void* p = nullptr;
    if (ax_calloc(static_cast<size_t>(nCount), sizeof(T), &p) != 0)
        return st_Fail(acName, RC_NO_MEMORY, "ax_calloc");
    *ppOut = static_cast<T*>(p);
    return 0;
}

} // namespace

int ax_AllocateMeshNData(mox::KxmPolygonVolume** ppzMesh)
{
    static const char* const acName = "ax_AllocateMeshNData";
    return KXU_GUARD_RC(acName, RC_EXCEPTION, [&] {
        if (ppzMesh == nullptr)
            return st_Fail(acName, RC_NULL_OUTPUT, "NULL pointer");
        mox::KxmModelSessionPtr pzSession;
        if (ax_GetModelQox3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
            return st_Fail(acName, RC_NO_QOX3_MODEL, "ax_GetModelQox3Model");
        KxmSmartPtr<mox::KxmPolygonVolume> pzVolume;
        mox::MogCreateObject(pzVolume, pzSession->GetObjectFamily());
        KXU_ASSERT(!pzVolume.IsNull());
        pzVolume->InitializePolygonSetByMeshNPolygonSet(mox::KXM_NORM_VEC_MODE_NONE);
        // Without the pin the volume goes with pzVolume, so only a pinned one
        // is handed out.
        *ppzMesh = nullptr;
        if (ax_LockElement(pzVolume) != 0)
            return st_Fail(acName, RC_LOCK_FAILED, "ax_LockElement");
        *ppzMesh = pzVolume.Get();
        return 0;
    });
}

int ax_AllocateMeshNFace(int nCount, mox::KxmMeshNFace** ppzFace)
{
    return KXU_GUARD_RC("ax_AllocateMeshNFace", RC_EXCEPTION,
                        [&] { return st_AllocateRecords("ax_AllocateMeshNFace", nCount, ppzFace); });
}

int ax_AllocateMeshNLoop(int nCount, mox::KxmMeshNLoop** ppzLoop)
{
    return KXU_GUARD_RC("ax_AllocateMeshNLoop", RC_EXCEPTION,
                        [&] { return st_AllocateRecords("ax_AllocateMeshNLoop", nCount, ppzLoop); });
}

int ax_AllocateMeshNPolygon(int nCount, mox::KxmMeshNPolygon** ppzPolygon)
{
    return KXU_GUARD_RC("ax_AllocateMeshNPolygon", RC_EXCEPTION,
                        [&] { return st_AllocateRecords("ax_AllocateMeshNPolygon", nCount, ppzPolygon); });
}

int ax_AllocateMeshData(void** ppMeshData)
{
    // This check cannot be left to the template, which is given the address of the local pointer
    // and so never sees a null output.
    if (ppMeshData == nullptr)
        return st_Fail("ax_AllocateMeshData", RC_NULL_OUTPUT, "NULL pointer");
    // The typed local lets the template work out the size of AX_MESH, which a void pointer could
    // not give. On failure it is null, and that null is passed on.
    AX_MESH* pzMesh = nullptr;
    const int iRc = st_AllocateRecords("ax_AllocateMeshData", 1, &pzMesh);
    *ppMeshData = pzMesh;
    return iRc;
}
