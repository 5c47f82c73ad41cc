/*
 * Splits the triangles of a face mesh until their edges are short enough. The two face entry
 * points fetch the mesh and pass it down to the one that does the work. That one loads the mesh
 * into working data, divides the original triangles one by one against a shared edge map, and
 * hands the data back as the last step that can fail.
 */
#include "vuq_topology/shell_path_extrusion/ax_SubdivideMesh.h"

#include "vuq_topology/shell_path_extrusion/st_FaceMeshData.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <algorithm>
#include <vector>

namespace {

const int RC_EXCEPTION = 99;
// Kept apart from 99 so that a caller can tell a face without a mesh from a failed subdivision.
const int RC_NO_MESH = -1;
enum : int { ST_NBF_TYPE_PLANE = 1 };

// An ax_calloc block freed unless released.
struct st_Block {
    void* p = nullptr;
    st_Block() = default;
    // Copying is barred because two owners would free one block twice.
    st_Block(const st_Block&) = delete;
    st_Block& operator=(const st_Block&) = delete;
    ~st_Block() { ax_free(&p); }
    void* Release()
    {
        void* pv = p;
        p = nullptr;
        return pv;
    }
};

} // namespace

int ax_SubdivideMesh(AX_MESH* pzMesh, AX_ELEMENT* pzFace, double dMaxLength, int* pnAdded,
                     AX_MESH_ADDED_VERTEX** papzAdded)
{
    return KXU_GUARD_RC("ax_SubdivideMesh", RC_EXCEPTION, [&] {
        // The outputs are cleared before the first check, so after a failure they read 0 and null.
        if (pnAdded != nullptr)
            *pnAdded = 0;
        if (papzAdded != nullptr)
            *papzAdded = nullptr;
        AX_CHECK(pzMesh != 0);
        AX_CHECK(pzFace != 0);
        double adTol[3] = {0, 0, 0};
        ax_GetTol(adTol);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceFirstTFace");
        // The direction stays 0 when the face has no TFace.
        int iTFaceDir = 0;
        if (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iTFaceDir) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        int iType = 0;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            AX_RAISE("ac_GetNbfType");
        const bool bKeepNormals = iType == ST_NBF_TYPE_PLANE;

        vuq::st_MeshData zData;
        vuq::GetMeshData(&zData, pzMesh);
        // Dividing adds points and triangles, so the old counts are saved first. The loop visits
        // only the original triangles, and the old point count marks where the added normals
        // begin.
        const int nOldPnt = zData.nPnt, nOldTri = zData.nTri;
        // One map serves all triangles, so neighbours share the point on a common edge. A 2 by 2
        // square with limit 2.5 has its diagonal (about 2.83) split from both sides: two records,
        // but one new point, number 4.
        vuq::st_MeshEdgeMap zEdgeMap;
        std::vector<vuq::st_AddedVertex> vAdded;
        const bool bCollect = pnAdded != nullptr || papzAdded != nullptr;
        for (int i = 0; i < nOldTri; ++i)
            vuq::st_DividePolygon(adTol, dMaxLength, pzSurface, iTFaceDir, bKeepNormals, i, &zData, &zEdgeMap,
                                  bCollect ? &vAdded : nullptr);
        // On a plane the normals are filled in once, after all points exist.
        if (bKeepNormals)
            vuq::st_FillAddedNormals(nOldPnt, &zData);

        // The record array is allocated before the mesh is handed back, so a failed allocation
        // leaves the mesh unchanged.
        st_Block zAdded;
        if (papzAdded != nullptr && !vAdded.empty()) {
            if (ax_calloc(vAdded.size(), sizeof(AX_MESH_ADDED_VERTEX), &zAdded.p) != 0)
                AX_RAISE("ax_calloc");
            AX_MESH_ADDED_VERTEX* pzAdded = static_cast<AX_MESH_ADDED_VERTEX*>(zAdded.p);
            for (size_t i = 0; i < vAdded.size(); ++i) {
                std::copy(vAdded[i].aiTri, vAdded[i].aiTri + 3, pzAdded[i].aiTriangle);
                pzAdded[i].iAdded = vAdded[i].iAdded;
            }
        }
        vuq::st_HandBackMeshData(&zData, pzMesh);
        if (pnAdded != nullptr)
            *pnAdded = static_cast<int>(vAdded.size());
        if (papzAdded != nullptr)
            *papzAdded = static_cast<AX_MESH_ADDED_VERTEX*>(zAdded.Release());
        return 0;
    });
}

int ax_SubdivideFaceMesh2(AX_ELEMENT* pzFace, double dMaxLength, int* pnAdded, AX_MESH_ADDED_VERTEX** papzAdded)
{
    return KXU_GUARD_RC("ax_SubdivideFaceMesh2", RC_EXCEPTION, [&] {
        AX_MESH* pzMesh = nullptr;
        // The outputs are cleared here too, because this return never reaches ax_SubdivideMesh.
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr) {
            if (pnAdded != nullptr)
                *pnAdded = 0;
            if (papzAdded != nullptr)
                *papzAdded = nullptr;
            return RC_NO_MESH;
        }
        return ax_SubdivideMesh(pzMesh, pzFace, dMaxLength, pnAdded, papzAdded);
    });
}

int ax_SubdivideFaceMesh(AX_ELEMENT* pzFace, double dMaxLength)
{
    return KXU_GUARD_RC("ax_SubdivideFaceMesh", RC_EXCEPTION,
                        [&] { return ax_SubdivideFaceMesh2(pzFace, dMaxLength, nullptr, nullptr); });
}
