/*
 * Adds to a body an edge along the axis of each cylinder, cone, sphere or surface of revolution
 * whose kind the option bits select. The body function makes its body current and walks the
 * trimmed surfaces, and each step passes the option on to the function for one surface. There the
 * surface's kind is checked against the option, its analytic form is fetched, two axis points are
 * worked out from the form's bounds, and the line between them becomes a NURBS edge with vertices.
 * The edge takes its layer, display attributes and colour from the surface. A kind not selected or
 * a segment below the tolerance ends with 0 and no edge, so only the created flag tells that from
 * success.
 */
#include "vuq_cleaner/face_surface_repair/ax_CreateAxisEdgeForRevSrfAll.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_CreateVertexForEdge.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvLineToNURB.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_analytic.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace {

const char* const NAME_EDGE = "ax_CreateAxisEdgeForRevSrf";

// Compared with the type that ac_GetNbfType reports. These are not the option bits: a cone is type
// 3 but is selected by option bit 4.
enum { ST_TYPE_CYLINDER = 2, ST_TYPE_CONE = 3, ST_TYPE_SPHERE = 4, ST_TYPE_REVOLUTION = 6 };

// Maps the option's bits to surface types. Option 5 is 1 + 4 and enables spheres and cones; a type
// outside the four gives 0 whatever the option.
int st_CheckSwitch(int iOption, int iType, int* pbEnabled)
{
    if (pbEnabled == nullptr)
        return 1;
    const bool bSphere = (iOption & 1) != 0, bCylinder = (iOption & 2) != 0, bCone = (iOption & 4) != 0;
    // Every bit above the lowest three selects revolutions, so 8 and 16 act alike, and -1 enables
    // all four types.
    const bool bRevolution = (iOption & ~7) != 0;
    *pbEnabled = (iType == ST_TYPE_CYLINDER && bCylinder) || (iType == ST_TYPE_CONE && bCone) ||
                 (iType == ST_TYPE_SPHERE && bSphere) || (iType == ST_TYPE_REVOLUTION && bRevolution);
    return 0;
}

void st_AlongAxis(const double adOrigin[3], const double adDir[3], double t, double adOut[3])
{
    for (int k = 0; k < 3; ++k)
        adOut[k] = adOrigin[k] + t * adDir[k];
}

// The bounds dBot and dTop count along the axis from the form's origin. With origin (0,0,1), axis
// (0,0,1) and bounds -2 and 4 the ends are (0,0,-1) and (0,0,5). The radius and the angular range
// play no part, so a partial cylinder gets the same segment as a full one.
int st_GetCylinderAxisEnd(const void* pForm, double adFirst[3], double adSecond[3])
{
    double adO[3], adU[3], adV[3], adN[3], dRad, dBgn, dEnd, dBot, dTop;
    if (const int iRc = ac_GetCylinderAll(static_cast<const NF_CYLINDER*>(pForm), adO, adU, adV, adN, &dRad, &dBgn,
                                          &dEnd, &dBot, &dTop))
        return st_StepFail("st_GetCylinderAxisEnd", 10, iRc, "ac_GetCylinderAll");
    st_AlongAxis(adO, adN, dBot, adFirst);
    st_AlongAxis(adO, adN, dTop, adSecond);
    return 0;
}

// Works as for the cylinder: the bounds are used as distances along the axis, and the ends lie on
// the axis itself, not on the cone's side.
int st_GetConeAxisEnd(const void* pForm, double adFirst[3], double adSecond[3])
{
    double adO[3], adU[3], adV[3], adN[3], dApex, dBgn, dEnd, dBot, dTop;
    if (const int iRc = ac_GetConeAll(static_cast<const NF_CONE*>(pForm), adO, adU, adV, adN, &dApex, &dBgn, &dEnd,
                                      &dBot, &dTop))
        return st_StepFail("st_GetConeAxisEnd", 10, iRc, "ac_GetConeAll");
    st_AlongAxis(adO, adN, dBot, adFirst);
    st_AlongAxis(adO, adN, dTop, adSecond);
    return 0;
}

// The sphere's angles run from its pole: the axis point is r cos(angle).
int st_GetSphereAxisEnd(const void* pForm, double adFirst[3], double adSecond[3])
{
    double adO[3], adU[3], adV[3], adN[3], dRad, dBgn, dEnd, dBot, dTop;
    if (const int iRc = ac_GetSphereAll(static_cast<const NF_SPHERE*>(pForm), adO, adU, adV, adN, &dRad, &dBgn,
                                        &dEnd, &dBot, &dTop))
        return st_StepFail("st_GetSphereAxisEnd", 10, iRc, "ac_GetSphereAll");
    // For radius 5 and angles 0 to pi the ends lie at +5 and -5, so a growing angle runs against
    // adN and the segment may point opposite to the form's axis. An angle of pi/2 gives the
    // centre.
    st_AlongAxis(adO, adN, dRad * std::cos(dBot), adFirst);
    st_AlongAxis(adO, adN, dRad * std::cos(dTop), adSecond);
    return 0;
}

// The samples between the bounding parameters count too: a profile that
// bulges past its ends along the axis widens the segment.
int st_GetRevolutionAxisEnd(const double adTol[3], const void* pForm, double adFirst[3], double adSecond[3])
{
    static const char* const acName = "st_GetRevolutionAxisEnd";
    double adO[3], adU[3], adV[3], adN[3], dBgn, dEnd, dLow, dHigh;
    na::CurveHolder zProfile;  // a copy of the form's profile
    if (const int iRc = ac_GetRevolutionAll(static_cast<const NF_REVOLUTION*>(pForm), adO, adU, adV, adN,
                                            zProfile.Out(), &dBgn, &dEnd, &dLow, &dHigh))
        return st_StepFail(acName, 10, iRc, "ac_GetRevolutionAll");
    NW_CURVE* pzProfile = zProfile.Get();
    if (pzProfile == nullptr)
        return st_StepFail(acName, 10, 0, "ac_GetRevolutionAll");
    // The filter on the samples below needs ascending bounds; with dLow above dHigh it would let
    // none through.
    if (dLow > dHigh)
        std::swap(dLow, dHigh);
    int nSample = 0;
    double* adParam = nullptr;
    if (const int iRc = gm_SamplePointsOnCurve(adTol[1], pzProfile, 2, &nSample, &adParam))
        return st_StepFail(acName, 11, iRc, "gm_SamplePointsOnCurve");
    double tMin = HUGE_VAL, tMax = -HUGE_VAL;
    int iRc = 0;
    // Widens tMin and tMax by the signed distance of one profile point along the axis. That
    // distance and st_AlongAxis are inverse to each other only while adN has unit length. A failed
    // evaluation leaves its code in iRc and returns false, which stops the sampling.
    auto project = [&](double s) {
        double adP[3];
        if (const int iEval = ax_gtptvc(adTol, 0, s, pzProfile, adP, nullptr, nullptr)) {
            iRc = iEval;
            return false;
        }
        const double t = (adP[0] - adO[0]) * adN[0] + (adP[1] - adO[1]) * adN[1] + (adP[2] - adO[2]) * adN[2];
        tMin = std::fmin(tMin, t);
        tMax = std::fmax(tMax, t);
        return true;
    };
    // The bounding points come first, so tMin and tMax are finite even when no sample lies
    // strictly between them.
    bool bOk = project(dLow) && project(dHigh);
    for (int i = 0; bOk && i < nSample; ++i)
        if (adParam[i] > dLow && adParam[i] < dHigh)
            bOk = project(adParam[i]);
    // Freed before bOk is looked at, so that a failed evaluation releases the samples as well.
    ax_free(reinterpret_cast<void**>(&adParam));
    if (!bOk)
        return st_StepFail(acName, 21, iRc, "ax_gtptvc");
    st_AlongAxis(adO, adN, tMin, adFirst);
    st_AlongAxis(adO, adN, tMax, adSecond);
    return 0;
}

// The record carries the axis-end function's own code.
int st_AxisSegment(const double adTol[3], int iType, const void* pForm, double adFirst[3], double adSecond[3])
{
    switch (iType) {
    case ST_TYPE_SPHERE:
        if (const int iRc = st_GetSphereAxisEnd(pForm, adFirst, adSecond))
            return st_StepFail(NAME_EDGE, 31, iRc, "st_GetSphereAxisEnd");
        return 0;
    case ST_TYPE_CYLINDER:
        if (const int iRc = st_GetCylinderAxisEnd(pForm, adFirst, adSecond))
            return st_StepFail(NAME_EDGE, 32, iRc, "st_GetCylinderAxisEnd");
        return 0;
    case ST_TYPE_CONE:
        if (const int iRc = st_GetConeAxisEnd(pForm, adFirst, adSecond))
            return st_StepFail(NAME_EDGE, 33, iRc, "st_GetConeAxisEnd");
        return 0;
    case ST_TYPE_REVOLUTION:
        if (const int iRc = st_GetRevolutionAxisEnd(adTol, pForm, adFirst, adSecond))
            return st_StepFail(NAME_EDGE, 35, iRc, "st_GetRevolutionAxisEnd");
        return 0;
    default:
        return st_StepFail(NAME_EDGE, 40, 0, "invalid surface type");
    }
}

// The outputs are written only at the very end, once the edge has its vertices. The caller has to
// preset them, as ax_CreateAxisEdgeForRevSrf does.
int st_CreateAxisEdge(AX_ELEMENT* pzTSur, int iOption, int* pbCreated, AX_ELEMENT** ppzEdge)
{
    double adTol[3] = {0, 0, 0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(NAME_EDGE, 1, iRc, "ax_GetTol");
    AX_ELEMENT* pzSurf = nullptr;
    if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurf))
        return st_StepFail(NAME_EDGE, 11, iRc, "ax_GetTSurSurface");
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetSurfGeometryPtr(pzSurf, &pzSurface))
        return st_StepFail(NAME_EDGE, 11, iRc, "ax_GetSurfGeometryPtr");
    if (pzSurface == nullptr)
        return st_StepFail(NAME_EDGE, 11, 0, "ax_GetSurfGeometryPtr");
    int iType = -1;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType))
        return st_StepFail(NAME_EDGE, 12, iRc, "ac_GetNbfType");
    int bEnabled = 0;
    if (const int iRc = st_CheckSwitch(iOption, iType, &bEnabled))
        return st_StepFail(NAME_EDGE, 12, iRc, "st_CheckSwitch");
    // Leaves before the analytic form is attached, so a surface of a kind not asked for is not
    // touched.
    if (bEnabled == 0)
        return 0;

    // Has to come before ac_GetNbfAnalytic, which reads the form from the surface. A negative code
    // is handed up as a plain -1 without st_StepFail; a positive one becomes site 15.
    const int iAttach = gm_AttachAnalyticSurface(adTol, pzSurface);
    if (iAttach < 0)
        return -1;
    if (iAttach > 0)
        return st_StepFail(NAME_EDGE, 15, iAttach, "gm_AttachAnalyticSurface");
    void* pForm = nullptr;
    if (const int iRc = ac_GetNbfAnalytic(pzSurface, &pForm))
        return st_StepFail(NAME_EDGE, 20, iRc, "ac_GetNbfAnalytic");
    if (pForm == nullptr)
        return st_StepFail(NAME_EDGE, 20, 0, "ac_GetNbfAnalytic");

    double adFirst[3], adSecond[3];
    if (const int iRc = st_AxisSegment(adTol, iType, pForm, adFirst, adSecond))
        return iRc;
    double adDir[3] = {adSecond[0] - adFirst[0], adSecond[1] - adFirst[1], adSecond[2] - adFirst[2]};
    const double dLength = std::sqrt(adDir[0] * adDir[0] + adDir[1] * adDir[1] + adDir[2] * adDir[2]);
    // Written as a negated comparison so that a NaN length also ends here, before the division.
    if (!(dLength >= adTol[2]))
        return 0;
    for (double& d : adDir)
        d /= dLength;

    NW_LINE* pzLine = nullptr;
    // With a unit direction and the range 0 to dLength the line's parameter is the distance from
    // adFirst. Ends (0,0,2) and (0,0,5) give direction (0,0,1) and range 0 to 3.
    if (const int iRc = ac_CreateLine(adFirst, adDir, 0.0, dLength, &pzLine))
        return st_StepFail(NAME_EDGE, 41, iRc, "ac_CreateLine");
    grh::CurveHolder zCurve;
    const int iCnv = gm_CnvLineToNURB(pzLine, &zCurve.p);
    void* pLine = pzLine;
    // The line is only a step towards the NURBS curve and is freed before the conversion's result
    // is checked, so both outcomes release it.
    nwFreGeo(&pLine);
    if (iCnv != 0 || zCurve.p == nullptr)
        return st_StepFail(NAME_EDGE, 41, iCnv, "gm_CnvLineToNURB");

    int iLayer = 0, iDisp1 = 0, iDisp2 = 0;
    // All attributes are read before the edge is added, so a failure here leaves no edge to
    // remove.
    if (const int iRc = ax_GetSurfLayer(pzSurf, &iLayer))
        return st_StepFail(NAME_EDGE, 43, iRc, "ax_GetSurfLayer");
    if (const int iRc = ax_GetSurfDispAttr(pzSurf, 1, &iDisp1))
        return st_StepFail(NAME_EDGE, 43, iRc, "ax_GetSurfDispAttr");
    if (const int iRc = ax_GetSurfDispAttr(pzSurf, 2, &iDisp2))
        return st_StepFail(NAME_EDGE, 43, iRc, "ax_GetSurfDispAttr");
    AX_MATERIAL_COLOR zColor{};
    int bOwn = 0;
    if (const int iRc = ax_GetSurfMaterialColor(pzSurf, &zColor, &bOwn))
        return st_StepFail(NAME_EDGE, 43, iRc, "ax_GetSurfMaterialColor");
    // A surface without a colour of its own gives the edge the default colour.
    if (bOwn == 0)
        if (const int iRc = ax_GetDefaultMaterialColor(&zColor))
            return st_StepFail(NAME_EDGE, 44, iRc, "ax_GetDefaultMaterialColor");

    int iMaxId = 0;
    // Asked anew for every surface, because an earlier step of the same walk may have added an
    // edge. If it reports 57, the new edge gets 58.
    if (const int iRc = ax_mxegid2(&iMaxId))
        return st_StepFail(NAME_EDGE, 45, iRc, "ax_mxegid2");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_AddEdge3(iMaxId + 1, iLayer, iDisp1, iDisp2, zColor, 2, 2, 2, 0, 1, 0, -1, -1, -1,
                                    nullptr, nullptr, zCurve.p, &pzEdge))
        return st_StepFail(NAME_EDGE, 45, iRc, "ax_AddEdge3");
    if (pzEdge == nullptr)
        return st_StepFail(NAME_EDGE, 45, 0, "ax_AddEdge3");
    if (const int iRc = ax_CreateVertexForEdge(adTol, pzEdge)) {
        // An axis edge without its vertices is of no use: it goes again.
        ax_deledg(&pzEdge);
        return st_StepFail(NAME_EDGE, 46, iRc, "ax_CreateVertexForEdge");
    }
    if (pbCreated != nullptr)
        *pbCreated = 1;
    if (ppzEdge != nullptr)
        *ppzEdge = pzEdge;
    return 0;
}

// The walk's step. The created flag is dropped, so the walk learns of failures but not of how many
// edges were made.
int st_CreateAxisEdgeOne(AX_ELEMENT* pzTSur, int64_t lData)
{
    const int32_t* ai = st_UnpackStepData(lData);
    if (ai == nullptr)
        return ax_Fail("ax_CreateAxisEdgeForRevSrfInBody", 1, "NULL pointer");
    int bCreated = 0;
    return ax_CreateAxisEdgeForRevSrf(pzTSur, ai[0], &bCreated, nullptr);
}

}  // namespace

int ax_CreateAxisEdgeForRevSrf(AX_ELEMENT* pzTSur, int iOption, int* pbCreated, AX_ELEMENT** ppzEdge)
{
    // Cleared before anything can fail, so that after an error, an exception or a skipped surface
    // the caller reads 0 and null.
    if (pbCreated != nullptr)
        *pbCreated = 0;
    if (ppzEdge != nullptr)
        *ppzEdge = nullptr;
    return KXU_GUARD_RC(NAME_EDGE, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzTSur == nullptr)
            return st_StepFail(NAME_EDGE, 11, 0, "NULL pointer");
        return st_CreateAxisEdge(pzTSur, iOption, pbCreated, ppzEdge);
    });
}

int ax_CreateAxisEdgeForRevSrfInBody(AX_ELEMENT* pzBody, int iOption)
{
    static const char* const acName = "ax_CreateAxisEdgeForRevSrfInBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The calls made in each step, such as ax_GetTol and ax_AddEdge3, name no body, so this
        // one must be current before the walk starts and stay so until it ends.
        StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 1, "ax_SetCurrentBody");
        // Must stay in scope until the walk returns, since each step reads the option through a
        // pointer.
        const int32_t aiData[1] = {static_cast<int32_t>(iOption)};
        return st_WalkDone(acName, "ax_DoForAllWithDataPB",
                           ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CreateAxisEdgeOne, AX_WALK_GO_ON,
                                                 st_PackStepData(aiData), AX_STEP_PROGRESS_FROM,
                                                 AX_STEP_PROGRESS_TO));
    });
}

int ax_CreateAxisEdgeForRevSrfAll(int iOption)
{
    return st_ForEachLoadedBodyWith<ax_CreateAxisEdgeForRevSrfInBody>(iOption);
}
