/*
 * Marks a face when the analytic type of its surface differs from the original type kept for it,
 * and finds the face again from such a mark. Marking compares the stored type with the surface's
 * current one, and only when they differ creates the attribute and attaches it to the face. Both
 * functions run their body inside KXU_GUARD_RC, where a failing step throws with its own name and
 * the caller gets 99 in place of an exception.
 */
#include "vuq_element/element_ops/brep_records/ax_HandleFaceWithChangedSurfaceType.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/properties/ax_HandleOriginalSurfaceType.h"
#include "vuq_element/element_ops/brep_records/st_MarkAttribute.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <vector>

namespace {

// The original analytic type kept on the object-model face, -1 when none is.
int32_t st_GetFaceOriginalSurfaceType(AX_ELEMENT* pzFace)
{
    int bExist = 0;
    int32_t iType = -1;
    // Throws on failure, so it must be called inside the guard of an exported function.
    if (ax_GetFaceOriginalSurfaceType(pzFace, &bExist, &iType) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetFaceOriginalSurfaceType", __FILE__, __LINE__);
    return bExist != 0 ? iType : -1;
}

} // namespace

int ax_MarkFaceWithChangedSurfaceType(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_MarkFaceWithChangedSurfaceType", 99, [&] {
        // Tested inside the guard, so that a null face ends as a logged 99 like the other
        // failures.
        if (pzFace == nullptr)
            throw KxuRuntimeErrorWithMsg("pzFace != 0", __FILE__, __LINE__);
        const int32_t iOriginal = st_GetFaceOriginalSurfaceType(pzFace);
        // -1 is also what the helper returns when nothing is stored, so a stored -1 and a missing
        // type are treated alike: no mark and no error.
        if (iOriginal == 0 || iOriginal == -1)
            return 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetFaceSurfGeometryPtr", __FILE__, __LINE__);
        int iCurrent = 0;
        if (ac_GetNbfType(pzSurface, &iCurrent) != 0)
            throw KxuRuntimeErrorWithMsg("ac_GetNbfType", __FILE__, __LINE__);
        if (iCurrent == iOriginal)
            return 0;
        AX_ELEMENT* pzAttr = nullptr;
        // Reached only when the types differ, for example original 3 and current 1. Each outcome
        // other than None is turned into the name of the call that failed, which is the text of
        // the exception.
        switch (vuq::st_NewMark(pzFace, AX_ATTR_FACE_CHANGED_SURFACE_TYPE, false, &pzAttr)) {
        case vuq::st_NewMarkStep::None:
            break;
        case vuq::st_NewMarkStep::Body:
            throw KxuRuntimeErrorWithMsg("ax_GetElementBody", __FILE__, __LINE__);
        case vuq::st_NewMarkStep::MaxId:
            throw KxuRuntimeErrorWithMsg("ax_MaxAttrIdBody", __FILE__, __LINE__);
        default:
            throw KxuRuntimeErrorWithMsg("ax_CreateAttribute", __FILE__, __LINE__);
        }
        // The attribute already exists at this point, so a 99 from here does not mean that nothing
        // was created.
        if (ax_AttachAttribute(pzFace, pzAttr) != 0)
            throw KxuRuntimeErrorWithMsg("ax_AttachAttribute", __FILE__, __LINE__);
        return 0;
    });
}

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
        // One element was asked for, so index 0 exists once the switch is passed. The output is
        // written only after this check, and a refused attribute leaves *ppzFace as it was.
        if (viType[0] != AX_TYPE_FACE)
            throw KxuRuntimeErrorWithMsg("Illegal related element!", __FILE__, __LINE__);
        *ppzFace = vpzElement[0];
        return 0;
    });
}
