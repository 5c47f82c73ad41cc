/*
 * Decides how much of a body must be meshed again for a tolerance pair and leaves the meshing
 * itself to ax_PrepareMeshForBody2 and ax_PrepareMeshForFace. With either flag set the choice is
 * all or nothing. With both 0 the faces are sorted first and those lacking the mesh are worked on
 * singly, unless they turn out to be the whole body. The flagged branch reports its meshing
 * failures as codes 1 and 2, while the other branch throws and lets the guard turn that into 99.
 */
#include "vuq_topology/face_shell_check/ax_PrepareMeshForBodyFace.h"

#include "vuq_topology/face_shell_check/KtpMeasurementScope.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/st_CorrespondingMesh.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr char ST_NOTHING_MADE[] = "AX_USE_MESH is off.";

struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

// The line number comes from the caller, since __LINE__ written in here would give the same line
// for each throw.
[[noreturn]] void st_Throw(const char* acText, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acText, __FILE__, iLine);
}

} // namespace

int ax_PrepareMeshForBodyFace2(const double adMeshTol[2], AX_ELEMENT* pzBody, int iBodyFlag, int bWholeBody,
                               int* pbMade)
{
    static const char* const acName = "ax_PrepareMeshForBodyFace2";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbMade != nullptr)
            *pbMade = 0;
        const KtpMeasurementScope zScope(pzBody);
        if (adMeshTol == nullptr || pzBody == nullptr)
            throw KxuRuntimeError("adMeshTol != 0 && pzBody != 0", __FILE__, __LINE__);
        if (iBodyFlag != 0 || bWholeBody != 0) {
            if (st_HasCorrespondingMesh(adMeshTol, pzBody))
                return 0;
            int bMade = 0;
            if (ax_PrepareMeshForBody2(adMeshTol, pzBody, iBodyFlag, &bMade) != 0)
                return ax_Fail(acName, 1, "ax_PrepareMeshForBody2");
            if (bMade == 0)
                return ax_Fail(acName, 2, ST_NOTHING_MADE);
            if (pbMade != nullptr)
                *pbMade = 1;
            return 0;
        }

        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            st_Throw("ax_GetTol", __LINE__);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iRc = ax_GetAllFaceInBody(pzBody, &nFace, &apzFace);
        // Owned before iRc is looked at, so an array handed out by a failing call is freed too.
        std::unique_ptr<AX_ELEMENT*, st_AxFree> zFace(apzFace);
        if (iRc != 0)
            st_Throw("ax_GetAllFaceInBody", __LINE__);
        std::vector<AX_ELEMENT*> vpzWork;
        for (int i = 0; i < nFace; ++i) {
            // Above 0 the present mesh could not be read, below 0 the face needs meshing, and 0
            // means its mesh is kept.
            const int iHas = st_HasCorrespondingMeshInFace(adMeshTol, adTol[1], apzFace[i]);
            if (iHas > 0)
                st_Throw("st_HasCorrespondingMeshInFace", __LINE__);
            if (iHas < 0)
                vpzWork.push_back(apzFace[i]);
        }
        // Of a cube's 6 faces, 6 lacking lead to one whole-body call, 1 lacking to one face call,
        // and 0 lacking skip the loop below with *pbMade still 0. A body without faces also enters
        // here, as 0 equals 0.
        if (static_cast<int>(vpzWork.size()) == nFace) {
            int bMade = 0;
            if (ax_PrepareMeshForBody2(adMeshTol, pzBody, 0, &bMade) != 0)
                st_Throw("ax_PrepareMeshForBody2", __LINE__);
            if (bMade == 0)
                st_Throw(ST_NOTHING_MADE, __LINE__);
            if (pbMade != nullptr)
                *pbMade = 1;
            return 0;
        }
        for (AX_ELEMENT* pzFace : vpzWork) {
            int bMade = 0;
            // A failed face leaves the result at 0, so 0 does not prove that each face now has its
            // mesh.
            if (ax_PrepareMeshForFace(adMeshTol, pzFace, &bMade) != 0) {
                ax_Warn(acName, 0, "ax_PrepareMeshForFace");
                continue;
            }
            if (bMade == 0)
                st_Throw(ST_NOTHING_MADE, __LINE__);
            if (pbMade != nullptr)
                *pbMade = 1;
        }
        return 0;
    });
}

int ax_PrepareMeshForBodyFace(const double adMeshTol[2], AX_ELEMENT* pzBody, int* pbMade)
{
    return ax_PrepareMeshForBodyFace2(adMeshTol, pzBody, 1, 1, pbMade);
}
