/*
 * Judges vertices and edges against the seams of a surface that closes on itself in u or v. A
 * vertex is projected onto the surface and its parameters are tested against the seam of each
 * closed direction. An edge is judged by its curve in the surface's parameters, because the 3D
 * point of a seam is the same from both sides. The chain test builds on both: it first requires a
 * common vertex on a seam, then compares the sides found for the two edges. Failures are raised
 * inside a guard, which turns them into the function's failure value, false or 99.
 */
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/mcCkBdTl2.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_stptos.h"
#include "vuq_geometry/interface/query/surface/gm_IsPointOnSeam.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/zb/zb_record.h"

#include <memory>

namespace {

// nwFreNbs takes the address of a pointer, so the deleter hands it the address of its own copy.
struct StCurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using StCurvePtr = std::unique_ptr<NW_CURVE, StCurveFree>;

// Codes 1 and 2 of gm_CheckNbfOpnCls both count as closed; with another value the direction is
// treated as having no seam.
bool st_IsClosedCode(int i)
{
    return i == 1 || i == 2;
}

// Closed flags of the two directions, decided with the coincidence
// tolerance.
void st_ClosedDirections(const double adTol[3], NF_SURFACE* pzSurface, bool* pbU, bool* pbV)
{
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, adTol[2], pzSurface, &iU, &iV) != 0)
        AX_RAISE("gm_CheckNbfOpnCls");
    *pbU = st_IsClosedCode(iU);
    *pbV = st_IsClosedCode(iV);
}

// Direction 0 asks about the seam of u and 1 about that of v, as the callers pair them with bU and
// bV. A failed query is raised, so it can't be taken for "not on the seam".
int st_SeamSide(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, const double adUv[2],
                const double adPoint[3])
{
    int iSide = 0;
    if (gm_IsPointOnSeam(adTol, pzSurface, iDirection, adUv, adPoint, &iSide) != 0)
        AX_RAISE("gm_IsPointOnSeam");
    return iSide;
}

// Boundary codes of mcCkBdTl2 along u = low / high, and v = low / high.
bool st_IsAlongUBoundary(int iCode)
{
    return iCode == 3 || iCode == 4 || iCode == 13 || iCode == 14;
}

bool st_IsAlongVBoundary(int iCode)
{
    return iCode == 1 || iCode == 2 || iCode == 11 || iCode == 12;
}

} // namespace

bool ax_IsVertexOnSeam(const double adTol[3], NF_SURFACE* pzSurface, AX_ELEMENT* pzVertex)
{
    return KXU_GUARD_RC("ax_IsVertexOnSeam", false, [&] {
        bool bU = false, bV = false;
        st_ClosedDirections(adTol, pzSurface, &bU, &bV);
        // Without a closed direction there is no seam, so the answer is false before the vertex is
        // even read.
        if (!bU && !bV)
            return false;
        double adPoint[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        // A failed preparation is only logged, and the projection is still tried.
        if (ac_PrepareNbfPolynomial(pzSurface) != 0)
            ax_Warn("ax_IsVertexOnSeam", 0, "ac_PrepareNbfPolynomial");
        double adUv[2] = {0, 0};
        if (ax_stptos(pzSurface, adPoint, nullptr, &adUv[0], &adUv[1], nullptr) != 0)
            AX_RAISE("ax_stptos");
        // The projected parameters serve as the starting guess for gm_SfPrp1, and only the refined
        // pair goes to the seam test.
        double adRefined[2] = {adUv[0], adUv[1]};
        if (gm_SfPrp1(pzSurface, adPoint, adUv[0], adUv[1], nullptr, &adRefined[0], &adRefined[1], nullptr,
                      nullptr) != 0)
            AX_RAISE("gm_SfPrp1");
        if (bU && st_SeamSide(adTol, pzSurface, 0, adRefined, adPoint) != AX_SEAM_SIDE_NONE)
            return true;
        return bV && st_SeamSide(adTol, pzSurface, 1, adRefined, adPoint) != AX_SEAM_SIDE_NONE;
    });
}

int ax_JudgeEdgeTerminalOnSeam(const double adTol[3], NF_SURFACE* pzSurface, int iTerminal, AX_ELEMENT* pzEdge,
                               int iDirection, bool bJudgeSide, int32_t* pfOnSeam)
{
    return KXU_GUARD_RC("ax_JudgeEdgeTerminalOnSeam", 99, [&] {
        // The result is cleared as soon as the pointer is known to be good, so a caller that gets
        // 99 for a bad edge still finds AX_SEAM_SIDE_NONE in it.
        AX_CHECK(pfOnSeam != 0);
        *pfOnSeam = AX_SEAM_SIDE_NONE;
        bool bU = false, bV = false;
        st_ClosedDirections(adTol, pzSurface, &bU, &bV);
        if (!bU && !bV)
            return 0;
        AX_ELEMENT* pzVertex = nullptr;
        if (iTerminal == 1) {
            if (ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0 || pzVertex == nullptr)
                AX_RAISE("ax_GetEdgeStartVertex");
        } else if (ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0 || pzVertex == nullptr) {
            AX_RAISE("ax_GetEdgeEndVertex");
        }
        double adPoint[3] = {0, 0, 0};
        if (ax_GetVertexGeometry(pzVertex, adPoint) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");
        // This code describes the whole curve: it tells an edge lying along a boundary of the
        // surface from one that merely touches it at a terminal.
        int iBoundary = 0;
        if (mcCkBdTl2_opt(adTol, adTol[2], -1.0, pzSurface, pzCurve, 0, &iBoundary) != 0)
            AX_RAISE("mcCkBdTl2");
        NW_CURVE* pzUv = nullptr;
        if (ax_CalculateUvcForNbc(adTol, pzCurve, pzSurface, &pzUv) != 0 || pzUv == nullptr)
            AX_RAISE("ax_CalculateUvcForNbc");
        // The parameter curve belongs to this function; holding it here frees it on the raises
        // below as well as on return.
        const StCurvePtr zUv(pzUv);
        double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
        if (gm_GetNbcTerminals(adTol, pzUv, 0, adStart, adEnd, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // Example for the u seam: an edge with v rising from 0 to 1, taken with iDirection 1, has
        // bRising and bAlong both true and gets HIGH; with iDirection -1 they differ and it gets
        // LOW.
        const bool bAlong = iDirection == 1;
        if (bU && st_IsAlongUBoundary(iBoundary)) {
            // Walking up the seam in v with the face on the left is the high side.
            const bool bRising = adEnd[1] > adStart[1];
            *pfOnSeam = !bJudgeSide ? AX_SEAM_SIDE_ALONG : (bRising == bAlong ? AX_SEAM_SIDE_HIGH : AX_SEAM_SIDE_LOW);
        } else if (bV && st_IsAlongVBoundary(iBoundary)) {
            // The comparison is the reverse of the one for u: walking towards higher u with the
            // face on the left puts the face above the seam in v, which is the low side.
            const bool bRising = adEnd[0] > adStart[0];
            *pfOnSeam = !bJudgeSide ? AX_SEAM_SIDE_ALONG : (bRising != bAlong ? AX_SEAM_SIDE_HIGH : AX_SEAM_SIDE_LOW);
        } else {
            // The edge meets the seam at most at a terminal, or follows a boundary of a direction
            // that isn't closed, such as the bottom circle of a cylinder. The curve's own end
            // parameters are used, as a projected point couldn't tell u = 0 from u = 1. The v seam
            // is asked only when u gave no side, so u wins where both seams meet.
            const double* adUv = iTerminal == 1 ? adStart : adEnd;
            if (bU)
                *pfOnSeam = st_SeamSide(adTol, pzSurface, 0, adUv, adPoint);
            if (*pfOnSeam == AX_SEAM_SIDE_NONE && bV)
                *pfOnSeam = st_SeamSide(adTol, pzSurface, 1, adUv, adPoint);
        }
        return 0;
    });
}

bool ax_IsVertexConnectingOppositeSideOfSeam(NF_SURFACE* pzSurface, vuq::KtpDirectedEdge zArrive,
                                             vuq::KtpDirectedEdge zLeave, bool bJudgeSide)
{
    static const char* const NAME = "ax_IsVertexConnectingOppositeSideOfSeam";
    return KXU_GUARD_RC(NAME, false, [&] {
        AX_ELEMENT* const pzVertex = zArrive.GetEndVertex();
        // Vertices are compared as elements, not by position: two vertices at the same point don't
        // connect the edges.
        if (pzVertex != zLeave.GetStartVertex()) {
            ax_Warn(NAME, -1, "do not have common vertex");
            return false;
        }
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (!ax_IsVertexOnSeam(adTol, pzSurface, pzVertex))
            return false;
        // The terminal at the common vertex of each edge.
        const int iArriveTerminal = zArrive.IsReversed() ? 1 : 2;
        // Terminals count along the edge itself, so a reversed edge swaps them: walked backwards,
        // zArrive reaches the vertex at its own start (1) and zLeave departs from its own end (2).
        const int iLeaveTerminal = zLeave.IsReversed() ? 2 : 1;
        int32_t iArrive = 0, iLeave = 0;
        if (ax_JudgeEdgeTerminalOnSeam(adTol, pzSurface, iArriveTerminal, zArrive.GetEdge(),
                                       zArrive.IsReversed() ? -1 : 1, bJudgeSide, &iArrive) != 0 ||
            ax_JudgeEdgeTerminalOnSeam(adTol, pzSurface, iLeaveTerminal, zLeave.GetEdge(),
                                       zLeave.IsReversed() ? -1 : 1, bJudgeSide, &iLeave) != 0) {
            ax_Warn(NAME, 0, "ax_JudgeEdgeTerminalOnSeam");
            return false;
        }
        // ALONG is 3 and would differ from LOW or HIGH in the comparison below, so it has to be
        // ruled out first.
        if (!bJudgeSide && (iArrive == AX_SEAM_SIDE_ALONG || iLeave == AX_SEAM_SIDE_ALONG))
            return false;
        return iArrive > 0 && iLeave > 0 && iArrive != iLeave;
    });
}
