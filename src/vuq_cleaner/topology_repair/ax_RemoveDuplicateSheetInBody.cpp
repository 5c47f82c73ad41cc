/*
 * Finds open shells whose faces are covered, face by face, by one other shell of the same body,
 * and removes them. The work has two phases: the comparison loop only collects shell indices, and
 * the removal loop runs after it, so a failure while comparing leaves the body as it was. A cache
 * shared by the comparisons holds the face lists and face boxes, keyed by element pointer, and
 * those keys are another reason why no shell may go while comparing. The box test comes first
 * because it spares the much dearer mesh comparison.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveDuplicateSheetInBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/items/duplicates/st_DuplicateCheckSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/topology_repair/st_DuplicateRemoval.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/face_shell_check/ax_CheckFacesDuplicateByMesh.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The faces of the body's shells and their boxes, read once each.
class StSheetFaces {
public:
    // Keeps the caller's pointer, not a copy, so the tolerance array must outlive this object.
    explicit StSheetFaces(const double* adTol) : m_adTol(adTol) {}

    // The shell's faces. 0, or iCode (logged) when they cannot be read.
    int FacesOf(AX_ELEMENT* pzShell, int iCode, const std::vector<AX_ELEMENT*>** ppv)
    {
        // iCode is used only when this call does the reading. A shell first read as the covering
        // one reports 15 on failure, and once it is cached a later request for it as candidate
        // cannot fail.
        auto it = m_mFaces.find(pzShell);
        if (it == m_mFaces.end()) {
            int n = 0;
            KutAxBlock<AX_ELEMENT*> z;
            if (ax_GetShellAllFace(pzShell, &n, z.Out()) != 0)
                return ax_Fail("ax_RemoveDuplicateSheetInBody", iCode, "ax_GetShellAllFace");
            // A null block gives an empty list even if a count came back with it. Pointers handed
            // out earlier stay good through this insertion, because std::map does not move its
            // nodes; the caller relies on that when it holds the candidate's list while loading
            // another shell's.
            it = m_mFaces.emplace(pzShell, std::vector<AX_ELEMENT*>(z.Get(), z.Get() + (z.Get() ? n : 0))).first;
        }
        *ppv = &it->second;
        return 0;
    }
    // The box of the face's edge end points. 0, or iCode (logged).
    int BoxOf(AX_ELEMENT* pzFace, int iCode, const double** ppdBox)
    {
        auto it = m_mBox.find(pzFace);
        if (it == m_mBox.end()) {
            // Six numbers per face, filled by st_GetFaceSmallMMB. Nothing is cached when that call
            // fails.
            std::vector<double> vd(6, 0.0);
            if (st_GetFaceSmallMMB(m_adTol, pzFace, vd.data()) != 0)
                return ax_Fail("ax_RemoveDuplicateSheetInBody", iCode, "st_GetFaceMMBox");
            it = m_mBox.emplace(pzFace, vd).first;
        }
        *ppdBox = it->second.data();
        return 0;
    }

private:
    const double* m_adTol;
    std::map<AX_ELEMENT*, std::vector<AX_ELEMENT*>> m_mFaces;
    std::map<AX_ELEMENT*, std::vector<double>> m_mBox;
};

// *pbCovers: every face of the candidate lies on some face of the other.
int st_Covers(StSheetFaces& zFaces, const std::vector<AX_ELEMENT*>& vpzCandidate,
              const std::vector<AX_ELEMENT*>& vpzOther, double dDistance, bool* pbCovers)
{
    static const char* const acName = "ax_RemoveDuplicateSheetInBody";
    *pbCovers = false;
    // The test runs one way: the other shell may have further faces that match nothing. Candidate
    // faces 1 and 2 against other faces 7, 8 and 9 are covered when 1 lies on 8 and 2 on 7,
    // whatever 9 does. An empty candidate would come out as covered, which is why the caller skips
    // shells without faces.
    for (AX_ELEMENT* pzA : vpzCandidate) {
        const double* adA = nullptr;
        if (const int iRc = zFaces.BoxOf(pzA, 16, &adA))
            return iRc;
        bool bMatch = false;
        for (AX_ELEMENT* pzB : vpzOther) {
            const double* adB = nullptr;
            if (const int iRc = zFaces.BoxOf(pzB, 17, &adB))
                return iRc;
            // Box pairs that fail here never reach the mesh comparison, which makes the double
            // loop affordable.
            if (!st_CheckMMB(adA, adB, dDistance))
                continue;
            AX_ELEMENT* apzA[1] = {pzA};
            AX_ELEMENT* apzB[1] = {pzB};
            int bDuplicate = 0;
            if (ax_CheckFacesDuplicateByMesh(g_adDuplicateMeshTol, 1, apzA, 1, apzB, dDistance, &bDuplicate) != 0)
                return ax_Fail(acName, 18, "ax_CheckFacesDuplicateByMesh");
            if (bDuplicate != 0) {
                bMatch = true;
                break;
            }
        }
        // One face without a partner settles the question, so the remaining faces are not
        // measured.
        if (!bMatch)
            return 0;
    }
    *pbCovers = true;
    return 0;
}

int st_RemoveDuplicateSheetInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_RemoveDuplicateSheetInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, AX_RC_INTERNAL, "NULL pointer");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    double dDistance = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 6, &dDistance) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    int nShell = 0;
    KutAxBlock<AX_ELEMENT*> zShell;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &nShell, zShell.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    if (nShell < 2 || zShell.Get() == nullptr)
        return 0;
    // These two objects put back the caller's state in their destructors, on early returns too.
    // They are destroyed in reverse order of declaration, the current body before the tolerances.
    const StDefaultTolerances zTolerances;
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(acName, AX_RC_INTERNAL, "ax_SetCurrentBody");

    StSheetFaces zFaces(adTol);
    // Indices into zShell in ascending order, since the outer loop adds at most one per shell.
    std::vector<size_t> vRemove;
    const size_t n = static_cast<size_t>(nShell);
    for (size_t i = 0; i < n; ++i) {
        int bClosed = 0;
        if (ax_GetShellFlag(zShell[i], 1, &bClosed) != 0)
            return ax_Fail(acName, 13, "ax_GetShellFlag");
        // A closed shell is skipped as candidate, yet the inner loop does not ask for the flag, so
        // it can still be the one that covers an open sheet.
        if (bClosed != 0)
            continue;
        const std::vector<AX_ELEMENT*>* pvCandidate = nullptr;
        if (const int iRc = zFaces.FacesOf(zShell[i], 14, &pvCandidate))
            return iRc;
        if (pvCandidate->empty())
            continue;
        for (size_t j = 0; j < n; ++j) {
            // Leaving out shells already marked keeps one sheet of each identical set. With three
            // identical sheets 0, 1 and 2, sheet 0 is marked because of 1, sheet 1 is skipped
            // against 0 but marked because of 2, and sheet 2 finds both others marked and stays.
            if (j == i || zShell[j] == nullptr || std::find(vRemove.begin(), vRemove.end(), j) != vRemove.end())
                continue;
            const std::vector<AX_ELEMENT*>* pvOther = nullptr;
            if (const int iRc = zFaces.FacesOf(zShell[j], 15, &pvOther))
                return iRc;
            if (pvOther->empty())
                continue;
            bool bCovers = false;
            if (const int iRc = st_Covers(zFaces, *pvCandidate, *pvOther, dDistance, &bCovers))
                return iRc;
            if (bCovers) {
                vRemove.push_back(i);
                break;
            }
        }
    }
    for (size_t i : vRemove) {
        // The local copy takes whatever ax_RemoveShell writes through the pointer, so the zShell
        // entries stay as read. If a removal fails, the shells removed before it stay removed.
        AX_ELEMENT* pzShell = zShell[i];
        if (ax_RemoveShell(&pzShell) != 0)
            return ax_Fail(acName, 19, "ax_RemoveShell");
    }
    return 0;
}

} // namespace

int ax_RemoveDuplicateSheetInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("ax_RemoveDuplicateSheetInBody", static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_RemoveDuplicateSheetInBody(pzBody); });
}

int ax_RemoveDuplicateSheetAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_RemoveDuplicateSheetInBody, AX_WALK_GO_ON);
}
