/*
 * Follows the links from a face to its trimmed surface, surface element and NURBS record, stopping
 * at the first that is missing and returning that link's code.
 */
#include "vuq_element/brep_edit/create_delete/st_FaceSurface.h"

#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"

namespace vuq {

int st_FaceSurfaceOf(AX_ELEMENT* pzFace, NF_SURFACE** ppzSurface)
{
    *ppzSurface = nullptr;
    mox::KxmSmartPtr<mox::KxmBrepFace> pz = st_BrepOf<mox::KxmBrepFace>(pzFace);
    mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz.IsNull() ? nullptr : pz->GetTSurface();
    if (pzTSur.IsNull())
        return AX_FACE_NO_TSUR;
    mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
    if (pzSurface.IsNull())
        return AX_FACE_NO_SURFACE;
    *ppzSurface = const_cast<NF_SURFACE*>(pzSurface->GetSurfaceForVuqInternalUse());
    // The output was nulled at the start, so a nonzero return leaves null there, whichever link
    // failed.
    return *ppzSurface != nullptr ? 0 : static_cast<int>(AX_FACE_NO_GEOMETRY);
}

} // namespace vuq
