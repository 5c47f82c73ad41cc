/*
 * Turns two lists of side uv curves of a feature face into the curves in which the neighbouring
 * surfaces meet once the feature is gone. A walk advances along both sides together; for each pair
 * of uv curves it picks one surface per side, seeks a start point on both, traces their
 * intersection from there and stores the trimming data. The end vertices found by that last step
 * decide which side moves on, so a pair can't be computed before its predecessor. The start flags
 * and the previous pair's surfaces are carried from step to step. Positive results are errors,
 * negative ones mean that the geometry gave no usable curve, and either discards all the curves of
 * the call.
 */
#include "vuq_simplify/fillet_intersection/st_CalculateIntersectionCurves.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/ax_CheckConvexConcave.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOn2Surf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/surface_surface/int_SsiCrv2Dir.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/st_CalcTemporaryStartPoint.h"
#include "vuq_simplify/fillet_intersection/st_CalculateReferenceSurf4NewMidFace.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"
#include "vuq_simplify/fillet_intersection/st_StoreTrimmingInfo.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"
#include "vuq_simplify/fillet_removal/sp_PendedMiddleFilletFace.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_surface_projection.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Radians per degree. dAngleTol and the angle literals below are in degrees, while dFilletAngle
// and the measured surface angles are in radians.
constexpr double DEG = M_PI / 180.0;

// Trace data freed on every exit.
struct Trace {
    // Starts zeroed because the destructor hands it to int_SsiFreeSSIData even when no trace was
    // stored.
    SSIData z = {};
    ~Trace() { int_SsiFreeSSIData(&z); }
    void Take(SSIData* pz)
    {
        // What this object held is freed before it takes over the new data, so pz must not point
        // to this object's own z. Zeroing the source afterwards leaves a single owner for the
        // curve and the points.
        int_SsiFreeSSIData(&z);
        z = *pz;
        *pz = SSIData{};
    }
};

// The model's check of second derivatives is off while a trace runs.
class Verify2ndDerivativeOff {
public:
    // Saves the flag and clears it; the destructor puts the saved value back, so early returns
    // inside the scope restore it too. Without a model both do nothing.
    Verify2ndDerivativeOff() : m_pzModel(ax_GetModel())
    {
        if (m_pzModel != nullptr) {
            m_iSaved = ax_GetFlagToVerify2ndDerivativeOnGmSfPrp1(m_pzModel);
            ax_SetFlagToVerify2ndDerivativeOnGmSfPrp1(m_pzModel, 0);
        }
    }
    ~Verify2ndDerivativeOff()
    {
        if (m_pzModel != nullptr)
            ax_SetFlagToVerify2ndDerivativeOnGmSfPrp1(m_pzModel, m_iSaved);
    }
    // A copy would restore the flag a second time, possibly in the middle of another trace.
    Verify2ndDerivativeOff(const Verify2ndDerivativeOff&) = delete;
    Verify2ndDerivativeOff& operator=(const Verify2ndDerivativeOff&) = delete;

private:
    _AX_MODEL* m_pzModel;
    // This initial value remains only when there is no model, and then the destructor doesn't use
    // it.
    int32_t m_iSaved = 1;
};

// Tolerance i of the current model. A failed read yields 0.0 and is not reported, so callers carry
// on with a zero tolerance.
double ModelTol(int i)
{
    double d = 0;
    if (ax_GetModelTolerance(ax_GetModel(), i, &d) != 0)
        return 0.0;
    return d;
}

// Uses the short-curve test just for the length it measures on the way; its verdict bShort is
// dropped. Nonzero means the length was not obtained.
int Length(const double adTol[3], NW_CURVE* pz, double* pd)
{
    int bShort = 0, iPrecise = 0;
    return gm_IsShortCurve(adTol, adTol[2], pz, 1, 0, 0, &bShort, pd, &iPrecise);
}

// A curve that closed on itself too early on a closed surface is traced
// again from the seam partners of its start parameters.
int CheckIntersectionOfClosedSurface(const double adTol[3], NF_SURFACE* pzSurf0, NF_SURFACE* pzSurf1,
                                     AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1, const double adUv[4],
                                     const double adDir[3], double dTraceTol, Trace* pzTrace)
{
    static const char* const acName = "st_CheckIntersectionOfClosedSurface";
    double dL0 = 0, dL1 = 0, dCurve = 0;
    if (st_GetUvc3DCrvLen(pzUvc0, &dL0) != 0)
        return ax_Fail(acName, 1, "st_GetUvc3DCrvLen");
    if (st_GetUvc3DCrvLen(pzUvc1, &dL1) != 0)
        return ax_Fail(acName, 2, "st_GetUvc3DCrvLen");
    if (Length(adTol, pzTrace->z.pzSsiCurve, &dCurve) != 0)
        return ax_Fail(acName, 11, "gm_IsShortCurve");
    // Length is the sole sign of a premature end: a curve longer than a fifth of the shorter side
    // edge is accepted as it is. With edges of length 10 and 4 the limit is 0.8, so a curve of 0.9
    // is kept and one of 0.5 is traced again.
    const double dLimit = 0.2 * std::min(dL0, dL1);
    if (dCurve > dLimit)
        return 0;
    // The retries start from adEnd; on a curve that came back to its beginning this is also the
    // start point, which is why the start parameters and their seam partners can go with it.
    double adStart[3], adEnd[3];
    if (gm_GetNbcTerminals(adTol, pzTrace->z.pzSsiCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "gm_GetNbcTerminals");
    // Every (u, v) of each side, the given one first.
    std::vector<std::array<double, 2>> av[2];
    NF_SURFACE* const apzSurf[2] = {pzSurf0, pzSurf1};
    for (int k = 0; k < 2; ++k) {
        av[k].push_back({adUv[2 * k], adUv[2 * k + 1]});
        int iU = 0, iV = 0;
        if (gm_CheckNbfOpnCls(adTol, adTol[2], apzSurf[k], &iU, &iV) != 0)
            return ax_Fail(acName, k == 0 ? 13 : 15, "gm_CheckNbfOpnCls");
        // A surface flagged in neither direction has no seam and contributes just its given
        // parameters. If that holds for both sides, the loops below find nothing to try and the
        // short curve stays.
        if (iU == 0 && iV == 0)
            continue;
        int n = 0, aiSide[3];
        double adU[3], adV[3];
        if (nfCheckPntOnSeam(apzSurf[k], adUv[2 * k], adUv[2 * k + 1], 0.01, &n, adU, adV, aiSide) != 0)
            return ax_Fail(acName, k == 0 ? 14 : 16, "nfCheckPntOnSeam");
        // The output arrays hold three entries, so a larger count must not be followed.
        for (int i = 0; i < std::min(n, 3); ++i)
            av[k].push_back({adU[i], adV[i]});
    }
    // Tries the combinations of both sides' parameters except the first, which produced the short
    // curve. With one partner on side 0 and two on side 1 that makes 2 * 3 - 1 = 5 attempts.
    for (size_t i = 0; i < av[0].size(); ++i)
        for (size_t j = 0; j < av[1].size(); ++j) {
            if (i == 0 && j == 0)
                continue;
            const double adTry[4] = {av[0][i][0], av[0][i][1], av[1][j][0], av[1][j][1]};
            SSIData z = {};
            // A failed attempt is no error of the whole check: its data is freed, a warning is
            // left and the next combination gets its turn.
            if (int_SsiCrvOneDir(adTol, dTraceTol, pzSurf0, pzSurf1, adEnd, adTry, adDir, ModelTol(0), &z) != 0 ||
                z.pzSsiCurve == nullptr) {
                int_SsiFreeSSIData(&z);
                ax_Warn(acName, 0, "int_SsiCrvOneDir");
                continue;
            }
            double d = 0;
            if (Length(adTol, z.pzSsiCurve, &d) != 0) {
                int_SsiFreeSSIData(&z);
                return ax_Fail(acName, 21, "gm_IsShortCurve");
            }
            // The first attempt above the limit wins and replaces the caller's trace; later
            // combinations are not compared with it.
            if (d > dLimit) {
                pzTrace->Take(&z);
                return 0;
            }
            int_SsiFreeSSIData(&z);
        }
    // No attempt was long enough. The short curve remains in pzTrace and the result is still
    // success.
    return 0;
}

// Makes pzNew the surface of the side and takes ownership of it. The old surface is freed on
// return, so pzNew must be a different object and plain pointers to the old one become invalid.
// The side is marked as adjacent, but without an attribute, since the new surface was computed
// rather than read from one.
void Replace(SP_INTERSECTION_SIDE* pzSide, NF_SURFACE* pzNew)
{
    sp_fic::SurfacePtr zOld(pzSide->pzSurface);
    pzSide->pzSurface = pzNew;
    pzSide->iSurfaceKind = SP_SIDE_SURFACE_ADJACENT;
    pzSide->pzAdjSrf = nullptr;
}

}  // namespace

// Follows the uv curve to its edge and the edge to its 3D curve, whose length is measured in model
// space. A null pdLength is reported with the same code 11 as a missing edge.
int st_GetUvc3DCrvLen(AX_ELEMENT* pzUvc, double* pdLength)
{
    static const char* const acName = "st_GetUvc3DCrvLen";
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzCurve = nullptr;
    if (pdLength == nullptr || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeCurve");
    if (ax_clcvln(pzCurve, pdLength) != 0)
        return ax_Fail(acName, 13, "ax_clcvln");
    return 0;
}

// Judges a side edge by the largest angle between the two surfaces along it: *pbCrease tells that
// they meet at a real angle, *pbStop that the angle is also sharp enough to end the caller's scan
// of that side. dAngleTol is in degrees, dFilletAngle in radians. A stop is never set without a
// crease.
int st_CheckG1DiscontinuousSideEdge(double dAngleTol, double dFilletAngle, AX_ELEMENT* pzUvc, int* pbStop,
                                    int* pbCrease)
{
    static const char* const acName = "st_CheckG1DiscontinuousSideEdge";
    if (pbStop == nullptr || pbCrease == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbStop = *pbCrease = 0;
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 1, "ax_GetUvcEdge");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double dMin = -1, dMinT = 0, dMax = -1, dMaxT = 0;
    double adMinRec[8], adMaxRec[8];
    if (ax_CheckAngleBetweenSurfaces(adTol, pzEdge, &dMin, &dMinT, adMinRec, &dMax, &dMaxT, adMaxRec) != 0 ||
        dMax < 0) {
        // An angle that can't be measured counts as smooth: the callee's errors are cleared and
        // both flags stay 0.
        erClear();
        return 0;
    }
    const double T = dAngleTol * DEG;
    double D = dMax;
    // Smooth both near 0 and near 180 degrees, because the surface normals may point the same or
    // opposite ways. With a tolerance of 1 degree, 0.5 and 179.5 both pass as smooth.
    if (D < T || std::fabs(D - M_PI) < T)
        return 0;
    // The condition amounts to D lying within 30 degrees of 90 degrees plus the fillet angle; such
    // an edge is not treated as a crease. For a fillet of 60 degrees and D = 150 the difference is
    // 180 - 150 + 60 - 90 = 0, so it returns here.
    if (D > M_PI / 2 && std::fabs(M_PI - D + dFilletAngle - M_PI / 2) < 30 * DEG)
        return 0;
    // The two steps fold the angle into 0 to 90 degrees, which removes the dependence on the
    // normals' orientation: 200 becomes 20, and 140 becomes 40.
    if (D > M_PI)
        D -= M_PI;
    if (D > M_PI / 2)
        D = M_PI - D;
    *pbCrease = 1;
    // The crease and the fillet together leave too little opening. With D = 40 and a fillet of 90
    // degrees 50 remain, below 70, so the scan stops; with D = 10 and a fillet of 60 there remain
    // 110 and it goes on.
    if (M_PI - D - dFilletAngle < 70 * DEG) {
        AX_ELEMENT* pzNext = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
            return ax_Fail(acName, 21, "ax_GetUvcNextInEdge");
        // A new mid face across the edge cancels the stop. An edge without a second uv curve has
        // no such face, so bMid stays 0 and the stop is set.
        int bMid = 0;
        if (pzNext != nullptr && pzNext != pzUvc) {
            if (ax_GetUvcFace(pzNext, &pzFace) != 0)
                return ax_Fail(acName, 22, "ax_GetUvcFace");
            if (pzFace != nullptr && sp_IsFilletNewMidFace(pzFace, &bMid) != 0)
                return ax_Fail(acName, 23, "sp_IsFilletNewMidFace");
        }
        *pbStop = bMid ? 0 : 1;
    }
    return 0;
}

// Takes for each side the convexity class of its first edge that can be classified and compares
// the two. *piValue becomes 2 when both classes are known, nonzero and different, and 1 otherwise,
// including when a side could not be classified. It is thus never 0, which the caller uses for a
// check that was not made.
int st_CheckConvexityAtSides(const double adTol[3], double /*dDistTol*/, int nGroup0,
                             const SP_RELATED_FACE_GROUP* azGroup0, int nGroup1,
                             const SP_RELATED_FACE_GROUP* azGroup1, int* piValue)
{
    static const char* const acName = "st_CheckConvexityAtSides";
    if (piValue == nullptr)
        return ax_Fail(acName, 99, "pfIsG1Discont");
    int aiClass[2] = {0, 0}, abHas[2] = {0, 0};
    const int anGroup[2] = {nGroup0, nGroup1};
    const SP_RELATED_FACE_GROUP* const apzGroup[2] = {azGroup0, azGroup1};
    for (int k = 0; k < 2; ++k)
        for (int g = 0; g < anGroup[k] && !abHas[k] && apzGroup[k] != nullptr; ++g)
            for (int i = 0; i < apzGroup[k][g].nCount && !abHas[k]; ++i) {
                AX_ELEMENT* pzUvc = apzGroup[k][g].apzUvc[i];
                AX_ELEMENT* pzEdge = nullptr;
                int iConvex = 0, bSmooth = 0, aiSign[2] = {0, 0};
                AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr ||
                    ax_CheckConvexConcave2(adTol, 0.0, pzEdge, &iConvex, apzUvc, &bSmooth, aiSign) != 0) {
                    // An edge that can't be classified is passed over and the next one of the same
                    // side is tried.
                    ax_Warn(acName, 0, "ax_CheckConvexConcave2");
                    continue;
                }
                aiClass[k] = iConvex;
                abHas[k] = 1;
            }
    *piValue = abHas[0] && abHas[1] && aiClass[0] != 0 && aiClass[1] != 0 && aiClass[0] != aiClass[1] ? 2 : 1;
    return 0;
}

// Builds an alternative to the surface a side already has, for use when no start point was found
// with that one. The caller owns *ppzCandidate. A null candidate with result 0 means there is no
// alternative, and in the type 1 case *pdAngleOffset is left as the caller set it.
int st_GetAnotherCandidate(const double adTol[3], double dDistTol, double dAngleTol, int iCircularDir,
                           double dExtLength, double dFilletAngle, AX_ELEMENT* pzUvc, NF_SURFACE* pzSurface,
                           int iKind, NF_SURFACE** ppzCandidate, double* pdAngleOffset)
{
    static const char* const acName = "st_GetAnotherCandidate";
    if (ppzCandidate == nullptr || pdAngleOffset == nullptr || pzSurface == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzCandidate = nullptr;
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(acName, 1, "ac_GetNbfType");
    if (iType == 1)
        return 0;
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    // An edge with a single uv curve returns that curve as its own successor; null tells the
    // surface builder that there is no neighbour.
    if (pzNext == pzUvc)
        pzNext = nullptr;
    NF_SURFACE* pz = nullptr;
    if (st_CalculateReferenceSurf4NewMidFace(adTol, dDistTol, dAngleTol, iCircularDir, dExtLength, dFilletAngle,
                                             pzUvc, pzNext, nullptr, 0, nullptr, iKind, 0, &pz, nullptr,
                                             pdAngleOffset) != 0)
        return ax_Fail(acName, 12, "st_CalculateReferenceSurf4NewMidFace");
    *ppzCandidate = pz;
    return 0;
}

// Chooses the surface that stands for the neighbour of one side. In order of the tests it is a
// reference surface, a copy of the neighbour face's own surface, or a copy of an adjacent surface
// stored by an earlier computation. The caller owns *ppzSurface in each case. For a stored surface
// *piSurfaceKind keeps its default, so the caller must look at *ppzAdjSrf to recognise it.
int st_GetRelatedSurface(const double adTol[3], double dDistTol, double dAngleTol, int iCircularDir,
                         double dExtLength, double dFilletAngle, int iConvexity, int bCrease, AX_ELEMENT* pzUvc,
                         AX_ELEMENT* pzOppositeUvc, int iSide, NF_SURFACE* pzPrevSurface, int iKind,
                         NF_SURFACE** ppzSurface, int* piSurfaceKind, mox::KxmAttribute** ppzAdjSrf,
                         double* pdAngleOffset)
{
    static const char* const acName = "st_GetRelatedSurface";
    if (ppzSurface == nullptr || piSurfaceKind == nullptr || pdAngleOffset == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzSurface = nullptr;
    *piSurfaceKind = SP_SIDE_SURFACE_OWN;
    *pdAngleOffset = 0.0;
    if (ppzAdjSrf != nullptr)
        *ppzAdjSrf = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcNextInEdge");
    if (ax_GetUvcFace(pzNext, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    int bProhibited = 0, abDir[4] = {0, 0, 0, 0}, bPended = 0;
    // A failed query counts as no prohibition, and likewise below as not pended; neither ends the
    // computation.
    if (sp_IsFaceProhibited2BeExtended(pzFace, &bProhibited, abDir) != 0) {
        ax_Warn(acName, 0, "sp_IsFaceProhibited2BeExtended");
        bProhibited = 0;
    }
    if (sp_IsPendedMiddleFilletFace(pzFace, &bPended) != 0) {
        ax_Warn(acName, 0, "sp_IsPendedMiddleFilletFace");
        bPended = 0;
    }
    double dExt = dExtLength;
    // The edge has no second face, so pzFace is the face of pzUvc itself. This is settled first,
    // before the feature attributes of pzFace could be mistaken for those of a neighbour.
    const bool bFree = pzNext == pzUvc;
    int bG1 = -1;  // -1: no reference surface decided yet
    // These cases need a reference surface whatever the neighbour is. The crease test comes before
    // the prohibition test, so a prohibited neighbour at a fillet's crease still gets the value 1.
    // A prohibition counts only when all four directions are barred; with three barred the
    // attributes below decide.
    if (bFree)
        bG1 = 0;
    else if (bCrease && iConvexity != 0 && iKind == SP_FEATURE_KIND_FILLET)
        bG1 = 1;
    else if ((bProhibited && abDir[0] && abDir[1] && abDir[2] && abDir[3]) || bPended)
        bG1 = 0;
    if (bG1 < 0) {
        AX_ELEMENT* pzFeatureAttr = nullptr;
        const int iRcAttr = iKind == SP_FEATURE_KIND_CHAMFER ? sp_GetRelatedChamferFaceAttr(pzFace, &pzFeatureAttr)
                                                             : sp_GetRelatedFilletFaceAttr(pzFace, &pzFeatureAttr);
        // A failed lookup is handled like a neighbour without the attribute.
        if (iRcAttr != 0)
            pzFeatureAttr = nullptr;
        if (pzFeatureAttr == nullptr) {
            AX_ELEMENT* pzCorner = nullptr;
            const int iRcCorner = iKind == SP_FEATURE_KIND_CHAMFER
                                      ? sp_GetRelatedChamferCornerAttr(pzFace, &pzCorner)
                                      : sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner);
            AX_ELEMENT* pzInvalid = nullptr;
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            AX_ELEMENT* pzEdge = nullptr;
            bool bInvalidOther = false;
            // The neighbour is marked as an invalid fillet. A reference surface is used only if
            // this edge is neither of the two end elements recorded with the mark; at an end
            // element the neighbour's own surface still serves.
            if (sp_GerRelatedInvalidFilletFaceAttr(pzFace, &pzInvalid) == 0 && pzInvalid != nullptr) {
                AX_ELEMENT* pzOwner = nullptr;
                ax_GetUvcEdge(pzUvc, &pzEdge);
                if (sp_GetInfoInvalidFilletFace(pzInvalid, &pzOwner, apzEnd) == 0)
                    bInvalidOther = pzEdge != apzEnd[0] && pzEdge != apzEnd[1];
            }
            if ((iRcCorner == 0 && pzCorner != nullptr) || bInvalidOther) {
                bG1 = 0;
            } else {
                NF_SURFACE* pzOwn = nullptr;
                if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOwn) != 0 || pzOwn == nullptr)
                    return ax_Fail(acName, 31, "ax_GetFaceSurfGeometryPtr");
                // The face keeps its surface and the caller receives a copy, which it will free or
                // replace independently of the model.
                if (nfCpyNbf(pzOwn, ppzSurface) != 0 || *ppzSurface == nullptr)
                    return ax_Fail(acName, 32, "nfCpyNbf");
                // This changes the model: the neighbour face is marked because its own surface
                // goes into the intersection. A failed mark leaves just a warning.
                if (sp_MarkIntrudedFilletFace(pzFace) != 0)
                    ax_Warn(acName, 0, "sp_MarkIntrudedFilletFace");
                return 0;
            }
        } else {
            // The neighbour is a fillet itself: an adjacent surface left by
            // its own computation serves when a curve still lies on it.
            mox::KxmAttribute* pzAdj = nullptr;
            if (sp_GetFilletAdjacentSurfaceFromUvc(pzUvc, &pzAdj) == 0 && pzAdj != nullptr) {
                int nIntCrv = 0;
                mox::KxmAttribute* apzIntCrv[2] = {nullptr, nullptr};
                NF_SURFACE* pzCopy = nullptr;
                // The copy may have been made even when the call fails, so it is put in an owning
                // pointer on that path as well.
                if (sp_GetFilletAdjacentSurfaceInfo(pzAdj, &nIntCrv, apzIntCrv, nullptr, &pzCopy, nullptr, nullptr,
                                                    nullptr) != 0) {
                    sp_fic::SurfacePtr zDrop(pzCopy);
                    return ax_Fail(acName, 13, "sp_GetFilletAdjacentSurfaceInfo");
                }
                if (nIntCrv >= 1 && pzCopy != nullptr) {
                    *ppzSurface = pzCopy;
                    if (ppzAdjSrf != nullptr)
                        *ppzAdjSrf = pzAdj;
                    return 0;
                }
                // No curve lies on the stored surface, so its copy is dropped and a reference
                // surface is computed instead.
                sp_fic::SurfacePtr zDrop(pzCopy);
            }
            double dR = 0, dT = 0;
            if (sp_GetInfoFilletFaceAttr(pzFeatureAttr, nullptr, nullptr, nullptr, &dR, &dT, nullptr, nullptr,
                                         nullptr, nullptr, nullptr) != 0) {
                ax_Warn(acName, 0, "sp_GetInfoFilletFaceAttr");
            } else {
                AX_ELEMENT* pzOwnFace = nullptr;
                AX_ELEMENT* pzOwnAttr = nullptr;
                double dRo = 0, dTo = 0;
                if (ax_GetUvcFace(pzUvc, &pzOwnFace) == 0 && pzOwnFace != nullptr &&
                    sp_GetRelatedFilletFaceAttr(pzOwnFace, &pzOwnAttr) == 0 && pzOwnAttr != nullptr &&
                    sp_GetInfoFilletFaceAttr(pzOwnAttr, nullptr, nullptr, nullptr, &dRo, &dTo, nullptr, nullptr,
                                             nullptr, nullptr, nullptr) == 0) {
                    // R * tan(T / 2) is the distance from a fillet's side line to its sharp
                    // corner. If the extension doesn't reach across both fillets plus the
                    // tolerance, the neighbour's share is added. With R = 2 and 3, both at 90
                    // degrees, and a tolerance of 0.01, an extension of 4 is below 5.01 and
                    // becomes 6.
                    const double dGrow = dR * std::tan(dT / 2);
                    if (dExt < dRo * std::tan(dTo / 2) + dGrow + dDistTol)
                        dExt += dGrow;
                }
                // Lower bound that also applies when the data of this side's own fillet can't be
                // read: with dR = 2 and a tolerance of 0.01 the extension is at least 4.01.
                dExt = std::max(dExt, 2 * dR + dDistTol);
            }
            bG1 = 0;
        }
    }
    // The remaining cases end here with bG1 at 0 or 1. dExt equals the caller's extension unless
    // the neighbour was a fillet.
    if (st_CalculateReferenceSurf4NewMidFace(adTol, dDistTol, dAngleTol, iCircularDir, dExt, dFilletAngle, pzUvc,
                                             bFree ? nullptr : pzNext, pzOppositeUvc, iSide, pzPrevSurface, iKind,
                                             bG1, ppzSurface, nullptr, pdAngleOffset) != 0) {
        *ppzSurface = nullptr;
        return ax_Fail(acName, 21, "st_CalculateReferenceSurf4NewMidFace");
    }
    *piSurfaceKind = SP_SIDE_SURFACE_REFERENCE;
    return 0;
}

// Computes one intersection curve for a pair of side uv curves and fills pzGeom. Returns 0, a
// positive code for an error, -1 if no start point or trace was obtained, and -2 if the traced
// curve doesn't lie on both surfaces. On failure pzGeom may already own surfaces, and the caller
// has to destroy it. The start flags are only read here, but their addresses go to
// st_StoreTrimmingInfo, so they must outlive the pair.
int st_CalcIntersectionCurve(const double adTol[3], double dDistTol, double dAngleTol, int iConvexity,
                             const int abCrease[2], int bNotBridge, int iCircularDir, double dExtLength,
                             double dFilletAngle, int* pbStart0, AX_ELEMENT* pzUvc0, int* pbStart1,
                             AX_ELEMENT* pzUvc1, const SP_INTERSECTION_GEOMETRY* pzPrev, int iKind,
                             SP_INTERSECTION_GEOMETRY* pzGeom)
{
    static const char* const acName = "st_CalcIntersectionCurve";
    if (adTol == nullptr || pzGeom == nullptr || pbStart0 == nullptr || pbStart1 == nullptr || abCrease == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const double adCalc[3] = {adTol[0], adTol[1], adTol[2]};
    const int bCrease = abCrease[0] || abCrease[1];
    AX_ELEMENT* const apzUvc[2] = {pzUvc0, pzUvc1};
    double adOffset[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        SP_INTERSECTION_SIDE& zSide = pzGeom->azSide[k];
        mox::KxmAttribute* pzAdj = nullptr;
        int iSurfKind = 0;
        if (st_GetRelatedSurface(adCalc, dDistTol, dAngleTol, iCircularDir, dExtLength, dFilletAngle, iConvexity,
                                 abCrease[k], apzUvc[k], apzUvc[1 - k], k,
                                 pzPrev != nullptr ? pzPrev->azSide[k].pzSurface : nullptr, iKind,
                                 &zSide.pzSurface, &iSurfKind, &pzAdj, &adOffset[k]) != 0)
            return ax_Fail(acName, k == 0 ? 11 : 12, "st_GetRelatedSurface");
        // A returned attribute overrides the reported kind, which st_GetRelatedSurface leaves at
        // its default for a stored surface.
        zSide.iSurfaceKind = pzAdj != nullptr ? SP_SIDE_SURFACE_ADJACENT : iSurfKind;
        zSide.pzAdjSrf = pzAdj;
    }
    // References to the fields, not copies of the pointers: after Replace has freed a surface, the
    // trace below still sees the current one.
    NF_SURFACE*& pzSurf0 = pzGeom->azSide[0].pzSurface;
    NF_SURFACE*& pzSurf1 = pzGeom->azSide[1].pzSurface;

    const double A = sp_GetMaxFilletAngle();
    const double F = dFilletAngle;
    double adStart[3], adDir[3], adUv[4];
    // Every call writes to the same adStart, adDir and adUv, and the trace uses what the last call
    // left there. Once an attempt has succeeded with the surfaces that are kept, no other may
    // follow.
    auto TryStart = [&](NF_SURFACE* pz0, NF_SURFACE* pz1) {
        return st_CalcTemporaryStartPoint(adCalc, dDistTol, bCrease, bNotBridge, iCircularDir, dExtLength, *pbStart0,
                                          pzUvc0, *pbStart1, pzUvc1, pz0, pz1, adStart, adDir, adUv);
    };
    bool bStarted = false;
    if (iKind == SP_FEATURE_KIND_BRIDGE) {
        // A bridge gets a single attempt and none of the substitute surfaces below.
        if (TryStart(pzSurf0, pzSurf1) != 0)
            return -1;
        bStarted = true;
    } else if (!(iKind == SP_FEATURE_KIND_FILLET && adOffset[0] + F + adOffset[1] > A)) {
        // Reached unless a fillet's angle plus both offsets exceeds the maximum. With a maximum of
        // 150 degrees, a fillet of 90 and offsets of 40 and 30 the sum is 160, so the direct
        // attempt is skipped and substitutes are sought. If the attempt fails, a crease ends the
        // pair; otherwise the errors are cleared, as the failure is not final.
        if (TryStart(pzSurf0, pzSurf1) == 0)
            bStarted = true;
        else if (bCrease)
            return -1;
        else
            erClear();
    }
    // Substitutes are tried from the least change upwards: side 0 alone, side 1 alone, both, and
    // after these the reference surfaces.
    if (!bStarted) {
        NF_SURFACE* apzCand[2] = {nullptr, nullptr};
        double adCandOff[2] = {0, 0};
        if (st_GetAnotherCandidate(adCalc, dDistTol, dAngleTol, iCircularDir, dExtLength, F, pzUvc0, pzSurf0, iKind,
                                   &apzCand[0], &adCandOff[0]) != 0)
            return ax_Fail(acName, 21, "st_GetAnotherCandidate");
        // Owns the candidate until release() hands it to Replace; one that isn't used is freed at
        // the end of the block.
        sp_fic::SurfacePtr zCand0(apzCand[0]);
        if (st_GetAnotherCandidate(adCalc, dDistTol, dAngleTol, iCircularDir, dExtLength, F, pzUvc1, pzSurf1, iKind,
                                   &apzCand[1], &adCandOff[1]) != 0)
            return ax_Fail(acName, 22, "st_GetAnotherCandidate");
        sp_fic::SurfacePtr zCand1(apzCand[1]);
        // The angle is tested before the start point, so a pair that is too wide costs no attempt.
        // With a maximum of 150 degrees, a fillet of 90, a candidate offset of 20 and an offset of
        // 30 on side 1 the sum is 140 and the attempt is made. A sum equal to the maximum is
        // refused.
        if (zCand0 && adCandOff[0] + F + adOffset[1] < A && TryStart(zCand0.get(), pzSurf1) == 0) {
            Replace(&pzGeom->azSide[0], zCand0.release());
            bStarted = true;
        } else if (zCand1 && adOffset[0] + F + adCandOff[1] < A && TryStart(pzSurf0, zCand1.get()) == 0) {
            Replace(&pzGeom->azSide[1], zCand1.release());
            bStarted = true;
        } else if (zCand0 && zCand1 && adCandOff[0] + F + adCandOff[1] < A &&
                   TryStart(zCand0.get(), zCand1.get()) == 0) {
            Replace(&pzGeom->azSide[0], zCand0.release());
            Replace(&pzGeom->azSide[1], zCand1.release());
            bStarted = true;
        } else if (pzGeom->azSide[0].iSurfaceKind == 0 || pzGeom->azSide[1].iSurfaceKind == 0) {
            // Declared outside the side 0 block because a reference surface that fails alone may
            // still work together with the one of side 1. These attempts are not limited by the
            // maximum angle.
            sp_fic::SurfacePtr zRef0;
            if (pzGeom->azSide[0].iSurfaceKind == 0) {
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetUvcNextInEdge(pzUvc0, &pzNext) != 0)
                    return ax_Fail(acName, 31, "ax_GetUvcNextInEdge");
                NF_SURFACE* pz = nullptr;
                double d = 0;
                // Unlike a candidate, this surface is built with the opposite uv curve and the
                // side index. A failure only warns, leaving zRef0 empty and side 1 still to be
                // tried.
                if (st_CalculateReferenceSurf4NewMidFace(adCalc, dDistTol, dAngleTol, iCircularDir, dExtLength, F,
                                                         pzUvc0, pzNext, pzUvc1, 0, nullptr, iKind, 0, &pz, nullptr,
                                                         &d) != 0)
                    ax_Warn(acName, 0, "st_CalculateReferenceSurf4NewMidFace");
                zRef0.reset(pz);
                if (zRef0 && TryStart(zRef0.get(), pzSurf1) == 0) {
                    Replace(&pzGeom->azSide[0], zRef0.release());
                    bStarted = true;
                }
            }
            if (!bStarted && pzGeom->azSide[1].iSurfaceKind == 0) {
                AX_ELEMENT* pzNext = nullptr;
                if (ax_GetUvcNextInEdge(pzUvc1, &pzNext) != 0)
                    return ax_Fail(acName, 33, "ax_GetUvcNextInEdge");
                NF_SURFACE* pz = nullptr;
                double d = 0;
                if (st_CalculateReferenceSurf4NewMidFace(adCalc, dDistTol, dAngleTol, iCircularDir, dExtLength, F,
                                                         pzUvc1, pzNext, pzUvc0, 1, nullptr, iKind, 0, &pz, nullptr,
                                                         &d) != 0)
                    ax_Warn(acName, 0, "st_CalculateReferenceSurf4NewMidFace");
                sp_fic::SurfacePtr zRef1(pz);
                // The new surface is first paired with side 0 as it stands, and only then with
                // zRef0, so that side 0 is not exchanged needlessly.
                if (zRef1 && TryStart(pzSurf0, zRef1.get()) == 0) {
                    Replace(&pzGeom->azSide[1], zRef1.release());
                    bStarted = true;
                } else if (zRef1 && zRef0 && TryStart(zRef0.get(), zRef1.get()) == 0) {
                    Replace(&pzGeom->azSide[0], zRef0.release());
                    Replace(&pzGeom->azSide[1], zRef1.release());
                    bStarted = true;
                }
            }
        }
        if (!bStarted) {
            ax_Fail(acName, -1, "st_CalcTemporaryStartPoint");
            return -1;
        }
    }

    // The trace.
    double dTraceTol = ModelTol(0);
    // The trace tolerance is the larger of the two model tolerances; if the second can't be read,
    // the first stands.
    double dOrg = 0;
    if (ax_GetModelTolCoincOrg(ax_GetModel(), &dOrg) == 0 && dOrg > dTraceTol)
        dTraceTol = dOrg;
    Trace zTrace;
    {
        // The inner block ends the suspension of the derivative check before the curve is examined
        // below, and returns from within restore it too.
        Verify2ndDerivativeOff zOff;
        if (int_SsiCrvOneDir(adCalc, ModelTol(0), pzSurf0, pzSurf1, adStart, adUv, adDir, dTraceTol, &zTrace.z) !=
                0 ||
            zTrace.z.pzSsiCurve == nullptr) {
            ax_Fail(acName, -1, "int_SsiCrvOneDir");
            return -1;
        }
        // For this status the trace is continued once, from the end point, end tangent and last
        // recorded parameters of the first part. A second stop with the same status is not
        // followed further.
        if (zTrace.z.nStatus == 8 && zTrace.z.nPnt > 0) {
            double adA[3], adB[3], adDa[3], adDb[3];
            if (gm_GetNbcTerminals(adCalc, zTrace.z.pzSsiCurve, 1, adA, adB, adDa, adDb) != 0) {
                ax_Fail(acName, -1, "gm_GetNbcTerminals");
                return -1;
            }
            // The recorded parameters keep the second part at the same place on both surfaces,
            // which a projection of the end point might not do at a seam.
            const SSIPoint& zLast = zTrace.z.pPnt[zTrace.z.nPnt - 1];
            const double adLastUv[4] = {zLast.adUv1[0], zLast.adUv1[1], zLast.adUv2[0], zLast.adUv2[1]};
            SSIData z2 = {};
            NW_CURVE* pzJoined = nullptr;
            if (int_SsiCrvOneDir(adCalc, ModelTol(0), pzSurf0, pzSurf1, adB, adLastUv, adDb, dTraceTol, &z2) != 0 ||
                z2.pzSsiCurve == nullptr ||
                gm_ForceToConnect2Nbs(adCalc, zTrace.z.pzSsiCurve, z2.pzSsiCurve, &pzJoined) != 0 ||
                pzJoined == nullptr) {
                // Without a usable second part the first one is kept as the whole curve.
                ax_Warn(acName, 0, "int_SsiCrvOneDir");
            } else {
                // The joined curve takes the place of the first part, which zOld frees. Clearing
                // pzJoined keeps zDrop below from freeing the curve that has just been stored. The
                // point list remains that of the first part, so its first entry is still the start
                // of the joined curve.
                sp_fic::CurvePtr zOld(zTrace.z.pzSsiCurve);
                zTrace.z.pzSsiCurve = pzJoined;
                pzJoined = nullptr;
            }
            sp_fic::CurvePtr zDrop(pzJoined);
            int_SsiFreeSSIData(&z2);
        }
    }
    // The check runs with the caller's distance tolerance in the third place instead of the
    // tolerance used for tracing.
    const double adCheck[3] = {adCalc[0], adCalc[1], dDistTol};
    int bOnBoth = 1;
    // Only a definite negative answer rejects the curve; if the check itself fails, the curve is
    // accepted with a warning.
    if (gm_CheckCurveOn2Surf(adCheck, zTrace.z.pzSsiCurve, pzSurf0, pzSurf1, nullptr, nullptr, &bOnBoth) != 0)
        ax_Warn(acName, 0, "gm_CheckCurveOn2Surf");
    else if (!bOnBoth)
        return -2;
    // The first traced point is preferred to the computed start parameters, which serve when the
    // trace recorded no points.
    if (zTrace.z.nPnt > 0) {
        const SSIPoint& zFirst = zTrace.z.pPnt[0];
        std::copy(zFirst.adUv1, zFirst.adUv1 + 2, pzGeom->azSide[0].adTraceStartParam);
        std::copy(zFirst.adUv2, zFirst.adUv2 + 2, pzGeom->azSide[1].adTraceStartParam);
    } else {
        std::copy(adUv, adUv + 2, pzGeom->azSide[0].adTraceStartParam);
        std::copy(adUv + 2, adUv + 4, pzGeom->azSide[1].adTraceStartParam);
    }
    // May exchange the traced curve for a longer one, so it has to precede the simplification and
    // the copy.
    if (CheckIntersectionOfClosedSurface(adCalc, pzSurf0, pzSurf1, pzUvc0, pzUvc1, adUv, adDir, dTraceTol,
                                         &zTrace) != 0) {
        ax_Fail(acName, -1, "st_CheckIntersectionOfClosedSurface");
        return -1;
    }
    int bSimplified = 0;
    NW_CURVE* pzExact = nullptr;
    // Simplification is optional: after a failure the traced curve itself is used.
    if (int_SimplifyIntersectionCurve(adCalc, zTrace.z.pzSsiCurve, &bSimplified, &pzExact) != 0) {
        ax_Warn(acName, 0, "int_SimplifyIntersectionCurve");
        bSimplified = 0;
    }
    sp_fic::CurvePtr zExact(pzExact);
    NW_CURVE* pzCopy = nullptr;
    // The trace and zExact free their curves on return, so the geometry needs a copy of its own.
    if (nwCpyNbs(bSimplified && zExact ? zExact.get() : zTrace.z.pzSsiCurve, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(acName, 12, "nwCpyNbs");
    {
        sp_fic::CurvePtr zOld(pzGeom->pzTracedCurve);
        pzGeom->pzTracedCurve = pzCopy;
    }
    // Comes last because it works on the completed geometry: both surfaces, the trace start
    // parameters and the traced curve.
    if (st_StoreTrimmingInfo(adCalc, ModelTol(5), pbStart0, pzUvc0, pbStart1, pzUvc1, bNotBridge, iCircularDir,
                             pzGeom) != 0)
        return ax_Fail(acName, 13, "st_StoreTrimmingInfo");
    return 0;
}

// Walks both sides' uv curves in step and collects one geometry record per pair. On success
// *piType is 1 and the caller owns the array. If a pair yields no curve, *piType is 2 and the
// result is -1; after an error the result is positive and *piType is left untouched. In both
// failures *pnGeom stays 0 and *papzGeom null.
int st_CalculateIntersectionCurves(const double adTol[3], double dDistTol, double dAngleTol, double dFilletAngle,
                                   int iCircularDir, const SP_RECOGNIZED_FEATURE_INFO* /*pzInfo*/, int nGroup0,
                                   const SP_RELATED_FACE_GROUP* azGroup0, int nGroup1,
                                   const SP_RELATED_FACE_GROUP* azGroup1, double dExtLength, int iKind, int* piType,
                                   int* pnGeom, SP_INTERSECTION_GEOMETRY** papzGeom)
{
    static const char* const acName = "st_CalculateIntersectionCurves";
    if (piType == nullptr || pnGeom == nullptr || papzGeom == nullptr || adTol == nullptr ||
        (nGroup0 > 0 && azGroup0 == nullptr) || (nGroup1 > 0 && azGroup1 == nullptr) || nGroup0 < 0 || nGroup1 < 0)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnGeom = 0;
    *papzGeom = nullptr;
    const int anGroup[2] = {nGroup0, nGroup1};
    const SP_RELATED_FACE_GROUP* const apzGroup[2] = {azGroup0, azGroup1};
    int abCrease[2] = {0, 0};
    int iConvexity = 0;
    // Creases are examined for fillets alone; for other kinds the crease flags and iConvexity stay
    // 0.
    if (iKind == SP_FEATURE_KIND_FILLET) {
        for (int k = 0; k < 2; ++k) {
            bool bStop = false;
            for (int g = 0; g < anGroup[k] && !bStop; ++g)
                for (int i = 0; i < apzGroup[k][g].nCount && !bStop; ++i) {
                    int bStopHere = 0, bCreaseHere = 0;
                    if (st_CheckG1DiscontinuousSideEdge(dAngleTol, dFilletAngle, apzGroup[k][g].apzUvc[i],
                                                        &bStopHere, &bCreaseHere) != 0) {
                        ax_Warn(acName, 0, "st_CheckG1DiscontinuousSideEdge");
                        continue;
                    }
                    abCrease[k] = bCreaseHere;
                    bStop = bStopHere != 0;
                }
        }
        if (abCrease[0] || abCrease[1]) {
            // After a failure 1 is used rather than 0, because st_GetRelatedSurface ignores a
            // crease when the convexity is 0.
            if (st_CheckConvexityAtSides(adTol, dDistTol, nGroup0, azGroup0, nGroup1, azGroup1, &iConvexity) != 0)
                iConvexity = 1;
        }
    }
    // An upper bound for the number of pairs, as long as each step moves at least one side on:
    // with 3 and 2 uv curves there are at most 4 pairs, and the bound is 5. It also limits the
    // loop if a step moves neither side.
    int nCapacity = 0;
    for (int k = 0; k < 2; ++k)
        for (int g = 0; g < anGroup[k]; ++g)
            nCapacity += std::max(0, apzGroup[k][g].nCount);
    if (nCapacity == 0)
        return ax_Fail(acName, 1, "NULL pointer");
    void* pv = nullptr;
    // The records have to start zeroed: Replace and the storing of the traced curve free what a
    // field held before, and the cleanup runs over partly filled records.
    if (ax_calloc(static_cast<size_t>(nCapacity), sizeof(SP_INTERSECTION_GEOMETRY), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 11, "ax_calloc");
    auto* azGeom = static_cast<SP_INTERSECTION_GEOMETRY*>(pv);

    // Position of each side: group and uv curve; a side without a group left
    // has ended.
    int aiGroup[2] = {0, 0}, aiUvc[2] = {0, 0};
    // Moves side k to its next existing uv curve, passing over empty groups. With counts 2, 0, 1
    // the step after the second curve of group 0 leads to the first of group 2. When no group is
    // left, the side has ended.
    auto Skip = [&](int k) {
        while (aiGroup[k] < anGroup[k] && aiUvc[k] >= apzGroup[k][aiGroup[k]].nCount) {
            ++aiGroup[k];
            aiUvc[k] = 0;
        }
    };
    Skip(0);
    Skip(1);
    // The first curve begins at the start of both sides. The flags then live across the whole
    // walk, as each step passes them on to the next.
    int abStart[2] = {1, 1};
    int nGeom = 0, iType = 1, iRc = 0;
    const int bNotBridge = iKind != SP_FEATURE_KIND_BRIDGE;
    // If one side has no uv curves at all, the loop isn't entered and the call succeeds with zero
    // geometries.
    while (nGeom < nCapacity && aiGroup[0] < anGroup[0] && aiGroup[1] < anGroup[1]) {
        AX_ELEMENT* pzUvc0 = apzGroup[0][aiGroup[0]].apzUvc[aiUvc[0]];
        AX_ELEMENT* pzUvc1 = apzGroup[1][aiGroup[1]].apzUvc[aiUvc[1]];
        SP_INTERSECTION_GEOMETRY& zGeom = azGeom[nGeom];
        const int iStep = st_CalcIntersectionCurve(adTol, dDistTol, dAngleTol, iConvexity, abCrease, bNotBridge,
                                                   iCircularDir, dExtLength, dFilletAngle, &abStart[0], pzUvc0,
                                                   &abStart[1], pzUvc1, nGeom > 0 ? &azGeom[nGeom - 1] : nullptr,
                                                   iKind, &zGeom);
        // Counted before the result is examined, so that the cleanup also covers the surfaces a
        // failed step has already stored.
        ++nGeom;
        if (iStep < 0) {
            iType = 2;
            break;
        }
        if (iStep > 0) {
            iRc = ax_Fail(acName, 22, "st_CalcIntersectionCurve");
            break;
        }
        // An end vertex on a side means that its uv curve is used up. Both sides may advance in
        // one step; a side without one keeps its uv curve for the next pair.
        const bool bEnd0 = zGeom.azSide[0].pzEndVertex != nullptr;
        const bool bEnd1 = zGeom.azSide[1].pzEndVertex != nullptr;
        if (bEnd0) {
            ++aiUvc[0];
            Skip(0);
        }
        if (bEnd1) {
            ++aiUvc[1];
            Skip(1);
        }
        // One side has ended: the other side's last curve ends at the walk
        // end of its current uv curve.
        for (int k = 0; k < 2; ++k) {
            // At most one k passes the test: the side that has ended while the other, o, still has
            // uv curves. If both ended together, nothing has to be adjusted.
            const int o = 1 - k;
            if (aiGroup[k] < anGroup[k] || aiGroup[o] >= anGroup[o])
                continue;
            const SP_RELATED_FACE_GROUP& zGroup = apzGroup[o][aiGroup[o]];
            const int j = aiUvc[o];
            // The vertex already stored is kept when side o has just advanced within its group
            // onto a different neighbour face, because the old curve rightly ended at that change.
            // Otherwise the last curve has to cover the current uv curve as well. The test j > 0
            // also keeps j - 1 inside the group.
            const bool bKeep = (o == 1 ? bEnd1 : bEnd0) && j > 0 &&
                               zGroup.apzNeighborFace[j] != zGroup.apzNeighborFace[j - 1];
            if (!bKeep) {
                AX_ELEMENT* pzFirst = nullptr;
                AX_ELEMENT* pzLast = nullptr;
                int iDir = 0;
                if (ax_GetUvcInfoInLoop(zGroup.apzUvc[j], &iDir, nullptr, &pzFirst, &pzLast, nullptr, nullptr) !=
                    0) {
                    iRc = ax_Fail(acName, 22, "ax_GetUvcInfoInLoop");
                    break;
                }
                // Side 0 runs with its loop and ends at the last vertex; side 1 runs against it
                // and ends at the first.
                zGeom.azSide[o].pzEndVertex = o == 1 ? pzFirst : pzLast;
            }
            break;
        }
        // Once either side has ended there is no further pair, even if the other still has uv
        // curves.
        if (iRc != 0 || aiGroup[0] >= anGroup[0] || aiGroup[1] >= anGroup[1])
            break;
    }
    // All or nothing: a failure at the third pair also discards the first two curves.
    if (iRc != 0 || iType == 2) {
        sp_DestroyIntersectionGeometryArray(nGeom, &azGeom);
        *piType = iRc != 0 ? *piType : 2;
        return iRc != 0 ? iRc : -1;
    }
    *piType = 1;
    *pnGeom = nGeom;
    *papzGeom = azGeom;
    return 0;
}
