/*
 * Computes an enlarged surface for a face and swaps it in for the geometry the face lies on.
 * Control runs one way: extend, walk from the face through its trimmed surface to the surface
 * element, replace the geometry there, then mark the face untrimmed. Each step returns its own
 * code on failure, and the short overload only supplies fixed flags.
 */
#include "vuq_simplify/fillet_intersection/ax_ExtendUnderlyingSurfaceOfFaceEnough.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_simplify/extension_bridge/sp_ExtendSurfaceOutOfEdges.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <memory>

namespace {

// The free function takes the address of the pointer, so it needs this wrapper to serve as a
// unique_ptr deleter.
struct StSurfaceFree {
    void operator()(NF_SURFACE* p) const { nfFreNbf(&p); }
};

} // namespace

int ax_ExtendUnderlyingSurfaceOfFaceEnough(const double adTol[3], AX_ELEMENT* pzFace, double dLength, int bTrim,
                                           int bAbsolute, int iMode, int bIgnoreFailure)
{
    static const char* const acName = "ax_ExtendUnderlyingSurfaceOfFaceEnough";
    if (adTol == nullptr || pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        // The extension is computed first so that a refusal leaves the
        // geometry under the face as it was.
        NF_SURFACE* pzOut = nullptr;
        // iMode goes before bTrim and bAbsolute here, unlike in this function's own parameters;
        // all are ints, so a swap would compile unnoticed.
        const int iRc = sp_CalculateExtexndedSurfaceOfFace2(adTol, pzFace, dLength, iMode, bTrim, bAbsolute,
                                                            bIgnoreFailure, &pzOut);
        // Owned before the result is checked, so a surface handed back along with an error code is
        // freed too.
        std::unique_ptr<NF_SURFACE, StSurfaceFree> pzExtended(pzOut);
        if (iRc != 0 || pzExtended == nullptr)
            return ax_Fail(acName, 13, "sp_CalculateExtexndedSurfaceOfFace");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceTSur");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 12, "ax_GetTSurSurface");
        // get() keeps ownership here, so the extension is freed when the lambda returns, after
        // success as well.
        if (ax_ReplaceSurfaceGeometry(pzSurface, pzExtended.get()) != 0)
            return ax_Fail(acName, 21, "ax_ReplaceSurfaceGeometry");
        // Comes last, so that a failed replacement (21) leaves the trim status untouched.
        if (ax_SetFaceTrimStatus(pzFace, 0) != 0)
            return ax_Fail(acName, 22, "ax_SetFaceTrimStatus");
        return 0;
    });
}

int ax_ExtendUnderlyingSurfaceOfFaceEnough(const double adTol[3], AX_ELEMENT* pzFace, double dLength)
{
    // Seven arguments select the other overload, so this does not recurse.
    return ax_ExtendUnderlyingSurfaceOfFaceEnough(adTol, pzFace, dLength, 1, 0, 1, 1);
}
