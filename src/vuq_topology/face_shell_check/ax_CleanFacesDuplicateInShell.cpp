/*
 * Runs the tidy, compare and clean-up sequence for duplicate faces on one shell or a pair. Both
 * public functions enter one guarded routine, which checks the arguments, makes the shells' body
 * current, tidies the faces and then branches by shell count. Each branch reads the face lists
 * after the tidying, meshes the faces, notes the shell ids and calls the face-set cleaning. That
 * call may replace faces or delete shells, so shells are looked up by id afterwards. Failures
 * travel as exceptions that the guard turns into 99, while 33 is returned as a plain value through
 * each level.
 */
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInShell.h"

#include "vuq_topology/face_shell_check/KtpCleaningToleranceScope.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateInFaces.h"
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateSteps.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_topology/face_shell_check/st_RemoveSmallShell.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"
#include "vuq_topology/wireframe_faces/ax_MergeConnectedShellsInBody.h"
#include "vuq_topology/wireframe_faces/ax_SeparateShellIslands.h"
#include "vuq_topology/wireframe_faces/ax_UnShareEdgeInVolumes.h"
#include "vuq_topology/wireframe_faces/ax_UnShareVertexInVolumes.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstdint>
#include <set>
#include <vector>

namespace {

using Cleaner = KtpFacesDuplicateCleaner;

// A visitor's failure is reported and the walk goes on.
enum : int { ERROR_MODE_GO_ON = 0 };

// Asked only once a step has failed, to tell a stop by the user from a real failure. A pending
// interrupt does not end a step that succeeded.
bool st_Aborted()
{
    return ax_GetInterruptStatus() == AX_INTERRUPT_ABORTED;
}

// Gives the shell's faces as they are now. Tidying and cleaning change that list, so it has to be
// read again after either.
std::vector<AX_ELEMENT*> st_FacesOf(AX_ELEMENT* pzShell)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetShellAllFace(pzShell, &n, &apz);
    // The array goes to st_Take before the return code is examined, so the raise below cannot skip
    // the hand-over. The other list calls here keep the same order.
    std::vector<AX_ELEMENT*> v = st_Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetShellAllFace");
    return v;
}

// Closedness is judged from the topology. Only the value 1 counts as closed, and a failed query
// raises instead of passing for open.
bool st_IsClosed(AX_ELEMENT* pzShell)
{
    int bClosed = 0;
    if (ax_IsClosedShellFromTopology(pzShell, &bClosed) != 0)
        AX_RAISE("ax_IsClosedShellFromTopology");
    return bClosed == 1;
}

// The id is what survives a cleaning step: a pointer may be stale afterwards, whereas looking up
// the id yields null for a shell that is gone.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// For steps that must succeed: the walk continues past a failing face, but a nonzero result of the
// whole walk raises. Steps that may fail with just a warning call the walk directly.
void st_ForAllTFaces(AX_ELEMENT* pzShell, AX_LIST_VISITOR pfStep)
{
    if (ax_DoForAllByTableCheck(pzShell, AX_LIST_SHELL_TFACE, pfStep, ERROR_MODE_GO_ON) != 0)
        AX_RAISE("ax_DoForAllByTableCheck");
}

// The face-set cleaning failed: 33 when the user asked to stop, otherwise
// the failure is raised.
int st_FailedCleaning()
{
    // The interrupt is tested first, so a stopped cleaning comes back as 33 and does not reach the
    // raise, which would end as 99.
    if (st_Aborted())
        return 33;
    AX_RAISE("st_CleanFacesDuplicateInFaces");
}

// The faces must be meshed after the tidying, since that step can alter or divide them. The first
// face that cannot be meshed raises, so no comparison starts on a partly meshed set.
void st_MeshFaces(const std::vector<AX_ELEMENT*>& vFace, const double adTolMesh[2])
{
    for (AX_ELEMENT* pzFace : vFace)
        if (ax_PrepareMeshForFace(adTolMesh, pzFace, nullptr) != 0)
            AX_RAISE("ax_PrepareMeshForFace");
}

// The local clean-up of the shells' faces before the comparison, with the
// cleaning tolerances.
void st_TidyShells(int nShell, AX_ELEMENT** apzShell)
{
    // Must live until the loop ends. It is gone before the comparison, which gets dTol and
    // adTolMesh as arguments instead.
    KtpCleaningToleranceScope zTolerance;
    for (int i = 0; i < nShell; ++i) {
        // Each step is a walk of its own, so it has passed over the whole shell before the next
        // one begins. Merging them into one walk would let a later step see neighbours that an
        // earlier one has not reached.
        st_ForAllTFaces(apzShell[i], st_HealGapBetweenEdgeAndRemoveShortEdgeInTFace);
        st_ForAllTFaces(apzShell[i], st_RemoveTempDegenEdgeAndSliverFaceInTFace);
        st_ForAllTFaces(apzShell[i], st_RemoveIsolatedDegenEdgeInTFace);
        st_ForAllTFaces(apzShell[i], st_AdjustSeamOfRevSrfInTFace);
        // Division comes last and works on the shell as a whole. It can change the number of
        // faces, which is why callers collect their face lists only after this function.
        if (st_DivideClosedFaceInShell(apzShell[i]) != 0)
            AX_RAISE("st_DivideClosedFaceInShell");
    }
}

// Bridges removed over the shell's face uses; 33 when interrupted, another
// failure is reported.
int st_RemoveBridges(const char* acName, AX_ELEMENT* pzShell)
{
    // Bridge removal is optional: without an interrupt, a failed walk leaves a warning and the
    // cleaning carries on with the shell as it stands. The only nonzero result is 33, so callers
    // test just for nonzero.
    if (ax_DoForAllByTableCheck(pzShell, AX_LIST_SHELL_TFACE, st_RemoveBridgeInTFace, ERROR_MODE_GO_ON) != 0) {
        if (st_Aborted())
            return 33;
        ax_Warn(acName, 0, "ax_DoForAllByTableCheck");
    }
    return 0;
}

// A closed shell split into its islands and the small ones removed; 33 when
// interrupted, another failure is reported.
int st_SeparateAndRemoveSmall(const char* acName, AX_ELEMENT* pzShell, const KtpSmallShellRecord& zRecord)
{
    int bSeparated = 0;
    int nIsland = 0;
    AX_ELEMENT** apzIsland = nullptr;
    if (ax_SeparateShellIslands2(pzShell, 0, &bSeparated, &nIsland, &apzIsland) != 0) {
        // The count is not relied on after a failure, so 0 is passed and the resulting vector
        // dropped; the call is there only to hand over the array.
        st_Take(0, apzIsland);
        if (st_Aborted())
            return 33;
        ax_Warn(acName, 0, "ax_SeparateShellIslands2");
        // A failed split is not fatal, but with no island list the small-shell removal is skipped.
        return 0;
    }
    const std::vector<AX_ELEMENT*> vIsland = st_Take(nIsland, apzIsland);
    // A shell that is all one piece stops here, so it is kept however small it is. Only the parts
    // of an actual split are candidates for removal.
    if (bSeparated == 0)
        return 0;
    for (AX_ELEMENT* pzIsland : vIsland) {
        // The removal takes a non-const record, so each island gets a fresh copy and starts from
        // the same tolerances whatever an earlier call wrote.
        KtpSmallShellRecord zCopy = zRecord;
        if (st_RemoveSmallShell(&zCopy, pzIsland) != 0) {
            if (st_Aborted())
                return 33;
            // One island that cannot be removed does not keep the remaining ones from being tried.
            ax_Warn(acName, 0, "st_RemoveSmallShell");
        }
    }
    return 0;
}

// Detaches the edges and then the vertices of the given faces from sharing between shells. The
// faces of both shells must come in one list. Any failure raises, because a half un-shared pair is
// not an acceptable result.
void st_UnShareSharedElements(const std::vector<AX_ELEMENT*>& vFace)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInFaces(static_cast<int>(vFace.size()), vFace.data(), &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
    if (iRc != 0) {
        // The callee's own code is pushed before raising, since the raise carries only the name of
        // the step.
        ax_ErrorPushHere("st_CleanFacesDuplicateInShells", iRc, "ax_CollectAllEdgeInFaces");
        AX_RAISE("ax_CollectAllEdgeInFaces");
    }
    for (AX_ELEMENT* pzEdge : vEdge) {
        int bUnShared = 0;
        if (const int iRcEdge = ax_UnShareEdgeInShells(pzEdge, &bUnShared, nullptr, nullptr)) {
            ax_ErrorPushHere("st_CleanFacesDuplicateInShells", iRcEdge, "ax_UnShareEdgeInShells");
            AX_RAISE("ax_UnShareEdgeInShells");
        }
    }
    // Neighbouring faces report the same vertex, and the set keeps it once. For a box, six faces
    // with four corners each give 24 reports but 8 entries. It is filled after the edge pass, so
    // it holds the vertices that pass left on the faces.
    std::set<AX_ELEMENT*, KelCompareIdElementPtr> setVertex;
    for (AX_ELEMENT* pzFace : vFace) {
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        const int iRcFace = ax_GetFaceAllVertex(pzFace, 1, &nVertex, &apzVertex);
        const std::vector<AX_ELEMENT*> v = st_Take(nVertex, apzVertex);
        if (iRcFace != 0) {
            ax_ErrorPushHere("st_CleanFacesDuplicateInShells", iRcFace, "ax_GetFaceAllVertex");
            AX_RAISE("ax_GetFaceAllVertex");
        }
        setVertex.insert(v.begin(), v.end());
    }
    for (AX_ELEMENT* pzVertex : setVertex) {
        int bUnShared = 0;
        if (const int iRcVertex = ax_UnShareVertexInShells(pzVertex, &bUnShared, nullptr, nullptr)) {
            ax_ErrorPushHere("st_CleanFacesDuplicateInShells", iRcVertex, "ax_UnShareVertexInShells");
            AX_RAISE("ax_UnShareVertexInShells");
        }
    }
}

// The removal of the temporary degenerate edges and slivers over the face
// uses of a shell, after the comparison.
void st_RemoveSliversAfter(const char* acName, AX_ELEMENT* pzShell)
{
    // Unlike the bridge removal, a failure here raises, because leftover slivers would stay in the
    // result.
    if (ax_DoForAllByTableCheck(pzShell, AX_LIST_SHELL_TFACE, st_RemoveTempDegenEdgeAndSliverFaceInTFace,
                                ERROR_MODE_GO_ON) != 0) {
        ax_ErrorPushHere(acName, 99, "ax_DoForAllByTableCheck");
        AX_RAISE("ax_DoForAllByTableCheck");
    }
}

// Compares the faces of one shell among themselves, then removes bridges, slivers and, for a
// closed shell, small islands. A shell without faces, or one that vanished in the cleaning, counts
// as success.
int st_CleanOneShell(const char* acName, AX_ELEMENT* pzShell, double dTol, const double adTolMesh[2],
                     double dTolArea, int bBoundary, AX_ELEMENT* pzAttrToRemovePriority, int* pnRemovedFace)
{
    const std::vector<AX_ELEMENT*> vFace = st_FacesOf(pzShell);
    if (vFace.empty())
        return 0;
    // Taken before the cleaning and kept: it sets the checks of the comparison and later decides
    // on the island split, even if the cleaning has changed the shell by then.
    const bool bClosed = st_IsClosed(pzShell);
    st_MeshFaces(vFace, adTolMesh);
    // Has to be read while the pointer is still good, that is, before the cleaning call.
    const int32_t iShellId = st_IdOf(pzShell);
    int nRemoved = 0;
    // The cleaning wants a non-const array, so it gets a copy. Neither list may be used after the
    // call, as the faces in it may have been replaced.
    std::vector<AX_ELEMENT*> vArg(vFace);
    // The second face set is empty and the set count is 1, so pairs are sought within the one
    // list. The merge option is fixed to removal.
    if (st_CleanFacesDuplicateInFaces(static_cast<int>(vArg.size()), vArg.data(), 0, nullptr, 1, dTol, adTolMesh,
                                      dTolArea, bClosed, bClosed, false, bBoundary, pzAttrToRemovePriority,
                                      Cleaner::REMOVE_DUPLICATE_FACE, nullptr, nullptr, &nRemoved, nullptr, nullptr,
                                      nullptr) != 0)
        return st_FailedCleaning();
    // Written only on success; after a failure the caller sees the 0 set at the start. Faces that
    // go later as bridges, slivers or small islands are not in this count.
    if (pnRemovedFace != nullptr)
        *pnRemovedFace = nRemoved;
    // The cleaning replaces the shell's faces; the shell itself is found
    // again, should it have gone with them.
    pzShell = st_FindShell(iShellId);
    if (pzShell == nullptr)
        return 0;
    if (st_RemoveBridges(acName, pzShell) != 0)
        return 33;
    st_RemoveSliversAfter(acName, pzShell);
    if (!bClosed)
        return 0;
    const KtpSmallShellRecord zRecord{dTol, {adTolMesh[0], adTolMesh[1]}};
    return st_SeparateAndRemoveSmall(acName, pzShell, zRecord);
}

// Compares the faces of the first shell with those of the second, then finishes by merge option:
// removal merges and splits shells, painting un-shares them, and option 1 ends after the sliver
// removal.
int st_CleanTwoShells(const char* acName, AX_ELEMENT** apzShell, double dTol, const double adTolMesh[2],
                      double dTolArea, int bBoundary, AX_ELEMENT* pzAttrToRemovePriority, int fMergeOption,
                      const AX_MATERIAL_COLOR* pColorOfDupFace, const AX_MATERIAL_COLOR* pColorOfOtherPart,
                      int* pnRemovedFace)
{
    // Fetched up front, because the body is needed for the merge when the input shells may no
    // longer exist.
    AX_ELEMENT* pzBody = nullptr;
    {
        _AX_BODY* pz = nullptr;
        if (ax_GetElementBody(apzShell[0], &pz) != 0 || pz == nullptr)
            AX_RAISE("ax_GetElementBody");
        pzBody = reinterpret_cast<AX_ELEMENT*>(pz);
    }
    std::vector<AX_ELEMENT*> vFace0 = st_FacesOf(apzShell[0]);
    std::vector<AX_ELEMENT*> vFace1 = st_FacesOf(apzShell[1]);
    // With one side empty there is nothing to compare. The call succeeds with a removed count of
    // 0, though the tidying has already been done.
    if (vFace0.empty() || vFace1.empty())
        return 0;
    bool abClosed[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        // Plain removal uses the topological test; options 1 and 2 ask for the shell's open or
        // closed state, where only 1 counts as closed.
        if (fMergeOption == Cleaner::REMOVE_DUPLICATE_FACE) {
            abClosed[i] = st_IsClosed(apzShell[i]);
            continue;
        }
        int iState = 0;
        if (const int iRc = ax_GetShellOpenClose(apzShell[i], &iState)) {
            ax_ErrorPushHere(acName, iRc, "ax_GetShellOpenClose");
            AX_RAISE("ax_GetShellOpenClose");
        }
        abClosed[i] = iState == 1;
    }
    const bool bBothClosed = abClosed[0] && abClosed[1];
    // Example: option 1 with a box and an open sheet gives abClosed {true, false}, so bBothClosed
    // is false and removal, option 0, is used. From here on fEffective decides, not fMergeOption.
    const int fEffective = bBothClosed ? fMergeOption : Cleaner::REMOVE_DUPLICATE_FACE;
    st_MeshFaces(vFace0, adTolMesh);
    st_MeshFaces(vFace1, adTolMesh);
    const int32_t aiShellId[2] = {st_IdOf(apzShell[0]), st_IdOf(apzShell[1])};

    int nRemoved = 0;
    // Two face sets and a set count of 2. Both closedness flags need both shells closed, so a
    // single open shell switches them off.
    if (st_CleanFacesDuplicateInFaces(static_cast<int>(vFace0.size()), vFace0.data(), static_cast<int>(vFace1.size()),
                                      vFace1.data(), 2, dTol, adTolMesh, dTolArea, bBothClosed, bBothClosed, false,
                                      bBoundary, pzAttrToRemovePriority, fEffective, pColorOfDupFace,
                                      pColorOfOtherPart, &nRemoved, nullptr, nullptr, nullptr) != 0)
        return st_FailedCleaning();
    if (pnRemovedFace != nullptr)
        *pnRemovedFace = nRemoved;

    std::vector<AX_ELEMENT*> vShell;
    // A shell that the cleaning deleted yields null and is left out, so zero to two shells remain
    // for the steps below.
    for (int32_t iId : aiShellId)
        if (AX_ELEMENT* pzShell = st_FindShell(iId))
            vShell.push_back(pzShell);
    for (AX_ELEMENT* pzShell : vShell)
        st_RemoveSliversAfter(acName, pzShell);

    if (fEffective == Cleaner::REMOVE_DUPLICATE_FACE) {
        // The merge comes before the bridge and island steps, so these work on the joined shells.
        // Two boxes sharing a face lose the touching pair, 12 - 2 = 10 faces, and become one
        // closed shell here.
        if (ax_MergeConnectedShellsInBody(pzBody) != 0) {
            if (st_Aborted())
                return 33;
            ax_Warn(acName, 0, "ax_MergeConnectedShellsInBody");
        }
        int nShell = 0;
        AX_ELEMENT** apzAll = nullptr;
        // Takes in the whole body, so shells other than the two handed in also go through the
        // clean-up below.
        const int iRc = ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &nShell, &apzAll);
        const std::vector<AX_ELEMENT*> vAll = st_Take(nShell, apzAll);
        if (iRc != 0)
            AX_RAISE("ax_GetAllElement");
        // Shells are known by id: the island split makes new ones and the
        // small-shell removal deletes some.
        std::vector<int32_t> vId;
        // The ids are fixed before the loop. Islands split off during it are not in the list and
        // get no pass of their own.
        for (AX_ELEMENT* pzShell : vAll)
            vId.push_back(st_IdOf(pzShell));
        const KtpSmallShellRecord zRecord{dTol, {adTolMesh[0], adTolMesh[1]}};
        for (int32_t iId : vId) {
            AX_ELEMENT* pzShell = st_FindShell(iId);
            if (pzShell == nullptr)
                continue;
            if (st_RemoveBridges(acName, pzShell) != 0)
                return 33;
            // Closedness is tested anew, after merge and bridge removal, since two open shells may
            // have joined into a closed one.
            if (st_IsClosed(pzShell) && st_SeparateAndRemoveSmall(acName, pzShell, zRecord) != 0)
                return 33;
        }
    } else if (fEffective == Cleaner::PAINT_DUPLICATE_FACE) {
        // The faces of both shells are gathered afresh, as the cleaning may have replaced those in
        // vFace0 and vFace1.
        std::vector<AX_ELEMENT*> vFace;
        for (AX_ELEMENT* pzShell : vShell) {
            const std::vector<AX_ELEMENT*> v = st_FacesOf(pzShell);
            vFace.insert(vFace.end(), v.begin(), v.end());
        }
        if (!vFace.empty())
            st_UnShareSharedElements(vFace);
    }
    return 0;
}

// Common entry of both forms. Checks run before anything is changed, so refused arguments leave
// the body as it was.
int st_CleanFacesDuplicateInShells(int nShell, AX_ELEMENT** apzShell, double dTol, const double adTolMesh[2],
                                   double dTolArea, int bBoundary, AX_ELEMENT* pzAttrToRemovePriority,
                                   int fMergeOption, const AX_MATERIAL_COLOR* pColorOfDupFace,
                                   const AX_MATERIAL_COLOR* pColorOfOtherPart, int* pnRemovedFace)
{
    static const char* const acName = "st_CleanFacesDuplicateInShells";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Cleared ahead of the checks, so a refused call also reports 0 removed faces instead of
        // the caller's old value.
        if (pnRemovedFace != nullptr)
            *pnRemovedFace = 0;
        if (nShell != 1 && nShell != 2)
            AX_RAISE("illegal input");
        AX_CHECK(apzShell != nullptr);
        AX_CHECK(adTolMesh != nullptr);
        for (int i = 0; i < nShell; ++i)
            AX_CHECK(apzShell[i] != nullptr);
        if (nShell == 1) {
            // Keeping or painting opposite duplicates is offered only between two shells; a single
            // shell accepts nothing but removal.
            AX_CHECK(0 == fMergeOption);
        } else {
            AX_CHECK(0 <= fMergeOption && fMergeOption <= 2);
            if (fMergeOption == 2)
                AX_CHECK(pzAttrToRemovePriority);
        }
        // Shells, faces and edges are found by id in the current body: the
        // shells' one.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(apzShell[0], &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementBody");
        // Must stay in scope until the cleaning returns, as the lookups by id depend on it. It is
        // set from the first shell, so the second has to belong to the same body.
        vuq::KacRollbackCurrentBody zCurrent(pzBody);

        st_TidyShells(nShell, apzShell);
        if (nShell == 1)
            return st_CleanOneShell(acName, apzShell[0], dTol, adTolMesh, dTolArea, bBoundary,
                                    pzAttrToRemovePriority, pnRemovedFace);
        return st_CleanTwoShells(acName, apzShell, dTol, adTolMesh, dTolArea, bBoundary, pzAttrToRemovePriority,
                                 fMergeOption, pColorOfDupFace, pColorOfOtherPart, pnRemovedFace);
    });
}

} // namespace

// Wraps the shell in an array of one and fixes the merge option to removal. A null shell is
// refused by the inner checks and ends as 99.
int ax_CleanFacesDuplicateInShell(AX_ELEMENT* pzShell, double dTol, const double adTolMesh[2], double dTolArea,
                                  int bBoundary, AX_ELEMENT* pzAttrToRemovePriority, int* pnRemovedFace)
{
    return KXU_GUARD_RC("ax_CleanFacesDuplicateInShell", 99, [&] {
        AX_ELEMENT* apzShell[1] = {pzShell};
        const int iRc = st_CleanFacesDuplicateInShells(1, apzShell, dTol, adTolMesh, dTolArea, bBoundary,
                                                       pzAttrToRemovePriority, Cleaner::REMOVE_DUPLICATE_FACE,
                                                       nullptr, nullptr, pnRemovedFace);
        // 33 is passed on untouched; another nonzero code raises, so the guard adds this
        // function's name and returns 99.
        if (iRc == 33)
            return 33;
        if (iRc != 0)
            AX_RAISE("st_CleanFacesDuplicateInShells");
        return 0;
    });
}

// Boundary confirmation is always on here, the literal 1 in the call, while the one-shell form
// leaves it to the caller. Array, shells and merge option are checked by the inner routine.
int ax_CleanFacesDuplicateIn2Shells(AX_ELEMENT** apzShell, double dTol, const double adTolMesh[2], double dTolArea,
                                    AX_ELEMENT* pzAttrToRemovePriority, int fMergeOption,
                                    const AX_MATERIAL_COLOR* pColorOfDupFace,
                                    const AX_MATERIAL_COLOR* pColorOfOtherPart, int* pnRemovedFace)
{
    return KXU_GUARD_RC("ax_CleanFacesDuplicateIn2Shells", 99, [&] {
        const int iRc = st_CleanFacesDuplicateInShells(2, apzShell, dTol, adTolMesh, dTolArea, 1,
                                                       pzAttrToRemovePriority, fMergeOption, pColorOfDupFace,
                                                       pColorOfOtherPart, pnRemovedFace);
        if (iRc == 33)
            return 33;
        if (iRc != 0)
            AX_RAISE("st_CleanFacesDuplicateInShells");
        return 0;
    });
}
