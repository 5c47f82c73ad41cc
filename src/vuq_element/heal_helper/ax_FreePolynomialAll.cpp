/*
 * Frees the polynomial forms held by curve and surface records while keeping the records
 * themselves. The model walk applies the body function to each body; that function walks the
 * trimmed surfaces first and the edges second, and each edge visitor starts an inner walk over its
 * own uv-curves. The walks are told to report a failing element and continue, so one bad record
 * does not keep the rest from being released.
 */
#include "vuq_element/heal_helper/ax_FreePolynomialAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_polynomial.h"

namespace {

// A failing element is reported and the walk goes on.
enum : int { AX_WALK_LOG_AND_GO_ON = 0 };
// The geometry status of a uv-curve whose 2D curve is a NURBS curve.
enum : int { AX_UVC_NURBS = 1 };

// Visitor for the surface walk. A trimmed surface without a surface record has nothing to free and
// counts as success.
int st_FreePolynomialTSur(AX_ELEMENT* pzTSur)
{
    static const char* const acName = "st_FreePolynomialTSur";
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0)
        return ax_Fail(acName, 1, "ax_GetTSurGeometryPtr");
    if (pzSurface != nullptr && ac_FreeNbfPol(pzSurface) != 0)
        return ax_Fail(acName, 2, "ac_FreeNbfPol");
    return 0;
}

int st_FreePolynomialUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_FreePolynomialUvc";
    int iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve) != 0)
        return ax_Fail(acName, 1, "ax_GetUvc2DCurveGeometryPtr");
    // The tests run left to right, so the release is tried only for a NURBS 2D curve that exists.
    // A uv-curve with another status returns 0 untouched.
    if (iStatus == AX_UVC_NURBS && pzCurve != nullptr && ac_FreeNbcPol(pzCurve) != 0)
        return ax_Fail(acName, 2, "ac_FreeNbcPol");
    return 0;
}

// An edge without a curve record is left as it is, uv-curves included.
int st_FreePolynomialEdge(AX_ELEMENT* pzEdge)
{
    static const char* const acName = "st_FreePolynomialEdge";
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeGeometryPtr");
    if (pzCurve == nullptr)
        return 0;
    if (ac_FreeNbcPol(pzCurve) != 0)
        return ax_Fail(acName, 2, "ac_FreeNbcPol");
    // The uv-curves are reached through their edge, after the edge's own curve has been released.
    // If that release fails, the function has already returned and this edge's uv-curves keep
    // their forms.
    if (ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_FreePolynomialUvc, AX_WALK_LOG_AND_GO_ON) != 0)
        return ax_Fail(acName, 3, "ax_DoForAll");
    return 0;
}

} // namespace

int ax_FreePolynomialInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_FreePolynomialInBody";
    int iRc = ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_TSUR, st_FreePolynomialTSur, AX_WALK_LOG_AND_GO_ON, 0, 100);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_DoForAllByTablePB");
    // Starts only when the surface walk returned 0; a nonzero code from that walk is passed on and
    // the edges are not visited.
    iRc = ax_DoForAllByTablePB(pzBody, AX_LIST_BODY_EDGE, st_FreePolynomialEdge, AX_WALK_LOG_AND_GO_ON, 0, 100);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_DoForAllByTablePB");
    return 0;
}

int ax_FreePolynomialAll()
{
    // The body function has the visitor's signature, so it serves directly as the callback, and
    // its nonzero result is handled as a failing element of this walk.
    return ax_DoForAll(ax_GetModel(), AX_LIST_MODEL_BODY, ax_FreePolynomialInBody, AX_WALK_LOG_AND_GO_ON);
}
