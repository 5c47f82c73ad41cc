/*
 * Tests how curves meet, and leaves the decision whether a joint fails to function pointers from
 * the caller. One path walks a body's faces and loops and runs a JointTest at the joints;
 * PrepareJoint gives such a test the neighbouring UV curve and the curve ends that meet. The other
 * path pairs the edges around a vertex, then their uses at that vertex, and records the worst
 * failing pair of uses through the VertexItem. EndAngle and EndG2Gap measure two curve ends
 * described by CurveEnd. Callers pass their own function name and often their codes, so failures
 * are reported under the caller's name.
 */
#include "vuq_check/items/continuity/st_ContinuityJoint.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/items/st_CheckLogLine.h"
#include "vuq_check/items/st_LoopJointWalk.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/check/gm_CalcCurvatureRadiusDifference.h"
#include "vuq_geometry/check/curve/gm_CheckG2BetweenCurves.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace ckcont {

namespace {

// Degrees per radian: EndAngle multiplies by it to get degrees, EndG2Gap divides by it to get
// radians, so 180 degrees become pi.
const double s_dDegree = 180.0 / 3.14159265358979323846;

// The loop-order start of a UV curve is its edge's start when it runs
// along the edge (flag 1), else the edge's end.
int st_AtEnd(int iFlag, bool bLoopEnd)
{
    // Any flag other than 1 counts as running against the edge. For the loop end, flag 1 gives 1
    // and another flag gives 0; for the loop start the results swap.
    const bool bAlong = iFlag == 1;
    return bLoopEnd == bAlong ? 1 : 0;
}

// The walk callbacks receive one int64_t of user data, so the address of this struct travels
// through them as an integer. The struct lives on the stack of CheckJointsInBody and is valid only
// until that call returns.
struct WalkData {
    const double* adThreshold;
    JointTest pfTest;
};

int st_CheckJointsInLoop(AX_ELEMENT* pzLoop, int64_t lData)
{
    static const char* const acName = "st_CheckJointsInLoop";
    const WalkData& z = *reinterpret_cast<const WalkData*>(lData);
    // The lambda binds the thresholds, so the walk sees a test that takes just the UV curve. It
    // holds z by reference and must not outlive the walk.
    return st_WalkLoopJoints(acName, pzLoop, 2, "joint test",
                             [&z](AX_ELEMENT* pzUvc) { return z.pfTest(pzUvc, z.adThreshold); });
}

// Passes lData on untouched; st_CheckJointsInLoop is the one that turns it back into a WalkData.
int st_CheckJointsInFace(AX_ELEMENT* pzFace, int64_t lData)
{
    return ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CheckJointsInLoop, 0, lData);
}

// A vertex-edge use read for the pair test.
struct UseEnd {
    AX_ELEMENT* pzVertex = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    CurveEnd zEnd;
};

// Returns 1 for what cannot be read, but reports an unknown connection through pbBadConnection
// with result 0, so that the caller can give it a code of its own. zEnd is then filled as for an
// end and must not be used.
int st_ReadUse(AX_ELEMENT* pzVxe, UseEnd* pz, bool* pbBadConnection)
{
    int iConnection = 0;
    double s = 0.0, e = 0.0;
    // The order matters: the edge and the curve are tested for null before the calls that use
    // them, and || stops at the first failure. A null vertex is not refused here; the caller
    // compares the vertex with its own.
    if (ax_GetVxeVertex(pzVxe, &pz->pzVertex) != 0 || ax_GetVxeEdge(pzVxe, &pz->pzEdge) != 0 ||
        pz->pzEdge == nullptr || ax_GetEdgeGeometryPtr(pz->pzEdge, &pz->zEnd.pzCurve) != 0 ||
        pz->zEnd.pzCurve == nullptr || ax_GetVxeConnection(pzVxe, &iConnection) != 0 ||
        gm_GetCurveParamRange(pz->zEnd.pzCurve, &s, &e) != 0)
        return 1;
    *pbBadConnection = iConnection != 1 && iConnection != 2;
    // On a curve with the range 0 to 2, connection 1 gives t = 0 and iAtEnd = 0, and connection 2
    // gives t = 2 and iAtEnd = 1.
    pz->zEnd.iAtEnd = iConnection == 1 ? 0 : 1;
    pz->zEnd.t = iConnection == 1 ? s : e;
    return 0;
}

// The flag comes from the edge's curve element, not from the NW_CURVE that st_ReadUse fetches for
// the measure. A missing curve is a failure, not a degenerate edge.
int st_IsDegenerate(AX_ELEMENT* pzEdge, int* piDegen)
{
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ax_GetCurveDegenFlag(pzCurve, piDegen) != 0)
        return 1;
    return 0;
}

// The test of two uses p, r at the vertex: 0 with *pbFail and *pdValue;
// 5, 8 a use cannot be read; 6 a connection other than start or end; 7, 9
// a use at another vertex; the item's must codes; 31, 32 a degenerate
// flag; else the measure's code.
int st_CheckTwoUses(const char* acName, const VertexItem& zItem, AX_ELEMENT* pzVertex, AX_ELEMENT* pzP,
                    AX_ELEMENT* pzR, const double* adThreshold, bool* pbFail, double* pdValue)
{
    *pbFail = false;
    UseEnd az[2];
    bool abBad[2] = {false, false};
    if (st_ReadUse(pzP, &az[0], &abBad[0]) != 0)
        return ax_Fail(acName, 5, "vertex-edge use");
    if (st_ReadUse(pzR, &az[1], &abBad[1]) != 0)
        return ax_Fail(acName, 8, "vertex-edge use");
    // Both uses are read before either connection is judged, so an unreadable second use gives 8
    // even when the first has a bad connection.
    if (abBad[0] || abBad[1])
        return ax_Fail(acName, 6, "ax_GetVxeConnection");
    if (az[0].pzVertex != pzVertex)
        return ax_Fail(acName, 7, "invalid input");
    if (az[1].pzVertex != pzVertex)
        return ax_Fail(acName, 9, "invalid input");
    int aiMust[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (ck_ElementMustBeChecked2(az[i].pzEdge, zItem.iCheck, 0, &aiMust[i]) != 0)
            return ax_Fail(acName, zItem.aiMustCode[i], "ck_ElementMustBeChecked2");
    // One edge that must be checked is enough for the pair to be tested.
    if (aiMust[0] == 0 && aiMust[1] == 0)
        return 0;
    for (int i = 0; i < 2; ++i) {
        int iDegen = 0;
        if (st_IsDegenerate(az[i].pzEdge, &iDegen) != 0)
            return ax_Fail(acName, 31 + i, "ax_GetCurveDegenFlag");
        // A degenerate curve on either side ends the test with *pbFail still false, so the pair is
        // neither measured nor recorded.
        if (iDegen == 1)
            return 0;
    }
    const CurveEnd azEnd[2] = {az[0].zEnd, az[1].zEnd};
    return zItem.pfMeasure(acName, azEnd, adThreshold, pbFail, pdValue);
}

} // namespace

int PrepareJoint(const char* acName, AX_ELEMENT* pzUvc, int iMode, Joint* pz)
{
    pz->bPrevious = iMode == 1;
    pz->apzUvc[0] = pzUvc;
    if (pz->bPrevious) {
        if (ax_GetNonDegenUvcPrevInLoop(pzUvc, &pz->apzUvc[1]) != 0 || pz->apzUvc[1] == nullptr)
            return ax_Fail(acName, 11, "ax_GetNonDegenUvcPrevInLoop");
    } else if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pz->apzUvc[1]) != 0 || pz->apzUvc[1] == nullptr) {
        return ax_Fail(acName, 12, "ax_GetNonDegenUvcNextInLoop");
    }
    int aiFlag[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (ax_GetUvcDirectionFlag(pz->apzUvc[i], &aiFlag[i]) != 0 || ax_GetUvcEdge(pz->apzUvc[i], &pz->apzEdge[i]) != 0 ||
            pz->apzEdge[i] == nullptr)
            return ax_Fail(acName, 13 + i, "ax_GetUvcEdge");
    int aiMust[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (ck_ElementMustBeChecked2(pz->apzEdge[i], 0, 0, &aiMust[i]) != 0)
            return ax_Fail(acName, 21 + i, "ck_ElementMustBeChecked2");
    // The ends below are filled even when bChecked is false, so the caller has to look at this
    // flag itself before measuring.
    pz->bChecked = aiMust[0] != 0 || aiMust[1] != 0;
    // Mode 1 meets c's loop start with n's loop end; otherwise c's end with
    // n's start.
    pz->aiAtEnd[0] = st_AtEnd(aiFlag[0], !pz->bPrevious);
    // In mode 1 with both flags 1, c gets 0 (its start) and n gets 1 (its end). If n ran against
    // its edge, n would get 0 instead.
    pz->aiAtEnd[1] = st_AtEnd(aiFlag[1], pz->bPrevious);
    return 0;
}

int CheckJointsInBody(AX_ELEMENT* pzBody, const double* adThreshold, JointTest pfTest)
{
    WalkData z{adThreshold, pfTest};
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_FACE, st_CheckJointsInFace, 0, reinterpret_cast<int64_t>(&z),
                                 0, 100);
}

int EndAngle(const char* acName, const CurveEnd azEnd[2], double dDistance, int iTolCode, int iCode,
             bool* pbConnected, double* pdDegree)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, iTolCode, "ax_GetTol");
    // The derivatives follow the rising parameter at either end of a curve. Two starts that leave
    // the joint along (1,0,0) and (-1,0,0) therefore form a smooth joint; reversing the second
    // makes them equal, and the turn is 0 instead of 180.
    double aadP[2][3], aadD[2][3];
    for (int i = 0; i < 2; ++i)
        if (ax_gtptvc(adTol, 1, azEnd[i].t, azEnd[i].pzCurve, aadP[i], aadD[i], nullptr) != 0)
            return ax_Fail(acName, iCode + i, "ax_gtptvc");
    // The limit is inclusive. Points (0,0,0) and (0.3,0.4,0) lie 0.5 apart, so they are connected
    // for a dDistance of 0.6 but not for 0.4.
    const double dx = aadP[0][0] - aadP[1][0], dy = aadP[0][1] - aadP[1][1], dz = aadP[0][2] - aadP[1][2];
    *pbConnected = std::sqrt(dx * dx + dy * dy + dz * dz) <= dDistance;
    if (!*pbConnected)
        return 0;
    // Two starts or two ends point away from each other at a smooth joint.
    if (azEnd[0].iAtEnd == azEnd[1].iAtEnd)
        for (double& d : aadD[1])
            d = -d;
    *pdDegree = std::fabs(hxVecAng(adTol[1], aadD[0], aadD[1])) * s_dDegree;
    return 0;
}

int EndG2Gap(const char* acName, const CurveEnd azEnd[2], double dDistance, double dAngleDegree, int iTolCode,
             int iCode, bool* pbTangent, double* pdGap)
{
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, iTolCode, "ax_GetTol");
    // The caller's distance replaces the third tolerance in this local array only; the model's
    // tolerances stay as they are.
    adTol[2] = dDistance;
    const int aiEnd[2] = {azEnd[0].iAtEnd, azEnd[1].iAtEnd};
    int bNotG1 = 0;
    double k1 = 0.0, k2 = 0.0;
    if (gm_CheckG2BetweenCurves(adTol, dAngleDegree / s_dDegree, aiEnd, azEnd[0].pzCurve, azEnd[1].pzCurve, &bNotG1,
                                &k1, &k2) != 0)
        return ax_Fail(acName, iCode, "gm_CheckG2BetweenCurves");
    *pbTangent = bNotG1 == 0;
    // A joint that is not tangent still returns 0, so the caller must look at *pbTangent before it
    // reads the gap.
    if (*pbTangent)
        gm_CalcG2Gap(adTol[1], k1, k2, pdGap);
    return 0;
}

// Makes at most one record for the two edges. pbFound may be null; otherwise it is cleared first
// and set only after the record is made, so it reads 0 after an error.
int CheckCurvesFor2Edges(const char* acName, const VertexItem& zItem, AX_ELEMENT* pzVertex, AX_ELEMENT* pzEdgeA,
                         AX_ELEMENT* pzEdgeB, const double* adThreshold, int* pbFound)
{
    if (pbFound != nullptr)
        *pbFound = 0;
    if (adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* apzUse[4] = {nullptr, nullptr, nullptr, nullptr};
    if (ax_GetEdgeStartVtxEdg(pzEdgeA, &apzUse[0]) != 0 || apzUse[0] == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeStartVtxEdg");
    if (ax_GetEdgeEndVtxEdg(pzEdgeA, &apzUse[1]) != 0 || apzUse[1] == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeEndVtxEdg");
    if (ax_GetEdgeStartVtxEdg(pzEdgeB, &apzUse[2]) != 0 || apzUse[2] == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeStartVtxEdg");
    if (ax_GetEdgeEndVtxEdg(pzEdgeB, &apzUse[3]) != 0 || apzUse[3] == nullptr)
        return ax_Fail(acName, 14, "ax_GetEdgeEndVtxEdg");
    // Indices 0 and 1 are the start and end use of edge A, 2 and 3 those of edge B.
    bool abAtVertex[4] = {false, false, false, false};
    for (int i = 0; i < 4; ++i) {
        AX_ELEMENT* pz = nullptr;
        if (ax_GetVxeVertex(apzUse[i], &pz) != 0)
            return ax_Fail(acName, 21, "ax_GetVxeVertex");
        abAtVertex[i] = pz == pzVertex;
    }
    bool bKept = false;
    // With dStart 0 and failing values 3, 5 and 5, the first is kept, the second replaces it and
    // the third does not, because an equal value keeps the earlier pair.
    double dWorst = zItem.dStart;
    AX_ELEMENT* apzWorst[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i) {
        for (int j = 2; j < 4; ++j) {
            AX_ELEMENT* pzP = apzUse[i];
            AX_ELEMENT* pzR = apzUse[j];
            // When a closed edge is paired with itself, uses 0 and 2 are the same, as are 1 and 3,
            // and both pairs are skipped. Start with end and end with start remain: the same joint
            // in both orders.
            if (!abAtVertex[i] || !abAtVertex[j] || pzP == pzR)
                continue;
            bool bFail = false;
            double dValue = 0.0;
            // The detailed code of the pair test becomes 31 here. An error also drops a failing
            // pair found so far, since the record is made after the loops.
            if (st_CheckTwoUses(acName, zItem, pzVertex, pzP, pzR, adThreshold, &bFail, &dValue) != 0)
                return ax_Fail(acName, 31, "test of two vertex-edge uses");
            // The first failure is kept even when it does not pass the
            // start value, so that a failing pair always names its uses.
            if (bFail && (!bKept || dValue > dWorst)) {
                bKept = true;
                dWorst = dValue;
                apzWorst[0] = pzP;
                apzWorst[1] = pzR;
            }
        }
    }
    if (!bKept)
        return 0;
    if (zItem.pfRecord(pzVertex, apzWorst[0], apzWorst[1], dWorst, nullptr) != 0)
        return ax_Fail(acName, 41, zItem.acRecord);
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

// Here pbFound is required, unlike in CheckCurvesFor2Edges. It turns 1 with the first recorded
// pair and stays 1 even if a later pair ends in an error.
int CheckCurvesAtVertex(const char* acName, const char* acPairName, const VertexItem& zItem, AX_ELEMENT* pzVertex,
                        const double* adThreshold, int* pbFound)
{
    if (pbFound == nullptr || adThreshold == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFound = 0;
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    if (ax_CollectAllEdgesAroundVertex(pzVertex, &nEdge, zEdge.Out()) != 0)
        return ax_Fail(acName, 3, "ax_CollectAllEdgesAroundVertex");
    for (int i = 0; i < nEdge; ++i) {
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeVertices(zEdge[i], &pzStart, &pzEnd) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeVertices");
        // The null test keeps an edge without vertices from being taken for a closed one.
        if (pzStart == nullptr || pzStart != pzEnd)
            continue;
        int bFound = 0;
        if (CheckCurvesFor2Edges(acPairName, zItem, pzVertex, zEdge[i], zEdge[i], adThreshold, &bFound) != 0)
            return ax_Fail(acName, 12, acPairName);
        if (bFound != 0)
            *pbFound = 1;
    }
    for (int j = 0; j < nEdge; ++j) {
        // Starting k after j visits each unordered pair once: three edges give 0-1, 0-2 and 1-2.
        // An edge with itself was handled by the loop above.
        for (int k = j + 1; k < nEdge; ++k) {
            int bFound = 0;
            if (CheckCurvesFor2Edges(acPairName, zItem, pzVertex, zEdge[j], zEdge[k], adThreshold, &bFound) != 0)
                return ax_Fail(acName, 21, acPairName);
            if (bFound != 0)
                *pbFound = 1;
        }
    }
    return 0;
}

// pzUvc must be the curve that comes first at the joint, as Joint::First gives it, because the
// partner is found again by stepping to the next one.
int WriteLogEdgesJoint(const char* acName, AX_ELEMENT* pzUvc, double dValue, int32_t iMessage,
                       const char* acBuiltIn, FILE* pzLog)
{
    AX_ELEMENT* pzNext = nullptr;
    if (ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNext) != 0 || pzNext == nullptr)
        return ax_Fail(acName, 3, "ax_GetNonDegenUvcNextInLoop");
    AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
    if (ax_GetUvcEdge(pzUvc, &apzEdge[0]) != 0 || apzEdge[0] == nullptr || ax_GetUvcEdge(pzNext, &apzEdge[1]) != 0 ||
        apzEdge[1] == nullptr)
        return ax_Fail(acName, 21, "ax_GetUvcEdge");
    int32_t aiId[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        if (ax_getidx(apzEdge[i], &aiId[i]) != 0)
            return ax_Fail(acName, 12, "ax_getidx");
    CkLogFormat zFormat;
    st_GetLogLineFormat(iMessage, acBuiltIn, &zFormat);
    // The format has to take two long values and then a double, in this order; the casts make the
    // ids fit %ld whatever type int32_t stands for.
    mog_fprintf(pzLog, zFormat.acText, static_cast<long>(aiId[0]), static_cast<long>(aiId[1]), dValue);
    return 0;
}

int FacesOfEdgeIds(const char* acName, AX_ELEMENT* pzEdge, int32_t aiId[2])
{
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 13, "ax_GetEdgeAllFace");
    // An edge with one face or none also ends in 14, so a result of 0 means that both ids are
    // filled.
    if (nFace != 2 || zFace.Get() == nullptr)
        return ax_Fail(acName, 14, "more than 2 faces are related");
    for (int i = 0; i < 2; ++i)
        if (ax_getidx(zFace[i], &aiId[i]) != 0)
            return ax_Fail(acName, 15, "ax_getidx");
    return 0;
}

} // namespace ckcont
