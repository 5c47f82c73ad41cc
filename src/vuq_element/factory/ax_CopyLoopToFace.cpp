/*
 * Rebuilds a loop inside a target face. An empty loop is added to the face first, then each
 * uv-curve of the source loop is copied and appended to it. The short form runs the same path and
 * drops the new loop's pointer.
 */
#include "vuq_element/factory/ax_CopyLoopToFace.h"

#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/element_ops/properties/ax_CopyUvc.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int ax_CopyLoopToFace2(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop, AX_ELEMENT** ppzNewLoop)
{
    static const char* const acName = "ax_CopyLoopToFace2";
    return KXU_GUARD_RC(acName, 99, [&] {
        int iMax = 0;
        if (ax_mxlpid2(&iMax) != 0)
            return ax_Fail(acName, 1, "ax_mxlpid2");
        AX_ELEMENT* pzNew = nullptr;
        // With a largest loop id of 7 the new loop gets 8.
        if (ax_addlop2(pzFace, iMax + 1, &pzNew) != 0)
            return ax_Fail(acName, 2, "ax_addlop2");
        if (pzNew == nullptr)
            return ax_Fail(acName, 3, "no loop");
        st_ElementArray zUvcs;
        if (ax_GetLoopAllUVc(pzLoop, zUvcs.Count(), zUvcs.Out()) != 0)
            return ax_Fail(acName, 4, "ax_GetLoopAllUVc");
        for (int i = 0; i < zUvcs.Size(); ++i) {
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_CopyUvc(zUvcs[i], &pzCopy) != 0 || pzCopy == nullptr)
                return ax_Fail(acName, 6, "no uvcrv");
            // Appending each copy before the next is made keeps the source's curve order.
            if (ax_atlpuv2(pzNew, pzCopy) != 0)
                return ax_Fail(acName, 7, "ax_atlpuv2");
        }
        // Written only once the copy is complete, so after a failure the caller's pointer is
        // unchanged.
        if (ppzNewLoop != nullptr)
            *ppzNewLoop = pzNew;
        return 0;
    });
}

int ax_CopyLoopToFace(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop)
{
    return ax_CopyLoopToFace2(pzFace, pzLoop, nullptr);
}
