/*
 * Rebuilds volumes from the connected pieces of their shells. For each old shell,
 * st_RecreateVolumeInShell takes the first remaining face use, makes a new shell and moves
 * everything connected with that use into it, until the old shell is empty. A StRecreateContext
 * shared by the shells of one volume decides which volume receives the new shells. The old volume
 * is deleted last, and only when none of its shells holds a face use any more.
 * ax_RecreateShellInBody uses the same splitter but puts the pieces back into the volume they came
 * from.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rcrvol.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/factory/ax_GetConnectedTFace.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/heal_helper/ax_HandleOrgShellOpenClose.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"
#include "vuq_element/qox3_interface/ax_delshl.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/wireframe_faces/ax_SeparateOuterShells.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const s_acVolume = "ax_RecreateVolume";
const char* const s_acSplit = "st_RecreateVolumeInShell";

// Mode 1 gives each connected piece its own volume, modes 2 and 3 gather the pieces in one. Mode 3
// differs from 2 only in ax_RecreateVolumeInBody2, which may separate the outer shells afterwards.
enum : int {
    ST_MODE_VOLUME_PER_PIECE = 1,
    ST_MODE_ONE_VOLUME = 2,
    ST_MODE_ONE_VOLUME_SEPARATE_OUTER = 3,
};
// With 1, a volume that has an open shell is left alone. With 2, the open shells are merged first
// and the volume is rebuilt only if it has no closed shell.
enum : int { ST_COND_NONE = 0, ST_COND_KEEP_IF_OPEN = 1, ST_COND_MERGE_OPEN = 2 };
// Names stay below this length.
constexpr size_t ST_NAME_LIMIT = 80;

// State kept across the shells of one volume. Either bNewVolumePerPiece is set and nCreated counts
// the volumes made so far, or pzTarget receives the pieces. With bSeparateOpen, open pieces move
// on to pzOpenVolume, which stays null until the first of them turns up.
struct StRecreateContext {
    int bNewVolumePerPiece = 0;
    AX_ELEMENT* pzTarget = nullptr;
    int nCreated = 0;
    int bSeparateOpen = 0;
    AX_ELEMENT* pzOpenVolume = nullptr;
};

// Carries both settings through a walk that has room for a single integer argument.
struct StModeRecord {
    int iMode;
    int iShellCondition;
};

int st_IsClosed(AX_ELEMENT* pzShell, bool* pbClosed)
{
    int b = 0;
    if (const int iRc = ax_IsClosedShellFromTopology(pzShell, &b))
        return iRc;
    *pbClosed = b != 0;
    return 0;
}

std::vector<AX_ELEMENT*> st_Take(KutAxBlock<AX_ELEMENT*>& z, int n)
{
    // A null block gives an empty vector whatever n says.
    std::vector<AX_ELEMENT*> v;
    for (int i = 0; i < n && z.Get() != nullptr; ++i)
        v.push_back(z[static_cast<size_t>(i)]);
    return v;
}

// "_n" appended to the volume's name while the result stays short; a
// volume without name keeps none.
int st_AppendNameSuffix(AX_ELEMENT* pzVolume, int n)
{
    // A volume without a name makes the length query fail. The mark lets that one error be taken
    // back while earlier entries stay on the stack.
    int32_t nMark = 0;
    erGetNum(&nMark);
    int nLength = 0;
    if (ax_GetVolName2(pzVolume, 0, &nLength, nullptr) != 0) {
        erClearTo(nMark);
        return 0;
    }
    // One character more than the length leaves room for the terminator, which the resize below
    // cuts off again before the suffix is added.
    std::string s(static_cast<size_t>(nLength) + 1, '\0');
    if (ax_GetVolName2(pzVolume, static_cast<int>(s.size()), nullptr, &s[0]) != 0)
        return 1;
    s.resize(static_cast<size_t>(nLength));
    char acSuffix[24] = {0};
    std::snprintf(acSuffix, sizeof acSuffix, "_%d", n);
    s += acSuffix;
    // A name of 77 characters with "_2" has 79 and is stored. One of 78 would reach 80, so the
    // volume keeps its name and the result is still 0.
    if (s.size() >= ST_NAME_LIMIT)
        return 0;
    return ax_SetVolName(pzVolume, s.c_str());
}

// A new volume of the given one's body with its settings and attribute
// relations; deleted again when the relations cannot be copied.
int st_CreateVolumeSkeleton(const char* acName, AX_ELEMENT* pzFrom, AX_ELEMENT** ppzNew)
{
    *ppzNew = nullptr;
    AX_ELEMENT* pzBody = nullptr;
    if (ax_GetVolBody(pzFrom, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 11, "ax_GetVolBody");
    AX_ELEMENT* pzNew = nullptr;
    if (ax_CopyVolumeSkeleton(pzFrom, pzBody, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 12, "ax_CopyVolumeSkeleton");
    // The output is set only after this succeeds, so a caller never receives the deleted volume.
    if (ax_CopyRelationsOfAttribute(pzFrom, pzNew) != 0) {
        ax_delvlm(pzNew);
        return ax_Fail(acName, 13, "ax_CopyRelationsOfAttribute");
    }
    *ppzNew = pzNew;
    return 0;
}

int st_CreateShellSkeleton(AX_ELEMENT* pzFrom, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzNew)
{
    static const char* const acName = "st_CreateShellSkeleton";
    // The id query takes no body, and the public functions have made the body current before this
    // runs. A largest id of 7 gives the new shell 8.
    int iMaxId = 0;
    if (ax_mxshid2(&iMaxId) != 0)
        return ax_Fail(acName, 12, "ax_mxshid2");
    // From here on the new shell belongs to the volume. Codes 22 and 23 leave it there with
    // *ppzNew set.
    if (ax_addshl2(pzVolume, iMaxId + 1, -1, ppzNew) != 0 || *ppzNew == nullptr)
        return ax_Fail(acName, 21, "ax_addshl2");
    if (ax_CopyElementProperties(pzFrom, *ppzNew) != 0)
        return ax_Fail(acName, 22, "ax_CopyElementProperties");
    if (ax_CopyRelationsOfAttribute(pzFrom, *ppzNew) != 0)
        return ax_Fail(acName, 23, "ax_CopyRelationsOfAttribute");
    return 0;
}

int st_MoveTFace(AX_ELEMENT* pzTFace, AX_ELEMENT* pzShell, int iRemoveCode, int iAppendCode, const char* acName)
{
    // The use leaves its old shell before it joins the new one. An old shell emptied by this is
    // not deleted here, as bEmpty is not read. The codes come from the caller to fit its own
    // numbering: 21 and 22 for st_MovePiece, 4 and 5 for st_MergeOpenShells.
    int bEmpty = 0;
    if (ax_RemoveFromList(pzTFace, AX_LIST_SHELL_TFACE, &bEmpty) != 0)
        return ax_Fail(acName, iRemoveCode, "ax_RemoveFromList");
    if (ax_PushBack(pzTFace, pzShell, AX_LIST_SHELL_TFACE) != 0)
        return ax_Fail(acName, iAppendCode, "ax_PushBack");
    return 0;
}

// The face uses connected with the first one move to the new shell.
int st_MovePiece(AX_ELEMENT* pzFirst, AX_ELEMENT* pzNew)
{
    static const char* const acName = "st_MovePiece";
    // The whole piece is collected before the first move, because moving uses changes the shell
    // that the search started from.
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (ax_GetConnectedTFace(pzFirst, &n, z.Out()) != 0)
        return ax_Fail(acName, 13, "ax_GetConnectedTFace");
    // An empty piece would leave the first use in place for ever.
    if (n < 1 || z.Get() == nullptr)
        return ax_Fail(acName, 13, "ax_GetConnectedTFace");
    for (AX_ELEMENT* pzTFace : st_Take(z, n))
        if (const int iRc = st_MoveTFace(pzTFace, pzNew, 21, 22, acName))
            return iRc;
    return 0;
}

// A new closed shell of exactly two sliver faces is removed.
int st_RemoveSmallShell(const std::vector<AX_ELEMENT*>& vpzShell)
{
    static const char* const acName = "st_RemoveSmallShell";
    // The shells are noted by id and looked up again one by one, so a shell that can no longer be
    // found is skipped and its lookup error taken back.
    std::vector<int32_t> viId;
    for (AX_ELEMENT* pz : vpzShell) {
        int32_t iId = 0;
        if (ax_getidx(pz, &iId) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
        viId.push_back(iId);
    }
    for (int32_t iId : viId) {
        int32_t nMark = 0;
        erGetNum(&nMark);
        AX_ELEMENT* pzShell = nullptr;
        if (ax_SearchShellById(iId, &pzShell) != 0 || pzShell == nullptr) {
            erClearTo(nMark);
            continue;
        }
        int iFlag = -1;
        if (ax_GetShellOpenClose(pzShell, &iFlag) != 0) {
            erClearTo(nMark);
            continue;
        }
        // Only a flag of 1 counts as closed. An open shell is kept even if it consists of two
        // slivers.
        if (iFlag != 1)
            continue;
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (ax_GetShellAllFace(pzShell, &nFace, zFace.Out()) != 0) {
            ax_Warn(acName, 21, "ax_GetShellAllFace");
            continue;
        }
        if (nFace != 2)
            continue;
        double dTol = 0.0;
        if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0)
            return ax_Fail(acName, 31, "ax_GetModelTolerance");
        // Both faces must be slivers at twice model tolerance 0, so a tolerance of 0.01 tests
        // against 0.02. The loop ends at the first face that is none, and a test that fails keeps
        // the shell.
        bool bSlivers = true;
        bool bFailed = false;
        for (int i = 0; i < 2 && bSlivers; ++i) {
            int bSliver = 0;
            if (ax_IsSliverFace(2.0 * dTol, zFace[static_cast<size_t>(i)], &bSliver) != 0) {
                ax_Warn(acName, 41, "ax_IsSliverFace");
                bFailed = true;
                break;
            }
            bSlivers = bSliver != 0;
        }
        if (bFailed || !bSlivers)
            continue;
        // Failing to remove a small shell is a warning: the split itself has succeeded.
        if (ax_RemoveShell(&pzShell) != 0)
            ax_Warn(acName, 42, "ax_RemoveShell");
    }
    return 0;
}

// The destination of the next piece of the shell; for a shell whose
// pieces are sorted by closedness the piece decides afterwards.
int st_ChooseDestination(AX_ELEMENT* pzShell, StRecreateContext* pzContext, AX_ELEMENT** ppzVolume)
{
    // Without a volume per piece, each piece goes to the same target and nothing is created here.
    if (!pzContext->bNewVolumePerPiece) {
        *ppzVolume = pzContext->pzTarget;
        return 0;
    }
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
        return ax_Fail(s_acSplit, 11, "ax_GetShellVolume");
    if (st_CreateVolumeSkeleton(s_acSplit, pzVolume, ppzVolume) != 0)
        return ax_Fail(s_acSplit, 12, "st_CreateVolumeSkeleton");
    // The count runs on across the shells of the old volume. The first new volume gets no suffix,
    // the second gets "_2" and the third "_3".
    ++pzContext->nCreated;
    if (pzContext->nCreated >= 2 && st_AppendNameSuffix(*ppzVolume, pzContext->nCreated) != 0)
        return ax_Fail(s_acSplit, 13, "st_AppendNameSuffix");
    return 0;
}

// An open piece goes on to the open-piece volume, made on first need.
int st_SortOpenPiece(AX_ELEMENT* pzOld, AX_ELEMENT* pzNew, StRecreateContext* pzContext)
{
    // Closed pieces stay in the target volume, where the new shell was created.
    bool bClosed = false;
    if (st_IsClosed(pzNew, &bClosed) != 0)
        return ax_Fail(s_acSplit, 21, "ax_IsClosedShellFromTopology");
    if (bClosed)
        return 0;
    // One volume takes the open pieces of all shells of the old volume, since the pointer is kept
    // in the context. Its name gets "_1".
    if (pzContext->pzOpenVolume == nullptr) {
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetShellVolume(pzOld, &pzVolume) != 0 || pzVolume == nullptr)
            return ax_Fail(s_acSplit, 23, "ax_GetShellVolume");
        if (st_CreateVolumeSkeleton(s_acSplit, pzVolume, &pzContext->pzOpenVolume) != 0)
            return ax_Fail(s_acSplit, 24, "st_CreateVolumeSkeleton");
        if (st_AppendNameSuffix(pzContext->pzOpenVolume, 1) != 0)
            return ax_Fail(s_acSplit, 25, "st_AppendNameSuffix");
    }
    // The shell is taken out of the target's list before it is put into that of the open-piece
    // volume.
    int bEmpty = 0;
    if (ax_RemoveFromList(pzNew, AX_LIST_VOLUME_SHELL, &bEmpty) != 0 ||
        ax_PushBack(pzNew, pzContext->pzOpenVolume, AX_LIST_VOLUME_SHELL) != 0)
        return ax_Fail(s_acSplit, 26, "moving the shell");
    return 0;
}

int st_RecreateVolumeInShell(AX_ELEMENT* pzShell, int64_t lContext)
{
    return KXU_GUARD_RC(s_acSplit, 99, [&]() -> int {
        StRecreateContext* pzContext = reinterpret_cast<StRecreateContext*>(lContext);
        std::vector<AX_ELEMENT*> vpzNew;
        AX_ELEMENT* pzFirst = nullptr;
        if (ax_GetShellFirstTFace(pzShell, &pzFirst) != 0)
            return ax_Fail(s_acSplit, 1, "ax_GetShellFirstTFace");
        // Each round takes one connected piece off the old shell. A shell of 10 face uses in
        // pieces of 6 and 4 needs two rounds and gives two new shells; one already empty gives
        // none.
        while (pzFirst != nullptr) {
            AX_ELEMENT* pzDestination = nullptr;
            // Chosen anew in each round, because in mode 1 every piece needs a volume of its own.
            if (const int iRc = st_ChooseDestination(pzShell, pzContext, &pzDestination))
                return iRc;
            AX_ELEMENT* pzNew = nullptr;
            if (st_CreateShellSkeleton(pzShell, pzDestination, &pzNew) != 0)
                return ax_Fail(s_acSplit, 31, "st_CreateShellSkeleton");
            vpzNew.push_back(pzNew);
            if (st_MovePiece(pzFirst, pzNew) != 0)
                return ax_Fail(s_acSplit, 32, "st_MovePiece");
            int bClosed = 0;
            if (ax_GetShellFlag(pzNew, 1, &bClosed) != 0)
                return ax_Fail(s_acSplit, 33, "ax_GetShellFlag");
            // Sorting has to wait until the piece has moved: an empty new shell could not tell
            // whether the piece is open or closed.
            if (pzContext->bSeparateOpen) {
                if (const int iRc = st_SortOpenPiece(pzShell, pzNew, pzContext))
                    return iRc;
            }
            // Read again from the old shell, as the use that pzFirst pointed to now belongs to the
            // new one.
            if (ax_GetShellFirstTFace(pzShell, &pzFirst) != 0)
                return ax_Fail(s_acSplit, 41, "ax_GetShellFirstTFace");
        }
        // Done after the loop, and only with the switch on. The vector holds just the shells made
        // from this old shell, so others are not examined.
        if (ax_GetSwitch(AX_SW_REMOVE_SMALL_SHELL, nullptr) > 0 && st_RemoveSmallShell(vpzNew) != 0)
            return ax_Fail(s_acSplit, 51, "st_RemoveSmallShell");
        return 0;
    });
}

// The open shells of the volume merged into the first of them.
int st_MergeOpenShells(AX_ELEMENT* pzVolume)
{
    static const char* const acName = "st_MergeOpenShells";
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if (ax_GetVolAllShell(pzVolume, &nShell, zShell.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetVolAllShell");
    // The open shells are collected before anything moves. With open shells A, B and C, the uses
    // of B and then C go to A, and B and C are deleted.
    std::vector<AX_ELEMENT*> vpzOpen;
    for (AX_ELEMENT* pz : st_Take(zShell, nShell)) {
        bool bClosed = false;
        if (st_IsClosed(pz, &bClosed) != 0)
            return ax_Fail(acName, 2, "ax_IsClosedShellFromTopology");
        if (!bClosed)
            vpzOpen.push_back(pz);
    }
    // A single open shell needs no merging and keeps its open/close attribute.
    if (vpzOpen.size() < 2)
        return 0;
    AX_ELEMENT* pzInto = vpzOpen[0];
    for (size_t i = 1; i < vpzOpen.size(); ++i) {
        int nTFace = 0;
        KutAxBlock<AX_ELEMENT*> zTFace;
        if (ax_GetShellAllTFace(vpzOpen[i], &nTFace, zTFace.Out()) != 0)
            return ax_Fail(acName, 4, "ax_GetShellAllTFace");
        for (AX_ELEMENT* pzTFace : st_Take(zTFace, nTFace))
            if (const int iRc = st_MoveTFace(pzTFace, pzInto, 4, 5, acName))
                return iRc;
        // Dropped before the relations are copied, or the merged shell would take over the
        // attribute of a shell that ceases to exist.
        if (ax_DeleteOrgShellOpenCloseAttr(vpzOpen[i]) != 0)
            return ax_Fail(acName, 6, "ax_DeleteOrgShellOpenCloseAttr");
        if (ax_CopyRelationsOfAttribute(vpzOpen[i], pzInto) != 0)
            return ax_Fail(acName, 7, "ax_CopyRelationsOfAttribute");
        // Deleted last, when its face uses have moved and its other relations have been copied.
        if (ax_delshl(vpzOpen[i]) != 0)
            return ax_Fail(acName, 9, "ax_delshl");
    }
    // The first shell is no longer what its own attribute describes, so that goes too.
    if (ax_DeleteOrgShellOpenCloseAttr(pzInto) != 0)
        return ax_Fail(acName, 8, "ax_DeleteOrgShellOpenCloseAttr");
    return 0;
}

// Whether the volume has a shell that is closed (or open).
int st_HasShell(AX_ELEMENT* pzVolume, bool bClosed, bool* pbHas)
{
    *pbHas = false;
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if (ax_GetVolAllShell(pzVolume, &nShell, zShell.Out()) != 0)
        return 1;
    // The first match settles the answer. A volume without shells gives false for both questions.
    for (AX_ELEMENT* pz : st_Take(zShell, nShell)) {
        bool b = false;
        if (st_IsClosed(pz, &b) != 0)
            return 1;
        if (b == bClosed) {
            *pbHas = true;
            return 0;
        }
    }
    return 0;
}

// A volume without shells counts as empty. The answer holds only with return code 0, as a failed
// query may leave it true.
int st_AllShellsEmpty(AX_ELEMENT* pzVolume, bool* pbEmpty)
{
    *pbEmpty = true;
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if (ax_GetVolAllShell(pzVolume, &nShell, zShell.Out()) != 0)
        return 1;
    for (AX_ELEMENT* pz : st_Take(zShell, nShell)) {
        int nTFace = 0;
        // The null array pointer asks for the count alone.
        if (ax_GetAllElement(pz, AX_LIST_SHELL_TFACE, &nTFace, nullptr) != 0)
            return 1;
        if (nTFace != 0)
            *pbEmpty = false;
    }
    return 0;
}

int st_RecreateVolume(AX_ELEMENT* pzVolume, int iMode, int iCondition)
{
    const char* const acName = s_acVolume;
    if (pzVolume == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // An unknown mode is refused before anything changes.
    if (iMode != ST_MODE_VOLUME_PER_PIECE && iMode != ST_MODE_ONE_VOLUME && iMode != ST_MODE_ONE_VOLUME_SEPARATE_OUTER)
        return ax_Fail(acName, 12, "invalid flag");
    // Merging comes before the test below and stays in effect even if that test then leaves the
    // volume alone.
    if (iCondition == ST_COND_MERGE_OPEN && st_MergeOpenShells(pzVolume) != 0)
        return ax_Fail(acName, 2, "st_MergeOpenShells");
    if (iCondition != ST_COND_NONE) {
        // Condition 2 looks for a closed shell and condition 1 for an open one. Finding it ends
        // the rebuild with 0, since leaving such a volume alone is no error.
        bool bHas = false;
        if (st_HasShell(pzVolume, iCondition == ST_COND_MERGE_OPEN, &bHas) != 0)
            return ax_Fail(acName, 3, "ax_IsClosedShellFromTopology");
        if (bHas)
            return 0;
    } else if (iMode != ST_MODE_VOLUME_PER_PIECE) {
        // Without a condition, modes 2 and 3 need at least one closed shell. A volume of open
        // shells only is left as it is.
        bool bHas = false;
        if (st_HasShell(pzVolume, true, &bHas) != 0)
            return ax_Fail(acName, 4, "ax_IsClosedShellFromTopology");
        if (!bHas)
            return 0;
    }
    // Taken before anything is created, so that the new volumes can be told by their larger ids.
    int iMaxBefore = 0;
    if (ax_mxvlid2(&iMaxBefore) != 0)
        return ax_Fail(acName, 5, "ax_mxvlid2");
    StRecreateContext zContext;
    if (iMode == ST_MODE_VOLUME_PER_PIECE) {
        zContext.bNewVolumePerPiece = 1;
    } else {
        if (st_CreateVolumeSkeleton(acName, pzVolume, &zContext.pzTarget) != 0)
            return ax_Fail(acName, 11, "st_CreateVolumeSkeleton");
        // Sorting is needed only without a condition: with condition 1 all shells are closed at
        // this point, with condition 2 all are open.
        zContext.bSeparateOpen = iCondition == ST_COND_NONE ? 1 : 0;
    }
    // Mode 0 goes on after a failing shell, so the shells are checked for remaining face uses
    // below.
    if (ax_DoForAllWithDataByTableCheck(pzVolume, AX_LIST_VOLUME_SHELL, st_RecreateVolumeInShell, 0,
                                        reinterpret_cast<int64_t>(&zContext)) != 0)
        return ax_Fail(acName, 13, "ax_DoForAllWithDataByTableCheck");
    // A shell whose split failed still holds face uses: deleting the old
    // volume would take them, so it stays.
    bool bEmptied = true;
    if (st_AllShellsEmpty(pzVolume, &bEmptied) != 0 || !bEmptied)
        return ax_Fail(acName, 13, "st_RecreateVolumeInShell");
    // With a largest id of 7 before, 8 now means one replacement, which keeps its mass properties.
    // With 9, volumes 8 and 9 both lose them.
    int iMaxAfter = 0;
    if (ax_mxvlid2(&iMaxAfter) != 0)
        return ax_Fail(acName, 14, "ax_mxvlid2");
    // The old mass properties hold only for a volume that replaces it whole.
    if (iMaxAfter >= iMaxBefore + 2)
        for (int iId = iMaxBefore + 1; iId <= iMaxAfter; ++iId) {
            // Each id in the range must belong to a volume; a gap ends with code 15.
            AX_ELEMENT* pzNew = nullptr;
            if (ax_ckvlid(iId, &pzNew) != 0 || pzNew == nullptr)
                return ax_Fail(acName, 15, "ax_ckvlid");
            if (ax_RemoveVolumeMassProperties(pzNew) != 0)
                return ax_Fail(acName, 16, "ax_RemoveVolumeMassProperties");
        }
    // Deleted as the last step, so an earlier failure leaves the old volume in the body beside
    // those already made.
    if (ax_delvlm(pzVolume) != 0)
        return ax_Fail(acName, 21, "ax_delvlm");
    return 0;
}

int st_RecreateVolumeOfBody(AX_ELEMENT* pzVolume, int64_t lMode)
{
    const StModeRecord* pz = reinterpret_cast<const StModeRecord*>(lMode);
    if (pz == nullptr)
        return ax_Fail(s_acVolume, 1, "NULL pointer");
    return ax_RecreateVolume(pzVolume, pz->iMode, pz->iShellCondition);
}

int st_RecreateShell(AX_ELEMENT* pzShell)
{
    AX_ELEMENT* pzVolume = nullptr;
    if (ax_GetShellVolume(pzShell, &pzVolume) != 0 || pzVolume == nullptr)
        return ax_Fail("ax_RecreateShellInBody", 11, "ax_GetShellVolume");
    // A new context for each shell, with the shell's own volume as target and both flags 0. The
    // pieces become separate shells of that volume, and open ones are not sorted out.
    StRecreateContext zContext;
    zContext.pzTarget = pzVolume;
    return st_RecreateVolumeInShell(pzShell, reinterpret_cast<int64_t>(&zContext));
}

int st_RecreateVolumeOfLoadedBody(AX_ELEMENT* pzBody, int64_t lMode)
{
    const StModeRecord* pz = reinterpret_cast<const StModeRecord*>(lMode);
    // The 0 allows the separation of outer shells in mode 3, which ax_RecreateVolumeInBody
    // switches off by passing 1.
    return ax_RecreateVolumeInBody2(pzBody, pz->iMode, pz->iShellCondition, 0);
}

} // namespace

int ax_RecreateVolume(AX_ELEMENT* pzVolume, int iMode, int iShellCondition)
{
    return KXU_GUARD_RC(s_acVolume, 99, [&]() -> int {
        AX_ELEMENT* pzBody = nullptr;
        // A null volume and one whose body cannot be found both give code 1.
        if (pzVolume == nullptr || ax_GetVolBody(pzVolume, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(s_acVolume, 1, "NULL pointer");
        // A named object, so that it lasts until the rebuild has finished.
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(s_acVolume, 22, "ax_SetCurrentBody");
        return st_RecreateVolume(pzVolume, iMode, iShellCondition);
    });
}

int ax_RecreateVolumeInBody2(AX_ELEMENT* pzBody, int iMode, int iShellCondition, int bNoSeparation)
{
    static const char* const acName = "ax_RecreateVolumeInBody2";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 2, "ax_SetCurrentBody");
        const StModeRecord zMode{iMode, iShellCondition};
        // A table walk, because each rebuild adds volumes to the list and deletes the visited one.
        if (ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_VOLUME, st_RecreateVolumeOfBody, 0,
                                              reinterpret_cast<int64_t>(&zMode), 0, 100) != 0)
            return ax_Fail(acName, 11, "ax_DoForAllWithDataByTableCheck");
        // Runs once after all volumes of the body are rebuilt. Merged open shells are excluded,
        // and bNoSeparation lets a caller do without it.
        if (iMode == ST_MODE_ONE_VOLUME_SEPARATE_OUTER && !bNoSeparation && iShellCondition != ST_COND_MERGE_OPEN &&
            ax_SeparateOuterShellsInBody(pzBody) != 0)
            return ax_Fail(acName, 12, "ax_SeparateOuterShellsInBody");
        return 0;
    });
}

int ax_RecreateVolumeInBody(AX_ELEMENT* pzBody, int iMode, int iShellCondition)
{
    return ax_RecreateVolumeInBody2(pzBody, iMode, iShellCondition, 1);
}

int ax_rcrvol(int iShellCondition, int iMode)
{
    // The parameters arrive with the condition first and the mode second, the reverse of the body
    // functions and of this record. The record may live on the stack, as the walk ends before the
    // return.
    const StModeRecord zMode{iMode, iShellCondition};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_RecreateVolumeOfLoadedBody, 0,
                                                reinterpret_cast<int64_t>(&zMode));
}

int ax_RecreateShellInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RecreateShellInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        const StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 2, "ax_SetCurrentBody");
        // Splitting adds shells to the list being walked, hence the table.
        return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_SHELL, st_RecreateShell, 0);
    });
}

int ax_RecreateShellAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RecreateShellInBody, 0);
}
