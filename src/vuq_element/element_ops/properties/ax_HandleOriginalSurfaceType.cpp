/*
 * Keeps one integer property on the object-model face behind an element handle, with calls to
 * read, write, remove and derive it. Each call runs in a guard that turns a thrown failure into
 * 99, and each gets at the property through st_GetBrepFace, which checks the element type before
 * casting. The deriving call reads the type code from the surface geometry and stores it through
 * the public setter.
 */
#include "vuq_element/element_ops/properties/ax_HandleOriginalSurfaceType.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

namespace {

const char* const ST_KEY = "$OriginalSurfaceType";

// The type check has to come before the cast, so that a handle of another kind fails with its own
// message and not at the null check after the cast.
mox::KxmSmartPtr<mox::KxmBrepFace> st_GetBrepFace(AX_ELEMENT* pzFace)
{
    char cType = 0;
    if (ax_GetElementType(pzFace, &cType) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
    // Plain char may be signed: a code of 200 would read back as -56 and never match, hence the
    // cast to unsigned.
    if (static_cast<unsigned char>(cType) != AX_TYPE_FACE)
        throw KxuRuntimeError("element type is not appropriate", __FILE__, __LINE__);
    const mox::KxmSmartPtr<mox::KxmBrepFace> pzMoxFace = vuq::KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepFace>(pzFace);
    KXU_ASSERT(!pzMoxFace.IsNull());
    return pzMoxFace;
}

} // namespace

int ax_GetFaceOriginalSurfaceType(AX_ELEMENT* pzFace, int* pbExist, int32_t* peSurfType)
{
    return KXU_GUARD_RC("ax_GetFaceOriginalSurfaceType", 99, [&] {
        KXU_ASSERT(pzFace != 0);
        KXU_ASSERT(pbExist != 0);
        KXU_ASSERT(peSurfType != 0);
        *pbExist = 0;
        *peSurfType = -1;
        // The outputs already hold 0 and -1 here, so a handle that is not a face leaves them that
        // way along with the 99. A face without the property is a success.
        int32_t iType = -1;
        if (st_GetBrepFace(pzFace)->GetIntegerProperty(ST_KEY, &iType)) {
            *pbExist = 1;
            *peSurfType = iType;
        }
        return 0;
    });
}

int ax_SetFaceOriginalSurfaceType(AX_ELEMENT* pzFace, int32_t eSurfType)
{
    return KXU_GUARD_RC("ax_SetFaceOriginalSurfaceType", 99, [&] {
        KXU_ASSERT(pzFace != 0);
        // The code is written unchecked; leaving out 0 and -1 is done in
        // ax_StoreOriginalSurfaceTypeForFace.
        st_GetBrepFace(pzFace)->SetIntegerProperty(ST_KEY, eSurfType);
        return 0;
    });
}

int ax_RemoveFaceOriginalSurfaceType(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_RemoveFaceOriginalSurfaceType", 99, [&] {
        KXU_ASSERT(pzFace != 0);
        const mox::KxmSmartPtr<mox::KxmBrepFace> pzMoxFace = st_GetBrepFace(pzFace);
        int32_t iType = -1;
        // Reading serves only to learn whether the property exists; the value is dropped. Without
        // one the call still returns 0.
        if (pzMoxFace->GetIntegerProperty(ST_KEY, &iType))
            pzMoxFace->RemoveProperty(ST_KEY);
        return 0;
    });
}

int ax_StoreOriginalSurfaceTypeForFace(AX_ELEMENT* pzFace)
{
    return KXU_GUARD_RC("ax_StoreOriginalSurfaceTypeForFace", 99, [&] {
        KXU_ASSERT(pzFace != 0);
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_GetFaceSurfGeometryPtr", __FILE__, __LINE__);
        int iType = -1;
        if (ac_GetNbfType(pzSurface, &iType) != 0)
            throw KxuRuntimeErrorWithMsg("ac_GetNbfType", __FILE__, __LINE__);
        // Nothing is written in this case, and a code stored by an earlier call stays on the face.
        if (iType == 0 || iType == -1)
            return 0;
        if (ax_SetFaceOriginalSurfaceType(pzFace, iType) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetFaceOriginalSurfaceType", __FILE__, __LINE__);
        return 0;
    });
}
