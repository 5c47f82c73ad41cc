#include "vuq_topology/seam_pole/ax_brkedg.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/create_delete/ax_deluvc.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_construct.h"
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
    Pieces(Pieces&& z) noexcept : a(z.a), b(z.b) { z.a = z.b = nullptr; }
    ~Pieces() { Reset(); }
    void Reset()
    {
        if (a != nullptr)
            nwFreNbs(&a);
        if (b != nullptr)
            nwFreNbs(&b);
    }
};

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
    erGetNum(&nKeep);
    if (nwBrkNb3(&zTol, t, pzCurve, &pz->a, &pz->b) != 0 || pz->a == nullptr || pz->b == nullptr) {
        erClearTo(nKeep);
        return false;
    }
    return ax_NormalizeCurve(pz->a) == 0 && ax_NormalizeCurve(pz->b) == 0;
}

struct UvcSplit {
    AX_ELEMENT* pzUvc;
    Pieces zPieces;  // none for a UV curve without 2D curve
};

// A line of order 2 collapsed at the point (nCoord coordinates).
int CollapsedLine(const double* p, int nCoord, NW_CURVE** ppz)
{
    double ad[8] = {p[0], p[1], nCoord == 3 ? p[2] : 0.0, 1.0, p[0], p[1], nCoord == 3 ? p[2] : 0.0, 1.0};
    const double adKnot[4] = {0, 0, 1, 1};
    return nwStNURB2(2, 2, ad, adKnot, nCoord, 0, ppz);
}

double Distance3(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The distance between the surface point of the 2D curve at s and B.
bool ImageGap(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, const NW_CURVE* pz2D, double s, const double adB[3],
              double* pdGap)
{
    double uv[3], p[3];
    if (nwGtPtVc(&zTol, 0, s, pz2D, uv, nullptr, nullptr) != 0 ||
        nfGtPtVc(&zTol, 0, uv[0], uv[1], pzSurface, p, nullptr, nullptr) != 0)
        return false;
    *pdGap = Distance3(p, adB);
    return true;
}

// The parameter of the UV curve's 2D curve at the break: the edge's
// parameter carried over to the 2D curve's range when its image lies on
// the break point (always for a degenerate edge), else the 2D curve's point
// whose image lies closest to the break point's foot on the surface. 0; -1
// when that image lies farther than the acceptance distance from the foot
// (the UV curve is not to be broken); 1 the curve or surface cannot be read
// or evaluated.
int BreakParameterOf2D(const double adCalc[3], double dAccept, AX_ELEMENT* pzUvc, const NW_CURVE* pz2D, double t,
                       double t0, double t1, const double adB[3], bool bDegenerate, double* ps)
{
    double a0 = 0.0, a1 = 0.0;
    if (ac_GetNbcParamRange(pz2D, &a0, &a1) != 0)
        return 1;
    const double sSame = a0 + (t - t0) / (t1 - t0) * (a1 - a0);
    *ps = sSame;
    if (bDegenerate)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        return 1;
    const ZB_TOL zTol{adCalc[0], adCalc[1], adCalc[2]};
    double dGap = 0.0;
    if (!ImageGap(zTol, pzSurface, pz2D, sSame, adB, &dGap))
        return 1;
    if (dGap < adCalc[2])
        return 0;
    // The break point may lie off the surface by the edge's gap: its foot
    // there is what the 2D curve must reach.
    double adFoot[3] = {adB[0], adB[1], adB[2]};
    {
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (ax_stptos(pzSurface, adB, adFoot, nullptr, nullptr, nullptr) != 0) {
            erClearTo(nKeep);
            std::copy(adB, adB + 3, adFoot);
        }
    }
    if (!ImageGap(zTol, pzSurface, pz2D, sSame, adFoot, &dGap))
        return 1;
    // Sampled, then narrowed by golden sections around the best sample.
    const int nSample = 64;
    double sBest = sSame, dBest = dGap;
    for (int i = 0; i <= nSample; ++i) {
        const double s = i == nSample ? a1 : a0 + (a1 - a0) * i / nSample;
        double d = 0.0;
        if (!ImageGap(zTol, pzSurface, pz2D, s, adFoot, &d))
            return 1;
        if (d < dBest)
            dBest = d, sBest = s;
    }
    const double h = (a1 - a0) / nSample;
    double lo = std::max(a0, sBest - h), hi = std::min(a1, sBest + h);
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int i = 0; i < 80 && hi - lo > adCalc[1]; ++i) {
        const double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        double d1 = 0.0, d2 = 0.0;
        if (!ImageGap(zTol, pzSurface, pz2D, x1, adFoot, &d1) || !ImageGap(zTol, pzSurface, pz2D, x2, adFoot, &d2))
            return 1;
        if (d1 < d2)
            hi = x2;
        else
            lo = x1;
    }
    const double s = 0.5 * (lo + hi);
    if (!ImageGap(zTol, pzSurface, pz2D, s, adFoot, &dGap))
        return 1;
    if (dGap > dAccept)
        return -1;
    *ps = s;
    return 0;
}

// The 2D curve broken at s; a break within the UV tolerance of an end
// gives a collapsed half there and the whole curve as the other.
bool Split2D(const double adCalc[3], double dUvTol, const NW_CURVE* pz2D, double s, Pieces* pz)
{
    const ZB_TOL zTol{adCalc[0], adCalc[1], adCalc[2]};
    double a0 = 0.0, a1 = 0.0, ps[3], pe[3], pt[3];
    if (ac_GetNbcParamRange(pz2D, &a0, &a1) != 0 || nwGtPtVc(&zTol, 0, a0, pz2D, ps, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, a1, pz2D, pe, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, s, pz2D, pt, nullptr, nullptr) != 0)
        return false;
    const bool bAtStart = std::hypot(pt[0] - ps[0], pt[1] - ps[1]) < dUvTol;
    const bool bAtEnd = std::hypot(pt[0] - pe[0], pt[1] - pe[1]) < dUvTol;
    if (bAtStart || bAtEnd) {
        NW_CURVE* pzCopy = nullptr;
        NW_CURVE* pzLine = nullptr;
        if (nwCpyNbs(pz2D, &pzCopy) != 0 || CollapsedLine(bAtStart ? ps : pe, 2, &pzLine) != 0) {
            if (pzCopy != nullptr)
                nwFreNbs(&pzCopy);
            return false;
        }
        pz->a = bAtStart ? pzLine : pzCopy;
        pz->b = bAtStart ? pzCopy : pzLine;
        return ax_NormalizeCurve(pz->a) == 0 && ax_NormalizeCurve(pz->b) == 0;
    }
    return Split(adCalc, adCalc[0], const_cast<NW_CURVE*>(pz2D), s, pz);
}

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
    const bool bDegenerate = iDegen == 1;
    int iLayer = 0, iType = 0, iPlanar = -1, iRational = 0;
    ax_GetCurveLayer(pzCurveElement, &iLayer);
    ac_GetNbcType(pzCurve, &iType);
    ac_GetNbcPlnflg(pzCurve, &iPlanar);
    ac_GetNbcRational(pzCurve, &iRational);
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(NAME, 7, "ac_GetNbcParamRange");
    if (!(t > t0 && t < t1))
        return -1;

    // Everything that can refuse is decided before the body changes. A
    // degenerate edge becomes two degenerate edges on its start point.
    Pieces z3D;
    double adB[3], adEnd[3];
    if (bDegenerate) {
        if (gm_GetNbcTerminals(adCalc, pzCurve, 0, adB, adEnd, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 9, "gm_GetNbcTerminals");
        if (CollapsedLine(adB, 3, &z3D.a) != 0 || CollapsedLine(adB, 3, &z3D.b) != 0)
            return ax_Fail(NAME, 9, "nwCvLnNb");
    } else {
        if (!Split(adCalc, eps, pzCurve, t, &z3D))
            return -1;
        double dLength0 = 0.0, dLength1 = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adCalc, z3D.a, &dLength0) != 0 ||
            ax_CalculateCurveLengthByPassPoints(adCalc, z3D.b, &dLength1) != 0)
            return ax_Fail(NAME, 8, "nwLenNbs");
        if (dLength0 < eps || dLength1 < eps)
            return -1;
        if (gm_GetNbcTerminals(adCalc, z3D.b, 0, adB, adEnd, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 9, "gm_GetNbcTerminals");
    }
    double dUvTol = 0.0;
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
        dUvTol = adCalc[0];
    // How far the image of a UV curve's break may lie from the break point.
    const double dAccept = adCalc[2] * (iLoose != 0 ? 27.0 : 1.0);

    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzEdge, AX_LIST_EDGE_UVC, &vUvc))
        return ax_Fail(NAME, 11, "ax_GetEdgeAllUvc");
    std::vector<UvcSplit> vSplit;
    for (AX_ELEMENT* pzUvc : vUvc) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            return ax_Fail(NAME, 12, "ax_GetUvc2DCurveGeometryPtr");
        UvcSplit zSplit{pzUvc, Pieces()};
        if (iStatus == 1 && pz2D != nullptr) {
            double s2D = t;
            // A UV curve that cannot be broken there leaves its halves
            // without 2D curve, to be made again from their edges.
            const int iRc = BreakParameterOf2D(adCalc, dAccept, pzUvc, pz2D, t, t0, t1, adB, bDegenerate, &s2D);
            if (iRc > 0)
                return ax_Fail(NAME, 12, "st_GetBreakParameterOfUVCurve");
            if (iRc == 0 && !Split2D(adCalc, dUvTol, pz2D, s2D, &zSplit.zPieces))
                zSplit.zPieces.Reset();
        }
        vSplit.push_back(std::move(zSplit));
    }

    // The new edges take the UV curves' places in their loops first, and
    // the vertices afterwards: an edge whose vertices are attached before
    // it joins a loop is numbered anew together with them when it joins.
    int iMaxVertex = 0, iMaxEdge = 0;
    if (ax_mxvxid2(&iMaxVertex) != 0 || ax_mxegid2(&iMaxEdge) != 0)
        return ax_Fail(NAME, 21, "ax_mxvxid2");
    AX_MATERIAL_COLOR zColor{};
    ax_GetDefaultMaterialColor(&zColor);
    AX_ELEMENT* apzNew[2] = {nullptr, nullptr};
    NW_CURVE* apzPiece[2] = {z3D.a, z3D.b};
    for (int i = 0; i < 2; ++i) {
        if (int iRc = ax_CreateEdge3(iMaxEdge + 1 + i, iLayer, 0, 0, zColor, -1, -1, iType, bDegenerate ? 1 : 0, 0,
                                     iPlanar, iRational, 4, 0, 0, nullptr, nullptr, apzPiece[i], &apzNew[i]);
            iRc != 0 || apzNew[i] == nullptr)
            return ax_Fail(NAME, iRc != 0 ? iRc : 23, "ax_CreateEdge3");
    }

    // The pieces carry what the old edge carried: its properties and its
    // attribute relations, with the UV-3D gap undecided.
    if (ax_SetGapUv3d(pzEdge, -1) != 0)
        return ax_Fail(NAME, 25, "ax_SetGapUv3d");
    for (AX_ELEMENT* pzNew : apzNew) {
        if (ax_CopyElementProperties(pzEdge, pzNew) != 0)
            return ax_Fail(NAME, 26, "ax_CopyElementProperties");
        if (ax_CopyRelationsOfAttribute(pzEdge, pzNew) != 0)
            return ax_Fail(NAME, 27, "ax_CopyRelationsOfAttribute");
    }

    // Each UV curve gives way to its two pieces, in loop order.
    for (UvcSplit& z : vSplit) {
        AX_ELEMENT* pzTSur = nullptr;
        AX_ELEMENT* pzLoop = nullptr;
        int iDir = 0, iBnd = 0, iSeam = 0;
        if (ax_GetUvcTSur(z.pzUvc, &pzTSur) != 0 || ax_GetUvcLoop(z.pzUvc, &pzLoop) != 0 ||
            ax_GetUvcDirectionFlag(z.pzUvc, &iDir) != 0 || ax_GetUvcBndFlag(z.pzUvc, &iBnd) != 0 ||
            ax_GetUvcSeamFlag(z.pzUvc, &iSeam) != 0)
            return ax_Fail(NAME, 31, "ax_GetUvcLoop");
        AX_ELEMENT* apzPart[2] = {nullptr, nullptr};
        NW_CURVE* apz2D[2] = {z.zPieces.a, z.zPieces.b};
        for (int i = 0; i < 2; ++i) {
            if (ax_adduv2(pzTSur, apzNew[i], nullptr, iDir, iBnd, 0, 0, 0, nullptr, nullptr, &apzPart[i]) != 0 ||
                (apz2D[i] != nullptr && ax_AttachUvcGeometry(apzPart[i], apz2D[i], 1) != 0) ||
                ax_SetUvcSeamFlag(apzPart[i], iSeam) != 0)
                return ax_Fail(NAME, 32, "ax_adduv2");
        }
        if (pzLoop != nullptr) {
            AX_ELEMENT* pzFirst = iDir == -1 ? apzPart[1] : apzPart[0];
            AX_ELEMENT* pzSecond = iDir == -1 ? apzPart[0] : apzPart[1];
            if (ax_InsertBeforeUvc(z.pzUvc, pzFirst) != 0 || ax_InsertBeforeUvc(z.pzUvc, pzSecond) != 0)
                return ax_Fail(NAME, 33, "ax_InsertBeforeUvc");
        }
        if (int iRc = ax_deluv2(1, 1, z.pzUvc); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_deluv2");
    }
    for (int i = 0; i < 2; ++i)
        if (int iRc = ax_setidx(apzNew[i], iMaxEdge + 1 + i); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_setidx");

    // A degenerate edge's pieces both lie on its vertex.
    AX_ELEMENT* pzVertex = pzStart;
    if (!bDegenerate) {
        if (int iRc = ax_AddVertex(iMaxVertex + 1, iLayer, 0, 0, 0, -1, adB, &pzVertex); iRc != 0 || pzVertex == nullptr)
            return ax_Fail(NAME, iRc != 0 ? iRc : 22, "ax_AddVertex2");
    }
    if (ax_AttachVertexToEdge(apzNew[0], pzStart, pzVertex) != 0 ||
        ax_AttachVertexToEdge(apzNew[1], pzVertex, bDegenerate ? pzStart : pzEnd) != 0)
        return ax_Fail(NAME, 24, "ax_AttachVertexToEdge");
    AX_ELEMENT* pzOld = pzEdge;
    if (int iRc = ax_deledg(&pzOld); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_deledg");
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
    return ax_Break1EdgeTo2_2(pzEdge, t, -1.0, ppzFirst, ppzSecond);
}

int ax_brkedg3(AX_ELEMENT** ppzEdge, int n, double* adParam, double dTol, int iLoose, int* pnPiece,
               AX_ELEMENT*** pppzPiece)
{
    static const char* const NAME3 = "ax_brkedg3";
    if (ppzEdge == nullptr || *ppzEdge == nullptr)
        return ax_Fail(NAME3, 1, "NULL pointer");
    if (n < 1)
        return 0;
    if (adParam == nullptr)
        return ax_Fail(NAME3, 1, "NULL pointer");
    std::vector<AX_ELEMENT*> vPiece;
    AX_ELEMENT* pzCurrent = *ppzEdge;
    *ppzEdge = nullptr;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !(adParam[i] > adParam[i - 1])) {
            adParam[i] = adParam[i - 1];
            continue;
        }
        // The position of the parameter on what is left of the edge.
        const double dBase = i == 0 ? 0.0 : adParam[i - 1];
        const double t = i == 0 ? adParam[0] : (adParam[i] - dBase) / (1.0 - dBase);
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        const int iRc = ax_Break1EdgeTo2_3(pzCurrent, t, dTol, iLoose, &pzFirst, &pzSecond);
        if (iRc > 0)
            return ax_Fail(NAME3, iRc, "ax_Break1EdgeTo2_3");
        if (iRc < 0) {
            erClear();
            adParam[i] = i == 0 ? 0.0 : adParam[i - 1];
            continue;
        }
        vPiece.push_back(pzFirst);
        pzCurrent = pzSecond;
    }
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
    return KXU_GUARD_RC("ax_Break1EdgeTo2_3", 99,
                        [&] { return st_Break1EdgeTo2_3Body(pzEdge, t, dTol, iLoose, ppzFirst, ppzSecond); });
}
