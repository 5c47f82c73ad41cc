/*
 * Gathers assembly instances into one table, driven by CollectOverModelAssemblies, which calls
 * st_CollectAssemblyInstance for the model's assemblies. Each call adds the instances that place
 * the assembly, then its children and those below them. Table and path travel together in the walk
 * state. A nested assembly is reached from the list and from its parents, so an instance can be
 * appended repeatedly before the result holds it once.
 */
#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/st_ElementTable.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

using st_access::ElementTable;

namespace {

using ST_COLLECT = st_access::AssemblyWalk;

// The instances that place the assembly. 1 the list, 2 growth.
int st_CollectTopInstances(_AX_ASSEMBLY* pzAssembly, ElementTable* pzTable)
{
    static const char* const acName = "st_CollectTopInstances";
    int nInstance = 0;
    st_access::ElementArray zInstances;
    if (ax_GetAssemblyTransformedInstance(pzAssembly, &nInstance, zInstances.Address()) != 0)
        return ax_Fail(acName, 1, "ax_GetAssemblyInstance");
    // Reserving before the loop means that failed growth leaves none of this list's instances
    // appended.
    if (!pzTable->Reserve(nInstance))
        return ax_Fail(acName, 2, "st_ReallocInstTable");
    for (int i = 0; i < nInstance; ++i)
        pzTable->Append(zInstances.At(i));
    return 0;
}

// The child instances, then depth first those below each child assembly. 1
// the list, 2 growth, 3 content, 4 the walk below (an assembly that
// contains itself included).
int st_CollectChildInstances(_AX_ASSEMBLY* pzAssembly, ST_COLLECT* pzCollect)
{
    static const char* const acName = "st_CollectChildInstances";
    int nChild = 0;
    st_access::ElementArray zChildren;
    if (ax_GetAssemblyChildInstance(pzAssembly, &nChild, zChildren.Address()) != 0)
        return ax_Fail(acName, 1, "ax_GetAssemblyChild");
    if (!pzCollect->pzTable->Reserve(nChild))
        return ax_Fail(acName, 2, "st_ReallocInstTable");
    // All direct children go in before any descent: if x places B, y places C and B holds z, the
    // order is x, y, z.
    for (int i = 0; i < nChild; ++i)
        pzCollect->pzTable->Append(zChildren.At(i));
    for (int i = 0; i < nChild; ++i) {
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        const int iRc = ax_GetInstanceContent(zChildren.At(i), &ucType, &pzContent);
        // Only a positive code is a failure; a negative one skips the instance, as does content
        // that is not an assembly.
        if (iRc > 0)
            return ax_Fail(acName, 3, "ax_GetContent");
        if (iRc != 0 || ucType != AX_TYPE_ASSEMBLY)
            continue;
        // The path holds the assemblies between the start and this one, so A holding B holding A
        // stops here instead of recursing without end.
        if (!pzCollect->pzPath->Enter(pzContent))
            return ax_Fail(acName, 4, "Assembly contains itself");
        const int iBelow = st_CollectChildInstances(static_cast<_AX_ASSEMBLY*>(pzContent), pzCollect);
        // Leaving before the result is checked keeps the path balanced on failure too, and lets a
        // sibling place the same assembly again.
        pzCollect->pzPath->Leave();
        if (iBelow != 0)
            return ax_Fail(acName, 4, "st_CollectChildInstances");
    }
    return 0;
}

int st_CollectAssemblyInstance(AX_ELEMENT* pzElement, int64_t lData)
{
    static const char* const acName = "st_CollectAssemblyInstance";
    ST_COLLECT* pzCollect = reinterpret_cast<ST_COLLECT*>(lData);
    _AX_ASSEMBLY* pzAssembly = static_cast<_AX_ASSEMBLY*>(pzElement);
    if (st_CollectTopInstances(pzAssembly, pzCollect->pzTable) != 0)
        return ax_Fail(acName, 1, "st_CollectTopInstances");
    // The starting assembly is entered as well, so a descendant that places it again is caught.
    if (!pzCollect->pzPath->Enter(pzElement))
        return ax_Fail(acName, 2, "Assembly contains itself");
    const int iRc = st_CollectChildInstances(pzAssembly, pzCollect);
    pzCollect->pzPath->Leave();
    if (iRc != 0)
        return ax_Fail(acName, 2, "st_CollectChildInstances");
    return 0;
}

} // namespace

int ax_GetAllAsmInst(int* pnInstance, AX_ELEMENT*** pppInstance)
{
    return st_access::CollectOverModelAssemblies("ax_GetAllAsmInst", st_CollectAssemblyInstance, pnInstance,
                                                 pppInstance);
}
