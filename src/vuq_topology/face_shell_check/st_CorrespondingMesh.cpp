/*
 * Tells whether faces already carry meshes made with a requested tolerance pair. The body test
 * reads the model tolerances, packs the second of them with the pair into a request, and sends the
 * face test over the body's faces through a visitor. The sign of the returned code then separates
 * a plain no from a failure, though both end as false.
 */
#include "vuq_topology/face_shell_check/st_CorrespondingMesh.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_mesh/ax_CreateMesh/ax_FaceShapeKey.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/zb/er_stack.h"

#include <cmath>

namespace {

// Holds only a pointer to the caller's pair, so it must not outlive the traversal it is passed to.
struct st_Request {
    const double* adMeshTol;
    double dZero;
};

int st_Visit(void* pContext, AX_ELEMENT* pzFace)
{
    const st_Request* pz = static_cast<const st_Request*>(pContext);
    return st_HasCorrespondingMeshInFace(pz->adMeshTol, pz->dZero, pzFace);
}

} // namespace

int st_HasCorrespondingMeshInFace(const double adMeshTol[2], double dZero, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_HasCorrespondingMeshInFace";
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        return ax_Fail(acName, ST_MESH_UNREADABLE, "ax_GetFaceMesh");
    if (pzMesh == nullptr)
        return ST_MESH_NONE;
    double adHas[2];
    if (ax_GetMeshTol(pzMesh, adHas) != 0)
        return ax_Fail(acName, ST_MESH_TOL_UNREADABLE, "ax_GetMeshTol");
    // Written as a negated "both close" test so that a NaN on either side counts as a different
    // pair. With dZero 0.001, a wanted 0.1 matches a stored 0.1005, while a dZero of 0 rejects
    // even equal values.
    if (!(std::fabs(adHas[0] - adMeshTol[0]) < dZero && std::fabs(adHas[1] - adMeshTol[1]) < dZero))
        return ST_MESH_OTHER_TOL;
    // A mesh made before the face was edited no longer shows the face.
    if (pzMesh->uShapeKey != 0 && ax_FaceShapeKeyOrZero(pzFace) != pzMesh->uShapeKey)
        return ST_MESH_OTHER_TOL;
    // A mesh whose stored key is 0 gets here on its tolerances alone, without the shape
    // comparison.
    return ST_MESH_CORRESPONDS;
}

bool st_HasCorrespondingMesh(const double adMeshTol[2], AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_HasCorrespondingMesh";
    double adTol[3];
    if (ax_GetTol(adTol) != 0) {
        ax_Warn(acName, 1, "ax_GetTol");
        return false;
    }
    st_Request z = {adMeshTol, adTol[1]};
    const int iRc = ax_DoForAllWithTol(pzBody, AX_LIST_BODY_FACE, st_Visit, &z, 1);
    if (iRc < 0) {
        erClear();
        return false;
    }
    if (iRc > 0) {
        ax_Warn(acName, iRc, "st_HasCorrespondingMeshInFace");
        return false;
    }
    return true;
}
