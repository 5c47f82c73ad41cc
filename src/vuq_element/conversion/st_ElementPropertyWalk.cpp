/*
 * Runs the caller's converters over the current model, then its assemblies, assembly instances and
 * bodies. Each list is copied into a vector and its kernel block freed before the first converter
 * for that kind runs. A failed listing or conversion is logged and the walk goes on, so a result
 * of 0 does not mean that every element was converted.
 */
#include "vuq_element/conversion/st_ElementPropertyWalk.h"

#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// A list read by one of the list functions, as a vector; empty (and
// recorded) when it cannot be read.
template <class F>
std::vector<AX_ELEMENT*> ReadList(const char* acName, const char* acCallee, F&& fnRead)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (const int iRc = fnRead(&n, &ppz)) {
        ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
    } else if (ppz != nullptr) {
        for (int i = 0; i < n; ++i)
            if (ppz[i] != nullptr)
                v.push_back(ppz[i]);
    }
    // Reached after a failed read as well, so a block that came with an error code is also freed.
    void* pv = ppz;
    ax_free(&pv);
    return v;
}

void ConvertEach(const char* acName, const std::vector<AX_ELEMENT*>& vpz, int (*pf)(AX_ELEMENT*), const char* acCallee)
{
    for (AX_ELEMENT* pz : vpz)
        if (const int iRc = pf(pz))
            ax_ErrorClear(acName, iRc, acCallee, __FILE__, __LINE__);
}

} // namespace

int st_WalkElementProperties(const char* acName, const st_ElementPropertyConverters& z)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (const int iRc = z.pfModel(reinterpret_cast<AX_ELEMENT*>(pzModel)))
            ax_ErrorClear(acName, iRc, z.acModel, __FILE__, __LINE__);
        // The list is an argument, so it is read just before its own conversion starts: assemblies
        // are listed after the model's converter has run, and instances after the assemblies are
        // done.
        ConvertEach(acName, ReadList(acName, "ax_GetAllAssembly", ax_GetAllAssembly), z.pfAssembly, z.acAssembly);
        ConvertEach(acName, ReadList(acName, "ax_GetAllAsmInst", ax_GetAllAsmInst), z.pfAsmInst, z.acAsmInst);
        // The lambda supplies the model, since ReadList passes its reader only the count and the
        // array.
        ConvertEach(acName,
                    ReadList(acName, "ax_GetModelAllBody",
                             [&](int* pn, AX_ELEMENT*** pppz) { return ax_GetModelAllBody(pzModel, pn, pppz); }),
                    z.pfBody, z.acBody);
        return 0;
    });
}
