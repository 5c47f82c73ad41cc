/*
 * Settles whether two faces coincide in steps that build on each other: an optional mesh screening
 * that can end the call early, the breaking of edges at the collected vertices, and the exact
 * comparison. Model tolerances are changed for the breaking alone. Failures are raised inside the
 * guard, which turns them into the return code.
 */
#include "vuq_topology/wireframe_faces/ax_Check2FaceDuplicateExactly.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/list_types/KevAutoRestore.h"
#include "vuq_topology/edge_sequence/ax_CheckFacesDuplicateExactly.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicateByMesh.h"
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"

#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

constexpr int AX_RC_INTERNAL = 99;
// Indices of the model tolerances that are set to dTol while edges are broken.
enum : int { TOL_DISTANCE = 0, TOL_EDIT = 5, TOL_MERGE = 6 };

// An element array handed out by a collector, freed with the holder.
struct st_Elements {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    st_Elements() = default;
    // Not copyable, because two holders of one array would both free it.
    st_Elements(const st_Elements&) = delete;
    st_Elements& operator=(const st_Elements&) = delete;
    ~st_Elements()
    {
        void* pv = ap;
        ax_free(&pv);
    }
};

} // namespace

int ax_Check2FaceDuplicateExactly(double dTol, const double adTolMesh[2], AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2,
                                  int* pbDuplicate)
{
    static const char* const acName = "ax_Check2FaceDuplicateExactly";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        AX_CHECK(pzFace1 != nullptr && pzFace2 != nullptr && pbDuplicate != nullptr);
        if (adTolMesh != nullptr) {
            // The meshes screen first: one face must lie on the other.
            AX_ELEMENT* apz1[1] = {pzFace1};
            AX_ELEMENT* apz2[1] = {pzFace2};
            int bOn = 0;
            if (ax_CheckFacesDuplicateByMesh(adTolMesh, 1, apz1, 1, apz2, dTol, &bOn) != 0)
                AX_RAISE("ax_CheckFacesDuplicateByMesh");
            // The reverse question is asked only after a no: a face covering half of the other
            // lies on it, but not the other way round. Either answer lets the pair through.
            if (bOn == 0 && ax_CheckFacesDuplicateByMesh(adTolMesh, 1, apz2, 1, apz1, dTol, &bOn) != 0)
                AX_RAISE("ax_CheckFacesDuplicateByMesh");
            // Leaves before any edge is broken, with the caller's flag untouched.
            if (bOn == 0)
                return 0;
        }
        double adTol[3];
        // Read before the model tolerances are overwritten below, so the breaking and the
        // comparison get the ordinary values here and dTol separately.
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        AX_ELEMENT* apzFace[2] = {pzFace1, pzFace2};
        st_Elements zEdge, zVertex;
        if (ax_CollectAllEdgeInFaces(2, apzFace, &zEdge.n, &zEdge.ap) != 0)
            AX_RAISE("ax_CollectAllEdgeInFaces");
        if (ax_CollectVerticesRelatedToEdges(zEdge.n, zEdge.ap, &zVertex.n, &zVertex.ap) != 0)
            AX_RAISE("ax_CollectVerticesRelatedToEdges");
        {
            // Breaking finds vertices on edges within the given distance.
            vuq::KevAutoRestoreTolerance zSaved(true);
            // The holder above has to exist before the first tolerance is set; the end of this
            // block restores them, ahead of the comparison.
            _AX_MODEL* pzModel = ax_GetModel();
            for (int iIndex : {TOL_DISTANCE, TOL_EDIT, TOL_MERGE})
                if (ax_SetModelTolerance(pzModel, iIndex, dTol) != 0)
                    AX_RAISE("ax_SetModelTolerance");
            // Without edges there is nothing to break and the call is skipped.
            if (zEdge.n > 0 && ax_BreakEdgeByVertexAll2(adTol[1], zEdge.n, zEdge.ap, zVertex.n, zVertex.ap, 0, 0, 0,
                                                        nullptr, nullptr) != 0)
                AX_RAISE("ax_BreakEdgeByVertexAll2");
        }
        int bSame = 0;
        if (ax_CheckFacesDuplicateExactly(adTol, pzFace1, pzFace2, dTol, 1, 0, 1, &bSame) != 0)
            AX_RAISE("ax_CheckFacesDuplicateExactly");
        if (bSame != 0)
            *pbDuplicate = 1;
        return 0;
    });
}
