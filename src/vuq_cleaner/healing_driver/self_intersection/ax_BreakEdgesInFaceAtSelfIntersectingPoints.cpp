/*
 * Splits the edges of one face at the points where its loops cross themselves or each other, then
 * merges the coinciding vertices. Walking the face's loops and their UV curves, it reads the
 * crossings from the check attributes and gathers their parameters in one record per edge. Only
 * when the walk is complete are the parameters sorted, thinned out and used to break the edges.
 * The face is then looked up again by id, since breaking and merging can replace or remove it, and
 * the caller's pointer becomes null when it is gone.
 */
#include "vuq_cleaner/healing_driver/self_intersection/ax_BreakEdgesInFaceAtSelfIntersectingPoints.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_length.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ErrorRecordsOfCrossings.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/illegal_face/ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The three functions that gather the parameters log under this one name, so their return codes
// tell the place: 11 to 33 for crossings within a loop, 41 to 45 for crossings between loops.
const char* const s_acBuildName = "st_BuildBreakInfoOfUvc";

// The break parameters of one edge, on its 3D curve.
struct StBreakRecord {
    // A null edge marks a record that is still free; it is set only once parameters have been
    // stored.
    AX_ELEMENT* pzEdge;
    int nParam;
    double* adParam;  // ax_realloc
};

// Travels through both list walks as an integer-cast pointer. Records 0 to nUsed - 1 are filled,
// nAlloc is the face's edge count, and azRecord is borrowed from StBreakRecords, which frees it.
struct StVisitContext {
    double dTolA;
    int bOnlyModified;
    int nUsed;
    int nAlloc;
    StBreakRecord* azRecord;
};

// The records and their parameter arrays, freed on every way out.
class StBreakRecords {
public:
    StBreakRecords() = default;
    // A copy would hold the same pointers and free them a second time.
    StBreakRecords(const StBreakRecords&) = delete;
    StBreakRecords& operator=(const StBreakRecords&) = delete;
    ~StBreakRecords()
    {
        // Runs over the allocated count, as this class does not know how many records were used.
        // The parameter arrays go first, because their pointers live in the block freed last.
        for (int i = 0; i < m_n && m_p != nullptr; ++i) {
            void* pv = m_p[i].adParam;
            ax_free(&pv);
        }
        void* pv = m_p;
        ax_free(&pv);
    }
    // A count of 0 succeeds and leaves the pointer null. Call it once per object, since a second
    // call would overwrite the first block's pointer without freeing it.
    int Allocate(int n)
    {
        void* pv = nullptr;
        if (n > 0 && (ax_calloc(static_cast<size_t>(n), sizeof(StBreakRecord), &pv) != 0 || pv == nullptr))
            return 1;
        m_p = static_cast<StBreakRecord*>(pv);
        m_n = n;
        return 0;
    }
    StBreakRecord* Get() const { return m_p; }

private:
    StBreakRecord* m_p = nullptr;
    int m_n = 0;
};

// Appends n doubles to a growable array, growing it exactly to what is
// needed. 1 null outputs ("NULL pointer"); 11 the reallocation.
int st_AddParameters(int n, const double* adValue, int* pnCount, double** ppdArray)
{
    static const char* const acName = "st_AddParameters";
    if (pnCount == nullptr || ppdArray == nullptr || (n > 0 && adValue == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    if (n <= 0)
        return 0;
    void* pv = *ppdArray;
    // With a null array the old count is ignored and filling starts at index 0. With 3 values held
    // and 2 added, the array grows to 5 and the new ones land at indexes 3 and 4.
    const size_t nOld = *ppdArray == nullptr ? 0 : static_cast<size_t>(*pnCount);
    // The caller's pointer and count are written only after this succeeds.
    if (ax_realloc(nOld, sizeof(double), nOld + static_cast<size_t>(n), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 11, "ax_realloc");
    *ppdArray = static_cast<double*>(pv);
    std::copy(adValue, adValue + n, *ppdArray + nOld);
    *pnCount = static_cast<int>(nOld) + n;
    return 0;
}

// Whether the curve of the edge of either UV curve carries a modify number.
int st_IsModifiedGeomRelatedToUvc(AX_ELEMENT* const apzPair[2], int* pbModified)
{
    static const char* const acName = "st_IsModifiedGeomRelatedToUvc";
    *pbModified = 0;
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzCurve = nullptr;
        int iModify = 0;
        // Both UV curves need an edge with a curve; a missing one is an error here and not an
        // unmodified curve.
        if (ax_GetUvcEdge(apzPair[i], &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeCurve");
        if (ax_GetCurveModifyNum(pzCurve, &iModify) != 0)
            return ax_Fail(acName, 13, "ax_GetCurveModifyNum");
        // One modified curve is enough, so the second UV curve is not looked at once the first one
        // qualifies.
        if (iModify != 0) {
            *pbModified = 1;
            return 0;
        }
    }
    return 0;
}

// Drops the parameters at which merging the edge's point with an end vertex
// of the other UV curve would fill a slit of the face.
int st_ExcludeParamToAvoidToInfillSlitOfFace(double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzOtherUvc, int* pnCount,
                                             double* adParam)
{
    static const char* const acName = "st_ExcludeParamToAvoidToInfillSlitOfFace";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    double dTol0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(0, &dTol0))
        return st_StepFail(acName, 2, iRc, "ax_GetTolByIndex");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    double aadEnd[2][3] = {};
    // Fetches the end vertices of the other UV curve with their 3D points, in matching order, so
    // that index k means the same end in both arrays.
    if (const int iRc = ax_GetUvcInfoInLoop(pzOtherUvc, nullptr, nullptr, &apzVertex[0], &apzVertex[1], aadEnd[0],
                                            aadEnd[1]))
        return st_StepFail(acName, 12, iRc, "ax_GetUvcInfoInLoop");
    int i = 0;
    while (i < *pnCount) {
        double adPoint[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_gtptvc(adTol, 0, adParam[i], pzCurve, adPoint, nullptr, nullptr))
            return st_StepFail(acName, 21, iRc, "ax_gtptvc");
        int bSlit = 0;
        // Tries both ends of the other curve and stops at the first one that would fill a slit.
        for (int k = 0; k < 2 && bSlit == 0; ++k) {
            const double d = std::sqrt((adPoint[0] - aadEnd[k][0]) * (adPoint[0] - aadEnd[k][0]) +
                                       (adPoint[1] - aadEnd[k][1]) * (adPoint[1] - aadEnd[k][1]) +
                                       (adPoint[2] - aadEnd[k][2]) * (adPoint[2] - aadEnd[k][2]));
            // Beyond dTol the point is too far for a merge, and within dTol0 it already sits on
            // the vertex, so neither case needs the slit test. With dTol 0.1 and dTol0 0.001, a
            // distance of 0.05 is tested, while 0.2 and 0.0005 are passed over.
            if (d > dTol || d <= dTol0)
                continue;
            if (const int iRc = ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex(dTol, pzEdge, adParam[i],
                                                                                    apzVertex[k], &bSlit))
                return st_StepFail(acName, 22, iRc, "ax_IsInfillSlitOfFaceByMergingPointOnEdgeAndVertex");
        }
        if (bSlit == 0) {
            ++i;
            continue;
        }
        // The next parameter moves into this place and is examined next.
        std::copy(adParam + i + 1, adParam + *pnCount, adParam + i);
        // Only the count shrinks; i stays where it is and the caller cuts its vector to the new
        // count.
        --*pnCount;
    }
    return 0;
}

// One crossing for a two-curve loop whose edges lie on each other: the
// middle of the shorter one and its foot on the other.
int st_PrepareIntersectionForDupEdges(double dTol, AX_ELEMENT* const apzPair[2], int* pn, KutAxBlock<double>* pzParam)
{
    static const char* const acName = "st_PrepareIntersectionForDupEdges";
    if (pn == nullptr || pzParam == nullptr)
        return ax_Fail(acName, 1, "Invalid input");
    // Works only on a count of -1. In this and the other unsuitable cases the result is 0 with the
    // count unchanged, so the caller sees no crossing and skips the record.
    if (*pn != -1 || apzPair[0] == nullptr || apzPair[1] == nullptr || apzPair[0] == apzPair[1])
        return 0;
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    if (ax_GetUvcEdge(apzPair[0], &apzEdge[0]) != 0 || ax_GetUvcEdge(apzPair[1], &apzEdge[1]) != 0)
        return ax_Fail(acName, 5, "ax_GetUvcEdge");
    // Two UV curves on one edge share one 3D curve, so there is no second edge to cross.
    if (apzEdge[0] == apzEdge[1])
        return 0;
    AX_ELEMENT* pzPrev = nullptr;
    AX_ELEMENT* pzNext = nullptr;
    // If the second curve is both the predecessor and the successor of the first, the loop
    // consists of exactly these two.
    if (ax_GetUvcPrevInLoop(apzPair[0], &pzPrev) != 0)
        return ax_Fail(acName, 6, "ax_GetUvcPrevInLoop");
    if (pzPrev != apzPair[1])
        return 0;
    if (ax_GetUvcNextInLoop(apzPair[0], &pzNext) != 0)
        return ax_Fail(acName, 7, "ax_GetUvcNextInLoop");
    if (pzNext != apzPair[1])
        return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 8, iRc, "ax_GetTol");
    NW_CURVE* apzCurve[2] = {nullptr, nullptr};
    if (ax_GetEdgeGeometryPtr(apzEdge[0], &apzCurve[0]) != 0 || ax_GetEdgeGeometryPtr(apzEdge[1], &apzCurve[1]) != 0 ||
        apzCurve[0] == nullptr || apzCurve[1] == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeGeometryPtr");
    int abOn[2] = {0, 0};
    // The test is run in both directions because its answer depends on which curve is checked
    // against which.
    if (const int iRc = gm_CheckOnNbs(adTol, dTol, apzCurve[0], apzCurve[1], &abOn[0]))
        return st_StepFail(acName, 12, iRc, "gm_CheckOnNbs");
    if (const int iRc = gm_CheckOnNbs(adTol, dTol, apzCurve[1], apzCurve[0], &abOn[1]))
        return st_StepFail(acName, 13, iRc, "gm_CheckOnNbs");
    // Exactly one direction must answer 1. If both or neither do, no shorter curve can be told
    // apart, and other values are not used.
    if ((abOn[0] != 0 && abOn[0] != 1) || (abOn[1] != 0 && abOn[1] != 1) || abOn[0] == abOn[1])
        return 0;
    const int iShort = abOn[0] == 1 ? 0 : 1;
    double t0 = 0.0, t1 = 0.0;
    if (const int iRc = ac_GetNbcParamRange(apzCurve[iShort], &t0, &t1))
        return st_StepFail(acName, 21, iRc, "ac_GetNbcParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dLength = 0.0;
    if (const int iRc = nwLenNbs(&zTol, t0, t1, apzCurve[iShort], &dLength))
        return st_StepFail(acName, 22, iRc, "nwLenNbs");
    // Only a short curve of one to two tolerances qualifies. With dTol 0.1 a length of 0.15 goes
    // on, while 0.05 and 0.25 end here without a crossing.
    if (dLength < dTol || dLength > 2.0 * dTol)
        return 0;
    // This is the middle of the parameter range, which need not be the middle of the length.
    const double tMid = 0.5 * (t0 + t1);
    double adMid[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_gtptvc(adTol, 0, tMid, apzCurve[iShort], adMid, nullptr, nullptr))
        return st_StepFail(acName, 23, iRc, "ax_gtptvc");
    double tFoot = 0.0, dDist = 0.0;
    double adFoot[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_cvprp0(adTol, adTol[2], apzCurve[1 - iShort], adMid, &tFoot, adFoot, &dDist))
        return st_StepFail(acName, 24, iRc, "ax_cvprp0");
    // The foot must lie closer than the tolerance, otherwise the two points could not count as one
    // crossing.
    if (dDist >= dTol)
        return 0;
    // Room for one pair, laid out like the pairs read from the check: the first curve's parameter
    // at index 0 and the second's at index 1, whichever of them is shorter. The block receives the
    // array through Out().
    void* pv = nullptr;
    if (ax_calloc(2, sizeof(double), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 31, "ax_calloc");
    *pzParam->Out() = static_cast<double*>(pv);
    (*pzParam)[iShort] = tMid;
    (*pzParam)[1 - iShort] = tFoot;
    *pn = 1;
    return 0;
}

// The record of the edge among those in use, or the next free one.
int st_RecordOf(StVisitContext* pzContext, AX_ELEMENT* pzEdge)
{
    // Two UV curves of the same edge end up in the same record, so that the edge is broken once
    // with the parameters of both. The index returned for a new edge can equal the allocated
    // count, which the caller has to test.
    for (int i = 0; i < pzContext->nUsed; ++i)
        if (pzContext->azRecord[i].pzEdge == pzEdge)
            return i;
    return pzContext->nUsed;
}

// Takes one parameter of every point (iSide 0 the first, 1 the second) and
// adds them to the record of the edge.
int st_AddToRecord(StVisitContext* pzContext, int iRecord, AX_ELEMENT* pzEdge, const std::vector<double>& vParam)
{
    // Nothing to add leaves the record free, so an edge without crossings takes up no place and
    // the next edge can use it.
    if (vParam.empty())
        return 0;
    StBreakRecord& zRecord = pzContext->azRecord[iRecord];
    const int iRc = st_AddParameters(static_cast<int>(vParam.size()), vParam.data(), &zRecord.nParam, &zRecord.adParam);
    // Set after the values are stored, because a non-null edge is what makes
    // st_BuildBreakInfoOfUvc count the record as used.
    if (iRc == 0)
        zRecord.pzEdge = pzEdge;
    return iRc;
}

// The pairs lie one after the other, so {a0, b0, a1, b1} with n = 2 gives a0, a1 for side 0 and
// b0, b1 for side 1.
std::vector<double> st_SideOf(int n, const double* adPair, int iSide)
{
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(adPair[2 * i + iSide]);
    return v;
}

// Collects the crossings within one loop for one UV curve. Only the side that belongs to this
// curve is taken; the partner's side is left to the partner's own visit.
int st_SelfIntersectingLoops(AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge, AX_ELEMENT* pzLoop, int iRecord,
                             StVisitContext* pzContext)
{
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(pzUvc, AX_CHECK_LOOP_SELF_INTERSECT, &nAttr, zAttr.Out()) != 0)
        return ax_Fail(s_acBuildName, 11, "ax_GetElmRelatedAttribute");
    int iSlitSwitch = 0;
    int iConversion = 0;
    ax_GetSwitch(AX_SW_MODIFY_TOUCHING_LOOP, &iSlitSwitch);
    ax_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, &iConversion);
    for (int a = 0; a < nAttr; ++a) {
        AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
        int n = 0;
        KutAxBlock<double> zParam;
        if (ck_GetErrorInfoLoopSelfIntersect(zAttr[a], apzPair, &n, zParam.Out()) != 0)
            return ax_Fail(s_acBuildName, 12, "ck_GetErrorInfoLoopSelfIntersect");
        // A record without crossing points gets a second chance only under conversion type 2, for
        // a loop of two edges lying on each other. A failure there is a warning and the record is
        // then skipped.
        if (n < 1 && iConversion == 2 &&
            st_PrepareIntersectionForDupEdges(pzContext->dTolA, apzPair, &n, &zParam) != 0) {
            ax_Warn(s_acBuildName, 0, "st_PrepareIntersectionForDupEdges");
            n = -1;
        }
        if (n < 1 || zParam.Get() == nullptr)
            continue;
        AX_ELEMENT* pzLoopA = nullptr;
        if (ax_GetUvcLoop(apzPair[0], &pzLoopA) != 0)
            return ax_Fail(s_acBuildName, 13, "ax_GetUvcLoop");
        // The attribute may describe a crossing in another loop, so it counts only when its first
        // curve lies in the loop being visited.
        if (pzLoopA != pzLoop)
            continue;
        if (pzContext->bOnlyModified != 0) {
            int bModified = 0;
            if (st_IsModifiedGeomRelatedToUvc(apzPair, &bModified) != 0)
                return ax_Fail(s_acBuildName, 14, "st_IsModifiedGeomRelatedToUvc");
            if (bModified == 0)
                continue;
        }
        // A curve crossing itself is both A and B and gives both parameters.
        for (int iSide = 0; iSide < 2; ++iSide) {
            if (apzPair[iSide] != pzUvc)
                continue;
            // Keeps the codes of the two sides apart: 22 and 23 for the first curve, 32 and 33 for
            // the second.
            const int iBase = iSide == 0 ? 20 : 30;
            std::vector<double> vParam = st_SideOf(n, zParam.Get(), iSide);
            // With the switch at 1, parameters whose point would close a slit when merged with an
            // end of the partner curve are removed before they reach the record.
            if (iSlitSwitch == 1) {
                int nKept = static_cast<int>(vParam.size());
                if (st_ExcludeParamToAvoidToInfillSlitOfFace(pzContext->dTolA, pzEdge, apzPair[1 - iSide], &nKept,
                                                             vParam.data()) != 0)
                    return ax_Fail(s_acBuildName, iBase + 2, "st_ExcludeParamToAvoidToInfillSlitOfFace");
                // The vector may become empty here, which st_AddToRecord accepts without touching
                // the record.
                vParam.resize(static_cast<size_t>(nKept));
            }
            if (st_AddToRecord(pzContext, iRecord, pzEdge, vParam) != 0)
                return ax_Fail(s_acBuildName, iBase + 3, "st_AddParameters");
        }
    }
    return 0;
}

// Collects the crossings between loops for one UV curve. Unlike the function above it compares no
// loops and makes no slit test, and it takes a single side of each pair.
int st_IntersectingLoops(AX_ELEMENT* pzUvc, AX_ELEMENT* pzEdge, int iRecord, StVisitContext* pzContext)
{
    int nAttr = 0;
    KutAxBlock<AX_ELEMENT*> zAttr;
    if (ax_GetElmRelatedAttribute(pzUvc, AX_CHECK_LOOPS_INTERSECT, &nAttr, zAttr.Out()) != 0)
        return ax_Fail(s_acBuildName, 41, "ax_GetElmRelatedAttribute");
    for (int a = 0; a < nAttr; ++a) {
        AX_ELEMENT* apzPair[2] = {nullptr, nullptr};
        int n = 0;
        KutAxBlock<double> zParam;
        if (ck_GetErrorInfoLoopsIntersect(zAttr[a], apzPair, &n, zParam.Out()) != 0)
            return ax_Fail(s_acBuildName, 42, "ck_GetErrorInfoLoopsIntersect");
        if (n < 1 || zParam.Get() == nullptr)
            continue;
        if (pzContext->bOnlyModified != 0) {
            int bModified = 0;
            if (st_IsModifiedGeomRelatedToUvc(apzPair, &bModified) != 0)
                return ax_Fail(s_acBuildName, 43, "st_IsModifiedGeomRelatedToUvc");
            if (bModified == 0)
                continue;
        }
        // The attribute was found through this UV curve, so the curve has to be one of the pair;
        // if it is neither, the data contradict each other and the visit fails with 44.
        int iSide = -1;
        if (apzPair[0] == pzUvc)
            iSide = 0;
        else if (apzPair[1] == pzUvc)
            iSide = 1;
        else
            return ax_Fail(s_acBuildName, 44, "Internal conflict");
        if (st_AddToRecord(pzContext, iRecord, pzEdge, st_SideOf(n, zParam.Get(), iSide)) != 0)
            return ax_Fail(s_acBuildName, 45, "st_AddParameters");
    }
    return 0;
}

// Called for each UV curve by the loop walk. It finds or picks the edge's record, lets the two
// collectors fill it and then updates the used count.
int st_BuildBreakInfoOfUvc(AX_ELEMENT* pzUvc, int64_t lContext)
{
    auto* pzContext = reinterpret_cast<StVisitContext*>(lContext);
    if (pzContext == nullptr)
        return ax_Fail(s_acBuildName, 1, "Invalid input");
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge))
        return ax_Fail(s_acBuildName, iRc, "ax_GetUvcEdge");
    if (pzEdge == nullptr)
        return ax_Fail(s_acBuildName, 2, "ax_GetUvcEdge");
    // The index is fixed once for both collectors, so that their parameters go into the same
    // record although nUsed is raised only at the end.
    const int iRecord = st_RecordOf(pzContext, pzEdge);
    // An edge the face's edge list did not count has no room.
    if (iRecord >= pzContext->nAlloc)
        return ax_Fail(s_acBuildName, 2, "Internal conflict");
    AX_ELEMENT* pzLoop = nullptr;
    if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0)
        return ax_Fail(s_acBuildName, 3, "ax_GetUvcLoop");
    int iRc = st_SelfIntersectingLoops(pzUvc, pzEdge, pzLoop, iRecord, pzContext);
    if (iRc == 0)
        iRc = st_IntersectingLoops(pzUvc, pzEdge, iRecord, pzContext);
    // A record filled here counts as in use, whatever came after.
    if (iRecord == pzContext->nUsed && pzContext->azRecord[iRecord].pzEdge != nullptr)
        pzContext->nUsed = iRecord + 1;
    // An error is returned only after the used count is settled, so parameters already stored for
    // this edge are not lost to a later one.
    return iRc;
}

int st_VisitLoop(AX_ELEMENT* pzLoop, int64_t lContext)
{
    // Second level of the walk: the context goes on unchanged, so all loops of the face share the
    // same records.
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_BuildBreakInfoOfUvc, 0, lContext);
}

// Keeps, of the sorted parameters, those more than dTol from the last kept
// one, then drops one at the curve's start and one at its end.
int st_RemoveDuplicatedAndStartEndParameter(double dTol, AX_ELEMENT* pzEdge, int* pnCount, double** ppdParam)
{
    static const char* const acName = "st_RemoveDuplicatedAndStartEndParameter";
    // Needs ascending input. Each value is compared with the last kept one, not with its direct
    // neighbour: with dTol 0.01 the list 0, 0.006, 0.012 keeps 0 and 0.012. The distances are
    // differences of curve parameters, not 3D lengths.
    double* ad = *ppdParam;
    int nKept = 0;
    for (int i = 0; i < *pnCount; ++i)
        if (nKept == 0 || ad[i] - ad[nKept - 1] > dTol)
            ad[nKept++] = ad[i];
    // The array keeps its room; only the count shrinks.
    *pnCount = nKept;
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
    double t0 = 0.0, t1 = 0.0;
    if (ac_GetNbcParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 22, "ac_GetNbcParamRange");
    ad = *ppdParam;
    // A break at an end of the curve would split off nothing useful. For the range 0 to 1 and dTol
    // 0.01, the list 0.005, 0.4, 0.995 is reduced to 0.4.
    if (*pnCount > 0 && std::fabs(ad[0] - t0) <= dTol) {
        std::copy(ad + 1, ad + *pnCount, ad);
        --*pnCount;
    }
    // Dropping the start value may have emptied the list, and the next line would then read before
    // the array.
    if (*pnCount == 0)
        return 0;
    if (std::fabs(ad[*pnCount - 1] - t1) <= dTol)
        --*pnCount;
    return 0;
}

// Returns 1 when the face is found and 0 when not, the reverse of the return codes used around it.
// The output is null whenever a successful search finds nothing.
int st_FaceById(_AX_BODY* pzBody, int32_t iId, AX_ELEMENT** ppzFace)
{
    *ppzFace = nullptr;
    return ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, ppzFace) == 0 && *ppzFace != nullptr;
}

int st_BreakEdges(double dTolA, int bOnlyModified, AX_ELEMENT** ppzFace)
{
    static const char* const acName = "ax_BreakEdgesInFaceAtSelfIntersectingPoints";
    if (ppzFace == nullptr || *ppzFace == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    AX_ELEMENT* pzFace = *ppzFace;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol))
        return st_StepFail(acName, 1, iRc, "ax_GetTol");
    // Id and body are read while the face is still intact; they are the only way back to it after
    // the edges are broken.
    int32_t iFaceId = 0;
    _AX_BODY* pzBody = nullptr;
    if (const int iRc = ax_getidx(pzFace, &iFaceId))
        return st_StepFail(acName, 2, iRc, "ax_getidx");
    if (const int iRc = ax_GetElementBody(pzFace, &pzBody))
        return st_StepFail(acName, 2, iRc, "ax_GetElementBody");
    int nEdge = 0;
    // Asks for the number alone, which is the upper limit for the records, as each edge uses at
    // most one.
    if (const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, nullptr))
        return st_StepFail(acName, 11, iRc, "ax_CollectAllEdgeInFace");
    // Owns the records until this function returns; zContext only points into them and must not
    // outlive it.
    StBreakRecords zRecords;
    if (zRecords.Allocate(nEdge) != 0)
        return ax_Fail(acName, 12, "ax_calloc");
    StVisitContext zContext{dTolA, bOnlyModified, 0, nEdge, zRecords.Get()};
    if (nEdge > 0) {
        // The whole face is walked before the first break, because breaking edges changes the
        // lists being walked and the curves to which the stored parameters refer.
        if (const int iRc = ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_VisitLoop, 0,
                                                reinterpret_cast<int64_t>(&zContext)))
            return st_StepFail(acName, 13, iRc, "ax_DoForAllWithData");
    }
    int nNewPiece = 0;
    for (int i = 0; i < zContext.nUsed; ++i) {
        StBreakRecord& zRecord = zContext.azRecord[i];
        // The thinning that follows compares neighbours in ascending order, while the parameters
        // were collected attribute by attribute.
        std::sort(zRecord.adParam, zRecord.adParam + zRecord.nParam);
        if (const int iRc = st_RemoveDuplicatedAndStartEndParameter(adTol[1], zRecord.pzEdge, &zRecord.nParam,
                                                                     &zRecord.adParam))
            return st_StepFail(acName, 21, iRc, "st_RemoveDuplicatedAndStartEndParameter");
        // All crossings of this edge lay at its ends, so there is nothing to break.
        if (zRecord.nParam <= 0)
            continue;
        AX_ELEMENT* pzEdge = zRecord.pzEdge;
        int nPiece = 0;
        // One edge that cannot be broken is a warning, and the remaining edges are still
        // processed.
        if (const int iRc = ax_brkedg2(&pzEdge, zRecord.nParam, zRecord.adParam, adTol[0], &nPiece, nullptr)) {
            ax_Warn(acName, iRc, "ax_brkedg2");
            continue;
        }
        // Counts only the additional pieces: an edge broken into 3 adds 2. The lower limit of 0
        // keeps an edge reported with no pieces from reducing the sum.
        nNewPiece += std::max(0, nPiece - 1);
    }
    // Without a new piece the face is as it was, so neither the lookup nor the vertex merge is
    // needed.
    if (nNewPiece == 0)
        return 0;
    // Losing the face is a result and not an error: the caller gets 0 and must test the pointer.
    if (!st_FaceById(pzBody, iFaceId, &pzFace)) {
        *ppzFace = nullptr;
        return 0;
    }
    *ppzFace = pzFace;
    int nFaceEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    // The edges are collected afresh, since the records name the edges from before the break and
    // lack the new pieces.
    if (const int iRc = ax_CollectAllEdgeInFace(pzFace, &nFaceEdge, zEdge.Out()))
        return st_StepFail(acName, 31, iRc, "ax_CollectAllEdgeInFace");
    int nVertex = 0;
    KutAxBlock<AX_ELEMENT*> zVertex;
    if (const int iRc = ax_CollectVerticesRelatedToEdges(nFaceEdge, zEdge.Get(), &nVertex, zVertex.Out()))
        return st_StepFail(acName, 32, iRc, "ax_CollectVerticesRelatedToEdges");
    // Two edges broken at the same crossing each get an end there; merging joins those vertices so
    // that the edges meet. A failure is only a warning, as the breaks themselves stand.
    if (const int iRc = ax_MergeIdenticalVertices(-1.0, nVertex, zVertex.Get(), 0))
        ax_Warn(acName, iRc, "ax_MergeIdenticalVertices");
    // The merge can remove the face as well, so its presence is tested once more.
    if (!st_FaceById(pzBody, iFaceId, &pzFace))
        *ppzFace = nullptr;
    return 0;
}

}  // namespace

// The guard turns exceptions, such as a failed allocation in one of the vectors, into
// AX_RC_INTERNAL. The records are freed on that way too, by their destructor.
int ax_BreakEdgesInFaceAtSelfIntersectingPoints(double dTolA, int bOnlyModified, AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("ax_BreakEdgesInFaceAtSelfIntersectingPoints", static_cast<int>(AX_RC_INTERNAL),
                        [&] { return st_BreakEdges(dTolA, bOnlyModified, ppzFace); });
}
