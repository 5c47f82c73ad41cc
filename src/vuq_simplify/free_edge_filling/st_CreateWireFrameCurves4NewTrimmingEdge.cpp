#include "vuq_simplify/free_edge_filling/st_CreateWireFrameCurves4NewTrimmingEdge.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/edge_sequence/st_RelatedFaceOrNone.h"
#include "vuq_topology/face_extension/extending_face/ax_CalculateIntersectionPointBetween2Nbc.h"
#include "vuq_topology/face_extension/face_group_intersection/ax_ModifyLoopShape.h"
#include "vuq_topology/face_extension/temporary_loop/ax_CreateEdge4IntersectionCurve.h"
#include "vuq_topology/face_extension/temporary_loop/ax_RecoverAmbiguousCase.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionBetweenPointAndCurve.h"
#include "vuq_topology/offset_intersection/ax_CalculateIntersectionCurve2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnCurve.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cmath>

namespace {

const char* const NAME = "st_CreateWireFrameCurves4NewTrimmingEdge";
const double ST_PI = 3.14159265358979323846;
const double ST_MAX_PARAM_RATIO = 1.2;
const double ST_BETTER_GAP_RATIO = 0.75;

// One meeting point of two curves as the intersection reports it.
struct st_Meeting {
    AX_CURVE_INTERSECTION_POINT z{};
    int bFound = 0;
    int iDir1 = 0;
    int iDir2 = 0;
};

int st_Intersect(const double adTol[3], double dW, NW_CURVE* pzA, NW_CURVE* pzB, st_Meeting* pzOut)
{
    const int iRc = ax_CalculateIntersectionPointBetween2Nbc(adTol, dW, pzA, pzB, &pzOut->z, &pzOut->bFound,
                                                             &pzOut->iDir1, &pzOut->iDir2);
    // A meeting that touches needs no direction of its own.
    if (iRc == 0 && pzOut->iDir1 == 1 && pzOut->z.dDist < dW)
        pzOut->iDir1 = 0;
    return iRc;
}

// The meeting as the next side of the first curve's position and the
// previous side of the second's.
void st_WriteNext(AX_INT_TRY_POS* pzPos, const st_Meeting& m)
{
    pzPos->fEndKnown = m.bFound != 0 ? 1u : 0u;
    pzPos->dEndParam = m.z.dParam1;
    pzPos->dEndGap = m.z.dDist;
    pzPos->iEndRank = m.iDir1;
    pzPos->iEndRank2 = m.iDir2;
}
void st_WritePrev(AX_INT_TRY_POS* pzPos, const st_Meeting& m)
{
    pzPos->fStartKnown = m.bFound != 0 ? 1u : 0u;
    pzPos->dStartParam = m.z.dParam2;
    pzPos->dStartGap = m.z.dDist;
    pzPos->iStartRank = m.iDir1;
    pzPos->iStartRank2 = m.iDir2;
}
void st_Write(AX_INT_TRY_POS* pzFirst, AX_INT_TRY_POS* pzSecond, const st_Meeting& m)
{
    st_WriteNext(pzFirst, m);
    st_WritePrev(pzSecond, m);
}

// The angle in radians between the first derivatives of A at tA and B at tB.
double st_CalcAngleAtIntersection(const double adTol[3], NW_CURVE* pzA, double tA, NW_CURVE* pzB, double tB)
{
    double adP[3], adDA[3], adDB[3], dAngle = 0.0;
    if (ax_gtptvc(adTol, 1, tA, pzA, adP, adDA, nullptr) != 0 || ax_gtptvc(adTol, 1, tB, pzB, adP, adDB, nullptr) != 0)
        throw KxuRuntimeErrorWithMsg("ax_gtptvc", __FILE__, __LINE__);
    if (hxVecRad(adTol[0], adDA, adDB, &dAngle) != 0)
        throw KxuRuntimeErrorWithMsg("hxVecRad", __FILE__, __LINE__);
    return dAngle;
}

} // namespace

// Whether B passes round the start of A: B's samples lie on both sides of
// the plane through A's start across A's start tangent, and from each end
// of B the samples up to the crossing open an angle of at least a right
// angle at that start point.
bool st_IsIntersectionCurveRoundingAroundPoint(const double adTol[3], NW_CURVE* pzA, NW_CURVE* pzB)
{
    using P3 = std::array<double, 3>;
    P3 p{}, e{}, adD{}, adDEnd{}, d{};
    if (pzA == nullptr || pzB == nullptr ||
        gm_GetNbcTerminals(adTol, pzA, 1, p.data(), e.data(), adD.data(), adDEnd.data()) != 0 ||
        hxVecUnt(adTol[0], adD.data(), d.data()) != 0)
        return false;
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return false;
    const int m = pzB->mord * (pzB->ratflg != 0 ? 2 : 1);
    int n = 0;
    double* adT = nullptr;
    const int iRc = gm_SamplePointsOnCurve(adTol[0], pzB, std::max(m, 1), &n, &adT);
    std::vector<double> vT;
    if (adT != nullptr)
        vT.assign(adT, adT + n);
    void* pv = adT;
    ax_free(&pv);
    if (iRc != 0 || vT.size() < 2)
        return false;
    std::vector<P3> vQ(vT.size());
    std::vector<int> viSide(vT.size());
    for (size_t k = 0; k < vT.size(); ++k) {
        if (ax_gtptvc(adTol, 0, vT[k], pzB, vQ[k].data(), nullptr, nullptr) != 0)
            return false;
        const double dS = d[0] * (vQ[k][0] - p[0]) + d[1] * (vQ[k][1] - p[1]) + d[2] * (vQ[k][2] - p[2]);
        viSide[k] = std::fabs(dS) < dTol0 ? 0 : (dS > 0 ? 1 : -1);
    }
    if (viSide.front() * viSide.back() >= 0)
        return false;
    const auto angleAt = [&](const P3& a, const P3& b) {
        const P3 u = {a[0] - p[0], a[1] - p[1], a[2] - p[2]};
        const P3 v = {b[0] - p[0], b[1] - p[1], b[2] - p[2]};
        double dAngle = 0.0;
        return hxVecRad(adTol[0], u.data(), v.data(), &dAngle) == 0 ? dAngle : 0.0;
    };
    // From one end towards the other, up to the first sample off that end's side.
    const auto largestAngle = [&](size_t iFirst, int iStep) {
        double dMax = 0.0;
        const P3& q0 = vQ[iFirst];
        for (size_t k = iFirst + static_cast<size_t>(iStep); k < vQ.size(); k += static_cast<size_t>(iStep)) {
            if (viSide[k] == viSide[iFirst]) {
                dMax = std::max(dMax, angleAt(q0, vQ[k]));
                continue;
            }
            const P3& r = vQ[k - static_cast<size_t>(iStep)];
            const P3 mid = {(r[0] + vQ[k][0]) / 2, (r[1] + vQ[k][1]) / 2, (r[2] + vQ[k][2]) / 2};
            dMax = std::max(dMax, angleAt(q0, mid));
            break;
        }
        return dMax;
    };
    if (largestAngle(0, 1) < ST_PI / 2.0)
        return false;
    return largestAngle(vQ.size() - 1, -1) >= ST_PI / 2.0;
}

namespace {

int st_CalculateIntersectionPointBetweenIntersectionCurve(const double adTol[3], double dW, AX_INT_TRY_POS* pzP,
                                                          AX_INT_TRY_POS* pzN)
{
    const char* const acName = "st_CalculateIntersectionPointBetweenIntersectionCurve";
    if (pzP->pzIntCurve == nullptr || pzN->pzIntCurve == nullptr) {
        if (ax_CalculateIntersectionBetweenPointAndCurve(adTol, pzP, pzN) != 0)
            return ax_Fail(acName, 1, "ax_CalculateIntersectionBetweenPointAndCurve");
        return 0;
    }
    if (pzP->fEndLineInside != 0) {
        pzP->fEndKnown = 0;
        pzN->fStartKnown = 0;
        return 0;
    }
    st_Meeting m;
    if (st_Intersect(adTol, dW, pzP->pzIntCurve, pzN->pzIntCurve, &m) != 0)
        return ax_Fail(acName, 11, "ax_CalculateIntersectionPointBetween2Nbc");
    st_Write(pzP, pzN, m);
    return 0;
}

// Whether a neighbour meets the curve at the curve's own start.
bool st_AtStart(const double adTol[3], uint32_t fKnown, double dParam, double t0)
{
    return fKnown != 0 && std::fabs(dParam - t0) < adTol[1];
}

// The alternative becomes the position's curve.
void st_TakeAlternative(AX_INT_TRY_POS* pzM)
{
    nwFreNbs(&pzM->pzIntCurve);
    pzM->pzIntCurve = pzM->pzBackCurve;
    pzM->pzBackCurve = nullptr;
}

int st_ExcludeInvalidIntersection(const double adTol[3], AX_INT_TRY_POS* pzP, AX_INT_TRY_POS* pzN)
{
    const char* const acName = "st_ExcludeInvalidIntersection";
    if (pzP->fEndKnown == 0 || pzP->pzIntCurve == nullptr || pzN->pzIntCurve == nullptr)
        return 0;
    double dTol = 0.0;
    if (ax_CalcCoincTol4ParallelCheckOfCCI(adTol, pzP->pzIntCurve, pzN->pzIntCurve, &dTol) != 0) {
        ax_Warn(acName, 11, "ax_CalcCoincTol4ParallelCheckOfCCI");
        return 0;
    }
    double dCorner = 0.0;
    if (pzP->pzStartVertex != nullptr && pzN->pzStartVertex != nullptr) {
        double a[3], b[3];
        if (ax_GetVertexGeometry(pzP->pzStartVertex, a) != 0 || ax_GetVertexGeometry(pzN->pzStartVertex, b) != 0)
            return ax_Fail(acName, 12, "ax_GetVertexGeometry");
        dCorner = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    }
    if (pzP->dEndGap > dTol && pzP->dEndGap > 0.5 * dCorner) {
        pzP->fEndKnown = 0;
        pzN->fStartKnown = 0;
    }
    return 0;
}

bool st_TimeUp(const FillTimeLimit* pzTimeLimit)
{
    if (pzTimeLimit == nullptr || !pzTimeLimit->IsExpired())
        return false;
    ax_Fail(NAME, 0, "TimeOut");
    return true;
}

} // namespace

int st_CalcMaxIntParam(const double adTol[3], int nPos, AX_INT_TRY_POS* azPos, int nSample, const double* adSample)
{
    const char* const acName = "st_CalcMaxIntParam";
    if (azPos == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    for (int i = 0; i < nPos; ++i) {
        AX_INT_TRY_POS& z = azPos[i];
        if (z.pzIntCurve == nullptr)
            continue;
        double t0 = 0.0, t1 = 0.0;
        if (gm_GetCurveParamRange(z.pzIntCurve, &t0, &t1) != 0)
            return ax_Fail(acName, 12, "gm_GetCurveParamRange");
        double dMax = t0, t = t0;
        for (int k = 0; k < nSample && adSample != nullptr; ++k) {
            const double* p = adSample + 3 * k;
            if (k == 0) {
                if (ax_cvprp0(adTol, adTol[0], z.pzIntCurve, p, &t, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 13, "ax_cvprp0");
            } else if (ax_cvprp1(adTol, adTol[0], z.pzIntCurve, p, t, &t, nullptr, nullptr) != 0) {
                return ax_Fail(acName, 14, "ax_cvprp1");
            }
            dMax = std::max(dMax, t);
        }
        z.dParamLimit = std::min(ST_MAX_PARAM_RATIO * dMax, t1);
    }
    return 0;
}

bool st_IsSharperIntersectionPair(const double adTol[3], double dW, const AX_INT_TRY_POS* pzPrev,
                                  const AX_INT_TRY_POS* pzCur, const AX_INT_TRY_POS* pzNext,
                                  const AX_CURVE_INTERSECTION_POINT aNew[2])
{
    for (int iSide = 0; iSide < 2; ++iSide) {
        const AX_CURVE_INTERSECTION_POINT& z = aNew[iSide];
        if (!(z.dDist < dW))
            continue;
        const AX_INT_TRY_POS* pzOther = iSide == 0 ? pzPrev : pzNext;
        const double tOther = iSide == 0 ? pzOther->dEndParam : pzOther->dStartParam;
        const double tCur = iSide == 0 ? pzCur->dStartParam : pzCur->dEndParam;
        const double dOld = st_CalcAngleAtIntersection(adTol, pzOther->pzIntCurve, tOther, pzCur->pzIntCurve, tCur);
        // The parameters of the new meeting: on the neighbour and on the alternative.
        const double tNewOther = iSide == 0 ? z.dParam1 : z.dParam2;
        const double tNewAlt = iSide == 0 ? z.dParam2 : z.dParam1;
        if (tNewAlt > pzCur->dParamLimit)
            continue;
        const double dNew = st_CalcAngleAtIntersection(adTol, pzOther->pzIntCurve, tNewOther, pzCur->pzBackCurve, tNewAlt);
        if (dNew < ST_PI / 4.0 && dOld > 2.0 * dNew)
            return true;
    }
    return false;
}

int st_ValidateIntersectionDirection(const double adTol[3], double dW, AX_INT_TRY_POS* azPos, int iPrev, int iCur,
                                     int iNext)
{
    const char* const acName = "st_ValidateIntersectionDirection";
    AX_INT_TRY_POS* pzR = &azPos[iPrev];
    AX_INT_TRY_POS* pzM = &azPos[iCur];
    AX_INT_TRY_POS* pzN = &azPos[iNext];
    if (pzM->pzIntCurve == nullptr)
        return 0;
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzM->pzIntCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 11, "gm_GetCurveParamRange");
    const bool bPrevBad = st_AtStart(adTol, pzM->fStartKnown, pzM->dStartParam, t0) ||
                          st_IsIntersectionCurveRoundingAroundPoint(adTol, pzM->pzIntCurve, pzR->pzIntCurve);
    const bool bNextBad = st_AtStart(adTol, pzM->fEndKnown, pzM->dEndParam, t0) ||
                          st_IsIntersectionCurveRoundingAroundPoint(adTol, pzM->pzIntCurve, pzN->pzIntCurve);
    NW_CURVE* pzAlt = pzM->pzBackCurve;
    if ((!bPrevBad && !bNextBad) || pzAlt == nullptr)
        return 0;
    st_Meeting a, b;
    if (bPrevBad && bNextBad) {
        if (pzR->pzIntCurve == nullptr || pzN->pzIntCurve == nullptr)
            return 0;
        if (st_Intersect(adTol, dW, pzR->pzIntCurve, pzAlt, &a) != 0)
            return ax_Fail(acName, 21, "ax_CalculateIntersectionPointBetween2Nbc");
        if (st_Intersect(adTol, dW, pzAlt, pzN->pzIntCurve, &b) != 0)
            return ax_Fail(acName, 22, "ax_CalculateIntersectionPointBetween2Nbc");
        double ta0 = 0.0, ta1 = 0.0;
        if (gm_GetCurveParamRange(pzAlt, &ta0, &ta1) != 0)
            return ax_Fail(acName, 23, "gm_GetCurveParamRange");
        const bool bAStart = a.bFound != 0 && std::fabs(a.z.dParam2 - ta0) < adTol[1] && a.z.dDist < dW;
        const bool bBStart = b.bFound != 0 && std::fabs(b.z.dParam1 - ta0) < adTol[1] && b.z.dDist < dW;
        if (bAStart && bBStart)
            return 0;
        st_TakeAlternative(pzM);
        st_Write(pzR, pzM, a);
        st_Write(pzM, pzN, b);
        return 0;
    }
    if (bPrevBad) {
        if (pzR->pzIntCurve == nullptr)
            return 0;
        if (st_Intersect(adTol, dW, pzR->pzIntCurve, pzAlt, &a) != 0)
            return ax_Fail(acName, 12, "ax_CalculateIntersectionPointBetween2Nbc");
        const bool bBetter = a.bFound != 0 && ((a.z.dDist < dW && a.z.dParam1 < pzR->dEndParam) ||
                                               a.z.dDist < ST_BETTER_GAP_RATIO * pzR->dEndGap);
        if (!bBetter)
            return 0;
        bool bHaveB = false;
        if (pzM->fEndKnown != 0 && pzN->pzIntCurve != nullptr) {
            if (st_Intersect(adTol, dW, pzAlt, pzN->pzIntCurve, &b) != 0) {
                ax_Warn(acName, 13, "ax_CalculateIntersectionPointBetween2Nbc");
                return 0;
            }
            const AX_CURVE_INTERSECTION_POINT aNew[2] = {a.z, b.z};
            if (b.bFound == 0 || st_IsSharperIntersectionPair(adTol, dW, pzR, pzM, pzN, aNew))
                return 0;
            bHaveB = true;
        }
        st_TakeAlternative(pzM);
        st_Write(pzR, pzM, a);
        st_Write(pzM, pzN, bHaveB ? b : st_Meeting{});
        return 0;
    }
    if (pzN->pzIntCurve == nullptr)
        return 0;
    if (st_Intersect(adTol, dW, pzAlt, pzN->pzIntCurve, &b) != 0)
        return ax_Fail(acName, 14, "ax_CalculateIntersectionPointBetween2Nbc");
    const bool bBetter = b.bFound != 0 && ((b.z.dDist < dW && b.z.dParam2 < pzN->dStartParam) ||
                                           b.z.dDist < ST_BETTER_GAP_RATIO * pzM->dEndGap);
    if (!bBetter)
        return 0;
    bool bHaveA = false;
    if (pzM->fStartKnown != 0 && pzR->pzIntCurve != nullptr) {
        if (st_Intersect(adTol, dW, pzR->pzIntCurve, pzAlt, &a) != 0) {
            ax_Warn(acName, 15, "ax_CalculateIntersectionPointBetween2Nbc");
            return 0;
        }
        const AX_CURVE_INTERSECTION_POINT aNew[2] = {a.z, b.z};
        if (a.bFound == 0 || st_IsSharperIntersectionPair(adTol, dW, pzR, pzM, pzN, aNew))
            return 0;
        bHaveA = true;
    }
    st_TakeAlternative(pzM);
    st_Write(pzR, pzM, bHaveA ? a : st_Meeting{});
    st_Write(pzM, pzN, b);
    return 0;
}

int st_CreateWireFrameCurves4NewTrimmingEdge(const double adTol[3], double dW, int iFallback, AX_ELEMENT* pzPriorFace,
                                             int nPos, const FillTimeLimit* pzTimeLimit, AX_INT_TRY_POS* azPos,
                                             int nSample, const double* adSample, double dLoopLength)
{
    (void)dLoopLength; // only the shape check between corners measures the loop
    return KXU_GUARD_RC(NAME, static_cast<int>(ST_WF_RC_EXCEPTION), [&]() -> int {
        if (azPos == nullptr || nPos < 1)
            return ax_Fail(NAME, ST_WF_RC_CURVES, "NULL pointer");
        const auto prev = [nPos](int i) { return (i + nPos - 1) % nPos; };
        const auto next = [nPos](int i) { return (i + 1) % nPos; };
        for (int i = 0; i < nPos; ++i) {
            if (ax_CalculateIntersectionCurve2(adTol, azPos, pzPriorFace, nPos, prev(i), i, next(i)) != 0)
                return ax_Fail(NAME, ST_WF_RC_CURVES, "ax_CalculateIntersectionCurve");
            if (st_TimeUp(pzTimeLimit))
                return static_cast<int>(ST_WF_RC_TIME_OUT);
        }
        for (int i = 0; i < nPos; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (st_RelatedFace(azPos[i].pzKeyUvc, &pzFace) != 0)
                return ax_Fail(NAME, ST_WF_RC_FACE, "ax_GetRelatedFaceFromWorkUvc");
        }
        // Wire-frame positions first: the others may lean on their meetings.
        for (int iPass = 0; iPass < 2; ++iPass) {
            for (int i = 0; i < nPos; ++i) {
                const bool bWire = azPos[i].fTryPos == 0 && azPos[i].fTrimType == 0;
                if (bWire != (iPass == 0))
                    continue;
                if (st_CalculateIntersectionPointBetweenIntersectionCurve(adTol, dW, &azPos[i], &azPos[next(i)]) != 0)
                    return ax_Fail(NAME, iPass == 0 ? ST_WF_RC_FIRST_PASS : ST_WF_RC_SECOND_PASS,
                                   "st_CalculateIntersectionPointBetweenIntersectionCurve");
                if (st_TimeUp(pzTimeLimit))
                    return static_cast<int>(ST_WF_RC_TIME_OUT);
            }
        }
        // The validation compares new meetings with the useful range of the
        // curves, so the range is known before it.
        if (st_CalcMaxIntParam(adTol, nPos, azPos, nSample, adSample) != 0)
            return ax_Fail(NAME, ST_WF_RC_MAX_PARAM, "st_CalcMaxIntParam");
        for (int i = 0; i < nPos; ++i) {
            if (st_ValidateIntersectionDirection(adTol, dW, azPos, prev(i), i, next(i)) != 0)
                return ax_Fail(NAME, ST_WF_RC_DIRECTION, "st_ValidateIntersectionDirection");
        }
        for (int i = 0; i < nPos; ++i) {
            if (st_ExcludeInvalidIntersection(adTol, &azPos[i], &azPos[next(i)]) != 0)
                return ax_Fail(NAME, ST_WF_RC_FIRST_PASS, "st_ExcludeInvalidIntersection");
        }
        // A curve the validation swapped for its alternative has a range of its own.
        if (st_CalcMaxIntParam(adTol, nPos, azPos, nSample, adSample) != 0)
            return ax_Fail(NAME, ST_WF_RC_MAX_PARAM, "st_CalcMaxIntParam");
        for (int i = 0; i < nPos; ++i) {
            if (azPos[i].pzIntCurve != nullptr && ax_CreateEdge4IntersectionCurve(adTol, dW, iFallback, &azPos[i], 1) > 0)
                return ax_Fail(NAME, ST_WF_RC_EDGE, "ax_CreateEdge4IntersectionCurve");
        }
        for (int i = 0; i < nPos; ++i) {
            if (azPos[i].iCutState == AX_TRY_CUT_AMBIGUOUS &&
                ax_RecoverAmbiguousCase2(adTol, dW, iFallback, &azPos[prev(i)], &azPos[i], &azPos[next(i)]) != 0)
                return ax_Fail(NAME, ST_WF_RC_AMBIGUOUS, "ax_RecoverAmbiguousCase2");
        }
        for (int i = 0; i < nPos; ++i) {
            int bUnchanged = 0;
            if (ax_ModifyLoopShape(adTol, dW, nPos, azPos, &bUnchanged) != 0)
                return ax_Fail(NAME, ST_WF_RC_RESHAPE, "ax_ModifyLoopShape");
            if (bUnchanged != 0)
                return 0;
            if (st_TimeUp(pzTimeLimit))
                return static_cast<int>(ST_WF_RC_TIME_OUT);
        }
        return 0;
    });
}
