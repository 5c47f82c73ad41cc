/*
 * Turns the traced and trimmed curves of one surface intersection into model data.
 * st_CalculateBaseIntCrv works on local curves and hands out a base curve with two parameters,
 * which have the form that st_CreateIntCrvAttr takes to build an attribute between two connectors;
 * st_CreateEdgeOnIntCrv does the like for an edge between two vertices. In both creating functions
 * the caller brings the start object, and the end is either new or, for a short curve, the start
 * again. They return a code of their own for each failed step and undo what they made, while
 * st_CalculateBaseIntCrv throws inside a guard that turns a failure into 99.
 */
#include "vuq_simplify/fillet_intersection/st_CreateIntCrvAttr.h"

#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnectorRel.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvAttrSupport.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

double Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A failed step: raised with the callee's name for the guard to log.
#define ST_STEP(callee, call)                                                                                    \
    do {                                                                                                         \
        if ((call) != 0)                                                                                         \
            throw KxuRuntimeErrorWithMsg((callee), __FILE__, __LINE__);                                       \
    } while (0)

// Frees the SSI record on every way out.
struct SsiDataScope {
    // Zeroed at construction, because the destructor also runs when a step throws before the trace
    // has filled the record.
    SSIData z{};
    ~SsiDataScope() { int_SsiFreeSSIData(&z); }
};

// Parameter of a point on the base curve; on a closed curve a point at the
// closing point is searched again from the given side's parameter.
double ParamOn(const double adTol[3], double dT0, NW_CURVE* pzBase, bool bClosed, const double adPoint[3],
               const double adTerminal[3], double dTerminalParam)
{
    double t = 0.0, adFoot[3] = {0, 0, 0}, d = 0.0;
    ST_STEP("ax_cvprp0", ax_cvprp0(adTol, adTol[2], pzBase, adPoint, &t, adFoot, &d));
    // On a closed curve the first and last parameter give the same point, so the first projection
    // may land on either. The second one starts from the side the caller means: on a square with
    // the range 0 to 4, a start at the closing point is searched from 0 and an end there from 4,
    // so that a full loop does not shrink to nothing.
    if (bClosed && Dist(adFoot, adTerminal) <= dT0)
        ST_STEP("ax_cvprp1", ax_cvprp1(adTol, adTol[2], pzBase, adPoint, dTerminalParam, &t, adFoot, &d));
    return t;
}

} // namespace

int st_CalculateBaseIntCrv(const double adTol[3], const SP_INTERSECTION_GEOMETRY* pzGeom, NW_CURVE** ppzBaseCrv,
                           double* pdStartParam, double* pdEndParam)
{
    static const char* const acName = "st_CalculateBaseIntCrv";
    if (adTol == nullptr || pzGeom == nullptr || ppzBaseCrv == nullptr || pdStartParam == nullptr ||
        pdEndParam == nullptr || pzGeom->pzTracedCurve == nullptr || pzGeom->pzTrimmedCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzBaseCrv = nullptr;
    // The outputs are written after the last step that can throw. On a failure *ppzBaseCrv
    // therefore stays null and the two parameters keep the caller's values.
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double dT0 = 0.0;
        ST_STEP("ax_GetTolByIndex", ax_GetTolByIndex(0, &dT0));
        NW_CURVE* pzTraced = pzGeom->pzTracedCurve;
        double adS[3], adSE[3], adDS[3], adDE[3], adP[3], adE[3];
        // The 1 asks for the end derivatives as well; adDS, the one at the start, gives the
        // direction of the back trace. Of the trimmed curve only the two end points are needed.
        ST_STEP("gm_GetNbcTerminals", gm_GetNbcTerminals(adTol, pzTraced, 1, adS, adSE, adDS, adDE));
        ST_STEP("gm_GetNbcTerminals", gm_GetNbcTerminals(adTol, pzGeom->pzTrimmedCurve, 0, adP, adE, nullptr, nullptr));
        int iOpen = 0;
        ST_STEP("gm_CheckNbcOpnCls", gm_CheckNbcOpnCls(adTol, dT0, pzTraced, &iOpen));
        sp_fic::CurvePtr pzBase;
        // Despite its name, iOpen is 0 for an open curve and non-zero for a closed or periodic
        // one. Only an open curve has a start that can be lengthened.
        if (iOpen == 0) {
            // The part of the intersection before the trimmed start lets
            // later steps lengthen the curve without tracing again.
            SsiDataScope zBack;
            // Side 0 comes first, then side 1, in the same order as the two surfaces in the call
            // below.
            const double adStartUv[4] = {pzGeom->azSide[0].adTraceStartParam[0],
                                         pzGeom->azSide[0].adTraceStartParam[1],
                                         pzGeom->azSide[1].adTraceStartParam[0],
                                         pzGeom->azSide[1].adTraceStartParam[1]};
            // The start derivative is negated so that the trace runs away from the traced curve.
            // For a curve that leaves y = 2 towards y = 8, the back trace heads for smaller y.
            const double adBackDir[3] = {-adDS[0], -adDS[1], -adDS[2]};
            ST_STEP("int_SsiCrvOneDir",
                    int_SsiCrvOneDir(adTol, dT0, pzGeom->azSide[0].pzSurface, pzGeom->azSide[1].pzSurface, adP,
                                     adStartUv, adBackDir, 10.0 * dT0, &zBack.z));
            // A trace may succeed without giving a curve. pzBase then stays empty and the plain
            // copy further down is used.
            if (zBack.z.pzSsiCurve != nullptr) {
                double adB0[3], adB1[3];
                ST_STEP("gm_GetNbcTerminals",
                        gm_GetNbcTerminals(adTol, zBack.z.pzSsiCurve, 0, adB0, adB1, nullptr, nullptr));
                // The gap between the trimmed start and the first point of the back trace widens
                // the join tolerance. With adTol[0] = 1e-6, a gap of 1e-5 gives 2e-5, while a gap
                // of 1e-7 leaves it at 1e-6.
                const double c = Dist(adP, adB0);
                const ZB_TOL zJoinTol{std::max(adTol[0], 2.0 * c), adTol[1], adTol[2]};
                NW_CURVE* pzRev = nullptr;
                // The back trace begins at the joint and runs outwards. Reversed, it ends at the
                // joint, so the joined curve keeps the traced direction: y from 2 to 0 becomes 0
                // to 2, and with 2 to 8 added the base curve runs from 0 to 8.
                ST_STEP("nwRevNbs", nwRevNbs(zBack.z.pzSsiCurve, &pzRev));
                sp_fic::CurvePtr pzRevOwn(pzRev);
                NW_CURVE* pzCopy = nullptr;
                // The traced curve belongs to pzGeom, so the flag check, the order raise and the
                // join work on a copy.
                ST_STEP("nwCpyNbs", nwCpyNbs(pzTraced, &pzCopy));
                sp_fic::CurvePtr pzTracedOwn(pzCopy);
                // The join needs settled flags (rational, open or closed).
                ST_STEP("gm_CheckNbcFlagAll", gm_CheckNbcFlagAll(adTol, dT0, pzRev));
                ST_STEP("gm_CheckNbcFlagAll", gm_CheckNbcFlagAll(adTol, dT0, pzCopy));
                // Both curves go into the join with the same order. A line of order 2 before a
                // traced curve of order 3 is raised to 3; with equal orders pzLow is null and
                // nothing is raised.
                const int32_t iOrder = std::max(pzRev->mord, pzCopy->mord);
                NW_CURVE* pzLow = pzRev->mord < iOrder ? pzRev : (pzCopy->mord < iOrder ? pzCopy : nullptr);
                if (pzLow != nullptr) {
                    NW_CURVE* pzRaised = pzLow;
                    ST_STEP("nwDupNbs", nwDupNbs(&zTol, iOrder, &pzRaised));
                    // The owner lets go of the old pointer before it takes the new one, since a
                    // bare reset() would free a curve that is left to nwDupNbs here. After this
                    // step pzRev or pzCopy may name the replaced curve, so later code must go
                    // through pzRevOwn and pzTracedOwn.
                    if (pzRaised != pzLow) {
                        (pzLow == pzRev ? pzRevOwn : pzTracedOwn).release();
                        (pzLow == pzRev ? pzRevOwn : pzTracedOwn).reset(pzRaised);
                    }
                }
                NW_CURVE* pzJoined = nullptr;
                // The join reads the thread's tolerances too.
                gmThreadTolerances zThreadTol;
                // If the tolerances cannot be set, the condition below stops at its first part and
                // the join is not tried.
                const bool bTolSet = zThreadTol.Set(adTol);
                // Without the join the traced curve alone still carries the
                // trimmed ends; only the lengthening is lost (logged).
                if (!bTolSet || nwConNbs(&zJoinTol, pzRevOwn.get(), pzTracedOwn.get(), &pzJoined) != 0 ||
                    pzJoined == nullptr) {
                    (void)ax_Fail(acName, 0, "nwConNbs");
                } else {
                    // The joined curve is owned before its knots are reduced. If the reduction
                    // fails or yields nothing, it stays the base curve as it is.
                    pzBase.reset(pzJoined);
                    int nRemoved = 0;
                    NW_CURVE* pzReduced = nullptr;
                    if (ax_RemoveKnotsFromCurve(adTol, pzBase.get(), &nRemoved, &pzReduced) != 0)
                        (void)ax_Fail(acName, 0, "ax_RemoveKnotsFromCurve");
                    else if (pzReduced != nullptr)
                        pzBase.reset(pzReduced);
                }
            }
        }
        const bool bClosed = iOpen != 0;
        // Reached without a curve when the traced one is closed, the back trace is empty or the
        // join failed. The copy means that the caller gets a curve of its own to free in these
        // cases too.
        if (pzBase == nullptr) {
            NW_CURVE* pzCopy = nullptr;
            ST_STEP("nwCpyNbs", nwCpyNbs(pzTraced, &pzCopy));
            pzBase.reset(pzCopy);
        }
        double adB0[3], adB1[3];
        ST_STEP("gm_GetNbcTerminals", gm_GetNbcTerminals(adTol, pzBase.get(), 0, adB0, adB1, nullptr, nullptr));
        // The valid parameter range runs from knot[order - 1] to knot[number of control points].
        // For order 2, five points and the knots 0, 0, 1, 2, 3, 4, 4 these are knot[1] = 0 and
        // knot[5] = 4.
        const double dFirst = pzBase->knot[pzBase->mord - 1];
        const double dLast = pzBase->knot[pzBase->ncpnt];
        // The ends are projected only now, because the join and the knot reduction may have
        // changed the parameters. Nothing here puts t0 and t1 in ascending order.
        const double t0 = ParamOn(adTol, dT0, pzBase.get(), bClosed, adP, adB0, dFirst);
        const double t1 = ParamOn(adTol, dT0, pzBase.get(), bClosed, adE, adB1, dLast);
        *pdStartParam = t0;
        *pdEndParam = t1;
        *ppzBaseCrv = pzBase.release();
        return 0;
    });
}

int st_CreateIntCrvAttr(const double adTol[3], AX_ELEMENT* pzFilletFace, const NW_CURVE* pzBaseCrv,
                        double dStartParam, double dEndParam, int* pbDegenerate, mox::KxmAttribute* pzStartCon,
                        mox::KxmAttribute** ppzEndCon, mox::KxmAttribute** ppzIntCrv)
{
    static const char* const acName = "st_CreateIntCrvAttr";
    if (adTol == nullptr || pzFilletFace == nullptr || pzBaseCrv == nullptr || pbDegenerate == nullptr ||
        pzStartCon == nullptr || ppzEndCon == nullptr || ppzIntCrv == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzEndCon = nullptr;
    *ppzIntCrv = nullptr;
    NW_CURVE* pzCurve = const_cast<NW_CURVE*>(pzBaseCrv);  // read only
    double adEnd[3];
    // The end point is evaluated on the base curve itself, so that a new connector sits exactly
    // where the stored stretch ends.
    if (ax_gtptvc(adTol, 0, dEndParam, pzCurve, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_gtptvc");
    // A caller that already knows the curve to be degenerate passes a non-zero value, which is
    // kept and skips the length test. The test can only turn 0 into 1.
    int bDegenerate = *pbDegenerate;
    if (bDegenerate == 0) {
        double dT0 = 0.0;
        if (ax_GetTolByIndex(0, &dT0) != 0)
            return ax_Fail(acName, 12, "ax_GetTolByIndex");
        int bShort = 0, iPrecise = 0;
        double dLength = 0.0;
        // The start parameter may be the larger one, so the range is sorted for this query alone.
        // The attribute below still receives both in the caller's order, which carries the
        // direction.
        if (gm_IsShortCurve(adTol, dT0, pzCurve, 0, std::min(dStartParam, dEndParam),
                            std::max(dStartParam, dEndParam), &bShort, &dLength, &iPrecise) != 0)
            return ax_Fail(acName, 13, "gm_IsShortCurve");
        if (bShort)
            bDegenerate = 1;
    }
    mox::KxmAttribute* pzEndCon = pzStartCon;
    // Kept apart from pzEndCon, which may be the caller's start connector, so that undo deletes a
    // connector made here and not the caller's.
    mox::KxmAttribute* pzNewCon = nullptr;
    if (!bDegenerate) {
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzFilletFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 14, "ax_GetElementBody");
        // The connector is attached to the body that holds the fillet face. A failure up to here
        // returns directly, as there is no finished object to take back.
        if (sp_CreateFilletIntCrvConnector(reinterpret_cast<AX_ELEMENT*>(pzBody), adEnd, nullptr, &pzNewCon) != 0 ||
            pzNewCon == nullptr)
            return ax_Fail(acName, 15, "sp_CreateFilletIntCrvConnector");
        pzEndCon = pzNewCon;
    }
    // Half-made results are taken back: a curve without both relations, or
    // a connector no curve uses, would mislead the joining steps.
    mox::KxmAttribute* pzIntCrv = nullptr;
    // The curve is deleted before the connector, because the second relation may already tie the
    // two together.
    auto undo = [&](int iCode, const char* acCallee) {
        if (pzIntCrv != nullptr)
            sp_DeleteFilletIntCrv(&pzIntCrv);
        if (pzNewCon != nullptr)
            sp_DeleteFilletIntCrvConnector(&pzNewCon);
        return ax_Fail(acName, iCode, acCallee);
    };
    if (sp_CreateFilletIntCrv(0, pzFilletFace, 0, nullptr, pzBaseCrv, dStartParam, dEndParam, bDegenerate,
                              &pzIntCrv) != 0 ||
        pzIntCrv == nullptr)
        return undo(22, "sp_CreateFilletIntCrv");
    // Role 1 is the start and role 2 the end. A degenerate curve gets both relations to the same
    // connector, so that a reader finds two ends in either case.
    if (sp_CreateFilletIntCrvConnectorRel(pzIntCrv, 1, pzStartCon, nullptr) != 0)
        return undo(23, "sp_CreateFilletIntCrvConnectorRel");
    if (sp_CreateFilletIntCrvConnectorRel(pzIntCrv, 2, pzEndCon, nullptr) != 0)
        return undo(24, "sp_CreateFilletIntCrvConnectorRel");
    *pbDegenerate = bDegenerate;
    *ppzEndCon = pzEndCon;
    *ppzIntCrv = pzIntCrv;
    return 0;
}

// The end vertex is placed at the curve's end point, but the start vertex is not compared with the
// curve's start: the caller has to pass a curve that begins there. *piEdgeId is written only on
// success, whereas the two output pointers are nulled first.
int st_CreateEdgeOnIntCrv(const double adTol[3], NW_CURVE* pzCurve, int* pbDegenerate, AX_ELEMENT* pzStartVertex,
                          AX_ELEMENT** ppzEndVertex, AX_ELEMENT** ppzEdge, int* piEdgeId)
{
    static const char* const acName = "st_CreateEdgeOnIntCrv";
    if (adTol == nullptr || pzCurve == nullptr || pbDegenerate == nullptr || pzStartVertex == nullptr ||
        ppzEndVertex == nullptr || ppzEdge == nullptr || piEdgeId == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzEndVertex = nullptr;
    *ppzEdge = nullptr;
    double adStart[3], adEnd[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "gm_GetNbcTerminals");
    int bDegenerate = *pbDegenerate;
    if (bDegenerate == 0) {
        double dT0 = 0.0;
        if (ax_GetTolByIndex(0, &dT0) != 0)
            return ax_Fail(acName, 14, "ax_GetTolByIndex");
        int bShort = 0, iPrecise = 0;
        double dLength = 0.0;
        // The whole curve is measured here, unlike in st_CreateIntCrvAttr, which gives a parameter
        // range.
        if (gm_IsShortCurve(adTol, dT0, pzCurve, 1, 0.0, 0.0, &bShort, &dLength, &iPrecise) != 0)
            return ax_Fail(acName, 15, "gm_IsShortCurve");
        if (bShort)
            bDegenerate = 1;
    }
    AX_ELEMENT* pzEndVertex = pzStartVertex;
    AX_ELEMENT* pzNewVertex = nullptr;
    AX_ELEMENT* pzCurveElem = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    // Nothing half-made stays: a vertex or curve without its edge would be
    // left loose in the body.
    auto undo = [&](int iCode, const char* acCallee) {
        // Deleting the edge takes a vertex it alone used: the new vertex is
        // found again by id before it is deleted.
        int32_t iVertexId = -1;
        // The id has to be read before the edge is deleted, since pzNewVertex may point to a
        // deleted element afterwards. The value -1 stands for no new vertex, or one without a
        // readable id, and skips its deletion.
        if (pzNewVertex != nullptr && ax_getidx(pzNewVertex, &iVertexId) != 0)
            iVertexId = -1;
        if (pzEdge != nullptr)
            ax_deledg(&pzEdge);
        // Set only while no edge has taken the curve over; it is nulled once the edge exists, so
        // the curve is not deleted twice.
        if (pzCurveElem != nullptr)
            ax_delcrv(&pzCurveElem);
        AX_ELEMENT* pzLeft = nullptr;
        if (iVertexId >= 0 && ax_ckvxid(iVertexId, &pzLeft) == 0 && pzLeft == pzNewVertex)
            ax_delvtx(&pzLeft);
        return ax_Fail(acName, iCode, acCallee);
    };
    if (!bDegenerate) {
        int iMax = 0;
        if (ax_mxvxid2(&iMax) != 0)
            return ax_Fail(acName, 12, "ax_mxvxid2");
        // The new id is one above the largest in use, for example 13 after 12; the edge below gets
        // its id in the same way.
        if (ax_addvtx(iMax + 1, 0, 0, 0, 0, -1, adEnd, &pzNewVertex) != 0 || pzNewVertex == nullptr)
            return undo(13, "ax_addvtx");
        pzEndVertex = pzNewVertex;
    }
    NW_CURVE* pzCopy = nullptr;
    if (nwCpyNbs(pzCurve, &pzCopy) != 0 || pzCopy == nullptr)
        return undo(21, "ax_crecrv");
    // The curve element keeps a copy of its own.
    const int iCreated = ax_crecrv(0, 1, 1, -1, 0, 0, bDegenerate, pzCopy, &pzCurveElem);
    // Freed before the result is looked at, so that the local copy goes on success and on failure
    // alike.
    nwFreNbs(&pzCopy);
    if (iCreated != 0 || pzCurveElem == nullptr)
        return undo(21, "ax_crecrv");
    int iMaxEdge = 0;
    if (ax_mxegid2(&iMaxEdge) != 0)
        return undo(22, "ax_mxegid2");
    if (ax_creedg(iMaxEdge + 1, pzCurveElem, &pzEdge) != 0 || pzEdge == nullptr)
        return undo(23, "ax_creedg");
    pzCurveElem = nullptr;  // the edge holds it now
    // For a degenerate curve both arguments are the start vertex, and the edge begins and ends
    // there.
    if (ax_AttachVertexToEdge(pzEdge, pzStartVertex, pzEndVertex) != 0)
        return undo(24, "ax_AttachVertexToEdge");
    *pbDegenerate = bDegenerate;
    *ppzEndVertex = pzEndVertex;
    *ppzEdge = pzEdge;
    *piEdgeId = iMaxEdge + 1;
    return 0;
}
