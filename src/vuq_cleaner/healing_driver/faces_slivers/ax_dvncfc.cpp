/*
 * Divides faces whose surface nearly closes on itself without being closed in that direction. The
 * model form walks bodies, the body form walks faces, and st_CheckOneFace decides, trims the base
 * surface, decides again and then cuts. The decision compares opposite sides of the parameter
 * rectangle; if that asks for no cut and the switch is 2, it looks at the angle the surface turns
 * through. A cut lies near the middle of the range in u, in v or in both, so one face becomes two
 * or four.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_dvncfc.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_edge.h"
#include "nurbs/sf/sf_boundary.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/surface_shape/gm_CheckNbfCircularIso.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_division/ax_CheckRevolutionFace.h"
#include "vuq_topology/seam_pole/ax_CheckAndTrimBaseSurfOfFace.h"
#include "vuq_topology/seam_pole/df_DivideFaceAtParameter.h"
#include "vuq_uv/ax_trmsrf.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

enum : int { AX_NBF_TORUS = 5 };
// The division counts directions from 1, while the range, the cut parameter and the open or closed
// query count them from 0; the two must not be mixed.
enum : int { AX_DIR_U = 1, AX_DIR_V = 2 };

// A share of the way from the start of a range, so that the cut stays
// inside a range that does not start at 0.
double st_Share(double d0, double dPar, double dShare)
{
    // With d0 = 100, dPar = 110 and a share of 0.75 the result is 107.5; a plain 0.75 * 110 = 82.5
    // would fall before the start of the range.
    return d0 + dShare * (dPar - d0);
}

int st_ModelTolerance(int iIndex, double* pd)
{
    return ax_GetModelTolerance(ax_GetModel(), iIndex, pd);
}

// The four side curves of a surface's parameter rectangle, freed at the end.
class StSides {
public:
    ~StSides()
    {
        for (NW_CURVE*& pz : m_apz)
            if (pz != nullptr)
                nwFreNbs(&pz);
    }
    // Stops at the first side that fails. The curves made until then stay in the array for the
    // destructor, and the others are still null and skipped there. Call it once per object, as it
    // does not free earlier curves.
    int Make(NF_SURFACE* pzSurface)
    {
        for (int k = 0; k < 4; ++k)
            if (const int iRc = nfcEdgeCv(pzSurface, k + 1, &m_apz[static_cast<size_t>(k)],
                                          &m_abDegenerate[static_cast<size_t>(k)]))
                return iRc;
        return 0;
    }
    // Sides are numbered 1 to 4 as for nfcEdgeCv. The curve still belongs to this object and must
    // not be used after it is gone.
    NW_CURVE* Curve(int iSide) const { return m_apz[static_cast<size_t>(iSide - 1)]; }
    int Degenerate(int iSide) const { return m_abDegenerate[static_cast<size_t>(iSide - 1)]; }

private:
    std::array<NW_CURVE*, 4> m_apz = {nullptr, nullptr, nullptr, nullptr};
    std::array<int, 4> m_abDegenerate = {0, 0, 0, 0};
};

// Whether the control polygon of the curve is longer than the limit (and
// than model tolerance 5 and the point tolerance).
int st_CurveHasLength(const double adTol[3], double dLimit, NW_CURVE* pzCurve, int* pbLong)
{
    static const char* const acName = "st_CurveHasLength";
    *pbLong = 0;
    double dMin = 0.0;
    if (const int iRc = st_ModelTolerance(5, &dMin))
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    // The limit can be 0 when the two sides coincide exactly; the two tolerances then keep a tiny
    // curve from counting as long.
    const double dThreshold = std::max({dLimit, dMin, adTol[0]});
    double dLength = 0.0;
    if (const int iRc = nwPolygonLength(pzCurve, &dLength))
        return ax_Fail(acName, iRc, "nwPolygonLength");
    *pbLong = dLength > dThreshold ? 1 : 0;
    return 0;
}

// Sets flags to 1 but does not clear them, so the caller has to start them at 0. A revolution face
// is judged by its angles, another face by the circular shape of its iso-curves.
int st_CheckNeedDivideByRotationAngle(const double adTol[3], AX_ELEMENT* pzFace, int bClosedU, int bClosedV,
                                      int* pbDivideU, int* pbDivideV)
{
    static const char* const acName = "st_CheckNeedDivideByRotationAngle";
    if (pbDivideU == nullptr || pbDivideV == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The angle from which a surface counts as nearly closed, in radians: a model value of 10
    // degrees gives 350 degrees, about 6.109.
    const double dLimit = (360.0 - ax_GetAngleTolCheckNearlyClosedSurf(ax_GetModel())) * M_PI / 180.0;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return ax_Fail(acName, iRc, "ax_GetFaceSurfGeometryPtr");
    int bRevolution = 0, iType = -1, iRotation = -1;
    double adAngle[2] = {0.0, 0.0};
    if (const int iRc = ax_CheckRevolutionFace2(pzFace, 0, &bRevolution, &iType, &iRotation, adAngle)) {
        ax_Warn(acName, iRc, "ax_CheckRevolutionFace2");
        // After a failed check the face is handled as no revolution, so the test of the iso-curves
        // below still gets its chance.
        bRevolution = 0;
    }
    if (bRevolution) {
        // The first angle belongs to the parameter that iRotation names, 0 for u and 1 for v. A
        // direction that is already closed is not cut.
        if (adAngle[0] > dLimit) {
            if (iRotation == 0 && !bClosedU)
                *pbDivideU = 1;
            if (iRotation == 1 && !bClosedV)
                *pbDivideV = 1;
        }
        // A torus also turns in its other parameter, so the second angle sets the opposite flag.
        // Both flags can end up set.
        if (iType == AX_NBF_TORUS && adAngle[1] > dLimit) {
            if (iRotation == 0 && !bClosedV)
                *pbDivideV = 1;
            if (iRotation == 1 && !bClosedU)
                *pbDivideU = 1;
        }
        return 0;
    }
    // Only one direction is examined here: u when it is open, v only when u is closed. With both
    // closed nothing is left to cut.
    const int iDirection = !bClosedU ? 0 : (!bClosedV ? 1 : -1);
    if (iDirection < 0)
        return 0;
    int bCircular = 0;
    double dMaxAngle = 0.0;
    if (const int iRc = gm_CheckNbfCircularIso(adTol, pzSurface, iDirection, 3, &bCircular, nullptr, nullptr,
                                               nullptr, &dMaxAngle)) {
        ax_Warn(acName, iRc, "gm_CheckNbfCircularIso");
        return 0;
    }
    if (bCircular && dMaxAngle > dLimit)
        *(iDirection == 0 ? pbDivideU : pbDivideV) = 1;
    return 0;
}

int st_ParamRange(NF_SURFACE* pzSurface, int iUV, double* pd0, double* pd1)
{
    if (const int iRc = ac_GetNbfStartParam(pzSurface, iUV, pd0))
        return iRc;
    return ac_GetNbfEndParam(pzSurface, iUV, pd1);
}

int st_DivideFaceByParameter(AX_ELEMENT* pzFace, int iDirection, double d0, double dPar, AX_ELEMENT** ppzFirst,
                             AX_ELEMENT** ppzSecond)
{
    static const char* const acName = "st_DivideFaceByParameter";
    *ppzFirst = *ppzSecond = nullptr;
    int nFace = 0;
    // A zero code with a missing half counts as a failure too. The second try cuts at three
    // quarters of the way from d0 to dPar: with d0 = 0 and dPar = 0.49 that is 0.3675.
    if (df_DivideFaceByParameter(pzFace, iDirection, dPar, &nFace, ppzFirst, ppzSecond) != 0 ||
        *ppzFirst == nullptr || *ppzSecond == nullptr) {
        *ppzFirst = *ppzSecond = nullptr;
        if (df_DivideFaceByParameter(pzFace, iDirection, st_Share(d0, dPar, 0.75), &nFace, ppzFirst, ppzSecond) !=
                0 ||
            *ppzFirst == nullptr || *ppzSecond == nullptr) {
            *ppzFirst = *ppzSecond = nullptr;
            return ax_Fail(acName, 1, "df_DivideFaceByParameter");
        }
        ax_Warn(acName, 0, "recovered");
    }
    int bNoMargin = 0;
    ax_GetSwitch(AX_SW_NO_MARGIN_TO_DIVIDE_FACE, &bNoMargin);
    for (AX_ELEMENT* pz : {*ppzFirst, *ppzSecond}) {
        if (const int iRc = ax_RemoveTemporaryDegenerateEdgeFromFace(pz))
            ax_Warn(acName, iRc, "ax_RemoveTemporaryDegenerateEdgeFromFace");
        // The face is already divided at this point, so an error from here does not mean that the
        // body is unchanged.
        if (ax_trmsrf2(pz, bNoMargin ? AX_TRMSRF_MODE_FINISH : AX_TRMSRF_MODE_MARGIN) != 0)
            return ax_Fail(acName, 2, "ax_trmsrf2");
    }
    return 0;
}

// The face's cut parameter in one direction: the middle of its surface's
// range, moved towards the start by 2 % unless switch 247 is set.
int st_CutParameter(AX_ELEMENT* pzFace, int iUV, double* pd0, double* pdPar)
{
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return iRc;
    double d1 = 0.0;
    if (const int iRc = st_ParamRange(pzSurface, iUV, pd0, &d1))
        return iRc;
    int bNoMargin = 0;
    ax_GetSwitch(AX_SW_NO_MARGIN_TO_DIVIDE_FACE, &bNoMargin);
    // For a range from 2 to 4 the middle is 3 and the cut lies at 2.98, since the 2 % is taken of
    // the half range and not of the parameter value.
    const double dMiddle = 0.5 * (*pd0 + d1);
    *pdPar = bNoMargin ? dMiddle : st_Share(*pd0, dMiddle, 0.98);
    return 0;
}

int st_DivideFace(AX_ELEMENT* pzFace, int bDivideU, int bDivideV)
{
    static const char* const acName = "st_DivideFace";
    // Holds the faces for the v cut: the face itself, or both halves once the u cut has replaced
    // the entry.
    std::vector<AX_ELEMENT*> vpzFace = {pzFace};
    if (bDivideU) {
        double d0 = 0.0, dPar = 0.0;
        if (const int iRc = st_CutParameter(pzFace, 0, &d0, &dPar))
            return ax_Fail(acName, iRc, "st_CutParameter");
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        if (const int iRc = st_DivideFaceByParameter(pzFace, AX_DIR_U, d0, dPar, &pzFirst, &pzSecond))
            return ax_Fail(acName, iRc, "st_DivideFaceByParameter");
        vpzFace = {pzFirst, pzSecond};
    }
    if (bDivideV) {
        for (AX_ELEMENT* pz : vpzFace) {
            double d0 = 0.0, dPar = 0.0;
            // The v range is read from each half's own surface, because the trimming after the u
            // cut works on each half separately.
            if (const int iRc = st_CutParameter(pz, 1, &d0, &dPar))
                return ax_Fail(acName, iRc, "st_CutParameter");
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzSecond = nullptr;
            if (const int iRc = st_DivideFaceByParameter(pz, AX_DIR_V, d0, dPar, &pzFirst, &pzSecond))
                return ax_Fail(acName, iRc, "st_DivideFaceByParameter");
        }
    }
    return 0;
}

} // namespace

// Sides A and B are the two that would meet if the direction closed; the running curves lead from
// one to the other. A cut is needed when A and B lie within the gap of each other and at least one
// running curve is long compared with their distance. The second condition keeps out narrow
// strips, whose sides are close without the surface going round.
int st_CheckNeedDivideByBoundary(const double adTol[3], int bDegenerateA, int bDegenerateB, int bDegenerateR1,
                                 int bDegenerateR2, NW_CURVE* pzSideA, NW_CURVE* pzSideB, NW_CURVE* pzRunning1,
                                 NW_CURVE* pzRunning2, int* pbNeed)
{
    static const char* const acName = "st_CheckNeedDivideByBoundary";
    *pbNeed = 0;
    // A side shrunk to a point and a side with length cannot coincide, so the direction is not
    // nearly closed.
    if ((bDegenerateA != 0) != (bDegenerateB != 0))
        return 0;
    double dGap = 0.0;
    // The gap allowed between the sides is the largest of these three model tolerances.
    for (int i : {0, 5, 6}) {
        double d = 0.0;
        if (const int iRc = st_ModelTolerance(i, &d))
            return ax_Fail(acName, iRc, "ax_GetModelTolerance");
        dGap = std::max(dGap, d);
    }
    double dDistance = 0.0;
    // Both sides are points here, so comparing their start points is enough; adEnd is filled only
    // because the call returns both ends.
    if (bDegenerateA) {
        double adA[3], adB[3], adEnd[3];
        if (const int iRc = gm_GetNbcTerminals(adTol, pzSideA, 0, adA, adEnd, nullptr, nullptr))
            return ax_Fail(acName, iRc, "gm_GetNbcTerminals");
        if (const int iRc = gm_GetNbcTerminals(adTol, pzSideB, 0, adB, adEnd, nullptr, nullptr))
            return ax_Fail(acName, iRc, "gm_GetNbcTerminals");
        dDistance = std::sqrt((adA[0] - adB[0]) * (adA[0] - adB[0]) + (adA[1] - adB[1]) * (adA[1] - adB[1]) +
                              (adA[2] - adB[2]) * (adA[2] - adB[2]));
        if (dDistance > dGap)
            return 0;
    } else {
        int bDuplicate = 0;
        if (const int iRc = gm_CheckDuplicateNbs2(adTol, dGap, pzSideA, pzSideB, &bDuplicate))
            return ax_Fail(acName, iRc, "gm_CheckDuplicateNbs2");
        if (!bDuplicate)
            return 0;
        // The duplicate test only answers yes or no, so the largest distance is measured
        // separately for the length limit below.
        if (const int iRc = gm_CalcDistBetweenTwoNbc3(adTol, -1.0, 0, pzSideA, pzSideB, GM_DIST_MAXIMUM, &dDistance,
                                                      nullptr, nullptr, nullptr))
            return ax_Fail(acName, iRc, "gm_CalcDistBetweenTwoNbc3");
    }
    // Equals the length of a 270 degree arc whose ends are dDistance apart: the radius is the
    // distance divided by the root of 2, times 1.5 pi. A distance of 0.01 gives about 0.0333.
    const double dLimit = dDistance * 0.7071067811865476 * 4.71238898038469;
    int bLong = 0;
    if (!bDegenerateR1) {
        if (const int iRc = st_CurveHasLength(adTol, dLimit, pzRunning1, &bLong))
            return ax_Fail(acName, iRc, "st_CurveHasLength");
    }
    // One long running curve is enough, so the second is measured only if the first did not
    // qualify. A degenerate one is passed over, and with both degenerate no cut is asked for.
    if (!bLong && !bDegenerateR2) {
        if (const int iRc = st_CurveHasLength(adTol, dLimit, pzRunning2, &bLong))
            return ax_Fail(acName, iRc, "st_CurveHasLength");
    }
    *pbNeed = bLong;
    return 0;
}

// Clears both flags itself, so st_CheckOneFace can call it a second time with the same variables.
int st_FaceMustBeDivided(const double adTol[3], AX_ELEMENT* pzFace, int* pbDivideU, int* pbDivideV)
{
    static const char* const acName = "st_FaceMustBeDivided";
    *pbDivideU = *pbDivideV = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface))
        return ax_Fail(acName, iRc, "ax_GetFaceSurfGeometryPtr");
    int iFlagU = 0, iFlagV = 0;
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 0, &iFlagU))
        return ax_Fail(acName, iRc, "ac_GetNbfOpnCls");
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 1, &iFlagV))
        return ax_Fail(acName, iRc, "ac_GetNbfOpnCls");
    // Flag values 1 and 2 both count as closed, and a closed direction is left out of the tests
    // below.
    const int bClosedU = iFlagU == 1 || iFlagU == 2;
    const int bClosedV = iFlagV == 1 || iFlagV == 2;
    if (bClosedU && bClosedV)
        return 0;
    StSides zSides;
    if (const int iRc = zSides.Make(pzSurface))
        return ax_Fail(acName, iRc, "nfEdgeCv");
    // For u, sides 1 and 2 are compared and 3 and 4 run between them; for v the pairs change
    // places. The degenerate flags must be passed in the same order as the curves.
    if (!bClosedU) {
        if (const int iRc = st_CheckNeedDivideByBoundary(adTol, zSides.Degenerate(1), zSides.Degenerate(2),
                                                         zSides.Degenerate(3), zSides.Degenerate(4), zSides.Curve(1),
                                                         zSides.Curve(2), zSides.Curve(3), zSides.Curve(4),
                                                         pbDivideU))
            return ax_Fail(acName, iRc, "st_CheckNeedDivideByBoundary");
    }
    if (!bClosedV) {
        if (const int iRc = st_CheckNeedDivideByBoundary(adTol, zSides.Degenerate(3), zSides.Degenerate(4),
                                                         zSides.Degenerate(1), zSides.Degenerate(2), zSides.Curve(3),
                                                         zSides.Curve(4), zSides.Curve(1), zSides.Curve(2),
                                                         pbDivideV))
            return ax_Fail(acName, iRc, "st_CheckNeedDivideByBoundary");
    }
    int iSwitch = 0;
    ax_GetSwitch(AX_SW_DIVIDE_CLOSING_FACE, &iSwitch);
    // The angle test can only add a cut where the sides asked for none. If it fails, the failure
    // is logged as a warning and the face stays undivided.
    if (!*pbDivideU && !*pbDivideV && iSwitch == 2) {
        if (const int iRc = st_CheckNeedDivideByRotationAngle(adTol, pzFace, bClosedU, bClosedV, pbDivideU, pbDivideV))
            ax_Warn(acName, iRc, "st_CheckNeedDivideByRotationAngle");
    }
    return 0;
}

namespace {

// The decision is made twice because the trim lies between: the first spares faces that need no
// cut from being trimmed, the second judges the surface that is left.
int st_CheckOneFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_CheckOneFace";
    double adTol[3];
    if (const int iRc = ax_GetTol(adTol))
        return ax_Fail(acName, iRc, "ax_GetTol");
    int bDivideU = 0, bDivideV = 0;
    if (const int iRc = st_FaceMustBeDivided(adTol, pzFace, &bDivideU, &bDivideV))
        return ax_Fail(acName, iRc, "st_FaceMustBeDivided");
    if (!bDivideU && !bDivideV)
        return 0;
    // The trim takes the address and may change the pointer, so the steps after it use pzTrimmed
    // and no longer pzFace. A null pointer afterwards ends the visit as success.
    AX_ELEMENT* pzTrimmed = pzFace;
    if (const int iRc = ax_TrimOneFace(&pzTrimmed))
        return ax_Fail(acName, iRc, "ax_TrimOneFace");
    if (pzTrimmed == nullptr)
        return 0;
    // Overwrites the first answer. A face that used only part of a nearly closed surface may need
    // no cut once the surface is trimmed to it.
    if (const int iRc = st_FaceMustBeDivided(adTol, pzTrimmed, &bDivideU, &bDivideV))
        return ax_Fail(acName, iRc, "st_FaceMustBeDivided");
    if (!bDivideU && !bDivideV)
        return 0;
    if (const int iRc = st_DivideFace(pzTrimmed, bDivideU, bDivideV))
        return ax_Fail(acName, iRc, "st_DivideFace");
    return 0;
}

} // namespace

int ax_DivideClosingFaceInBody(AX_ELEMENT* pzBody)
{
    // A visit can divide faces while the walk is running, hence the walk that checks its table and
    // not a plain one.
    return ax_DoForAllByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_CheckOneFace, 0, 0, 100);
}

int ax_dvncfc()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_DivideClosingFaceInBody, 0);
}
