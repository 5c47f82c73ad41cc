/*
 * Gives a surface a mesh by meshing a face that lies on it and moving the face's mesh over to the
 * surface. A surface mesh that is at least as fine as requested is kept, and then no face is
 * needed. Otherwise the caller's face is used or a full-boundary face is created,
 * ax_PrepareMeshForFace meshes it, and the mesh is detached from the face before the surface takes
 * it. The shorter entry point runs the same path with a face of its own, which it deletes
 * afterwards.
 */
#include "vuq_topology/face_shell_check/ax_PrepareMeshForSurface.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTSurData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;

} // namespace

// *ppzFace is input and output: a face passed in is used, and null asks for a new one. A face
// created here is left to the caller even when a later step fails. After success the face has no
// mesh, so using it again means meshing it again.
int ax_PrepareMeshForSurface2(const double adMeshTol[2], AX_ELEMENT* pzTSur, AX_ELEMENT** ppzFace, int* pbMade)
{
    static const char* const acName = "ax_PrepareMeshForSurface2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbMade != nullptr)
            *pbMade = 0;
        if (adMeshTol == nullptr || pzTSur == nullptr || ppzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        vuq::KelKeepCurrentBody zKeepBody;
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzTSur, &pzBody) != 0 || pzBody == nullptr || ax_SetCurrentBody(pzBody) != 0)
            return ax_Fail(acName, 11, "ax_GetElementBody");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetTSurMesh(pzTSur, &pzMesh) != 0)
            return ax_Fail(acName, 12, "ax_GetTSurMesh");
        if (pzMesh != nullptr) {
            double adHas[2];
            if (ax_GetMeshTol(pzMesh, adHas) != 0)
                return ax_Fail(acName, 12, "ax_GetMeshTol");
            // Unlike the face check, a finer mesh is good enough, and the comparison is exact.
            // With a mesh of 0.1 and 10, a request of 0.2 and 10 returns here; 0.2 and 5 goes on,
            // since 5 is below 10. *ppzFace stays as it was passed.
            if (adMeshTol[0] >= adHas[0] && adMeshTol[1] >= adHas[1])
                return 0;
        }
        if (*ppzFace == nullptr) {
            double adTol[3];
            if (ax_GetTol(adTol) != 0)
                return ax_Fail(acName, 21, "ax_GetTol");
            if (ax_CreateFullBoundaryFace3(adTol, pzTSur, 1, 0, 0, ppzFace) != 0 || *ppzFace == nullptr)
                return ax_Fail(acName, 22, "ax_CreateFullBoundaryFace3");
        }
        // *pbMade tells whether the face was meshed. A face passed in with a fitting mesh leaves
        // it 0, although the surface still receives that mesh.
        if (ax_PrepareMeshForFace(adMeshTol, *ppzFace, pbMade) != 0)
            return ax_Fail(acName, 31, "ax_PrepareMeshForFace");
        AX_MESH* pzFaceMesh = nullptr;
        if (ax_GetFaceMesh(*ppzFace, &pzFaceMesh) != 0)
            return ax_Fail(acName, 41, "ax_GetFaceMesh");
        // Only a missing mesh is refused; one without points is passed on to the surface.
        if (pzFaceMesh == nullptr)
            return ax_Fail(acName, 42, "there is no mesh data");
        // Detached first so that the face and the surface do not both hold the mesh, which has to
        // outlive the face.
        if (ax_SetFaceMesh(*ppzFace, nullptr) != 0)
            return ax_Fail(acName, 43, "ax_SetFaceMesh");
        if (ax_UpdateTSurMesh(pzTSur, pzFaceMesh) != 0) {
            // The mesh goes back to the face, which frees it with itself.
            ax_SetFaceMesh(*ppzFace, pzFaceMesh);
            return ax_Fail(acName, 43, "ax_UpdateTSurMesh");
        }
        return 0;
    });
}

int ax_PrepareMeshForSurface(const double adMeshTol[2], AX_ELEMENT* pzTSur, int* pbMade)
{
    static const char* const acName = "ax_PrepareMeshForSurface";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        AX_ELEMENT* pzFace = nullptr;
        const int iRc = ax_PrepareMeshForSurface2(adMeshTol, pzTSur, &pzFace, pbMade);
        // Looked at whatever iRc is, because a failed call may have created the face already. It
        // is null when the surface's mesh was kept or the call ended before a face was made. A
        // failed deletion is logged and leaves iRc as it is.
        if (pzFace != nullptr) {
            // The face's edges and vertices are found by id in its own body.
            vuq::KelKeepCurrentBody zKeepBody;
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr || ax_SetCurrentBody(pzBody) != 0 ||
                ax_dlfcal(1, pzFace) != 0)
                ax_Warn(acName, 0, "ax_dlfcal");
        }
        return iRc;
    });
}
