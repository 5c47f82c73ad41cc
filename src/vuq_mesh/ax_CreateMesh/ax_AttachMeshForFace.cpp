/*
 * Builds a mesh record for one face from copies of the caller's arrays and hands it to the face.
 * The record and each copy sit in a unique_ptr until the call that takes them over has succeeded,
 * so an early return frees whatever has not changed hands. The face is updated last, after the
 * tolerance, counts, points, triangles and shape key are in the record, so an earlier failure
 * never reaches the face's present mesh.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_mesh/ax_CreateMesh/ax_FaceShapeKey.h"

#include "vuq_access/element_access/body_model/ax_FreeMeshData.h"
#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/body_model/ax_SetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/qox3_interface/ax_AllocateMeshNData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <memory>

namespace {

constexpr int AX_RC_INTERNAL = 99;

// ax_free takes the address of a pointer, so it is given that of the deleter's own parameter.
struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

struct st_MeshFree {
    void operator()(AX_MESH* p) const
    {
        void* pv = p;
        ax_FreeMeshData(&pv);
    }
};

// A copy of n elements of p, null for none.
template <class T>
bool st_Copy(const T* p, size_t n, std::unique_ptr<T, st_AxFree>* pz)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0)
        return false;
    // With n = 0 the source may be null and the allocation may yield null; the copy is then
    // skipped and the result still counts as success.
    if (pv != nullptr && p != nullptr)
        std::memcpy(pv, p, n * sizeof(T));
    pz->reset(static_cast<T*>(pv));
    return true;
}

} // namespace

int ax_AttachMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int nPoint, const double* adPoint,
                         const double* adNormal, const double* adUv, int nTri, const int* aiTri)
{
    static const char* const acName = "ax_AttachMeshForFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        // Null arrays pass when their count is 0, which lets an empty mesh through. With no
        // points, any triangle fails the index test below.
        if (adMeshTol == nullptr || pzFace == nullptr || nPoint < 0 || nTri < 0 ||
            (nPoint > 0 && (adPoint == nullptr || adNormal == nullptr || adUv == nullptr)) ||
            (nTri > 0 && aiTri == nullptr))
            return ax_Fail(acName, 1, "NULL input");
        // Triangles must index the points they come with.
        for (int i = 0; i < 3 * nTri; ++i)
            if (aiTri[i] < 0 || aiTri[i] >= nPoint)
                return ax_Fail(acName, 1, "invalid point index");
        void* pv = nullptr;
        if (ax_AllocateMeshData(&pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 11, "ax_AllocateMeshData");
        std::unique_ptr<AX_MESH, st_MeshFree> zMesh(static_cast<AX_MESH*>(pv));
        // Widened before the sizes are multiplied: 4 points and 2 triangles make 12 position, 12
        // normal and 8 (u, v) doubles and 6 indices.
        const size_t n = static_cast<size_t>(nPoint), m = static_cast<size_t>(nTri);
        std::unique_ptr<double, st_AxFree> zPoint, zNormal, zUv;
        std::unique_ptr<int, st_AxFree> zTri;
        if (!st_Copy(adPoint, 3 * n, &zPoint))
            return ax_Fail(acName, 21, "ax_calloc");
        if (!st_Copy(adNormal, 3 * n, &zNormal))
            return ax_Fail(acName, 22, "ax_calloc");
        if (!st_Copy(adUv, 2 * n, &zUv))
            return ax_Fail(acName, 23, "ax_calloc");
        if (!st_Copy(aiTri, 3 * m, &zTri))
            return ax_Fail(acName, 24, "ax_calloc");
        if (ax_SetMeshTol(zMesh.get(), adMeshTol) != 0)
            return ax_Fail(acName, 31, "ax_SetMeshTol");
        if (ax_SetMeshNumPnt(zMesh.get(), nPoint) != 0)
            return ax_Fail(acName, 32, "ax_SetMeshNumPnt");
        if (ax_SetMeshNumPoly(zMesh.get(), nTri) != 0)
            return ax_Fail(acName, 33, "ax_SetMeshNumPoly");
        if (ax_SetMeshPoint(zMesh.get(), zPoint.get(), zNormal.get(), zUv.get()) != 0)
            return ax_Fail(acName, 34, "ax_SetMeshPoint");
        // The mesh owns the three arrays once they are set; keeping them here as well would free
        // them twice. When setting fails they are still held here and freed on return.
        zPoint.release();
        zNormal.release();
        zUv.release();
        if (ax_SetMeshPolygon(zMesh.get(), zTri.get()) != 0)
            return ax_Fail(acName, 35, "ax_SetMeshPolygon");
        zTri.release();
        // Stored before the face receives the mesh, so the two arrive together; the result is not
        // checked, and this step has no error code.
        zMesh->uShapeKey = ax_FaceShapeKeyOrZero(pzFace);
        if (ax_UpdateFaceMesh(pzFace, zMesh.get()) != 0)
            return ax_Fail(acName, 41, "ax_UpdateFaceMesh");
        // The face has taken the mesh, so it must not be freed here. After code 41 this line is
        // not reached and the refused mesh is freed.
        zMesh.release();
        return 0;
    });
}
