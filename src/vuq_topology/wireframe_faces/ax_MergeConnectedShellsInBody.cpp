/*
 * Works in two phases. First, each edge's faces are traced to their shells, and shells met at the
 * same edge are united in a disjoint set. Only when all edges have been visited does
 * st_MergeGroups change the model, so the edge walk never meets a half-merged shell. Both entry
 * points fill a Connection with their shells before looking at an edge, because shells not entered
 * there are ignored; they differ in where shells and edges come from. Helpers raise the name of
 * the failing callee, and the guard around each entry point turns that into 99.
 */
#include "vuq_topology/wireframe_faces/ax_MergeConnectedShellsInBody.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/wireframe_faces/KtpKeyedDisjointSet.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetShellData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

// A macro rather than a function, so that __FILE__ and __LINE__ give the place of the failing
// call.
#define ST_THROW(callee) throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__)

namespace {

// Shells keyed by element id, so that groups and ties do not depend on
// where the shells lie in memory.
using ShellSet = KtpKeyedDisjointSet<AX_ELEMENT*, KelCompareIdElementPtr>;

// The shells being merged and which are connected. Only these shells are
// united: a face of the edge in a shell of another volume joins nothing.
struct Connection {
    ShellSet zSet;
    st_ElementIdSet setShell;

    // Each shell starts as a group of its own in zSet; setShell holds the same shells and answers
    // whether a shell takes part at all.
    explicit Connection(const std::vector<AX_ELEMENT*>& vpzShell)
    {
        for (AX_ELEMENT* pzShell : vpzShell) {
            zSet.Add(pzShell);
            setShell.insert(pzShell);
        }
    }
};

// Unites the shells of the edge's faces. A face without a readable first
// face use connects nothing. Raises the failing callee.
void st_CheckShellConnectionImpl(AX_ELEMENT* pzEdge, Connection& zShells)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, &apzFace) != 0)
        ST_THROW("ax_GetEdgeAllFace");
    const std::vector<AX_ELEMENT*> vpzFace = st_Take(nFace, apzFace);
    // An edge with fewer than two faces cannot join two shells.
    if (vpzFace.size() < 2)
        return;
    AX_ELEMENT* pzFirst = nullptr;
    for (AX_ELEMENT* pzFace : vpzFace) {
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
            continue;
        AX_ELEMENT* pzShell = nullptr;
        if (ax_GetTFaceShell(pzTFace, &pzShell) != 0)
            ST_THROW("ax_GetTFaceShell");
        // A face use may lie in no shell, and a shell outside the Connection was never added to
        // zSet, so neither may reach Unite.
        if (pzShell == nullptr || zShells.setShell.count(pzShell) == 0)
            continue;
        // Uniting each later shell with the first is enough: shells A, B and C around one edge
        // give A-B and A-C, which is one group. Chains over several edges close in the same way
        // through the set.
        if (pzFirst == nullptr)
            pzFirst = pzShell;
        else if (pzShell != pzFirst)
            zShells.zSet.Unite(pzFirst, pzShell);
    }
}

// The visitor form: 0, or 99 after logging the failure.
int st_CheckShellConnection(AX_ELEMENT* pzEdge, int64_t lData)
{
    // lData carries the address of the caller's Connection through the visitor's integer argument,
    // so that object must live until the walk has ended.
    return KXU_GUARD_RC("st_CheckShellConnection", 99, [&] {
        st_CheckShellConnectionImpl(pzEdge, *reinterpret_cast<Connection*>(lData));
        return 0;
    });
}

int st_CountTFace(AX_ELEMENT* pzShell)
{
    int nTFace = 0;
    // The null array asks for the count alone.
    if (ax_GetShellAllTFace(pzShell, &nTFace, nullptr) != 0)
        ST_THROW("ax_GetShellAllTFace");
    return nTFace;
}

// Each group of two or more shells goes into its shell of most face uses.
void st_MergeGroups(ShellSet& zShells)
{
    // The groups are copied out before any merge. Merging deletes shells that are still keys of
    // the set, so the set must not be consulted after the first merge.
    std::vector<std::vector<AX_ELEMENT*>> vvGroup;
    zShells.GetGroups(vvGroup);
    for (const std::vector<AX_ELEMENT*>& vpzGroup : vvGroup) {
        if (vpzGroup.size() < 2)
            continue;
        AX_ELEMENT* pzTarget = vpzGroup[0];
        int nMost = st_CountTFace(pzTarget);
        for (size_t i = 1; i < vpzGroup.size(); ++i) {
            const int n = st_CountTFace(vpzGroup[i]);
            // Strictly greater, so among equals the earlier shell of the group stays the target.
            // Counts 1, 2, 1 choose the second shell; counts 1, 1 keep the first, the one of
            // lowest id.
            if (n > nMost) {
                nMost = n;
                pzTarget = vpzGroup[i];
            }
        }
        for (AX_ELEMENT* pzShell : vpzGroup) {
            if (pzShell == pzTarget)
                continue;
            // The call takes the address of an array of shells; a local copy serves as an array of
            // one and leaves the group's list untouched.
            AX_ELEMENT* pzGone = pzShell;
            if (ax_MergeShell(1, pzTarget, &pzGone) != 0)
                ST_THROW("ax_MergeShell");
        }
    }
}

} // namespace

int ax_MergeConnectedShellsInBody(AX_ELEMENT* pzBody)
{
    return KXU_GUARD_RC("ax_MergeConnectedShellsInBody", 99, [&] {
        int nShell = 0;
        AX_ELEMENT** apzShell = nullptr;
        if (ax_GetAllElement(pzBody, AX_LIST_BODY_SHELL, &nShell, &apzShell) != 0)
            ST_THROW("ax_GetAllElement");
        const std::vector<AX_ELEMENT*> vpzShell = st_Take(nShell, apzShell);
        // Only a body without shells stops here. A single shell goes through the walk and ends as
        // a group of one, which st_MergeGroups skips.
        if (vpzShell.empty())
            return 0;
        Connection zShells(vpzShell);
        if (ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_CheckShellConnection, 1,
                                reinterpret_cast<int64_t>(&zShells)) != 0)
            ST_THROW("ax_DoForAllWithData");
        st_MergeGroups(zShells.zSet);
        return 0;
    });
}

int ax_MergeConnectedShellsInVolume(AX_ELEMENT* pzVol)
{
    return KXU_GUARD_RC("ax_MergeConnectedShellsInVolume", 99, [&] {
        // A null volume raises this condition's text and comes back as 99.
        KXU_ASSERT(pzVol != 0);
        int nShell = 0;
        AX_ELEMENT** apzShell = nullptr;
        if (ax_GetVolAllShell(pzVol, &nShell, &apzShell) != 0)
            ST_THROW("ax_GetVolAllShell");
        const std::vector<AX_ELEMENT*> vpzShell = st_Take(nShell, apzShell);
        if (vpzShell.size() < 2)
            return 0;
        Connection zShells(vpzShell);
        int nEdge = 0;
        AX_ELEMENT** apzEdge = nullptr;
        if (ax_CollectAllEdgeInVolume(pzVol, &nEdge, &apzEdge) != 0)
            ST_THROW("ax_CollectAllEdgeInVolume");
        for (AX_ELEMENT* pzEdge : st_Take(nEdge, apzEdge))
            if (st_CheckShellConnection(pzEdge, reinterpret_cast<int64_t>(&zShells)) != 0) {
                // The visitor form has already turned the exception into a return code, so the
                // failure is logged for this caller and raised again to leave the loop before
                // anything is merged.
                ax_ErrorPushHere("ax_MergeConnectedShellsInVolume", 99, "st_CheckShellConnection");
                ST_THROW("st_CheckShellConnection");
            }
        st_MergeGroups(zShells.zSet);
        return 0;
    });
}
