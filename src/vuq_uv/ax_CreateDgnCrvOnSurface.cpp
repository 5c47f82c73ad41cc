#include "vuq_uv/ax_CreateDgnCrvOnSurface.h"

#include "vuq_uv/st_UvFaceGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/rep/KxmBrepTSurface.h"

int ax_CreateDgnCrvOnSurface(const double adTol[3], AX_ELEMENT* pTSur)
{
    static const char* const acName = "ax_CreateDgnCrvOnSurface";
    const mox::KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = st_uv::ObjectOf<mox::KxmBrepTSurface>(pTSur);
    if (adTol == nullptr || pzTSur.IsNull())
        return ax_Fail(acName, 1, "NULL pointer");
    const mox::KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
    const NF_SURFACE* pzNurbs = pzSurface.IsNull() ? nullptr : pzSurface->GetSurfaceForVuqInternalUse();
    if (pzNurbs == nullptr)
        return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
    if (pzNurbs->upolflg != 0 || pzNurbs->vpolflg != 0)
        return ax_Fail(acName, 3, "UV curves at poles cannot be made yet");
    return 0;
}
