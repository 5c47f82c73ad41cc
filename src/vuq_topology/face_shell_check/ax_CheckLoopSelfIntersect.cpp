/*
 * Finds where the non-degenerate curves of a loop cross themselves or each other, on edge curves,
 * on curves from st_GetUv3d, or on a mixture chosen by origin. The check switches to the loop's
 * body, prepares UV curves, tests single curves, then pairs, and appends its findings to three
 * caller lists that must be read together. Pair tests first work out which ends should meet and
 * pass those as connection flags. The point query runs the same check, then evaluates the recorded
 * parameters. UV curves may be remade in mode 0, so the loop is found again by id before its
 * curves are collected.
 */
#include "vuq_topology/face_shell_check/ax_CheckLoopSelfIntersect.h"

#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/conversion/KelKeepCurrentBody.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"
#include "vuq_topology/face_shell_check/st_GetUv3d.h"
#include "vuq_topology/face_shell_check/st_LoopSelfIntersect.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_LoopCheckedNoSelfInt.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_HandleElemGeometryOrigin.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_IntersectionOptions.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace loopcheck {

// The pointer comes by value, so ax_free clears the local copy and the caller's variable keeps its
// old value.
void FreeAx(void* p)
{
    if (p != nullptr)
        ax_free(&p);
}

// The object owns its curve: a non-null p is released here with nwFreNbs, so a copy of the raw
// pointer must not outlive it.
Curve::~Curve()
{
    if (p != nullptr)
        nwFreNbs(&p);
}

// Fetches what is asked for about one UV curve; a null output pointer skips that item. iMode picks
// the curve: 1 the one from st_GetUv3d, 2 by origin, otherwise the edge's own curve. The pair test
// passes a 0 or 1 flag here, already decided per curve, while the single-curve test passes the
// mode itself.
int st_GetUvcInfo(int iMode, AX_ELEMENT* pzUvc, AX_ELEMENT** ppzLoop, AX_ELEMENT** ppzEdge, NW_CURVE** ppzCurve,
                  int* piDirection)
{
    const char* const acName = "st_GetUvcInfo";
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    if (ppzEdge != nullptr)
        *ppzEdge = pzEdge;
    if (ppzCurve != nullptr) {
        bool bUv3d = iMode == 1;
        // Mode 2 decides curve by curve: with a known origin of 1 or 2 the UV curve is used, with
        // origin 0 or none the edge curve. st_CheckAllUvc applies the same rule and the two must
        // stay alike, or the pair test would run on other curves than the self test.
        if (iMode == 2) {
            int bExist = 0, iOrigin = -1;
            if (ax_GetUvcGeometryOrigin(pzUvc, &bExist, &iOrigin) != 0)
                return ax_Fail(acName, 15, "ax_GetUvcGeometryOrigin");
            bUv3d = bExist != 0 && (iOrigin == 1 || iOrigin == 2);
        }
        *ppzCurve = nullptr;
        if (bUv3d) {
            if (st_GetUv3d(pzUvc, ppzCurve) != 0)
                return ax_Fail(acName, 21, "st_GetUv3d");
        } else if (ax_GetEdgeGeometryPtr(pzEdge, ppzCurve) != 0) {
            return ax_Fail(acName, 22, "ax_GetEdgeGeometryPtr");
        }
    }
    if (piDirection != nullptr && ax_GetUvcDirectionFlag(pzUvc, piDirection) != 0)
        return ax_Fail(acName, 31, "ax_GetUvcDirectionFlag");
    // A UV curve outside a loop fails here, but just for callers that ask for the loop.
    if (ppzLoop != nullptr && (ax_GetUvcLoop(pzUvc, ppzLoop) != 0 || *ppzLoop == nullptr))
        return ax_Fail(acName, 32, "ax_GetUvcLoop");
    return 0;
}

} // namespace loopcheck

namespace {

using loopcheck::AxArray;
using loopcheck::st_GetUvcInfo;

const char* const NAME = "ax_CheckLoopSelfIntersect";
const int AX_RC_EXCEPTION = 99;
// Negative, so that callers can tell a vanished loop from the positive failure codes.
const int LOOP_GONE = -1;
// Bounds the records of one check, since a loop of n curves has n(n-1)/2 pairs and each may add
// one.
const size_t RECORD_LIMIT = 10000;
// Edges carrying this marker are left out of the pair test against each other; see abIgnore in
// st_CheckLoop.
const int ATTR_IGNORE_EDGE = 1000047;
// Pair types of the two-curve test.
enum PairType { PAIR_APART = 0, PAIR_NEIGHBOURS = 1, PAIR_ONLY_TWO = 2 };
// End selectors of a curve.
enum { END_START = 0, END_END = 1, END_MIDDLE = 2 };

[[noreturn]] void st_Raise(const char* acCallee, int iLine)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, iLine);
}
// A macro, so that __LINE__ is the line of the failing call and not one inside st_Raise.
#define ST_RAISE(callee) st_Raise((callee), __LINE__)

bool st_IsClosed(int iStatus)
{
    return iStatus == 1 || iStatus == 2;
}

// The overlap-check level of the curve-curve intersection as it was, put
// back on every way out.
class OverlapLevelScope {
public:
    // The level is set by a call that names no curve, so a lowered value would carry over to the
    // following pairs. Holding this object for the length of one pair test confines the change to
    // that pair.
    OverlapLevelScope() : m_iSaved(gm_GetIntersectionMode()) {}
    ~OverlapLevelScope() { gm_SetIntersectionMode(m_iSaved); }
    OverlapLevelScope(const OverlapLevelScope&) = delete;
    OverlapLevelScope& operator=(const OverlapLevelScope&) = delete;
    // The level found on entry: the pair test lowers from this value, and not at all when it is 0.
    int32_t Saved() const { return m_iSaved; }

private:
    int32_t m_iSaved;
};

// ---- Loop ids and UV curves of closed faces ----

int st_SetLoopIdMax(AX_ELEMENT* pzLoop, int* piId)
{
    const char* const acName = "st_SetLoopIdMax";
    if (piId == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The new id is one above the largest in use, so it cannot match another loop: with a maximum
    // of 57 the loop gets 58. *piId is written after the id has been set.
    int iMax = 0;
    if (ax_mxlpid2(&iMax) != 0)
        return ax_Fail(acName, 2, "ax_mxlpid2");
    if (ax_setidx(pzLoop, iMax + 1) != 0)
        return ax_Fail(acName, 3, "ax_setidx");
    *piId = iMax + 1;
    return 0;
}

int st_CalculateUvcForClosedFace(AX_ELEMENT* pzLoop)
{
    const char* const acName = "st_CalculateUvcForClosedFace";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetLoopFace");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    double dTol0 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 12, "ax_GetTolByIndex");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnClsKeepPeriodic(adTol, dTol0, pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 13, "gm_CheckNbfOpnClsKeepPeriodic");
    // Remakes the UV curves when the surface is closed in u or v, where seam tests need them. A
    // failure is just a warning: the check goes on with the curves the face has.
    if ((iU != 0 || iV != 0) && ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace) != 0)
        ax_Warn(acName, 0, "ax_CreateUVCurveOnFace");
    return 0;
}

// The loop found again by a fresh id after its face's UV curves may have
// been remade; LOOP_GONE when it is not there any more.
int st_CalculateUvcForClosedFaceWithIdCheck(AX_ELEMENT** ppzLoop)
{
    const char* const acName = "st_CalculateUvcForClosedFaceWithIdCheck";
    int iId = 0;
    // The id must be given before the UV curves are remade, because the pointer in *ppzLoop may
    // not survive that step while the id can still be searched for.
    if (st_SetLoopIdMax(*ppzLoop, &iId) != 0)
        return ax_Fail(acName, 1, "st_SetLoopIdMax");
    if (st_CalculateUvcForClosedFace(*ppzLoop) != 0)
        ax_Warn(acName, 0, "st_CalculateUvcForClosedFace");
    AX_ELEMENT* pzFound = nullptr;
    if (ax_SearchLoopById(iId, &pzFound) != 0 || pzFound == nullptr) {
        ax_ErrorClear(acName, LOOP_GONE, "loop does not exist", __FILE__, __LINE__);
        return LOOP_GONE;
    }
    *ppzLoop = pzFound;
    // From here the caller's pointer is the loop that was found, which may differ from the one
    // passed in.
    return 0;
}

// ---- UV-3D flags ----

int st_CheckAllUvc(int fCheckWithUv3d, int nUvc, AX_ELEMENT** apzUvc, char* abFlag, int* pbInvalid)
{
    // Fills one flag per curve, 1 where the UV curve is to be used, and verifies that each flagged
    // curve has a 2D curve with status 1. Curves that use the edge geometry need none and are
    // passed over. abFlag may be null.
    KXU_ASSERT(fCheckWithUv3d == 0 || fCheckWithUv3d == 1 || fCheckWithUv3d == 2);
    KXU_ASSERT(nUvc == 0 || apzUvc != 0);
    KXU_ASSERT(pbInvalid);
    *pbInvalid = 0;
    for (int i = 0; i < nUvc; ++i) {
        char bFlag = fCheckWithUv3d == 1 ? 1 : 0;
        if (fCheckWithUv3d == 2) {
            int bExist = 0, iOrigin = -1;
            if (ax_GetUvcGeometryOrigin(apzUvc[i], &bExist, &iOrigin) != 0)
                return ax_Fail("st_CheckAllUvc", 1, "ax_GetUvcGeometryOrigin");
            bFlag = bExist != 0 && (iOrigin == 1 || iOrigin == 2) ? 1 : 0;
        }
        if (abFlag != nullptr)
            abFlag[i] = bFlag;
        if (!bFlag)
            continue;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        // The first flagged curve without a usable 2D curve ends the loop, so later flags keep the
        // values the caller put there.
        if (ax_GetUvc2DCurveGeometryPtr(apzUvc[i], &iStatus, &pz2D) != 0 || iStatus != 1 || pz2D == nullptr) {
            *pbInvalid = 1;
            return 0;
        }
    }
    return 0;
}

// ---- Two UV curves ----

int st_GetNbcParam(NW_CURVE* pzCurve, int iFlag, double* pdParam)
{
    const char* const acName = "st_GetNbcParam";
    if (pzCurve == nullptr || pdParam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 11, "gm_GetCurveParamRange");
    switch (iFlag) {
    case END_START: *pdParam = t0; return 0;
    case END_END: *pdParam = t1; return 0;
    // The middle of the parameter range, not of the length: for a range of [2, 6] it is 4.
    case END_MIDDLE: *pdParam = 0.5 * (t0 + t1); return 0;
    default: return ax_Fail(acName, 21, "invalid iFlag");
    }
}

int st_GetTSurInfo(AX_ELEMENT* pzTSur, NF_SURFACE** ppzSurface, int* piU, int* piV)
{
    const char* const acName = "st_GetTSurInfo";
    if (pzTSur == nullptr || ppzSurface == nullptr || piU == nullptr || piV == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_GetTSurGeometryPtr(pzTSur, ppzSurface) != 0 || *ppzSurface == nullptr)
        return ax_Fail(acName, 12, "ax_GetTSurGeometryPtr");
    // The second argument selects the direction: 0 fills the closure status in u, 1 the status in
    // v.
    if (ac_GetNbfOpnCls(*ppzSurface, 0, piU) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfOpnCls");
    if (ac_GetNbfOpnCls(*ppzSurface, 1, piV) != 0)
        return ax_Fail(acName, 14, "ac_GetNbfOpnCls");
    return 0;
}

// Whether A and B lie on opposite sides of a seam at the selected places.
int st_UvcIsCrossingSeam(const double adTol[3], NF_SURFACE* pzSurface, int iU, int iV, AX_ELEMENT* pzA,
                         AX_ELEMENT* pzB, int iEndA, int iEndB, int* pbCrossing)
{
    const char* const acName = "st_UvcIsCrossingSeam";
    *pbCrossing = 0;
    // An open surface has no seam, so the answer is no before any 2D curve is read.
    if (!st_IsClosed(iU) && !st_IsClosed(iV))
        return 0;
    // Two places count as lying across the seam when they differ by more than half the range in a
    // closed direction. With u in [0, 6], points at u = 0 and u = 6 differ by 6 > 3 and are across
    // it; points at 2.5 and 3.5 differ by 1 and are not.
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 1, "gm_GetSurfParamRange");
    // Room for three coordinates per point, of which u and v are compared below.
    double adUv[2][3];
    AX_ELEMENT* apzUvc[2] = {pzA, pzB};
    const int aiEnd[2] = {iEndA, iEndB};
    for (int k = 0; k < 2; ++k) {
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(apzUvc[k], &iStatus, &pz2D) != 0)
            return ax_Fail(acName, 2, "ax_GetUvc2DCurveGeometryPtr");
        // Without 2D data the seam question cannot be answered; the result stays "not crossing"
        // and the caller carries on.
        if (iStatus != 1 || pz2D == nullptr) {
            ax_Warn(acName, 0, "Uvc0 has no precise UVdata.");
            return 0;
        }
        double t = 0.0;
        if (st_GetNbcParam(pz2D, aiEnd[k], &t) != 0)
            return ax_Fail(acName, 3, "st_GetNbcParam");
        if (ax_gtptvc(adTol, 0, t, pz2D, adUv[k], nullptr, nullptr) != 0)
            return ax_Fail(acName, 4, "ax_gtptvc");
    }
    *pbCrossing = (st_IsClosed(iU) && std::fabs(adUv[0][0] - adUv[1][0]) > 0.5 * (u1 - u0)) ||
                          (st_IsClosed(iV) && std::fabs(adUv[0][1] - adUv[1][1]) > 0.5 * (v1 - v0))
                      ? 1
                      : 0;
    return 0;
}

// The normal of the face across the UV curve's edge at the vertex, turned
// to agree with the UV curve's own face; negative when there is none.
int st_GetNormalOfAdjacentFace(const double adTol[3], AX_ELEMENT* pzUvc, AX_ELEMENT* pzVertex, double adNormal[3])
{
    // Goes from the UV curve to its partner on the same edge, to that partner's face, and
    // evaluates the face normal where the vertex falls on its surface. Positive codes are
    // failures; -1 (no partner), -2 (no direction) and -3 (vertex off the surface) mean that there
    // is no normal to compare, and adNormal must not be used.
    const char* const acName = "st_GetNormalOfAdjacentFace";
    AX_ELEMENT* pzPartner = nullptr;
    if (ax_GetUvcNextInEdge(pzUvc, &pzPartner) != 0)
        return ax_Fail(acName, 1, "ax_GetUvcNextInEdge");
    // A free edge has no second UV curve, so there is no face on the other side.
    if (pzPartner == nullptr || pzPartner == pzUvc)
        return -1;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzPartner, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 2, "ax_GetUvcFace");
    double dGap = 0.0, adUv[2] = {0.0, 0.0};
    if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0)
        return ax_Fail(acName, 3, "ax_GetVertexSurfGap2");
    // When the vertex is farther from the surface than the tolerance, adUv does not stand for the
    // vertex and a normal there would mislead.
    if (dGap > adTol[2])
        return -3;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 4, "ax_GetFaceSurfGeometryPtr");
    double adPoint[3];
    if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adPoint, nullptr, nullptr, adNormal) != 0)
        return ax_Fail(acName, 5, "gm_GetVectorsOnSrf");
    int iDir = 0, iPartnerDir = 0;
    if (ax_getdir(pzUvc, &iDir) != 0 || ax_getdir(pzPartner, &iPartnerDir) != 0 || iDir == 0 || iPartnerDir == 0)
        return -2;
    // Two consistently oriented faces run along their shared edge in opposite directions. Equal
    // directions mean that the neighbour is oriented the other way round, so its normal is
    // reversed: 1 and 1 negate it, 1 and -1 keep it.
    if (iDir == iPartnerDir)
        for (int k = 0; k < 3; ++k)
            adNormal[k] = -adNormal[k];
    return 0;
}

// Lower the overlap level when A makes a spike with its next curve and the
// faces beyond A and beyond B face opposite ways there.
int st_IsCase2DecreaseOverlapSwitch(const int aiUv3d[2], const double adTol[3], AX_ELEMENT* pzA, AX_ELEMENT* pzB,
                                    int* pbDecrease)
{
    // Answers the question and leaves the level alone; the caller lowers it. Whatever prevents a
    // comparison (degenerate curve, no spike, no neighbouring normal) ends with 0 and *pbDecrease
    // 0, so that the level stays as it was.
    const char* const acName = "st_IsCase2DecreaseOverlapSwitch";
    *pbDecrease = 0;
    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzA, &bDegen) != 0)
        return ax_Fail(acName, 2, "ax_CheckUvcDegen");
    if (bDegen)
        return 0;
    int bAcute = 0;
    if (ax_CheckEdgesAcuteConnection(aiUv3d, pzA, 2, dAngleTol, nullptr, &bAcute) != 0) {
        ax_Warn(acName, 0, "ax_CheckEdgesAcuteConnection");
        return 0;
    }
    if (!bAcute)
        return 0;
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    // The last vertex of A in the loop is where its next curve starts, so both normals are taken
    // there.
    if (ax_GetUvcInfoInLoop(pzA, nullptr, nullptr, &pzFirst, &pzLast, nullptr, nullptr) != 0 || pzLast == nullptr)
        return ax_Fail(acName, 3, "ax_GetUvcInfoInLoop");
    double adNA[3], adNB[3];
    // Negative codes say there is no normal, which is an ordinary "do not lower"; positive ones
    // are passed on as failures.
    if (const int iRc = st_GetNormalOfAdjacentFace(adTol, pzA, pzLast, adNA))
        return iRc < 0 ? 0 : ax_Fail(acName, 4, "st_GetNormalOfAdjacentFace");
    if (const int iRc = st_GetNormalOfAdjacentFace(adTol, pzB, pzLast, adNB))
        return iRc < 0 ? 0 : ax_Fail(acName, 5, "st_GetNormalOfAdjacentFace");
    // dTheta is in radians and the tolerance in degrees. With a tolerance of 5 degrees (0.0873),
    // an angle of 3.10 is 0.0416 away from pi and lowers the level; an angle of 3.00 is 0.1416
    // away and does not.
    double dTheta = 0.0;
    if (hxVecRad(adTol[1], adNA, adNB, &dTheta) != 0)
        return 0;
    *pbDecrease = std::fabs(M_PI - std::fabs(dTheta)) < dAngleTol * M_PI / 180.0 ? 1 : 0;
    return 0;
}

// A null vertex matches nothing, so two edges that both lack a vertex are not taken to meet there.
bool st_HasVertex(AX_ELEMENT* pzVertex, AX_ELEMENT* pz0, AX_ELEMENT* pz1)
{
    return pzVertex != nullptr && (pzVertex == pz0 || pzVertex == pz1);
}

// The crossings of A and B, two parameters each, on the curves each was
// tested on; -1 for an overlap.
int st_CheckIntTwoUvc(int bUv3dA, int bUv3dB, AX_ELEMENT* pzA, AX_ELEMENT* pzB, PairType eType, double dTol1,
                      double dTol2, int* pnInt, std::vector<double>* pvParam)
{
    // For PAIR_NEIGHBOURS, A must come right before B in the loop, because the contact is sought
    // at A's end and B's start. On return 0, *pnInt is -1 for an overlap with no parameters, 0 for
    // no crossing, or the number of parameter pairs in pvParam.
    const char* const acName = "st_CheckIntTwoUvc";
    if (pnInt == nullptr || pvParam == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    OverlapLevelScope zLevel;
    *pnInt = 0;
    pvParam->clear();
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    AX_ELEMENT* pzLoopA = nullptr;
    AX_ELEMENT* pzLoopB = nullptr;
    AX_ELEMENT* pzEdgeA = nullptr;
    AX_ELEMENT* pzEdgeB = nullptr;
    NW_CURVE* pzCurveA = nullptr;
    NW_CURVE* pzCurveB = nullptr;
    int iDirA = 0, iDirB = 0;
    if (st_GetUvcInfo(bUv3dA, pzA, &pzLoopA, &pzEdgeA, &pzCurveA, &iDirA) != 0 || pzCurveA == nullptr)
        return ax_Fail(acName, 11, "st_GetUvcInfo");
    if (st_GetUvcInfo(bUv3dB, pzB, &pzLoopB, &pzEdgeB, &pzCurveB, &iDirB) != 0 || pzCurveB == nullptr)
        return ax_Fail(acName, 12, "st_GetUvcInfo");
    // One loop means one face, which is why the surface of A alone serves for both curves below.
    if (pzLoopA != pzLoopB)
        return ax_Fail(acName, 13, "no common loop");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetUvcTSur(pzA, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(acName, 14, "ax_GetUvcTSur");
    NF_SURFACE* pzSurface = nullptr;
    int iU = 0, iV = 0;
    if (st_GetTSurInfo(pzTSur, &pzSurface, &iU, &iV) != 0)
        return ax_Fail(acName, 15, "st_GetTSurInfo");
    AX_ELEMENT* a[2] = {nullptr, nullptr};
    AX_ELEMENT* b[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdgeA, &a[0], &a[1]) != 0)
        return ax_Fail(acName, 16, "ax_GetEdgeVertices");
    if (ax_GetEdgeVertices(pzEdgeB, &b[0], &b[1]) != 0)
        return ax_Fail(acName, 17, "ax_GetEdgeVertices");

    // Afterwards A's 1: A touches B at its edge's end vertex; B's 1: B
    // touches A at its edge's start vertex.
    int iContactA = iDirA, iContactB = iDirB;
    // A leaves through a[1] when it runs with its edge (1), otherwise through a[0]. The direction
    // is overruled when just the opposite vertex lies on B: with a = (V1, V2), b = (V1, V3) and
    // direction 1, a[1] = V2 is not on B but a[0] = V1 is, so the contact becomes -1. If both or
    // neither are shared, the direction decides.
    if (iContactA == 1) {
        if (!st_HasVertex(a[1], b[0], b[1]) && st_HasVertex(a[0], b[0], b[1]))
            iContactA = -1;
    } else if (!st_HasVertex(a[0], b[0], b[1]) && st_HasVertex(a[1], b[0], b[1])) {
        iContactA = 1;
    }
    // The mirror case for B, which is entered at b[0] when it runs with its edge and at b[1] when
    // it does not.
    if (iContactB == 1) {
        if (!st_HasVertex(b[0], a[0], a[1]) && st_HasVertex(b[1], a[0], a[1]))
            iContactB = -1;
    } else if (!st_HasVertex(b[1], a[0], a[1]) && st_HasVertex(b[0], a[0], a[1])) {
        iContactB = 1;
    }

    // The loop uses one edge twice, as along a seam, so in space both curves coincide and an
    // intersection test would tell nothing. Their middles in the parameter plane decide: on
    // opposite sides of the seam they are separate, otherwise the curve runs back over itself and
    // counts as an overlap.
    if (pzEdgeA == pzEdgeB) {
        int bCrossing = 0;
        if (st_UvcIsCrossingSeam(adTol, pzSurface, iU, iV, pzA, pzB, END_MIDDLE, END_MIDDLE, &bCrossing) != 0)
            return ax_Fail(acName, 21, "st_UvcIsCrossingSeam");
        *pnInt = bCrossing ? 0 : -1;
        return 0;
    }
    // Tested in both orders, because a short curve can lie on a long one without the reverse being
    // true.
    int bOn = 0;
    if (gm_CheckOnNbs(adTol, dTol1, pzCurveA, pzCurveB, &bOn) != 0)
        return ax_Fail(acName, 23, "gm_CheckOnNbs");
    if (!bOn && gm_CheckOnNbs(adTol, dTol1, pzCurveB, pzCurveA, &bOn) != 0)
        return ax_Fail(acName, 24, "gm_CheckOnNbs");
    if (bOn) {
        *pnInt = -1;
        return 0;
    }

    ConnectionFlags zFlags = {{0, 0, 0, 0}};
    if (eType == PAIR_NEIGHBOURS) {
        // Flag 2 * i + j stands for end i of A meeting end j of B, with 0 the start and 1 the end.
        // Contacts 1 and 1 give i = 1, j = 0 and set flag 2: A's end meets B's start, the joint
        // the loop is expected to have.
        const int i = iContactA == 1 ? 1 : 0, j = iContactB == 1 ? 0 : 1;
        zFlags.aiFlag[2 * i + j] = 1;
    } else if (eType == PAIR_ONLY_TWO) {
        // Two curves forming the whole loop meet at both ends. With equal contacts they follow
        // each other, end to start twice (flags 2 and 1); with unequal ones start meets start and
        // end meets end (flags 0 and 3).
        if (iContactA == iContactB)
            zFlags.aiFlag[2] = zFlags.aiFlag[1] = 1;
        else
            zFlags.aiFlag[0] = zFlags.aiFlag[3] = 1;
    }
    // On a closed surface two ends can share a vertex in space and still lie a whole range apart
    // in the parameter plane. Such a meeting is flagged as a connection as well, so that it is not
    // taken for a crossing.
    if (st_IsClosed(iU) || st_IsClosed(iV))
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                if (a[i] == nullptr || a[i] != b[j] || zFlags.aiFlag[2 * i + j] != 0)
                    continue;
                int bCrossing = 0;
                // The indices i and j double as end selectors, since END_START is 0 and END_END is
                // 1.
                if (st_UvcIsCrossingSeam(adTol, pzSurface, iU, iV, pzA, pzB, i, j, &bCrossing) != 0)
                    return ax_Fail(acName, 31, "st_UvcIsCrossingSeam");
                if (bCrossing)
                    zFlags.aiFlag[2 * i + j] = 1;
            }
    // Just touching pairs can form the spike in question, and a saved level of 0 is left alone so
    // that the value cannot fall below 0.
    if (eType != PAIR_APART && zLevel.Saved() > 0) {
        const int aiAB[2] = {bUv3dA, bUv3dB}, aiBA[2] = {bUv3dB, bUv3dA};
        int bDecrease = 0;
        if (st_IsCase2DecreaseOverlapSwitch(aiAB, adTol, pzA, pzB, &bDecrease) != 0) {
            ax_Warn(acName, 0, "st_IsCase2DecreaseOverlapSwitch");
            bDecrease = 0;
        }
        // With two curves in the loop each is also the successor of the other, so the spike may
        // sit at the end of B; the flags are swapped along with the curves.
        if (!bDecrease && eType == PAIR_ONLY_TWO &&
            st_IsCase2DecreaseOverlapSwitch(aiBA, adTol, pzB, pzA, &bDecrease) != 0) {
            ax_Warn(acName, 0, "st_IsCase2DecreaseOverlapSwitch");
            bDecrease = 0;
        }
        if (bDecrease)
            gm_SetIntersectionMode(zLevel.Saved() - 1);
    }
    int32_t n = 0;
    double* adPairs = nullptr;
    const int iRc = gm_CheckIntersectionOf2Curves2(dTol1, dTol2, pzCurveA, pzCurveB, zFlags, 0, &n, &adPairs);
    // Each crossing is a parameter on A followed by one on B, so 3 crossings are 6 doubles. They
    // are copied before the array is freed, and iRc is examined after that, so the array is
    // released on failure too.
    if (iRc == 0 && n > 0 && adPairs != nullptr)
        pvParam->assign(adPairs, adPairs + 2 * n);
    if (adPairs != nullptr) {
        void* pv = adPairs;
        ts_free(&pv);
    }
    if (iRc != 0)
        return ax_Fail(acName, 41, "gm_CheckIntersectionOf2Curves2");
    *pnInt = static_cast<int>(pvParam->size() / 2);
    return 0;
}

// ---- The check ----

void st_SetErrorData(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int nInt, const double* adParam, AxUvcPairList* pzVecUvcPair,
                     AxIntNumList* pzVecIntNum, AxIntParamList* pzVecVecParam)
{
    // The pair and count lists grow together, but the parameter list gains an entry just for
    // positive counts. After counts of -1 and 2 it holds one entry, belonging to the second
    // record, so a reader needs a separate index for it.
    KXU_ASSERT(nInt != 0);
    pzVecUvcPair->emplace_back(pzA, pzB);
    pzVecIntNum->push_back(nInt);
    if (nInt > 0)
        pzVecVecParam->emplace_back(adParam, adParam + 2 * nInt);
}

// Writes through to the caller's lists, which it does not own, and counts the records of this run
// apart from whatever the lists held before.
class LoopCheck {
public:
    LoopCheck(AxUvcPairList* pzPairs, AxIntNumList* pzNums, AxIntParamList* pzParams, int* pbError)
        : m_pzPairs(pzPairs), m_pzNums(pzNums), m_pzParams(pzParams), m_pbError(pbError)
    {
    }

    // False once the record limit is reached.
    bool Record(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int nInt, const double* adParam)
    {
        st_SetErrorData(pzA, pzB, nInt, adParam, m_pzPairs, m_pzNums, m_pzParams);
        *m_pbError = 1;
        // The 10000th record is still stored; the false it returns tells the caller to stop
        // searching.
        return ++m_nRecord < RECORD_LIMIT;
    }
    size_t Count() const { return m_nRecord; }

private:
    AxUvcPairList* m_pzPairs;
    AxIntNumList* m_pzNums;
    AxIntParamList* m_pzParams;
    int* m_pbError;
    size_t m_nRecord = 0;
};

int st_CheckLoop(int fCheckWithUv3d, int bSingleMode, int bOmit, AX_ELEMENT* pzLoop, double dTol1, double dTol2,
                 AxUvcPairList* pzVecUvcPair, AxIntNumList* pzVecIntNum, AxIntParamList* pzVecVecParam, int* pbError)
{
    KXU_ASSERT(pzVecUvcPair != 0);
    KXU_ASSERT(pzVecIntNum != 0);
    KXU_ASSERT(pzVecVecParam != 0);
    KXU_ASSERT(pbError != 0);
    *pbError = 0;
    // Mode 0 alone uses the stored "no self-intersection" mark, which is looked up with both
    // tolerances. It is read before the UV curves are touched, so a marked loop costs nothing more
    // and stays unchanged.
    if (fCheckWithUv3d == 0) {
        int bMarked = 0;
        if (ax_LoopCheckedNoSelfIntIsMarked(pzLoop, dTol1, dTol2, &bMarked) != 0)
            ST_RAISE("ax_LoopCheckedNoSelfIntIsMarked");
        if (bMarked)
            return 0;
        const int iRc = st_CalculateUvcForClosedFaceWithIdCheck(&pzLoop);
        if (iRc == LOOP_GONE)
            return LOOP_GONE;
        if (iRc != 0)
            ST_RAISE("st_CalculateUvcForClosedFaceWithIdCheck");
    }
    // The lists may already hold records of other loops; these positions keep the omission step at
    // the end to the records of this one.
    const size_t iFirstRecord = pzVecIntNum->size(), iFirstParam = pzVecVecParam->size();

    int nUvc = 0;
    AxArray<AX_ELEMENT*> zUvc;
    // Degenerate curves are left out, so two curves on either side of one become neighbours by
    // index and are tested as such.
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, &zUvc.p) != 0)
        ST_RAISE("ax_GetAllNonDegenUvcInLoop");
    if (nUvc > 0 && zUvc.p == nullptr)
        ST_RAISE("ax_GetAllNonDegenUvcInLoop");
    std::vector<char> abUv3d(static_cast<size_t>(nUvc), 0);
    if (fCheckWithUv3d != 0) {
        int bInvalid = 0;
        if (st_CheckAllUvc(fCheckWithUv3d, nUvc, zUvc.p, abUv3d.data(), &bInvalid) != 0)
            ST_RAISE("st_CheckAllUvc");
        // One unusable 2D curve ends the check here: 0 is returned, *pbError stays 0 and nothing
        // is recorded.
        if (bInvalid)
            return 0;
    }
    LoopCheck zCheck(pzVecUvcPair, pzVecIntNum, pzVecVecParam, pbError);

    for (int i = 0; i < nUvc; ++i) {
        NW_CURVE* pzCurve = nullptr;
        if (st_GetUvcInfo(fCheckWithUv3d, zUvc.p[i], nullptr, nullptr, &pzCurve, nullptr) != 0 || pzCurve == nullptr)
            return ax_Fail(NAME, 31, "st_GetUvcInfo");
        int32_t n = 0;
        double* adPairs = nullptr;
        const int iRc = gm_IsSelfIntersectingCurve2(pzCurve, dTol1, bSingleMode, &n, &adPairs);
        std::vector<double> vParam;
        if (iRc == 0 && n > 0 && adPairs != nullptr)
            vParam.assign(adPairs, adPairs + 2 * n);
        if (adPairs != nullptr) {
            void* pv = adPairs;
            ts_free(&pv);
        }
        // A curve whose self test fails is skipped with a warning, so that the remaining curves
        // are still examined.
        if (iRc != 0) {
            ax_Warn(NAME, 0, "gm_IsSelfIntersectingCurve2");
            continue;
        }
        // A self-crossing is recorded with the same curve on both sides, its two parameters being
        // the two passes through the point. Reaching the limit returns at once, before the marking
        // and the omission step.
        if (!vParam.empty() && !zCheck.Record(zUvc.p[i], zUvc.p[i], static_cast<int>(vParam.size() / 2),
                                              vParam.data()))
            return 0;
    }

    std::vector<double> vParam;
    int nInt = 0;
    // Two curves meet at both ends, which the neighbour type with its single joint cannot express.
    // A single curve has no partner and is done after the self test.
    if (nUvc == 2) {
        if (st_CheckIntTwoUvc(abUv3d[0], abUv3d[1], zUvc.p[0], zUvc.p[1], PAIR_ONLY_TWO, dTol1, dTol2, &nInt,
                              &vParam) != 0)
            ST_RAISE("st_CheckIntTwoUvc");
        if (nInt != 0 && !zCheck.Record(zUvc.p[0], zUvc.p[1], nInt, vParam.data()))
            return 0;
    } else if (nUvc > 2) {
        std::vector<char> abIgnore(static_cast<size_t>(nUvc), 0);
        // The markers are read just when the calling process is not healing; otherwise the flags
        // stay 0 and all pairs are tested.
        if (!ax_IsCallingProcessHealing(ax_GetModel()))
            for (int i = 0; i < nUvc; ++i) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(zUvc.p[i], &pzEdge) != 0 || pzEdge == nullptr) {
                    ax_Warn(NAME, 0, "ax_GetUvcEdge");
                    // The flag stays 0, so a curve whose edge cannot be read is still tested.
                    continue;
                }
                abIgnore[i] = KelElementMarkerAttr::IsMarkedElement(pzEdge, ATTR_IGNORE_EDGE) ? 1 : 0;
            }
        for (int k = 0; k + 1 < nUvc; ++k)
            for (int l = k + 1; l < nUvc; ++l) {
                // Both edges must be marked; a marked edge is still tested against an unmarked
                // one.
                if (abIgnore[k] && abIgnore[l])
                    continue;
                // The last curve precedes the first one in the loop.
                const bool bWrap = k == 0 && l == nUvc - 1;
                // The closing pair is turned round so that A precedes B, as st_CheckIntTwoUvc
                // needs. With 4 curves, k = 0 and l = 3 become a = 3 and b = 0, and the pair is
                // recorded in that order.
                const int a = bWrap ? l : k, b = bWrap ? k : l;
                const PairType eType = l == k + 1 || bWrap ? PAIR_NEIGHBOURS : PAIR_APART;
                if (st_CheckIntTwoUvc(abUv3d[a], abUv3d[b], zUvc.p[a], zUvc.p[b], eType, dTol1, dTol2, &nInt,
                                      &vParam) != 0) {
                    ax_Warn(NAME, 0, "st_CheckIntTwoUvc");
                    continue;
                }
                if (nInt != 0 && !zCheck.Record(zUvc.p[a], zUvc.p[b], nInt, vParam.data()))
                    return 0;
            }
    }

    // The mark is set when nothing was recorded, and before the omission step, so a loop whose
    // records are all omitted afterwards is not marked and will be tested again.
    if (fCheckWithUv3d == 0 && zCheck.Count() == 0 && ax_SetLoopCheckedNoSelfInt(pzLoop, dTol1, dTol2) != 0)
        ST_RAISE("ax_SetLoopCheckedNoSelfInt");
    if (bOmit != 0)
        loopcheck::st_CheckAndOmitIntersectingPoint(fCheckWithUv3d, dTol1, pzLoop, pzVecUvcPair, pzVecIntNum,
                                                    pzVecVecParam, iFirstRecord, iFirstParam);
    return 0;
}

} // namespace

int ax_CheckLoopSelfIntersect(int fCheckWithUv3d, int bSingleMode, int bOmit, AX_ELEMENT* pzLoop, double dTol1,
                              double dTol2, AxUvcPairList* pzVecUvcPair, AxIntNumList* pzVecIntNum,
                              AxIntParamList* pzVecVecParam, int* pbError)
{
    return KXU_GUARD_RC(NAME, AX_RC_EXCEPTION, [&] {
        // Loop ids are given and looked up in the current body, which must be
        // the loop's own: another body's ids would clash with it.
        const vuq::KelKeepCurrentBody zKeep;
        _AX_BODY* pzBody = nullptr;
        // A null loop, or one whose body cannot be found, leaves the current body as it is; zKeep
        // restores the earlier one when the lambda ends.
        if (pzLoop != nullptr && ax_GetElementBody(pzLoop, &pzBody) == 0 && pzBody != nullptr)
            ax_SetCurrentBody(pzBody);
        return st_CheckLoop(fCheckWithUv3d, bSingleMode, bOmit, pzLoop, dTol1, dTol2, pzVecUvcPair, pzVecIntNum,
                            pzVecVecParam, pbError);
    });
}

// Returns the crossings as points, six doubles each: x, y, z on the first curve, then on the
// second. Overlaps have no single point and do not appear, so a count of 0 does not mean that the
// check found nothing. A vanished loop gives -1, other failures 99.
int ax_GetLoopSelfIntersectPoint(int fCheckWithUv3d, int bSingleMode, int bOmit, AX_ELEMENT* pzLoop, double dTol1,
                                 double dTol2, int* pnIntPoint, double** padIntPoint)
{
    const char* const acName = "ax_GetLoopSelfIntersectPoint";
    return KXU_GUARD_RC(acName, AX_RC_EXCEPTION, [&] {
        KXU_ASSERT(pnIntPoint != 0);
        KXU_ASSERT(padIntPoint != 0);
        *pnIntPoint = 0;
        *padIntPoint = nullptr;
        AxUvcPairList vPair;
        AxIntNumList vNum;
        AxIntParamList vParam;
        int bError = 0;
        const int iRc =
            ax_CheckLoopSelfIntersect(fCheckWithUv3d, bSingleMode, bOmit, pzLoop, dTol1, dTol2, &vPair, &vNum,
                                      &vParam, &bError);
        if (iRc == LOOP_GONE)
            return LOOP_GONE;
        if (iRc != 0)
            return ax_Fail(acName, AX_RC_EXCEPTION, NAME);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, AX_RC_EXCEPTION, "ax_GetTol");
        // The points, evaluated on the curves the crossings were found on.
        std::vector<double> vPoint;
        size_t iParam = 0;
        for (size_t i = 0; i < vNum.size(); ++i) {
            // An overlap has no entry in vParam, so iParam must stay put here; advancing it would
            // pair later records with the wrong parameters.
            if (vNum[i] < 0)
                continue;
            const std::vector<double>& v = vParam.at(iParam++);
            NW_CURVE* pzA = nullptr;
            NW_CURVE* pzB = nullptr;
            // The same mode as in the check is needed, because the parameters are valid on just
            // the curves they were found on.
            if (st_GetUvcInfo(fCheckWithUv3d, vPair[i].first, nullptr, nullptr, &pzA, nullptr) != 0 ||
                st_GetUvcInfo(fCheckWithUv3d, vPair[i].second, nullptr, nullptr, &pzB, nullptr) != 0 ||
                pzA == nullptr || pzB == nullptr)
                return ax_Fail(acName, AX_RC_EXCEPTION, "st_GetUvcInfo");
            // A pair of 0.2 and 0.8 is evaluated at 0.2 on the first curve and at 0.8 on the
            // second. The two points agree merely to within the tolerance of the test, which is
            // why both are returned.
            for (size_t k = 0; k + 1 < v.size(); k += 2) {
                double adPA[3], adPB[3];
                if (ax_gtptvc(adTol, 0, v[k], pzA, adPA, nullptr, nullptr) != 0 ||
                    ax_gtptvc(adTol, 0, v[k + 1], pzB, adPB, nullptr, nullptr) != 0)
                    return ax_Fail(acName, AX_RC_EXCEPTION, "ax_gtptvc");
                vPoint.insert(vPoint.end(), adPA, adPA + 3);
                vPoint.insert(vPoint.end(), adPB, adPB + 3);
            }
        }
        if (vPoint.empty())
            return 0;
        void* pvOut = nullptr;
        // The array passes to the caller, who must release it. The outputs are set after it has
        // been filled, so a failure up to here leaves a count of 0 and a null pointer; 12 doubles
        // give a count of 2.
        if (ax_calloc(vPoint.size(), sizeof(double), &pvOut) != 0 || pvOut == nullptr)
            return ax_Fail(acName, AX_RC_EXCEPTION, "ax_calloc");
        double* adOut = static_cast<double*>(pvOut);
        std::copy(vPoint.begin(), vPoint.end(), adOut);
        *padIntPoint = adOut;
        *pnIntPoint = static_cast<int>(vPoint.size() / 6);
        return 0;
    });
}

// Gives each loop a fresh id and returns the ids in the order of the loops, in an array the caller
// must release. No loops is a success with a null array.
int ax_SetLoopsMaxIndex(int nLoop, AX_ELEMENT** apzLoop, int** ppiId)
{
    const char* const acName = "ax_SetLoopsMaxIndex";
    return KXU_GUARD_RC(acName, AX_RC_EXCEPTION, [&] {
        if (ppiId == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppiId = nullptr;
        if (nLoop < 0)
            return ax_Fail(acName, 2, "The number of loops is negative");
        if (nLoop == 0)
            return 0;
        if (apzLoop == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AxArray<int> zId;
        void* pv = nullptr;
        if (ax_calloc(static_cast<size_t>(nLoop), sizeof(int), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 3, "ax_calloc");
        zId.p = static_cast<int*>(pv);
        // The maximum is asked for again for each loop, so the ids rise: from 57, three loops get
        // 58, 59 and 60. If one fails, the loops before it keep their new ids although no array is
        // returned.
        for (int i = 0; i < nLoop; ++i)
            if (st_SetLoopIdMax(apzLoop[i], &zId.p[i]) != 0)
                return ax_Fail(acName, 11, "st_SetLoopIdMax");
        *ppiId = zId.p;
        // Ownership has passed to the caller; without this, zId would free the array on leaving.
        zId.p = nullptr;
        return 0;
    });
}
