/*
 * Cleans partly duplicate faces within one array or between two. The pairs found are joined into
 * groups through the faces they have in common, and the groups are cleaned one after another, each
 * by its own Cleaner. Between turns, faces and pairs are held as ids and looked up again, since
 * cleaning replaces faces. While a cleaner runs, callbacks gather the ids of changed edges, which
 * are healed at the end of the turn unless faces are being extracted. Temporary groups of
 * duplicate faces with the same direction are merged where they overlap and handed to a remover,
 * the caller's or one local to the turn.
 */
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateInFaces.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicatePartlyInFaceArray.h"
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateSteps.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/KtpKeyedDisjointSet.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using Cleaner = KtpFacesDuplicateCleaner;
using ElementSet = Cleaner::ElementSet;

int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// The partly duplicate pairs, two faces each, in the order found.
std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> st_FindPairs(int nFace0, AX_ELEMENT** apzFace0, int nFace1,
                                                              AX_ELEMENT** apzFace1, int fMode, double dTol,
                                                              const double adTolMesh[2], double dTolArea,
                                                              int bBoundary)
{
    int nPair = 0;
    AX_ELEMENT** apzPair = nullptr;
    // Mode 1 searches the first array against itself and does not look at the second; any other
    // value compares the two arrays.
    if (fMode == 1) {
        if (ax_CheckFacesDuplicatePartlyInFaceArray(nFace0, apzFace0, dTol, dTolArea, 1, adTolMesh, bBoundary, 1,
                                                    AX_DUPLICATE_PARTLY_ALL_PAIRS, &nPair, &apzPair, nullptr) != 0)
            AX_RAISE("ax_CheckFacesDuplicatePartlyInFaceArray");
    } else if (ax_CheckFacesDuplicatePartlyIn2FaceArrays(nFace0, apzFace0, nFace1, apzFace1, dTol, dTolArea, 1,
                                                         adTolMesh, bBoundary, 1, AX_DUPLICATE_PARTLY_ALL_PAIRS,
                                                         &nPair, &apzPair, nullptr) != 0) {
        AX_RAISE("ax_CheckFacesDuplicatePartlyIn2FaceArrays");
    }
    // Two pointers per pair: 3 pairs give 6 entries, read as (0,1), (2,3) and (4,5).
    const std::vector<AX_ELEMENT*> v = st_Take(2 * nPair, apzPair);
    std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vPair;
    // Written as k + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // vector.
    for (size_t k = 0; k + 1 < v.size(); k += 2)
        vPair.emplace_back(v[k], v[k + 1]);
    return vPair;
}

void st_PrintGroup(const std::vector<int32_t>& vId, int32_t iGroup)
{
    mog_fprintf(stderr, "    Group = %" PRId32 "\n", iGroup);
    mog_fprintf(stderr, "      face = ");
    for (size_t k = 0; k < vId.size(); ++k)
        mog_fprintf(stderr, k + 1 < vId.size() ? "%" PRId32 ", " : "%" PRId32, vId[k]);
    mog_fprintf(stderr, "\n");
}

// The edges that meet the modified ones at their vertices are healed as
// well: the set grows by them, then each edge still there is healed in id
// order.
void st_HealModifiedEdges(const std::set<int32_t>& setModifiedEdgeId)
{
    // The growing copy is kept apart from the set being walked, so the spread is one step wide. If
    // edge 5 was modified and meets 7 and 9, then 5, 7 and 9 are healed, but the neighbours of 7
    // and 9 are not sought.
    std::set<int32_t> setHeal(setModifiedEdgeId);
    for (int32_t iId : setModifiedEdgeId) {
        AX_ELEMENT* pzEdge = st_FindEdge(iId);
        if (pzEdge != nullptr && Cleaner::EdgeModifyCBWithVertexlessEdge(pzEdge, &setHeal) != 0)
            AX_RAISE("KtpFacesDuplicateCleaner::EdgeModifyCBWithVertexlessEdge");
    }
    // Looked up by id right before healing, because healing one edge may remove short edges, among
    // them one still waiting here. Such an id is passed over.
    for (int32_t iId : setHeal) {
        AX_ELEMENT* pzEdge = st_FindEdge(iId);
        if (pzEdge != nullptr && st_HealGapBetweenEdgeAndRemoveShortEdge(pzEdge) != 0)
            AX_RAISE("st_HealGapBetweenEdgeAndRemoveShortEdge");
    }
}

} // namespace

// Returns 0 also when single groups could not be cleaned, 33 when the user aborted and 99 on other
// failures. Work on earlier groups is not undone here in any of these cases.
int st_CleanFacesDuplicateInFaces(int nFace0, AX_ELEMENT** apzFace0, int nFace1, AX_ELEMENT** apzFace1, int fMode,
                                  double dTol, const double adTolMesh[2], double dTolArea, bool bCleanOrgFace,
                                  bool bCheckDirection, bool bSkipExactClean, int bBoundary,
                                  AX_ELEMENT* pzAttrToRemovePriority, int fMergeOption,
                                  const AX_MATERIAL_COLOR* pColorOfDupFace,
                                  const AX_MATERIAL_COLOR* pColorOfOtherPart, int* pnRemovedFace,
                                  ElementSet* psetExtractedFace, ElementSet* psetDupFaceWithSameDir,
                                  KtpTempElementGroupAutoRemover* pzRemover)
{
    static const char* const acName = "st_CleanFacesDuplicateInFaces";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The set and the remover must be given together or not at all. With the set alone, the
        // groups put in it would be held by the remover local to the turn and would not outlast
        // it.
        if ((psetDupFaceWithSameDir == nullptr) != (pzRemover == nullptr))
            AX_RAISE("input error");
        if (pnRemovedFace != nullptr)
            *pnRemovedFace = 0;
        if (psetExtractedFace != nullptr) {
            // The set of extracted faces makes sense with the extract option and no other, so a
            // different option is refused.
            AX_CHECK(fMergeOption == KtpFacesDuplicateCleaner::EXTRACT_PARTLY_DUPLICATE_FACE);
            psetExtractedFace->clear();
        }
        const bool bExtract = fMergeOption == Cleaner::EXTRACT_PARTLY_DUPLICATE_FACE;
        // Faces are found again by id in the current body: the faces' one.
        _AX_BODY* pzBody = nullptr;
        // The first face of the first array stands for all of them. With an empty array, pzBody
        // stays null.
        if (nFace0 > 0 && apzFace0 != nullptr && ax_GetElementBody(apzFace0[0], &pzBody) != 0)
            AX_RAISE("ax_GetElementBody");
        vuq::KacRollbackCurrentBody zCurrent(pzBody);

        const std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vPair =
            st_FindPairs(nFace0, apzFace0, nFace1, apzFace1, fMode, dTol, adTolMesh, dTolArea, bBoundary);
        // Without pairs the result is 0, with the count already zeroed and the extracted set
        // emptied; psetDupFaceWithSameDir is left as the caller passed it.
        if (vPair.empty())
            return 0;

        // Faces are known by id from here on: a cleaner replaces the faces
        // it cleans, and later groups may lose faces to earlier ones.
        KtpKeyedDisjointSet<int32_t> zIdSet;
        std::map<int32_t, std::vector<size_t>> mapIdToPairIndex;
        std::vector<std::pair<int32_t, int32_t>> vIdPair;
        for (size_t k = 0; k < vPair.size(); ++k) {
            const int32_t iId0 = st_IdOf(vPair[k].first);
            const int32_t iId1 = st_IdOf(vPair[k].second);
            // Pairs that have a face in common end up in one group: (10,11), (11,12) and (20,21)
            // give {10,11,12} and {20,21}. The map then says which pairs a face occurs in, here 0
            // and 1 for face 11.
            zIdSet.Add(iId0);
            zIdSet.Add(iId1);
            zIdSet.Unite(iId0, iId1);
            mapIdToPairIndex[iId0].push_back(k);
            mapIdToPairIndex[iId1].push_back(k);
            vIdPair.emplace_back(iId0, iId1);
        }
        std::vector<std::vector<int32_t>> vvGroup;
        zIdSet.GetGroups(vvGroup);
        const int iDebug = ax_GetDebugLevel();
        if (iDebug >= 6)
            mog_fprintf(stderr, "    Num of Group = %" PRId32 "\n", static_cast<int32_t>(vvGroup.size()));

        for (size_t g = 0; g < vvGroup.size(); ++g) {
            const std::vector<int32_t>& vId = vvGroup[g];
            // Declared before zCallBack, which is given its address, so the set outlives the
            // callbacks that write to it.
            std::set<int32_t> setModifiedEdgeId;
            vuq::KacElementModifyCallBack zCallBack;
            // When extracting, nothing is healed at the end of the turn, so the changes need not
            // be recorded.
            if (!bExtract) {
                zCallBack.Set(AX_MODIFY_KIND_EDGE, Cleaner::EdgeModifyCBWithVertexlessEdge, &setModifiedEdgeId);
                zCallBack.Set(AX_MODIFY_KIND_VERTEX, Cleaner::VertexModifyCB, &setModifiedEdgeId);
            }
            std::vector<AX_ELEMENT*> vFace;
            for (int32_t iId : vId)
                if (AX_ELEMENT* pzFace = st_FindFace(iId))
                    vFace.push_back(pzFace);
            // Earlier groups may have used up all the faces of this one.
            if (vFace.empty())
                continue;
            if (iDebug >= 6)
                st_PrintGroup(vId, static_cast<int32_t>(g));

            std::vector<size_t> vPairIndex;
            for (int32_t iId : vId) {
                const std::vector<size_t>& v = mapIdToPairIndex[iId];
                vPairIndex.insert(vPairIndex.end(), v.begin(), v.end());
            }
            // A pair is reached from both of its faces, so its index turns up twice. For
            // {10,11,12} the list 0, 0, 1, 1 becomes 0, 1, which also restores the order in which
            // the pairs were found.
            std::sort(vPairIndex.begin(), vPairIndex.end());
            vPairIndex.erase(std::unique(vPairIndex.begin(), vPairIndex.end()), vPairIndex.end());
            Cleaner::FacePairs vPartner;
            for (size_t k : vPairIndex) {
                AX_ELEMENT* pzFace0 = st_FindFace(vIdPair[k].first);
                // The second face is looked up just when the first still exists, and a pair that
                // lost either one is dropped. The cleaner thus gets no null partner.
                AX_ELEMENT* pzFace1 = pzFace0 != nullptr ? st_FindFace(vIdPair[k].second) : nullptr;
                if (pzFace1 != nullptr)
                    vPartner.emplace_back(pzFace0, pzFace1);
            }

            // Groups this turn made, when the caller keeps no record; they go
            // after the cleaner.
            KtpTempElementGroupAutoRemover zLocalRemover;
            auto pCleaner = std::make_unique<Cleaner>(dTol, adTolMesh, bCleanOrgFace, bCheckDirection,
                                                      bSkipExactClean, psetDupFaceWithSameDir, vFace, ElementSet(),
                                                      vPartner, pzAttrToRemovePriority, fMergeOption,
                                                      pColorOfDupFace, pColorOfOtherPart);
            // An abort ends the whole run with 33. Any other failure costs this group alone: it is
            // warned about, and the turn ends before counting, collecting and healing.
            if (pCleaner->DoAllProcess() != 0) {
                if (ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED)
                    return 33;
                ax_Warn(acName, 0, "DoAllProcess");
                continue;
            }
            if (pnRemovedFace != nullptr)
                *pnRemovedFace += pCleaner->GetRemovedFaceCount();
            ElementSet setSameDir;
            pCleaner->GetAllDupFaceWithSameDirSet(setSameDir);
            if (bExtract && psetExtractedFace != nullptr) {
                ElementSet setKept;
                pCleaner->ExtractPartlyDupFace(setKept);
                // Added to what earlier groups gave, so the caller ends up with the kept faces of
                // all cleaned groups.
                psetExtractedFace->insert(setKept.begin(), setKept.end());
            }
            if (psetDupFaceWithSameDir != nullptr) {
                // Emptied before the update, which deletes the groups in setSameDir and makes
                // merged ones. If that raises, the caller's set is empty and does not hold groups
                // that are gone.
                psetDupFaceWithSameDir->clear();
                if (st_UpdateAttrOfDupFaceWithSameDir(setSameDir, pzRemover) != 0)
                    AX_RAISE("st_UpdateAttrOfDupFaceWithSameDir");
                psetDupFaceWithSameDir->insert(setSameDir.begin(), setSameDir.end());
            }
            // Chosen after the update, so the merged groups are the ones inserted. In the caller's
            // remover they outlive this call; in the local one they last until the turn ends.
            KtpTempElementGroupAutoRemover& zHolder = pzRemover != nullptr ? *pzRemover : zLocalRemover;
            for (AX_ELEMENT* pzGroup : setSameDir)
                zHolder.Insert(pzGroup);

            if (!bExtract) {
                // The callbacks are taken off first; otherwise the healing would report its own
                // changes into the set it was started from.
                zCallBack.Clear();
                st_HealModifiedEdges(setModifiedEdgeId);
            }
        }
        return 0;
    });
}

// Merges groups that have a face in common and replaces them all by new ones: {a,b}, {b,c} and {d}
// become {a,b,c}, and d is left without a group. The new groups are not given to pzRemover here;
// that is up to the caller.
int st_UpdateAttrOfDupFaceWithSameDir(ElementSet& setGroup, KtpTempElementGroupAutoRemover* pzRemover)
{
    return KXU_GUARD_RC("st_UpdateAttrOfDupFaceWithSameDir", 99, [&] {
        KtpKeyedDisjointSet<AX_ELEMENT*, KelCompareIdElementPtr> zFaceSet;
        // The groups leave the set as they are deleted, so a failure leaves
        // no deleted group in it.
        while (!setGroup.empty()) {
            AX_ELEMENT* pzGroup = *setGroup.begin();
            int n = 0;
            AX_ELEMENT** apz = nullptr;
            if (ax_GetAttrAllElements(pzGroup, &n, &apz) != 0) {
                // The array is taken over even after a failure, so that whatever was allocated is
                // not lost when the error is raised.
                st_Take(0, apz);
                AX_RAISE("ax_GetAttrAllElements");
            }
            // The faces are read out before the group is deleted further down, as afterwards there
            // is nothing to read them from.
            const std::vector<AX_ELEMENT*> vFace = st_Take(n, apz);
            for (size_t k = 0; k < vFace.size(); ++k) {
                zFaceSet.Add(vFace[k]);
                // Uniting with the first face is enough to join them all: three faces need just
                // (0,1) and (0,2).
                if (k > 0)
                    zFaceSet.Unite(vFace[0], vFace[k]);
            }
            // The remover must let go of the group before it is deleted here, or it would later
            // try to remove it again. Without a remover there is nobody to tell.
            if (pzRemover != nullptr)
                pzRemover->Release(pzGroup);
            setGroup.erase(setGroup.begin());
            AX_ELEMENT* pz = pzGroup;
            if (ax_delatr(&pz) != 0)
                AX_RAISE("ax_delatr");
        }
        std::vector<std::vector<AX_ELEMENT*>> vvFace;
        zFaceSet.GetGroups(vvFace);
        for (const std::vector<AX_ELEMENT*>& vFace : vvFace) {
            // A face on its own is a duplicate of nothing and needs no group.
            if (vFace.size() < 2)
                continue;
            AX_ELEMENT* pzNew = nullptr;
            if (ax_CreateTempElementGroup(static_cast<int>(vFace.size()), vFace.data(), &pzNew) != 0 ||
                pzNew == nullptr)
                AX_RAISE("ax_CreateTempElementGroup");
            // Entered right after it is made, so if a later one fails, the set still names the
            // groups that exist.
            setGroup.insert(pzNew);
        }
        return 0;
    });
}
