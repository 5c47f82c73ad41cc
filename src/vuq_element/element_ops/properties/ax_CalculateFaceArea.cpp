/*
 * Computes a trimmed face's area by turning the double integral of the surface's area element into
 * line integrals along the UV curves of its loops. st_FaceArea makes sure the UV curves exist,
 * sets up an Integrator for the surface and adds up the curves of every loop. For each sample
 * point on a curve, AlongCurve calls F, which integrates Jacobian along u from the start of the
 * surface's range. Both integrations split at the knots and use the same Gauss rule.
 */
#include "vuq_element/element_ops/properties/ax_CalculateFaceArea.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_CalculateFaceArea";
enum : int { AX_RC_EXCEPTION = 99 };

// Eight-point Gauss-Legendre nodes and weights on [-1, 1].
const double GX[8] = {-0.9602898564975363, -0.7966664774136267, -0.5255324099163290, -0.1834346424956498,
                      0.1834346424956498,  0.5255324099163290,  0.7966664774136267,  0.9602898564975363};
// The weights add up to 2, the length of [-1, 1], so a sum over a piece has to be scaled by half
// the piece's length, the h used below.
const double GW[8] = {0.1012285362903763, 0.2223810344533745, 0.3137066458778873, 0.3626837833783620,
                      0.3626837833783620, 0.3137066458778873, 0.2223810344533745, 0.1012285362903763};
// Gauss pieces per knot span: the integrands are rational, not polynomial.
const int PIECES = 4;

// Copies the pointers so that the array from the list query can be freed here; the elements
// themselves are not touched.
std::vector<AX_ELEMENT*> st_List(AX_ELEMENT* pzParent, int iListType)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    std::vector<AX_ELEMENT*> v;
    if (ax_GetAllElement(pzParent, iListType, &n, &apz) == 0 && apz != nullptr)
        v.assign(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    return v;
}

// The distinct breaks of [a, b]: a, the knots strictly inside, b.
std::vector<double> st_Breaks(const double* adKnot, int nKnot, double a, double b)
{
    std::vector<double> v{a};
    // Comparing with the last break drops repeated knots, which relies on the knots ascending. The
    // knots 0 0 0.5 0.5 1 1 on [0, 1] give 0, 0.5, 1. If a equals b the result is one span of
    // length 0, which adds nothing to an integral.
    for (int i = 0; i < nKnot; ++i)
        if (adKnot[i] > v.back() && adKnot[i] < b)
            v.push_back(adKnot[i]);
    v.push_back(b);
    return v;
}

// Holds the tolerances and the surface by pointer without owning them, so both must outlive it. u0
// is the start of the surface's u range, the line from which F measures.
struct Integrator {
    const double* adTol;
    NF_SURFACE* pzSurface;
    double u0;
    std::vector<double> vUKnot;

    // |S_u x S_v| at (u, v).
    bool Jacobian(double u, double v, double* pdJ) const
    {
        double P[3], Su[3], Sv[3];
        if (ax_sfvect(adTol, 1, u, v, pzSurface, P, Su, Sv) != 0)
            return false;
        // Where one derivative vanishes, as at a pole, the cross product is zero and the point
        // adds nothing, so no special case is needed.
        const double n[3] = {Su[1] * Sv[2] - Su[2] * Sv[1], Su[2] * Sv[0] - Su[0] * Sv[2],
                             Su[0] * Sv[1] - Su[1] * Sv[0]};
        *pdJ = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        return true;
    }

    // F(u, v): the area element integrated along u from the range's start,
    // so that dF/du is the area element and the area is the loop integral
    // of F dv (Green). Outside the range it runs on as the surface does.
    bool F(double u, double v, double* pdF) const
    {
        // The integration runs upward from a to b on whichever side of u0 the point lies; for u
        // below u0 the sum is negated at the end, which keeps dF/du equal to the area element.
        const double a = std::min(u0, u), b = std::max(u0, u);
        double dSum = 0;
        const std::vector<double> vB = st_Breaks(vUKnot.data(), static_cast<int>(vUKnot.size()), a, b);
        for (size_t i = 0; i + 1 < vB.size(); ++i)
            for (int p = 0; p < PIECES; ++p) {
                // For the span [0, 1] the piece p = 1 starts at 0.25 with h = 0.125, and the nodes
                // map into 0.25 to 0.5.
                const double s0 = vB[i] + (vB[i + 1] - vB[i]) * p / PIECES;
                const double h = 0.5 * (vB[i + 1] - vB[i]) / PIECES;
                for (int g = 0; g < 8; ++g) {
                    double J = 0;
                    if (!Jacobian(s0 + h * (1 + GX[g]), v, &J))
                        return false;
                    dSum += GW[g] * h * J;
                }
            }
        *pdF = u >= u0 ? dSum : -dSum;
        return true;
    }

    // The integral of F dv along a 2D curve, run as its loop does.
    bool AlongCurve(NW_CURVE* pz, int iDir, double* pdSum) const
    {
        // The curve is defined from knot mord - 1 to knot ncpnt. With order 2, two control points
        // and the knots 0 0 1 1 that is knot[1] = 0 to knot[2] = 1.
        const double t0 = pz->knot[pz->mord - 1], t1 = pz->knot[pz->ncpnt];
        const std::vector<double> vB = st_Breaks(pz->knot, pz->mord + pz->ncpnt, t0, t1);
        // Summed in the curve's own parameter direction; a direction flag of -1 flips the sign at
        // the end, the same as running the curve backwards.
        double dSum = 0;
        for (size_t i = 0; i + 1 < vB.size(); ++i)
            for (int p = 0; p < PIECES; ++p) {
                const double s0 = vB[i] + (vB[i + 1] - vB[i]) * p / PIECES;
                const double h = 0.5 * (vB[i + 1] - vB[i]) / PIECES;
                for (int g = 0; g < 8; ++g) {
                    double Q[3] = {0, 0, 0}, D[3] = {0, 0, 0}, dF = 0;
                    if (ax_gtptvc(adTol, 1, s0 + h * (1 + GX[g]), pz, Q, D, nullptr) != 0 || !F(Q[0], Q[1], &dF))
                        return false;
                    // D[1] is dv/dt and turns the integral over v into one over the curve
                    // parameter. Stretches of constant v therefore add nothing.
                    dSum += GW[g] * h * dF * D[1];
                }
            }
        *pdSum += iDir == -1 ? -dSum : dSum;
        return true;
    }
};

int st_FaceArea(AX_ELEMENT* pzFace, double* pdArea)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    // The edges are collected for their number alone, and the array is freed before the result is
    // looked at, so every way out has released it.
    const int iRcEdge = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
    void* pv = apzEdge;
    ax_free(&pv);
    if (iRcEdge != 0)
        return ax_Fail(NAME, 6, "ax_CollectAllEdgeInFace");
    if (nEdge == 0)
        return 0;
    // Has to come before the loops are read below, which need a 2D curve on each of their UV
    // curves.
    if (ax_stfcpu(pzFace) != 0) {
        ax_Warn(NAME, 0, "ax_stfcpu");
        return 0;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 13, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceSurfGeometryPtr");
    // Takes the start of the u range from knot uord - 1 and copies the full knot vector of uord +
    // ucpnt entries, from which F picks its breaks.
    Integrator z{adTol, pzSurface, pzSurface->uknot[pzSurface->uord - 1],
                 std::vector<double>(pzSurface->uknot, pzSurface->uknot + pzSurface->uord + pzSurface->ucpnt)};
    // One signed sum over all loops: a hole runs against the outer loop and so subtracts itself,
    // as in 100 - 10 = 90 for a 2 x 5 hole in a 10 x 10 square.
    double dSum = 0;
    for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP))
        for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC)) {
            int iStatus = 0, iDir = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr ||
                ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
                return ax_Fail(NAME, 12, "ax_GetUvc2DCurveGeometryPtr");
            if (!z.AlongCurve(pz2D, iDir, &dSum))
                return ax_Fail(NAME, 13, "ax_sfvect");
        }
    // The loops' orientation follows the face's sense; the area does not.
    *pdArea = std::fabs(dSum);
    return 0;
}

} // namespace

int ax_CalculateFaceArea(const double adMeshTol[2], AX_ELEMENT* pzFace, double* pdArea)
{
    (void)adMeshTol;
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        // The output is checked and set to 0 before the face is looked at, so a refused face still
        // leaves a defined area.
        if (pdArea == nullptr)
            return ax_Fail(NAME, 1, "NULL Output");
        *pdArea = 0;
        if (pzFace == nullptr)
            return ax_Fail(NAME, 1, "NULL Input");
        return st_FaceArea(pzFace, pdArea);
    });
}
