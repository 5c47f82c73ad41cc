/*
 * Removes a short edge by merging its two end vertices, and heals edges that no longer lie on
 * their faces afterwards. st_CheckOneEdge is the entry for one edge and branches on the option's
 * mode. The extended mode first proves that another edge can take over the short edge's course,
 * then picks the vertex to keep; the other modes go straight to the deletion. Both ways note the
 * ids of the faces at the vertices before the removal, so that healing can be confined to faces
 * that are new at the surviving vertex. Ids are used because element pointers may be dead after
 * the removal.
 */
#include "vuq_cleaner/healing_driver/short_edges/st_CheckAndConnectShortEdgeExtended.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/query/curve/ax_clcvln.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveSurfMaxGap3_opt.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/bad_edge/hl_IsBadEdge2.h"
#include "vuq_heal/primitives/edge_repair/hl_RecoverGapByExtention4.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_shell_check/st_FindElementById.h"
#include "vuq_topology/illegal_face/ax_DeleteOneShortEdge.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_vertex/pt_CheckVertexSurfaceGap.h"
#include "vuq_vertex/pt_ctnfac.h"

#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double DEG_TO_RAD = PI / 180.0;

// For curves that a call has returned as new. The curves from EdgeNurbs belong to their edges and
// must not be put into a CurvePtr.
struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

double Norm(const double* a)
{
    return std::sqrt(Dot(a, a));
}

// The angle between two vectors in radians; false when one of them is
// shorter than the vector tolerance.
bool AngleBetween(double dVecTol, const double* a, const double* b, double* pdAngle)
{
    // The clamp below keeps rounding, such as a cosine of 1.0000000000000002, from turning acos
    // into a NaN. On false *pdAngle stays as the caller set it.
    const double na = Norm(a), nb = Norm(b);
    if (na <= dVecTol || nb <= dVecTol)
        return false;
    *pdAngle = std::acos(std::clamp(Dot(a, b) / (na * nb), -1.0, 1.0));
    return true;
}

// False means a failed look-up, not a regular edge; the answer itself is in *pbDegen, which is set
// only on true.
bool IsDegenerateEdge(AX_ELEMENT* pzEdge, int* pbDegen)
{
    AX_ELEMENT* pzCurve = nullptr;
    int iFlag = 0;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr || ax_GetCurveDegenFlag(pzCurve, &iFlag) != 0)
        return false;
    *pbDegen = iFlag == 1;
    return true;
}

// The NURBS form of an edge's curve (owned by the edge).
NW_CURVE* EdgeNurbs(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0)
        return nullptr;
    return pz;
}

} // namespace

// Gives the ids of the faces at a vertex, without duplicates and in the order in which pt_ctnfac2
// first lists them. With no face the count is 0 and the list null, which is still success. A
// non-empty list is allocated with ax_calloc and passes to the caller, who holds it in a
// KutAxBlock here.
int st_CollectLinkedFaces(AX_ELEMENT* pzVertex, int* pnFace, int32_t** ppiFaceId)
{
    static const char* const acName = "st_CollectLinkedFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzVertex == nullptr || pnFace == nullptr || ppiFaceId == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pnFace = 0;
        *ppiFaceId = nullptr;
        int nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFaces;
        if (pt_ctnfac2(pzVertex, 0, &nFace, zFaces.Out()) != 0)
            return ax_Fail(acName, 2, "pt_ctnfac2");
        std::vector<int32_t> vId;
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            if (ax_getidx(zFaces[i], &iId) != 0)
                return ax_Fail(acName, 3, "ax_getidx");
            // A face listed more than once at the vertex is kept once, and ids that are not
            // positive are dropped.
            if (iId > 0 && std::find(vId.begin(), vId.end(), iId) == vId.end())
                vId.push_back(iId);
        }
        if (vId.empty())
            return 0;
        void* pv = nullptr;
        if (ax_calloc(vId.size(), sizeof(int32_t), &pv) != 0 || pv == nullptr)
            return ax_Fail(acName, 4, "ax_calloc");
        auto* pi = static_cast<int32_t*>(pv);
        std::copy(vId.begin(), vId.end(), pi);
        *pnFace = static_cast<int>(vId.size());
        *ppiFaceId = pi;
        return 0;
    });
}

// Orders the edge's two end vertices by how many edges meet there, fewest first, and reports for
// each which end of the edge it is. The order matters to st_CheckConnectabilityExtended, which
// tries the first vertex first and lets it go if it can, so the vertex with fewer edges to
// rearrange is preferred.
int st_GetVerticesInAscendingOrderOfEdgeNumber(AX_ELEMENT* pzEdge, AX_ELEMENT* apzVertex[2], int aiTerminal[2])
{
    static const char* const acName = "st_GetVerticesInAscendingOrderOfEdgeNumber";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzEdge == nullptr || apzVertex == nullptr || aiTerminal == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* apz[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(pzEdge, &apz[0], &apz[1]) != 0 || apz[0] == nullptr || apz[1] == nullptr)
            return ax_Fail(acName, 2, "ax_GetEdgeVertices");
        int an[2] = {0, 0};
        for (int i = 0; i < 2; ++i)
            if (ax_GetVertexAllEdge2(apz[i], &an[i], nullptr, nullptr) != 0)
                return ax_Fail(acName, 3 + i, "ax_GetVertexAllEdge2");
        // With 2 edges at the start and 4 at the end the start vertex comes first; with 3 at both,
        // the strict comparison puts the end vertex first.
        const bool bStartFirst = an[0] < an[1];
        apzVertex[0] = bStartFirst ? apz[0] : apz[1];
        aiTerminal[0] = bStartFirst ? ST_TERMINAL_START : ST_TERMINAL_END;
        apzVertex[1] = bStartFirst ? apz[1] : apz[0];
        aiTerminal[1] = bStartFirst ? ST_TERMINAL_END : ST_TERMINAL_START;
        return 0;
    });
}

// Decides whether pzVertex may vanish into pzOtherVertex. One other edge at pzVertex must be able
// to take over the short edge's course, either because it continues it smoothly or because its
// curve, refitted to the other vertex, covers the short one. The remaining edges must then not lie
// between surfaces that meet at too sharp an angle for a shift by the short edge's length. A
// result of 0 with *pbConnectable 0 is a plain refusal, not an error.
int st_CheckConnectabilityExtendedAtOneVtx(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* pzVertex,
                                           int iTerminal, AX_ELEMENT* pzOtherVertex, int* pbConnectable)
{
    static const char* const acName = "st_CheckConnectabilityExtendedAtOneVtx";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzEdge == nullptr || pzVertex == nullptr || pzOtherVertex == nullptr ||
            pbConnectable == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbConnectable = 0;
        double d0 = 0.0, dAngleDeg = 0.0;
        if (ax_GetTolByIndex(0, &d0) != 0)
            return ax_Fail(acName, 1, "ax_GetTolByIndex");
        if (ax_GetTolByIndex(3, &dAngleDeg) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        const double dAngle = dAngleDeg * DEG_TO_RAD;
        double adP[3];
        if (ax_GetVertexGeometry(pzOtherVertex, adP) != 0)
            return ax_Fail(acName, 3, "ax_GetVertexGeometry");
        int nUse = 0;
        KutAxBlock<AX_ELEMENT*> zEdges;
        KutAxBlock<int> zConn;
        if (ax_GetVertexAllEdge2(pzVertex, &nUse, zEdges.Out(), zConn.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetVertexAllEdge2");
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeCurve");
        NW_CURVE* pzShort = EdgeNurbs(pzEdge);
        if (pzShort == nullptr)
            return ax_Fail(acName, 13, "ax_GetEdgeGeometryPtr");
        double dLength = 0.0;
        if (ax_clcvln(pzCurve, &dLength) != 0)
            return ax_Fail(acName, 14, "ax_clcvln");

        double adS[3], adE[3], adDS[3], adDE[3];
        if (gm_GetNbcTerminals(adTol, pzShort, 1, adS, adE, adDS, adDE) != 0)
            return ax_Fail(acName, 15, "gm_GetNbcTerminals");
        // The direction in which the short edge would run on beyond the vertex. The other edges'
        // tangents below point away from the vertex, so an angle of 0 means a smooth continuation:
        // for a short edge ending here along +x, an edge leaving along +x gives 0 and one leaving
        // along -x gives pi.
        double adT0[3];
        for (int k = 0; k < 3; ++k)
            adT0[k] = iTerminal == ST_TERMINAL_START ? -adDS[k] : adDE[k];

        // The other edges at V, their angles to the short edge's direction.
        std::vector<AX_ELEMENT*> vOther;
        std::vector<double> vAngle;
        for (int i = 0; i < nUse; ++i) {
            AX_ELEMENT* pzE = zEdges[i];
            if (pzE == pzEdge)
                continue;
            NW_CURVE* pzN = EdgeNurbs(pzE);
            if (pzN == nullptr)
                return ax_Fail(acName, 21, "ax_GetEdgeGeometryPtr");
            const int iConn = zConn[i];
            if (iConn != ST_TERMINAL_START && iConn != ST_TERMINAL_END)
                return ax_Fail(acName, 22, "connection code");
            double a[3], b[3], da[3], db[3];
            if (gm_GetNbcTerminals(adTol, pzN, 1, a, b, da, db) != 0)
                return ax_Fail(acName, 23, "gm_GetNbcTerminals");
            double adT[3];
            for (int k = 0; k < 3; ++k)
                adT[k] = iConn == ST_TERMINAL_START ? da[k] : -db[k];
            double dA = PI;
            // A tangent no longer than the vector tolerance has no usable direction, so the whole
            // check fails with 24 instead of ranking that edge.
            if (!AngleBetween(adTol[1], adT0, adT, &dA))
                return ax_Fail(acName, 24, "hxVecRad");
            vOther.push_back(pzE);
            vAngle.push_back(dA);
        }
        if (vOther.empty())
            return 0;
        size_t iBest = 0;
        int nSmooth = 0;
        // Finds the edge with the smallest angle, the first one on a tie, and counts how many are
        // within the angle tolerance.
        for (size_t i = 0; i < vAngle.size(); ++i) {
            if (std::fabs(vAngle[i]) < std::fabs(vAngle[iBest]))
                iBest = i;
            if (std::fabs(vAngle[i]) < dAngle)
                ++nSmooth;
        }
        // With two or more smooth continuations there is no single edge to take over the short
        // one, so the vertex is refused.
        if (nSmooth >= 2)
            return 0;

        AX_ELEMENT* pzCandidate = nullptr;
        if (std::fabs(vAngle[iBest]) < dAngle) {
            pzCandidate = vOther[iBest];
        } else {
            // The trial runs on a new curve: the edge itself is never moved.
            int iConn = 0;
            for (int i = 0; i < nUse; ++i)
                if (zEdges[i] == vOther[iBest])
                    iConn = zConn[i];
            NW_CURVE* pzMoved = nullptr;
            // Only the end that sits at the vanishing vertex is fitted to the other vertex's
            // position; the null pointer stands for the end that is not to be fitted.
            if (ax_ftcvvx(adTol, EdgeNurbs(vOther[iBest]), iConn == ST_TERMINAL_START ? adP : nullptr,
                          iConn == ST_TERMINAL_END ? adP : nullptr, &pzMoved) != 0 ||
                pzMoved == nullptr)
                return ax_Fail(acName, 31, "ax_ftcvvx");
            CurvePtr zMoved(pzMoved);
            // The short curve has to lie on the refitted curve within model tolerance 0; otherwise
            // the merge would change the shape along the short edge.
            int bOn = 0;
            if (gm_CheckOnNbs(adTol, d0, pzShort, zMoved.get(), &bOn) != 0)
                return ax_Fail(acName, 32, "gm_CheckOnNbs");
            if (!bOn)
                return 0;
            pzCandidate = vOther[iBest];
        }

        // The candidate is left out because it only grows along the short edge, while the other
        // edges have their end moved to the other vertex.
        for (AX_ELEMENT* pzE : vOther) {
            if (pzE == pzCandidate)
                continue;
            double dMin = 0.0, dMax = 0.0, dMinPrm = 0.0, dMaxPrm = 0.0;
            double adMinRec[16] = {}, adMaxRec[16] = {};
            const int iRc = ax_CheckAngleBetweenSurfaces2(adTol, dAngleDeg, pzE, &dMin, &dMinPrm, adMinRec, &dMax,
                                                          &dMaxPrm, adMaxRec);
            // A negative code means no angle to judge by for this edge; it is cleared and does not
            // stand in the way of the merge.
            if (iRc < 0) {
                ax_ErrorClear(acName, iRc, "ax_CheckAngleBetweenSurfaces2", __FILE__, __LINE__);
                continue;
            }
            if (iRc > 0)
                return ax_Fail(acName, 41, "ax_CheckAngleBetweenSurfaces2");
            // The sine of the angle times the short edge's length estimates how far the moved edge
            // end leaves a surface. At 30 degrees and a length of 0.1 that is 0.05, which is
            // refused against a third tolerance of 0.01. nUse includes the short edge itself, so
            // with three edges or fewer at the vertex this test refuses nothing.
            if (dMax > dAngle && std::sin(dMax) * dLength > adTol[2] && nUse > 3)
                return 0;
        }
        *pbConnectable = 1;
        return 0;
    });
}

// Tries the two vertices in the order given and stops at the first that may vanish. The results
// are indices into apzVertex, always 0 and 1 or 1 and 0; both stay -1 when neither vertex can go.
int st_CheckConnectabilityExtended(const double adTol[3], AX_ELEMENT* pzEdge, AX_ELEMENT* apzVertex[2],
                                   int aiTerminal[2], int* piGone, int* piKept)
{
    static const char* const acName = "st_CheckConnectabilityExtended";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (apzVertex == nullptr || aiTerminal == nullptr || piGone == nullptr || piKept == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *piGone = *piKept = -1;
        for (int i = 0; i < 2; ++i) {
            int bConnectable = 0;
            if (st_CheckConnectabilityExtendedAtOneVtx(adTol, pzEdge, apzVertex[i], aiTerminal[i], apzVertex[1 - i],
                                                       &bConnectable) != 0)
                return ax_Fail(acName, 10 + i, "st_CheckConnectabilityExtendedAtOneVtx");
            if (bConnectable) {
                *piGone = i;
                *piKept = 1 - i;
                return 0;
            }
        }
        return 0;
    });
}

// Gives the unit tangent of a UV curve's edge at one end of the UV curve, pointing from that end
// into the edge. iTerminal counts along the UV curve, 0 for its start and 1 for its end, so the
// direction flag is needed to find the matching end of the edge curve. A tangent too short to
// normalise gives 31.
int st_GetVectorAtTerminal(const double adTol[3], AX_ELEMENT* pzUvc, int iTerminal, double adVector[3])
{
    static const char* const acName = "st_GetVectorAtTerminal";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzUvc == nullptr || adVector == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 11, "ax_GetUvcEdge");
        NW_CURVE* pzCurve = EdgeNurbs(pzEdge);
        if (pzCurve == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0 || iDir == 0)
            return ax_Fail(acName, 21, "ax_GetUvcDirectionFlag");
        double adS[3], adE[3], adDS[3], adDE[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 1, adS, adE, adDS, adDE) != 0)
            return ax_Fail(acName, 22, "gm_GetNbcTerminals");
        // A UV curve that runs against its edge starts at the edge's end: terminal 0 with a
        // negative flag therefore takes the reversed end tangent, which points back into the edge.
        const bool bStart = (iTerminal == 0 && iDir > 0) || (iTerminal == 1 && iDir < 0);
        for (int k = 0; k < 3; ++k)
            adVector[k] = bStart ? adDS[k] : -adDE[k];
        const double n = Norm(adVector);
        if (n <= adTol[1])
            return ax_Fail(acName, 31, "hxVecUnt");
        for (int k = 0; k < 3; ++k)
            adVector[k] /= n;
        return 0;
    });
}

// Looks for narrow wedges that would be left touching at one vertex if the short edge went. For
// each UV curve of the edge it compares the loop neighbours on both sides; if they run nearly
// parallel, it looks at the faces across those neighbours for another narrow angle at the same
// vertex. One such pair is enough for *pbRisk 1. Degenerate edges and edges without one or two UV
// curves carry no risk here.
int st_CheckRiskForEdgesAcuteCon(const double adTol[3], AX_ELEMENT* pzEdge, int* pbRisk)
{
    static const char* const acName = "st_CheckRiskForEdgesAcuteCon";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pbRisk == nullptr || adTol == nullptr || pzEdge == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pbRisk = 0;
        double dAngleDeg = 0.0;
        if (ax_GetTolByIndex(3, &dAngleDeg) != 0)
            return ax_Fail(acName, 5, "ax_GetTolByIndex");
        // In degrees, like the angles from AngleDeg: an angle tolerance of 10 gives a limit of 15.
        const double dLimit = 1.5 * dAngleDeg;
        int bDegen = 0;
        if (!IsDegenerateEdge(pzEdge, &bDegen))
            return ax_Fail(acName, 10, "ax_GetCurveDegenFlag");
        if (bDegen)
            return 0;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvcs;
        if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvcs.Out()) != 0)
            return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
        if (nUvc < 1 || nUvc > 2)
            return 0;
        // The start value of pi stays when a vector has no direction, so such a pair counts as 180
        // degrees apart and not as parallel.
        auto AngleDeg = [&](const double* a, const double* b) {
            double d = PI;
            AngleBetween(adTol[1], a, b, &d);
            return std::fabs(d) / DEG_TO_RAD;
        };
        // A missing tangent is cleared from the error stack and makes the caller pass over this UV
        // curve; it does not fail the check.
        auto Vector = [&](AX_ELEMENT* pzU, int iTerminal, double* adV) {
            if (st_GetVectorAtTerminal(adTol, pzU, iTerminal, adV) == 0)
                return true;
            ax_ErrorClear(acName, 0, "st_GetVectorAtTerminal", __FILE__, __LINE__);
            return false;
        };
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzU = zUvcs[i];
            AX_ELEMENT *pzN = nullptr, *pzR = nullptr;
            if (ax_GetNonDegenUvcNextInLoop(pzU, &pzN) != 0)
                return ax_Fail(acName, 21, "ax_GetNonDegenUvcNextInLoop");
            if (ax_GetNonDegenUvcPrevInLoop(pzU, &pzR) != 0)
                return ax_Fail(acName, 22, "ax_GetNonDegenUvcPrevInLoop");
            // Without two neighbours other than the UV curve itself there is no pair of edges to
            // compare.
            if (pzN == nullptr || pzR == nullptr || pzN == pzU || pzR == pzU)
                continue;
            // Both vectors point away from the short edge, the next curve's from its start and the
            // previous one's from its end. A small angle between them means that the face narrows
            // to a strip whose end is the short edge.
            double adVN[3], adVR[3];
            if (!Vector(pzN, 0, adVN) || !Vector(pzR, 1, adVR))
                continue;
            if (AngleDeg(adVN, adVR) > dLimit)
                continue;
            // The loop folds back at the short edge: look across N's edge.
            AX_ELEMENT *pzN1 = nullptr, *pzN2 = nullptr;
            if (ax_GetUvcNextInEdge(pzN, &pzN1) != 0)
                return ax_Fail(acName, 31, "ax_GetUvcNextInEdge");
            if (ax_GetUvcPrevInEdge(pzN, &pzN2) != 0)
                return ax_Fail(acName, 32, "ax_GetUvcPrevInEdge");
            // The next and the previous UV curve on the edge are the same, and not the curve
            // itself, only when the edge has exactly two uses; on a free or a non-manifold edge
            // there is no single face across.
            if (pzN1 == pzN || pzN1 != pzN2)
                continue;
            AX_ELEMENT* pzN3 = nullptr;
            // Across the edge the opposite UV curve normally runs the other way and ends where N
            // starts, so the curve after it starts at the same vertex. Its angle to N is the
            // corner angle of the neighbouring face there.
            if (ax_GetNonDegenUvcNextInLoop(pzN1, &pzN3) != 0)
                return ax_Fail(acName, 33, "ax_GetNonDegenUvcNextInLoop");
            double adVN2[3];
            if (pzN3 == nullptr || !Vector(pzN3, 0, adVN2))
                continue;
            if (AngleDeg(adVN, adVN2) < dLimit) {
                *pbRisk = 1;
                return 0;
            }
            // The same look across the previous curve, mirrored: R ends at the short edge, so the
            // predecessor of its opposite curve and terminal 1 are used.
            AX_ELEMENT *pzR1 = nullptr, *pzR2 = nullptr;
            if (ax_GetUvcNextInEdge(pzR, &pzR1) != 0)
                return ax_Fail(acName, 41, "ax_GetUvcNextInEdge");
            if (ax_GetUvcPrevInEdge(pzR, &pzR2) != 0)
                return ax_Fail(acName, 42, "ax_GetUvcPrevInEdge");
            if (pzR1 == pzR || pzR1 != pzR2)
                continue;
            AX_ELEMENT* pzR3 = nullptr;
            if (ax_GetNonDegenUvcPrevInLoop(pzR1, &pzR3) != 0)
                return ax_Fail(acName, 43, "ax_GetNonDegenUvcPrevInLoop");
            double adVR2[3];
            if (pzR3 == nullptr || !Vector(pzR3, 1, adVR2))
                continue;
            if (AngleDeg(adVR, adVR2) < dLimit) {
                *pbRisk = 1;
                return 0;
            }
        }
        return 0;
    });
}

// Repairs the edges of a face's outer loop that touch the vertex and are bad at dTol, by extending
// geometry until the gap is closed or stops shrinking. Edges of inner loops and edges away from
// the vertex are left alone. A recovery that fails is logged and ends the work on that edge only;
// look-ups that fail end the call with their code.
int st_HealEdgeInFaceByExtension(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex)
{
    static const char* const acName = "st_HealEdgeInFaceByExtension";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (adTol == nullptr || pzFace == nullptr || pzVertex == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceFirstOuterLoop");
        if (pzLoop == nullptr)
            return 0;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvcs;
        if (ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, zUvcs.Out()) != 0)
            return ax_Fail(acName, 12, "ax_GetAllNonDegenUvcInLoop");
        // The bad edges are collected by id before any repair, because a repair may replace or
        // delete elements and leave pointers dangling. An edge that the loop uses twice is listed
        // twice; its second turn measures the gap afresh.
        std::vector<int32_t> vBad;
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zUvcs[i], &pzEdge) != 0 || pzEdge == nullptr)
                return ax_Fail(acName, 21, "ax_GetUvcEdge");
            AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzS, &pzE) != 0)
                return ax_Fail(acName, 22, "ax_GetEdgeVertices");
            if (pzS != pzVertex && pzE != pzVertex)
                continue;
            int bBad = 0;
            if (hl_IsBadEdge2(adTol, dTol, pzEdge, &bBad) != 0)
                return ax_Fail(acName, 23, "hl_IsBadEdge2");
            int32_t iId = 0;
            if (bBad) {
                if (ax_getidx(pzEdge, &iId) != 0)
                    return ax_Fail(acName, 24, "ax_getidx");
                vBad.push_back(iId);
            }
        }
        if (vBad.empty())
            return 0;
        int32_t iFaceId = 0;
        if (ax_getidx(pzFace, &iFaceId) != 0)
            return ax_Fail(acName, 25, "ax_getidx");
        const bool bExtendSurf = st_RepairSwitch(AX_SW_EXTEND_SURF) != 0;
        // With the surface-extension switch on there is one attempt per edge, otherwise up to
        // seven, each starting from the geometry the last one left.
        const int nAttempt = bExtendSurf ? 1 : 7;
        for (int32_t iEdgeId : vBad) {
            double dPrevGap = -1.0;
            for (int iAttempt = 0; iAttempt < nAttempt; ++iAttempt) {
                // Edge and face are looked up again in every attempt. An edge that has gone is
                // passed over, while a missing face ends the healing with 0, since the other edges
                // were to be fitted to it.
                AX_ELEMENT* pzEdge = st_FindEdge(iEdgeId);
                if (pzEdge == nullptr)
                    continue;
                AX_ELEMENT* pzF = st_FindFace(iFaceId);
                if (pzF == nullptr) {
                    ax_ErrorClear(acName, 0, "face is deleted", __FILE__, __LINE__);
                    return 0;
                }
                NF_SURFACE* pzSurf = nullptr;
                if (ax_GetFaceSurfGeometryPtr(pzF, &pzSurf) != 0 || pzSurf == nullptr)
                    return ax_Fail(acName, 30, "ax_GetFaceSurfGeometryPtr");
                NW_CURVE* pzCurve = EdgeNurbs(pzEdge);
                if (pzCurve == nullptr)
                    return ax_Fail(acName, 31, "ax_GetEdgeGeometryPtr");
                double dGap = 0.0;
                if (gm_CheckCurveSurfMaxGap3(adTol, dTol, -1.0, pzCurve, pzSurf, nullptr, 0, &dGap, nullptr,
                                             nullptr, nullptr) != 0)
                    return ax_Fail(acName, 32, "gm_CheckCurveSurfMaxGap3");
                if (dGap <= dTol) {
                    // The curve lies on the surface; a vertex may still not.
                    int nUvc = 0;
                    KutAxBlock<AX_ELEMENT*> zUvcs;
                    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvcs.Out()) != 0)
                        return ax_Fail(acName, 33, "ax_GetEdgeAllUvc");
                    AX_ELEMENT* pzOnFace = nullptr;
                    // Takes the first UV curve of the edge that lies on this face; a curve whose
                    // face cannot be read is passed over.
                    for (int i = 0; i < nUvc && pzOnFace == nullptr; ++i) {
                        AX_ELEMENT* pzUF = nullptr;
                        if (ax_GetUvcFace(zUvcs[i], &pzUF) == 0 && pzUF == pzF)
                            pzOnFace = zUvcs[i];
                    }
                    if (pzOnFace != nullptr) {
                        for (int iEnd : {AX_UVC_START_VERTEX, AX_UVC_END_VERTEX}) {
                            double adUv[2], dVtxGap = 0.0;
                            if (ax_GetUvcVtxPrm(pzOnFace, iEnd, adUv, &dVtxGap) != 0)
                                return ax_Fail(acName, iEnd == AX_UVC_START_VERTEX ? 34 : 35, "ax_GetUvcVtxPrm");
                            // The first end whose vertex is too far off supplies the gap, so that
                            // the edge still counts as needing repair although its curve fits the
                            // surface.
                            if (dVtxGap > dTol) {
                                dGap = dVtxGap;
                                break;
                            }
                        }
                    }
                }
                // Another attempt needs a gap above dTol and, after the first, progress of more
                // than a twentieth of dTol. With dTol 0.005 the step is 0.00025: after a gap of
                // 0.020, one of 0.019 goes on and one of 0.0199 stops.
                if (!(dGap > dTol && (iAttempt == 0 || dGap < dPrevGap - dTol / 20.0)))
                    break;
                int iOutcome = HL_GAP_NOT_APPLICABLE;
                const int iRc = hl_RecoverGapByExtention4(adTol, -1.0, pzEdge, bExtendSurf ? 0 : 1, 1,
                                                          st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING),
                                                          ax_GetFlagToKeepFullBndFaceForFitSurfToBndEdge(ax_GetModel()),
                                                          &iOutcome);
                // Only positive codes are logged, but every non-zero code, and every outcome other
                // than a recovered gap, ends the attempts for this edge.
                if (iRc > 0)
                    ax_ErrorClear(acName, iRc, "hl_RecoverGapByExtention4", __FILE__, __LINE__);
                if (iRc != 0 || iOutcome != HL_GAP_RECOVERED)
                    break;
                dPrevGap = dGap;
            }
        }
        return 0;
    });
}

// Heals the faces that are at the vertex now but are not in the old list, which has to be taken
// before the edge is removed. Those faces came over from the vanished vertex, so their edge ends
// are the ones that were moved. A face that fails to heal is cleared from the error stack and the
// next one is tried.
int st_HealByExtentionForVertex(const double adTol[3], double dTol, AX_ELEMENT* pzVertex, int nOldFace,
                                const int32_t* piOldFaceId)
{
    static const char* const acName = "st_HealByExtentionForVertex";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nFace = 0;
        KutAxBlock<int32_t> zIds;
        if (st_CollectLinkedFaces(pzVertex, &nFace, zIds.Out()) != 0)
            return ax_Fail(acName, 21, "st_CollectLinkedFaces");
        // A null list gives an empty set, and then every face at the vertex is treated as new.
        const std::set<int32_t> sOld(piOldFaceId, piOldFaceId + (piOldFaceId != nullptr ? nOldFace : 0));
        for (int i = 0; i < nFace; ++i) {
            if (sOld.count(zIds[i]) != 0)
                continue;
            AX_ELEMENT* pzFace = st_FindFace(zIds[i]);
            // Healing an earlier face may have removed this one; the loop then ends and the faces
            // after it are not healed.
            if (pzFace == nullptr) {
                ax_ErrorClear(acName, 0, "face not found", __FILE__, __LINE__);
                break;
            }
            if (const int iRc = st_HealEdgeInFaceByExtension(adTol, dTol, pzFace, pzVertex))
                ax_ErrorClear(acName, iRc, "st_HealEdgeInFaceByExtension", __FILE__, __LINE__);
        }
        return 0;
    });
}

// Works from ids noted before the deletion, since the edge and one of its vertices may no longer
// exist. If the edge can still be found, nothing was removed and there is nothing to heal. The
// face lists are indexed like the vertices, so the survivor is compared with the faces it had
// itself.
int st_HealByExtentionAfterDeletingEdge(int32_t iEdgeId, const int32_t aiVertexId[2], const int anFace[2],
                                        int32_t* const apiFaceId[2])
{
    static const char* const acName = "st_HealByExtentionAfterDeletingEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (aiVertexId == nullptr || anFace == nullptr || apiFaceId == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (st_FindEdge(iEdgeId) != nullptr)
            return 0;
        AX_ELEMENT* apzV[2] = {st_FindById(aiVertexId[0], ax_ckvxid), st_FindById(aiVertexId[1], ax_ckvxid)};
        const bool abLive[2] = {apzV[0] != nullptr, apzV[1] != nullptr};
        // Exactly one vertex has to be left. If only the second of the two ids is found, i is 1
        // and the second face list is the old one; with both or neither alive there is no merged
        // vertex to heal.
        if (abLive[0] == abLive[1])
            return 0;
        const int i = abLive[0] ? 0 : 1;
        double adTol[3], d0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 11, "ax_GetTol");
        if (ax_GetTolByIndex(0, &d0) != 0)
            return ax_Fail(acName, 12, "ax_GetTolByIndex");
        // Half of model tolerance 0 is the healing limit: with 0.01, gaps above 0.005 are worked
        // on.
        if (st_HealByExtentionForVertex(adTol, 0.5 * d0, apzV[i], anFace[i], apiFaceId[i]) != 0)
            return ax_Fail(acName, 22, "st_HealByExtentionForVertex");
        return 0;
    });
}

// Removes the edge only if it is short, one of its vertices may vanish and, under the conversion
// flag, no acute wedges would result; each refusal returns 0 with the edge untouched. The model's
// flag to extend surfaces then decides between a plain merge and one that names the vertex to keep
// and heals the faces new to it.
int st_CheckAndConnectShortEdgeExtended(AX_ELEMENT* pzEdge, AX_SHORT_CURVE_OPTION* pzOption)
{
    static const char* const acName = "st_CheckAndConnectShortEdgeExtended";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzEdge == nullptr || pzOption == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        _AX_MODEL* pzModel = ax_GetModel();
        const bool bExtend = ax_GetFlagToExtendSurfInRemovingEdge(pzModel) != 0;
        double adTol[3], d0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        if (ax_GetTolByIndex(0, &d0) != 0)
            return ax_Fail(acName, 2, "ax_GetTolByIndex");
        int bShort = 0;
        if (ax_CheckShortEdgeForRemoval(pzEdge, pzOption->useCurveEnds, pzOption->useUv3d, pzOption->mode, &bShort,
                                        nullptr) != 0)
            return ax_Fail(acName, 11, "ax_CheckShortEdgeForRemoval");
        if (!bShort)
            return 0;
        AX_ELEMENT* apzV[2] = {nullptr, nullptr};
        int aiTerm[2] = {0, 0};
        if (st_GetVerticesInAscendingOrderOfEdgeNumber(pzEdge, apzV, aiTerm) != 0)
            return ax_Fail(acName, 12, "st_GetVerticesInAscendingOrderOfEdgeNumber");
        int iGone = -1, iKept = -1;
        if (st_CheckConnectabilityExtended(adTol, pzEdge, apzV, aiTerm, &iGone, &iKept) != 0)
            return ax_Fail(acName, 13, "st_CheckConnectabilityExtended");
        if (iGone < 0)
            return 0;
        if (ax_GetFlagToConvertFromProeToProe(pzModel) != 0) {
            int bRisk = 0;
            // A check that fails is logged and counts as no risk, so it does not stop the removal.
            if (st_CheckRiskForEdgesAcuteCon(adTol, pzEdge, &bRisk) != 0) {
                ax_ErrorClear(acName, 0, "st_CheckRiskForEdgesAcuteCon", __FILE__, __LINE__);
                bRisk = 0;
            }
            if (bRisk)
                return 0;
        }

        AX_ELEMENT* pzKept = nullptr;
        if (bExtend) {
            // The connectability check's choice is only the starting point; a forbidden vertex or
            // the surface gaps below may overrule it.
            pzKept = apzV[iKept];
            double dMaxMove = 0.0, d5 = 0.0;
            if (ax_GetMaxVertexMovement(pzModel, &dMaxMove) != 0 || ax_GetTolByIndex(5, &d5) != 0)
                return ax_Fail(acName, 14, "ax_GetMaxVertexMovement");
            int abForbid[2] = {0, 0};
            for (int i = 0; i < 2; ++i)
                if (ax_VertexIsForbidChange(apzV[i], &abForbid[i]) != 0)
                    return ax_Fail(acName, 15, "ax_VertexIsForbidChange");
            // A vertex that must not change has to be the one that stays. When both or neither are
            // forbidden this gives no answer, and the gaps may decide.
            if ((abForbid[0] != 0) != (abForbid[1] != 0)) {
                pzKept = abForbid[0] ? apzV[0] : apzV[1];
            } else if (dMaxMove > 0.0 && dMaxMove < 5.0 * d5) {
                // Reached only with a positive movement limit below five times model tolerance 5,
                // for example below 0.25 when that tolerance is 0.05.
                const int bExtendSurf = st_RepairSwitch(AX_SW_EXTEND_SURF) != 0;
                double adGap[2] = {0.0, 0.0};
                for (int i = 0; i < 2; ++i) {
                    double adP[3];
                    if (ax_GetVertexGeometry(apzV[i], adP) != 0)
                        return ax_Fail(acName, 16, "ax_GetVertexGeometry");
                    // adGap[i] becomes the largest surface gap if the merged vertex sat at the
                    // position of vertex i. The faces of both vertices are tested, because after
                    // the merge they all meet at that one point.
                    for (int j = 0; j < 2; ++j) {
                        double dStoredSum = 0, dStoredMax = 0, dSum = 0, dMax = 0;
                        if (pt_CheckVertexSurfaceGap(apzV[j], adP, bExtendSurf, &dStoredSum, &dStoredMax, &dSum,
                                                     &dMax) != 0)
                            return ax_Fail(acName, 17, "pt_CheckVertexSurfaceGap");
                        adGap[i] = std::max(adGap[i], dMax);
                    }
                }
                if (adGap[0] > adTol[0] || adGap[1] > adTol[0]) {
                    const double dLo = std::min(adGap[0], adGap[1]), dHi = std::max(adGap[0], adGap[1]);
                    // When both positions are bad and about equally so, no vertex is named. With
                    // d0 0.01, gaps of 0.03 and 0.02 have the ratio 0.67 and name none; 0.03 and
                    // 0.012 have 0.4, and the second vertex, with the smaller gap, is kept. Equal
                    // gaps that are not over d0 keep the first.
                    if (adGap[0] > d0 && adGap[1] > d0 && dLo / dHi > 0.5)
                        pzKept = nullptr;
                    else
                        pzKept = adGap[0] > adGap[1] ? apzV[1] : apzV[0];
                }
            }
        }
        // The model's flag can switch cleaning on but not off; without it the option's own setting
        // holds.
        const int bClean = ax_GetFlagToCleanInMergeShortCurveConnectExtended(pzModel) != 0 ? 1 : pzOption->clean;
        const int bHealOnFace = st_RepairSwitch(AX_SW_HEAL_EDGE_ON_FACE) != 0;
        AX_ELEMENT* pzRemove = pzEdge;
        if (!bExtend) {
            // Here -1 stands in place of a vertex id, so none is named to stay, and no healing
            // follows.
            if (ax_RemoveEdgeAndMergeVertex3(bClean, 0, bHealOnFace, -1, &pzRemove) != 0)
                return ax_Fail(acName, 23, "ax_RemoveEdgeAndMergeVertex3");
            return 0;
        }
        int nFace = 0;
        KutAxBlock<int32_t> zFaces;
        int32_t iKeptId = -1;
        // The faces have to be read before the removal; afterwards those of the vanished vertex
        // would be among them and none would look new. Without a named vertex the id stays -1 and
        // the healing step is skipped.
        if (pzKept != nullptr) {
            if (st_CollectLinkedFaces(pzKept, &nFace, zFaces.Out()) != 0)
                return ax_Fail(acName, 21, "st_CollectLinkedFaces");
            if (ax_getidx(pzKept, &iKeptId) != 0)
                return ax_Fail(acName, 21, "ax_getidx");
        }
        if (ax_RemoveEdgeAndMergeVertex3(bClean, 0, bHealOnFace, iKeptId, &pzRemove) != 0)
            return ax_Fail(acName, 22, "ax_RemoveEdgeAndMergeVertex3");
        if (pzKept != nullptr) {
            // The kept vertex may itself have gone with its last edge use.
            AX_ELEMENT* pzLive = st_FindById(iKeptId, ax_ckvxid);
            if (pzLive == nullptr)
                return 0;
            if (st_HealByExtentionForVertex(adTol, 0.5 * d0, pzLive, nFace, zFaces.Get()) != 0)
                return ax_Fail(acName, 24, "st_HealByExtentionForVertex");
        }
        return 0;
    });
}

// Handles one edge in the mode the option asks for. A null argument is logged but returns 0,
// unlike a failed removal, whose code is passed up. In the extended mode the healing is part of
// the connecting itself, so healByExtension matters only to the other modes.
int st_CheckOneEdge(AX_ELEMENT* pzEdge, AX_SHORT_CURVE_OPTION* pzOption)
{
    static const char* const acName = "st_CheckOneEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzOption == nullptr || pzEdge == nullptr) {
            ax_ErrorPush(acName, 1, "NULL pointer", __FILE__, __LINE__);
            return 0;
        }
        if (pzOption->mode == AX_SHORT_EDGE_CONNECTING_EXTENDED) {
            if (const int iRc = st_CheckAndConnectShortEdgeExtended(pzEdge, pzOption)) {
                ax_ErrorPush(acName, iRc, "st_CheckAndConnectShortEdgeExtended", __FILE__, __LINE__);
                return iRc;
            }
            return 0;
        }
        int32_t iEdgeId = 0;
        int32_t aiVertexId[2] = {0, 0};
        int anFace[2] = {0, 0};
        KutAxBlock<int32_t> azFaces[2];
        // What the healing needs is noted as ids before the deletion, because the pointers to the
        // edge and its vertices may be dead afterwards.
        if (pzOption->healByExtension) {
            AX_ELEMENT* apzV[2] = {nullptr, nullptr};
            if (const int iRc = ax_GetEdgeVertices(pzEdge, &apzV[0], &apzV[1]); iRc != 0 || apzV[0] == nullptr ||
                                                                                 apzV[1] == nullptr)
                return ax_Fail(acName, iRc != 0 ? iRc : 2, "ax_GetEdgeVertices");
            if (ax_getidx(pzEdge, &iEdgeId) != 0)
                return ax_Fail(acName, 3, "ax_getidx");
            for (int i = 0; i < 2; ++i) {
                if (ax_getidx(apzV[i], &aiVertexId[i]) != 0)
                    return ax_Fail(acName, 3, "ax_getidx");
                if (st_CollectLinkedFaces(apzV[i], &anFace[i], azFaces[i].Out()) != 0) {
                    ax_ErrorPush(acName, 4, "st_CollectLinkedFaces", __FILE__, __LINE__);
                    // With a count of 0 the old list is empty, so if this vertex survives, all of
                    // its faces are treated as new and get healed.
                    anFace[i] = 0;
                }
            }
        }
        AX_ELEMENT* pzRemove = pzEdge;
        if (const int iRc = ax_DeleteOneShortEdge2(&pzRemove, pzOption->clean, 0, pzOption->useCurveEnds,
                                                   pzOption->useUv3d, pzOption->mode)) {
            ax_ErrorPush(acName, iRc, "ax_DeleteOneShortEdge2", __FILE__, __LINE__);
            return iRc;
        }
        if (pzOption->healByExtension) {
            int32_t* const apiFace[2] = {azFaces[0].Get(), azFaces[1].Get()};
            // The edge has been dealt with by now, so a failed healing is only logged and the
            // result stays 0.
            if (const int iRc = st_HealByExtentionAfterDeletingEdge(iEdgeId, aiVertexId, anFace, apiFace))
                ax_ErrorPush(acName, iRc, "st_HealByExtentionAfterDeletingEdge", __FILE__, __LINE__);
        }
        return 0;
    });
}
