/*
 * Runs a face operation on copies and swaps the outcome in only at the end. SetTargetFaces makes
 * the copies and two maps from original group to copy group, one for faces and one for boundary
 * edges; DoAllProcess lets the subclass work and then calls UpdateResult, which reads both maps to
 * place, stitch and release the new faces. Group membership decides ownership: a face still in a
 * copy's group belongs to the trial and goes with the destructor, while one separated from it
 * stays in the model. SetTargetFaces therefore has to come before DoAllProcess.
 */
#include "vuq_topology/shell_path_extrusion/KtpFaces4Trial.h"

#include "vuq_topology/curve_projection/ax_StitchEdges.h"
#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_deltfc.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>

namespace {

std::vector<AX_ELEMENT*> st_ElementsOf(AX_ELEMENT* pzAttr)
{
    return st_Collect("ax_GetAttrAllElements",
                      [&](int* pn, AX_ELEMENT*** papz) { return ax_GetAttrAllElements(pzAttr, pn, papz); });
}

// Keeps the order of first appearance and drops repeats: {A, B} with {B, C} added gives {A, B, C}.
// The search is linear, which suits the short lists of one edge and its pieces.
void st_AppendNew(std::vector<AX_ELEMENT*>& v, const std::vector<AX_ELEMENT*>& vAdd)
{
    for (AX_ELEMENT* pz : vAdd)
        if (std::find(v.begin(), v.end(), pz) == v.end())
            v.push_back(pz);
}

// Edges by id: a stitch may merge away an edge another list names.
std::vector<int32_t> st_IdsOf(const std::vector<AX_ELEMENT*>& v)
{
    std::vector<int32_t> vId;
    for (AX_ELEMENT* pz : v) {
        int32_t iId = 0;
        if (ax_getidx(pz, &iId) != 0)
            AX_RAISE("ax_getidx");
        vId.push_back(iId);
    }
    return vId;
}

// Turns the ids back into edges just before the call, since an earlier stitch may have removed
// some of them. Ids that no longer resolve are skipped, and when none is left nothing is stitched.
void st_Stitch(const std::vector<int32_t>& vId)
{
    std::vector<AX_ELEMENT*> vEdge;
    for (int32_t iId : vId) {
        AX_ELEMENT* pz = nullptr;
        if (ax_ckegid(iId, &pz) == 0 && pz != nullptr)
            st_AppendNew(vEdge, {pz});
    }
    if (!vEdge.empty() &&
        ax_StitchEdges3(static_cast<int>(vEdge.size()), vEdge.data(), 1, 0, 0, nullptr, nullptr) != 0)
        AX_RAISE("ax_StitchEdges3");
}

// Accepts null, which the catch blocks of SetTargetFaces pass when creating the first group of a
// pair failed. A failure is only logged, because this also runs in the destructor and during the
// handling of another exception.
void st_DeleteGroup(AX_ELEMENT* pzAttr)
{
    if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
        ax_Warn("~KtpFaces4Trial", 99, "ax_delatr");
}

} // namespace

KtpFaces4Trial::KtpFaces4Trial()
{
    if (m_pMappingArray.Init() != 0)
        AX_RAISE("ax_InitMappingArray");
}

KtpFaces4Trial::~KtpFaces4Trial()
{
    // The flag goes back first, so a failure in the cleanup below cannot leave it at 2.
    m_pMergeShellFlag.reset();
    KXU_GUARD_CLEAR("~KtpFaces4Trial", "failed in destructor", [&] {
        // The groups are the only record of what the copies became, so the faces are collected
        // before the groups are deleted. After a completed UpdateResult the new faces have left
        // their groups and this list is empty.
        std::vector<AX_ELEMENT*> vNew;
        CollectNewFace(vNew);
        for (AX_ELEMENT* pzFace : vNew)
            if (ax_dlfcal(0, pzFace) != 0)
                ax_Warn("~KtpFaces4Trial", 99, "ax_dlfcal");
    });
    // Outside the guard above, so the groups are deleted even when collecting the faces failed.
    for (GroupMap* pm : {&m_mapFacePair, &m_mapEdgePair}) {
        for (const auto& z : *pm) {
            st_DeleteGroup(z.first);
            st_DeleteGroup(z.second);
        }
        pm->clear();
    }
}

void KtpFaces4Trial::SetTargetFaces(int nFace, AX_ELEMENT* const* apzFace)
{
    KXU_GUARD("KtpFaces4Trial::SetTargetFaces", [&] {
        // Checked before anything is copied or the flag is touched: with nFace 0 the call raises,
        // both maps stay empty and the destructor has nothing to undo.
        KXU_ASSERT(nFace > 0);
        KXU_ASSERT(apzFace != 0);
        AX_MAPPING_ARRAY* pzMapping = m_pMappingArray.Get();
        for (int i = 0; i < nFace; ++i) {
            AX_ELEMENT* pzCopy = Ax_CopyFaceAndCreateMappingArray(apzFace[i], pzMapping, 0, 1);
            AX_ELEMENT* pzOrgAttr = nullptr;
            try {
                pzOrgAttr = Ax_CreateTempFaceGroup(apzFace[i]);
                m_mapFacePair[pzOrgAttr] = Ax_CreateTempFaceGroup(pzCopy);
            } catch (...) {
                // No group follows the copy yet: the destructor would miss it.
                st_DeleteGroup(pzOrgAttr);
                ax_dlfcal(0, pzCopy);
                throw;
            }
        }

        // A local copy of the list, because the caller's array is const and the call below gets a
        // plain pointer.
        std::vector<AX_ELEMENT*> vFace(apzFace, apzFace + nFace);
        const std::vector<AX_ELEMENT*> vEdge =
            st_Collect("st_GetBoundayLoopsOfConnectedFacesEx", [&](int* pn, AX_ELEMENT*** papz) {
                return ax_GetBoundaryEdgesOfConnectedFaces2(nFace, vFace.data(), 0, pn, papz, nullptr);
            });
        for (AX_ELEMENT* pzEdge : vEdge) {
            AX_ELEMENT* pzCopy = pzMapping->Find(AX_MAPPING_ARRAY::EDGE, pzEdge);
            // A boundary edge without a copy in the mapping array has nothing to follow and gets
            // no pair, so UpdateResult does not stitch it.
            if (pzCopy == nullptr)
                continue;
            AX_ELEMENT* pzOrgAttr = Ax_CreateTempEdgeGroup(pzEdge);
            try {
                m_mapEdgePair[pzOrgAttr] = Ax_CreateTempEdgeGroup(pzCopy);
            } catch (...) {
                st_DeleteGroup(pzOrgAttr);
                throw;
            }
        }

        // A second call keeps the value found by the first.
        if (!m_pMergeShellFlag)
            m_pMergeShellFlag.reset(new vuq::KevAutoRestoreFlagToMergeShellInStitchEdges(2));
    });
}

int KtpFaces4Trial::DoAllProcess()
{
    // Cleared first, so that a run that fails or is refused does not report the success of an
    // earlier one.
    m_bResult = false;
    return KXU_GUARD_RC("KtpFaces4Trial::DoAllProcess", 99, [&] {
        // CheckResult is not asked when ModifyGeometry returns false. Either refusal still returns
        // 0, so callers tell it from success by HasResult; an exception gives 99 and leaves the
        // result false.
        if (ModifyGeometry() && CheckResult()) {
            UpdateResult();
            m_bResult = true;
        }
        return 0;
    });
}

void KtpFaces4Trial::UpdateResult()
{
    KXU_GUARD("KtpFaces4Trial::UpdateResult", [&] {
        // Every list is read before anything changes, so that a failing
        // read leaves the model untouched.
        struct FacePair {
            AX_ELEMENT* pzOrgGroup;
            AX_ELEMENT* pzNewGroup;
            std::vector<AX_ELEMENT*> vOrg;
            std::vector<AX_ELEMENT*> vNew;
        };
        // A face cut along its diagonal gives one entry with one original and two new faces. The
        // lists are kept because the last two passes need them after the model has changed.
        std::vector<FacePair> vFacePair;
        for (const auto& z : m_mapFacePair)
            vFacePair.push_back({z.first, z.second, st_ElementsOf(z.first), st_ElementsOf(z.second)});
        // Each boundary edge with what its copy became; the originals whose
        // copy was used up are stitched among themselves afterwards.
        std::vector<std::vector<int32_t>> vvStitch;
        std::vector<AX_ELEMENT*> vRest;
        for (const auto& z : m_mapEdgePair) {
            std::vector<AX_ELEMENT*> vEdge = st_ElementsOf(z.first);
            const std::vector<AX_ELEMENT*> vCopy = st_ElementsOf(z.second);
            if (vCopy.empty()) {
                st_AppendNew(vRest, vEdge);
                continue;
            }
            // The original edge comes first, followed by whatever its copy became: edge A whose
            // copy was split into B and C is stitched as {A, B, C} in one call.
            st_AppendNew(vEdge, vCopy);
            vvStitch.push_back(st_IdsOf(vEdge));
        }
        const std::vector<int32_t> vRestId = st_IdsOf(vRest);

        // The face uses added here go again when a later step fails: the
        // new faces stay out of the shells until the trial is taken over.
        std::vector<AX_ELEMENT*> vAddedTFace;
        try {
            for (const FacePair& z : vFacePair) {
                AX_ELEMENT* pzShell = nullptr;
                int iDirection = 0;
                // Shell and direction come from the first use of the first original. Without an
                // original or a use the shell stays null: the new faces then get no face use but
                // still receive the attributes.
                if (!z.vOrg.empty()) {
                    AX_ELEMENT* pzTFace = nullptr;
                    if (ax_GetFaceFirstTFace(z.vOrg[0], &pzTFace) != 0)
                        AX_RAISE("ax_GetFaceFirstTFace");
                    if (pzTFace != nullptr) {
                        if (ax_GetTFaceDirection(pzTFace, &iDirection) != 0)
                            AX_RAISE("ax_GetTFaceDirection");
                        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
                            AX_RAISE("ax_GetTFaceShell");
                    }
                }
                for (AX_ELEMENT* pzFace : z.vNew) {
                    if (pzShell != nullptr) {
                        AX_ELEMENT* pzAdded = nullptr;
                        const int iRc = ax_addtfc(pzFace, pzShell, iDirection, &pzAdded);
                        // Recorded before the return code is tested, so that a use handed back by
                        // a failing call is removed as well.
                        if (pzAdded != nullptr)
                            vAddedTFace.push_back(pzAdded);
                        if (iRc != 0)
                            AX_RAISE("ax_addtfc");
                    }
                    if (ax_CopyNonAssemblyAttribute(z.pzOrgGroup, pzFace) != 0)
                        AX_RAISE("ax_CopyNonAssemblyAttribute");
                }
            }
            // Stitching waits until the new faces of all pairs have their uses, so the edges are
            // joined with the faces already in their shells.
            for (const std::vector<int32_t>& vId : vvStitch)
                st_Stitch(vId);
            st_Stitch(vRestId);
        } catch (...) {
            // Undone in reverse order of adding. A failed removal is only logged, so the exception
            // that started the rollback is the one passed on; the new faces are still in their
            // groups, where the destructor finds them.
            for (auto it = vAddedTFace.rbegin(); it != vAddedTFace.rend(); ++it)
                if (ax_deltfc(*it) != 0)
                    ax_Warn("KtpFaces4Trial::UpdateResult", 99, "ax_deltfc");
            throw;
        }

        // From here the new faces no longer belong to the trial. Without this step the destructor
        // would delete the accepted result.
        for (const FacePair& z : vFacePair)
            for (AX_ELEMENT* pzFace : z.vNew)
                if (ax_SeparateAttribute(pzFace, z.pzNewGroup, nullptr) != 0)
                    AX_RAISE("ax_SeparateAttribute");
        // Originals go last, once their shells, attributes and edges have served. A failed
        // deletion is a warning and not an exception, so the result still counts as taken over.
        for (const FacePair& z : vFacePair)
            for (AX_ELEMENT* pzFace : z.vOrg)
                if (const int iRc = ax_dlfcal(0, pzFace))
                    ax_Warn("KtpFaces4Trial::UpdateResult", iRc, "ax_dlfcal");
    });
}

void KtpFaces4Trial::CollectFaces(bool bNew, std::vector<AX_ELEMENT*>& vecFace) const
{
    // The caller's list is replaced, not extended. A group that has lost its members adds nothing,
    // so the list can be shorter or longer than the number of target faces.
    vecFace.clear();
    for (const auto& z : m_mapFacePair) {
        const std::vector<AX_ELEMENT*> v = st_ElementsOf(bNew ? z.second : z.first);
        vecFace.insert(vecFace.end(), v.begin(), v.end());
    }
}

void KtpFaces4Trial::CollectNewFace(std::vector<AX_ELEMENT*>& vecFace) const
{
    KXU_GUARD("KtpFaces4Trial::CollectNewFace", [&] { CollectFaces(true, vecFace); });
}

void KtpFaces4Trial::CollectOrgFace(std::vector<AX_ELEMENT*>& vecFace) const
{
    KXU_GUARD("KtpFaces4Trial::CollectOrgFace", [&] { CollectFaces(false, vecFace); });
}
