/*
 * Runs a change on temporary copies of faces and then puts the outcome back into the body.
 * GetCorrespondingEdge fills the registry on demand while ModifyGeometry runs: it copies a face,
 * puts the copy in a temporary element group and answers edges through one mapping array shared by
 * the copies. MergeResult then walks the registry and has RebuildFace make new faces from the
 * edges of the original and of whatever its group holds by then. If the change throws, MergeResult
 * is not reached and the destructor removes what the groups still hold, so the object's lifetime
 * bounds that of the copies.
 */
#include "vuq_simplify/face_merge/KspLocalModificationWithResultMergence.h"

#include "vuq_simplify/face_merge/sp_CheckAllMergeableFaceAroundFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceArea.h"
#include "vuq_topology/wireframe_faces/ax_CollectDirectEdgesFromFace.h"
#include "vuq_topology/wireframe_faces/ax_MakeFacesEnclosedByEdges.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <limits>
#include <vector>

namespace {

// Asks the group anew on each call, so the caller gets its present members rather than the twin
// stored at registration.
std::vector<AX_ELEMENT*> st_ElementsOf(AX_ELEMENT* pzGroup)
{
    return st_Collect("ax_GetAttrAllElements",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzGroup, pn, papz); });
}

} // namespace

KspLocalModificationWithResultMergence::KspLocalModificationWithResultMergence()
{
    KXU_GUARD("KspLocalModificationWithResultMergence::KspLocalModificationWithResultMergence", [&] {
        if (m_zMapping.Init() != 0)
            AX_RAISE("ax_InitMappingArray");
    });
}

KspLocalModificationWithResultMergence::~KspLocalModificationWithResultMergence()
{
    // After a merge-back the groups hold nothing; after a failed change
    // they hold the twins, which must not stay in the body.
    KXU_GUARD_CLEAR("KspLocalModificationWithResultMergence::~KspLocalModificationWithResultMergence",
                    "failed in destructer", [&] {
                        // The faces are listed before the group goes, because the group is the
                        // sole record of what the change made of the twin.
                        for (const auto& kv : m_mRegistry) {
                            if (kv.second.pzGroup == nullptr)
                                continue;
                            for (AX_ELEMENT* pzFace : st_ElementsOf(kv.second.pzGroup))
                                ax_dlfcal(0, pzFace);
                            // The group is a temporary attribute of the body.
                            AX_ELEMENT* pzGroup = kv.second.pzGroup;
                            ax_delatr(&pzGroup);
                        }
                    });
    // The mapping array goes with its holder.
}

int KspLocalModificationWithResultMergence::DoAllProcess()
{
    // A throw from ModifyGeometry skips MergeResult, so the originals are still in the body when
    // 99 comes back.
    return KXU_GUARD_RC("KspLocalModificationWithResultMergence::DoAllProcess", 99, [&] {
        ModifyGeometry();
        MergeResult();
        return 0;
    });
}

AX_ELEMENT* KspLocalModificationWithResultMergence::GetCorrespondingEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace)
{
    return KXU_GUARD("KspLocalModificationWithResultMergence::GetCorrespondingEdge", [&]() -> AX_ELEMENT* {
        const std::vector<AX_ELEMENT*> vEdgeFace = st_Collect(
            "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzEdge, pn, papz); });
        // While merging is on, an edge with a single face does not cause a copy. With two squares
        // sharing one edge, the shared edge has two faces and registers the given face, whereas an
        // outer edge has one and is answered as it is. With merging off, an outer edge registers
        // its face too.
        if (pzFace != nullptr && (!m_bMergeAroundResult || vEdgeFace.size() > 1)) {
            int32_t iFaceId = 0;
            if (ax_getidx(pzFace, &iFaceId) != 0)
                AX_RAISE("ax_getidx");
            if (m_mRegistry.find(iFaceId) == m_mRegistry.end()) {
                // A face copied before with this array gives its twin again.
                AX_ELEMENT* pzTwin = Ax_CopyFaceAndCreateMappingArray(pzFace, m_zMapping.Get(), 1, 0);
                AX_ELEMENT* pzGroup = nullptr;
                if (ax_CreateTempElementGroup(1, &pzTwin, &pzGroup) != 0 || pzGroup == nullptr) {
                    // An unregistered twin would outlive the object.
                    ax_dlfcal(0, pzTwin);
                    AX_RAISE("ax_CreateTempElementGroup");
                }
                m_mRegistry.emplace(iFaceId, Entry{pzFace, pzGroup});
            }
        }
        int32_t iID = 0;
        if (ax_getidx(pzEdge, &iID) != 0)
            throw KxuRuntimeError("0 == ax_getidx( pzElem, &iID )", __FILE__, __LINE__);
        // The lookup covers all copies made so far and does not depend on the branch above. An
        // outer edge therefore answers its copy once its face has been registered through another
        // edge, and a null face simply means lookup without registration.
        AX_ELEMENT* pzCopy = m_zMapping.Get()->Find(AX_MAPPING_ARRAY::EDGE, pzEdge);
        return pzCopy != nullptr ? pzCopy : pzEdge;
    });
}

// Meant to run once per object: RebuildFace deletes the registered originals, yet the entries go
// on naming them.
void KspLocalModificationWithResultMergence::MergeResult()
{
    KXU_GUARD("KspLocalModificationWithResultMergence::MergeResult", [&] {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            ax_Warn("KspLocalModificationWithResultMergence::MergeResult", 0, "ax_GetTol");
        // The fallback of 3.0 holds when the model's own angle tolerance cannot be read.
        double dAngle = 3.0;
        double dModelAngle = 0.0;
        if (ax_GetTolByIndex(3, &dModelAngle) == 0)
            dAngle = dModelAngle;
        for (auto& kv : m_mRegistry)
            RebuildFace(kv.second.pzFace, kv.second.pzGroup, adTol, dAngle);
    });
}

// Works in a fixed order: read what is needed from the original, build the new faces, delete the
// old pieces, then merge with neighbours. The new faces take shell, direction and attributes from
// the original, so it must outlive their construction.
void KspLocalModificationWithResultMergence::RebuildFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzGroup,
                                                          const double adTol[3], double dAngle)
{
    // The original is piece 0 and the group's members follow; these positions are the numbers
    // stored in viPiece.
    std::vector<AX_ELEMENT*> vPiece{pzFace};
    for (AX_ELEMENT* pz : st_ElementsOf(pzGroup))
        vPiece.push_back(pz);

    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0)
        AX_RAISE("ax_GetFaceTSur");
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        AX_RAISE("ax_GetFaceFirstTFace");
    int iDirection = 0;
    AX_ELEMENT* pzShell = nullptr;
    // A face without a TFace leaves pzShell null, and the new faces are then not added to a shell.
    if (pzTFace != nullptr) {
        if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
            AX_RAISE("ax_GetTFaceShell");
    }

    std::vector<vuq::KtpDirectedEdge> vEdge;
    std::vector<int> viPiece;
    double dLargest = -std::numeric_limits<double>::max();
    AX_ELEMENT* pzLargest = nullptr;
    const double adMeshTol[2] = {0.1, 20.0};
    for (size_t i = 0; i < vPiece.size(); ++i) {
        if (ax_CollectDirectEdgesFromFace(vPiece[i], &vEdge) != 0)
            AX_RAISE("ax_CollectDirectEdgesFromFace");
        // Edges accumulate over the pieces, and resize fills just the added slots. If pieces 0 and
        // 1 bring four edges each, viPiece becomes 0,0,0,0,1,1,1,1, parallel to vEdge.
        viPiece.resize(vEdge.size(), static_cast<int>(i));
        double dArea = 0.0;
        if (ax_CalculateFaceArea(adMeshTol, vPiece[i], &dArea) != 0)
            AX_RAISE("ax_CalculateFaceArea");
        // The strict comparison keeps the earlier piece on a tie, so the original wins over a twin
        // of equal computed area. The low starting value lets even a piece of zero area be chosen.
        if (dArea > dLargest) {
            dLargest = dArea;
            pzLargest = vPiece[i];
        }
    }
    AX_ELEMENT* pzLargestTSur = pzTSur;
    // The new faces are built on the surface of the largest piece, which need not be that of the
    // original.
    if (pzLargest != pzFace && ax_GetFaceTSur(pzLargest, &pzLargestTSur) != 0)
        AX_RAISE("ax_GetFaceTSur");

    std::vector<AX_ELEMENT*> vNew;
    if (ax_MakeFacesEnclosedByEdges(adTol, -1.0, pzLargestTSur, vEdge, viPiece, &vNew, nullptr) != 0)
        AX_RAISE("ax_MakeFacesEnclosedByEdges");
    for (AX_ELEMENT* pzNew : vNew) {
        if (pzShell != nullptr) {
            AX_ELEMENT* pzNewTFace = nullptr;
            if (ax_addtfc(pzNew, pzShell, iDirection, &pzNewTFace) != 0)
                AX_RAISE("ax_addtfc");
        }
        if (ax_CopyNonAssemblyAttribute(pzFace, pzNew) != 0)
            AX_RAISE("ax_CopyNonAssemblyAttribute");
        if (ax_SetBoundaryFlagToFace(adTol, pzNew) != 0)
            AX_RAISE("ax_SetBoundaryFlagToFace");
    }
    // The pieces go with whatever only they used; the new faces share the
    // rest, so the results are not checked.
    for (AX_ELEMENT* pz : vPiece)
        ax_dlfcal(0, pz);

    // By now the original and its pieces are gone, so leaving here still completes the
    // replacement.
    if (!m_bMergeAroundResult || vNew.empty())
        return;
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    // From here on failures are logged instead of thrown, since the rebuilt faces already stand
    // without the merge. A failed search sets the count to zero, so the loop below has nothing to
    // walk.
    if (sp_CheckAllMergeableFaceAroundFaces(dAngle, dAngle, static_cast<int>(vNew.size()), vNew.data(), &nAttr,
                                            &apzAttr) != 0) {
        ax_Warn("KspLocalModificationWithResultMergence::MergeResult", 0, "sp_CheckAllMergeableFaceAroundFaces");
        nAttr = 0;
    }
    const std::vector<AX_ELEMENT*> vAttr = st_Take(nAttr, apzAttr);
    for (AX_ELEMENT* pzAttr : vAttr) {
        // The merge receives the address of this local pointer, and its value afterwards decides
        // whether an attribute is left to delete.
        AX_ELEMENT* pz = pzAttr;
        if (sp_MergeMergeableFaces3(&pz, nullptr, nullptr, 0, 1) == 0)
            continue;
        ax_Warn("KspLocalModificationWithResultMergence::MergeResult", 0, "sp_MergeMergeableFaces3");
        // A failed merge leaves its attribute, which nothing reads any more.
        if (pz != nullptr && ax_delatr(&pz) != 0)
            ax_Warn("KspLocalModificationWithResultMergence::MergeResult", 0, "ax_delatr");
    }
}
