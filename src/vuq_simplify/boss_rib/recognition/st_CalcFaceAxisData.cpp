/*
 * Derives the axis of a face from its surface, provided the surface can be given an analytic form
 * of one of the listed types. The work is done on an analytic approximation if one is asked for
 * and found, otherwise on the face's own surface. The axis is then widened or narrowed to the
 * face's range and handed out.
 */
#include "vuq_simplify/boss_rib/recognition/st_CalcFaceAxisData.h"

#include "vuq_simplify/boss_rib/recognition/st_BossAxisGeometry.h"
#include "vuq_simplify/boss_rib/recognition/st_BossCheckError.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <memory>

namespace vuq_private_sp_CheckBoss_cpp {

namespace {

// The release call wants the address of a pointer, so the deleter passes that of its own
// parameter.
struct st_NbfFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

} // namespace

int st_CalcFaceAxisData(const double adTol[3], double dTol, AX_ELEMENT* pzFace, bool bApproximate, int nType,
                        const int* aiType, st_AxisData* pzAxisData)
{
    static const char* const acName = "st_CalcFaceAxisData";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzAxisData);
        NF_SURFACE* pzSurface = nullptr;
        ST_BOSS_CALL("ax_GetFaceTSur", ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface));
        KXU_CHECK(pzSurface != nullptr);
        // Owns the approximation until the axis has been read from it; the face's own surface is
        // never put in here.
        std::unique_ptr<NF_SURFACE, st_NbfFree> pzApx;
        if (bApproximate) {
            NF_SURFACE* pzFound = nullptr;
            ST_BOSS_CALL("st_ApproximateSurfaceIntoAnalytic",
                         st_ApproximateSurfaceIntoAnalytic(adTol, dTol, pzSurface, 0, 0, &pzFound));
            pzApx.reset(pzFound);
        }
        // The face's own surface keeps what is attached here; the volume's
        // guard gives it back after recognition.
        NF_SURFACE* pzWork = pzApx ? pzApx.get() : pzSurface;
        // A surface without analytic form is an ordinary -1 with a warning, not an error record.
        // Its type is set back to 0 before leaving.
        if (gm_AttachAnalyticSurface(adTol, pzWork) != 0) {
            ST_BOSS_CALL("ac_SetNbfType", ac_SetNbfType(pzWork, 0));
            ax_Warn(acName, 0, "gm_AttachAnalyticSurface");
            return -1;
        }
        int iType = 0;
        ST_BOSS_CALL("ac_GetNbfType", ac_GetNbfType(pzWork, &iType));
        bool bListed = false;
        for (int i = 0; i < nType && aiType != nullptr; ++i)
            bListed = bListed || aiType[i] == iType;
        // With a null or empty type list nothing is listed, so every face ends here.
        if (!bListed)
            return -1;
        // Built in a local first, so the caller's axis stays unchanged when an earlier step
        // returns or fails.
        st_AxisData zAxis(pzWork);
        zAxis.UpdateFaceRange(pzFace);
        *pzAxisData = zAxis;
        return 0;
    });
}

} // namespace vuq_private_sp_CheckBoss_cpp
