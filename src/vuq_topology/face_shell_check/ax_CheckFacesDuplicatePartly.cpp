/*
 * Decides whether two faces partly duplicate each other by running screens from cheap to costly
 * and ending at the first one that shows the faces apart. The surfaces' control point boxes come
 * first, then their oriented boxes, and only a pair that passes both is meshed. The same box
 * arrays are then refilled from the meshes, screened again and handed to the mesh overlap test.
 * The answer is set to 0 at the start, so a screen can simply return.
 */
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartly.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/routine_entry/gm_Get3DBoxOfSurfaceCpt.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyWithMesh.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/st_FaceMeshBoxes.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_box.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr int AX_RC_INTERNAL = 99;

} // namespace

int ax_CheckFacesDuplicatePartly(AX_ELEMENT* pzFace0, AX_ELEMENT* pzFace1, double dTolMerge, double dTolArea,
                                 const double adTolMesh[2], int* pbDuplicate, double* pdArea0, double* pdArea1)
{
    static const char* const acName = "ax_CheckFacesDuplicatePartly";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzFace0 == nullptr || pzFace1 == nullptr || adTolMesh == nullptr || pbDuplicate == nullptr)
            return ax_Fail(acName, 1, "null pointer");
        *pbDuplicate = 0;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        // Such a distance ends with return code 0 and the answer 0, so a caller sees the case only
        // in the warning.
        if (dTolMerge < adTol[1]) {
            ax_Warn(acName, 0, "invalid input (dTolMerge<0)");
            return 0;
        }
        AX_ELEMENT* const apzFace[2] = {pzFace0, pzFace1};

        // The cheapest screens first: the control points of the surfaces.
        NF_SURFACE* apzSurface[2] = {nullptr, nullptr};
        double aadBox[2][6];
        for (int i = 0; i < 2; ++i) {
            if (ax_GetFaceSurfGeometryPtr(apzFace[i], &apzSurface[i]) != 0 || apzSurface[i] == nullptr)
                return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
            if (gm_Get3DBoxOfSurfaceCpt(adTol[1], dTolMerge, apzSurface[i], aadBox[i]) != 0)
                return ax_Fail(acName, 12, "gm_Get3DBoxOfSurfaceCpt");
        }
        // With positive weights a surface lies inside the hull of its control points, and a face
        // is part of its surface, so boxes apart mean faces apart.
        if (hxBoxInt(dTolMerge, aadBox[0], aadBox[1]) == 0)
            return 0;
        const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
        VM_OBB azBox[2];
        for (int i = 0; i < 2; ++i)
            if (vmOBBNbf(&zTol, 0.0, apzSurface[i], &azBox[i]) != 0)
                return ax_Fail(acName, 21, "vmOBBNbf");
        // The oriented surface boxes were built with a widening of 0.0, so the merge distance has
        // to enter in this test.
        int bMeet = 0;
        if (vmOBBsInt(dTolMerge, &azBox[0], &azBox[1], &bMeet) != 0)
            return ax_Fail(acName, 22, "vmOBBsInt");
        if (bMeet == 0)
            return 0;

        // Both faces are handled in turn, so when face 0 has no mesh the function returns before
        // face 1 is meshed.
        AX_MESH* apzMesh[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            if (ax_PrepareMeshForFace(adTolMesh, apzFace[i], nullptr) != 0)
                return ax_Fail(acName, 31, "ax_PrepareMeshForFace");
            if (st_GetFaceNonEmptyMesh(apzFace[i], &apzMesh[i]) != 0)
                return ax_Fail(acName, 32, "st_GetFaceNonEmptyMesh");
            if (apzMesh[i] == nullptr) {
                int32_t iId = -1;
                if (ax_getidx(apzFace[i], &iId) != 0)
                    iId = -1;
                char acText[64];
                std::snprintf(acText, sizeof acText, "no mesh on face(%" PRId32 ")", iId);
                ax_Warn(acName, 0, acText);
                return 0;
            }
        }
        // A mesh covers just the trimmed face, so its box can be much smaller than that of the
        // whole surface and can part pairs that passed above.
        for (int i = 0; i < 2; ++i)
            if (st_GetFaceMeshAABB(dTolMerge, apzMesh[i], aadBox[i]) != 0)
                return ax_Fail(acName, 33, "st_GetFaceMeshAABB");
        if (hxBoxInt(dTolMerge, aadBox[0], aadBox[1]) == 0)
            return 0;
        for (int i = 0; i < 2; ++i)
            if (st_GetFaceMeshOBB(dTolMerge, apzMesh[i], &azBox[i]) != 0)
                return ax_Fail(acName, 34, "st_GetFaceMeshOBB");
        // Here the merge distance is already in the boxes, hence 0.0; passing it again would widen
        // the screen twice.
        if (vmOBBsInt(0.0, &azBox[0], &azBox[1], &bMeet) != 0)
            return ax_Fail(acName, 35, "vmOBBsInt");
        if (bMeet == 0)
            return 0;

        // One wanted area is enough to turn the early stop off, since a stopped test would not
        // have measured the full overlap.
        const bool bStop = pdArea0 == nullptr && pdArea1 == nullptr;
        // The test gets locals because the caller's pointers may be null; the caller's areas are
        // written only once the test has run.
        double dArea0 = 0.0, dArea1 = 0.0;
        const int iRc = ax_CheckFacesDuplicatePartlyWithMesh(dTolMerge, dTolArea, bStop ? 1 : 0, pzFace0, pzFace1,
                                                             &azBox[0], &azBox[1], pbDuplicate, &dArea0, &dArea1);
        // A time out is no failure: the answer and areas the test had reached are passed on with
        // return code 0.
        if (iRc == AX_DUPLICATE_PARTLY_TIME_OUT)
            ax_Warn(acName, iRc, "time out");
        else if (iRc != 0)
            return ax_Fail(acName, 41, "ax_CheckFacesDuplicatePartlyWithMesh");
        if (pdArea0 != nullptr)
            *pdArea0 = dArea0;
        if (pdArea1 != nullptr)
            *pdArea1 = dArea1;
        return 0;
    });
}
