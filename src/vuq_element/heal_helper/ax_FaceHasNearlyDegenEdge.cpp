/*
 * Looks for a face edge that runs along a tiny, sharply bent side of the underlying surface. The
 * main function reads the tolerances and the surface behind the face, then passes each of the four
 * boundary curves through tests of degeneracy, length and curvature. Only a side that passes them
 * all reaches the helper, which compares it with the non-degenerate edges of the outer loop. The
 * first match settles the answer, and any accessor failure ends the search with its own code.
 */
#include "vuq_element/heal_helper/ax_FaceHasNearlyDegenEdge.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

// Whether an edge of the face's outer loop lies on the side's curve.
int st_CheckFaceHasEdgeNearBoundary(const double adTol[3], double dTol, AX_ELEMENT* pzFace, NW_CURVE* pzSide,
                                    int* pbNear)
{
    static const char* const acName = "st_CheckFaceHasEdgeNearBoundary";
    *pbNear = 0;
    st_ElementArray zEdge;
    if (ax_CollectNonDegenEdgeInOuterLoop(pzFace, zEdge.Count(), zEdge.Out()) != 0)
        return ax_Fail(acName, 1, "ax_CollectNonDegenEdgeInOuterLoop");
    // The first coinciding edge ends the loop, so later edges are not fetched or compared. An
    // empty edge list leaves the answer 0 and is no error.
    for (int i = 0; i < zEdge.Size(); ++i) {
        NW_CURVE* pzCurve = nullptr;
        // An edge without a curve counts as a failure here, not as an edge to skip, because there
        // is nothing to compare with the side.
        if (ax_GetEdgeGeometryPtr(zEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 2, "ax_GetEdgeGeometryPtr");
        int bSame = 0;
        if (gm_CheckDuplicateNbs(adTol, dTol, pzCurve, pzSide, &bSame) != 0)
            return ax_Fail(acName, 3, "gm_CheckDuplicateNbs");
        if (bSame != 0) {
            *pbNear = 1;
            return 0;
        }
    }
    return 0;
}

} // namespace

int ax_FaceHasNearlyDegenEdge(AX_ELEMENT* pzFace, int* pbHas)
{
    static const char* const acName = "ax_FaceHasNearlyDegenEdge";
    if (pbHas == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbHas = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double t = 0.0;
    // A tolerance of zero or less is refused because t is the divisor in 1/t below and the base of
    // the length window.
    if (ax_GetModelTolerance(ax_GetModel(), 0, &t) != 0 || t <= 0.0)
        return ax_Fail(acName, 12, "ax_GetModelTolerance");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 13, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 14, "ax_GetTSurGeometryPtr");

    for (int iSide = 1; iSide <= 4; ++iSide) {
        NW_CURVE* pzSide = nullptr;
        int bDegen = 0;
        if (ac_GetNbfBndCrv(pzSurface, iSide, &pzSide, &bDegen) != 0)
            return ax_Fail(acName, 21, "ac_GetNbfBndCrv");
        // A side that has already collapsed to a point is a true pole, not an almost-pole, so it
        // is passed over.
        if (pzSide == nullptr || bDegen != 0)
            continue;
        double dLength = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, pzSide, &dLength) != 0)
            return ax_Fail(acName, 22, "ax_CalculateCurveLengthByPassPoints");
        // Both bounds are strict: with t = 0.01 a side of length 0.05 goes on, while 0.01 and 0.1
        // are skipped. The negated form also skips a length that is not a number.
        if (!(t < dLength && dLength < 10.0 * t))
            continue;
        double dCurvature = 0.0;
        if (gm_CalcNbcMaxCurvature(adTol, pzSide, 1.0 / t, &dCurvature, nullptr) != 0)
            return ax_Fail(acName, 31, "gm_CalcNbcMaxCurvature");
        // With t = 0.01 the curvature has to exceed 100, which means a bending radius below the
        // tolerance.
        if (!(dCurvature > 1.0 / t))
            continue;
        int bNear = 0;
        // The edge comparison comes last, as it walks the whole outer loop. The helper's codes 1
        // to 3 all become 32 here.
        if (st_CheckFaceHasEdgeNearBoundary(adTol, t, pzFace, pzSide, &bNear) != 0)
            return ax_Fail(acName, 32, "st_CheckFaceHasEdgeNearBoundary");
        if (bNear != 0) {
            *pbHas = 1;
            return 0;
        }
    }
    return 0;
}
