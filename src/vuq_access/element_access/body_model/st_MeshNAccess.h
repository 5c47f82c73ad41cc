// Private to the mesh accessors: the way every accessor of a polygon-format
// mesh reaches its N-polygon set, and the index checks they share.
#ifndef ST_MESH_N_ACCESS_H
#define ST_MESH_N_ACCESS_H

#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace st_access {

inline constexpr const char* NULL_MESH = "NULL Mesh pointer";

// A failure record of the full kind (with source position) or the short one.
enum class MeshFail { FULL, SHORT };
inline int MeshFailure(MeshFail eKind, const char* acName, int iCode, const char* acComment)
{
    if (eKind == MeshFail::SHORT)
        erPush(acName, static_cast<uint32_t>(iCode), acComment);
    else
        ax_ErrorPush(acName, iCode, acComment, __FILE__, __LINE__);
    return iCode;
}

// 1 (acNullText) for a null volume; otherwise fn(set) under the function's
// guard, where a volume holding another kind of set fails the assertion
// "pzMeshNPolygonSet != 0" (99). Taking the set marks the volume as
// changing, for getters too.
template <class F>
int WithMeshN(const char* acName, mox::KxmPolygonVolume* pzMesh, MeshFail eKind, const char* acNullText, F&& fn)
{
    if (pzMesh == nullptr)
        return MeshFailure(eKind, acName, 1, acNullText);
    return KXU_GUARD_RC(acName, 99, [&] {
        mox::KxmMeshNPolygonSet* pzMeshNPolygonSet = pzMesh->GetMeshNPolygonSet();
        KXU_ASSERT(pzMeshNPolygonSet != 0);
        return fn(*pzMeshNPolygonSet);
    });
}

// The records of the set, writable: the set hands out read-only views and
// the accessors write single fields of its records.
inline mox::KxmMeshNPolygon* Polygons(mox::KxmMeshNPolygonSet& zSet)
{
    return const_cast<mox::KxmMeshNPolygon*>(zSet.GetPolygonArray());
}
inline mox::KxmMeshNFace* Faces(mox::KxmMeshNPolygonSet& zSet)
{
    return const_cast<mox::KxmMeshNFace*>(zSet.GetFaceArray());
}
inline bool InRange(int i, int n)
{
    return 0 <= i && i < n;
}

} // namespace st_access

#endif
