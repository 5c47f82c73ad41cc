/*
 * Replaces a free-form surface by one that is simpler to extend, trying an analytic form first and
 * a non-rational approximation second. The kind of the surface decides whether anything is tried
 * at all. Both attempts end in the lambda take, which puts the result on the element or hands it
 * to the caller. The input geometry is only read until then, so each return before take leaves the
 * element as it was.
 */
#include "vuq_simplify/extension_bridge/ax_ModifySurface4Extension.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_apx/approximation/ax_ApproximateNbf.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_geometry/interface/query/analytic/gm_ApproximateGeneralSurf2Analytic.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"

#include <memory>

namespace {

// nfFreNbf wants the address of the pointer, so the deleter passes its own by-value copy.
struct StSurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};
using StSurfacePtr = std::unique_ptr<NF_SURFACE, StSurfaceFree>;

} // namespace

// Used twice below: on the input, where a free-form kind lets the work go on, and on the analytic
// candidate, where a free-form kind means it is rejected.
bool ax_IsFreeFormSurfaceKind(int iKind)
{
    return iKind == -1 || iKind == 0 || iKind == 6 || iKind == 7 || iKind == 9;
}

int ax_ModifySurface4Extension(const double adTol[3], AX_ELEMENT* pzSurface, int bApproxAnalytic, int bModify,
                               int* pbModified, NF_SURFACE** ppzOut)
{
    static const char* const acName = "ax_ModifySurface4Extension";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_CHECK(adTol != 0 && pzSurface != 0 && pbModified != 0);
        *pbModified = 0;
        // Cleared before the first step that can fail, so the caller finds null after an error
        // return or when nothing was made.
        if (ppzOut != nullptr)
            *ppzOut = nullptr;
        NF_SURFACE* pzGeometry = nullptr;
        if (ax_GetSurfGeometryPtr(pzSurface, &pzGeometry) != 0 || pzGeometry == nullptr)
            return ax_Fail(acName, 11, "ax_GetSurfGeometryPtr");
        int iKind = -1;
        if (ac_GetNbfType(pzGeometry, &iKind) != 0)
            return ax_Fail(acName, 12, "ac_GetNbfType");
        if (!ax_IsFreeFormSurfaceKind(iKind))
            return 0;

        // The new surface goes on the element or to the caller.
        auto take = [&](StSurfacePtr zNew, int iReplaceCode) {
            *pbModified = 1;
            // The new surface is released only when it goes to the caller. In the other cases zNew
            // still owns it and frees it when take returns, also after a failed replacement.
            if (bModify) {
                if (ax_ReplaceSurfaceGeometry(pzSurface, zNew.get()) != 0)
                    return ax_Fail(acName, iReplaceCode, "ax_ReplaceSurfaceGeometry");
            } else if (ppzOut != nullptr) {
                *ppzOut = zNew.release();
            }
            return 0;
        };

        if (bApproxAnalytic) {
            int bReplaced = 0;
            NF_SURFACE* pzApprox = nullptr;
            const int iRc = gm_ApproximateGeneralSurf2Analytic(adTol, pzGeometry, 0, &bReplaced, &pzApprox);
            // Takes ownership before the return code is looked at, so a surface that came with an
            // error is freed too.
            StSurfacePtr zApprox(pzApprox);
            if (iRc > 0)
                return ax_Fail(acName, 13, "gm_ApproximateGeneralSurf2Analytic");
            if (zApprox) {
                int iNewKind = -1;
                if (ac_GetNbfType(zApprox.get(), &iNewKind) != 0)
                    return ax_Fail(acName, 14, "ac_GetNbfType");
                // Only a truly analytic result is accepted. If the candidate is of kind 0, for
                // example, it is dropped and the rational test below goes on with the original
                // geometry.
                if (!ax_IsFreeFormSurfaceKind(iNewKind))
                    return take(std::move(zApprox), 21);
            }
        }

        int bRationalU = 0, bRationalV = 0;
        if (gm_CheckNbfRational(adTol, pzGeometry, &bRationalU, &bRationalV) != 0)
            return ax_Fail(acName, 22, "gm_CheckNbfRational");
        // Being rational in one direction is enough to go on; a surface that is rational in
        // neither is left alone.
        if (!bRationalU && !bRationalV)
            return 0;
        NF_SURFACE* pzPlain = nullptr;
        // A positive code is logged and cleared but still answers 0, because the original surface
        // remains usable; a failure of the analytic attempt, by contrast, ends with 13.
        const int iRc = mkApNb38(adTol, pzGeometry, &pzPlain);
        StSurfacePtr zPlain(pzPlain);
        if (iRc > 0) {
            ax_ErrorClear(acName, iRc, "mkApNb38", __FILE__, __LINE__);
            return 0;
        }
        // -1: no better surface than the rational one, so nothing changes.
        if (iRc < 0 || !zPlain)
            return 0;
        // The approximation takes over the kind read from the original, so an input of kind 7
        // still reports 7 afterwards.
        if (ac_SetNbfType(zPlain.get(), iKind) != 0)
            return ax_Fail(acName, 23, "ac_SetNbfType");
        return take(std::move(zPlain), 24);
    });
}
