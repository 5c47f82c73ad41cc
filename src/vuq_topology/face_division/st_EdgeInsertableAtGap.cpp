/*
 * Judges the gap between two points at a vertex and the tolerance to use for it. One entry point
 * looks among the loop records for those with the same two points and tests whether the gap vector
 * stands perpendicular to the record's face, either within a tangential length or within an angle.
 * Both tests get the surface derivatives at the vertex from one helper and treat a vanishing
 * derivative as a special case. The other entry point may lower a tolerance to a smaller one,
 * after measuring the gaps between the vertex and its surfaces.
 */
#include "vuq_topology/face_division/st_EdgeInsertableAtGap.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/vertex_terminal/hl_CalcVtxCodFromSurfacePoles.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"
#include "vuq_vertex/pt_vxpnt0.h"

#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

// This is 180 / pi; an angle of 0.5236 radians becomes 30 degrees.
constexpr double kDegreesPerRadian = 57.29577951308232;

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Distance(const double a[3], const double b[3])
{
    const double ad[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(Dot(ad, ad));
}

void Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// The first derivatives of the face's surface at the vertex's parameters.
int SurfaceDerivatives(const char* acName, const double adTol[3], AX_ELEMENT* pzVertex, AX_ELEMENT* pzFace,
                       double adSu[3], double adSv[3])
{
    // The caller passes its own name, so a failure is logged under the test that was running. The
    // codes start at 10 to stay apart from the caller's 1.
    double dGap = 0.0;
    double adUv[2] = {0, 0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        return ax_Fail(acName, 10, "ax_GetVertexSurfGap2 Error");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceTSur Error");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr Error");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adPoint[3] = {0, 0, 0};
    if (nfGtPtVc(&zTol, 3, adUv[0], adUv[1], pzSurface, adPoint, adSu, adSv) != 0)
        return ax_Fail(acName, 13, "nfGtPtVc Error");
    return 0;
}

// Sum and maximum of the stored gaps and of the position's distances.
struct GapSums {
    double dStoredSum = 0.0, dStoredMax = 0.0, dSum = 0.0, dMax = 0.0;
};

int MeasureGaps(AX_ELEMENT* pzVertex, const double adPoint[3], GapSums* pz)
{
    // The switch value is reduced to 0 or 1 before it is passed on as a flag.
    const int bExtend = ax_GetSwitch(AX_SW_EXTEND_SURF, nullptr) != 0 ? 1 : 0;
    return pt_CheckVertexSurfaceGap(pzVertex, adPoint, bExtend, &pz->dStoredSum, &pz->dStoredMax, &pz->dSum,
                                    &pz->dMax);
}

} // namespace

// Every path returns 0, so the answer has to be read from *pbPerpendicular. Errors are passed to
// ax_ErrorClear and do not reach the caller as a code.
int st_IsEdgeInsertable(double dProximity, double dTangential, AX_ELEMENT* pzVertex, const double adFirst[3],
                        const double adSecond[3], int nInfo, LOOP_INFO** ppzInfo, int iMode, int* pbPerpendicular,
                        double* pdDistance, double* pdAngle)
{
    static const char* const acName = "st_IsEdgeInsertable";
    if (pbPerpendicular == nullptr || adFirst == nullptr || adSecond == nullptr) {
        ax_ErrorClear(acName, 1, "NULL pointer", __FILE__, __LINE__);
        return 0;
    }
    *pbPerpendicular = 0;
    // Written before the tolerance is fetched, so the distance is available even if that step
    // fails.
    if (pdDistance != nullptr)
        *pdDistance = Distance(adFirst, adSecond);
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0) {
        ax_ErrorClear(acName, 2, "ax_GetTol Error", __FILE__, __LINE__);
        return 0;
    }
    const double adGap[3] = {adFirst[0] - adSecond[0], adFirst[1] - adSecond[1], adFirst[2] - adSecond[2]};
    // The value -1 means that no angle has been measured. Only the angle test can raise it.
    double dMaxAngle = -1.0;
    for (int i = 0; i < nInfo && ppzInfo != nullptr; ++i) {
        const LOOP_INFO* pz = ppzInfo[i];
        if (pz == nullptr)
            continue;
        // A record matches when both of its points lie nearer than dProximity to the given ones,
        // in the same order or swapped. The swap does no harm to the tests below, as neither
        // depends on the sign of the gap vector.
        const bool bSame = Distance(pz->adFirstPoint, adFirst) < dProximity &&
                           Distance(pz->adSecondPoint, adSecond) < dProximity;
        const bool bCrossed = Distance(pz->adFirstPoint, adSecond) < dProximity &&
                              Distance(pz->adSecondPoint, adFirst) < dProximity;
        if (!bSame && !bCrossed)
            continue;
        int bFlag = 0;
        if (iMode == 0) {
            // A failing test drops only this record; a later one can still give the answer.
            if (const int iRc = st_IsPerpendicularToFace(adTol, dTangential, adGap, pzVertex, pz->pzFace, &bFlag)) {
                ax_ErrorClear(acName, iRc, "st_IsPerpendicularToFace Error", __FILE__, __LINE__);
                continue;
            }
        } else {
            double dAngle = -1.0;
            if (const int iRc = st_IsNearlyPerpendicularToFace(adTol, adGap, pzVertex, pz->pzFace, &bFlag, &dAngle)) {
                ax_ErrorClear(acName, iRc, "st_IsNearlyPerpendicularToFace Error", __FILE__, __LINE__);
                continue;
            }
            // The angle is filled in only when a face rejects the gap by its normal, so this keeps
            // the largest angle between the gap and a tangent plane among those faces.
            if (dAngle > dMaxAngle)
                dMaxAngle = dAngle;
        }
        // One perpendicular face is enough. The search stops here and *pdAngle is left as it was.
        if (bFlag != 0) {
            *pbPerpendicular = 1;
            return 0;
        }
    }
    // Reached when no matching face was perpendicular. Without a positive angle the caller's value
    // stays.
    if (pdAngle != nullptr && dMaxAngle > 0.0)
        *pdAngle = dMaxAngle;
    return 0;
}

// The flag is set to 1 before the derivatives are fetched, so a caller must look at the return
// code first: on a failure the flag says nothing.
int st_IsPerpendicularToFace(const double adTol[3], double dTangential, const double adGap[3], AX_ELEMENT* pzVertex,
                             AX_ELEMENT* pzFace, int* pbPerpendicular)
{
    static const char* const acName = "st_IsPerpendicularToFace";
    if (pbPerpendicular == nullptr || adTol == nullptr || adGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbPerpendicular = 1;
    double aadD[2][3] = {};
    if (const int iRc = SurfaceDerivatives(acName, adTol, pzVertex, pzFace, aadD[0], aadD[1]))
        return iRc;
    bool bDegenerate = false;
    double aadUnit[2][3] = {};
    for (int k = 0; k < 2; ++k) {
        // A derivative shorter than the tolerance has no usable direction and is left out of the
        // judgement.
        if (hxVecNrm(adTol[1], aadD[k], aadUnit[k]) < adTol[1]) {
            bDegenerate = true;
            continue;
        }
        // The product with a unit tangent is the length of the gap along that direction. A gap of
        // (0.3, 0, 1) with a tangent along x gives 0.3, which fails a limit of 0.1.
        if (std::fabs(Dot(aadUnit[k], adGap)) > dTangential) {
            *pbPerpendicular = 0;
            return 0;
        }
    }
    // With a direction missing there is no normal to compute, so the test of the other one
    // decides. If both are missing the flag stays 1.
    if (bDegenerate)
        return 0;
    double adN[3] = {0, 0, 0};
    double adCross[3] = {0, 0, 0};
    Cross(aadD[0], aadD[1], adCross);
    if (hxVecNrm(adTol[1], adCross, adN) > adTol[1]) {
        const double dNormal = Dot(adN, adGap);
        // The squared length minus the squared part along the normal is the squared length in the
        // tangent plane. This catches gaps that pass each direction alone: parts of 0.08 along two
        // perpendicular tangents give 0.0128, above 0.01 for a limit of 0.1.
        if (Dot(adGap, adGap) - dNormal * dNormal > dTangential * dTangential)
            *pbPerpendicular = 0;
    }
    return 0;
}

// Works by angle and not by length, so the size of the gap does not matter. As in the strict test,
// the flag is already 1 when a derivative error is returned.
int st_IsNearlyPerpendicularToFace(const double adTol[3], const double adGap[3], AX_ELEMENT* pzVertex,
                                   AX_ELEMENT* pzFace, int* pbPerpendicular, double* pdAngle)
{
    static const char* const acName = "st_IsNearlyPerpendicularToFace";
    if (pbPerpendicular == nullptr || adTol == nullptr || adGap == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbPerpendicular = 1;
    double aadD[2][3] = {};
    if (const int iRc = SurfaceDerivatives(acName, adTol, pzVertex, pzFace, aadD[0], aadD[1]))
        return iRc;
    double aadUnit[2][3] = {};
    bool abValid[2] = {false, false};
    for (int k = 0; k < 2; ++k)
        abValid[k] = hxVecNrm(adTol[1], aadD[k], aadUnit[k]) >= adTol[1];
    // The factor is the cosine of 30 degrees, so the gap is rejected when it lies within 30
    // degrees of the remaining tangent. For a gap of length 2 the limit is about 1.732. *pdAngle
    // is not written on this path.
    if (!abValid[0] || !abValid[1]) {
        // At a pole only the remaining tangent direction can judge.
        const double dLimit = 0.5 * std::sqrt(3.0) * std::sqrt(Dot(adGap, adGap));
        for (int k = 0; k < 2; ++k)
            if (abValid[k] && std::fabs(Dot(aadUnit[k], adGap)) > dLimit) {
                *pbPerpendicular = 0;
                return 0;
            }
        return 0;
    }
    double adCross[3] = {0, 0, 0};
    double adN[3] = {0, 0, 0};
    Cross(aadD[0], aadD[1], adCross);
    // Parallel derivatives give no normal, and the flag stays 1.
    if (hxVecNrm(adTol[1], adCross, adN) <= adTol[1])
        return 0;
    // Turning the normal to the gap's side keeps the angle between 0 and 90 degrees; 120 degrees
    // would become 60.
    if (Dot(adN, adGap) < 0.0)
        for (double& d : adN)
            d = -d;
    const double dDegrees = hxVecAng(adTol[1], adN, adGap) * kDegreesPerRadian;
    // The limit is a model setting, compared in degrees. On rejection the angle to the tangent
    // plane is reported: 60 degrees from the normal gives 30.
    if (dDegrees > ax_GetAnglePerpInsertCurve(ax_GetModel())) {
        *pbPerpendicular = 0;
        if (pdAngle != nullptr)
            *pdAngle = std::fabs(90.0 - dDegrees);
    }
    return 0;
}

// *pdTol is both input and output: it holds the current tolerance and is overwritten only when the
// smaller one is chosen.
int st_IsUseSmallerTolToInsertEdge(const double adTol[3], double dSmaller, AX_ELEMENT* pzVertex, int nInfo,
                                   LOOP_INFO** ppzInfo, double* pdTol)
{
    static const char* const acName = "st_IsUseSmallerTolToInsertEdge";
    if (pdTol == nullptr || adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const double dTol = *pdTol;
    // Only a positive value below the current tolerance is a candidate. With 0.01 current, 0.001
    // goes on, while 0 and 0.02 end here. The negated form also turns away a NaN.
    if (!(dSmaller > 0.0 && dSmaller < dTol))
        return 0;

    double adPoint[3] = {0, 0, 0};
    int bSkip = 0;
    int iNew = 0;
    int iWGood = 0;
    int iSGood = 0;
    const int iPos = pt_vxpnt0_2(pzVertex, adTol, &bSkip, adPoint, &iNew, &iWGood, &iSGood);
    if (iPos > 0) {
        // A failure with the skip flag set is not treated as an error: the stack is cleared and
        // the tolerance stays.
        if (bSkip != 0) {
            erClear();
            return 0;
        }
        return ax_Fail(acName, 11, "pt_vxpnt0_2 Error");
    }
    // When no usable position was computed, the vertex's stored position is measured instead.
    if (iPos < 0 || (iWGood < 1 && iSGood == -1)) {
        if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
            return ax_Fail(acName, 12, "ax_GetVertexGeometry Error");
    }
    GapSums z;
    // A sum equal to the maximum means that one gap makes up the whole. Gaps of 0.004 and 0 give
    // 0.004 for both, and two gaps of 0.004 give a sum of twice the maximum.
    if (MeasureGaps(pzVertex, adPoint, &z) != 0)
        return ax_Fail(acName, 13, "pt_CheckVertexSurfaceGap Error");
    // The gap sits on one face, or on two faces equally.
    const bool bOnOneOrTwo = std::fabs(z.dStoredSum - z.dStoredMax) < adTol[0] ||
                             std::fabs(z.dStoredSum - 2.0 * z.dStoredMax) < adTol[0] ||
                             std::fabs(z.dSum - z.dMax) < adTol[0] || std::fabs(z.dSum - 2.0 * z.dMax) < adTol[0];
    // Both maxima must exceed the smaller tolerance, while either pair of sums may show the
    // one-or-two pattern.
    if (z.dStoredMax > dSmaller && z.dMax > dSmaller && bOnOneOrTwo) {
        *pdTol = dSmaller;
        return 0;
    }

    // The second way to the smaller tolerance is open only with this switch on.
    if (ax_GetSwitch(AX_SW_FIT_VTX_ON_DGN, nullptr) == 0)
        return 0;
    bool bBetween = false;
    for (int i = 0; i < nInfo && ppzInfo != nullptr && !bBetween; ++i) {
        const LOOP_INFO* pz = ppzInfo[i];
        if (pz == nullptr)
            continue;
        // Only a distance strictly between the two tolerances is judged differently by them. With
        // 0.001 and 0.01 a distance of 0.005 counts, while 0.0005 and 0.02 do not.
        bBetween = (pz->dFirstDistance > dSmaller && pz->dFirstDistance < dTol) ||
                   (pz->dSecondDistance > dSmaller && pz->dSecondDistance < dTol);
    }
    if (!bBetween)
        return 0;
    int bFound = 0;
    const int iPole = hl_CalcVtxCodFromSurfacePoles(pzVertex, &bFound, 0, adPoint);
    // The code -1 ends the attempt without an error and keeps the tolerance; other nonzero codes
    // are failures.
    if (iPole == -1)
        return 0;
    if (iPole != 0)
        return ax_Fail(acName, 21, "hl_CalcVtxCodFromSurfacePoles Error");
    if (bFound == 0)
        return 0;
    GapSums zPole;
    // adPoint now holds the position found from the surface poles, so the gaps are measured afresh
    // for it.
    if (MeasureGaps(pzVertex, adPoint, &zPole) != 0)
        return ax_Fail(acName, 22, "pt_CheckVertexSurfaceGap Error");
    // The smaller tolerance is taken only if this position, too, leaves a gap larger than it.
    if (zPole.dMax > dSmaller)
        *pdTol = dSmaller;
    return 0;
}
