/*
 * Gives a face's underlying surface an analytic description fitted within a tolerance, so that its
 * form and axis can be read afterwards. The geometry is reached through the face's trimmed
 * surface, a separate analytic surface is fitted to it, and the result is either swapped in for
 * the geometry or copied onto it as annotations, as an environment variable decides. Callers have
 * three outcomes to tell apart: 0 for done or nothing to do, negative for a surface to pass over,
 * positive for an error.
 */
#include "vuq_simplify/boss_rib/recognition/sp_ApproximateFaceBaseSurfIntoAnalytic.h"

#include "vuq_simplify/boss_rib/recognition/st_BossAxisGeometry.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/sf/sf_boundary.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cstdlib>
#include <memory>

namespace {

// nfFreNbf takes the address of a pointer and so works on this by-value copy; unique_ptr does not
// call the deleter for null.
struct StNbfFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

} // namespace

bool sp_IsReplaceGeomInCalcAnalytic()
{
    // An unset variable ends the test before mog_atoi is reached. The value 1 gives true; 0 gives
    // false, the same as unset.
    const char* const acValue = std::getenv(QRV_REPLACE_GEOM_IN_CALC_ANALYTIC);
    return acValue != nullptr && mog_atoi(acValue) != 0;
}

int sp_ApproximateFaceBaseSurfIntoAnalytic(const double adTol[3], double dTol, AX_ELEMENT* pzFace,
                                           int bTorusAsGeneral, int bMode31, int* pbChanged)
{
    static const char* const acName = "sp_ApproximateFaceBaseSurfIntoAnalytic";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Cleared before any check can fail and set to 1 only after the last install step, so 1
        // comes only together with a return of 0.
        if (pbChanged != nullptr)
            *pbChanged = 0;
        KXU_CHECK(adTol != nullptr);
        KXU_CHECK(pzFace != nullptr);
        // The geometry hangs on the surface element, not on the face, so what is installed below
        // also shows on other faces that share this surface.
        AX_ELEMENT *pzTSur = nullptr, *pzSurface = nullptr;
        NF_SURFACE* pzGeometry = nullptr;
        KXU_CALL(acName, "ax_GetFaceTSur", ax_GetFaceTSur(pzFace, &pzTSur));
        KXU_CALL(acName, "ax_GetTSurSurface", ax_GetTSurSurface(pzTSur, &pzSurface));
        KXU_CALL(acName, "ax_GetSurfGeometryPtr", ax_GetSurfGeometryPtr(pzSurface, &pzGeometry));
        KXU_CHECK(pzGeometry != nullptr);
        NF_SURFACE* pzFound = nullptr;
        KXU_CALL(acName, "st_ApproximateSurfaceIntoAnalytic",
                 vuq_private_sp_CheckBoss_cpp::st_ApproximateSurfaceIntoAnalytic(adTol, dTol, pzGeometry, bTorusAsGeneral, bMode31, &pzFound));
        const std::unique_ptr<NF_SURFACE, StNbfFree> pzApx(pzFound);
        // When no fitted surface came back, the face's own geometry is tried. If that succeeds the
        // function ends with 0 and *pbChanged still 0, because nothing was installed from a fit.
        if (gm_AttachAnalyticSurface(adTol, pzApx ? pzApx.get() : pzGeometry) != 0) {
            KXU_CALL(acName, "ac_SetNbfType", ac_SetNbfType(pzGeometry, 0));
            ax_Warn(acName, 0, "gm_AttachAnalyticSurface");
            return -1;
        }
        if (!pzApx)
            return 0;
        if (sp_IsReplaceGeomInCalcAnalytic()) {
            KXU_CALL(acName, "ax_ReplaceSurfaceGeometry", ax_ReplaceSurfaceGeometry(pzSurface, pzApx.get()));
        } else {
            int iType = 0, iRotation = 0, iNormal = 0;
            KXU_CALL(acName, "ac_GetNbfType", ac_GetNbfType(pzApx.get(), &iType));
            KXU_CALL(acName, "ac_SetNbfType", ac_SetNbfType(pzGeometry, iType));
            KXU_CALL(acName, "ac_GetNbfRotationParam", ac_GetNbfRotationParam(pzApx.get(), &iRotation));
            KXU_CALL(acName, "ac_SetNbfRotationParam", ac_SetNbfRotationParam(pzGeometry, iRotation));
            KXU_CALL(acName, "ac_GetNbfNormalDirection", ac_GetNbfNormalDirection(pzApx.get(), &iNormal));
            KXU_CALL(acName, "ac_SetNbfNormalDirection", ac_SetNbfNormalDirection(pzGeometry, iNormal));
            int32_t iFormType = 0;
            int bExist = 0;
            void* pForm = nullptr;
            KXU_CALL(acName, "nfGetGeo", nfGetGeo(pzApx.get(), &iFormType, &bExist, &pForm));
            // The record fetched from the fit is freed here only when the update fails, and before
            // the throw, since nothing after it would run.
            const int iRc = ac_UpdateNbfAnalytic(pzGeometry, pForm);
            if (iRc != 0) {
                nfFreGeo(&pForm);
                KxuThrowCallFailure(acName, iRc, "ac_UpdateNbfAnalytic", __FILE__, __LINE__);
            }
        }
        if (pbChanged != nullptr)
            *pbChanged = 1;
        return 0;
    });
}
