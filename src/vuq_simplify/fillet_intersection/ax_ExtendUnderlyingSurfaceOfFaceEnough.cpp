#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <memory>

namespace {

struct StSurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

} // namespace

int ax_ExtendUnderlyingSurfaceOfFaceEnough(const double adTol[3], AX_ELEMENT* pzFace, double dLength, int bTrim,
                                           int bAbsolute, int /*iMode*/, int /*bIgnoreFailure*/)
{
    static const char* const acName = "ax_ExtendUnderlyingSurfaceOfFaceEnough";
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The extension relative to the face's size and the one trimmed to the
    // face first come with the fillet intersection curves.
    if (bTrim != 0 || bAbsolute != 1)
        return AX_NOT_AVAILABLE(acName);
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceTSur");
        AX_ELEMENT* pzSurface = nullptr;
        NF_SURFACE* pzGeometry = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
            ax_GetSurfGeometryPtr(pzSurface, &pzGeometry) != 0 || pzGeometry == nullptr)
            return ax_Fail(acName, 12, "ax_GetTSurSurface");
        NF_SURFACE* pzCopy = nullptr;
        if (nfCpyNbf(pzGeometry, &pzCopy) != 0 || pzCopy == nullptr)
            return ax_Fail(acName, 13, "nfCpyNbf");
        std::unique_ptr<NF_SURFACE, StSurfaceFree> pzExtended(pzCopy);
        int bExtended = 0, bOk = 0;
        NF_SURFACE* pzWork = pzExtended.release();
        const int iRc = gm_ExtendNbfAllDirection(&pzWork, dLength, &bExtended, &bOk);
        pzExtended.reset(pzWork);
        if (iRc != 0 || bExtended == 0 || bOk == 0)
            return ax_Fail(acName, 13, "gm_ExtendNbfAllDirection");
        if (ax_ReplaceSurfaceGeometry(pzSurface, pzExtended.get()) != 0)
            return ax_Fail(acName, 21, "ax_ReplaceSurfaceGeometry");
        if (ax_SetFaceTrimStatus(pzFace, 0) != 0)
            return ax_Fail(acName, 22, "ax_SetFaceTrimStatus");
        return 0;
    });
}
