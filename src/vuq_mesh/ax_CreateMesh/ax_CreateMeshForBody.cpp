/*
 * Tessellates one body face by face and attaches the resulting points, normals, uv values and
 * triangles to the face they came from. The three entry points form a chain: the first supplies
 * the body flag, the second adds -1.0 as the fourth value and turns precise mode off, and
 * ax_CreateMeshForBody4 does the work.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int ST_BODY_FLAG_ON = 1;

} // namespace

int ax_CreateMeshForBody(const double adMeshTol[2], AX_ELEMENT* pzBody)
{
    return ax_CreateMeshForBody2(adMeshTol, ST_BODY_FLAG_ON, pzBody);
}

int ax_CreateMeshForBody2(const double adMeshTol[2], int iBodyFlag, AX_ELEMENT* pzBody)
{
    return ax_CreateMeshForBody4(adMeshTol, -1.0, iBodyFlag, 0, pzBody);
}

int ax_CreateMeshForBody4(const double adMeshTol[2], double dFourth, int iBodyFlag, int bPrecise, AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CreateMeshForBody4";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (adMeshTol == nullptr || pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        vuqmesh::FaceSets z;
        if (vuqmesh::st_CreateMeshSeparatedByFaceForBody(adMeshTol, dFourth, iBodyFlag, bPrecise, pzBody, &z) != 0)
            return ax_Fail(acName, 11, "st_CreateMeshSeparatedByFaceForBody");
        // Stops at the first face that fails. Faces attached earlier in the loop keep their new
        // mesh, so code 20 can come with a partly remeshed body.
        for (int i = 0; i < z.nFace; ++i)
            if (ax_AttachMeshForFace(adMeshTol, z.apzFace[i], z.anPoint[i], z.aadPoint[i], z.aadNormal[i], z.aadUv[i],
                                     z.anTri[i], z.aaiTri[i]) != 0)
                return ax_Fail(acName, 20, "ax_AttachMeshForFace");
        return 0;
    });
}
