/*
 * Gives one face a mesh of the requested tolerance pair. The present mesh is compared first; if it
 * does not fit, the uv-curves' direction flags are saved and put in order, and the face is
 * tessellated. If the new mesh has no points, a copy of the face in a temporary body is cleared of
 * short edges and meshed, and that mesh is moved over to the face. Scope guards undo the temporary
 * state (flags, surface type, current body, temporary body), so the order in which they are
 * declared matters.
 */
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_topology/face_shell_check/KtpMeasurementScope.h"
#include "vuq_topology/face_shell_check/st_CorrespondingMesh.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/body_marks/ax_RemoveUvGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_mesh/ax_CreateMesh/ax_CreateMesh.h"
#include "vuq_topology/edge_sequence/ax_MaintainDirectionFlag.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int ST_NBF_PLAIN = 0;
constexpr int ST_NBF_BOUNDED_PLANE = 1;

struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

// The uv-curves of the face, loop by loop from each loop's first, with
// their direction flags.
struct st_DirectionFlags {
    // The two arrays run in parallel: entry i of zFlag belongs to entry i of zUvc. Only the arrays
    // are owned here; the uv-curves belong to the face and must still exist when Restore runs.
    std::unique_ptr<AX_ELEMENT*, st_AxFree> zUvc;
    std::unique_ptr<int, st_AxFree> zFlag;
    // Counts the filled entries, not the allocated ones, so a save that breaks off halfway still
    // leaves matching pairs up to n.
    int n = 0;

    void Restore() const
    {
        for (int i = 0; i < n; ++i)
            ax_SetUvcDirectionFlag(zUvc.get()[i], zFlag.get()[i]);
    }
};

// Works in two passes: the first adds up the uv-curve counts of the loops to size the arrays, the
// second walks each loop's ring and fills them. Loops of 4 and 3 uv-curves give nUvc 7. The caller
// turns any failure code from here into its own 4.
int st_SaveDirectionFlag(AX_ELEMENT* pzFace, st_DirectionFlags* pz)
{
    static const char* const acName = "st_SaveDirectionFlag";
    if (pz == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int nLoop = 0;
    AX_ELEMENT** apzLoop = nullptr;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, &apzLoop) != 0)
        return ax_Fail(acName, 2, "ax_GetFaceAllLoop");
    std::unique_ptr<AX_ELEMENT*, st_AxFree> zLoop(apzLoop);
    int nUvc = 0;
    for (int i = 0; i < nLoop; ++i) {
        int n = 0;
        AX_ELEMENT** ap = nullptr;
        const int iRc = ax_GetLoopAllUVc(apzLoop[i], &n, &ap);
        std::unique_ptr<AX_ELEMENT*, st_AxFree> z(ap);
        if (iRc != 0)
            return ax_Fail(acName, 3, "ax_GetLoopAllUVc");
        nUvc += n;
    }
    void* pvUvc = nullptr;
    void* pvFlag = nullptr;
    if (ax_calloc(static_cast<size_t>(nUvc), sizeof(AX_ELEMENT*), &pvUvc) != 0 ||
        ax_calloc(static_cast<size_t>(nUvc), sizeof(int), &pvFlag) != 0) {
        // No owner holds the first array yet, so it must be freed by hand when the second
        // allocation fails.
        ax_free(&pvUvc);
        return ax_Fail(acName, 4, "ax_calloc");
    }
    pz->zUvc.reset(static_cast<AX_ELEMENT**>(pvUvc));
    pz->zFlag.reset(static_cast<int*>(pvFlag));
    pz->n = 0;
    for (int i = 0; i < nLoop; ++i) {
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetLoopFirstUvc(apzLoop[i], &pzFirst) != 0)
            return ax_Fail(acName, 5, "ax_GetLoopFirstUvc");
        // The ring is walked at most as far as the loops were counted.
        for (AX_ELEMENT* pzUvc = pzFirst; pzUvc != nullptr && pz->n < nUvc;) {
            int iFlag = 0;
            if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
                return ax_Fail(acName, 6, "ax_GetUvcDirectionFlag");
            pz->zUvc.get()[pz->n] = pzUvc;
            pz->zFlag.get()[pz->n] = iFlag;
            ++pz->n;
            if (ax_GetUvcNextInLoop(pzUvc, &pzUvc) != 0)
                return ax_Fail(acName, 7, "ax_GetUvcNextInLoop");
            // Tested after the step, because the walk also starts at pzFirst; a loop with a single
            // uv-curve that follows itself thus ends after one entry.
            if (pzUvc == pzFirst)
                break;
        }
    }
    return 0;
}

// The uv-curves of a face on a bounded plane made again from its edges.
int st_RecalcUV(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_RecalcUV";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
    int iType = ST_NBF_PLAIN;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 2, "ac_GetNbfType");
    // Other surface types keep their uv-curves as they are, and that counts as success.
    if (iType != ST_NBF_BOUNDED_PLANE)
        return 0;
    // Set up before the type is switched, so each return below, failed or not, gives the surface
    // its bounded-plane type back.
    struct st_TypeBack {
        NF_SURFACE* pz;
        int iType;
        ~st_TypeBack() { ac_SetNbfType(pz, iType); }
    } zBack{pzSurface, iType};
    if (ac_SetNbfType(pzSurface, ST_NBF_PLAIN) != 0)
        return ax_Fail(acName, 3, "ac_SetNbfType");
    // The old uv geometry has to go before the two calls that follow, and all three run while the
    // surface is typed as plain.
    if (ax_RemoveFaceUvGeometry(pzFace) != 0)
        return ax_Fail(acName, 4, "ax_RemoveFaceUvGeometry");
    if (ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 5, "ax_stfcpu");
    if (ax_cluvfc(pzFace) != 0)
        return ax_Fail(acName, 6, "ax_cluvfc");
    return 0;
}

int st_MeshPointCount(AX_ELEMENT* pzFace)
{
    // No mesh, an unreadable mesh and a mesh without points all give 0, so the callers treat the
    // three alike as empty.
    AX_MESH* pzMesh = nullptr;
    int n = 0;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0 || pzMesh == nullptr || ax_GetMeshNumPnt(pzMesh, &n) != 0)
        return 0;
    return n;
}

// A face whose mesh came out empty: a copy in a body of its own, freed of
// its too short edges and meshed again, lends its mesh when it has points.
// Every way through here that finds no mesh is a quiet success.
int st_RepairEmptyMesh(const double adMeshTol[2], AX_ELEMENT* pzFace)
{
    // Carries the public function's name because the codes 21 to 30 are returned to its caller
    // unchanged.
    static const char* const acName = "ax_PrepareMeshForFace";
    // The copy and its look-up by id run in the temporary body; the
    // caller's body is current again afterwards.
    vuq::KelKeepCurrentBody zKeepBody;
    _AX_BODY* pzTemp = nullptr;
    if (ax_CreateGroup(-1, 0, nullptr, "tmp-body", &pzTemp) != 0 || pzTemp == nullptr)
        return ax_Fail(acName, 21, "ax_CreateGroup");
    // Removes the temporary body on each return below. It is declared after zKeepBody and
    // therefore destroyed before it: the body is removed first, and then the caller's body becomes
    // current again.
    struct st_TempBody {
        _AX_BODY* pz;
        ~st_TempBody()
        {
            // Meshes go first: removing a face need not free its mesh.
            int n = 0;
            AX_ELEMENT** ap = nullptr;
            if (ax_GetAllElement(pz, AX_LIST_BODY_FACE, &n, &ap) == 0)
                for (int i = 0; i < n; ++i)
                    ax_RemoveFaceMesh(ap[i]);
            std::unique_ptr<AX_ELEMENT*, st_AxFree> z(ap);
            if (ax_RemoveBody(AX_REMOVE_BODY_DELETE, &pz, nullptr) != 0)
                ax_Warn("ax_PrepareMeshForFace", 0, "ax_RemoveBody");
        }
    } zTemp{pzTemp};
    if (ax_SetCurrentBody(pzTemp) != 0)
        return ax_Fail(acName, 22, "ax_SetCurrentBody");
    KelAutoMappingArrayPtr zMapping;
    if (zMapping.Init() != 0)
        return ax_Fail(acName, 23, "ax_InitMappingArray");
    AX_ELEMENT* pzCopy = nullptr;
    if (ax_CopyFace(pzFace, 0, nullptr, 0, zMapping.Get(), &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 24, "ax_CopyFace");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInFace(pzCopy, &nEdge, &apzEdge);
    std::unique_ptr<AX_ELEMENT*, st_AxFree> zEdge(apzEdge);
    if (iRc != 0)
        return ax_Fail(acName, 25, "ax_CollectAllEdgeInFace");
    // The id is taken while the copy surely exists, since deleting short edges may take the face
    // with it.
    int32_t iId = 0;
    if (ax_getidx(pzCopy, &iId) != 0)
        return ax_Fail(acName, 26, "ax_getidx");
    for (int i = 0; i < nEdge; ++i) {
        // The call gets the address of this local, so whatever it writes there leaves apzEdge
        // unchanged. A failure is logged and the next edge is tried.
        AX_ELEMENT* pzEdge = apzEdge[i];
        if (ax_DeleteOneShortEdge(&pzEdge, 1, 0) != 0)
            ax_Warn(acName, 27, "ax_DeleteOneShortEdge");
    }
    // After the deletions pzCopy may point to a face that is gone. It is therefore only compared
    // here, and used again once the id leads to the same address. If it does not, the caller's
    // face keeps its empty mesh.
    AX_ELEMENT* pzFound = nullptr;
    if (ax_ckfcid(iId, &pzFound) != 0 || pzFound != pzCopy) {
        erClear();
        return 0;
    }
    // A failure here is only logged, because the meshing below decides whether the copy is of use.
    if (st_RecalcUV(pzCopy) != 0)
        ax_Warn(acName, 28, "st_RecalcUV");
    if (ax_CreateMeshForFace(adMeshTol, pzCopy) != 0 || st_MeshPointCount(pzCopy) == 0)
        return 0;
    // The mesh is detached from the copy before the face gets it. Otherwise both would hold it,
    // and the destructor of zTemp would remove a mesh the face still uses.
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzCopy, &pzMesh) != 0 || ax_SetFaceMesh(pzCopy, nullptr) != 0)
        return ax_Fail(acName, 29, "ax_SetFaceMesh");
    if (ax_UpdateFaceMesh(pzFace, pzMesh) != 0) {
        // Back to the copy, which frees it with the temporary body.
        ax_SetFaceMesh(pzCopy, pzMesh);
        return ax_Fail(acName, 30, "ax_UpdateFaceMesh");
    }
    return 0;
}

} // namespace

// The tolerance comparisons are written negated so that a NaN is refused as well: NaN > 0.0 is
// false, hence its negation is true. An angle of 90 passes and 91 gives code 1.
int ax_PrepareMeshForFace(const double adMeshTol[2], AX_ELEMENT* pzFace, int* pbMade)
{
    static const char* const acName = "ax_PrepareMeshForFace";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pbMade != nullptr)
            *pbMade = 0;
        const KtpMeasurementScope zScope(pzFace);
        if (adMeshTol == nullptr || pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // A pair the tessellator refuses is refused before the face's flags
        // are touched.
        if (!(adMeshTol[0] > 0.0) || !(adMeshTol[1] > 0.0) || !(adMeshTol[1] <= 90.0))
            return ax_Fail(acName, 1, "invalid tolerance");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        vuq::KelKeepCurrentBody zKeepBody;
        // The match works in both directions: for a mesh made with 0.1, a request of 0.1 plus half
        // of adTol[1] keeps it, while 0.2 makes a new one although the present mesh is finer.
        const int iHas = st_HasCorrespondingMeshInFace(adMeshTol, adTol[1], pzFace);
        if (iHas > 0)
            return ax_Fail(acName, 3, "st_HasCorrespondingMeshInFace");
        if (iHas == ST_MESH_CORRESPONDS)
            return 0;

        // Filled before ax_MaintainDirectionFlag changes anything. It is declared ahead of zBack,
        // which holds a reference to it and so must be destroyed first.
        st_DirectionFlags zFlags;
        if (st_SaveDirectionFlag(pzFace, &zFlags) != 0)
            return ax_Fail(acName, 4, "st_SaveDirectionFlag");
        int bChanged = 0;
        if (ax_MaintainDirectionFlag(pzFace, &bChanged) != 0)
            return ax_Fail(acName, 5, "ax_MaintainDirectionFlag");
        // What the upkeep changed holds only while the mesh is made.
        struct st_FlagsBack {
            const st_DirectionFlags& z;
            bool bOn;
            // Runs when the lambda is left, thus after the repair too and also when meshing fails.
            ~st_FlagsBack()
            {
                if (bOn)
                    z.Restore();
            }
        } zBack{zFlags, bChanged != 0};
        // A flag still 0 after the upkeep drops the upkeep as a whole: all saved flags are put
        // back, not just this one, and the face is meshed with them. The later restore by zBack
        // then writes the same values again. A flag that cannot be read does not count as 0.
        for (int i = 0; i < zFlags.n; ++i) {
            int iFlag = 0;
            if (ax_GetUvcDirectionFlag(zFlags.zUvc.get()[i], &iFlag) == 0 && iFlag == 0) {
                zFlags.Restore();
                break;
            }
        }
        if (ax_CreateMeshForFace(adMeshTol, pzFace) != 0)
            return ax_Fail(acName, 6, "ax_CreateMeshForFace");
        // Set before the repair, so a result of 21 to 30 comes with *pbMade 1: the face then has a
        // new mesh, though an empty one.
        if (pbMade != nullptr)
            *pbMade = 1;
        if (st_MeshPointCount(pzFace) > 0)
            return 0;
        return st_RepairEmptyMesh(adMeshTol, pzFace);
    });
}
