/*
 * Converts the attributes of one type in a body from V2 to V3, as a best effort: it lists them,
 * copies the list, frees the original and converts one by one. A null body returns 1, whereas a
 * failed listing or conversion is passed to ax_ErrorClear and the result stays 0.
 */
#include "vuq_element/conversion/ax_TerminatePreparedV2AttributeInBody.h"

#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

constexpr int AX_ATTR_EDGE_OF_GX_CONTINUOUS_FACES = 44;

} // namespace

int ax_TerminatePreparedV2AttributeInBody(_AX_BODY* pzBody)
{
    static const char* const acName = "ax_TerminatePreparedV2AttributeInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        if (const int iRc = ax_GetAllAttributeTypeOwner(reinterpret_cast<AX_ELEMENT*>(pzBody),
                                                        AX_ATTR_EDGE_OF_GX_CONTINUOUS_FACES, &n, &ppz)) {
            ax_ErrorClear(acName, iRc, "ax_GetAllAttributeTypeOwner", __FILE__, __LINE__);
            return 0;
        }
        // Converting deletes the attribute: work on a copy of the list.
        std::vector<AX_ELEMENT*> vpz;
        if (ppz != nullptr && n > 0)
            vpz.assign(ppz, ppz + n);
        // ax_free takes the address of a void pointer, hence the extra variable; ppz itself is not
        // reset and must not be used afterwards.
        void* pv = ppz;
        ax_free(&pv);
        for (AX_ELEMENT* pzAttr : vpz) {
            if (pzAttr == nullptr)
                continue;
            // The call gets the address of the loop's own copy, so a change to the pointer does
            // not reach vpz. A failure here does not keep the remaining attributes from being
            // converted.
            if (const int iRc = ax_ConvertEdgeOfGXContinuousFacesV2ToV3(&pzAttr))
                ax_ErrorClear(acName, iRc, "ax_ConvertEdgeOfGXContinuousFacesV2ToV3", __FILE__, __LINE__);
        }
        return 0;
    });
}
