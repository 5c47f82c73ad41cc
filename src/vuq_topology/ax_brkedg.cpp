/*
 * Breaks an edge at curve parameters: two new edges joined at a new vertex replace it, and its UV
 * curves are split alike. ax_Break1EdgeTo2 and ax_Break1EdgeTo2_2 fill in defaults for
 * ax_Break1EdgeTo2_3, which runs the body under a guard. ax_brkedg2 leads to ax_brkedg3, which
 * breaks repeatedly and goes on with the second piece each time. A result of -1 from the checks
 * means that no split was possible and the model is unchanged. After a split the old edge is
 * deleted, so its pointer must not be used again.
 */
#include "vuq_topology/ax_brkedg.h"

#include "vuq_access/ac_SetNbcData.h"
#include "vuq_access/ax_ElementType.h"
#include "vuq_access/ax_GetCurveData.h"
#include "vuq_access/ax_GetEdgeData.h"
#include "vuq_access/ax_GetUVCrvData.h"
#include "vuq_access/ax_ModelData.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/ax_SetUVCrvData.h"
#include "vuq_element/ax_AddTopology.h"
#include "vuq_element/ax_AddVertex.h"
#include "vuq_element/ax_AttachVertexToEdge.h"
#include "vuq_element/ax_CreateEdge.h"
#include "vuq_element/ax_MaxElementId.h"
#include "vuq_element/ax_PushBackUvc.h"
#include "vuq_element/ax_deledg.h"
#include "vuq_element/ax_deluvc.h"
#include "vuq_element/ax_mxvxid.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_geometry/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/gm_GetNbcTerminals.h"
#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_topology/st_TopologyLists.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_Break1EdgeTo2_3";

// Two pieces of a split curve, freed on every exit.
struct Pieces {
    NW_CURVE* a = nullptr;
    NW_CURVE* b = nullptr;
    Pieces() = default;
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;
    // Emptying the source leaves one owner for each curve; otherwise a moved-from object would
    // free curves that its successor still holds.
    Pieces(Pieces&& z) noexcept : a(z.a), b(z.b) { z.a = z.b = nullptr; }
    ~Pieces()
    {
        if (a != nullptr)
            nwFreNbs(&a);
        if (b != nullptr)
            nwFreNbs(&b);
    }
};

// A negative dTol selects the larger of model tolerances 0 and 5. Otherwise dTol is raised to at
// least min(d0, 1e-5), then replaced if adCalc[1], a squared length, exceeds eps squared. With
// dTol 0, d0 1e-4 and adCalc[1] 1e-8, eps starts at 1e-5; 1e-8 is above 1e-10, so the result is 10
// * 1e-4 = 1e-3.
double BreakTolerance(double dTol, const double adCalc[3])
{
    double d0 = 0.0, d5 = 0.0;
    ax_GetModelTolerance(ax_GetModel(), 0, &d0);
    ax_GetModelTolerance(ax_GetModel(), 5, &d5);
    if (dTol < 0.0)
        return std::max(d0, d5);
    double eps = std::max(dTol, std::min(d0, 1.0e-5));
    if (adCalc[1] > eps * eps)
        eps = 10.0 * std::sqrt(adCalc[1]);
    return eps;
}

// Splits at t and normalises both pieces; false when the library refuses.
bool Split(const double adCalc[3], double eps, NW_CURVE* pzCurve, double t, Pieces* pz)
{
    const ZB_TOL zTol{std::min(adCalc[0], eps), adCalc[1], adCalc[2]};
    int32_t nKeep = 0;
    // The error count is noted first so that a refused split clears only back to it and earlier
    // entries stay.
    erGetNum(&nKeep);
    if (nwBrkNb3(&zTol, t, pzCurve, &pz->a, &pz->b) != 0 || pz->a == nullptr || pz->b == nullptr) {
        erClearTo(nKeep);
        return false;
    }
    // ax_brkedg3 relies on this step: it takes the remaining piece to run over 0 to 1 again. On
    // failure the pieces stay in *pz, whose destructor frees them.
    return ax_NormalizeCurve(pz->a) == 0 && ax_NormalizeCurve(pz->b) == 0;
}

// Keeps a UV curve with its pieces until all checks have passed and the loops may change.
struct UvcSplit {
    AX_ELEMENT* pzUvc;
    Pieces zPieces;
};

} // namespace

// The operation itself; the interface function guards it.
static int st_Break1EdgeTo2_3Body(AX_ELEMENT* pzEdge, double t, double dTol, int iLoose, AX_ELEMENT** ppzFirst,
                                  AX_ELEMENT** ppzSecond)
{
    (void)iLoose;
    if (pzEdge == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adCalc[3];
    if (ax_GetTol(adCalc) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    const double eps = BreakTolerance(dTol, adCalc);

    AX_ELEMENT* pzCurveElement = nullptr;
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(NAME, 3, "ax_GetEdgeCurve");
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 4, "ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return ax_Fail(NAME, 5, "ax_GetEdgeVertices");
    if (ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
        return ax_Fail(NAME, 6, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return AX_NOT_AVAILABLE("ax_Break1EdgeTo2_3 (degenerate edge)");
    int iLayer = 0, iType = 0, iPlanar = -1, iRational = 0;
    ax_GetCurveLayer(pzCurveElement, &iLayer);
    ac_GetNbcType(pzCurve, &iType);
    ac_GetNbcPlnflg(pzCurve, &iPlanar);
    ac_GetNbcRational(pzCurve, &iRational);
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(NAME, 7, "ac_GetNbcParamRange");
    // The negated form also turns away NaN. A parameter at either end gives -1, as one piece would
    // have no length.
    if (!(t > t0 && t < t1))
        return -1;

    // Everything that can refuse is decided before the body changes.
    Pieces z3D;
    if (!Split(adCalc, eps, pzCurve, t, &z3D))
        return -1;
    double dLength0 = 0.0, dLength1 = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adCalc, z3D.a, &dLength0) != 0 ||
        ax_CalculateCurveLengthByPassPoints(adCalc, z3D.b, &dLength1) != 0)
        return ax_Fail(NAME, 8, "nwLenNbs");
    // With eps 0.001, a piece 0.0005 long gives -1 and the edge stays whole.
    if (dLength0 < eps || dLength1 < eps)
        return -1;
    double adB[3], adEnd[3];
    // adB, the start of the second piece, becomes the position of the new vertex.
    if (gm_GetNbcTerminals(adCalc, z3D.b, 0, adB, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 9, "gm_GetNbcTerminals");

    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
    std::vector<UvcSplit> vSplit;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(NAME, 12, "ax_GetUvc2DCurveGeometryPtr");
        double a0 = 0.0, a1 = 0.0;
        // The UV curve is split at the same t as the edge curve, so both must share one parameter
        // range. With adCalc[1] at 1e-12, each end may differ by 2e-12.
        if (iStatus != 1 || pz2D == nullptr || ac_GetNbcParamRange(pz2D, &a0, &a1) != 0 ||
            std::fabs(a0 - t0) > adCalc[1] + 1e-12 || std::fabs(a1 - t1) > adCalc[1] + 1e-12)
            return AX_NOT_AVAILABLE("ax_rpledg (UV curve not aligned with its edge)");
        UvcSplit zSplit{pzUvc, Pieces()};
        if (!Split(adCalc, eps, pz2D, t, &zSplit.zPieces))
            return -1;
        // The vector now owns the pieces and frees them on an early return too.
        vSplit.push_back(std::move(zSplit));
    }

    // The new edges take the UV curves' places in their loops first, and
    // the vertices afterwards: an edge whose vertices are attached before
    // it joins a loop is numbered anew together with them when it joins.
    int iMaxVertex = 0, iMaxEdge = 0;
    // New ids follow the highest in use: if that is edge 12, the new edges get 13 and 14.
    if (ax_mxvxid2(&iMaxVertex) != 0 || ax_mxegid2(&iMaxEdge) != 0)
        return ax_Fail(NAME, 21, "ax_mxvxid2");
    AX_MATERIAL_COLOR zColor{};
    ax_GetDefaultMaterialColor(&zColor);
    AX_ELEMENT* apzNew[2] = {nullptr, nullptr};
    // These pointers are borrowed; z3D still owns the curves and frees them on return.
    NW_CURVE* apzPiece[2] = {z3D.a, z3D.b};
    for (int i = 0; i < 2; ++i) {
        if (int iRc = ax_CreateEdge3(iMaxEdge + 1 + i, iLayer, 0, 0, zColor, -1, -1, iType, 0, 0, iPlanar, iRational,
                                     4, 0, 0, nullptr, nullptr, apzPiece[i], &apzNew[i]);
            iRc != 0 || apzNew[i] == nullptr)
            return ax_Fail(NAME, iRc != 0 ? iRc : 23, "ax_CreateEdge3");
    }

    // Each UV curve gives way to its two pieces, in loop order.
    for (UvcSplit& z : vSplit) {
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        // Both parts take over the direction, boundary and seam flags of the UV curve they
        // replace.
        int iDir = 0, iBnd = 0, iSeam = 0;
        if (ax_GetUvcTSur(z.pzUvc, &pzTSur) != 0 || ax_GetUvcLoop(z.pzUvc, &pzLoop) != 0 ||
            ax_GetUvcDirectionFlag(z.pzUvc, &iDir) != 0 || ax_GetUvcBndFlag(z.pzUvc, &iBnd) != 0 ||
            ax_GetUvcSeamFlag(z.pzUvc, &iSeam) != 0)
            return ax_Fail(NAME, 31, "ax_GetUvcLoop");
        AX_ELEMENT* apzPart[2] = {nullptr, nullptr};
        NW_CURVE* apz2D[2] = {z.zPieces.a, z.zPieces.b};
        for (int i = 0; i < 2; ++i) {
            if (ax_adduv2(pzTSur, apzNew[i], nullptr, iDir, iBnd, 0, 0, 0, nullptr, nullptr, &apzPart[i]) != 0 ||
                ax_AttachUvcGeometry(apzPart[i], apz2D[i], 1) != 0 || ax_SetUvcSeamFlag(apzPart[i], iSeam) != 0)
                return ax_Fail(NAME, 32, "ax_adduv2");
        }
        if (pzLoop != nullptr) {
            // With direction -1 the loop runs against the edge and meets its second piece first.
            // An edge A to B split at M gives A-M and M-B, and a loop going from B to A needs M-B
            // before A-M.
            AX_ELEMENT* pzFirst = iDir == -1 ? apzPart[1] : apzPart[0];
            AX_ELEMENT* pzSecond = iDir == -1 ? apzPart[0] : apzPart[1];
            // Both go directly before the old UV curve, giving the order first, second, old. The
            // old one marks the place, so it is deleted only after both inserts.
            if (ax_InsertBeforeUvc(z.pzUvc, pzFirst) != 0 || ax_InsertBeforeUvc(z.pzUvc, pzSecond) != 0)
                return ax_Fail(NAME, 33, "ax_InsertBeforeUvc");
        }
        if (int iRc = ax_deluv2(1, 1, z.pzUvc); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_deluv2");
    }
    // Sets the ids chosen at creation again, whatever numbering the loop inserts have left.
    for (int i = 0; i < 2; ++i)
        if (int iRc = ax_setidx(apzNew[i], iMaxEdge + 1 + i); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_setidx");

    AX_ELEMENT* pzVertex = nullptr;
    if (int iRc = ax_AddVertex(iMaxVertex + 1, iLayer, 0, 0, 0, -1, adB, &pzVertex); iRc != 0 || pzVertex == nullptr)
        return ax_Fail(NAME, iRc != 0 ? iRc : 22, "ax_AddVertex2");
    // Both new edges keep the old direction: old start to new vertex, then new vertex to old end.
    if (ax_AttachVertexToEdge(apzNew[0], pzStart, pzVertex) != 0 ||
        ax_AttachVertexToEdge(apzNew[1], pzVertex, pzEnd) != 0)
        return ax_Fail(NAME, 24, "ax_AttachVertexToEdge");
    AX_ELEMENT* pzOld = pzEdge;
    // The old edge goes last, when its loop places and end vertices have passed to the new edges.
    if (int iRc = ax_deledg(&pzOld); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_deledg");
    // Reached only on success; after -1 or an error the caller's pointers keep their former
    // values.
    if (ppzFirst != nullptr)
        *ppzFirst = apzNew[0];
    if (ppzSecond != nullptr)
        *ppzSecond = apzNew[1];
    return 0;
}

int ax_Break1EdgeTo2_2(AX_ELEMENT* pzEdge, double t, double dTol, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond)
{
    return ax_Break1EdgeTo2_3(pzEdge, t, dTol, 0, ppzFirst, ppzSecond);
}

int ax_Break1EdgeTo2(AX_ELEMENT* pzEdge, double t, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond)
{
    // The -1.0 makes BreakTolerance choose the model's own tolerances.
    return ax_Break1EdgeTo2_2(pzEdge, t, -1.0, ppzFirst, ppzSecond);
}

// Expects ascending parameters on an edge curve running over 0 to 1. *ppzEdge is set to null once
// breaking starts, and adParam is overwritten where no split was made. *pppzPiece receives an
// array from ax_calloc, in order along the edge, which passes to the caller.
int ax_brkedg3(AX_ELEMENT** ppzEdge, int n, double* adParam, double dTol, int iLoose, int* pnPiece,
               AX_ELEMENT*** pppzPiece)
{
    static const char* const NAME3 = "ax_brkedg3";
    if (ppzEdge == nullptr || *ppzEdge == nullptr)
        return ax_Fail(NAME3, 1, "NULL pointer");
    // Nothing to break: *ppzEdge and the outputs stay as they are.
    if (n < 1)
        return 0;
    if (adParam == nullptr)
        return ax_Fail(NAME3, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vPiece;
    AX_ELEMENT* pzCurrent = *ppzEdge;
    *ppzEdge = nullptr;
    for (int i = 0; i < n; ++i) {
        // A parameter not above its predecessor is skipped and takes that value. After each turn
        // adParam[i] thus holds the place where pzCurrent starts, which the next turn uses as
        // dBase.
        if (i > 0 && !(adParam[i] > adParam[i - 1])) {
            adParam[i] = adParam[i - 1];
            continue;
        }
        // The position of the parameter on what is left of the edge.
        const double dBase = i == 0 ? 0.0 : adParam[i - 1];
        // For 0.25 and 0.5 the second split falls at (0.5 - 0.25) / (1 - 0.25) = 1/3 of the
        // remaining piece.
        const double t = i == 0 ? adParam[0] : (adParam[i] - dBase) / (1.0 - dBase);
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        const int iRc = ax_Break1EdgeTo2_3(pzCurrent, t, dTol, iLoose, &pzFirst, &pzSecond);
        if (iRc > 0)
            return ax_Fail(NAME3, iRc, "ax_Break1EdgeTo2_3");
        // A refused split is no error here: the messages are cleared, and the parameter falls back
        // to the start of the remaining piece, or to 0 for the first.
        if (iRc < 0) {
            erClear();
            adParam[i] = i == 0 ? 0.0 : adParam[i - 1];
            continue;
        }
        vPiece.push_back(pzFirst);
        pzCurrent = pzSecond;
    }
    // The remainder closes the list, so k splits give k + 1 pieces; without a split the list holds
    // just the original edge.
    vPiece.push_back(pzCurrent);
    if (pnPiece != nullptr)
        *pnPiece = static_cast<int>(vPiece.size());
    if (pppzPiece != nullptr) {
        void* pv = nullptr;
        if (ax_calloc(vPiece.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
            return ax_Fail(NAME3, 2, "ax_calloc");
        auto** apz = static_cast<AX_ELEMENT**>(pv);
        std::copy(vPiece.begin(), vPiece.end(), apz);
        *pppzPiece = apz;
    }
    return 0;
}

int ax_brkedg2(AX_ELEMENT** ppzEdge, int n, double* adParam, double dTol, int* pnPiece, AX_ELEMENT*** pppzPiece)
{
    return ax_brkedg3(ppzEdge, n, adParam, dTol, 0, pnPiece, pppzPiece);
}

int ax_Break1EdgeTo2_3(AX_ELEMENT* pzEdge, double t, double dTol, int iLoose, AX_ELEMENT** ppzFirst,
                       AX_ELEMENT** ppzSecond)
{
    // The guard gets 99, a code that the body does not set itself.
    return KXU_GUARD_RC("ax_Break1EdgeTo2_3", 99,
                        [&] { return st_Break1EdgeTo2_3Body(pzEdge, t, dTol, iLoose, ppzFirst, ppzSecond); });
}
