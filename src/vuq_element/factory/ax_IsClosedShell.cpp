/*
 * Decides whether a shell is closed and whether its faces agree in orientation. The topological
 * test walks from the shell through face uses, faces, loops and uv-curves to the edges, and counts
 * for each new edge how many of its uv-curves lie on faces of the shell. A walk state carries the
 * shell and the edges already seen, and the first edge that leaves the shell open ends the walk.
 * The flag functions put a stored answer in front of this walk and store what it finds. The
 * orientation check makes its own pass over the shell's edges but shares the lookup from uv-curve
 * to face use.
 */
#include "vuq_element/factory/ax_IsClosedShell.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <set>

namespace {

enum : int { AX_SHELL_OPEN = 0, AX_SHELL_CLOSED = 1 };
// The walk's answer for an edge that leaves the shell open.
const int ST_WALK_OPEN = -1;

// Throws instead of returning, so the walk's return value is free to mean only go on or open. Use
// it only in code reached from within KXU_GUARD_RC, which turns the exception into the error code.
#define ST_CHECK(cond, text)                                     \
    do {                                                         \
        if (!(cond))                                             \
            throw KxuRuntimeError((text), __FILE__, __LINE__);   \
    } while (0)

// The use of the uv-curve's face in the shell, or null. 0; 1 a read
// failed; 2 no shell.
int st_GetTFaceInShellFromUvc(AX_ELEMENT* pzUvc, AX_ELEMENT* pzShell, AX_ELEMENT** ppzTFace)
{
    static const char* const acName = "st_GetTFaceInShellFromUvc";
    *ppzTFace = nullptr;
    if (pzShell == nullptr)
        return ax_Fail(acName, 2, "No shell is set");
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcLoop");
    // A uv-curve without a loop or a face is no error: the answer stays null and the caller does
    // not count it.
    if (pzLoop == nullptr)
        return 0;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcFace");
    if (pzFace == nullptr)
        return 0;
    st_ElementArray zUses;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, zUses.Count(), zUses.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    // A face can have uses in other shells as well, so each use's shell is compared and the first
    // match is taken.
    for (int i = 0; i < zUses.Size(); ++i) {
        AX_ELEMENT* pzUseShell = nullptr;
        if (ax_GetTFaceShell(zUses[i], &pzUseShell) != 0)
            return ax_Fail(acName, 1, "ax_GetTFaceShell");
        if (pzUseShell == pzShell) {
            *ppzTFace = zUses[i];
            break;
        }
    }
    return 0;
}

struct st_WalkState {
    AX_ELEMENT* pzShell;
    // Edges already judged. It is shared over the whole walk, as neighbouring faces reach the same
    // edge from different loops.
    std::set<AX_ELEMENT*> setSeen;
};

// 0 go on; ST_WALK_OPEN the edge leaves the shell open.
int st_ContinueIfCloseInUvc(st_WalkState* pzState, AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    ST_CHECK(ax_GetUvcEdge(pzUvc, &pzEdge) == 0 && pzEdge != nullptr, "ax_GetUvcEdge");
    // One visit settles an edge, because the test below looks at all its uv-curves and not only
    // the one that led here.
    if (!pzState->setSeen.insert(pzEdge).second)
        return 0;
    AX_ELEMENT* pzCurve = nullptr;
    int iDegen = -1;
    ST_CHECK(ax_GetEdgeCurve(pzEdge, &pzCurve) == 0 && pzCurve != nullptr, "ax_GetEdgeCurve");
    ST_CHECK(ax_GetCurveDegenFlag(pzCurve, &iDegen) == 0, "ax_GetCurveDegenFlag");
    // Degenerate and unknown edges never open a shell.
    if (iDegen != 0)
        return 0;
    st_ElementArray zUvcs;
    ST_CHECK(ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, zUvcs.Count(), zUvcs.Out()) == 0, "ax_GetAllElement");
    // Fewer than two uv-curves in total cannot give two in this shell, so the face lookups are
    // skipped.
    if (zUvcs.Size() < 2)
        return ST_WALK_OPEN;
    // Counts uv-curves, not distinct faces: the seam of a cylinder has two on the same side face
    // and therefore reaches 2, like an edge between two faces.
    int nInShell = 0;
    for (int i = 0; i < zUvcs.Size(); ++i) {
        AX_ELEMENT* pzTFace = nullptr;
        ST_CHECK(st_GetTFaceInShellFromUvc(zUvcs[i], pzState->pzShell, &pzTFace) == 0, "st_GetTFaceInShellFromUvc");
        // A third use already decides against closed, so the remaining uv-curves need no lookup.
        if (pzTFace != nullptr && ++nInShell > 2)
            return ST_WALK_OPEN;
    }
    return nInShell == 2 ? 0 : ST_WALK_OPEN;
}

int st_ContinueIfCloseInLoop(st_WalkState* pzState, AX_ELEMENT* pzLoop)
{
    st_ElementArray zUvcs;
    ST_CHECK(ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, zUvcs.Count(), zUvcs.Out()) == 0, "st_ContinueIfCloseInUvc");
    // A nonzero result is passed up unchanged, which stops the loops of all callers at the first
    // open edge.
    for (int i = 0; i < zUvcs.Size(); ++i)
        if (const int iRc = st_ContinueIfCloseInUvc(pzState, zUvcs[i]))
            return iRc;
    return 0;
}

int st_ContinueIfCloseInTFace(st_WalkState* pzState, AX_ELEMENT* pzTFace)
{
    AX_ELEMENT* pzFace = nullptr;
    ST_CHECK(ax_GetTFaceFace(pzTFace, &pzFace) == 0, "st_ContinueIfCloseInTFace");
    // A face use without a face adds no edges and so cannot open the shell.
    if (pzFace == nullptr)
        return 0;
    st_ElementArray zLoops;
    ST_CHECK(ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, zLoops.Count(), zLoops.Out()) == 0,
             "st_ContinueIfCloseInLoop");
    for (int i = 0; i < zLoops.Size(); ++i)
        if (const int iRc = st_ContinueIfCloseInLoop(pzState, zLoops[i]))
            return iRc;
    return 0;
}

// Consistent when the two oriented faces run through the edge in
// opposite senses. 0; 1 null output; 11 a direction.
int st_CheckFaceDirectionConsistency(AX_ELEMENT* const apzUvc[2], AX_ELEMENT* const apzTFace[2], int* pbConsistent)
{
    static const char* const acName = "st_CheckFaceDirectionConsistency";
    if (pbConsistent == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // Turning a face use reverses the sense in which its boundary runs, so the flags are compared
    // in pairs. Uses 1 and 1 with uv-curves 1 and -1 give true == true, consistent; turning one
    // use to -1 gives false == true, inconsistent. If one use and one uv-curve are both turned,
    // the result is consistent again.
    int d[2] = {0, 0}, f[2] = {0, 0};
    for (int k = 0; k < 2; ++k)
        if (ax_GetUvcDirectionFlag(apzUvc[k], &d[k]) != 0 || ax_GetTFaceDirection(apzTFace[k], &f[k]) != 0)
            return ax_Fail(acName, 11, "direction");
    *pbConsistent = (f[0] == f[1]) == (d[0] != d[1]) ? 1 : 0;
    return 0;
}

} // namespace

// Must not be asked through the stored flag: it reads topology only, and a throw inside the guard
// leaves the output at the -1 set before it.
int ax_IsClosedShellFromTopology(AX_ELEMENT* pzShell, int* pbClosed)
{
    static const char* const acName = "ax_IsClosedShellFromTopology";
    if (pbClosed == nullptr)
        return ax_Fail(acName, 99, "NULL pointer");
    *pbClosed = -1;
    return KXU_GUARD_RC(acName, 99, [&] {
        ST_CHECK(pzShell != nullptr, "No shell is set");
        st_WalkState zState{pzShell, {}};
        st_ElementArray zUses;
        ST_CHECK(ax_GetAllElement(pzShell, AX_LIST_SHELL_TFACE, zUses.Count(), zUses.Out()) == 0,
                 "st_ContinueIfCloseInTFace");
        // Starts as go on, so a shell with no face uses counts as closed.
        int iRc = 0;
        for (int i = 0; i < zUses.Size() && iRc == 0; ++i)
            iRc = st_ContinueIfCloseInTFace(&zState, zUses[i]);
        *pbClosed = iRc == ST_WALK_OPEN ? AX_SHELL_OPEN : AX_SHELL_CLOSED;
        return 0;
    });
}

int ax_GetShellFlag(AX_ELEMENT* pzShell, int bCompute, int* pbClosed)
{
    static const char* const acName = "ax_GetShellFlag";
    if (pbClosed == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbClosed = 0;
    int iStored = -1;
    if (ax_GetShellOpenClose(pzShell, &iStored) != 0)
        return ax_Fail(acName, 2, "ax_GetShellOpenClose");
    // A stored 0 or 1 is returned without looking at the topology, even if the two disagree. Other
    // values, such as -1, count as unknown.
    if (iStored == AX_SHELL_OPEN || iStored == AX_SHELL_CLOSED) {
        *pbClosed = iStored;
        return 0;
    }
    // The output is still 0 here, so without computation a caller cannot tell unknown from open.
    if (bCompute == 0)
        return 0;
    int iComputed = -1;
    if (ax_IsClosedShellFromTopology(pzShell, &iComputed) != 0)
        return ax_Fail(acName, 5, "ax_IsClosedShellFromTopology");
    if (iComputed == AX_SHELL_OPEN || iComputed == AX_SHELL_CLOSED) {
        // Stored before the output is set, so on failure 6 the caller still sees 0. Later calls
        // return the stored value without a walk for as long as the flag holds it.
        if (ax_SetShellOpenClose(pzShell, iComputed) != 0)
            return ax_Fail(acName, 6, "ax_SetShellOpenClose");
        *pbClosed = iComputed;
    }
    return 0;
}

int ax_IsClosedShell(AX_ELEMENT* pzShell, int* pbClosed)
{
    return ax_GetShellFlag(pzShell, 1, pbClosed);
}

// Looks at the shell's edges to the end instead of stopping at the first finding, so one call can
// report all three conditions. The last two outputs are not cleared here; callers must set them to
// 0 beforehand.
int ax_CheckFaceDirectionConsistencyInShell(AX_ELEMENT* pzShell, int* pbInconsistent, int* pbNonManifold,
                                            int* pbOpen)
{
    static const char* const acName = "ax_CheckFaceDirectionConsistencyInShell";
    if (pbInconsistent == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbInconsistent = 0;
    st_ElementArray zEdges;
    if (ax_CollectAllEdgeInShell(pzShell, zEdges.Count(), zEdges.Out()) != 0)
        return ax_Fail(acName, 11, "ax_CollectAllEdgeInShell");
    for (int i = 0; i < zEdges.Size(); ++i) {
        st_ElementArray zUvcs;
        if (ax_GetAllElement(zEdges[i], AX_LIST_EDGE_UVC, zUvcs.Count(), zUvcs.Out()) != 0)
            return ax_Fail(acName, 21, "ax_GetAllElement");
        AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
        AX_ELEMENT* apzTFace[2] = {nullptr, nullptr};
        int nInShell = 0;
        for (int j = 0; j < zUvcs.Size(); ++j) {
            AX_ELEMENT* pzTFace = nullptr;
            if (st_GetTFaceInShellFromUvc(zUvcs[j], pzShell, &pzTFace) != 0)
                return ax_Fail(acName, 25, "st_GetTFaceInShellFromUvc");
            if (pzTFace == nullptr)
                continue;
            // Only the first two uses fit the arrays and are compared, but counting goes on so
            // that a third is recognised as non-manifold.
            if (nInShell < 2) {
                apzUvc[nInShell] = zUvcs[j];
                apzTFace[nInShell] = pzTFace;
            }
            ++nInShell;
        }
        // Orientation can be compared only between exactly two uses; an edge with another count
        // goes to the non-manifold or open output instead.
        if (nInShell == 2) {
            int bConsistent = 1;
            if (st_CheckFaceDirectionConsistency(apzUvc, apzTFace, &bConsistent) != 0)
                return ax_Fail(acName, 26, "st_CheckFaceDirectionConsistency");
            if (bConsistent == 0)
                *pbInconsistent = 1;
        } else if (nInShell > 2) {
            if (pbNonManifold != nullptr)
                *pbNonManifold = 1;
        } else if (pbOpen != nullptr) {
            *pbOpen = 1;
        }
    }
    return 0;
}
