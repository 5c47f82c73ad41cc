/*
 * Measures a face by adding up the triangles of its mesh, and a shell, volume or body by adding up
 * its faces. The face path has a fixed order: count the edges, make the UV curves, prepare the
 * mesh, read it back, sum it. The sums nest through the public functions: the body walk calls the
 * volume function, which walks shells, which walk face uses. Each level keeps its own AreaSum,
 * which the visitors reach through the integer user data of the list walk.
 */
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"

#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdint>

namespace {

const int AX_RC_EXCEPTION = 99;
const int STOP_AT_FAILURE = 1;

// Expects the caller to have checked the pointers other than adDir and to have set *pdArea to 0.
// The area is written last, so every early return, failed or not, leaves that 0 in place.
int st_FaceArea(const double adMeshTol[2], AX_ELEMENT* pzFace, unsigned uMode, const double adDir[3],
                double* pdArea)
{
    const char* const acName = "ax_CalculateFaceAreaProjectInDir";
    // Modes other than 1 and 2 take the plain branch, where adDir is not read and may be null.
    const bool bProject = uMode == AX_FACE_AREA_ALONG_DIR || uMode == AX_FACE_AREA_ACROSS_DIR;
    if (bProject && adDir == nullptr)
        return ax_Fail(acName, 2, "NULL Input");
    int nEdge = 0;
    if (ax_CollectAllEdgeInFace(pzFace, &nEdge, nullptr) != 0)
        return ax_Fail(acName, 6, "ax_CollectAllEdgeInFace");
    // Leaves before a mesh is prepared, so the area stays the caller's 0 and the face gets no mesh
    // here.
    if (nEdge == 0)
        return 0;
    // A face whose UV curves cannot be made has no area to tell.
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 14, "ax_stfcpu");
    if (ax_PrepareMeshForFace(adMeshTol, pzFace, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_PrepareMeshForFace");
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceMesh");
    // A face the mesher made nothing of keeps an empty mesh: its area is
    // not known, which an area of 0 would hide.
    int nPoint = 0, nTri = 0;
    if (pzMesh != nullptr && (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0 || ax_GetMeshNumPoly(pzMesh, &nTri) != 0))
        return ax_Fail(acName, 11, "ax_GetMeshNumPnt");
    if (pzMesh == nullptr || nPoint == 0 || nTri == 0)
        return ax_Fail(acName, 12, "there is no mesh data");
    double dArea = 0.0;
    // The projecting sum takes its mode from 0: along (1) is passed as 0, across (2) as 1.
    const int iRc = bProject ? gm_CalcAreaFromMeshProjectInDir(pzMesh, static_cast<int>(uMode) - 1, adDir, &dArea)
                             : gm_CalcAreaFromMesh(pzMesh, &dArea);
    if (iRc != 0)
        return ax_Fail(acName, 13, "gm_CalcAreaFromMesh");
    *pdArea = dArea;
    return 0;
}

// ---- Sums ----

struct AreaSum {
    double adMeshTol[2];
    double dSum;
};

AreaSum* st_Sum(int64_t lUserData)
{
    return reinterpret_cast<AreaSum*>(lUserData);
}

// Adds to the total only once the face's area is known; a nonzero return stops the walk.
int st_AddTFaceArea(AX_ELEMENT* pzTFace, int64_t lUserData)
{
    const char* const acName = "st_AddTFaceArea";
    AreaSum* pz = st_Sum(lUserData);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 11, "ax_GetTFaceFace");
    double dArea = 0.0;
    if (ax_CalculateFaceArea(pz->adMeshTol, pzFace, &dArea) != 0)
        return ax_Fail(acName, 12, "ax_CalculateFaceArea");
    pz->dSum += dArea;
    return 0;
}

int st_AddShellFaceArea(AX_ELEMENT* pzShell, int64_t lUserData)
{
    AreaSum* pz = st_Sum(lUserData);
    double dArea = 0.0;
    if (ax_CalculateShellFaceArea(pz->adMeshTol, pzShell, &dArea) != 0)
        return ax_Fail("st_AddShellFaceArea", 10, "ax_CalculateShellFaceArea");
    pz->dSum += dArea;
    return 0;
}

int st_AddVolumeFaceArea(AX_ELEMENT* pzVolume, int64_t lUserData)
{
    AreaSum* pz = st_Sum(lUserData);
    double dArea = 0.0;
    if (ax_CalculateVolumeFaceArea(pz->adMeshTol, pzVolume, &dArea) != 0)
        return ax_Fail("st_AddVolumeFaceArea", 10, "ax_CalculateVolumeFaceArea");
    pz->dSum += dArea;
    return 0;
}

// Zeroes the output before checking the inputs, and copies the total out only after the whole walk
// succeeded. With faces of 4 and 5 before a failing one, z.dSum has reached 9 but the caller reads
// 0. iWalkFailure is the code returned for a failed walk.
int st_SumOver(const char* acName, int iWalkFailure, const double adMeshTol[2], AX_ELEMENT* pzParent, int iListType,
               AX_LIST_VISITOR_WITH_DATA pfVisit, double* pdArea)
{
    if (pdArea == nullptr)
        return ax_Fail(acName, 1, "NULL Output");
    *pdArea = 0.0;
    if (adMeshTol == nullptr || pzParent == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    // Lives in this stack frame, so its address, passed on as an integer, is valid only while the
    // walk runs.
    AreaSum z{{adMeshTol[0], adMeshTol[1]}, 0.0};
    if (ax_DoForAllWithData(pzParent, iListType, pfVisit, STOP_AT_FAILURE, reinterpret_cast<int64_t>(&z)) != 0)
        return ax_Fail(acName, iWalkFailure, "ax_DoForAllWithData");
    *pdArea = z.dSum;
    return 0;
}

} // namespace

int ax_CalculateFaceAreaProjectInDir(const double adMeshTol[2], AX_ELEMENT* pzFace, unsigned uMode,
                                     const double adDir[3], double* pdArea)
{
    const char* const acName = "ax_CalculateFaceAreaProjectInDir";
    return KXU_GUARD_RC(acName, AX_RC_EXCEPTION, [&] {
        // Checked before the inputs, so that a null face or tolerance pair still leaves the output
        // at 0.
        if (pdArea == nullptr)
            return ax_Fail(acName, 1, "NULL Output");
        *pdArea = 0.0;
        if (adMeshTol == nullptr || pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL Input");
        return st_FaceArea(adMeshTol, pzFace, uMode, adDir, pdArea);
    });
}

int ax_CalculateFaceArea(const double adMeshTol[2], AX_ELEMENT* pzFace, double* pdArea)
{
    return ax_CalculateFaceAreaProjectInDir(adMeshTol, pzFace, AX_FACE_AREA_PLAIN, nullptr, pdArea);
}

int ax_CalculateShellFaceArea(const double adMeshTol[2], AX_ELEMENT* pzShell, double* pdArea)
{
    const char* const acName = "ax_CalculateShellFaceArea";
    return KXU_GUARD_RC(acName, AX_RC_EXCEPTION, [&] {
        return st_SumOver(acName, 21, adMeshTol, pzShell, AX_LIST_SHELL_TFACE, st_AddTFaceArea, pdArea);
    });
}

int ax_CalculateVolumeFaceArea(const double adMeshTol[2], AX_ELEMENT* pzVolume, double* pdArea)
{
    const char* const acName = "ax_CalculateVolumeFaceArea";
    return KXU_GUARD_RC(acName, AX_RC_EXCEPTION, [&] {
        return st_SumOver(acName, 11, adMeshTol, pzVolume, AX_LIST_VOLUME_SHELL, st_AddShellFaceArea, pdArea);
    });
}

// A failure changes its code on the way up: a face without a mesh gives 12, its shell 21, the
// volume 11 and the body 11. The code returned here therefore does not tell the first cause.
int ax_CalculateBodyFaceArea(const double adMeshTol[2], AX_ELEMENT* pzBody, double* pdArea)
{
    const char* const acName = "ax_CalculateBodyFaceArea";
    return KXU_GUARD_RC(acName, AX_RC_EXCEPTION, [&] {
        return st_SumOver(acName, 11, adMeshTol, pzBody, AX_LIST_BODY_VOLUME, st_AddVolumeFaceArea, pdArea);
    });
}
