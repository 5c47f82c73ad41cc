/*
 * Makes the rational flags of surfaces and curves undecided (-1) and has them decided again.
 * Surfaces are reached straight from the body's list of trimmed surfaces. Curves are reached
 * through the edges: each edge's own curve is done first, then the 2D curves of the UV curves
 * listed under that edge. Edge and UV curves share one helper, which reports failures relative to
 * a base code given by the caller.
 */
#include "vuq_cleaner/representation_fix/ax_ResetRationalFlag.h"

#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_geometry/interface/query/surface/gm_CheckNbfRational.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"

namespace {

// The curve's flag made undecided, then decided from its weights. The
// storage follows the flag (a polynomial 2D curve keeps no weights), so
// both changes go through the conversion.
int st_ResetCurveRational(const char* acName, int iBase, const double adTol[3], NW_CURVE* pzCurve)
{
    // Codes count from iBase: with 11, this write fails as 12, the check as 14 and the last write
    // as 13; with 21 they are 22, 24 and 23.
    if (ac_SetNbcRational(pzCurve, -1) != 0)
        return ax_Fail(acName, iBase + 1, "ac_SetNbcRational");
    int iRational = 0;
    // A failure here returns with the flag still at -1; nothing puts the former value back.
    if (gm_CheckNbcRational(adTol[1], pzCurve, &iRational) != 0)
        return ax_Fail(acName, iBase + 3, "gm_CheckNbcRational");
    // Any nonzero answer is stored as 1, so the flag ends as 0 or 1.
    if (ac_SetNbcRational(pzCurve, iRational != 0 ? 1 : 0) != 0)
        return ax_Fail(acName, iBase + 2, "ac_SetNbcRational");
    return 0;
}

int st_WalkBodies(AX_LIST_VISITOR pfBody)
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), pfBody, 0);
}

}  // namespace

int st_ResetRationalFlagOfTSur(AX_ELEMENT* pzTSur)
{
    static const char* const NAME = "st_ResetRationalFlagOfTSur";
    if (const int iRc = ax_StepTSurForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzTSur))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    NF_SURFACE* pz = nullptr;
    // A trimmed surface without a surface record is a failure, unlike a UV curve without a 2D
    // curve, which is passed over.
    if (ax_GetTSurGeometryPtr(pzTSur, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 11, "ax_GetTSurGeometryPtr");
    // The surface has two flags, numbered 0 and 1, and both are made undecided before the check
    // runs.
    if (ac_SetNbfRationalFlag(pz, 0, -1) != 0)
        return ax_Fail(NAME, 12, "ac_SetNbfRationalFlag");
    if (ac_SetNbfRationalFlag(pz, 1, -1) != 0)
        return ax_Fail(NAME, 13, "ac_SetNbfRationalFlag");
    // Only the return code is looked at. Unlike in the curve helper, no flag is written here after
    // the check.
    if (gm_CheckNbfRational(adTol, pz, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 14, "gm_CheckNbfRational");
    return 0;
}

int st_ResetRationalFlagOfUvc(AX_ELEMENT* pzUvc)
{
    static const char* const NAME = "st_ResetRationalFlagOfUvc";
    if (const int iRc = ax_StepUvcForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzUvc))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 21, "ax_GetTol");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 22, "ax_GetUvc2DCurveGeometryPtr");
    // Having no 2D curve is a normal state, so it ends in success and the walk over the edge's UV
    // curves is not failed by it.
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    return st_ResetCurveRational(NAME, 21, adTol, pz2D);
}

int st_ResetRationalFlagOfEdgeAndUvc(AX_ELEMENT* pzEdge)
{
    static const char* const NAME = "st_ResetRationalFlagOfEdgeAndUvc";
    if (const int iRc = ax_StepEdgeForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzEdge))
        return iRc;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return ax_Fail(NAME, 11, "ax_GetEdgeGeometryPtr");
    // The helper's code goes back unchanged, and the edge's UV curves are then not visited. The
    // same holds for an edge stopped by the forbid check above.
    if (const int iRc = st_ResetCurveRational(NAME, 11, adTol, pz))
        return iRc;
    // Whatever code the walk gives, the caller sees 15.
    if (ax_DoForAll(pzEdge, AX_LIST_EDGE_UVC, st_ResetRationalFlagOfUvc, 0) != 0)
        return ax_Fail(NAME, 15, "ax_DoForAll");
    return 0;
}

int ax_ResetSurRationalFlagInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAll(pzBody, AX_LIST_BODY_TSUR, st_ResetRationalFlagOfTSur, 0);
}

int ax_ResetSurRationalFlag()
{
    return st_WalkBodies(ax_ResetSurRationalFlagInBody);
}

int ax_ResetCrvRationalFlagInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_EDGE, st_ResetRationalFlagOfEdgeAndUvc, 0, 0, 100);
}

int ax_ResetCrvRationalFlagAll()
{
    return st_WalkBodies(ax_ResetCrvRationalFlagInBody);
}
