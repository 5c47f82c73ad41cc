/*
 * Empties every preview facet slot of a body, without consulting the stored facet count, and
 * resets that count only after the last slot.
 */
#include "vuq_access/element_access/body_model/ax_FreePreviewInBody.h"

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

int ax_FreePreviewInBody(_AX_BODY* pzBody)
{
    return KXU_GUARD_RC("ax_FreePreviewInBody", 99, [&] {
        for (int i = 0; i < AX_BODY_PREVIEW_FACET_NUM; ++i) {
            void* pFacet = nullptr;
            if (ax_GetBodyPreviewFacet(pzBody, i, &pFacet) != 0) {
                ax_ErrorPush("ax_FreePreviewInBody", 5, "ax_GetBodyPreviewFacet", __FILE__, __LINE__);
                return 5;
            }
            ax_free(&pFacet);
            // The block was freed through a local copy, so the slot is cleared at once; otherwise
            // a failure at a later slot would leave this one pointing to freed memory.
            ax_SetBodyPreviewFacet(pzBody, i, nullptr);
        }
        if (ax_SetBodyPreviewFacetNum(pzBody, 0) != 0) {
            ax_ErrorPush("ax_FreePreviewInBody", 15, "ax_SetBodyPreviewFacetNum", __FILE__, __LINE__);
            return 15;
        }
        return 0;
    });
}
