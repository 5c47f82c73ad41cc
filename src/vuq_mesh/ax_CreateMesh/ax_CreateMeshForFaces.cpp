/*
 * Meshes a chosen set of faces that must all belong to one body. The body is found from the faces,
 * tessellated with a map that names the chosen ones, and each returned set is attached to its
 * face. Failures are thrown, and the guard turns them into code 99.
 */
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"

#include "vuq_mesh/ax_CreateMesh/st_MeshTessellation.h"

#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;

} // namespace

int ax_CreateMeshForFaces(double dDist, double dAngle, double dFourth, int bPrecise, int nFace, AX_ELEMENT** apzFace)
{
    static const char* const acName = "ax_CreateMeshForFaces";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (nFace < 0 || (nFace > 0 && apzFace == nullptr))
            throw KxuRuntimeError("apzFace", __FILE__, __LINE__);
        // An empty list is a success and has to leave here, since there would be no face to find a
        // body from.
        if (nFace == 0)
            return 0;
        _AX_BODY* pzBody = nullptr;
        // Faces of two different bodies end here, before the mesh of either has been touched.
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetElementCommonBody", __FILE__, __LINE__);
        const double adMeshTol[2] = {dDist, dAngle};
        const QvTessOption zOptions = vuqmesh::MakeOptions(1, 0, 0, bPrecise, 1);
        const QvTessCrit zCrit = vuqmesh::MakeTol(adMeshTol, dFourth);
        const QvTessCritList vCrit = {zCrit};
        QvTessCritMap mFace;
        // The tessellator is given the whole body, so this map is what limits the work to the
        // chosen faces. A face listed twice just sets its entry again.
        for (int i = 0; i < nFace; ++i)
            mFace[apzFace[i]] = 0;
        vuqmesh::FaceSets z;
        if (QvTessellateBodyPolygonSets2(pzBody, &zOptions, &zCrit, &vCrit, &mFace, &z.nFace, &z.apzFace,
                                         &z.anPoint, &z.aadPoint, &z.aadNormal, &z.aadUv, nullptr, nullptr,
                                         &z.anTri, &z.aaiTri, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("QvTessellateBodyPolygonSets2", __FILE__, __LINE__);
        // The loop runs over the faces the tessellator returned, with its own count and order, not
        // over the caller's array.
        for (int i = 0; i < z.nFace; ++i)
            if (ax_AttachMeshForFace(adMeshTol, z.apzFace[i], z.anPoint[i], z.aadPoint[i], z.aadNormal[i],
                                     z.aadUv[i], z.anTri[i], z.aaiTri[i]) != 0)
                throw KxuRuntimeErrorWithMsg("ax_AttachMeshForFace", __FILE__, __LINE__);
        return 0;
    });
}
