/*
 * Removes duplicate faces from one body, first among its closed shells (solids) and then among the
 * open ones (sheets), and counts what went. The entry point prepares UV curves and meshes, sorts
 * out the closed shells, and hands lists of faces to the cleaner, one shell or one pair at a time.
 * As a cleaning can delete faces and shells, ids are kept between the turns and pointers are
 * looked up again. Same-direction groups gathered from the solids are treated before the sheets
 * start, and connected shells are merged at the end. A callee that fails under a stop request ends
 * the run with 33.
 */
#include "vuq_topology/face_shell_check/ax_CleanFacesDuplicateInBody.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/face_shell_check/KtpFaceAndShellMMBoxPropertyRemover.h"
#include "vuq_topology/face_shell_check/KtpTempElementGroupAutoRemover.h"
#include "vuq_topology/face_shell_check/ax_CheckShellsInterfere.h"
#include "vuq_topology/face_shell_check/ax_PreProcessCleanFacesDuplicateInBody.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForBodyFace.h"
#include "vuq_topology/face_shell_check/st_CleanFacesDuplicateInFaces.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_topology/wireframe_faces/KtpFacesDuplicateCleaner.h"
#include "vuq_topology/wireframe_faces/ax_Check2FaceDuplicateExactly.h"
#include "vuq_topology/wireframe_faces/ax_MergeConnectedShellsInBody.h"

#include "vuq_topology/edge_sequence/ax_HandleTempFaceGroupAttr.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetAllIsoElm.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/zb/er_stack.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The two failure results of the entry points: 33 when a callee failed under a stop request, 99 as
// the code given to the guards for raised errors.
enum : int { AX_RC_INTERRUPTED = 33, AX_RC_INTERNAL = 99 };
enum : int { DEBUG_PRINT = 6 };
enum : int { INTERRUPT_STOP = 2 };

using ElementSet = KtpFacesDuplicateCleaner::ElementSet;
using FaceList = std::vector<AX_ELEMENT*>;
using IdList = std::vector<int32_t>;

// A callee failed while the user asked to stop: the function ends with 33,
// its guards still running.
struct st_Interrupted {};

// Only the one status value counts as a request to stop; another status lets the work go on.
bool st_IsInterrupted()
{
    return ax_GetInterruptStatus() == INTERRUPT_STOP;
}

// A failed callee: 33 under an interrupt request, else its name is raised.
void st_Check(int iRc, const char* acCallee)
{
    if (iRc == 0)
        return;
    // The request is looked at only after a failure. A callee that succeeds lets the cleaning
    // continue even when a stop is already asked for, so the run ends at the next callee that
    // reports an error.
    if (st_IsInterrupted())
        throw st_Interrupted();
    AX_RAISE(acCallee);
}

// A failure the cleaning goes on after: reported, unless the user asked to
// stop.
void st_Report(int iRc, const char* acName, const char* acCallee)
{
    if (iRc == 0)
        return;
    // An interrupted callee also returns an error, so without this test a stop request would be
    // logged as a warning and the cleaning would carry on.
    if (st_IsInterrupted())
        throw st_Interrupted();
    ax_Warn(acName, iRc, acCallee);
}

// The attribute lets the compiler check the arguments against the format: the format is argument
// 1, the values start at argument 2.
void st_Print(const char* acFormat, ...) __attribute__((format(printf, 1, 2)));
void st_Print(const char* acFormat, ...)
{
    // Tested before formatting, so below debug level 6 a call costs no more than this comparison
    // and the evaluation of its arguments.
    if (ax_GetDebugLevel() < DEBUG_PRINT)
        return;
    // A longer line is cut to 511 characters and the terminating zero by vsnprintf.
    char acLine[512];
    va_list zArgs;
    va_start(zArgs, acFormat);
    vsnprintf(acLine, sizeof(acLine), acFormat, zArgs);
    va_end(zArgs);
    // The finished line is passed as an argument and not as the format, because a body name in it
    // may contain a percent sign.
    mog_fprintf(stderr, "%s", acLine);
}

int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    st_Check(ax_getidx(pz, &iId), "ax_getidx");
    return iId;
}

// The faces as they are at this moment. The list does not follow later edits, so callers fetch it
// anew after a cleaning that may have deleted faces.
FaceList st_ShellFaces(AX_ELEMENT* pzShell)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    st_Check(ax_GetShellAllFace(pzShell, &nFace, &apzFace), "ax_GetShellAllFace");
    return st_Take(nFace, apzFace);
}

FaceList st_GroupFaces(AX_ELEMENT* pzGroup)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    st_Check(ax_GetAttrAllElements(pzGroup, &nFace, &apzFace), "ax_GetAttrAllElements");
    return st_Take(nFace, apzFace);
}

// The iso faces are read from the body itself, not through a shell, which is why the sheet
// cleaning handles them apart from the loop over shells.
FaceList st_IsoFaces(AX_ELEMENT* pzBody)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    st_Check(ax_GetAllIsoFace(pzBody, &nFace, &apzFace), "ax_GetAllIsoFace");
    return st_Take(nFace, apzFace);
}

FaceList st_BodyShells(AX_ELEMENT* pzBody)
{
    int nShell = 0;
    AX_ELEMENT** apzShell = nullptr;
    st_Check(ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &nShell, &apzShell), "ax_GetAllElement");
    return st_Take(nShell, apzShell);
}

// The shells of the body by id, in list order: the cleaning edits the body
// between their turns, so each is found again by id.
IdList st_BodyShellIds(AX_ELEMENT* pzBody)
{
    IdList viId;
    for (AX_ELEMENT* pzShell : st_BodyShells(pzBody))
        viId.push_back(st_IdOf(pzShell));
    return viId;
}

// The closed shells by id, ascending: element-id order. Shells are kept by
// id since the cleaning edits the body between their turns.
struct st_ClosedShells {
    IdList viId;

    // A plain scan of the list. In a run with given shell pairs the list stays empty, and the set
    // of closed indices passed in by the caller is asked instead.
    bool Contains(int32_t iId) const
    {
        for (int32_t i : viId)
            if (i == iId)
                return true;
        return false;
    }
};

// The model flag that keeps the current UV curves, on for a moment.
class st_KeepCurrentUvOn {
public:
    st_KeepCurrentUvOn() : m_pzModel(ax_GetModel())
    {
        // Without a model there is no flag to change, and the destructor then has nothing to
        // restore.
        if (m_pzModel != nullptr) {
            m_iOld = ax_GetModelFlagToKeepCurrentUv(m_pzModel);
            ax_SetModelFlagToKeepCurrentUv(m_pzModel, 1);
        }
    }
    st_KeepCurrentUvOn(const st_KeepCurrentUvOn&) = delete;
    st_KeepCurrentUvOn& operator=(const st_KeepCurrentUvOn&) = delete;
    ~st_KeepCurrentUvOn()
    {
        // The value found at the start is put back, not simply 0, so a flag that was already on
        // stays on. This also happens when an exception leaves the block.
        if (m_pzModel != nullptr)
            ax_SetModelFlagToKeepCurrentUv(m_pzModel, m_iOld);
    }

private:
    _AX_MODEL* m_pzModel;
    int32_t m_iOld = 0;
};

// A temporary element group of some faces, deleted when the guard ends.
class st_TempGroup {
public:
    explicit st_TempGroup(const FaceList& vFace)
    {
        // When this raises, the object was never completed and its destructor does not run. A
        // successfully built object therefore has a group to delete.
        if (ax_CreateTempElementGroup(static_cast<int>(vFace.size()), vFace.data(), &m_pzGroup) != 0 ||
            m_pzGroup == nullptr)
            AX_RAISE("ax_CreateTempElementGroup");
    }
    st_TempGroup(const st_TempGroup&) = delete;
    st_TempGroup& operator=(const st_TempGroup&) = delete;
    ~st_TempGroup()
    {
        // A failure is only warned about: a destructor may be running while another exception is
        // on its way, and throwing from it would end the program.
        if (const int iRc = ax_delatr(&m_pzGroup))
            ax_Warn("ax_CleanFacesDuplicateInBody2", iRc, "ax_delatr");
    }
    AX_ELEMENT* Get() const { return m_pzGroup; }

private:
    AX_ELEMENT* m_pzGroup = nullptr;
};

// One closed-or-open shell decides the body: from the topology, or as the
// shell stores it.
int st_CollectClosedShellInBody(AX_ELEMENT* pzBody, bool bFromTopology, st_ClosedShells& zSet)
{
    // Collects into an ordered set first and turns that into ids afterwards, so the result follows
    // the order of the set and not that of the body's list. The output is cleared at the start, so
    // ids of an earlier call do not survive.
    return KXU_GUARD_RC("st_CollectClosedShellInBody", static_cast<int>(AX_RC_INTERNAL), [&] {
        zSet.viId.clear();
        ElementSet setClosed;
        for (AX_ELEMENT* pzShell : st_BodyShells(pzBody)) {
            int iClosed = 0;
            if (bFromTopology) {
                if (ax_IsClosedShellFromTopology(pzShell, &iClosed) != 0)
                    AX_RAISE("ax_IsClosedShellFromTopology");
            } else if (ax_GetShellOpenClose(pzShell, &iClosed) != 0) {
                AX_RAISE("ax_GetShellOpenClose");
            }
            // Only the exact value 1 makes a shell closed; with another value it is treated as a
            // sheet later on.
            if (iClosed == 1)
                setClosed.insert(pzShell);
        }
        for (AX_ELEMENT* pzShell : setClosed)
            zSet.viId.push_back(st_IdOf(pzShell));
        return 0;
    });
}

// The faces of every sheet, shell by shell in list order, then the iso
// faces. The array (when asked) is the caller's, freed with ax_free.
int st_CollectFacesInSheet(AX_ELEMENT* pzBody, const st_ClosedShells& zSet, int* pnFace, AX_ELEMENT*** pppzFace)
{
    // The outputs are set to 0 and null before any work, and the count is written last, after the
    // array exists. A failure half way thus never leaves a count without its array. With pppzFace
    // null only the number of faces is determined.
    return KXU_GUARD_RC("st_CollectFacesInSheet", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pnFace);
        *pnFace = 0;
        if (pppzFace != nullptr)
            *pppzFace = nullptr;
        FaceList vFace;
        for (AX_ELEMENT* pzShell : st_BodyShells(pzBody)) {
            // Closed shells are recognised by id, so the set must have been collected from this
            // same body.
            if (zSet.Contains(st_IdOf(pzShell)))
                continue;
            const FaceList v = st_ShellFaces(pzShell);
            vFace.insert(vFace.end(), v.begin(), v.end());
        }
        const FaceList vIso = st_IsoFaces(pzBody);
        vFace.insert(vFace.end(), vIso.begin(), vIso.end());
        // Nothing is allocated for an empty result: the caller then gets a count of 0 and a null
        // array.
        if (pppzFace != nullptr && !vFace.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vFace.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                AX_RAISE("ax_calloc");
            std::memcpy(pv, vFace.data(), vFace.size() * sizeof(AX_ELEMENT*));
            *pppzFace = static_cast<AX_ELEMENT**>(pv);
        }
        *pnFace = static_cast<int>(vFace.size());
        return 0;
    });
}

// A same-direction group whose faces are not all exact duplicates of one
// another: a face that duplicates no other leaves the group, and each
// further cluster of duplicates gets a group of its own (into setNewGroup
// and the remover); the first cluster keeps the old group.
int st_SeparateAttrOfDupFaceWithSameDir(double dTol, const double* /*adMeshTol*/, AX_ELEMENT* pzGroup,
                                        ElementSet& setNewGroup, KtpTempElementGroupAutoRemover& zRemover)
{
    // Works greedily: the first face not yet taken leads a cluster and later faces join when they
    // match that leader. They are not compared with one another. Example with faces A, B, C, D, E
    // where A matches C and B matches E: the clusters are {A, C} and {B, E}, and D leaves the
    // group. {A, C} stays in the old group and {B, E} moves to a new one.
    return KXU_GUARD_RC("st_SeparateAttrOfDupFaceWithSameDir", static_cast<int>(AX_RC_INTERNAL), [&] {
        const FaceList vFace = st_GroupFaces(pzGroup);
        // Only from three faces on can a group hold a duplicate pair together with a stray face,
        // so smaller groups are left as they are.
        if (vFace.size() <= 2)
            return 0;
        std::vector<bool> vbTaken(vFace.size(), false);
        std::vector<FaceList> vCluster;
        for (size_t i = 0; i < vFace.size(); ++i) {
            if (vbTaken[i])
                continue;
            FaceList vMember;
            // Starting behind i compares a pair once at most, and a leader needs no mark of its
            // own because no later j comes back to it.
            for (size_t j = i + 1; j < vFace.size(); ++j) {
                if (vbTaken[j])
                    continue;
                int bDuplicate = 0;
                if (ax_Check2FaceDuplicateExactly(dTol, nullptr, vFace[i], vFace[j], &bDuplicate) != 0)
                    AX_RAISE("ax_Check2FaceDuplicateExactly");
                if (bDuplicate == 1) {
                    vMember.push_back(vFace[j]);
                    vbTaken[j] = true;
                }
            }
            if (!vMember.empty()) {
                // The leader is put in front, so the order within a cluster is that of the old
                // group.
                vMember.insert(vMember.begin(), vFace[i]);
                vCluster.push_back(vMember);
            } else if (ax_SeparateAttribute(vFace[i], pzGroup, nullptr) != 0) {
                // The face leaves at once. The loop runs over a copied list, so the change of the
                // group does not disturb it.
                AX_RAISE("ax_SeparateAttribute");
            }
        }
        // Starts at 1 because cluster 0 keeps the old group. With no cluster or just one there is
        // nothing to move.
        for (size_t k = 1; k < vCluster.size(); ++k) {
            AX_ELEMENT* pzNew = nullptr;
            if (ax_CreateTempElementGroup(static_cast<int>(vCluster[k].size()), vCluster[k].data(), &pzNew) != 0 ||
                pzNew == nullptr)
                AX_RAISE("ax_CreateTempElementGroup");
            setNewGroup.insert(pzNew);
            // From here on the remover is in charge of deleting the new group, also when one of
            // the separations below raises.
            zRemover.Insert(pzNew);
            for (AX_ELEMENT* pzFace : vCluster[k])
                if (ax_SeparateAttribute(pzFace, pzGroup, nullptr) != 0)
                    AX_RAISE("ax_SeparateAttribute");
        }
        return 0;
    });
}

// The state of one body cleaning.
class st_BodyCleaning {
public:
    // Both mesh tolerances are copied, so adMeshTol must not be null but need not outlive the
    // constructor.
    st_BodyCleaning(AX_ELEMENT* pzBody, double dTol, const double adMeshTol[2], double dTolArea)
        : m_pzBody(pzBody), m_dTol(dTol), m_adMeshTol{adMeshTol[0], adMeshTol[1]}, m_dTolArea(dTolArea)
    {
    }

    void ReadName()
    {
        // Set before the query, so the name stays printable when the query fails. The name serves
        // the debug lines only, which is why a failure is just a warning.
        std::strcpy(m_acName, "no name");
        char acName[128] = {};
        if (const int iRc = ax_GetBodyName(reinterpret_cast<_AX_BODY*>(m_pzBody), acName))
            ax_Warn("ax_CleanFacesDuplicateInBody2", iRc, "ax_GetBodyName");
        else
            std::snprintf(m_acName, sizeof(m_acName), "%s", acName);
    }
    const char* Name() const { return m_acName; }

    // Solids: the originals cleaned and the directions checked; sheets
    // neither. Exact cleaning always runs, boundary flag 1, merge option 0.
    // With bSameDirection the same-direction groups are kept.
    void Clean(const FaceList& vFace0, const FaceList* pvFace1, bool bSolid, AX_ELEMENT* pzPriority,
               bool bSameDirection)
    {
        // One list compares the faces with each other; a second list makes it a comparison of two
        // sides, told apart by the 1 or 2 passed along. The lists are copied because the callee
        // gets pointers to changeable arrays, while the callers' lists are const. An empty second
        // list is passed as null.
        FaceList v0 = vFace0;
        FaceList v1 = pvFace1 != nullptr ? *pvFace1 : FaceList();
        int nRemoved = 0;
        const int iRc = st_CleanFacesDuplicateInFaces(
            static_cast<int>(v0.size()), v0.data(), static_cast<int>(v1.size()), v1.empty() ? nullptr : v1.data(),
            pvFace1 == nullptr ? 1 : 2, m_dTol, m_adMeshTol, m_dTolArea, bSolid, bSolid, false, 1, pzPriority,
            KtpFacesDuplicateCleaner::REMOVE_DUPLICATE_FACE, nullptr, nullptr, &nRemoved, nullptr,
            bSameDirection ? &m_setSameDir : nullptr, bSameDirection ? &m_zSameDirRemover : nullptr);
        // Checked before the count is added, so the number reported by a failed call does not
        // enter the total.
        st_Check(iRc, "st_CleanFacesDuplicateInFaces");
        m_nRemoved += nRemoved;
    }

    // Cleans inside each closed shell first, then between closed shells, either by the pairs given
    // or by trying all combinations. The same-direction groups that the comparisons between shells
    // leave behind are worked off at the end. The map and the set are read only when pairs are
    // given.
    void CleanSolids(bool bInShell, bool bBetweenShells, bool bSameDirection, const st_ClosedShells& zClosed,
                     int nPair, const int (*aaiPair)[2], const std::map<int, AX_ELEMENT*>* pmapGroup,
                     const std::set<int>* psetClosed)
    {
        if (bInShell) {
            for (size_t k = 0; k < zClosed.viId.size(); ++k) {
                // An earlier turn may have removed this shell; its id then finds nothing and the
                // turn is skipped.
                AX_ELEMENT* pzShell = st_FindShell(zClosed.viId[k]);
                if (pzShell == nullptr)
                    continue;
                const FaceList vFace = st_ShellFaces(pzShell);
                // A single face is enough here, unlike for sheets, since the turn of a solid also
                // cleans the originals and checks directions.
                if (vFace.empty())
                    continue;
                st_Print("  Body Name = %s (Solid : %" PRId32 ")\n", Name(), static_cast<int32_t>(k));
                Clean(vFace, nullptr, true, nullptr, false);
            }
        }
        if (bBetweenShells && aaiPair != nullptr) {
            for (int p = 0; p < nPair; ++p) {
                // The numbers of a pair are shell indices, used as keys of both the set and the
                // map, not element ids. With closed shells {0, 2}, pair (0, 2) is handled here,
                // pair (1, 3) by the sheets, and pair (0, 1) by the sheets only when they are to
                // be compared with solids.
                const int i = aaiPair[p][0], j = aaiPair[p][1];
                if (psetClosed->count(i) == 0 || psetClosed->count(j) == 0)
                    continue;
                // The groups are read again for each pair, because the cleaning of an earlier pair
                // may have changed the faces of a shell that occurs in several pairs.
                const FaceList vFace0 = st_GroupFaces(GroupOf(pmapGroup, i));
                const FaceList vFace1 = st_GroupFaces(GroupOf(pmapGroup, j));
                if (vFace0.empty() || vFace1.empty())
                    continue;
                st_Print("  Body Name = %s (Solid : %" PRId32 " and %" PRId32 ")\n", Name(), static_cast<int32_t>(i),
                         static_cast<int32_t>(j));
                Clean(vFace0, &vFace1, true, nullptr, true);
            }
        } else if (bBetweenShells) {
            for (size_t i = 0; i < zClosed.viId.size(); ++i) {
                // Each combination is tried once: three closed shells give (0, 1), (0, 2) and (1,
                // 2).
                for (size_t j = i + 1; j < zClosed.viId.size(); ++j) {
                    // Both shells are looked up inside the inner loop, as the previous cleaning
                    // may have removed either of them.
                    AX_ELEMENT* pzShellI = st_FindShell(zClosed.viId[i]);
                    AX_ELEMENT* pzShellJ = st_FindShell(zClosed.viId[j]);
                    if (pzShellI == nullptr || pzShellJ == nullptr)
                        continue;
                    int bInterfere = 0;
                    if (const int iRc = ax_CheckShellsInterfere3(m_dTol, m_adMeshTol, pzShellI, pzShellJ, 0, 1,
                                                                 &bInterfere, nullptr, nullptr)) {
                        // Not known to be apart: compared.
                        st_Report(iRc, "ax_CleanFacesDuplicateInBody2", "ax_CheckShellsInterfere3");
                        bInterfere = 1;
                    }
                    // Shells found apart at the given tolerances are not compared face by face.
                    if (bInterfere == 0)
                        continue;
                    const FaceList vFace0 = st_ShellFaces(pzShellI);
                    const FaceList vFace1 = st_ShellFaces(pzShellJ);
                    if (vFace0.empty() || vFace1.empty())
                        continue;
                    st_Print("  Body Name = %s (Solid : %" PRId32 " and %" PRId32 ")\n", Name(),
                             static_cast<int32_t>(i), static_cast<int32_t>(j));
                    // The last argument makes the cleaner record same-direction groups. Inside a
                    // single shell it is false, so the groups come from comparisons between shells
                    // only.
                    Clean(vFace0, &vFace1, true, nullptr, true);
                }
            }
        }
        // Waits until all pairs are done, so the groups are complete. Without bSameDirection they
        // are not acted on here and simply go with FreeSameDirectionGroups.
        if (bSameDirection && !m_setSameDir.empty())
            RemoveSameDirectionDuplicates();
    }

    // Goes from small to large: each sheet by itself, the iso faces, sheets against sheets, and
    // last sheets against solids. Each step reads the faces the steps before have left.
    // bSheetWithSolid has an effect only together with bBetweenShells, because the method returns
    // before that step otherwise.
    void CleanSheets(bool bInShell, bool bBetweenShells, bool bSheetWithSolid, const st_ClosedShells& zClosed,
                     int nPair, const int (*aaiPair)[2], const std::map<int, AX_ELEMENT*>* pmapGroup,
                     const std::set<int>* psetClosed)
    {
        if (bInShell) {
            // The list holds all shells, closed ones too, so k in the debug line is the position
            // in the body and not a running number of sheets.
            const IdList viShell = st_BodyShellIds(m_pzBody);
            for (size_t k = 0; k < viShell.size(); ++k) {
                if (zClosed.Contains(viShell[k]))
                    continue;
                AX_ELEMENT* pzShell = st_FindShell(viShell[k]);
                if (pzShell == nullptr)
                    continue;
                const FaceList vFace = st_ShellFaces(pzShell);
                // A sheet of one face has nothing to be compared with.
                if (vFace.size() <= 1)
                    continue;
                st_Print("  Body Name = %s (Sheet %" PRId32 ")\n", Name(), static_cast<int32_t>(k));
                Clean(vFace, nullptr, false, nullptr, false);
            }
            // Fetched after the sheets were cleaned. Here the iso faces are compared among
            // themselves; without given pairs they meet the solids in the last step below.
            const FaceList vIso = st_IsoFaces(m_pzBody);
            if (vIso.size() > 1) {
                st_Print("  Body Name = %s (Iso Face)\n", Name());
                Clean(vIso, nullptr, false, nullptr, false);
            }
        }
        if (!bBetweenShells)
            return;
        if (aaiPair != nullptr) {
            for (int p = 0; p < nPair; ++p) {
                const int i = aaiPair[p][0], j = aaiPair[p][1];
                // Both shells must be open; a pair with one closed shell is left for the second
                // loop.
                if (psetClosed->count(i) != 0 || psetClosed->count(j) != 0)
                    continue;
                const FaceList vFace0 = st_GroupFaces(GroupOf(pmapGroup, i));
                const FaceList vFace1 = st_GroupFaces(GroupOf(pmapGroup, j));
                if (vFace0.empty() || vFace1.empty())
                    continue;
                st_Print("  Body Name = %s (Sheet : %" PRId32 " and %" PRId32 ")\n", Name(), static_cast<int32_t>(i),
                         static_cast<int32_t>(j));
                Clean(vFace0, &vFace1, false, nullptr, false);
            }
            if (!bSheetWithSolid)
                return;
            for (int p = 0; p < nPair; ++p) {
                const bool bClosed0 = psetClosed->count(aaiPair[p][0]) != 0;
                const bool bClosed1 = psetClosed->count(aaiPair[p][1]) != 0;
                // Equal flags mean two solids or two sheets, which have had their turn. What
                // passes has exactly one closed shell.
                if (bClosed0 == bClosed1)
                    continue;
                // The order within the pair does not matter: for (3, 7) with 7 closed, the solid
                // is 7 and the sheet is 3.
                const int iSolid = bClosed0 ? aaiPair[p][0] : aaiPair[p][1];
                const int iSheet = bClosed0 ? aaiPair[p][1] : aaiPair[p][0];
                const FaceList vSolid = st_GroupFaces(GroupOf(pmapGroup, iSolid));
                const FaceList vSheet = st_GroupFaces(GroupOf(pmapGroup, iSheet));
                if (vSolid.empty() || vSheet.empty())
                    continue;
                st_Print("  Body Name = %s (Solid and Sheet : %" PRId32 " and %" PRId32 ")\n", Name(),
                         static_cast<int32_t>(iSolid), static_cast<int32_t>(iSheet));
                // The sheet gives way: its faces are removed first.
                st_TempGroup zSheet(vSheet);
                // The sheet's faces are the first list and also the priority group. The group has
                // to exist during the call; the guard deletes it at the end of this turn.
                Clean(vSheet, &vSolid, false, zSheet.Get(), false);
            }
            return;
        }
        // Positions are those among all shells.
        const IdList viShell = st_BodyShellIds(m_pzBody);
        // Written as i + 1 < size because size() is unsigned: size() - 1 would wrap around to a
        // huge number for a body without shells.
        for (size_t i = 0; i + 1 < viShell.size(); ++i) {
            if (zClosed.Contains(viShell[i]))
                continue;
            AX_ELEMENT* pzShellI = st_FindShell(viShell[i]);
            if (pzShellI == nullptr)
                continue;
            FaceList vFace0 = st_ShellFaces(pzShellI);
            // Ends early once sheet i has no faces left. Unlike the solids, two sheets are
            // compared without an interference test first.
            for (size_t j = i + 1; j < viShell.size() && !vFace0.empty(); ++j) {
                if (zClosed.Contains(viShell[j]))
                    continue;
                AX_ELEMENT* pzShellJ = st_FindShell(viShell[j]);
                if (pzShellJ == nullptr)
                    continue;
                const FaceList vFace1 = st_ShellFaces(pzShellJ);
                if (vFace1.empty())
                    continue;
                st_Print("  Body Name = %s (Sheet : %" PRId32 " and %" PRId32 ")\n", Name(), static_cast<int32_t>(i),
                         static_cast<int32_t>(j));
                Clean(vFace0, &vFace1, false, nullptr, false);
                // The cleaning may have deleted faces of sheet i or the shell itself, so the old
                // list could hold dead pointers. When the shell is gone the list becomes empty,
                // which ends the inner loop.
                pzShellI = st_FindShell(viShell[i]);
                vFace0 = pzShellI != nullptr ? st_ShellFaces(pzShellI) : FaceList();
            }
        }
        if (!bSheetWithSolid)
            return;
        int nSheetFace = 0;
        AX_ELEMENT** apzSheetFace = nullptr;
        // Collected only now, so faces removed in the steps above are not in the list.
        st_Check(st_CollectFacesInSheet(m_pzBody, zClosed, &nSheetFace, &apzSheetFace), "st_CollectFacesInSheet");
        const FaceList vSheet = st_Take(nSheetFace, apzSheetFace);
        FaceList vSolid;
        // The faces of all solids go into one list, so a single call compares all sheets with all
        // solids instead of going pair by pair.
        for (int32_t iId : zClosed.viId) {
            AX_ELEMENT* pzShell = st_FindShell(iId);
            if (pzShell == nullptr)
                continue;
            const FaceList v = st_ShellFaces(pzShell);
            vSolid.insert(vSolid.end(), v.begin(), v.end());
        }
        if (vSheet.empty() || vSolid.empty())
            return;
        st_TempGroup zSheet(vSheet);
        st_Print("  Body Name = %s (All Sheet and Solid)\n", Name());
        // As with the given pairs, the group of sheet faces has priority, so a duplicate is taken
        // from the sheet and the solid keeps its face.
        Clean(vSheet, &vSolid, false, zSheet.Get(), false);
    }

    // Ends the turn of the solids: the same-direction groups go.
    void FreeSameDirectionGroups()
    {
        // The set only points to the groups the remover deletes, so it is emptied first and never
        // holds deleted groups.
        m_setSameDir.clear();
        m_zSameDirRemover.Free();
    }

    // The total of both turns, solids and sheets; faces removed by the preprocessing are not in
    // it.
    int Removed() const { return m_nRemoved; }

private:
    // Each index that is looked up needs a group in the map. A missing entry and a null one are
    // treated alike and raise an error, as the comparison would otherwise be left out unnoticed.
    static AX_ELEMENT* GroupOf(const std::map<int, AX_ELEMENT*>* pmapGroup, int iShell)
    {
        const auto it = pmapGroup->find(iShell);
        if (it == pmapGroup->end() || it->second == nullptr)
            AX_RAISE("not exist face group attribute");
        return it->second;
    }

    // Of each same-direction group one face stays: the others are stitched
    // to it and deleted; when that face is a sliver, every degenerated face
    // of the group is removed instead.
    void RemoveSameDirectionDuplicates()
    {
        st_Print("  Remove all duplicate faces with the same directions\n");
        ElementSet setNew;
        // A copy to walk through; groups split off meanwhile go into setNew, so they are not split
        // a second time.
        const FaceList vGroup(m_setSameDir.begin(), m_setSameDir.end());
        for (AX_ELEMENT* pzGroup : vGroup)
            st_Check(st_SeparateAttrOfDupFaceWithSameDir(m_dTol, m_adMeshTol, pzGroup, setNew, m_zSameDirRemover),
                     "st_SeparateAttrOfDupFaceWithSameDir");
        // Added before the removal loop, so the split-off clusters lose their surplus faces too.
        m_setSameDir.insert(setNew.begin(), setNew.end());
        for (AX_ELEMENT* pzGroup : m_setSameDir) {
            const FaceList vFace = st_GroupFaces(pzGroup);
            // After the separation a group may be down to one face or none, and then nothing is
            // surplus.
            if (vFace.size() <= 1)
                continue;
            // The ids are noted before the first deletion, since pointers of this list may be dead
            // after it.
            IdList viFace;
            for (AX_ELEMENT* pzFace : vFace)
                viFace.push_back(st_IdOf(pzFace));
            int bSliver = 0;
            // The first face stands for the whole group, whose faces are duplicates of each other.
            if (const int iRc = ax_IsSliverFace(m_dTol, vFace[0], &bSliver)) {
                ax_ErrorPush("ax_CleanFacesDuplicateInBody2", iRc, "ax_IsSliverFace", __FILE__, __LINE__);
                st_Check(iRc, "ax_IsSliverFace");
            }
            if (bSliver == 1) {
                // The first face is included, so unlike below no face is set apart as the one to
                // stay.
                for (int32_t iId : viFace)
                    RemoveIfDegenerated(iId);
                continue;
            }
            // Starts at 1 since face 0 is the one kept. For ids 12, 30 and 41, face 30 is stitched
            // to 12 and deleted, then 41 likewise; 12 remains and the count grows by 2.
            for (size_t k = 1; k < viFace.size(); ++k) {
                // Looked up for each k: stitching or deleting an earlier face may have changed
                // which faces still exist.
                AX_ELEMENT* pzFirst = st_FindFace(viFace[0]);
                AX_ELEMENT* pzFace = st_FindFace(viFace[k]);
                if (pzFirst == nullptr || pzFace == nullptr)
                    continue;
                // Has to come before the deletion, while both faces are still there to be joined.
                st_Check(KtpFacesDuplicateCleaner::Stitch2Faces(m_dTol, pzFirst, pzFace),
                         "KtpFacesDuplicateCleaner::Stitch2Faces");
                // A face that cannot be deleted does not stop the cleaning: it is reported, not
                // counted, and the next one follows. Only under a stop request does the failure
                // end the run.
                if (const int iRc = ax_dlfcal(0, pzFace)) {
                    if (st_IsInterrupted())
                        throw st_Interrupted();
                    st_Print("    error in ax_dlfcal(rc = %" PRId32 ") to remove duplicate face (%" PRId32 ")\n",
                             static_cast<int32_t>(iRc), viFace[k]);
                    ax_Warn("ax_CleanFacesDuplicateInBody2", iRc, "ax_dlfcal");
                    continue;
                }
                ++m_nRemoved;
                st_Print("    remove duplicate face (%" PRId32 ")\n", viFace[k]);
            }
        }
    }

    // Counted only when the face really went.
    void RemoveIfDegenerated(int32_t iId)
    {
        // An earlier removal in the same group may already have taken this face, which is no
        // error.
        AX_ELEMENT* pzFace = st_FindFace(iId);
        if (pzFace == nullptr)
            return;
        int bRemoved = 0;
        if (const int iRc = ax_RemoveDegeneratedFace(pzFace, &bRemoved)) {
            ax_ErrorPush("ax_CleanFacesDuplicateInBody2", iRc, "ax_RemoveDegeneratedFace", __FILE__, __LINE__);
            st_Check(iRc, "ax_RemoveDegeneratedFace");
        }
        if (bRemoved != 1)
            return;
        ++m_nRemoved;
        st_Print("    remove duplicate face (%" PRId32 ") as sliver\n", iId);
    }

    AX_ELEMENT* m_pzBody;
    double m_dTol;
    double m_adMeshTol[2];
    double m_dTolArea;
    char m_acName[128] = {};
    // Grows over the solids' and the sheets' turns and is never reset, so one object serves one
    // run.
    int m_nRemoved = 0;
    // The same-direction groups of the solids' turn; the remover deletes
    // them all when it ends.
    KtpTempElementGroupAutoRemover m_zSameDirRemover;
    // Declared after the remover and so destroyed before it: the pointers are gone before the
    // groups are deleted.
    ElementSet m_setSameDir;
};

} // namespace

// Runs preparation, solids, sheets and final repair in that order and returns 0, 33 or the guard's
// 99. There are two modes: with given pairs the caller supplies the pairs, the face groups and the
// closed indices; without them the shells are classified and paired here. The removals are not
// undone when the run ends early.
int ax_CleanFacesDuplicateInBody2(AX_ELEMENT* pzBody, double dTol, const double adMeshTol[2], double dTolArea,
                                  int bCleanInShell, int bCleanBetweenShells, int bRemoveSameDirection, int bSolid,
                                  int bSheet, int bSheetWithSolid, int bSkipPreProcess, int bSkipPostProcess,
                                  int nInterfereShellPair, const int (*aaiInterfereShellIndex)[2],
                                  const std::map<int, AX_ELEMENT*>* pmapShellIndexToFaceGroup,
                                  const std::set<int>* psetClosedShellIndex, int* pnRemovedFace,
                                  int* pnPreProcessRemovedFace)
{
    static const char* const acName = "ax_CleanFacesDuplicateInBody2";
    // Declared first so that they end last: the boxes made on the way go
    // after every other guard has run.
    KtpFaceAndShellMMBoxPropertyRemover zBoxRemover;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        // Given pairs describe only comparisons between shells, so they cannot be combined with
        // cleaning inside a shell.
        if (bCleanInShell != 0 && aaiInterfereShellIndex != nullptr)
            AX_RAISE("not support");
        AX_CHECK(pzBody);
        // All three or none: once pairs are present, the later steps use the map and the set
        // without testing them for null.
        AX_CHECK((aaiInterfereShellIndex && pmapShellIndexToFaceGroup && psetClosedShellIndex) ||
                 (!aaiInterfereShellIndex && !pmapShellIndexToFaceGroup && !psetClosedShellIndex));
        AX_CHECK(adMeshTol);
        AX_CHECK(nInterfereShellPair >= 0);
        const bool bGiven = aaiInterfereShellIndex != nullptr;
        // Both counters start at 0 before the work begins. pnRemovedFace gets its final value only
        // at the successful end, so after an interrupt it still reads 0 although faces may be
        // gone.
        if (pnRemovedFace != nullptr)
            *pnRemovedFace = 0;
        if (pnPreProcessRemovedFace != nullptr)
            *pnPreProcessRemovedFace = 0;
        try {
            st_Check(ax_SetCurrentBody(reinterpret_cast<_AX_BODY*>(pzBody)), "ax_SetCurrentBody");
            if (bSkipPreProcess == 0)
                st_Check(ax_PreProcessCleanFacesDuplicateInBody(pzBody, bGiven ? 0 : 1, pnPreProcessRemovedFace),
                         "ax_PreProcessCleanFacesDuplicateInBody");
            {
                // The inner block ends right after the UV curves are made, so the model flag has
                // its old value again before the meshes are prepared.
                st_KeepCurrentUvOn zKeepUv;
                st_Check(ax_CreateUVCurveInBody(reinterpret_cast<_AX_BODY*>(pzBody)), "ax_CreateUVCurveInBody");
            }
            st_Check(ax_PrepareMeshForBodyFace2(adMeshTol, pzBody, 0, 0, nullptr), "ax_PrepareMeshForBodyFace2");

            st_ClosedShells zClosed;
            // With given pairs neither the stored boxes nor the closed shells are touched: the
            // caller's set already tells which shells are closed, and the remover gets no body.
            if (!bGiven) {
                if (const int iRc = ax_RemoveAllFaceAndShellMMBoxPropertyInBody(reinterpret_cast<_AX_BODY*>(pzBody)))
                    ax_Warn(acName, iRc, "ax_RemoveAllFaceAndShellMMBoxPropertyInBody");
                zBoxRemover.SetBody(pzBody);
                // Without preprocessing the open or closed state is worked out from the topology;
                // after preprocessing the state stored in the shell is used.
                st_Check(st_CollectClosedShellInBody(pzBody, bSkipPreProcess != 0, zClosed),
                         "st_CollectClosedShellInBody");
            }

            st_BodyCleaning zCleaning(pzBody, dTol, adMeshTol, dTolArea);
            zCleaning.ReadName();
            int nRemoved = 0;
            // Ids and not pointers, because a face changed early in the cleaning may be deleted
            // later in the same run.
            std::set<int32_t> setModifiedFaceId;
            {
                // Lives only as long as the two turns, and inside the life of the set it is given,
                // so the callback cannot write into a destroyed set.
                vuq::KacElementModifyCallBack zFaceCallBack;
                zFaceCallBack.Set(AX_MODIFY_KIND_FACE, KtpFacesDuplicateCleaner::FaceModifyCB, &setModifiedFaceId);
                if (bSolid != 0) {
                    zCleaning.CleanSolids(bCleanInShell != 0, bCleanBetweenShells != 0, bRemoveSameDirection != 0,
                                          zClosed, nInterfereShellPair, aaiInterfereShellIndex,
                                          pmapShellIndexToFaceGroup, psetClosedShellIndex);
                    // The groups are deleted before the sheets are cleaned and while the callback
                    // is still active.
                    zCleaning.FreeSameDirectionGroups();
                }
                if (bSheet != 0)
                    zCleaning.CleanSheets(bCleanInShell != 0, bCleanBetweenShells != 0, bSheetWithSolid != 0, zClosed,
                                          nInterfereShellPair, aaiInterfereShellIndex, pmapShellIndexToFaceGroup,
                                          psetClosedShellIndex);
                // Switched off before the repair below, whose own changes to faces would otherwise
                // add ids to the set while the loop goes through it.
                zFaceCallBack.Clear();
                nRemoved = zCleaning.Removed();
            }

            // Counts removals by the cleaning only. When just the preprocessing removed faces, the
            // merge and the postprocessing are left out.
            if (nRemoved > 0) {
                // A failed merge is reported and the repair goes on with the shells as they are,
                // unless a stop was requested.
                st_Report(ax_MergeConnectedShellsInBody(pzBody), acName, "ax_MergeConnectedShellsInBody");
                for (int32_t iId : setModifiedFaceId) {
                    AX_ELEMENT* pzFace = st_FindFace(iId);
                    if (pzFace == nullptr)
                        continue;
                    st_Check(KtpFacesDuplicateCleaner::RemoveBridgeInFace(pzFace), "st_RemoveBridgeInFace");
                }
                // Runs last, on faces whose bridges are already removed; a failure here does not
                // change the result 0.
                if (bSkipPostProcess == 0)
                    st_Report(ax_PostProcessCleanFacesDuplicateInBody(pzBody, dTol, adMeshTol), acName,
                              "ax_PostProcessCleanFacesDuplicateInBody");
            }
            if (pnRemovedFace != nullptr)
                *pnRemovedFace = nRemoved;
            return 0;
        } catch (const st_Interrupted&) {
            // The exception has unwound the inner guards by now: the callback, the temporary
            // groups and the model flag have been dealt with before 33 is returned.
            return static_cast<int>(AX_RC_INTERRUPTED);
        }
    });
}

// The same cleaning with the solids always included. bSkipSheet has the opposite sense of bSheet:
// 0 passes 1 and the sheets are cleaned, another value passes 0. As bSheetWithSolid is read only
// in the sheets' turn, it has no effect when the sheets are skipped.
int ax_CleanFacesDuplicateInBody(AX_ELEMENT* pzBody, double dTol, const double adMeshTol[2], double dTolArea,
                                 int bCleanInShell, int bCleanBetweenShells, int bRemoveSameDirection, int bSkipSheet,
                                 int bSheetWithSolid, int bSkipPreProcess, int bSkipPostProcess,
                                 int nInterfereShellPair, const int (*aaiInterfereShellIndex)[2],
                                 const std::map<int, AX_ELEMENT*>* pmapShellIndexToFaceGroup,
                                 const std::set<int>* psetClosedShellIndex, int* pnRemovedFace,
                                 int* pnPreProcessRemovedFace)
{
    return ax_CleanFacesDuplicateInBody2(pzBody, dTol, adMeshTol, dTolArea, bCleanInShell, bCleanBetweenShells,
                                         bRemoveSameDirection, 1, bSkipSheet == 0 ? 1 : 0, bSheetWithSolid,
                                         bSkipPreProcess, bSkipPostProcess, nInterfereShellPair,
                                         aaiInterfereShellIndex, pmapShellIndexToFaceGroup, psetClosedShellIndex,
                                         pnRemovedFace, pnPreProcessRemovedFace);
}
