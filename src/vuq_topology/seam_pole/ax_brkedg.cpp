/*
 * Breaks an edge at one or several curve parameters and puts the new edges in its place in the
 * body. A single break reads the old edge, splits its curve and tests the pieces, then makes the
 * vertex and the two edges, hands over attributes and lets ax_rpledg do the replacement. BreakUndo
 * clears up new elements when a step after that point fails. ax_brkedg3 repeats the single break
 * along rising parameters, each time on the remaining tail. A negative result means the break was
 * refused, which ax_brkedg3 skips, while a positive one is a failure that ends the run.
 */
#include "vuq_topology/seam_pole/ax_brkedg.h"

#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/factory/ax_HandleEdgeConnectedPoint.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/seam_pole/ax_rpledg.h"
#include "vuq_topology/seam_pole/st_CurveHalves.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"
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

using st_topo::Pieces;

// A negative dTol selects the larger of two model tolerances. Otherwise dTol is used, but not
// below the smaller of d0 and 1e-5.
double BreakTolerance(double dTol, const double adCalc[3])
{
    double d0 = 0.0, d5 = 0.0;
    ax_GetModelTolerance(ax_GetModel(), 0, &d0);
    ax_GetModelTolerance(ax_GetModel(), 5, &d5);
    if (dTol < 0.0)
        return std::max(d0, d5);
    double eps = std::max(dTol, std::min(d0, 1.0e-5));
    // adCalc[1] is compared with a square, so its root is the length. Example: dTol 0 and d0 1e-3
    // give eps 1e-5; with adCalc[1] at 1e-8, which exceeds 1e-10, eps becomes 10 * 1e-4 = 1e-3.
    if (adCalc[1] > eps * eps)
        eps = 10.0 * std::sqrt(adCalc[1]);
    return eps;
}

double Distance3(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A wire edge ties its pieces together through a group attribute; one is
// made when the edge has none.
int EnsureWireGroup(AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return ax_Fail(NAME, 41, "ax_GetEdgeFirstUvc");
    // An edge with a UV curve lies on a face and is not a wire edge, so it needs no group.
    if (pzUvc != nullptr)
        return 0;
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (int iRc = ax_GetElmRelatedAttribute(pzEdge, AX_ATTR_TYPE_WIRE_GROUP, &nAttr, &apzAttr); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_GetElmRelatedAttribute");
    // Only the count matters, so the array is released before the early return.
    void* pv = apzAttr;
    ax_free(&pv);
    if (nAttr > 0)
        return 0;
    _AX_BODY* pzBody = nullptr;
    if (int iRc = ax_GetElementBody(pzEdge, &pzBody); iRc != 0 || pzBody == nullptr)
        return ax_Fail(NAME, iRc != 0 ? iRc : 42, "ax_GetElementBody");
    AX_ELEMENT* pzBodyElement = reinterpret_cast<AX_ELEMENT*>(pzBody);
    // The attribute id is one above the highest in the edge's body, which keeps it unique there.
    int iMaxId = 0;
    if (int iRc = ax_MaxAttrIdBody(pzBodyElement, &iMaxId); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_MaxAttrIdBody");
    AX_ELEMENT* pzAttr = nullptr;
    if (int iRc = ax_CreateAttribute(iMaxId + 1, AX_ATTR_TYPE_WIRE_GROUP, pzBodyElement, &pzAttr); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_CreateAttribute");
    // The group is attached to the old edge only; the pieces receive it later, when the break
    // copies the attribute relations.
    if (int iRc = ax_AttachAttribute(pzEdge, pzAttr); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_AttachAttribute");
    return 0;
}

// What the new edges' curves take over from the old edge's curve.
struct CurveLook {
    int iLayer = 0, iDisplay = 0, iPick = 0, iLineType = -1, iLineWidth = -1;
    AX_MATERIAL_COLOR zColor{};
};

// Any failure in here is reported as 6, so only the logged name tells which read went wrong.
int ReadCurveLook(AX_ELEMENT* pzCurve, CurveLook* pz)
{
    if (ax_GetCurveLayer(pzCurve, &pz->iLayer) != 0)
        return ax_Fail(NAME, 6, "ax_GetCurveLayer");
    if (ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_DISPLAY, &pz->iDisplay) != 0 ||
        ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_PICK, &pz->iPick) != 0 ||
        ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_LINE_TYPE, &pz->iLineType) != 0 ||
        ax_GetCurveDispAttr(pzCurve, AX_CURVE_DISP_LINE_WIDTH, &pz->iLineWidth) != 0)
        return ax_Fail(NAME, 6, "ax_GetCurveDispAttr");
    int bOk = 0;
    if (ax_GetCurveMaterialColor(pzCurve, &pz->zColor, &bOk) != 0)
        return ax_Fail(NAME, 6, "ax_GetCurveMaterialColor");
    // With bOk at 0 the curve yields no usable colour, and the default takes its place.
    if (bOk == 0)
        ax_GetDefaultMaterialColor(&pz->zColor);
    return 0;
}

// What the new vertex's point takes over from the start vertex's point.
struct PointLook {
    int iLayer = 0, iDisplay = 0, iPick = 0, iSymbol = 0;
    AX_MATERIAL_COLOR zColor{};
};

// Failures are all reported as 5, the code the caller also uses when the edge's vertices cannot be
// read.
int ReadPointLook(AX_ELEMENT* pzVertex, PointLook* pz)
{
    ax_GetDefaultMaterialColor(&pz->zColor);
    AX_ELEMENT* pzPoint = nullptr;
    if (ax_GetVertexPoint(pzVertex, &pzPoint) != 0 || pzPoint == nullptr)
        return ax_Fail(NAME, 5, "ax_GetVertexPoint");
    if (ax_GetPointLayer(pzPoint, &pz->iLayer) != 0)
        return ax_Fail(NAME, 5, "ax_GetPointLayer");
    if (ax_GetPointDispAttr(pzPoint, AX_POINT_DISP_DISPLAY, &pz->iDisplay) != 0 ||
        ax_GetPointDispAttr(pzPoint, AX_POINT_DISP_PICK, &pz->iPick) != 0 ||
        ax_GetPointDispAttr(pzPoint, AX_POINT_DISP_SYMBOL, &pz->iSymbol) != 0)
        return ax_Fail(NAME, 5, "ax_GetPointDispAttr");
    int bOk = 0;
    if (ax_GetPointMaterialColor(pzPoint, &pz->zColor, &bOk) != 0)
        return ax_Fail(NAME, 5, "ax_GetPointMaterialColor");
    if (bOk == 0)
        ax_GetDefaultMaterialColor(&pz->zColor);
    return 0;
}

// What a failed break leaves behind: the new edges go while the old edge
// still stands (once it has been replaced they carry the body), and a new
// vertex without edge goes with them. Deleting the new edges (here or in
// the replacement) takes the new vertex with its last use, so it is held
// and read only while it lives.
class BreakUndo {
public:
    // Holding the old edge lets the destructor ask whether it is still live, even after the
    // replacement has removed it.
    explicit BreakUndo(AX_ELEMENT* pzOld) : m_pzOld(st_topo::Hold(pzOld)) {}
    ~BreakUndo()
    {
        if (m_bDone)
            return;
        const bool bReplaced = !st_topo::IsLive(m_pzOld);
        // A failed deletion only has its error cleared, since a destructor cannot report it and
        // the caller already returns the first failure.
        if (!bReplaced)
            for (AX_ELEMENT*& pz : m_apzEdge)
                if (pz != nullptr && ax_dlegal(pz) != 0)
                    erClear();
        // The raw pointer may dangle once the edges are gone, so the held one is asked first. A
        // vertex that still has a use belongs to an edge that stays and is left alone.
        if (m_pzVertex != nullptr && st_topo::IsLive(m_pzVertexHeld)) {
            AX_ELEMENT* pzUse = nullptr;
            if (ax_GetVertexFirstVtxEdg(m_pzVertex, &pzUse) == 0 && pzUse == nullptr)
                ax_delvtx(&m_pzVertex);
        }
    }
    // A copy would run the clean-up a second time on the same elements.
    BreakUndo(const BreakUndo&) = delete;
    BreakUndo& operator=(const BreakUndo&) = delete;
    // Meant for a vertex made by this break. A degenerate edge reuses its start vertex, which is
    // therefore not registered.
    void Vertex(AX_ELEMENT* pz)
    {
        m_pzVertex = pz;
        m_pzVertexHeld = st_topo::Hold(pz);
    }
    void Edge(int i, AX_ELEMENT* pz) { m_apzEdge[i] = pz; }
    // The new edges are gone already.
    void ForgetEdges() { m_apzEdge[0] = m_apzEdge[1] = nullptr; }
    // Call this after the last step that can fail; from then on the destructor does nothing.
    void Done() { m_bDone = true; }

private:
    mox::KxmSmartPtr<mox::KxmElement> m_pzOld;
    mox::KxmSmartPtr<mox::KxmElement> m_pzVertexHeld;
    AX_ELEMENT* m_pzVertex = nullptr;
    AX_ELEMENT* m_apzEdge[2] = {nullptr, nullptr};
    bool m_bDone = false;
};

} // namespace

// The operation itself; the interface function guards it.
static int st_Break1EdgeTo2_3Body(AX_ELEMENT* pzEdge, double t, double dTol, int iLoose, AX_ELEMENT** ppzFirst,
                                  AX_ELEMENT** ppzSecond)
{
    if (pzEdge == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adCalc[3];
    if (ax_GetTol(adCalc) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    const double eps = BreakTolerance(dTol, adCalc);

    int bForbid = 0, iForbidType = 0;
    if (int iRc = ax_EdgeIsForbidChange(pzEdge, &bForbid, &iForbidType); iRc != 0)
        return ax_Fail(NAME, iRc, "ax_EdgeIsForbidChange");
    // A marginal mark stops the break with 10 and only a warning. A plain mark lets it go on, and
    // the new vertex is given the same mark further down.
    if (bForbid == 1 && iForbidType == AX_FORBID_TYPE_MARGINAL) {
        ax_Warn(NAME, 10, "Forbid Change Edge, cancelled in ax_Break1EdgeTo2_2");
        return 10;
    }

    AX_ELEMENT* pzCurveElement = nullptr;
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    int iDegen = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(NAME, 3, "ax_GetEdgeCurve");
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 4, "ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
        return ax_Fail(NAME, 5, "ax_GetEdgeVertices");
    if (ax_GetCurveDegenFlag(pzCurveElement, &iDegen) != 0)
        return ax_Fail(NAME, 6, "ax_GetCurveDegenFlag");
    const bool bDegenerate = iDegen == 1;
    // Both looks are read now, while the old edge is still in place, and serve the new edges and
    // the new vertex.
    CurveLook zCurveLook;
    PointLook zPointLook;
    if (int iRc = ReadCurveLook(pzCurveElement, &zCurveLook); iRc != 0)
        return iRc;
    if (int iRc = ReadPointLook(pzStart, &zPointLook); iRc != 0)
        return iRc;
    int iType = 0, iPlanar = -1, iRational = 0;
    if (ac_GetNbcType(pzCurve, &iType) != 0)
        return ax_Fail(NAME, 6, "ac_GetNbcType");
    if (ac_GetNbcPlnflg(pzCurve, &iPlanar) != 0)
        return ax_Fail(NAME, 6, "ac_GetNbcPlnflg");
    if (ac_GetNbcRational(pzCurve, &iRational) != 0)
        return ax_Fail(NAME, 6, "ac_GetNbcRational");
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(NAME, 7, "ac_GetNbcParamRange");
    // The parameter must lie strictly inside the range, because a break at an end would leave an
    // empty piece. Over [0, 1], t = 0 and t = 1 both give -1. Written as a negation, the test
    // refuses NaN as well. No error is logged, as this is a refusal and not a failure.
    if (!(t > t0 && t < t1))
        return -1;

    // Everything that can refuse is decided before the body changes. A
    // degenerate edge becomes two degenerate edges on its start point.
    Pieces z3D;
    double adB[3], adStartPoint[3], adEndPoint[3];
    if (gm_GetNbcTerminals(adCalc, pzCurve, 0, adStartPoint, adEndPoint, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 9, "gm_GetNbcTerminals");
    // The curve is not split and no length is tested here: both pieces are collapsed lines on one
    // point and would fail the eps test.
    if (bDegenerate) {
        std::copy(adStartPoint, adStartPoint + 3, adB);
        if (st_topo::CollapsedLine(adB, 3, &z3D.a) != 0 || st_topo::CollapsedLine(adB, 3, &z3D.b) != 0)
            return ax_Fail(NAME, 9, "nwCvLnNb");
    } else {
        int bOk = 1;
        if (int iRc = gm_CheckResultOfBreakingNbc(adCalc, eps, pzCurve, t, &bOk); iRc != 0)
            return ax_Fail(NAME, iRc, "gm_CheckResultOfBreakingNbc");
        if (bOk == 0)
            return -1;
        // The split works with the finer of the two distance tolerances, so a generous eps does
        // not make it coarser.
        const ZB_TOL zTol{std::min(adCalc[0], eps), adCalc[1], adCalc[2]};
        int iRefused = 0;
        int32_t nKeep = 0;
        // The error count is remembered so that a refusal takes back just the errors added by the
        // split and leaves earlier ones in place.
        erGetNum(&nKeep);
        const int iRc = nwBrkNb4(&zTol, t, pzCurve, &iRefused, &z3D.a, &z3D.b);
        if (iRc > 0)
            return ax_Fail(NAME, iRc, "nwBrkNb4");
        if (iRc < 0 || iRefused == 1 || iRefused == 2 || z3D.a == nullptr || z3D.b == nullptr) {
            erClearTo(nKeep);
            return -1;
        }
        // ax_brkedg3 relies on this step: it computes its next parameter on the assumption that a
        // piece runs over [0, 1].
        if (ax_NormalizeCurve(z3D.a) != 0 || ax_NormalizeCurve(z3D.b) != 0)
            return ax_Fail(NAME, 8, "ax_NormalizeCurve");
        double adEnd[3];
        // The start of the second piece is the break point, and the new vertex is placed there.
        if (gm_GetNbcTerminals(adCalc, z3D.b, 0, adB, adEnd, nullptr, nullptr) != 0)
            return ax_Fail(NAME, 9, "gm_GetNbcTerminals");
        // A break next to an end must still leave a piece of length eps.
        for (int i = 0; i < 2; ++i) {
            // Being near an end is not enough to refuse, since a curve may loop back to its start.
            // With eps 0.01 and a break 0.004 from the start, a first piece of length 0.004 is
            // refused, while one of length 2 is accepted.
            if (Distance3(adB, i == 0 ? adStartPoint : adEndPoint) >= eps)
                continue;
            double dLength = 0.0;
            if (ax_CalculateCurveLengthByPassPoints(adCalc, i == 0 ? z3D.a : z3D.b, &dLength) != 0)
                return ax_Fail(NAME, 8, "nwLenNbs");
            if (dLength < eps)
                return -1;
        }
    }

    // The highest ids are read before anything is made, because the new elements would raise them.
    // If the highest edge id is 40, the pieces become 41 and 42, and the same numbers are set
    // again at the end.
    int iMaxVertex = 0, iMaxEdge = 0;
    if (ax_mxvxid2(&iMaxVertex) != 0 || ax_mxegid2(&iMaxEdge) != 0)
        return ax_Fail(NAME, 21, "ax_mxvxid2");
    // It must exist before the first new element, so that every return from here on cleans up.
    BreakUndo zUndo(pzEdge);

    // A degenerate edge's pieces both lie on its vertex.
    AX_ELEMENT* pzVertex = pzStart;
    if (!bDegenerate) {
        if (int iRc = ax_AddVertex2(iMaxVertex + 1, zPointLook.iLayer, zPointLook.iDisplay, zPointLook.iPick,
                                    zPointLook.iSymbol, zPointLook.zColor, adB, &pzVertex);
            iRc != 0 || pzVertex == nullptr)
            return ax_Fail(NAME, iRc != 0 ? iRc : 22, "ax_AddVertex2");
        zUndo.Vertex(pzVertex);
        // The vertex is made in the current body; it belongs to the edge's.
        _AX_BODY* pzEdgeBody = nullptr;
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetElementBody(pzEdge, &pzEdgeBody) != 0 || ax_GetCurrentBody(&pzCurrent) != 0)
            return ax_Fail(NAME, 22, "ax_GetElementBody");
        // The vertex leaves the current body before it joins the edge's body, so it is not listed
        // in both.
        if (pzEdgeBody != nullptr && pzEdgeBody != pzCurrent) {
            if (int iRc = ax_DetachElementFromGroup(reinterpret_cast<AX_ELEMENT*>(pzCurrent), pzVertex); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_DetachElementFromGroup");
            if (int iRc = ax_AttachElementToGroup(reinterpret_cast<AX_ELEMENT*>(pzEdgeBody), pzVertex); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_AttachElementToGroup");
        }
        if (bForbid == 1 && iForbidType == AX_FORBID_TYPE_PLAIN)
            if (int iRc = ax_MarkForbidChangeElement(pzVertex, AX_FORBID_TYPE_PLAIN); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_MarkForbidChangeElement");
    }
    AX_ELEMENT* apzNew[2] = {nullptr, nullptr};
    NW_CURVE* apzPiece[2] = {z3D.a, z3D.b};
    for (int i = 0; i < 2; ++i) {
        if (int iRc = ax_CreateEdge3(iMaxEdge + 1 + i, zCurveLook.iLayer, zCurveLook.iDisplay, zCurveLook.iPick,
                                     zCurveLook.zColor, zCurveLook.iLineType, zCurveLook.iLineWidth, iType,
                                     bDegenerate ? 1 : 0, 0, iPlanar, iRational, 4, 0, 0, nullptr, nullptr,
                                     apzPiece[i], &apzNew[i]);
            iRc != 0 || apzNew[i] == nullptr)
            return ax_Fail(NAME, iRc != 0 ? iRc : 23, "ax_CreateEdge3");
        // Registered at once, so that a failure on the second edge still removes the first.
        zUndo.Edge(i, apzNew[i]);
        AX_ELEMENT* pzNewCurve = nullptr;
        double dLength = 0.0;
        if (ax_GetEdgeCurve(apzNew[i], &pzNewCurve) == 0 && pzNewCurve != nullptr)
            if (int iRc = ax_clcvln(pzNewCurve, &dLength); iRc != 0)
                return ax_Fail(NAME, iRc, "ax_clcvln");
    }
    // The pieces keep the old direction: start to new vertex, then new vertex to end. For a
    // degenerate edge all four ends are the start vertex.
    if (ax_AttachVertexToEdge(apzNew[0], pzStart, pzVertex) != 0 ||
        ax_AttachVertexToEdge(apzNew[1], pzVertex, bDegenerate ? pzStart : pzEnd) != 0)
        return ax_Fail(NAME, 24, "ax_AttachVertexToEdge");
    int iKeepVertex = 0;
    ax_GetSwitch(AX_SW_CONNECT_TAN_CRV_KEEP_VTX, &iKeepVertex);
    // Points connected to the edge are shared out between the pieces only under this switch, and
    // before the replacement, while the old edge can still be asked for them.
    if (iKeepVertex == 1)
        if (int iRc = ax_DivideEdgeConnectedPoint(pzEdge, t, apzNew[0], apzNew[1]); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_DivideEdgeConnectedPoint");
    // This has to precede the copying of relations below; otherwise the pieces of a wire edge
    // would not receive the new group.
    if (int iRc = EnsureWireGroup(pzEdge); iRc != 0)
        return iRc;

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
    // A negative result is a refusal after which the new edges no longer exist, so the undo must
    // forget them or it would delete them twice. It is passed on without an error entry. After a
    // positive result the undo decides by whether the old edge is still live.
    if (int iRc = ax_rpledg(adCalc, pzEdge, apzNew, adB, t, iLoose); iRc != 0) {
        if (iRc < 0)
            zUndo.ForgetEdges();
        return iRc < 0 ? iRc : ax_Fail(NAME, iRc, "ax_rpledg");
    }
    // Joining the loops may number the new elements anew: they keep the
    // ids they were made with.
    for (int i = 0; i < 2; ++i)
        if (int iRc = ax_setidx(apzNew[i], iMaxEdge + 1 + i); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_setidx");
    if (!bDegenerate)
        if (int iRc = ax_setidx(pzVertex, iMaxVertex + 1); iRc != 0)
            return ax_Fail(NAME, iRc, "ax_setidx");
    // A failure in the renumbering above still ran the undo, which keeps the new edges if the old
    // one has been replaced.
    zUndo.Done();
    // The outputs are written only on success, and either may be null if the caller does not need
    // it.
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

// The tolerance -1.0 makes BreakTolerance use the larger model tolerance.
int ax_Break1EdgeTo2(AX_ELEMENT* pzEdge, double t, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzSecond)
{
    return ax_Break1EdgeTo2_2(pzEdge, t, -1.0, ppzFirst, ppzSecond);
}

// adParam must rise and is rewritten: a skipped entry takes the value before it, or t0 if it is
// the first. Once work starts *ppzEdge is set to null, because the edge may be replaced. With k
// accepted breaks there are k + 1 pieces, in order along the curve; with none, the single piece is
// the original edge. The piece array comes from ax_calloc and passes to the caller. A failure part
// way leaves the earlier breaks in the body and returns no pieces.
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
    auto Skip = [] {
        if (ax_GetDebugLevel() >= 6)
            ax_ShowMessageString(2, 6, "/ax_brkedg/ Skip break point!!");
    };
    // The parameters are those of the edge's own curve, over [t0, t1].
    NW_CURVE* pzOriginal = nullptr;
    double t0 = 0.0, t1 = 1.0;
    if (ax_GetEdgeGeometryPtr(*ppzEdge, &pzOriginal) != 0 || pzOriginal == nullptr ||
        gm_GetCurveParamRange(pzOriginal, &t0, &t1) != 0)
        return ax_Fail(NAME3, 1, "ax_GetEdgeGeometryPtr");
    std::vector<AX_ELEMENT*> vPiece;
    AX_ELEMENT* pzCurrent = *ppzEdge;
    *ppzEdge = nullptr;
    // Where what is left of the edge begins on the original curve; after a
    // break it is a new edge whose curve runs over [0, 1] again.
    double dBase = t0;
    bool bBroken = false;
    for (int i = 0; i < n; ++i) {
        // Equal or falling parameters are skipped, as they lie on a piece already split off. In
        // {0.3, 0.3, 0.6} the second entry is dropped and 0.6 is still tried.
        if (i > 0 && !(adParam[i] > adParam[i - 1])) {
            Skip();
            adParam[i] = adParam[i - 1];
            continue;
        }
        // Maps the original parameter onto the tail. Over [0, 2] with breaks at 0.5 and 1.25, the
        // first uses t = 0.5 directly; the second uses (1.25 - 0.5) / (2 - 0.5) = 0.5 of the tail.
        const double t = bBroken ? (adParam[i] - dBase) / (t1 - dBase) : adParam[i];
        AX_ELEMENT* pzFirst = nullptr;
        AX_ELEMENT* pzSecond = nullptr;
        const int iRc = ax_Break1EdgeTo2_3(pzCurrent, t, dTol, iLoose, &pzFirst, &pzSecond);
        if (iRc > 0)
            return ax_Fail(NAME3, iRc, "ax_Break1EdgeTo2_3");
        if (iRc < 0) {
            erClear();
            if (i > 0)
                Skip();
            // Copying the previous value also lowers the bar for the next entry. If 0.501 is
            // refused after 0.5, it becomes 0.5 and 0.502 is compared with that. dBase stays at
            // the last break that was made.
            adParam[i] = i == 0 ? t0 : adParam[i - 1];
            continue;
        }
        vPiece.push_back(pzFirst);
        // Only the second piece is broken further, which is why the parameters have to rise.
        pzCurrent = pzSecond;
        dBase = adParam[i];
        bBroken = true;
    }
    // The tail left after the last break closes the list.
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

// The piece list is dropped here, yet adParam is still rewritten for skipped breaks, so the caller
// can see which ones were made.
int ax_brkedg(AX_ELEMENT* pzEdge, int n, double* adParam)
{
    AX_ELEMENT* pzCopy = pzEdge;
    return ax_brkedg2(&pzCopy, n, adParam, -1.0, nullptr, nullptr);
}

// The other single-break functions and ax_brkedg3 all come through this guarded entry. Since the
// undo sits in a destructor, it also runs when an exception leaves the body.
int ax_Break1EdgeTo2_3(AX_ELEMENT* pzEdge, double t, double dTol, int iLoose, AX_ELEMENT** ppzFirst,
                       AX_ELEMENT** ppzSecond)
{
    return KXU_GUARD_RC("ax_Break1EdgeTo2_3", 99,
                        [&] { return st_Break1EdgeTo2_3Body(pzEdge, t, dTol, iLoose, ppzFirst, ppzSecond); });
}
