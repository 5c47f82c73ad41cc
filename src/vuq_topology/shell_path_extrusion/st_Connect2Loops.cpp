/*
 * Builds one ruled side face for each pair of corresponding, non-degenerate UV curves of two
 * loops. st_Connect2Loops pairs the curves by index, has st_IsConnectable compare their end
 * vertices, and hands matching pairs to st_Connect2Uvcs. That step finds or makes the two bridge
 * edges, builds a NURBS surface from the two edge curves and passes it to st_MakeTrimmedFace.
 * Neighbouring faces share bridges through the body itself: a bridge made for one pair is found
 * again by its end vertices when the next pair is handled. Helpers raise on failure, and the
 * guards of the int functions turn that into a return code.
 */
#include "vuq_topology/shell_path_extrusion/st_Connect2Loops.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/shell_path_extrusion/ax_CreateLineBetweenVertices.h"
#include "vuq_topology/shell_path_extrusion/ax_GetCommonEdgeOfTwoVertices.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/factory/KelBrepFactory.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcRational.h"
#include "vuq_utility/KutAutoPtr.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Returned by the three int functions when something inside their guard raises. Callers in this
// file test only for non-zero and raise again under their own name, so one failure is logged at
// each level it passes.
const int RC_EXCEPTION = 99;

// Boundary flags of the side-face loop by the edge of the surface's
// parameter rectangle each piece lies on.
enum : int { BND_V_START = 1, BND_V_END = 2, BND_U_START = 3, BND_U_END = 4 };

struct st_UvcInLoop {
    // 1 when the edge's own direction agrees with the loop; st_CurveInLoop reverses the curve for
    // any other value.
    int iSense = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzStart = nullptr;  // in loop order
    AX_ELEMENT* pzEnd = nullptr;
};

st_UvcInLoop st_GetUvcInLoop(AX_ELEMENT* pzUvc)
{
    st_UvcInLoop z;
    // A missing edge or end vertex counts as a failure too, so callers use the three pointers
    // without testing them.
    if (ax_GetUvcInfoInLoop(pzUvc, &z.iSense, &z.pzEdge, &z.pzStart, &z.pzEnd, nullptr, nullptr) != 0 ||
        z.pzEdge == nullptr || z.pzStart == nullptr || z.pzEnd == nullptr)
        AX_RAISE("ax_GetUvcInfoInLoop");
    return z;
}

void st_GetPoint(AX_ELEMENT* pzVertex, double adPoint[3])
{
    if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
        AX_RAISE("ax_GetVertexGeometry");
}

double st_GetModelTol(int iIndex, double dDefault)
{
    double d = dDefault;
    // The default is put back because the failed call may already have written to d.
    if (ax_GetTolByIndex(iIndex, &d) != 0)
        d = dDefault;
    return d;
}

// The edge from the bottom vertex to the top one: the single edge already
// joining them (a neighbouring side face's bridge), else a new straight
// one in the bottom edge's colour. *piSense is 1 when the edge runs from
// the bottom vertex, -1 when it runs the other way.
AX_ELEMENT* st_GetBridgeEdge(double dTolCoinc, AX_ELEMENT* pzBottom, AX_ELEMENT* pzTop, AX_ELEMENT* pzColorCurve,
                             int* piSense)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_GetCommonEdgeOfTwoVertices(pzBottom, pzTop, &nEdge, &apzEdge) != 0)
        AX_RAISE("ax_GetCommonEdgeOfTwoVertices");
    const std::vector<AX_ELEMENT*> vCommon = st_Take(nEdge, apzEdge);
    // With two or more common edges there is no telling which one is the bridge, so this fails
    // rather than picking one.
    if (vCommon.size() > 1)
        AX_RAISE("nEdge > 1");
    // In a ring of four sides the first face makes two bridges, the second and third find one and
    // make one, and the last finds both, which gives four in all. A bridge that is found keeps the
    // colour it has.
    if (vCommon.size() == 1) {
        AX_ELEMENT* pzStart = nullptr;
        if (ax_GetEdgeStartVertex(vCommon[0], &pzStart) != 0)
            AX_RAISE("ax_GetEdgeStartVertex");
        *piSense = pzStart == pzBottom ? 1 : -1;
        return vCommon[0];
    }
    // ax_CreateLineBetweenVertices takes the address of the second vertex pointer and clears it
    // when it merges the vertices. Merging is switched off here by the 0, and the local copy keeps
    // the parameter out of its reach.
    AX_ELEMENT* pzTopVertex = pzTop;
    AX_ELEMENT* pzBridgeEdge = nullptr;
    if (ax_CreateLineBetweenVertices(dTolCoinc, pzBottom, &pzTopVertex, 0, &pzBridgeEdge) != 0)
        AX_RAISE("ax_CreateLineBetweenVertices");
    if (pzBridgeEdge == nullptr)
        AX_RAISE("pzBridgeEdge == NULL");
    AX_MATERIAL_COLOR zColor{};
    int bColored = 0;
    // Colour is optional: a bottom curve that is missing, unreadable or uncoloured leaves the
    // bridge as it was made. Once a colour has been read, failing to set it is an error.
    if (pzColorCurve != nullptr && ax_GetCurveMaterialColor(pzColorCurve, &zColor, &bColored) == 0 && bColored != 0) {
        AX_ELEMENT* pzBridgeCurve = nullptr;
        if (ax_GetEdgeCurve(pzBridgeEdge, &pzBridgeCurve) != 0 || pzBridgeCurve == nullptr ||
            ax_SetCurveMaterialColor(pzBridgeCurve, &zColor) != 0)
            AX_RAISE("ax_SetCurveMaterialColor");
    }
    *piSense = 1;
    return pzBridgeEdge;
}

// A copy of the edge's curve running along the loop.
void st_CurveInLoop(const st_UvcInLoop& z, grh::CurveHolder& zOut)
{
    // The edge still owns this curve. Only the copy in zOut is handed on, so reversing never
    // changes the edge.
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(z.pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    if (z.iSense == 1 ? nwCpyNbs(pzCurve, &zOut.p) != 0 : nwRevNbs(pzCurve, &zOut.p) != 0)
        AX_RAISE(z.iSense == 1 ? "nwCpyNbs" : "nwRevNbs");
}

struct st_CurveData {
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    std::vector<double> vPoint, vKnot;
};

st_CurveData st_GetCurveData(const NW_CURVE* pzCurve)
{
    st_CurveData z;
    if (nwGetInt(pzCurve, &z.iOrder, &z.nPoint, &z.nKnot) != 0 || z.nPoint < 1 || z.nKnot < 1)
        AX_RAISE("nwGetInt");
    // Four doubles per control point, so a straight line with two points takes eight.
    z.vPoint.resize(4 * static_cast<size_t>(z.nPoint));
    z.vKnot.resize(static_cast<size_t>(z.nKnot));
    if (nwGetDbl(pzCurve, z.vPoint.data(), z.vKnot.data()) != 0)
        AX_RAISE("nwGetDbl");
    return z;
}

// The rows of the ruled surface correspond point by point only for curves
// of one order, count and knot vector; anything else would read past the
// shorter net or join unrelated points.
bool st_IsSameLayout(const st_CurveData& a, const st_CurveData& b, double dKnotTol)
{
    // The counts are compared first, so the loop below can index both knot vectors by the size of
    // one.
    if (a.iOrder != b.iOrder || a.nPoint != b.nPoint || a.nKnot != b.nKnot)
        return false;
    for (size_t i = 0; i < a.vKnot.size(); ++i)
        if (std::fabs(a.vKnot[i] - b.vKnot[i]) > dKnotTol)
            return false;
    return true;
}

} // namespace

int st_Connect2Loops(const double adTrans[3], AX_ELEMENT* pzProtoFace, AX_ELEMENT* pzBottomLoop,
                     AX_ELEMENT* pzTopLoop, st_ElementIdSet& zFaces)
{
    return KXU_GUARD_RC("st_Connect2Loops", RC_EXCEPTION, [&] {
        AX_CHECK(adTrans != 0);
        const std::vector<AX_ELEMENT*> vUvc0 = st_Collect(
            "ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzBottomLoop, pn, papz); });
        const std::vector<AX_ELEMENT*> vUvc1 = st_Collect(
            "ax_GetLoopAllUVc", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetLoopAllUVc(pzTopLoop, pn, papz); });
        // Degenerate curves count here as well, since pairing goes by index and a curve missing
        // from one loop would shift every later pair.
        if (vUvc0.size() != vUvc1.size() || vUvc0.empty())
            AX_RAISE("nUvc0 != nUvc1");
        const double dTolCoinc = st_GetModelTol(0, 0.01);
        for (size_t i = 0; i < vUvc0.size(); ++i) {
            bool bConnectable = false;
            if (st_IsConnectable(dTolCoinc, adTrans, vUvc0[i], vUvc1[i], &bConnectable) != 0)
                AX_RAISE("st_IsConnectable");
            // Only a pair of degenerate curves gets here with false; a pair that does not match
            // has already raised above.
            if (!bConnectable)
                continue;
            AX_ELEMENT* pzFace = nullptr;
            if (st_Connect2Uvcs(dTolCoinc, pzProtoFace, vUvc0[i], vUvc1[i], &pzFace) != 0)
                AX_RAISE("st_Connect2Uvcs");
            // Faces are added as they are made, so after a failure at a later pair zFaces still
            // holds those of the earlier pairs.
            if (pzFace != nullptr)
                zFaces.insert(pzFace);
        }
        return 0;
    });
}

int st_IsConnectable(double dTolCoinc, const double adTrans[3], AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1,
                     bool* pbConnectable)
{
    return KXU_GUARD_RC("st_IsConnectable", RC_EXCEPTION, [&] {
        // The output is checked and cleared before anything else can fail, so a return of 99 for a
        // later reason leaves it false.
        AX_CHECK(pbConnectable != 0);
        *pbConnectable = false;
        AX_CHECK(adTrans != 0);
        int eDeg0 = 0, eDeg1 = 0;
        if (ax_GetUvcCurveDegenFlag(pzUvc0, &eDeg0) != 0 || ax_GetUvcCurveDegenFlag(pzUvc1, &eDeg1) != 0)
            AX_RAISE("ax_GetUvcCurveDegenFlag");
        // Any flag value other than 1 is treated as not degenerate, which keeps the comparison
        // below to 0 against 1.
        eDeg0 = eDeg0 == 1 ? 1 : 0;
        eDeg1 = eDeg1 == 1 ? 1 : 0;
        if (eDeg0 != eDeg1)
            AX_RAISE("eDeg0 != eDeg1");
        if (eDeg0 == 1)
            return 0;
        const st_UvcInLoop z0 = st_GetUvcInLoop(pzUvc0), z1 = st_GetUvcInLoop(pzUvc1);
        // Start is paired with start and end with end, both in loop order, so an edge that runs
        // against its loop still compares the right vertices. Points between the ends are not
        // looked at here.
        AX_ELEMENT* const apzPair[2][2] = {{z0.pzStart, z1.pzStart}, {z0.pzEnd, z1.pzEnd}};
        for (const auto& azPair : apzPair) {
            double adBottom[3] = {0, 0, 0}, adTop[3] = {0, 0, 0};
            st_GetPoint(azPair[0], adBottom);
            st_GetPoint(azPair[1], adTop);
            double dDiff2 = 0.0;
            for (int k = 0; k < 3; ++k)
                dDiff2 += std::pow(adBottom[k] + adTrans[k] - adTop[k], 2);
            const double dDiff = std::sqrt(dDiff2);
            // Written as a negated <= so that a distance that is not a number also raises. With
            // loops 5 apart in z and adTrans of (0, 0, 6), dDiff is 1 and a tolerance of 0.01
            // refuses it.
            if (!(dDiff <= dTolCoinc))
                AX_RAISE("dDiff > dTolCoinc");
        }
        *pbConnectable = true;
        return 0;
    });
}

int st_Connect2Uvcs(double dTolCoinc, AX_ELEMENT* pzProtoFace, AX_ELEMENT* pzUvc0, AX_ELEMENT* pzUvc1,
                    AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("st_Connect2Uvcs", RC_EXCEPTION, [&] {
        AX_CHECK(ppzFace != 0);
        *ppzFace = nullptr;
        const st_UvcInLoop z0 = st_GetUvcInLoop(pzUvc0), z1 = st_GetUvcInLoop(pzUvc1);

        // The bottom edge's curve only lends its colour, so failing to get it is not an error.
        AX_ELEMENT* pzColorCurve = nullptr;
        if (ax_GetEdgeCurve(z0.pzEdge, &pzColorCurve) != 0)
            pzColorCurve = nullptr;
        int iStartSense = 0, iEndSense = 0;
        // The start bridge is made before the end one is looked up. For a closed edge, whose start
        // and end vertex are the same, the second call therefore finds the first bridge instead of
        // making another.
        AX_ELEMENT* pzStartBridge = st_GetBridgeEdge(dTolCoinc, z0.pzStart, z1.pzStart, pzColorCurve, &iStartSense);
        AX_ELEMENT* pzEndBridge = st_GetBridgeEdge(dTolCoinc, z0.pzEnd, z1.pzEnd, pzColorCurve, &iEndSense);

        // Both curves are turned to run along their loops, so control point i of one lies opposite
        // control point i of the other.
        grh::CurveHolder zC0, zC1;
        st_CurveInLoop(z0, zC0);
        st_CurveInLoop(z1, zC1);
        const st_CurveData zData0 = st_GetCurveData(zC0.p), zData1 = st_GetCurveData(zC1.p);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        // The bridges exist by now, so a pair refused here can leave new edges in the body but no
        // face.
        AX_CHECK(st_IsSameLayout(zData0, zData1, adTol[1]));
        int iRational = -1;
        if (gm_CheckNbcRational(st_GetModelTol(1, 1e-12), zC0.p, &iRational) != 0)
            AX_RAISE("gm_CheckNbcRational");

        // Row u = 0 the top curve, row u = 1 the bottom one; v runs fastest.
        const size_t n = static_cast<size_t>(zData0.nPoint);
        // The net holds 2 * n points of four doubles, the top row first. Two lines of two points
        // give 16 doubles: top start, top end, bottom start, bottom end.
        std::vector<double> vNet(zData1.vPoint);
        vNet.insert(vNet.end(), zData0.vPoint.begin(), zData0.vPoint.begin() + static_cast<std::ptrdiff_t>(4 * n));
        // Order 2 with these knots makes u run linearly from the top row at 0 to the bottom row at
        // 1, which keeps the rulings straight.
        const double adKnotU[4] = {0.0, 0.0, 1.0, 1.0};
        grh::SurfaceHolder zSurface;
        if (nfStNURB(2, zData0.iOrder, 2, zData0.nPoint, vNet.data(), adKnotU, zData1.vKnot.data(), &zSurface.p) != 0 ||
            zSurface.p == nullptr)
            AX_RAISE("nfStNURB");
        // Direction 0 is u, which is linear and so not rational; direction 1 is v and takes the
        // flag found on the bottom curve.
        if (ac_SetNbfRationalFlag(zSurface.p, 0, 0) != 0 || ac_SetNbfRationalFlag(zSurface.p, 1, iRational) != 0)
            AX_RAISE("ac_SetNbfRationalFlag");
        if (ac_SetNbfCloseFlag(zSurface.p, 0, -1) != 0 || ac_SetNbfCloseFlag(zSurface.p, 1, -1) != 0)
            AX_RAISE("ac_SetNbfCloseFlag");
        if (gm_CheckNbfOpnCls(adTol, dTolCoinc, zSurface.p, nullptr, nullptr) != 0)
            AX_RAISE("gm_CheckNbfOpnCls");

        // The loop goes along the bottom edge at u = 1, up the end bridge, back along the top edge
        // at u = 0 and down the start bridge. The three arrays must keep this same order.
        AX_ELEMENT* const apzEdge[4] = {z0.pzEdge, pzEndBridge, z1.pzEdge, pzStartBridge};
        // The last two are negated because they are walked backwards. With a bottom sense of 1 and
        // new bridges this gives 1, 1, -1, -1. A bridge that is one face's end and the next one's
        // start is thus used in opposite senses.
        const int aiSense[4] = {z0.iSense, iEndSense, -z0.iSense, -iStartSense};
        const int aiBoundary[4] = {BND_U_END, BND_V_END, BND_U_START, BND_V_START};
        *ppzFace = st_MakeTrimmedFace(zSurface.p, 4, apzEdge, aiSense, aiBoundary, pzProtoFace);
        return 0;
    });
}

AX_ELEMENT* st_MakeTrimmedFace(const NF_SURFACE* pzSurface, int n, AX_ELEMENT* const* apzEdge, const int* aiSense,
                               const int* aiBoundary, AX_ELEMENT* pzProtoFace)
{
    return KXU_GUARD("st_MakeTrimmedFace", [&] {
        AX_CHECK(pzSurface != 0 && n > 0);
        // The factory works on the current body. A failure leaves this function as an exception,
        // which the guard in st_Connect2Uvcs turns into 99.
        vuq::KelBrepFactory zFactory;
        return zFactory.CreateTrimmedFaceWithPrototype(pzSurface, n, apzEdge, aiSense, aiBoundary, pzProtoFace,
                                                       nullptr);
    });
}
