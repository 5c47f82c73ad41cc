/*
 * Walks the trimmed surfaces of a body, or of the loaded bodies in turn, and hands them to the
 * crease approximation together with one shared settings record.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_ApproximateCreasedSurfaceAll.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/surface_approximation/ax_ApproximateSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

constexpr double CREASE_ANGLE_TOL = 0.08594366926962349;
constexpr double CREASE_LIMIT = 15.0;

// Fits the approximation to the walk's callback signature: the context arrives as a void pointer
// and is cast back to the record that the body function filled.
int st_ApproximateCreasedSurface(void* pContext, AX_ELEMENT* pzTSur)
{
    return ax_ApproximateCreasedSurface(pzTSur, static_cast<const AX_CREASE_APX*>(pContext));
}

}  // namespace

int ax_ApproximateCreasedSurfaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_ApproximateCreasedSurfaceInBody";
    AX_CREASE_APX zCrease{{0, 0, 0}, CREASE_ANGLE_TOL, CREASE_LIMIT};
    // The tolerances must be in the record before the walk starts, because the callback gets them
    // through it alone.
    if (ax_GetTol(zCrease.adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    if (ax_DoForAllWithTolByTableCheck(pzBody, AX_LIST_BODY_TSUR, st_ApproximateCreasedSurface, &zCrease, 0) != 0)
        return ax_Fail(acName, 12, "ax_DoForAllWithTolByTableCheck");
    return 0;
}

int ax_ApproximateCreasedSurfaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_ApproximateCreasedSurfaceInBody, 0);
}
