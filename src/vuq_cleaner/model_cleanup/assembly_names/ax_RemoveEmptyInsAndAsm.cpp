/*
 * Clears the assembly structure of instances without content and assemblies without children.
 * st_RemoveEmptyBodyInsAndAsm sets the order: empty instances, then the empty bodies if asked for,
 * then repeated passes over one list of assemblies taken at the start. The passes share that list,
 * and a null slot marks an assembly that is already gone. The two public functions differ only in
 * whether the bodies are included.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_RemoveEmptyInsAndAsm.h"

#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_CheckAndRemoveEmptyBodyAll.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"
#include "vuq_element/element_ops/properties/ax_DeleteAssembly.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int st_RemoveEmptyInstance()
{
    static const char* const NAME = "st_RemoveEmptyInstance";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllAsmInst(&n, &ppz) != 0)
        return ax_Fail(NAME, 1, "ax_GetAllAsmInst");
    // The loop runs over a list taken beforehand, so deleting an instance does not disturb it.
    for (AX_ELEMENT* pzInstance : st_Take(n, ppz)) {
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        const int iRc = ax_GetInstanceContent(pzInstance, &ucType, &pzContent);
        if (iRc > 0)
            // A bad instance is not ours to delete.
            ax_ErrorClear(NAME, iRc, "ax_GetInstanceContent", __FILE__, __LINE__);
        // 0 means that there is content and a positive code was logged just above, so only a
        // negative code, an instance that places nothing, leads to the deletion.
        if (iRc >= 0)
            continue;
        if (ax_DeleteAssemblyInstance(&pzInstance) != 0)
            return ax_Fail(NAME, 11, "ax_DeleteAssemblyInstance");
    }
    return 0;
}

int st_RemoveEmptyAssembly(int nAssembly, AX_ELEMENT** apzAssembly, int* pbDone)
{
    static const char* const NAME = "st_RemoveEmptyAssembly";
    if (pbDone == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbDone = 0;
    int nRemoved = 0;
    for (int i = 0; i < nAssembly; ++i) {
        // A null slot is an assembly that an earlier pass removed.
        if (apzAssembly == nullptr || apzAssembly[i] == nullptr)
            continue;
        _AX_ASSEMBLY* pzAssembly = reinterpret_cast<_AX_ASSEMBLY*>(apzAssembly[i]);
        int nChild = 0;
        // Only the count is wanted, so no array is requested.
        if (ax_GetAssemblyChildInstance(pzAssembly, &nChild, nullptr) != 0)
            return ax_Fail(NAME, 1, "ax_GetAssemblyChildInstance");
        if (nChild != 0)
            continue;
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        if (ax_GetAssemblyTransformedInstance(pzAssembly, &n, &ppz) != 0)
            return ax_Fail(NAME, 2, "ax_GetAssemblyTransformedInstance");
        const std::vector<AX_ELEMENT*> vpzPlacing = st_Take(n, ppz);
        // The placing instances go before the assembly they refer to. Their removal may leave a
        // parent without children, which a later step or pass then finds.
        for (AX_ELEMENT* pzInstance : vpzPlacing)
            if (ax_DeleteAssemblyInstance(&pzInstance) != 0)
                return ax_Fail(NAME, 3, "ax_DeleteAssemblyInstance");
        if (ax_DeleteAssembly(&apzAssembly[i]) != 0)
            return ax_Fail(NAME, 4, "ax_DeleteAssembly");
        apzAssembly[i] = nullptr;
        // Only whether the sum is zero matters: it tells the caller that another pass could find
        // more.
        nRemoved += static_cast<int>(vpzPlacing.size()) + 1;
    }
    if (nAssembly <= 0 || nRemoved == 0)
        *pbDone = 1;
    return 0;
}

int st_RemoveEmptyBodyInsAndAsm(int bRemoveBodies, int iMode)
{
    static const char* const NAME = "st_RemoveEmptyBodyInsAndAsm";
    if (st_RemoveEmptyInstance() != 0)
        return ax_Fail(NAME, 31, "st_RemoveEmptyInstance");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllAssembly(&n, &ppz) != 0)
        return ax_Fail(NAME, 1, "ax_GetAllAssembly");
    std::vector<AX_ELEMENT*> vpzAssembly = st_Take(n, ppz);
    if (bRemoveBodies != 0 && ax_CheckAndRemoveEmptyBodyAll(iMode) != 0)
        return ax_Fail(NAME, 11, "ax_CheckAndRemoveEmptyBodyAll");
    const int nAssembly = static_cast<int>(vpzAssembly.size());
    // With Top holding Mid and Mid holding an empty Leaf, listed in that order, the first pass
    // removes Leaf, the second Mid and the third Top. Each pass before the last removes at least
    // one assembly, so as many passes as assemblies are enough.
    for (int iPass = 0; iPass < nAssembly; ++iPass) {
        int bDone = 0;
        if (st_RemoveEmptyAssembly(nAssembly, vpzAssembly.data(), &bDone) != 0)
            return ax_Fail(NAME, 21, "st_RemoveEmptyAssembly");
        if (bDone != 0)
            break;
    }
    return 0;
}

int ax_RemoveEmptyInsAndAsm()
{
    return st_RemoveEmptyBodyInsAndAsm(0, 0);
}

int ax_RemoveEmptyBody()
{
    return st_RemoveEmptyBodyInsAndAsm(1, 0);
}
