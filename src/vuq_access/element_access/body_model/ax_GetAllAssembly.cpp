/*
 * Walks down the child instances and gathers assemblies in a table, while a path holds the
 * assemblies between the start and the current one. The model-wide getter passes
 * st_CollectTopAssembly to a shared helper as its callback; the getter for one assembly handles
 * the first level itself. Both rely on the recursive st_CollectAssembly, which expects its
 * assembly to be on the path already, so callers enter it before the call and leave it afterwards.
 */
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/st_ElementTable.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <vector>

using st_access::AssemblyPath;
using st_access::ElementTable;

namespace {

using ST_COLLECT = st_access::AssemblyWalk;

// Appends the assembly and its direct child assemblies, then descends into
// each of those; a child assembly lands twice and the de-duplication drops
// the repeat. 1 children, 2 growth, 3 content, 5 the walk below (an
// assembly that contains itself included).
int st_CollectAssembly(AX_ELEMENT* pzAssembly, ST_COLLECT* pzCollect)
{
    static const char* const acName = "st_CollectAssembly";
    ElementTable& zTable = *pzCollect->pzTable;
    int nChild = 0;
    st_access::ElementArray zChildren;
    if (ax_GetAssemblyChildInstance(static_cast<_AX_ASSEMBLY*>(pzAssembly), &nChild, zChildren.Address()) != 0)
        return ax_Fail(acName, 1, "ax_GetAssemblyChildInstance");
    // Append reports nothing back here, so the room is made first. nChild is an upper bound
    // because bodies are skipped: two placements of an assembly and one of a body reserve 4 and
    // append 3.
    if (!zTable.Reserve(nChild + 1))
        return ax_Fail(acName, 2, "st_ReallocAssmTable");
    zTable.Append(pzAssembly);
    // Holds the children back so that siblings come before grandchildren. If Top places A and B,
    // and A places C, the table gets Top, A, B, A, C, C, B, which reduces to Top, A, B, C.
    std::vector<AX_ELEMENT*> vpzChild;
    for (int i = 0; i < nChild; ++i) {
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        const int iRc = ax_GetInstanceContent(zChildren.At(i), &ucType, &pzContent);
        // Only a positive code ends the walk; an instance with a negative one is passed over.
        if (iRc > 0)
            return ax_Fail(acName, 3, "ax_GetContent");
        if (iRc == 0 && ucType == AX_TYPE_ASSEMBLY) {
            zTable.Append(pzContent);
            vpzChild.push_back(pzContent);
        }
    }
    for (AX_ELEMENT* pzChild : vpzChild) {
        if (!pzCollect->pzPath->Enter(pzChild))
            return ax_Fail(acName, 5, "Assembly contains itself");
        const int iRc = st_CollectAssembly(pzChild, pzCollect);
        // Leaving before the result is tested keeps the path balanced on failure too, and lets the
        // same assembly be entered again as a later sibling.
        pzCollect->pzPath->Leave();
        if (iRc != 0)
            return ax_Fail(acName, 5, "st_CollectAssembly");
    }
    return 0;
}

int st_CollectTopAssembly(AX_ELEMENT* pzAssembly, int64_t lData)
{
    ST_COLLECT* pzCollect = reinterpret_cast<ST_COLLECT*>(lData);
    if (!pzCollect->pzPath->Enter(pzAssembly))
        return ax_Fail("st_CollectAssembly", 5, "Assembly contains itself");
    const int iRc = st_CollectAssembly(pzAssembly, pzCollect);
    pzCollect->pzPath->Leave();
    return iRc;
}

} // namespace

int ax_GetAllAssembly(int* pnAssembly, AX_ELEMENT*** pppAssembly)
{
    static const char* const acName = "ax_GetAllAssembly";
    if (pnAssembly == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    *pnAssembly = 0;
    return st_access::CollectOverModelAssemblies(acName, st_CollectTopAssembly, pnAssembly, pppAssembly);
}

int ax_GetAllDescendantAssembly(AX_ELEMENT* pzAssembly, int* pnAssembly, AX_ELEMENT*** pppAssembly)
{
    static const char* const acName = "ax_GetAllDescendantAssembly";
    if (pnAssembly == nullptr)
        return ax_Fail(acName, 1, "invalid pointer");
    *pnAssembly = 0;
    ElementTable zTable;
    if (!zTable.Allocate())
        return ax_Fail(acName, 2, "ax_calloc");
    int nChild = 0;
    st_access::ElementArray zChildren;
    if (ax_GetAssemblyChildInstance(static_cast<_AX_ASSEMBLY*>(pzAssembly), &nChild, zChildren.Address()) != 0)
        return ax_Fail(acName, 3, "ax_GetAssemblyChildInstance");
    AssemblyPath zPath;
    // The start goes on the path but not into the table, so a descendant that leads back to it is
    // refused.
    zPath.Enter(pzAssembly);
    ST_COLLECT zCollect{&zTable, &zPath};
    // Each child is descended at once, not after its siblings: with children A and B, and C below
    // A, the result is A, C, B.
    for (int i = 0; i < nChild; ++i) {
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        const int iRc = ax_GetInstanceContent(zChildren.At(i), &ucType, &pzContent);
        if (iRc > 0)
            return ax_Fail(acName, 4, "ax_GetContent");
        if (iRc != 0 || ucType != AX_TYPE_ASSEMBLY)
            continue;
        if (!zPath.Enter(pzContent))
            return ax_Fail(acName, 5, "st_CollectAssembly");
        const int iCollected = st_CollectAssembly(pzContent, &zCollect);
        zPath.Leave();
        if (iCollected != 0)
            return ax_Fail(acName, 5, "st_CollectAssembly");
    }
    // Must precede the count, which would otherwise include the repeats.
    if (!zTable.AvoidDuplicate())
        return ax_Fail(acName, 6, "st_AvoidDuplicateTable");
    *pnAssembly = zTable.Count();
    zTable.HandOut(pppAssembly);
    return 0;
}
