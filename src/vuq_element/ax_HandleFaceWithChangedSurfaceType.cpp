#include "vuq_element/ax_HandleFaceWithChangedSurfaceType.h"

#include "vuq_element/st_MarkAttribute.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

int ax_GetInfoFaceWithChangedSurfaceType(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("ax_GetInfoFaceWithChangedSurfaceType", 99, [&] {
        KXU_ASSERT(ppzFace != 0);
        std::vector<AX_ELEMENT*> vpzElement;
        std::vector<int> viType;
        switch (vuq::st_ReadMarkElements(pzAttr, AX_ATTR_FACE_CHANGED_SURFACE_TYPE, 1, &vpzElement, &viType)) {
        case vuq::st_MarkStep::None:
            break;
        case vuq::st_MarkStep::Type:
            throw KxuRuntimeErrorWithMsg("ax_GetAttrType", __FILE__, __LINE__);
        case vuq::st_MarkStep::WrongType:
            throw KxuRuntimeErrorWithMsg("Illegal attribute type!", __FILE__, __LINE__);
        case vuq::st_MarkStep::Related:
            throw KxuRuntimeErrorWithMsg("ax_GetAttrRelatedElement", __FILE__, __LINE__);
        default:
            throw KxuRuntimeErrorWithMsg("Illegal related element!", __FILE__, __LINE__);
        }
        if (viType[0] != AX_TYPE_FACE)
            throw KxuRuntimeErrorWithMsg("Illegal related element!", __FILE__, __LINE__);
        *ppzFace = vpzElement[0];
        return 0;
    });
}
