/*
 * Replaces an edge's free-form curve by a straight NURBS line when the curve is straight within a
 * tolerance. The refusals come first, by curve type, degenerate flag, straightness, smooth
 * neighbours and length, and each returns 0 with the edge untouched. For the neighbours, tangents
 * that continue the edge are collected at both vertices and turned round so that they can be
 * compared with the direction of the new line. The model is changed only at the end, and the risk
 * marker has to take its data before that change and be consulted after it.
 */
#include "vuq_heal/primitives/edge_repair/hl_ApproximateEdgeToLine.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/KelSelfIntLoopAroundVertexRiskMarker.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_forms.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr const char* kName = "hl_ApproximateEdgeToLine";
// Stands for the end of an edge both in the connection values listed for a vertex and in the iEnd
// argument below; other values are treated as the start.
constexpr int kConnectionEnd = 2;

using Vector = std::array<double, 3>;
using VectorList = std::vector<Vector>;

// The angle between two vectors, -1 when one has no length.
double Angle(double dTol, const double* a, const double* b)
{
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    // Vectors this short have no dependable direction, and the floor of 1e-15 prevents a division
    // by zero even when dTol is 0. Callers must allow for -1, which is smaller than any real
    // angle.
    if (la <= std::max(dTol, 1e-15) || lb <= std::max(dTol, 1e-15))
        return -1.0;
    const double c = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (la * lb);
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would give NaN,
    // so it is clamped first.
    return std::acos(std::max(-1.0, std::min(1.0, c)));
}

// The direction of an edge's curve at its end on a vertex, pointing away
// from the vertex into the edge.
int TangentInto(const double adTol[3], AX_ELEMENT* pzEdge, int iConnection, Vector* pv)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        return 1;
    double s[3], e[3], ds[3], de[3];
    if (gm_GetNbcTerminals(adTol, pz, 1, s, e, ds, de) != 0)
        return 2;
    // Derivatives follow the curve's parameter direction. For an edge from (0,0,0) to (1,0,0) both
    // are along +x: at the start that already points into the edge, at the end it leaves the edge
    // and is negated to -x.
    for (int k = 0; k < 3; ++k)
        (*pv)[static_cast<size_t>(k)] = iConnection == kConnectionEnd ? -de[k] : ds[k];
    return 0;
}

// The reversed tangents of the other edges at the vertex that continue the
// edge smoothly there (iEnd 1 start, 2 end).
int st_CheckG1ConnectionOneVtx(const double adTol[3], double dAngle, AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex,
                               int iEnd, VectorList* pv)
{
    const char* const acName = "st_CheckG1ConnectionOneVtx";
    Vector t{};
    if (const int iRc = TangentInto(adTol, pzEdge, iEnd, &t))
        return ax_Fail(acName, iRc == 1 ? 12 : 15, "gm_GetNbcTerminals");
    for (double& d : t)
        d = -d;  // out of the edge through the vertex
    int n = 0;
    AX_ELEMENT** ppzEdge = nullptr;
    int* piConnection = nullptr;
    if (ax_GetVertexAllEdge2(pzVertex, &n, &ppzEdge, &piConnection) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexAllEdge2");
    // Both arrays are copied and freed before the loop, because a neighbour without a usable
    // tangent makes the loop return early.
    const std::vector<AX_ELEMENT*> vEdge(ppzEdge, ppzEdge + (ppzEdge != nullptr && n > 0 ? n : 0));
    const std::vector<int> viConnection(piConnection, piConnection + (piConnection != nullptr && n > 0 ? n : 0));
    void* pv1 = ppzEdge;
    void* pv2 = piConnection;
    ax_free(&pv1);
    ax_free(&pv2);
    for (size_t i = 0; i < vEdge.size() && i < viConnection.size(); ++i) {
        // The edge is itself in the vertex's list, twice if it is closed, and must not count as
        // its own neighbour.
        if (vEdge[i] == pzEdge)
            continue;
        Vector u{};
        if (TangentInto(adTol, vEdge[i], viConnection[i], &u) != 0)
            return ax_Fail(acName, 23, "gm_GetNbcTerminals");
        // t leaves the edge through the vertex and u enters the neighbour, so a smooth
        // continuation gives an angle near 0. Take an edge from (0,0,0) to (1,0,0) with a
        // neighbour coming from (-1,0,0): at the start vertex t and u are both (-1,0,0), the angle
        // is 0, and (1,0,0) is stored, which points back into the edge. The test a >= 0 rejects
        // the -1 of a vector without length.
        const double a = Angle(adTol[1], t.data(), u.data());
        if (a >= 0.0 && a < dAngle)
            pv->push_back({-u[0], -u[1], -u[2]});
    }
    return 0;
}

// Fills one list for each end of the edge. Smoothness is reported only through the lists: both
// empty means that no neighbour continues the edge, and the return code tells success or failure
// alone. Both lists are cleared first, so earlier contents do not survive.
int st_IsEdgeG1Connection(const double adTol[3], double dAngle, AX_ELEMENT* pzEdge, VectorList* pvStart,
                          VectorList* pvEnd)
{
    const char* const acName = "st_IsEdgeG1Connection";
    if (pvStart == nullptr || pvEnd == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    pvStart->clear();
    pvEnd->clear();
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeVertices");
    if (st_CheckG1ConnectionOneVtx(adTol, dAngle, pzEdge, pzStart, 1, pvStart) != 0 ||
        st_CheckG1ConnectionOneVtx(adTol, dAngle, pzEdge, pzEnd, kConnectionEnd, pvEnd) != 0)
        return ax_Fail(acName, 11, "st_CheckG1ConnectionOneVtx");
    return 0;
}

// *pbBroken 1 when a listed vector deviates from its direction by more than
// the limit: the start list's vectors point into the edge along P1 - P0,
// the end list's back into it along P0 - P1.
void st_CheckG1ForVectors(const double adTol[3], double dAngle, const VectorList& vStart, const VectorList& vEnd,
                          const double adDir[3], int* pbBroken)
{
    // Vectors stored at the end vertex point back into the edge, so they are compared with the
    // reversed direction. For a line along +x with a neighbour continuing along +x, the stored
    // vector is (-1,0,0) and matches adBack at angle 0. A vector too short to measure gives -1,
    // which does not exceed a non-negative limit and so breaks nothing.
    const double adBack[3] = {-adDir[0], -adDir[1], -adDir[2]};
    for (const Vector& v : vStart)
        if (Angle(adTol[1], v.data(), adDir) > dAngle) {
            *pbBroken = 1;
            return;
        }
    for (const Vector& v : vEnd)
        if (Angle(adTol[1], v.data(), adBack) > dAngle) {
            *pbBroken = 1;
            return;
        }
}

} // namespace

// Works in two steps: the curve is first recognised as an analytic line, which is then converted
// to a NURBS line for the caller to own. A curve that is not straight is no error; it returns 0
// with *pbLine 0 and *ppzLine null.
int check_crv_lin(const double adLineTol[3], NW_CURVE* pzCurve, int* pbLine, NW_CURVE** ppzLine)
{
    const char* const acName = "check_crv_lin";
    *pbLine = 0;
    *ppzLine = nullptr;
    double dLength = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adLineTol, pzCurve, &dLength) != 0)
        return ax_Fail(acName, 11, "ax_CalculateCurveLengthByPassPoints");
    // A curve shorter than the point tolerance would pass as straight whatever its shape, so its
    // direction means nothing and it is left alone.
    if (dLength < adLineTol[0])
        return 0;
    const ZB_TOL zTol = {adLineTol[0], adLineTol[1], adLineTol[2]};
    int bLine = 0;
    NW_LINE* pzLine = nullptr;
    if (nwApNbLn(&zTol, adLineTol[2], pzCurve, &bLine, &pzLine) != 0) {
        void* pv = pzLine;
        nwFreGeo(&pv);
        return ax_Fail(acName, 12, "nwApNbLn");
    }
    void* pvLine = pzLine;
    if (bLine != 0 && pzLine != nullptr) {
        // The analytic line is only an intermediate and is freed as soon as the conversion has
        // run, before its result is judged, so the failing path does not leak it.
        const int iRc = gm_nwCvAnalNb(adLineTol, pzLine, ppzLine);
        nwFreGeo(&pvLine);
        if (iRc != 0 || *ppzLine == nullptr)
            return ax_Fail(acName, 13, "gm_nwCvAnalNb");
        *pbLine = 1;
        return 0;
    }
    nwFreGeo(&pvLine);
    return 0;
}

int hl_ApproximateEdgeToLine(const double adTol[3], double dStraightTol, AX_ELEMENT* pzEdge, double dLengthLimit,
                             int bG1Check)
{
    return KXU_GUARD_RC(kName, 99, [&]() -> int {
        if (adTol == nullptr || pzEdge == nullptr)
            return ax_Fail(kName, 1, "No vertex");
        // Chooses how smooth neighbours count: when the flag is off, one is enough to keep the
        // curve; when it is on, they may be weighed by direction instead.
        const bool bCheckDirections = ax_GetFlagToConvertFromProeToProe(ax_GetModel()) != 0;
        vuq::KelSelfIntLoopAroundVertexRiskMarker zRisk;
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0 || pzStart == nullptr)
            return ax_Fail(kName, 1, "No vertex");
        if (ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0 || pzEnd == nullptr)
            return ax_Fail(kName, 2, "No vertex");
        AX_ELEMENT* pzCurveElement = nullptr;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr ||
            ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(kName, 3, "ax_GetEdgeCurve");
        int iType = -1, iDegen = 0;
        if (ax_GetCurveType(pzCurveElement, &iType) != 0)
            return ax_Fail(kName, 4, "ax_GetCurveType");
        // Only type 0 curves are candidates. The line stored below gets type 1, so a second call
        // on the same edge stops here.
        if (iType != 0)
            return 0;
        if (ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
            return ax_Fail(kName, 5, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            return 0;

        // The caller's straightness tolerance replaces the fitting tolerance for the line test
        // only; tangents and end points are still evaluated with adTol.
        const double adLineTol[3] = {adTol[0], adTol[1], dStraightTol};
        int bLine = 0;
        na::CurveHolder zLine;
        if (check_crv_lin(adLineTol, pzCurve, &bLine, zLine.Out()) != 0)
            return ax_Fail(kName, 11, "check_crv_lin");
        if (bLine == 0 || zLine.Get() == nullptr)
            return 0;

        double dDegree = 0.0;
        if (ax_GetTolByIndex(3, &dDegree) != 0)
            return ax_Fail(kName, 21, "ax_GetTolByIndex");
        // Tolerance 3 is held in degrees while Angle returns radians; 1 degree becomes about
        // 0.01745.
        const double dAngle = dDegree * M_PI / 180.0;
        VectorList vStart, vEnd;
        if (bG1Check != 0) {
            if (st_IsEdgeG1Connection(adTol, dAngle, pzEdge, &vStart, &vEnd) != 0)
                return ax_Fail(kName, 21, "st_IsEdgeG1Connection");
            if (!bCheckDirections && (!vStart.empty() || !vEnd.empty()))
                return 0;
        }
        // A limit at or below adTol[1], such as -1.0, means that length is no obstacle.
        if (dLengthLimit > adTol[1]) {
            double p0[3], p1[3];
            if (gm_GetNbcTerminals(adTol, zLine.Get(), 0, p0, p1, nullptr, nullptr) != 0)
                return ax_Fail(kName, 22, "st_GetLineTerminals");
            const double adDir[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
            // The length compared is the distance between the new line's end points, not the arc
            // length of the old curve. The comparison is strict: a line of length 1.0 is still
            // replaced with a limit of 1.0 but kept with 0.99.
            if (std::sqrt(adDir[0] * adDir[0] + adDir[1] * adDir[1] + adDir[2] * adDir[2]) > dLengthLimit)
                return 0;
            if (bG1Check != 0 && bCheckDirections && (!vStart.empty() || !vEnd.empty())) {
                int bBroken = 0;
                st_CheckG1ForVectors(adTol, dAngle, vStart, vEnd, adDir, &bBroken);
                if (bBroken != 0)
                    return 0;
            }
        }

        const bool bRisk = ax_GetSwitch(AX_SW_AVOID_LOOP_SELFINT_CREATION, nullptr) != 0;
        // This has to happen while the edge still has its old curve, because the check after the
        // replacement needs the original state to compare with. It comes after the refusals, so an
        // edge that is kept costs nothing here.
        if (bRisk) {
            zRisk.SetupOriginalDataForVertex(pzStart);
            zRisk.SetupOriginalDataForVertex(pzEnd);
        }
        // The line's type and flags are set before it is handed over, so that the curve element
        // receives a plain line: type 1, not rational, and with the open/closed and planar flags
        // at 0.
        if (ac_SetNbcType(zLine.Get(), 1) != 0 || ac_SetNbcRational(zLine.Get(), 0) != 0 ||
            ac_SetNbcOpnCls(zLine.Get(), 0) != 0 || ac_SetNbcPlnflg(zLine.Get(), 0) != 0)
            return ax_Fail(kName, 31, "ac_SetNbcType");
        const int iStore = ax_ReplaceCurveGeometry2(pzCurveElement, zLine.Get(),
                                                    ax_GetSwitch(AX_SW_KEEP_G1_CONTINUITY, nullptr) != 0);
        // Only a positive code is an error. A negative one is accepted and still returns 0, but
        // the risk check below is skipped because it runs for exactly 0.
        if (iStore > 0)
            return ax_Fail(kName, 32, "ax_ReplaceCurveGeometry2");
        if (iStore == 0 && bRisk) {
            zRisk.CheckRisk(pzStart);
            zRisk.CheckRisk(pzEnd);
        }
        return 0;
    });
}
