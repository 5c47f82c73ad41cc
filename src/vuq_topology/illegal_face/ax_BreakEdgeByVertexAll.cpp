/*
 * Breaks edges at the vertices that lie on them and merges the vertices found there. A search pass
 * first collects for each edge a list of break points sorted by curve parameter, using a grid over
 * the common box to limit the vertices tried; a second pass then changes the topology edge by
 * edge. Both share one Work record, which must be filled in order: tolerances, boxes, cell sizes,
 * vertex cells, grid. Break points name a vertex through its cell and the vertex table, so that
 * merges made for one edge are seen by the edges after it.
 */
#include "vuq_topology/illegal_face/ax_BreakEdgeByVertexAll.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_heal/primitives/vertex_terminal/hl_RefineVertexCod.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/illegal_face/ax_AdjustGeometryAroundEdges.h"
#include "vuq_topology/illegal_face/ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowProgress.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/zb_tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

namespace {

const char* const NAME = "ax_BreakEdgeByVertexAll";

// Model tolerances read here: 0 the point tolerance, 5 the vertex merge
// distance, 6 the edge-vertex distance.
enum : int { TOL_POINT = 0, TOL_MERGE = 5, TOL_ON_EDGE = 6 };
// The edge's own end vertex is not a break point within this parameter
// distance of the matching end.
constexpr double OWN_END_PARAM = 0.01;
// The box of everything is cut into this many fine cells per axis.
constexpr int FINE_CELLS = 128;

using Point = std::array<double, 3>;

// One place where a vertex lies on the edge. t is a parameter of the curve as it was before this
// edge is broken, and zFoot is the curve point there, not the vertex's own position. The vertex is
// reached through its cell, not held as a pointer, because a merge can replace it before the point
// is used.
struct BreakPoint {
    int iCell = 0;  // index into the vertex cells
    double t = 0.0;
    Point zFoot = {0, 0, 0};
};

// The break points of one edge and the box of its curve, widened by the
// distance tolerance.
struct BrkStruct {
    AX_ELEMENT* pzEdge = nullptr;
    std::vector<BreakPoint> vPoint;
    Point zMin = {0, 0, 0};
    Point zMax = {0, 0, 0};
};

// One per input vertex: its entry in the vertex table and its fine cell.
// A null table entry gets no cell and is never a candidate.
struct VertexCell {
    // Starts as the vertex's own index; after a merge into a vertex listed elsewhere it is
    // redirected to that vertex's entry.
    int iSlot = 0;
    bool bValid = false;
    int aiFine[3] = {0, 0, 0};
};

// What the search and the topology change share.
struct Work {
    double adTol[3] = {0, 0, 0};
    double dTol = 0.0;  // the distance tolerance
    int nVertex = 0;
    // The caller's own array, not a copy: merges write the surviving vertices into it.
    AX_ELEMENT** apzTable = nullptr;
    std::vector<BrkStruct> vBrk;
    std::vector<VertexCell> vCell;
    Point zMin = {0, 0, 0};
    Point zMax = {0, 0, 0};
    // Per axis 1/128 of the box, raised to dTol where that is larger. A model flat in z gets a box
    // 2 * dTol thick there from the widened edges; its 128th part is below dTol, so the cell is
    // dTol.
    Point zCellSize = {0, 0, 0};
    int g = 1;                            // grid cells per axis
    std::vector<std::vector<int>> vvGrid;  // vertex cells of each grid cell
};

double Distance(const Point& a, const Point& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// int((x - min) / size), kept inside the int range whatever the box.
int CellOf(double x, double dMin, double dSize)
{
    const double d = (x - dMin) / dSize;
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. The cast truncates towards zero, so a point less than one cell below dMin still
    // lands in cell 0: -0.4 and 0.7 both give 0.
    return static_cast<int>(std::max(-1e6, std::min(1e6, d)));
}

// ---- the search ----

int st_PrepareWorkData(int nEdge, AX_ELEMENT** apzEdge, std::vector<BrkStruct>* pv)
{
    static const char* const NAME_FN = "st_PrepareWorkData";
    if (pv == nullptr || (nEdge > 0 && apzEdge == nullptr))
        return ax_Fail(NAME_FN, 1, "NULL pointer");
    pv->assign(static_cast<size_t>(nEdge), BrkStruct());
    for (int i = 0; i < nEdge; ++i) {
        if (apzEdge[i] == nullptr)
            return ax_Fail(NAME_FN, 1, "NULL pointer");
        (*pv)[i].pzEdge = apzEdge[i];
        (*pv)[i].vPoint.reserve(4);
    }
    return 0;
}

// The box of the curve's control points in Cartesian form.
int st_BoxNbs(double dUnder, const NW_CURVE* pzCurve, Point* pzMin, Point* pzMax)
{
    static const char* const NAME_FN = "st_BoxNbs";
    if (pzMin == nullptr || pzMax == nullptr)
        return ax_Fail(NAME_FN, 1, "NULL pointer");
    *pzMin = {1e16, 1e16, 1e16};
    *pzMax = {-1e16, -1e16, -1e16};
    int n = 0;
    if (ac_GetNbcNumCpt(pzCurve, &n) != 0)
        return ax_Fail(NAME_FN, 11, "ac_GetNbcNumCpt");
    // With positive weights a B-spline curve lies in the convex hull of its control points, so
    // their box encloses it without evaluating the curve. It may be too large: the Bezier (0,0)
    // (1,2) (3,2) (4,0) rises only to 1.5, its box to 2.
    for (int i = 0; i < n; ++i) {
        double ad[3];
        if (ac_GetNbcCptOrd(dUnder, pzCurve, i, ad) != 0)
            return ax_Fail(NAME_FN, 12, "ac_GetNbcCptOrd");
        for (int k = 0; k < 3; ++k) {
            (*pzMin)[k] = std::min((*pzMin)[k], ad[k]);
            (*pzMax)[k] = std::max((*pzMax)[k], ad[k]);
        }
    }
    return 0;
}

// Fills the box of each edge and the box around all edges and vertices, whose minimum is the
// origin of the cell indices. adTol and dTol must be set before; the cell sizes can be derived
// only afterwards.
int st_Get3DBoxOfAll(Work* pz)
{
    static const char* const NAME_FN = "st_Get3DBoxOfAll";
    pz->zMin = {1e15, 1e15, 1e15};
    pz->zMax = {-1e15, -1e15, -1e15};
    auto merge = [pz](const Point& a, const Point& b) {
        for (int k = 0; k < 3; ++k) {
            pz->zMin[k] = std::min(pz->zMin[k], a[k]);
            pz->zMax[k] = std::max(pz->zMax[k], b[k]);
        }
    };
    for (BrkStruct& z : pz->vBrk) {
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(z.pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME_FN, 11, "ax_GetEdgeGeometryPtr");
        if (st_BoxNbs(pz->adTol[1], pzCurve, &z.zMin, &z.zMax) != 0)
            return ax_Fail(NAME_FN, 12, "nwBoxNbs");
        // Widening lets the box tests keep a vertex that lies beside the curve. A line on the x
        // axis has no thickness in y and z; with dTol 0.01 its box reaches from -0.01 to 0.01
        // there.
        for (int k = 0; k < 3; ++k) {
            z.zMin[k] -= pz->dTol;
            z.zMax[k] += pz->dTol;
        }
        merge(z.zMin, z.zMax);
    }
    for (int i = 0; i < pz->nVertex; ++i) {
        if (pz->apzTable[i] == nullptr)
            continue;
        Point p;
        if (ax_GetVertexGeometry(pz->apzTable[i], p.data()) != 0)
            return ax_Fail(NAME_FN, 21, "ax_GetVertexGeometry");
        merge(p, p);
    }
    return 0;
}

// Gives each table entry a cell of the same index, so the two belong together until a merge
// redirects the cell. A null entry keeps bValid false, which shuts it out of the grid and the
// search.
int st_ClassifyVertices(Work* pz)
{
    static const char* const NAME_FN = "st_ClassifyVertices";
    if (pz->nVertex > 0 && pz->apzTable == nullptr)
        return ax_Fail(NAME_FN, 1, "NULL pointer");
    pz->vCell.assign(static_cast<size_t>(pz->nVertex), VertexCell());
    for (int i = 0; i < pz->nVertex; ++i) {
        VertexCell& z = pz->vCell[i];
        z.iSlot = i;
        if (pz->apzTable[i] == nullptr)
            continue;
        Point p;
        if (ax_GetVertexGeometry(pz->apzTable[i], p.data()) != 0)
            return ax_Fail(NAME_FN, 12, "ax_GetVertexGeometry");
        for (int k = 0; k < 3; ++k)
            z.aiFine[k] = CellOf(p[k], pz->zMin[k], pz->zCellSize[k]);
        z.bValid = true;
    }
    return 0;
}

// Grid cells per axis: the largest power of two whose sixth power does not
// exceed the vertex count, so that the g^3 cells hold about sqrt(n)
// vertices each.
int GridSize(int nVertex)
{
    int g = 1;
    // Computed in long double since 64 to the sixth is 2^36, beyond a 32-bit int. 63 vertices give
    // g = 1, as 2^6 = 64 exceeds them; 64 give g = 2 with 8 grid cells, and 4096 give g = 4 with
    // 64.
    auto sixth = [](long double x) { return x * x * x * x * x * x; };
    while (g < FINE_CELLS && sixth(2.0L * g) <= static_cast<long double>(nVertex))
        g *= 2;
    return g;
}

// Maps a fine cell to its grid cell. With g = 2 a grid cell covers 64 fine cells: 63 goes to 0 and
// 64 to 1. A point on the upper face of the box can have fine cell 128, which the clamp brings
// from 2 back to 1.
int GridCoord(int iFine, int g)
{
    return std::max(0, std::min(g - 1, iFine / (FINE_CELLS / g)));
}

int st_PrepareGridForSquareRootDecomposition(Work* pz)
{
    return KXU_GUARD_RC("st_PrepareGridForSquareRootDecomposition", 99, [&]() -> int {
        const int g = pz->g;
        pz->vvGrid.assign(static_cast<size_t>(g) * g * g, std::vector<int>());
        for (int c = 0; c < static_cast<int>(pz->vCell.size()); ++c) {
            const VertexCell& z = pz->vCell[c];
            if (!z.bValid)
                continue;
            const int i = GridCoord(z.aiFine[0], g), j = GridCoord(z.aiFine[1], g), k = GridCoord(z.aiFine[2], g);
            pz->vvGrid[static_cast<size_t>(k + g * (j + g * i))].push_back(c);
        }
        return 0;
    });
}

// The vertex cells that may lie on the edge: all of them without a grid,
// else those of the grid cells that the edge's box touches, in x, y, z
// order.
void st_Candidates(const Work& z, const BrkStruct& zBrk, std::vector<int>* pv)
{
    pv->clear();
    if (z.g == 1) {
        for (int c = 0; c < static_cast<int>(z.vCell.size()); ++c)
            pv->push_back(c);
        return;
    }
    const int iPer = FINE_CELLS / z.g;
    int aiLo[3], aiHi[3];
    for (int k = 0; k < 3; ++k) {
        // A grid cell spans iPer fine cells, 64 for g = 2, counted from the same origin as the
        // vertex cells. The clamps below keep the indices inside the grid where the widened edge
        // box sticks out of the common box.
        const double dSpan = z.zCellSize[k] * iPer;
        aiLo[k] = std::max(0, CellOf(zBrk.zMin[k] - z.dTol, z.zMin[k], dSpan));
        aiHi[k] = std::min(z.g - 1, CellOf(zBrk.zMax[k] + z.dTol, z.zMin[k], dSpan));
    }
    // A vertex sits in one grid cell, so no cell index comes twice. The order follows the grid,
    // not the vertex table, and decides which of two break points with equal parameters comes
    // first.
    for (int i = aiLo[0]; i <= aiHi[0]; ++i)
        for (int j = aiLo[1]; j <= aiHi[1]; ++j)
            for (int k = aiLo[2]; k <= aiHi[2]; ++k) {
                const std::vector<int>& v = z.vvGrid[static_cast<size_t>(k + z.g * (j + z.g * i))];
                pv->insert(pv->end(), v.begin(), v.end());
            }
}

// Sample points of the curve: k equally spaced parameters in every knot
// span (k the order, doubled for a rational curve) and the last knot.
int st_PreparePnts(NW_CURVE* pzCurve, std::vector<double>* pvT, std::vector<Point>* pvP)
{
    static const char* const NAME_FN = "st_PreparePnts";
    int iOrder = 0, iRational = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        return ax_Fail(NAME_FN, 1, "ac_GetNbcOrder");
    if (ac_GetNbcRational(pzCurve, &iRational) != 0)
        return ax_Fail(NAME_FN, 2, "ac_GetNbcRational");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_FN, 3, "ax_GetTol");
    // For a non-rational cubic k is 4: with the knot values 0, 0.5 and 1 the samples lie at 0,
    // 0.125, 0.25 and so on to 0.875, and the last knot is added once at the end because no span
    // includes its own end.
    const int k = std::max(1, iRational != 0 ? 2 * iOrder : iOrder);
    if (ac_PrepareNbcPolynomial(pzCurve) != 0)
        ax_Warn(NAME_FN, 0, "ac_PrepareNbcPolynomial");
    int nKnot = 0;
    double* adKnot = nullptr;
    if (gm_GetNbcKnots(adTol[1], pzCurve, &nKnot, &adKnot) != 0 || nKnot < 1) {
        void* pv = adKnot;
        ax_free(&pv);
        return ax_Fail(NAME_FN, 11, "gm_GetNbcKnots");
    }
    pvT->clear();
    for (int i = 0; i + 1 < nKnot; ++i)
        for (int j = 0; j < k; ++j)
            pvT->push_back(adKnot[i] + (adKnot[i + 1] - adKnot[i]) * j / k);
    pvT->push_back(adKnot[nKnot - 1]);
    void* pv = adKnot;
    ax_free(&pv);
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    pvP->assign(pvT->size(), Point());
    for (size_t i = 0; i < pvT->size(); ++i)
        if (nwGtPtVc(&zTol, 0, (*pvT)[i], pzCurve, (*pvP)[i].data(), nullptr, nullptr) != 0)
            return ax_Fail(NAME_FN, 21, "nwGtPtVc");
    return 0;
}

// Drops break points that leave a piece not longer than the minimum length,
// measured from the last point kept (at first the start of the curve), and
// a last point too near the curve's end.
int st_ReducePointToAvoidShortEdge(const double adTol[3], double dMinLength, BrkStruct* pzBrk)
{
    static const char* const NAME_FN = "st_ReducePointToAvoidShortEdge";
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzBrk->pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_FN, 1, "ax_GetEdgeGeometryPtr");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(NAME_FN, 2, "gm_GetCurveParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    std::vector<BreakPoint> vKept;
    double tKept = t0;
    // Relies on rising parameters. On a straight edge of length 10 with minimum 1 and points at
    // 0.5, 2, 2.8 and 9.5, the first is dropped, 2 is kept, 2.8 is dropped as only 0.8 beyond it,
    // and 9.5 is kept here but removed below, 0.5 before the end.
    for (const BreakPoint& z : pzBrk->vPoint) {
        double dLen = 0.0;
        if (nwLenNbs2(&zTol, tKept, z.t, pzCurve, &dLen) != 0)
            return ax_Fail(NAME_FN, 3, "nwLenNbs2");
        if (dLen <= dMinLength)
            continue;
        vKept.push_back(z);
        tKept = z.t;
    }
    if (!vKept.empty()) {
        double dLen = 0.0;
        if (nwLenNbs2(&zTol, vKept.back().t, t1, pzCurve, &dLen) != 0)
            return ax_Fail(NAME_FN, 3, "nwLenNbs2");
        // One removal is enough: the kept point before it is more than dMinLength away from it, so
        // the piece from there to the end is longer still.
        if (dLen < dMinLength)
            vKept.pop_back();
    }
    pzBrk->vPoint.swap(vKept);
    return 0;
}

// Fills the break points of one edge. Each candidate passes a cheap test of its fine cell against
// the edge's box, then its closest point on the curve is computed, and it is dropped if it is the
// edge's own vertex at its own end, too far away, or would fill a slit. Nothing in the topology is
// changed here.
int st_CheckVerticesOnEdge(double dMinLength, const std::vector<int>& vCandidate, const Work& zWork, BrkStruct* pzBrk)
{
    static const char* const NAME_FN = "st_CheckVerticesOnEdge";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_FN, 1, "ax_GetTol");
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(TOL_POINT, &dTol0) != 0)
        return ax_Fail(NAME_FN, 2, "ax_GetTolByIndex");
    AX_ELEMENT* pzCurveElement = nullptr;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzBrk->pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr ||
        ax_GetCurveGeometryPtr(pzCurveElement, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_FN, 11, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
        return ax_Fail(NAME_FN, 12, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzBrk->pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(NAME_FN, 12, "ax_GetEdgeVertices");

    // The edge's box in fine cells, one cell wider on every side.
    int aiLo[3], aiHi[3];
    for (int k = 0; k < 3; ++k) {
        aiLo[k] = CellOf(pzBrk->zMin[k], zWork.zMin[k], zWork.zCellSize[k]) - 1;
        aiHi[k] = CellOf(pzBrk->zMax[k], zWork.zMin[k], zWork.zCellSize[k]) + 1;
    }
    const bool bSlitCheck = ax_GetSwitch(AX_SW_MODIFY_TOUCHING_LOOP, nullptr) == 1;
    std::vector<double> vT;
    std::vector<Point> vP;
    for (int c : vCandidate) {
        const VertexCell& zCell = zWork.vCell[c];
        if (!zCell.bValid)
            continue;
        bool bInside = true;
        for (int k = 0; k < 3; ++k)
            bInside = bInside && zCell.aiFine[k] >= aiLo[k] && zCell.aiFine[k] <= aiHi[k];
        if (!bInside)
            continue;
        AX_ELEMENT* pzVertex = zWork.apzTable[zCell.iSlot];
        if (pzVertex == nullptr)
            continue;
        // The curve is sampled only when a first vertex passes the box test. An empty vT marks
        // that, since a successful sampling leaves at least the last knot in it.
        if (vT.empty() && st_PreparePnts(pzCurve, &vT, &vP) != 0)
            return ax_Fail(NAME_FN, 21, "st_PreparePnts");
        Point zV;
        if (ax_GetVertexGeometry(pzVertex, zV.data()) != 0)
            return ax_Fail(NAME_FN, 22, "ax_GetVertexGeometry");
        const bool bOwnEnd = pzVertex == pzStart || pzVertex == pzEnd;
        // The nearest sample to an end vertex would normally be that end itself, which is no break
        // point. The search for an end vertex therefore starts in the middle, where it can find
        // another place at which the curve passes its own end.
        double tStart = 0.5 * (vT.front() + vT.back());
        if (!bOwnEnd) {
            size_t iBest = 0;
            for (size_t i = 1; i < vP.size(); ++i)
                if (Distance(vP[i], zV) < Distance(vP[iBest], zV))
                    iBest = i;
            tStart = vT[iBest];
        }
        BreakPoint zPoint;
        zPoint.iCell = c;
        double d = 0.0;
        if (ax_cvprp1(adTol, adTol[2], pzCurve, zV.data(), tStart, &zPoint.t, zPoint.zFoot.data(), &d) != 0) {
            ax_Warn(NAME_FN, 23, "ax_cvprp1");
            continue;
        }
        // Only the matching end is excluded. On a curve over [0, 1] the start vertex found at t =
        // 0.005 is skipped, while the same vertex found at 0.6 goes on to the distance test.
        if (pzVertex == pzStart && std::fabs(zPoint.t - vT.front()) < OWN_END_PARAM)
            continue;
        if (pzVertex == pzEnd && std::fabs(zPoint.t - vT.back()) < OWN_END_PARAM)
            continue;
        if (d >= zWork.dTol)
            continue;
        // A vertex within the point tolerance counts as lying on the edge and needs no slit test.
        // Between that and dTol the test may drop it, if the switch asks for it; when the test
        // itself fails, the break point is kept.
        if (d > dTol0 && bSlitCheck) {
            int bSlit = 0;
            if (ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(zWork.dTol, pzBrk->pzEdge, zPoint.t, pzVertex,
                                                                    &bSlit) != 0)
                ax_Warn(NAME_FN, 24, "ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex");
            else if (bSlit == 1)
                continue;
        }
        // A vertex listed twice yields two break points with the same parameter. Once the first
        // has led to a break, the second finds its vertex already at the start of the remaining
        // edge, and Modify passes over it.
        pzBrk->vPoint.push_back(zPoint);
    }
    // Equal parameters keep the order in which they were found.
    std::stable_sort(pzBrk->vPoint.begin(), pzBrk->vPoint.end(),
                     [](const BreakPoint& a, const BreakPoint& b) { return a.t < b.t; });
    if (dMinLength > 0.0 && !pzBrk->vPoint.empty() && st_ReducePointToAvoidShortEdge(adTol, dMinLength, pzBrk) != 0)
        return ax_Fail(NAME_FN, 41, "st_ReducePointToAvoidShortEdge");
    return 0;
}

// ---- the topology change ----

// The edges at a vertex, from its vertex-edge uses.
int st_EdgesAtVertex(AX_ELEMENT* pzVertex, std::vector<AX_ELEMENT*>* pv, const char* acName)
{
    pv->clear();
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetVertexAllVxe(pzVertex, &n, &apz) != 0) {
        void* pvArray = apz;
        ax_free(&pvArray);
        return ax_Fail(acName, 11, "ax_GetVxeEdge");
    }
    int iRc = 0;
    for (int i = 0; i < n && iRc == 0; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(apz[i], &pzEdge) != 0)
            iRc = ax_Fail(acName, 11, "ax_GetVxeEdge");
        else if (pzEdge != nullptr)
            pv->push_back(pzEdge);
    }
    void* pvArray = apz;
    ax_free(&pvArray);
    return iRc;
}

// Two vertices may merge unless they are one, or both bound an open edge,
// which the merge would collapse.
int st_VerticesAreMergable(const double adTol[3], AX_ELEMENT* pzA, AX_ELEMENT* pzB, bool* pbMergable)
{
    static const char* const NAME_FN = "st_VerticesAreMergable";
    *pbMergable = false;
    // One and the same vertex leaves the flag false with code 0, so the caller takes it as nothing
    // to do, not as an error.
    if (pzA == pzB)
        return 0;
    std::vector<AX_ELEMENT*> vA, vB;
    if (st_EdgesAtVertex(pzA, &vA, "st_SearchCommonEdge") != 0 || st_EdgesAtVertex(pzB, &vB, "st_CheckEdgeAroundVtx") != 0)
        return ax_Fail(NAME_FN, 11, "st_SearchCommonEdge");
    for (AX_ELEMENT* pzEdge : vA) {
        if (std::find(vB.begin(), vB.end(), pzEdge) == vB.end())
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME_FN, 12, "ax_GetEdgeGeometryPtr");
        int iFlag = 0;
        if (gm_CheckNbcOpnCls(adTol, adTol[2], pzCurve, &iFlag) != 0)
            return ax_Fail(NAME_FN, 13, "gm_CheckNbcOpnCls");
        // Flags 1 and 2 are the cases in which a shared edge does not stand in the way. The first
        // shared edge with another flag settles the matter: not mergable, again with code 0.
        if (iFlag != 1 && iFlag != 2)
            return 0;
    }
    *pbMergable = true;
    return 0;
}

// The vertex state of one edge's change: the current start vertex and the
// end vertex follow every merge.
struct EdgeEnds {
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
};

// Changes the topology for one edge at a time and serves all edges in turn. m_zEnds is filled anew
// for each edge that has break points, while the changes to the vertex table carry over to the
// following edges.
class TopologyChange {
public:
    TopologyChange(Work* pzWork, int bRefineVertex) : m_pz(pzWork), m_bRefine(bRefineVertex != 0) {}

    int Modify(BrkStruct* pzBrk, int bMergeEnd, std::vector<AX_ELEMENT*>* pvOut);

private:
    int MergeVertex(AX_ELEMENT* pzSurvivor, AX_ELEMENT* pzGone, int iCell);
    void UpdateVertexTable(AX_ELEMENT* pzSurvivor, AX_ELEMENT* pzGone, int iCell);

    Work* m_pz;
    bool m_bRefine;
    EdgeEnds m_zEnds;
};

// The entry of the break point's vertex cell is cleared; when the survivor
// is already in the table, the cells of that entry point to its first
// position, else the survivor takes the entry. Any other entry that held
// the merged-away vertex names the survivor, so that none names a deleted
// vertex.
void TopologyChange::UpdateVertexTable(AX_ELEMENT* pzSurvivor, AX_ELEMENT* pzGone, int iCell)
{
    AX_ELEMENT** apz = m_pz->apzTable;
    if (iCell >= 0) {
        const int iSlot = m_pz->vCell[iCell].iSlot;
        // The entry is cleared before the search, so that a survivor which is the vertex of this
        // very entry is found only if it is listed a second time. If it is not, the entry is given
        // back to it below.
        apz[iSlot] = nullptr;
        int iFound = -1;
        for (int i = 0; i < m_pz->nVertex && iFound < 0; ++i)
            if (apz[i] == pzSurvivor)
                iFound = i;
        if (iFound >= 0) {
            // With A in entry 2 and B in entry 5, merging B into A empties entry 5 and points its
            // cell to entry 2, so later break points at B lead to A.
            for (VertexCell& z : m_pz->vCell)
                if (z.iSlot == iSlot)
                    z.iSlot = iFound;
        } else {
            apz[iSlot] = pzSurvivor;
        }
    }
    for (int i = 0; i < m_pz->nVertex; ++i)
        if (apz[i] == pzGone)
            apz[i] = pzSurvivor;
}

int TopologyChange::MergeVertex(AX_ELEMENT* pzSurvivor, AX_ELEMENT* pzGone, int iCell)
{
    static const char* const NAME_FN = "st_MergeVertex";
    // ax_mrgvtx takes the address of the pointer, so it gets a copy. pzGone keeps the old address,
    // which from here on is only compared, not followed.
    AX_ELEMENT* pz = pzGone;
    if (ax_mrgvtx(pzSurvivor, &pz) != 0)
        return ax_Fail(NAME_FN, 21, "ax_mrgvtx");
    UpdateVertexTable(pzSurvivor, pzGone, iCell);
    if (m_zEnds.pzStart == pzGone)
        m_zEnds.pzStart = pzSurvivor;
    if (m_zEnds.pzEnd == pzGone)
        m_zEnds.pzEnd = pzSurvivor;
    int bGap = 0;
    if (ax_EdgeGapExistAroundVtx(m_pz->adTol[0], pzSurvivor, &bGap) != 0)
        return ax_Fail(NAME_FN, 35, "ax_EdgeGapExistAroundVtx");
    if (bGap != 0 && m_bRefine && hl_RefineVertexCod(m_pz->adTol, pzSurvivor) != 0)
        return ax_Fail(NAME_FN, 36, "hl_RefineVertexCod");
    return 0;
}

// Walks along the sorted break points and returns the pieces in order along the edge. pzK is the
// part still to be cut, and zCurPoint, tCur and the start vertex describe where it begins. A break
// point either merges its vertex into an end of pzK, cuts pzK, or is passed over. An error return
// does not undo the cuts and merges already made.
int TopologyChange::Modify(BrkStruct* pzBrk, int bMergeEnd, std::vector<AX_ELEMENT*>* pvOut)
{
    static const char* const NAME_FN = "st_ModifyTopology";
    pvOut->clear();
    _AX_MODEL* pzModel = ax_GetModel();
    double dMerge = 0.0;
    if (ax_GetModelTolerance(pzModel, TOL_MERGE, &dMerge) != 0)
        return ax_Fail(NAME_FN, 3, "ax_GetModelTolerance");
    // The merge distance is never below the search tolerance: with a model value of 0.01 and dTol
    // 0.02, vertices closer than 0.02 to an end merge.
    dMerge = std::max(dMerge, m_pz->dTol);
    AX_ELEMENT* pzK = pzBrk->pzEdge;
    if (pzBrk->vPoint.empty()) {
        pvOut->push_back(pzK);
        return 0;
    }
    const double* adTol = m_pz->adTol;
    if (ax_GetEdgeVertices(pzK, &m_zEnds.pzStart, &m_zEnds.pzEnd) != 0)
        return ax_Fail(NAME_FN, 11, "ax_GetEdgeVertices");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzK, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME_FN, 12, "ax_GetEdgeGeometryPtr");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(NAME_FN, 13, "gm_GetCurveParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    Point zP0, zP1;
    if (nwGtPtVc(&zTol, 0, t0, pzCurve, zP0.data(), nullptr, nullptr) != 0)
        return ax_Fail(NAME_FN, 14, "nwGtPtVc");
    if (nwGtPtVc(&zTol, 0, t1, pzCurve, zP1.data(), nullptr, nullptr) != 0)
        return ax_Fail(NAME_FN, 15, "nwGtPtVc");
    int nUvc = 0;
    if (ax_GetEdgeNumUvc(pzK, &nUvc) != 0)
        return ax_Fail(NAME_FN, 16, "ax_GetEdgeNumUvc");
    Point zCurPoint = zP0;
    double tCur = t0;

    // Breaks K at the curve parameter p of the original edge. The pieces of
    // a break run over [0, 1] in proportion, so p is measured on what is
    // left of the edge and mapped onto K's own range.
    auto breakAt = [&](double p, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond, int iCode) -> int {
        // A negative code means that nothing was cut and the point is passed over; a positive one
        // ends the edge.
        if (!(t1 > tCur))
            return -1;
        NW_CURVE* pzKCurve = nullptr;
        double k0 = 0.0, k1 = 0.0;
        if (ax_GetEdgeGeometryPtr(pzK, &pzKCurve) != 0 || pzKCurve == nullptr ||
            gm_GetCurveParamRange(pzKCurve, &k0, &k1) != 0)
            return ax_Fail(NAME_FN, iCode, "ax_Break1EdgeTo2_2");
        // With an original range of [0, 2] and a first break at 0.5, the rest covers 0.5 to 2 but
        // runs over [0, 1]. A point at p = 1.25 then maps to 0.75 / 1.5 = 0.5. Before the first
        // break the mapping gives p itself.
        const double tK = k0 + (p - tCur) / (t1 - tCur) * (k1 - k0);
        const int iRc = ax_Break1EdgeTo2_2(pzK, tK, adTol[1], ppzFirst, ppzSecond);
        if (iRc > 0)
            return ax_Fail(NAME_FN, iCode, "ax_Break1EdgeTo2_2");
        return iRc;
    };

    const int nPoint = static_cast<int>(pzBrk->vPoint.size());
    for (int i = 0; i < nPoint; ++i) {
        const BreakPoint& zPoint = pzBrk->vPoint[i];
        // Looked up only now, since merges for earlier points or edges may have put another vertex
        // in this place.
        AX_ELEMENT* pzW = m_pz->apzTable[m_pz->vCell[zPoint.iCell].iSlot];
        if (pzW == nullptr)
            continue;
        int bForbid = 0;
        // A vertex that must not change is passed over, and so is one whose state cannot be read.
        if (ax_IsElementForbidChange(pzW, &bForbid, nullptr) != 0) {
            ax_Warn(NAME_FN, 17, "ax_IsElementForbidChange");
            continue;
        }
        if (bForbid != 0)
            continue;
        // A vertex of an edge on a face keeps its place in the loops; on a
        // free edge the outside vertex takes the edge's end.
        auto mergeIntoEnd = [&](AX_ELEMENT* pzEndVertex, int iCode) -> int {
            bool bMergable = false;
            if (st_VerticesAreMergable(adTol, pzEndVertex, pzW, &bMergable) != 0)
                return ax_Fail(NAME_FN, 20, "st_VerticesAreMergable");
            if (!bMergable)
                return 0;
            const int iRc = nUvc > 0 ? MergeVertex(pzEndVertex, pzW, zPoint.iCell)
                                     : MergeVertex(pzW, pzEndVertex, zPoint.iCell);
            if (iRc != 0)
                return ax_Fail(NAME_FN, iCode, "st_MergeVertex");
            return 0;
        };
        // Measured from the last break, at first from the curve's start, so close vertices gather
        // in one. With a merge distance of 0.1 and points at 1.0 and 1.05 far from both ends, the
        // first cuts the edge and the second is merged into the new vertex if the two are
        // mergable.
        if (Distance(zCurPoint, zPoint.zFoot) < dMerge) {
            if (pzW == m_zEnds.pzStart)
                continue;
            if (int iRc = mergeIntoEnd(m_zEnds.pzStart, 21); iRc != 0)
                return iRc;
            continue;
        }
        const bool bNearEnd = Distance(zP1, zPoint.zFoot) < dMerge;
        // The end vertex found beside its own end (after an earlier merge
        // made it the edge's end) is in its place already; breaking there
        // would only split off a piece shorter than the merge distance.
        if (pzW == m_zEnds.pzEnd && bNearEnd)
            continue;
        // The curve comes back to one of its own end vertices at the last break point. The edge is
        // cut there, and as the loop ends with this round, the start vertex, current point and
        // parameter need no update.
        if (i == nPoint - 1 && (pzW == m_zEnds.pzStart || pzW == m_zEnds.pzEnd)) {
            AX_ELEMENT* pzFirst = nullptr;
            AX_ELEMENT* pzSecond = nullptr;
            const int iRc = breakAt(zPoint.t, &pzFirst, &pzSecond, 25);
            if (iRc > 0)
                return iRc;
            if (iRc < 0)
                continue;
            // Near the end only the start vertex can get here, because the end vertex beside its
            // own end was passed over above. A failed merge is only a warning; the cut stands.
            if (bNearEnd && bMergeEnd != 0) {
                AX_ELEMENT* pzNew = nullptr;
                if (ax_GetEdgeStartVertex(pzSecond, &pzNew) != 0 || ax_mrgvtx(m_zEnds.pzEnd, &pzNew) != 0)
                    ax_Warn(NAME_FN, 26, "ax_mrgvtx");
            }
            pvOut->push_back(pzFirst);
            pzK = pzSecond;
            continue;
        }
        if (bNearEnd) {
            if (pzW == m_zEnds.pzEnd)
                continue;
            if (int iRc = mergeIntoEnd(m_zEnds.pzEnd, 27); iRc != 0)
                return iRc;
            continue;
        }
        // The end vertex on an inner part of the edge leads to a cut only as the last break point,
        // handled above.
        if (pzW == m_zEnds.pzEnd)
            continue;
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        const int iRc = breakAt(zPoint.t, &pzFirst, &pzSecond, 31);
        if (iRc > 0)
            return iRc;
        if (iRc < 0)
            continue;
        AX_ELEMENT* pzNew = nullptr;
        if (ax_GetEdgeEndVertex(pzFirst, &pzNew) != 0 || pzNew == nullptr)
            return ax_Fail(NAME_FN, 32, "ax_GetEdgeEndVertex");
        pvOut->push_back(pzFirst);
        pzK = pzSecond;
        // The same choice as in mergeIntoEnd: on a face the vertex just made by the break survives
        // and takes over the table vertex's place, on a free edge the table vertex survives.
        AX_ELEMENT* pzSurvivor = nUvc > 0 ? pzNew : pzW;
        if (MergeVertex(pzSurvivor, nUvc > 0 ? pzW : pzNew, zPoint.iCell) != 0)
            return ax_Fail(NAME_FN, 33, "st_MergeVertex");
        m_zEnds.pzStart = pzSurvivor;
        // Point and parameter must move together: the near-start test measures from zCurPoint, and
        // breakAt maps from tCur. Leaving tCur behind would place the next cut at the wrong spot
        // on the remaining piece.
        zCurPoint = zPoint.zFoot;
        tCur = zPoint.t;
        if (ax_GetEdgeNumUvc(pzK, &nUvc) != 0)
            return ax_Fail(NAME_FN, 34, "ax_GetEdgeNumUvc");
    }
    pvOut->push_back(pzK);
    return 0;
}

int st_BreakEdgeByVertexAll2(double dMinLength, int nEdge, AX_ELEMENT** apzEdge, int nVertex, AX_ELEMENT** apzVertex,
                             int bProgress, int bMergeEnd, int bRefineVertex, int* pnResult,
                             AX_ELEMENT*** pppzResult)
{
    if (pnResult != nullptr)
        *pnResult = 0;
    if (pppzResult != nullptr)
        *pppzResult = nullptr;
    Work z;
    if (ax_GetTol(z.adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    NfThreadTolGuard zTolGuard;
    if (nfSetTol(z.adTol, z.adTol[2]) != 0)
        return ax_Fail(NAME, 2, "nfSetTol");
    _AX_MODEL* pzModel = ax_GetModel();
    double dTol0 = 0.0, dTol6 = 0.0;
    if (ax_GetModelTolerance(pzModel, TOL_POINT, &dTol0) != 0 ||
        ax_GetModelTolerance(pzModel, TOL_ON_EDGE, &dTol6) != 0)
        return ax_Fail(NAME, 3, "ax_GetModelTolerance");
    z.dTol = std::max(dTol0, dTol6);
    z.nVertex = std::max(0, nVertex);
    z.apzTable = apzVertex;
    if (nEdge < 0 || st_PrepareWorkData(nEdge, apzEdge, &z.vBrk) != 0)
        return ax_Fail(NAME, 11, "st_PrepareWorkData");
    // Tested here already because st_Get3DBoxOfAll reads the table before st_ClassifyVertices
    // makes its own check. A null table is accepted when there are no vertices.
    if (z.nVertex > 0 && z.apzTable == nullptr)
        return ax_Fail(NAME, 13, "st_ClassifyVertices");
    if (st_Get3DBoxOfAll(&z) != 0)
        return ax_Fail(NAME, 12, "st_Get3DBox");
    // Cells of 1/128 of the box, but not finer than the tolerance (and
    // never empty).
    for (int k = 0; k < 3; ++k)
        z.zCellSize[k] = std::max({(z.zMax[k] - z.zMin[k]) / FINE_CELLS, z.dTol, 1e-300});
    if (st_ClassifyVertices(&z) != 0)
        return ax_Fail(NAME, 13, "st_ClassifyVertices");
    z.g = GridSize(z.nVertex);
    if (z.g > 1 && st_PrepareGridForSquareRootDecomposition(&z) != 0)
        return ax_Fail(NAME, 15, "st_PrepareGridForSquareRootDecomposition");

    std::vector<int> vCandidate;
    size_t nRoom = 0;
    for (int i = 0; i < nEdge; ++i) {
        if (bProgress != 0)
            ax_ShowProgressInRange(100 * i / nEdge);
        st_Candidates(z, z.vBrk[i], &vCandidate);
        // A failure in the search ends the call before any edge has been broken or vertex merged.
        if (st_CheckVerticesOnEdge(dMinLength, vCandidate, z, &z.vBrk[i]) != 0)
            return ax_Fail(NAME, 14, "st_CheckVerticesOnEdge");
        // An edge with n break points falls into at most n + 1 pieces, so the sum is enough room
        // for the result even when points are passed over.
        nRoom += z.vBrk[i].vPoint.size() + 1;
    }

    std::vector<AX_ELEMENT*> vResult;
    vResult.reserve(nRoom);
    TopologyChange zChange(&z, bRefineVertex);
    std::set<AX_ELEMENT*> setDone;  // an edge listed twice is changed once
    std::vector<AX_ELEMENT*> vPiece;
    for (int i = 0; i < nEdge; ++i) {
        if (bProgress != 0)
            ax_ShowProgressInRange(100 * i / nEdge);
        BrkStruct& zBrk = z.vBrk[i];
        // The second listing holds break points for the whole curve, found before the first
        // listing was cut, so they no longer fit the edge.
        if (!setDone.insert(zBrk.pzEdge).second)
            continue;
        int bForbid = 0;
        if (ax_IsElementForbidChange(zBrk.pzEdge, &bForbid, nullptr) != 0) {
            ax_Warn(NAME, 0, "ax_IsElementForbidChange");
            continue;
        }
        if (bForbid != 0)
            continue;
        // A failure on one edge is only a warning: its pieces are left out of the result and the
        // remaining edges are still processed.
        if (zChange.Modify(&zBrk, bMergeEnd, &vPiece) != 0) {
            ax_Warn(NAME, 0, "st_ModifyTopology");
            continue;
        }
        vResult.insert(vResult.end(), vPiece.begin(), vPiece.end());
    }

    if (pppzResult != nullptr && !vResult.empty()) {
        AX_ELEMENT** apz = nullptr;
        if (ax_calloc(nRoom, sizeof(AX_ELEMENT*), reinterpret_cast<void**>(&apz)) != 0 || apz == nullptr)
            return ax_Fail(NAME, 21, "ax_calloc");
        std::copy(vResult.begin(), vResult.end(), apz);
        *pppzResult = apz;
    }
    if (pnResult != nullptr)
        *pnResult = static_cast<int>(vResult.size());
    return 0;
}

} // namespace

// The vertex array is both read and written: after the call an entry may be null or name another
// vertex, the one that survived a merge. *pppzResult stays null when there is no edge to report,
// and its array may have more room than *pnResult entries.
int ax_BreakEdgeByVertexAll2(double dMinLength, int nEdge, AX_ELEMENT** apzEdge, int nVertex,
                             AX_ELEMENT** apzVertex, int bProgress, int bMergeEnd, int bRefineVertex,
                             int* pnResult, AX_ELEMENT*** pppzResult)
{
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        return st_BreakEdgeByVertexAll2(dMinLength, nEdge, apzEdge, nVertex, apzVertex, bProgress, bMergeEnd,
                                        bRefineVertex, pnResult, pppzResult);
    });
}

// The plain form: a minimum length of -1 switches off the removal of short pieces, no merge at the
// end is asked for, and merged vertices are refined where a gap remains.
int ax_BreakEdgeByVertexAll(int nEdge, AX_ELEMENT** apzEdge, int nVertex, AX_ELEMENT** apzVertex, int bProgress,
                            int* pnResult, AX_ELEMENT*** pppzResult)
{
    return ax_BreakEdgeByVertexAll2(-1.0, nEdge, apzEdge, nVertex, apzVertex, bProgress, 0, 1, pnResult,
                                    pppzResult);
}
