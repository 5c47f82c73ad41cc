/*
 * Works through a snapshot of the current model's bodies, handing each to ax_SeparateWireFrame
 * with the same mode. Only a failure to read the body list reaches the caller; a failure on a
 * single body does not change the result.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_SeparateWireFrameAll.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/heal_helper/ax_SeparateWireFrame.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <vector>

int ax_SeparateWireFrameAll(int iMode)
{
    static const char* const NAME = "ax_SeparateWireFrameAll";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iRc = ax_GetModelAllBody(ax_GetModel(), &n, &ppz);
    std::vector<AX_ELEMENT*> vpzBody;
    if (iRc == 0 && ppz != nullptr && n > 0)
        vpzBody.assign(ppz, ppz + n);
    void* pv = ppz;
    // Freed before the result is examined, so the failing path releases the array too; the loop
    // needs only the copied pointers.
    ax_free(&pv);
    if (iRc != 0)
        return ax_Fail(NAME, 11, "ax_GetModelAllBody");
    // The bodies a separation makes are not in the snapshot.
    for (AX_ELEMENT* pzBody : vpzBody)
        if (const int iBodyRc =
                ax_SeparateWireFrame(static_cast<unsigned int>(iMode), reinterpret_cast<_AX_BODY*>(pzBody), nullptr))
            ax_ErrorClear(NAME, iBodyRc, "ax_SeparateWireFrame", __FILE__, __LINE__);
    return 0;
}
