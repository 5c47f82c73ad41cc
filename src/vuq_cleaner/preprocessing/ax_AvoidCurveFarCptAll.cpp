/*
 * Refines edge curves that have control points too far away, by inserting the knots the far-point
 * check proposes, which draws the control points closer without changing the shape. The ratio
 * travels by address from the model or body call down to st_CheckOneEdge, where the work is done.
 * Knots go into a copy, and the edge receives it only after every step has succeeded, so an
 * earlier error leaves its curve as it was.
 */
#include "vuq_cleaner/preprocessing/ax_AvoidCurveFarCptAll.h"

#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcHasFarCpt.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_insert.h"


namespace {

const char* const NAME = "st_CheckOneEdge";

// The knot array of the far-point check, released on every way out.
struct KnotArray {
    double* ad = nullptr;
    ~KnotArray()
    {
        // ax_free takes the address of a void pointer, which a double pointer member cannot supply
        // directly, hence the local.
        void* pv = ad;
        ax_free(&pv);
    }
};

int VisitEdge(AX_ELEMENT* pzEdge, int64_t lRatio)
{
    // The walk carries an integer, so the ratio comes as an address; cast by value, 2.5 would
    // become 2.
    return st_CheckOneEdge(pzEdge, reinterpret_cast<const double*>(lRatio));
}

int VisitBody(AX_ELEMENT* pzBody, int64_t lRatio)
{
    return ax_AvoidCurveFarCptInBody(pzBody, *reinterpret_cast<const double*>(lRatio));
}

}  // namespace

int st_CheckOneEdge(AX_ELEMENT* pzEdge, const double* pdFarRatio)
{
    if (pdFarRatio == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    // Borrowed from the edge: it is neither changed nor released here.
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 2, "ax_GetEdgeGeometryPtr");
    int iHas = 0, nKnot = 0;
    KnotArray zKnot;
    if (gm_CheckNbcHasFarCpt(adTol, pzCurve, *pdFarRatio, &iHas, &nKnot, &zKnot.ad) != 0)
        return ax_Fail(NAME, 11, "gm_CheckNbcHasFarCpt");
    if (iHas == 0)
        return 0;
    NwCachedDataGuard zCopy;
    NW_CURVE** ppzCopy = zCopy.Out();
    if (nwCpyNbs(pzCurve, ppzCopy) != 0)
        return ax_Fail(NAME, 21, "nwCpyNbs");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int i = 0; i < nKnot; ++i) {
        int32_t iIndex = 0;
        // The copy is passed by double pointer, so its record may be exchanged at each insertion;
        // *ppzCopy is therefore read afresh at the replacement below.
        if (nwInsNt(&zTol, zKnot.ad[i], &iIndex, ppzCopy) != 0)
            return ax_Fail(NAME, 12, "nwInsNt");
    }
    int32_t iChanged = 0;
    // Shares code 12 with the insertion; the logged name tells them apart.
    if (nwMdfKnt(&zTol, &iChanged, ppzCopy) != 0)
        return ax_Fail(NAME, 12, "nwMdfKnt");
    if (ax_ReplaceEdgeGeometry(pzEdge, *ppzCopy) != 0)
        return ax_Fail(NAME, 13, "ax_ReplaceEdgeGeometry");
    return 0;
}

int ax_AvoidCurveFarCptInBody(AX_ELEMENT* pzBody, double dFarRatio)
{
    // The address is that of this call's own parameter, valid only until the walk returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_EDGE, VisitEdge, 0, reinterpret_cast<int64_t>(&dFarRatio), 0,
                                 100);
}

int ax_AvoidCurveFarCptAll(double dFarRatio)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, reinterpret_cast<int64_t>(&dFarRatio));
}
