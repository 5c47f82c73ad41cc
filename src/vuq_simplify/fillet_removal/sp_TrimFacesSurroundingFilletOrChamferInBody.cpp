/*
 * Looks up each id in the body and trims the surface of the face it finds. Neither a failed
 * look-up nor a failed trim stops the loop or changes the zero result; only an exception caught by
 * the guard gives 99.
 */
#include "vuq_simplify/fillet_removal/sp_TrimFacesSurroundingFilletOrChamferInBody.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

int sp_TrimFacesSurroundingFilletOrChamferInBody(_AX_BODY* pzBody, const std::set<int32_t>& setFaceId)
{
    static const char* const acName = "sp_TrimFacesSurroundingFilletOrChamferInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        for (const int32_t iId : setFaceId) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            if (ax_trmsrf2(pzFace, 0) != 0)
                ax_Warn(acName, 11, "ax_trmsrf2");
        }
        return 0;
    });
}
