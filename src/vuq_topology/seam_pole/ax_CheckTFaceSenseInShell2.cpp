/*
 * Gives the face uses of a shell matching directions by spreading the known ones to their
 * neighbours. The directions stored in the face uses are the shared state: 0 means unknown, and
 * each pass builds on what earlier steps have set. The main routine optionally unstitches bad
 * edges, saves the directions, prepares a seed according to the mode and repeats SpreadOnce. When
 * a pass makes no progress, SetForwardForFirstUnknown supplies a new seed. At the end, faces whose
 * direction differs from the saved one are counted as modified.
 */
#include "vuq_topology/seam_pole/ax_CheckTFaceSenseInShell2.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetTFaceData.h"
#include "vuq_topology/seam_pole/ax_UnstitchBadEdgeForOrientation.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_ReverseFace.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

#include <cstddef>
#include <vector>

namespace {

const char* const NAME = "ax_CheckTFaceSenseInShell";

// An edge with three or more UV curves joins more than two faces.
bool HasNonManifoldEdge(AX_ELEMENT* pzFace, bool* pbFound)
{
    *pbFound = false;
    // The return value says whether the query worked and *pbFound holds the answer, so the answer
    // counts only after a true return.
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return false;
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return false;
        for (AX_ELEMENT* pzUvc : vUvc) {
            AX_ELEMENT* pzEdge = nullptr;
            int nUvc = 0;
            if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
                return false;
            if (nUvc >= 3) {
                *pbFound = true;
                return true;
            }
        }
    }
    return true;
}

// Makes the first unknown face use forward, optionally only one whose face
// has no non-manifold edge. *pbSet tells whether one was set.
int SetForwardForFirstUnknown(const std::vector<AX_ELEMENT*>& vTFace, bool bManifoldOnly, bool* pbSet)
{
    *pbSet = false;
    // Finding no candidate is not an error: the result is 0 with *pbSet false, and the caller can
    // then ask again without the manifold condition.
    for (AX_ELEMENT* pzTFace : vTFace) {
        int iDir = 0;
        if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
            return ax_Fail("st_SetForwardFotFirstUnknownTFace", 21, "ax_GetTFaceDirection");
        if (iDir != 0)
            continue;
        // Where three or more faces meet at an edge, a neighbour does not settle the direction
        // clearly, so such a face makes a poor seed.
        if (bManifoldOnly) {
            AX_ELEMENT* pzFace = nullptr;
            bool bNonManifold = false;
            if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || !HasNonManifoldEdge(pzFace, &bNonManifold))
                return ax_Fail("st_SetForwardFotFirstUnknownTFace", 33, "st_IsExistNonmanifoldEdgeInUvc");
            if (bNonManifold)
                continue;
        }
        if (ax_SetTFaceDirection(pzTFace, 1) != 0)
            return ax_Fail("st_SetForwardFotFirstUnknownTFace", 23, "ax_SetTFaceDirection");
        *pbSet = true;
        return 0;
    }
    return 0;
}

// One spreading pass; *pnUnknown the face uses still unknown after it.
int SpreadOnce(const std::vector<AX_ELEMENT*>& vTFace, int* pnUnknown)
{
    *pnUnknown = 0;
    // A direction set here is already seen by the face uses later in the list. For a chain A, B,
    // C, D listed in that order, a seed at A can settle all in one pass, while a seed at D settles
    // C, then B, then A in three.
    for (AX_ELEMENT* pzTFace : vTFace) {
        int iDir = 0;
        if (ax_GetTFaceDirection(pzTFace, &iDir) != 0)
            return ax_Fail("st_CheckEach", 21, "ax_GetTFaceDirection");
        if (iDir != 0)
            continue;
        // Decided from a neighbour (and set), or still unknown.
        const int iRc = ax_CheckTFaceSenseFlag(pzTFace);
        // A negative code means that no neighbour could decide yet, which is normal while
        // spreading, so its error entry is cleared. A positive code is a real failure and ends the
        // pass.
        if (iRc < 0) {
            erClear();
            ++*pnUnknown;
        } else if (iRc > 0) {
            return ax_Fail("st_CheckEach", 3, "ax_CheckSenseFlag");
        }
    }
    return 0;
}

} // namespace

// The operation itself; the interface function guards it.
static int st_CheckTFaceSenseInShell2Body(AX_ELEMENT* pzShell, int iMode, int iUnstitchFirst)
{
    if (pzShell == nullptr)
        return ax_Fail(NAME, 11, "NULL pointer");
    // Runs before the face uses are listed, so that the list and the saved directions describe the
    // shell as it is after the unstitching.
    if (iUnstitchFirst != 0 && ax_UnstitchBadEdgeForOrientation(pzShell, 0) != 0)
        return ax_Fail(NAME, 10, "ax_UnstitchBadEdgeForOrientation");

    std::vector<AX_ELEMENT*> vTFace;
    if (!st_topo::ListOf(pzShell, AX_LIST_SHELL_TFACE, &vTFace))
        return ax_Fail(NAME, 11, "ax_GetShellAllTFace");
    if (vTFace.empty())
        return 0;
    const size_t n = vTFace.size();
    // The directions on entry serve twice: to choose the seeds and, at the end, to find out which
    // faces changed.
    std::vector<int> viSaved(n, 0);
    for (size_t i = 0; i < n; ++i)
        if (ax_GetTFaceDirection(vTFace[i], &viSaved[i]) != 0)
            return ax_Fail(NAME, 13, "ax_GetTFaceDirection");

    // Seeds.
    if (iMode == 2) {
        bool bKept = false;
        // Mode 2 keeps the first known direction and forgets the others, so that all are derived
        // again from one seed: 0, 1, 1 becomes 0, 1, 0.
        for (size_t i = 0; i < n; ++i) {
            if (viSaved[i] == 0)
                continue;
            if (bKept && ax_SetTFaceDirection(vTFace[i], 0) != 0)
                return ax_Fail(NAME, 22, "ax_SetTFaceDirection");
            bKept = true;
        }
    }
    if (iMode == 1 || iMode == 2) {
        // The saved values are enough here, because mode 2 keeps one known direction whenever
        // there was one.
        bool bAnyKnown = false;
        for (int iDir : viSaved)
            bAnyKnown = bAnyKnown || iDir != 0;
        if (!bAnyKnown && ax_SetTFaceDirection(vTFace.front(), 1) != 0)
            return ax_Fail(NAME, 23, "ax_SetTFaceDirection");
    }

    // Passes; a stalled pass seeds a new forward face use, preferring one
    // of a face that has no non-manifold edge.
    bool bDone = false;
    int nPrevious = -1;
    for (size_t iPass = 0; iPass < n && !bDone; ++iPass) {
        int nUnknown = 0;
        if (SpreadOnce(vTFace, &nUnknown) != 0)
            return ax_Fail(NAME, 31, "st_CheckEach");
        // All face uses still unknown means that there was no seed to spread from, as can happen
        // in mode 0. The shell is then left as it was and the result is 0.
        if (nUnknown == 0 || static_cast<size_t>(nUnknown) == n) {
            bDone = true;
            break;
        }
        // The same count twice means that the known directions reach no further. With five face
        // uses in separate pieces of three and two, and a seed heading the first, passes one and
        // two both leave 2 unknown; the second then seeds the other piece and the third can
        // finish.
        if (nUnknown == nPrevious) {
            bool bSet = false;
            if (SetForwardForFirstUnknown(vTFace, true, &bSet) != 0)
                return ax_Fail(NAME, 32, "st_SetForwardFotFirstUnknownTFace");
            // The fallback takes any unknown face use, and there is one, since the count above is
            // not zero.
            if (!bSet && SetForwardForFirstUnknown(vTFace, false, &bSet) != 0)
                return ax_Fail(NAME, 33, "st_SetForwardFotFirstUnknownTFace");
        }
        nPrevious = nUnknown;
    }

    // Faces whose face use changed are modified.
    for (size_t i = 0; i < n; ++i) {
        // The comparison is with the direction on entry, so a face use cleared in mode 2 that
        // regains its old direction does not count as changed.
        int iDir = 0;
        if (ax_GetTFaceDirection(vTFace[i], &iDir) != 0)
            return ax_Fail(NAME, 51, "ax_GetTFaceDirection");
        if (iDir == viSaved[i])
            continue;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTFaceFace(vTFace[i], &pzFace) != 0 || ax_IncrementFaceModification(pzFace) != 0)
            return ax_Fail(NAME, 52, "ax_IncrementFaceModification");
    }
    // Tested only after the modification counts, so directions set before the passes ran out are
    // kept and their faces marked even on this failure.
    if (!bDone)
        return ax_Fail(NAME, -1, "Cannot modify sense flag for all T-Face");
    return 0;
}

int ax_CheckTFaceSenseInShell(AX_ELEMENT* pzShell)
{
    // Mode 0 adds no starting seed and nothing is unstitched, so a shell without a known direction
    // comes back unchanged.
    return ax_CheckTFaceSenseInShell2(pzShell, 0, 0);
}

int ax_CheckTFaceSenseInShell2(AX_ELEMENT* pzShell, int iMode, int iUnstitchFirst)
{
    return KXU_GUARD_RC("ax_CheckTFaceSenseInShell2", 99,
                        [&] { return st_CheckTFaceSenseInShell2Body(pzShell, iMode, iUnstitchFirst); });
}
