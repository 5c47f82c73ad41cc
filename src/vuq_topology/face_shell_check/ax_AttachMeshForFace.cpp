/*
 * Builds a mesh record from the caller's point, normal, uv and triangle arrays and hangs it on a
 * face. The arguments are checked first, then the arrays are copied, so the caller keeps its own.
 * Ownership moves in two steps, from the local blocks to the mesh and from the mesh to the face;
 * whatever has not moved on when a step fails is freed by the local holders.
 */
#include "vuq_topology/face_shell_check/ax_AttachMeshForFace.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/ax_SetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int AX_RC_INTERNAL = 99;

// A block of ax_calloc until the mesh takes it.
template <class T>
struct Block {
    T* p = nullptr;
    Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block()
    {
        void* pv = p;
        ax_free(&pv);
    }
    // A copy of n values; nothing for n = 0. False without memory.
    bool Copy(const T* aSource, size_t n)
    {
        // p stays null here, so a mesh without points or triangles hands null arrays to the
        // setters.
        if (n == 0)
            return true;
        void* pv = nullptr;
        if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
            return false;
        p = static_cast<T*>(pv);
        std::copy(aSource, aSource + n, p);
        return true;
    }
    T* Release()
    {
        T* q = p;
        p = nullptr;
        return q;
    }
};

// Owns the mesh until the face takes it; clearing p ends that ownership.
struct MeshRecord {
    AX_MESH* p = nullptr;
    ~MeshRecord()
    {
        void* pv = p;
        ax_FreeMeshData(&pv);
    }
};

} // namespace

// Returns 0 or a code that tells the failing stage: 1 for arguments, 11 for the mesh record, 21 to
// 24 for the copies, 31 to 35 for filling the mesh, 41 for the face.
int ax_AttachMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int nPoint, const double* adPoint,
                         const double* adNormal, const double* adUv, int nTriangle, const int* aiTriangle)
{
    static const char* const acName = "ax_AttachMeshForFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (adMeshTol == nullptr || pzFace == nullptr || nPoint < 0 || nTriangle < 0 ||
            (nPoint > 0 && (adPoint == nullptr || adNormal == nullptr || adUv == nullptr)) ||
            (nTriangle > 0 && aiTriangle == nullptr))
            return ax_Fail(acName, 1, "NULL pointer");
        // Indices count from 0: with nPoint = 4, 3 passes and 4 is refused. With no points, any
        // triangle is refused.
        for (int i = 0; i < 3 * nTriangle; ++i)
            if (aiTriangle[i] < 0 || aiTriangle[i] >= nPoint)
                return ax_Fail(acName, 1, "invalid point index");
        MeshRecord zMesh;
        void* pv = nullptr;
        if (ax_AllocateMeshData(&pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 11, "ax_AllocateMeshData");
        zMesh.p = static_cast<AX_MESH*>(pv);
        // Four points and two triangles give 12 coordinates, 12 normal components, 8 uv values and
        // 6 indices.
        const size_t n = static_cast<size_t>(nPoint), m = static_cast<size_t>(nTriangle);
        Block<double> zPoint, zNormal, zUv;
        Block<int> zTriangle;
        if (!zPoint.Copy(adPoint, 3 * n))
            return ax_Fail(acName, 21, "ax_calloc");
        if (!zNormal.Copy(adNormal, 3 * n))
            return ax_Fail(acName, 22, "ax_calloc");
        if (!zUv.Copy(adUv, 2 * n))
            return ax_Fail(acName, 23, "ax_calloc");
        if (!zTriangle.Copy(aiTriangle, 3 * m))
            return ax_Fail(acName, 24, "ax_calloc");
        if (ax_SetMeshTol(zMesh.p, adMeshTol) != 0)
            return ax_Fail(acName, 31, "ax_SetMeshTol");
        if (ax_SetMeshNumPnt(zMesh.p, nPoint) != 0)
            return ax_Fail(acName, 32, "ax_SetMeshNumPnt");
        if (ax_SetMeshNumPoly(zMesh.p, nTriangle) != 0)
            return ax_Fail(acName, 33, "ax_SetMeshNumPoly");
        if (ax_SetMeshPoint(zMesh.p, zPoint.p, zNormal.p, zUv.p) != 0)
            return ax_Fail(acName, 34, "ax_SetMeshPoint");
        // The mesh holds these three arrays now; without the release they would be freed twice, by
        // the blocks and with the mesh.
        zPoint.Release();
        zNormal.Release();
        zUv.Release();
        if (ax_SetMeshPolygon(zMesh.p, zTriangle.p) != 0)
            return ax_Fail(acName, 35, "ax_SetMeshPolygon");
        zTriangle.Release();
        if (ax_UpdateFaceMesh(pzFace, zMesh.p) != 0)
            return ax_Fail(acName, 41, "ax_UpdateFaceMesh");
        // The face has the mesh from here on, so the holder must not free it on return.
        zMesh.p = nullptr;
        return 0;
    });
}
