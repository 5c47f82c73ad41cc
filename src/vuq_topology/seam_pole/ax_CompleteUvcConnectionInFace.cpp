/*
 * Gives the UV curves of a face's loops their direction flags, ties neighbouring edges to common
 * vertices, and in a separate pass moves the ends of free edges so that neighbouring curves meet.
 * Completion goes loop by loop: flags are decided from pairs of a UV curve and its predecessor, by
 * shared vertices first and by distances second, then judged again, and only then are vertices
 * attached, because that step reads the flags to find which edge ends form a joint. The highest
 * vertex id is carried from loop to loop so new ids do not repeat. Refinement needs the result of
 * completion: it fails on an end without a vertex or a flag other than 1 and -1.
 */
#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/element_ops/brep_records/ax_dblpcl.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/seam_pole/ax_JudgeUvcDirection.h"
#include "vuq_topology/seam_pole/ax_SplitVertex.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ax_CompleteUvcConnectionInFace";

using Point = std::array<double, 3>;

double Distance(const Point& a, const Point& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// A UV curve with its neighbours in the loop and its edge.
struct Uvc {
    AX_ELEMENT* pz = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    // Borrowed from the edge: nothing here frees it, and replacing the edge's geometry makes a
    // held copy of this pointer stale.
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* pzStart = nullptr;  // the edge's vertices
    AX_ELEMENT* pzEnd = nullptr;
};

// Fails when the UV curve has no edge or the edge has no curve, but a missing vertex is not a
// failure: pzStart or pzEnd is then null and callers must test for it. The result is a snapshot,
// so it has to be read again after vertices are attached or merged.
bool Read(AX_ELEMENT* pzUvc, Uvc* pz)
{
    pz->pz = pzUvc;
    return ax_GetUvcEdge(pzUvc, &pz->pzEdge) == 0 && pz->pzEdge != nullptr &&
           ax_GetEdgeGeometryPtr(pz->pzEdge, &pz->pzCurve) == 0 && pz->pzCurve != nullptr &&
           ax_GetEdgeVertices(pz->pzEdge, &pz->pzStart, &pz->pzEnd) == 0;
}

// The ends come in the curve's own direction; the direction flag plays no part here.
bool CurveEnds(const double adTol[3], NW_CURVE* pzCurve, Point* pzStart, Point* pzEnd)
{
    return gm_GetNbcTerminals(adTol, pzCurve, 0, pzStart->data(), pzEnd->data(), nullptr, nullptr) == 0;
}

// The geometry of the edge's vertices when it has both, else its curve's ends.
bool EdgeTerminals(const double adTol[3], const Uvc& z, Point* pzStart, Point* pzEnd)
{
    if (z.pzStart != nullptr && z.pzEnd != nullptr)
        return ax_GetVertexGeometry(z.pzStart, pzStart->data()) == 0 &&
               ax_GetVertexGeometry(z.pzEnd, pzEnd->data()) == 0;
    return CurveEnds(adTol, z.pzCurve, pzStart, pzEnd);
}

// The return value says whether the check ran, the answer itself is in pbClosed, which is left
// unwritten on failure.
bool IsClosedCurve(const double adTol[3], NW_CURVE* pzCurve, bool* pbClosed)
{
    int iFlag = 0;
    if (gm_CheckNbcOpnCls(adTol, adTol[2], pzCurve, &iFlag) != 0)
        return false;
    *pbClosed = iFlag == 1 || iFlag == 2;
    return true;
}

// 1 means the loop runs along the edge, -1 against it, 0 not decided yet. A failed read is not
// reported: the preset 0 then makes the UV curve look undecided.
int Flag(AX_ELEMENT* pzUvc)
{
    int i = 0;
    ax_GetUvcDirectionFlag(pzUvc, &i);
    return i;
}

AX_ELEMENT* Prev(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    ax_GetUvcPrevInLoop(pzUvc, &p);
    return p;
}

AX_ELEMENT* Next(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* p = nullptr;
    ax_GetUvcNextInLoop(pzUvc, &p);
    return p;
}

// Loop-start and loop-end points of a UV curve's edge curve by its flag.
bool LoopEnds(const double adTol[3], AX_ELEMENT* pzUvc, Point* pzLoopStart, Point* pzLoopEnd)
{
    // A flag of 0 would be taken as -1 here, so each caller checks that the flag is set before it
    // uses these ends.
    Uvc z;
    Point s, e;
    if (!Read(pzUvc, &z) || !CurveEnds(adTol, z.pzCurve, &s, &e))
        return false;
    const bool bAlong = Flag(pzUvc) == 1;
    *pzLoopStart = bAlong ? s : e;
    *pzLoopEnd = bAlong ? e : s;
    return true;
}

// A UV curve whose edge curve has collapsed to a point (a pole edge): its
// ends in space coincide, so only its UV curve, which runs along a side of
// the parameter rectangle, tells which way the loop passes it.
// A question that cannot be answered is answered no: what its reads left on
// the error stack goes, the caller's entries stay.
bool IsPointEdge(const double adTol[3], const Uvc& z)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int iDegen = 0;
    if (ax_GetUvcCurveDegenFlag(z.pz, &iDegen) == 0 && iDegen == 1)
        return true;
    // Without the degenerate mark the length of the edge's curve decides: below adTol[2] it counts
    // as a point. A length that cannot be computed answers no.
    double L = 0.0;
    const bool bPoint = ax_CalculateCurveLengthByPassPoints(adTol, z.pzCurve, &L) == 0 && L < adTol[2];
    erClearTo(nKeep);
    return bPoint;
}

// The ends of a UV curve's 2D geometry; false when it has none.
bool UvEnds(const double adTol[3], AX_ELEMENT* pzUvc, Point* pzStart, Point* pzEnd)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    const bool bEnds = ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) == 0 && iStatus != 0 &&
                       pz2D != nullptr && CurveEnds(adTol, pz2D, pzStart, pzEnd);
    erClearTo(nKeep);
    return bEnds;
}

// The flag of a pole edge's UV curve U from the UV curve K it joins, whose
// flag is known: K the predecessor (U's loop-start meets K's loop-end) or
// the successor. 0 when a UV curve has no 2D geometry.
int FlagByUv(const double adTol[3], AX_ELEMENT* pzU, AX_ELEMENT* pzK, int iK, bool bKIsPrev)
{
    Point us, ue, ks, ke;
    if (!UvEnds(adTol, pzU, &us, &ue) || !UvEnds(adTol, pzK, &ks, &ke))
        return 0;
    // K's end at the joint in parameter space. For a predecessor that is its loop-end: ke with
    // flag 1, ks with flag -1. For a successor it is its loop-start, so the choice is reversed.
    const Point& kj = (iK == 1) == bKIsPrev ? ke : ks;
    // Example: K is the predecessor with flag 1 and ends at (1,0), U runs from (1,0) to (0,0). U's
    // start is at distance 0 and its end at 1, so U starts at the joint and gets 1. Were K the
    // successor, U would have to end there and would get -1. A tie counts as start nearer.
    const bool bStartNearer = Distance(us, kj) <= Distance(ue, kj);
    return bStartNearer == bKIsPrev ? 1 : -1;
}

// The worst gap at P's two joints with P's flag inverted. Negative: P's
// flag unknown; 1e10 is never returned as a gap.
int GapByInverse(const double adTol[3], AX_ELEMENT* pzP, double* pdGap)
{
    // The flag itself is not touched; the inversion is only computed, by swapping the roles of P's
    // two ends.
    if (Flag(pzP) == 0)
        return ax_Fail("st_CheckGapByInverseDirFlag", 12, "Unknown Direction");
    Point ps, pe, ns, ne, rs, re;
    if (!LoopEnds(adTol, pzP, &ps, &pe))
        return ax_Fail("st_CheckGapByInverseDirFlag", 11, "st_GetLoopEnds");
    // Inverted, P would leave the loop at ps and enter it at pe, so ps is held against the
    // successor's start and pe against the predecessor's end. A neighbour that is absent or has no
    // flag adds nothing; with none to compare, the gap is 0. When called for a pair whose U is
    // still undecided, the joint between P and U is therefore not in the result.
    double d = 0.0;
    AX_ELEMENT* pzN = Next(pzP);
    AX_ELEMENT* pzR = Prev(pzP);
    if (pzN != nullptr && Flag(pzN) != 0 && LoopEnds(adTol, pzN, &ns, &ne))
        d = std::max(d, Distance(ps, ns));
    if (pzR != nullptr && Flag(pzR) != 0 && LoopEnds(adTol, pzR, &rs, &re))
        d = std::max(d, Distance(pe, re));
    *pdGap = d;
    return 0;
}

// The worst gap with P and its predecessor R both inverted.
int GapByTwoInverse(const double adTol[3], AX_ELEMENT* pzP, double* pdGap)
{
    AX_ELEMENT* pzR = Prev(pzP);
    if (Flag(pzP) == 0)
        return ax_Fail("st_CheckGapByTwoInverseDirFlag", 12, "Unknown Direction");
    if (pzR == nullptr || Flag(pzR) == 0)
        return ax_Fail("st_CheckGapByTwoInverseDirFlag", 23, "Unknown Direction");
    Point ps, pe, rs, re, ns, ne, qs, qe;
    if (!LoopEnds(adTol, pzP, &ps, &pe) || !LoopEnds(adTol, pzR, &rs, &re))
        return ax_Fail("st_CheckGapByTwoInverseDirFlag", 11, "st_GetLoopEnds");
    // With both inverted, R ends at rs and P starts at pe, so their common joint is measured
    // between these two. The outer joints follow: ps to the start of P's successor, re to the end
    // of R's predecessor, each only if that neighbour has a flag.
    double d = Distance(pe, rs);
    AX_ELEMENT* pzN = Next(pzP);
    AX_ELEMENT* pzQ = Prev(pzR);
    if (pzN != nullptr && Flag(pzN) != 0 && LoopEnds(adTol, pzN, &ns, &ne))
        d = std::max(d, Distance(ps, ns));
    if (pzQ != nullptr && Flag(pzQ) != 0 && LoopEnds(adTol, pzQ, &qs, &qe))
        d = std::max(d, Distance(re, qe));
    *pdGap = d;
    return 0;
}

int SetFlag(AX_ELEMENT* pzUvc, int iFlag)
{
    if (ax_SetUvcDirectionFlag(pzUvc, iFlag) != 0)
        return ax_Fail("st_CheckDirectionOfThisAndPrev", 14, "ax_SetUvcDirectionFlag");
    return 0;
}

// Declared ahead because the two functions call each other: DecideByGeometry clears doubtful flags
// and has the pairs decided again, with iDepth counting the nesting.
int Decide(const double adTol[3], AX_ELEMENT* pzU, AX_ELEMENT* pzP, bool bForce, int nLoop, int iDepth);

// The flags of U and its predecessor P from the end points of their edge
// curves.
int DecideByGeometry(const double adTol[3], const Uvc& u, const Uvc& p, int nLoop, int iDepth)
{
    static const char* const NAME_PAIR = "st_CheckDirectionOfThisAndPrev";
    Point us, ue, ps, pe;
    if (!CurveEnds(adTol, u.pzCurve, &us, &ue) || !CurveEnds(adTol, p.pzCurve, &ps, &pe))
        return ax_Fail(NAME_PAIR, 21, "ax_gtcvep");
    // P's length is the scale against which a gap at the joint is judged large, and below adTol[2]
    // P's two ends are too close to tell apart.
    double L = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, p.pzCurve, &L) != 0)
        return ax_Fail(NAME_PAIR, 22, "ax_clcvln");
    bool bPClosed = false;
    if (!IsClosedCurve(adTol, p.pzCurve, &bPClosed))
        return ax_Fail(NAME_PAIR, 23, "gm_CheckNbcOpnCls");
    const double tol = adTol[0], lt = adTol[2];
    // At most one of the two is set here, since Decide returns early when both are. That leaves
    // three cases: P known, U known, or neither.
    const int iU = Flag(u.pz), iP = Flag(p.pz);

    const bool bUPoint = IsPointEdge(adTol, u);
    if (iP != 0) {
        if (bUPoint)
            if (const int iFlag = FlagByUv(adTol, u.pz, p.pz, iP, true); iFlag != 0)
                return SetFlag(u.pz, iFlag);
        // pj is P's loop-end, where U should begin, and pi is P's loop-start. D and H are the
        // distances from pj to U's start and end.
        const Point& pj = iP == 1 ? pe : ps;
        const Point& pi = iP == 1 ? ps : pe;
        const double D = Distance(us, pj), H = Distance(ue, pj);
        const double dMin = std::min(D, H), dMax = std::max(D, H);
        // P's own flag is doubted when U comes much closer to P's loop-start than to its loop-end,
        // or when even U's nearer end is over half of P's length away and the farther one is less
        // than twice as far. Example: P from (0,0) to (10,0) with flag 1, U from (0,0) to (0,10).
        // D is 10, H about 14.1, but U's start lies on pi at distance 0, below 5, so the flag is
        // doubted.
        const bool bLooksWrong = std::min(Distance(us, pi), Distance(ue, pi)) < 0.5 * dMin ||
                                 (dMin > 0.5 * L && dMin > 0.5 * dMax);
        // Loops are short rings; the depth bound only guards bad input.
        if (!bPClosed && L >= lt && nLoop > 2 && bLooksWrong && iDepth < 8) {
            double g1 = 0.0;
            if (int iRc = GapByInverse(adTol, p.pz, &g1); iRc != 0)
                return ax_Fail(NAME_PAIR, iRc, "st_CheckGapByInverseDirFlag");
            AX_ELEMENT* pzR = Prev(p.pz);
            // Inverting P must beat the present gap by more than tol, or rounding alone could turn
            // flags back and forth.
            if (g1 < dMin - tol) {
                // Both flags have to be cleared before the pairs are decided again, because Decide
                // leaves a pair alone when both its flags are set. U with P goes first, so that
                // P's new flag then guides R.
                if (SetFlag(p.pz, 0) != 0 || SetFlag(pzR, 0) != 0)
                    return 14;
                // Only positive codes are failures; a negative answer leaves the pair as it stands
                // and the repair goes on.
                if (int iRc = Decide(adTol, u.pz, p.pz, true, nLoop, iDepth + 1); iRc > 0)
                    return iRc;
                if (int iRc = Decide(adTol, p.pz, pzR, true, nLoop, iDepth + 1); iRc > 0)
                    return iRc;
                return 0;
            }
            double g2 = 0.0;
            if (int iRc = GapByTwoInverse(adTol, p.pz, &g2); iRc != 0)
                return ax_Fail(NAME_PAIR, iRc, "st_CheckGapByTwoInverseDirFlag");
            // If turning P alone does not help, P and R may be wrong together. Then the flags back
            // to R's predecessor are cleared and three pairs are decided again, walking backwards
            // from U.
            if (g2 < dMin - tol) {
                AX_ELEMENT* pzQ = Prev(pzR);
                if (SetFlag(p.pz, 0) != 0 || SetFlag(pzR, 0) != 0 || SetFlag(pzQ, 0) != 0)
                    return 14;
                if (int iRc = Decide(adTol, u.pz, p.pz, true, nLoop, iDepth + 1); iRc > 0)
                    return iRc;
                if (int iRc = Decide(adTol, p.pz, pzR, true, nLoop, iDepth + 1); iRc > 0)
                    return iRc;
                if (int iRc = Decide(adTol, pzR, pzQ, true, nLoop, iDepth + 1); iRc > 0)
                    return iRc;
                return 0;
            }
            // Neither inversion narrows the gap enough, so U stays without a flag and the caller
            // counts the pair as undecided.
            return -3;
        }
        // The end of U nearer to P's loop-end becomes U's loop-start; a tie gives -1.
        return SetFlag(u.pz, D < H ? 1 : -1);
    }
    if (iU != 0) {
        // The ends of a closed P coincide, so distances cannot tell its direction; its flag stays
        // 0.
        if (bPClosed)
            return 0;
        if (IsPointEdge(adTol, p))
            if (const int iFlag = FlagByUv(adTol, p.pz, u.pz, iU, false); iFlag != 0)
                return SetFlag(p.pz, iFlag);
        // ui is U's loop-start, where P has to end. If P's start is the nearer one, P runs against
        // the loop; a tie gives 1.
        const Point& ui = iU == 1 ? us : ue;
        return SetFlag(p.pz, Distance(ps, ui) < Distance(pe, ui) ? -1 : 1);
    }
    // With U a pole edge the ends in space coincide: its UV curve's ends and
    // P's take their place, and the count of coincident ends (a test in
    // space) is left out.
    Point aus, aue, aps, ape;
    const bool bByUv = bUPoint && UvEnds(adTol, u.pz, &aus, &aue) && UvEnds(adTol, p.pz, &aps, &ape);
    if (bByUv)
        us = aus, ue = aue, ps = aps, pe = ape;
    const double v = Distance(ps, us), I = Distance(ps, ue), Q = Distance(pe, us), X = Distance(pe, ue);
    // P's ends are as good as one point here, so only U gets a flag, by which of its ends is
    // nearer to that point.
    if (bPClosed || L < lt)
        return SetFlag(u.pz, v < I ? 1 : -1);
    if (nLoop > 2 && !bByUv) {
        // More than one coincident pair, as with two edges between the same two points, leaves
        // open which of them is the joint. In a loop of two UV curves that is the normal shape,
        // hence the test on nLoop.
        const int nNear = (v < tol) + (I < tol) + (Q < tol) + (X < tol);
        if (nNear > 1)
            return -3;
    }
    int aiFlag[2];  // U, P
    if (X < v && X < I && X < Q)
        aiFlag[0] = -1, aiFlag[1] = 1;
    else if (Q < std::min(v, I))
        aiFlag[0] = 1, aiFlag[1] = 1;
    else
        aiFlag[0] = I < v ? -1 : 1, aiFlag[1] = -1;
    if (SetFlag(u.pz, aiFlag[0]) != 0 || SetFlag(p.pz, aiFlag[1]) != 0)
        return 14;
    return 0;
}

// Pair decision of U and its predecessor P: 0 decided (or nothing to do),
// -1 P is U, -2 U's edge curve is closed, -3 undecidable here, positive a
// failure.
int Decide(const double adTol[3], AX_ELEMENT* pzU, AX_ELEMENT* pzP, bool bForce, int nLoop, int iDepth)
{
    static const char* const NAME_PAIR = "st_CheckDirectionOfThisAndPrev";
    if (pzU == nullptr || pzP == nullptr)
        return ax_Fail(NAME_PAIR, 1, "NULL pointer");
    // A UV curve that is its own predecessor has no joint to compare.
    if (pzU == pzP)
        return -1;
    Uvc u, p;
    if (!Read(pzU, &u) || !Read(pzP, &p))
        return ax_Fail(NAME_PAIR, 11, "ax_GetUvcEdge");
    bool bClosed = false;
    if (!IsClosedCurve(adTol, u.pzCurve, &bClosed))
        return ax_Fail(NAME_PAIR, 12, "gm_CheckNbcOpnCls");
    // This comes before the look at the flags, so a closed U answers -2 even when it already has
    // one.
    if (bClosed)
        return -2;
    // Settled pairs are not revisited. Whoever wants a new decision must set a flag back to 0
    // first.
    if (Flag(pzU) != 0 && Flag(pzP) != 0)
        return 0;

    // A pole edge's one vertex meets both its neighbours, so the shared
    // vertex gives the other UV curve's flag only: the pole edge's own flag
    // comes from the UV curves.
    const bool bUPoint = u.pzStart != nullptr && u.pzStart == u.pzEnd && IsPointEdge(adTol, u);
    const bool bPPoint = p.pzStart != nullptr && p.pzStart == p.pzEnd && IsPointEdge(adTol, p);
    // Takes the flags that the shared vertex suggests and writes both, replacing a flag one of the
    // two may already have. If exactly one of the pair is a pole edge, its suggestion gives way to
    // the one from the UV curves, derived from the other's flag. With two pole edges, or no 2D
    // geometry, the vertex's suggestion stands.
    auto set = [&](int iU, int iP) {
        if (bUPoint && !bPPoint)
            if (const int iFlag = FlagByUv(adTol, pzU, pzP, iP, true); iFlag != 0)
                iU = iFlag;
        if (bPPoint && !bUPoint)
            if (const int iFlag = FlagByUv(adTol, pzP, pzU, iU, false); iFlag != 0)
                iP = iFlag;
        return SetFlag(pzU, iU) != 0 || SetFlag(pzP, iP) != 0 ? 14 : 0;
    };
    const bool bBoth = u.pzStart != nullptr && ((u.pzStart == p.pzStart && u.pzEnd == p.pzEnd) ||
                                                (u.pzStart == p.pzEnd && u.pzEnd == p.pzStart));
    // Edges that share both vertices do not show which one is the joint. The first pass puts them
    // off, so that neighbours can supply flags; the forced pass goes on to the distances.
    if (bBoth) {
        if (!bForce)
            return -3;
    } else if (u.pzStart != nullptr && u.pzStart == p.pzStart) {
        // The joint is U's loop-start and P's loop-end. Both edges start at the shared vertex, so
        // U leaves it along its edge and P arrives against its own. The other three cases follow
        // the same rule: an edge of U that starts there gives U 1, an edge of P that ends there
        // gives P 1.
        return set(1, -1);
    } else if (u.pzStart != nullptr && u.pzStart == p.pzEnd) {
        return set(1, 1);
    } else if (u.pzEnd != nullptr && u.pzEnd == p.pzStart) {
        return set(-1, -1);
    } else if (u.pzEnd != nullptr && u.pzEnd == p.pzEnd) {
        return set(-1, 1);
    }
    // Reached when the edges have no vertex in common, or have both in common and the decision is
    // forced.
    return DecideByGeometry(adTol, u, p, nLoop, iDepth);
}

// The smallest of the four distances between the terminals of two edges.
bool GapOf(const double adTol[3], AX_ELEMENT* pzU, AX_ELEMENT* pzP, double* pdGap)
{
    *pdGap = 1e10;
    Uvc u, p;
    Point us, ue, ps, pe;
    if (!Read(pzU, &u) || !Read(pzP, &p) || !EdgeTerminals(adTol, u, &us, &ue) || !EdgeTerminals(adTol, p, &ps, &pe))
        return false;
    *pdGap = std::min({Distance(us, ps), Distance(us, pe), Distance(ue, ps), Distance(ue, pe)});
    return true;
}

// Vertices at the open ends of U's edge, shared with its neighbours.
int AttachVertexToEdge(const double adTol[3], AX_ELEMENT* pzU, int32_t* plLastId)
{
    static const char* const NAME_ATTACH = "st_AttachVertexToEdge";
    Uvc u;
    if (!Read(pzU, &u))
        return ax_Fail(NAME_ATTACH, 11, "ax_GetUvcEdge");
    // The highest id in use is looked up only once a vertex is missing and no id is known yet;
    // from then on it is counted up here. A new vertex is made only for a missing end of U, so the
    // id is valid whenever it is needed.
    if ((u.pzStart == nullptr || u.pzEnd == nullptr) && *plLastId < 0) {
        int iMax = 0;
        if (ax_mxvxid2(&iMax) != 0)
            return ax_Fail(NAME_ATTACH, 12, "ax_mxvxid2");
        *plLastId = iMax;
    }
    // New vertices take the layer of U's edge curve, or 0 if it has none.
    int iLayer = 0;
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_GetEdgeCurve(u.pzEdge, &pzCurveElement) == 0 && pzCurveElement != nullptr)
        ax_GetCurveLayer(pzCurveElement, &iLayer);
    Point s, e;
    if (!CurveEnds(adTol, u.pzCurve, &s, &e))
        return ax_Fail(NAME_ATTACH, 13, "gm_GetNbcTerminals");
    // An edge whose curve is closed or has collapsed to a point begins and
    // ends at one vertex: the vertex found at one joint serves the other.
    bool bOneVertex = false;
    if (!IsClosedCurve(adTol, u.pzCurve, &bOneVertex))
        return ax_Fail(NAME_ATTACH, 13, "gm_CheckNbcOpnCls");
    bOneVertex = bOneVertex || IsPointEdge(adTol, u);

    // bAtLoopStart: the joint with the predecessor, else with the successor.
    for (bool bAtLoopStart : {true, false}) {
        // Read afresh for each joint, since the step at the first one may have attached or merged
        // vertices of this very edge.
        if (!Read(pzU, &u))
            return ax_Fail(NAME_ATTACH, 11, "ax_GetUvcEdge");
        const bool bAlong = Flag(pzU) == 1;
        // U's edge end at this joint: start when it is U's loop-start and U
        // runs along, or U's loop-end and U runs against.
        const bool bEdgeStart = bAtLoopStart == bAlong;
        // Any flag but 1 is taken as running against the edge, so the flags must be decided before
        // vertices are attached.
        AX_ELEMENT* pzMine = bEdgeStart ? u.pzStart : u.pzEnd;
        AX_ELEMENT* pzOwnOther = bEdgeStart ? u.pzEnd : u.pzStart;
        if (pzMine == nullptr && bOneVertex && pzOwnOther != nullptr) {
            if (ax_AttachVertexToEdge(u.pzEdge, bEdgeStart ? pzOwnOther : nullptr,
                                      bEdgeStart ? nullptr : pzOwnOther) != 0)
                return ax_Fail(NAME_ATTACH, 23, "ax_AttachVertexToEdge");
            pzMine = pzOwnOther;
        }
        AX_ELEMENT* pzOtherUvc = bAtLoopStart ? Prev(pzU) : Next(pzU);
        if (pzOtherUvc == nullptr)
            return ax_Fail(NAME_ATTACH, 14, "ax_GetUvcPrevInLoop");
        Uvc o;
        if (!Read(pzOtherUvc, &o))
            return ax_Fail(NAME_ATTACH, 11, "ax_GetUvcEdge");
        // The neighbour's edge end at this joint: its loop-end for the
        // predecessor, its loop-start for the successor.
        const bool bOtherAlong = Flag(pzOtherUvc) == 1;
        const bool bOtherEdgeStart = bAtLoopStart ? !bOtherAlong : bOtherAlong;
        AX_ELEMENT* pzTheirs = bOtherEdgeStart ? o.pzStart : o.pzEnd;
        // Four situations at a joint: only the neighbour has a vertex, and U's edge takes it;
        // neither has one, and a new one is made and given to both; both have different ones, and
        // they are merged; both have the same one, or only U has one, and nothing is done here.
        if (pzMine == nullptr) {
            if (pzTheirs == nullptr) {
                // The new vertex is placed on U's curve. If the neighbour's curve ends elsewhere,
                // the gap remains for the refinement pass.
                const Point& pt = bEdgeStart ? s : e;
                const int iId = *plLastId + 1;
                if (ax_AddVertex(iId, iLayer, 0, 0, 0, -1, pt.data(), &pzTheirs) != 0 || pzTheirs == nullptr)
                    return ax_Fail(NAME_ATTACH, 21, "ax_AddVertex");
                // Counted only once the vertex exists, so a failed creation uses up no id, while a
                // failed attachment afterwards still leaves the id marked as taken.
                ++*plLastId;
                if (ax_AttachVertexToEdge(o.pzEdge, bOtherEdgeStart ? pzTheirs : nullptr,
                                          bOtherEdgeStart ? nullptr : pzTheirs) != 0)
                    return ax_Fail(NAME_ATTACH, 22, "ax_AttachVertexToEdge");
            }
            if (ax_AttachVertexToEdge(u.pzEdge, bEdgeStart ? pzTheirs : nullptr, bEdgeStart ? nullptr : pzTheirs) != 0)
                return ax_Fail(NAME_ATTACH, 23, "ax_AttachVertexToEdge");
        } else if (pzTheirs != nullptr && pzTheirs != pzMine) {
            AX_ELEMENT* pzMerged = pzTheirs;
            if (ax_mrrkdx(pzMine, &pzMerged) != 0)
                return ax_Fail(NAME_ATTACH, 24, "ax_mrrkdx");
        }
    }
    // Neighbours may have brought a vertex of their own to each end.
    if (!Read(pzU, &u))
        return ax_Fail(NAME_ATTACH, 11, "ax_GetUvcEdge");
    if (bOneVertex && u.pzStart != nullptr && u.pzEnd != nullptr && u.pzStart != u.pzEnd) {
        AX_ELEMENT* pzMerged = u.pzEnd;
        if (ax_mrrkdx(u.pzStart, &pzMerged) != 0)
            return ax_Fail(NAME_ATTACH, 24, "ax_mrrkdx");
    }
    return 0;
}

// A joint comes up twice, once as the end of one UV curve and once as the start of the next; the
// second visit normally finds the common vertex in place. The first failure ends the loop, and
// vertices attached so far stay.
int AttachVerticesInLoop(const double adTol[3], AX_ELEMENT* pzLoop, int32_t* plLastId)
{
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail("st_AttachVerticesInLoop", 11, "ax_GetLoopAllUVc");
    for (AX_ELEMENT* pzUvc : vUvc)
        if (AttachVertexToEdge(adTol, pzUvc, plLastId) != 0)
            return ax_Fail("st_AttachVerticesInLoop", 11, "st_AttachVertexToEdge");
    return 0;
}

int CompleteLoop(const double adTol[3], AX_ELEMENT* pzLoop, int32_t* plLastId)
{
    static const char* const NAME_LOOP = "st_CompleteUvcConnectionInLoop";
    if (ax_CheckUvcDirectionSimple(pzLoop) != 0)
        return ax_Fail(NAME_LOOP, 11, "ax_CheckUvcDirectionSimple");
    if (ax_JudgeUvcDirection(adTol, pzLoop) != 0)
        return ax_Fail(NAME_LOOP, 21, "ax_JudgeUvcDirection");
    if (AttachVerticesInLoop(adTol, pzLoop, plLastId) != 0)
        return ax_Fail(NAME_LOOP, 22, "st_AttachVerticesInLoop");
    // A trace for whoever debugs the reader: an open loop is left as it is.
    if (ax_GetDebugLevel() > 2) {
        // Nothing found here changes the result: a failed check is cleared from the error stack,
        // and an open loop leaves an entry while the function still returns 0.
        int bOpen = 0;
        int32_t iEdge1 = 0, iEdge2 = 0;
        if (ax_dblpcl(pzLoop, &bOpen, &iEdge1, &iEdge2) != 0)
            erClear();
        else if (bOpen != 0)
            ax_ErrorPush(NAME_LOOP, 1, "Open loop is detected!!", __FILE__, __LINE__);
    }
    return 0;
}

} // namespace

// Decides the flags of a whole loop by walking it pair by pair. Pairs that fail only produce
// warnings, so a return of 0 does not prove that each UV curve has a flag; CompleteLoop therefore
// runs ax_JudgeUvcDirection afterwards.
int ax_CheckUvcDirectionSimple(AX_ELEMENT* pzLoop)
{
    static const char* const NAME_SIMPLE = "ax_CheckUvcDirectionSimple";
    std::vector<AX_ELEMENT*> vUvc;
    if (pzLoop == nullptr || !st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_SIMPLE, 11, "ax_gnuvlp");
    const int n = static_cast<int>(vUvc.size());
    if (n == 0)
        return 0;
    // A lone UV curve has no neighbour to compare with: an existing flag is kept, an undecided one
    // becomes 1.
    if (n == 1) {
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(vUvc[0], &iDir) != 0)
            return ax_Fail(NAME_SIMPLE, 13, "ax_GetUvcDirectionFlag");
        if (iDir == 0 && ax_SetUvcDirectionFlag(vUvc[0], 1) != 0)
            return ax_Fail(NAME_SIMPLE, 14, "ax_SetUvcDirectionFlag");
        return 0;
    }
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_SIMPLE, 31, "ax_GetTol");

    // Start where the joint with the predecessor is tightest.
    int iStart = 0;
    // Each decision builds on the flag set by the one before, so the walk begins at the joint
    // least open to doubt. Example: gaps of 0.3, 0.0 and 0.1 at UV curves 0, 1 and 2 give iStart 1
    // and the order 1, 2, 0. Equal gaps keep the first.
    double dBest = 1e10;
    for (int i = 0; i < n; ++i) {
        double dGap = 1e10;
        // All gaps are read before the first flag is set, so a failure here leaves the loop's
        // flags as they were.
        if (!GapOf(adTol, vUvc[i], vUvc[(i + n - 1) % n], &dGap))
            return ax_Fail(NAME_SIMPLE, 31, "st_GetSmallestGapOfUvc");
        if (dGap < dBest)
            dBest = dGap, iStart = i;
    }
    int nUndecided = 0;
    for (int k = 0; k < n; ++k) {
        const int i = (iStart + k) % n;
        // A loop of two is forced at once: its edges normally share both vertices, and waiting for
        // other neighbours would bring nothing.
        const int iRc = Decide(adTol, vUvc[i], vUvc[(i + n - 1) % n], n == 2, n, 0);
        // Negative codes are ordinary answers, not failures, so their traces are cleared. Positive
        // ones become warnings and the walk continues.
        if (iRc < 0)
            erClear();
        else if (iRc > 0)
            ax_Warn(NAME_SIMPLE, iRc, "st_CheckDirectionOfThisAndPrev");
        nUndecided += iRc == -3;
    }
    if (nUndecided > 0) {
        // Second round for pairs put off in the first, now that their neighbours may have flags.
        // It covers the whole loop, but pairs of open curves with both flags set return without
        // change.
        for (int k = 0; k < n; ++k) {
            const int i = (iStart + k) % n;
            if (int iRc = Decide(adTol, vUvc[i], vUvc[(i + n - 1) % n], true, n, 0); iRc != 0)
                ax_Warn(NAME_SIMPLE, iRc, "st_CheckDirectionOfThisAndPrev");
        }
    }
    return 0;
}

// For a loop whose flags are already decided. Starting at -1 makes the first missing vertex
// trigger the lookup of the highest id.
int ax_AttachVerticesInLoop(AX_ELEMENT* pzLoop)
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail("ax_AttachVerticesInLoop", 1, "ax_GetTol");
    int32_t lLast = -1;
    return AttachVerticesInLoop(adTol, pzLoop, &lLast);
}

// The operation itself; the interface function guards it.
static int st_CompleteUvcConnectionInFace2Body(AX_ELEMENT* pzFace, int32_t* plMaxVertexId)
{
    double adTol[3];
    if (pzFace == nullptr || ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    // A negative value, or no output at all, means the highest id is not known and is looked up
    // when first needed.
    int32_t lLast = plMaxVertexId != nullptr ? *plMaxVertexId : -1;
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME, 3, "ax_DoForAllWithData");
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (CompleteLoop(adTol, pzLoop, &lLast) != 0) {
            // The id is handed out on failure too, because vertices made before it have already
            // used numbers and loops completed so far are not undone.
            if (plMaxVertexId != nullptr)
                *plMaxVertexId = lLast;
            return ax_Fail(NAME, 3, "ax_DoForAllWithData");
        }
    }
    if (plMaxVertexId != nullptr)
        *plMaxVertexId = lLast;
    return 0;
}

int ax_CompleteUvcConnectionInFace(AX_ELEMENT* pzFace)
{
    int32_t lLast = -1;
    return ax_CompleteUvcConnectionInFace2(pzFace, &lLast);
}

// The value passed in continues the numbering: with 41 given and two vertices added, they get 42
// and 43, and 43 is returned. A caller working through several faces can pass the same variable
// on, which spares the lookup.
int ax_CompleteUvcConnectionInFace2(AX_ELEMENT* pzFace, int32_t* plMaxVertexId)
{
    return KXU_GUARD_RC("ax_CompleteUvcConnectionInFace2", 99,
                        [&] { return st_CompleteUvcConnectionInFace2Body(pzFace, plMaxVertexId); });
}

// ---- Free-edge end refinement ----

namespace {

const char* const NAME_REFINE = "ax_RefineFreeEdgeInFace2";

// Cosine of 30 degrees: a curve whose tangent is within that angle of the gap's direction counts
// as running along the gap.
constexpr double COS30 = 0.86602540378443865;

// What to do with one edge end at a joint: 0 leave, 1 move to where the
// curves meet, 2 move to close a gap.
struct EndVerdict {
    int iVerdict = 0;
    Point adTarget{};
    double dParam = 0.0;
};

struct JointJudgement {
    // Index 0 is the end of the first edge passed in, index 1 that of the second. Both left at
    // verdict 0 means the joint is already closed.
    EndVerdict azEnd[2];
    // Set together with a verdict for both ends, so that if the split is not allowed or does not
    // happen, the ends can still be moved to the midpoint.
    bool bSplit = false;
    Point adT1{};  // U's curve at the joint
    Point adT2{};  // N's curve at the joint
};

double CurveParamAt(const NW_CURVE* pz, int iEnd)
{
    // The limits of the curve's valid range, which are not the first and last knots as such. With
    // order 4 and 6 control points there are 10 knots, and the range runs from knot[3] to knot[6].
    return iEnd == 1 ? pz->knot[pz->mord - 1] : pz->knot[pz->ncpnt];
}

ZB_TOL ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

int st_GetCurveTerminalPoint(const double adTol[3], const NW_CURVE* pzCurve, int iEnd, double adPoint[3])
{
    if (pzCurve == nullptr || (iEnd != 1 && iEnd != 2))
        return ax_Fail("st_GetCurveTerminalPoint", 10, "invalid input");
    const ZB_TOL zTol = ZbTol(adTol);
    if (nwGtPtVc(&zTol, 0, CurveParamAt(pzCurve, iEnd), pzCurve, adPoint, nullptr, nullptr) != 0)
        return ax_Fail("st_GetCurveTerminalPoint", 11, "nwGtPtVc");
    return 0;
}

// Cosine between the curve's unit tangent at t and the unit vector from the
// curve point at t to the given point.
int st_CalcTangentalComponent(const NW_CURVE* pzCurve, double t, const double adPoint[3], double* pdCos)
{
    const char* const acName = "st_CalcTangentalComponent";
    if (pdCos == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    const ZB_TOL zTol = ZbTol(adTol);
    Point p{}, d{};
    if (nwGtPtVc(&zTol, 1, t, pzCurve, p.data(), d.data(), nullptr) != 0)
        return ax_Fail(acName, 3, "nwGtPtVc");
    const Point w{adPoint[0] - p[0], adPoint[1] - p[1], adPoint[2] - p[2]};
    const Point o{};
    const double ld = Distance(d, o), lw = Distance(w, o);
    // Without a tangent, or with the point lying on the curve point, there is no angle to measure,
    // and this is reported as a failure. The result is signed: tangent (1,0,0) and a point offset
    // by (3,4,0) give 3/5 = 0.6.
    if (ld < adTol[1])
        return ax_Fail(acName, 4, "hxVecNrm");
    if (lw < adTol[1])
        return ax_Fail(acName, 6, "hxVecNrm");
    *pdCos = (d[0] * w[0] + d[1] * w[1] + d[2] * w[2]) / (ld * lw);
    return 0;
}

// Closest points of two curves near a start point: alternate projections
// from one curve onto the other until the pair no longer moves.
int st_ClosestOfCurves(const double adTol[3], const NW_CURVE* pzA, const NW_CURVE* pzB, const double adStart[3],
                       double* pdA, Point* pzXA, double* pdB, Point* pzXB, double* pdDist)
{
    double ta = 0.0, tb = 0.0, d = 0.0;
    // The first projections have only the start point to go by; the later ones pass in the last
    // parameter. The start point therefore matters where curves come close to each other in
    // several places.
    if (ax_cvprp0(adTol, adTol[0], pzA, adStart, &ta, pzXA->data(), &d) != 0 ||
        ax_cvprp0(adTol, adTol[0], pzB, pzXA->data(), &tb, pzXB->data(), &d) != 0)
        return 1;
    // Running out of rounds is no failure: the pair reached by then is returned, and the caller
    // judges it by its distance.
    for (int k = 0; k < 100; ++k) {
        const Point xa = *pzXA, xb = *pzXB;
        if (ax_cvprp1(adTol, adTol[0], pzA, pzXB->data(), ta, &ta, pzXA->data(), &d) != 0 ||
            ax_cvprp1(adTol, adTol[0], pzB, pzXA->data(), tb, &tb, pzXB->data(), &d) != 0)
            return 1;
        if (Distance(xa, *pzXA) < adTol[1] && Distance(xb, *pzXB) < adTol[1])
            break;
    }
    *pdA = ta;
    *pdB = tb;
    *pdDist = Distance(*pzXA, *pzXB);
    return 0;
}

int st_JudgeWhichEdgeAdjust(AX_ELEMENT* pzEdge1, int iEnd1, AX_ELEMENT* pzEdge2, int iEnd2, NF_SURFACE* pzSurface,
                            JointJudgement* pz)
{
    const char* const acName = "st_JudgeWhichEdgeAdjust";
    if (pzEdge1 == nullptr || pzEdge2 == nullptr || pz == nullptr)
        return ax_Fail(acName, 1, "input error");
    *pz = JointJudgement{};
    double adTol[3], tol = 0.0, dCoinc = 0.0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    if (ax_GetTolByIndex(0, &tol) != 0)
        return ax_Fail(acName, 3, "ax_GetTolByIndex");
    if (ax_GetTolPointCoincOrg(ax_GetModel(), &dCoinc) != 0)
        return ax_Fail(acName, 4, "ax_GetTolPointCoincOrg");
    // Keeps dCoinc from falling below tol, so the gap falls into one of three bands: below tol, up
    // to dCoinc, and beyond it.
    dCoinc = std::max(dCoinc, tol);
    AX_ELEMENT *pzV1 = nullptr, *pzV2 = nullptr;
    if (ax_GetEdgeVertex(pzEdge1, iEnd1, &pzV1) != 0 || pzV1 == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeVertex");
    if (ax_GetEdgeVertex(pzEdge2, iEnd2, &pzV2) != 0 || pzV2 == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeVertex");
    Point v1{}, v2{};
    if (ax_GetVertexGeometry(pzV1, v1.data()) != 0)
        return ax_Fail(acName, 13, "ax_GetVertexGeometry");
    if (ax_GetVertexGeometry(pzV2, v2.data()) != 0)
        return ax_Fail(acName, 14, "ax_GetVertexGeometry");
    NW_CURVE *pzC1 = nullptr, *pzC2 = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge1, &pzC1) != 0 || pzC1 == nullptr)
        return ax_Fail(acName, 21, "ax_getcrv");
    if (ax_GetEdgeGeometryPtr(pzEdge2, &pzC2) != 0 || pzC2 == nullptr)
        return ax_Fail(acName, 22, "ax_getcrv");
    if (st_GetCurveTerminalPoint(adTol, pzC1, iEnd1, pz->adT1.data()) != 0)
        return ax_Fail(acName, 23, "st_GetCurveTerminalPoint");
    if (st_GetCurveTerminalPoint(adTol, pzC2, iEnd2, pz->adT2.data()) != 0)
        return ax_Fail(acName, 24, "st_GetCurveTerminalPoint");
    const Point& t1p = pz->adT1;
    const Point& t2p = pz->adT2;
    // Both tests are needed: edges can share a vertex while their curves stop short of each other,
    // and curves can meet while their vertices lie apart.
    if (Distance(v1, v2) < tol && Distance(t1p, t2p) < tol)
        return 0;

    double t1 = 0.0, t2 = 0.0, d = 0.0;
    Point x1{}, x2{};
    // The search starts at the first edge's vertex. If that fails, its errors are dropped and a
    // second search starts from the end of the second curve.
    if (st_ClosestOfCurves(adTol, pzC1, pzC2, v1.data(), &t1, &x1, &t2, &x2, &d) != 0) {
        erClear();
        if (st_ClosestOfCurves(adTol, pzC1, pzC2, t2p.data(), &t1, &x1, &t2, &x2, &d) != 0)
            return ax_Fail(acName, 31, "itCrvCr2");
    }
    if (d < tol) {
        // The curves do meet, so an end is moved only if it is at least tol away from the meeting
        // point. Both targets are x1, not x1 and x2, so that the two ends land on exactly the same
        // point.
        if (Distance(x1, t1p) >= tol)
            pz->azEnd[0] = EndVerdict{1, x1, t1};
        if (Distance(x2, t2p) >= tol)
            pz->azEnd[1] = EndVerdict{1, x1, t2};
        return 0;
    }
    if (d > dCoinc) {
        Point f{};
        double u = 0.0, v = 0.0, s1 = 0.0, s2 = 0.0;
        int iStatus = 0;
        // -1: the local iteration stopped at its limit with its best point.
        if (pzSurface == nullptr || nfSfPrp0(pzSurface, t1p.data(), f.data(), &u, &v, &s1, &iStatus) > 0 ||
            nfSfPrp0(pzSurface, t2p.data(), f.data(), &u, &v, &s2, &iStatus) > 0)
            return ax_Fail(acName, 41, "nfSfPrp0");
        // In a wide gap the surface is the referee: an end far off it moves to the one that lies
        // on it, and the latter stays. With tol 0.001 and dCoinc 0.01, distances of 0.5 and 0 move
        // only the first edge's end, to t2p. If neither end stands out like this, the directions
        // below decide.
        if (s1 > s2 && s1 > dCoinc && s2 < tol) {
            pz->azEnd[0] = EndVerdict{2, t2p, 0.0};
            return 0;
        }
        if (s2 > s1 && s2 > dCoinc && s1 < tol) {
            pz->azEnd[1] = EndVerdict{2, t1p, 0.0};
            return 0;
        }
    }
    double c1 = 0.0, c2 = 0.0;
    if (st_CalcTangentalComponent(pzC1, t1, x2.data(), &c1) != 0)
        return ax_Fail(acName, 32, "st_CalcTangentalComponent");
    if (st_CalcTangentalComponent(pzC2, t2, x1.data(), &c2) != 0)
        return ax_Fail(acName, 33, "st_CalcTangentalComponent");
    // A curve may point into the gap or away from it, depending on which of its ends is at the
    // joint, so only the size of the cosine counts.
    c1 = std::fabs(c1);
    c2 = std::fabs(c2);
    const bool bAlong = c1 > COS30 || c2 > COS30;
    Point target{};
    // The curve that runs along the gap can be lengthened or shortened to the other with little
    // change of shape, so the other's point becomes the target. Example: c1 0.95 and c2 0.1 pass
    // both tests, 0.95 being above 0.5 and above COS30, and the target is x2.
    if (c1 > 5.0 * c2 && bAlong)
        target = x2;
    else if (c2 > 5.0 * c1 && bAlong)
        target = x1;
    else {
        for (int i = 0; i < 3; ++i)
            target[i] = 0.5 * (x1[i] + x2[i]);
        // Neither curve runs along the gap, so pulling them together would bend both; a connecting
        // piece between the two ends is preferred where splitting is allowed.
        pz->bSplit = !bAlong;
    }
    pz->azEnd[0] = EndVerdict{2, target, 0.0};
    pz->azEnd[1] = EndVerdict{2, target, 0.0};
    return 0;
}

int st_AdjustEdgeVertex(AX_ELEMENT* pzEdge, int iEnd, const double adPoint[3])
{
    const char* const acName = "st_AdjustEdgeVertex";
    if (pzEdge == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "input error");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    if (iEnd != 1 && iEnd != 2)
        return ax_Fail(acName, 21, "edge end");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetEdgeVertex(pzEdge, iEnd, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeVertex");
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
    NW_CURVE* pzNew = nullptr;
    // Only the end in question gets a new point, the other is passed as null.
    if (ax_ftcvvx(adTol, pzCurve, iEnd == 1 ? adPoint : nullptr, iEnd == 2 ? adPoint : nullptr, &pzNew) != 0 ||
        pzNew == nullptr)
        return ax_Fail(acName, 22, "ax_ftcvvx");
    // The result is kept until the fitted curve has been released, so that pzNew is freed whether
    // or not the replacement worked.
    const int iRc = ax_ReplaceEdgeGeometry(pzEdge, pzNew);
    nwFreNbs(&pzNew);
    if (iRc != 0)
        return ax_Fail(acName, 31, "ax_ReplaceEdgeGeometry");
    // The vertex moves last, after the curve has been replaced, so a failed fit leaves curve and
    // vertex as they were. Other edges that use this vertex see it move too.
    if (ax_ReplaceVertexGeometry(pzVertex, adPoint) != 0)
        return ax_Fail(acName, 32, "ax_ReplaceVertexGeometry");
    return 0;
}

int st_AdjustEdgeVertexOfThisAndNext(AX_ELEMENT* pzU, bool bAllowSplit)
{
    const char* const acName = "st_AdjustEdgeVertexOfThisAndNext";
    AX_ELEMENT* pzN = nullptr;
    if (ax_GetUvcNextInLoop(pzU, &pzN) != 0 || pzN == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcNextInLoop");
    AX_ELEMENT *pzEdgeU = nullptr, *pzEdgeN = nullptr;
    if (ax_GetUvcEdge(pzU, &pzEdgeU) != 0 || pzEdgeU == nullptr)
        return ax_Fail(acName, 12, "ax_GetUvcEdge");
    if (ax_GetUvcEdge(pzN, &pzEdgeN) != 0 || pzEdgeN == nullptr)
        return ax_Fail(acName, 13, "ax_GetUvcEdge");
    int nU = 0, nN = 0;
    if (ax_GetEdgeNumUvc(pzEdgeU, &nU) != 0)
        return ax_Fail(acName, 14, "ax_GetEdgeNumUvc");
    if (ax_GetEdgeNumUvc(pzEdgeN, &nN) != 0)
        return ax_Fail(acName, 15, "ax_GetEdgeNumUvc");
    // An edge with more than one UV curve is not free: changing its curve here would also change
    // it for its other uses, so the joint is left alone.
    if (nU > 1 || nN > 1)
        return 0;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzU, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 16, "ax_GetUvcSurfaceGeometryPtr");
    int iFlagU = 0, iFlagN = 0;
    if (ax_GetUvcDirectionFlag(pzU, &iFlagU) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcDirectionFlag");
    if (ax_GetUvcDirectionFlag(pzN, &iFlagN) != 0)
        return ax_Fail(acName, 22, "ax_GetUvcDirectionFlag");
    if (iFlagU != 1 && iFlagU != -1)
        return ax_Fail(acName, 23, "direction flag");
    if (iFlagN != 1 && iFlagN != -1)
        return ax_Fail(acName, 24, "direction flag");
    // The joint is where U ends and N starts in loop direction. With flag 1 that is the second end
    // of U's edge and the first end of N's; with flag -1 it is the opposite end in each case.
    const int iEndU = iFlagU == 1 ? 2 : 1;
    const int iEndN = iFlagN == 1 ? 1 : 2;
    JointJudgement z;
    if (st_JudgeWhichEdgeAdjust(pzEdgeU, iEndU, pzEdgeN, iEndN, pzSurface, &z) != 0)
        return ax_Fail(acName, 31, "st_JudgeWhichEdgeAdjust");
    // A split that yields a connecting element settles the joint. If it fails, declines with a
    // negative code or yields none, control falls through and both ends are moved to the midpoint
    // instead.
    if (bAllowSplit && z.bSplit) {
        AX_ELEMENT* pzVertex = nullptr;
        if (ax_GetEdgeVertex(pzEdgeU, iEndU, &pzVertex) != 0 || pzVertex == nullptr)
            return ax_Fail(acName, 32, "ax_GetEdgeVertex");
        AX_ELEMENT* pzConnect = nullptr;
        const int iRc = ax_SplitVertex(pzVertex, z.adT1.data(), z.adT2.data(), nullptr, nullptr, &pzConnect);
        if (iRc > 0)
            ax_Warn(acName, iRc, "ax_SplitVertex");
        else if (iRc < 0)
            erClear();
        else if (pzConnect != nullptr)
            return 0;
    }
    // Verdicts 1 and 2 are carried out alike, by moving the end to its target. If the second move
    // fails, the first one stays.
    if (z.azEnd[0].iVerdict != 0 && st_AdjustEdgeVertex(pzEdgeU, iEndU, z.azEnd[0].adTarget.data()) != 0)
        return ax_Fail(acName, 33, "st_AdjustEdgeVertex");
    if (z.azEnd[1].iVerdict != 0 && st_AdjustEdgeVertex(pzEdgeN, iEndN, z.azEnd[1].adTarget.data()) != 0)
        return ax_Fail(acName, 34, "st_AdjustEdgeVertex");
    return 0;
}

int st_RefineFreeEdgeInLoop(AX_ELEMENT* pzLoop, bool bAllowSplit)
{
    const char* const acName = "st_RefineFreeEdgeInLoop";
    if (pzLoop == nullptr)
        return ax_Fail(acName, 1, "input error");
    int iType = 0;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(acName, 2, "ax_GetLoopType");
    // Loops of type 2 are passed over without an error.
    if (iType == 2)
        return 0;
    // A snapshot: a split may add and remove UV curves of the loop.
    st_topo::HeldList zUvc;
    if (!zUvc.Read(pzLoop, AX_LIST_LOOP_UVC))
        return ax_Fail(acName, 14, "ax_DoForAllWithDataByTable");
    for (size_t i = 0; i < zUvc.Size(); ++i) {
        // Null entries are skipped, and UV curves that a split adds are not in the snapshot, so
        // this pass does not visit them.
        AX_ELEMENT* pzU = zUvc.At(i);
        if (pzU != nullptr && st_AdjustEdgeVertexOfThisAndNext(pzU, bAllowSplit) != 0)
            return ax_Fail(acName, 14, "ax_DoForAllWithDataByTable");
    }
    return 0;
}

int st_RefineFreeEdgeInFace2Body(AX_ELEMENT* pzFace, int bAllowSplit)
{
    if (pzFace == nullptr)
        return ax_Fail(NAME_REFINE, 1, "input error");
    // This may change what the loops contain, so it comes before they are listed and their
    // neighbours compared.
    if (ax_RemoveTemporaryDegenerateEdgeFromFace(pzFace) != 0)
        return ax_Fail(NAME_REFINE, 11, "ax_RemoveTemporaryDegenerateEdgeFromFace");
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME_REFINE, 12, "ax_DoForAllWithData");
    // The first loop that fails ends the work; joints already adjusted are not put back.
    for (AX_ELEMENT* pzLoop : vLoop)
        if (st_RefineFreeEdgeInLoop(pzLoop, bAllowSplit != 0) != 0)
            return ax_Fail(NAME_REFINE, 12, "ax_DoForAllWithData");
    return 0;
}

} // namespace

int ax_RefineFreeEdgeInFace2(AX_ELEMENT* pzFace, int bAllowSplit)
{
    return KXU_GUARD_RC(NAME_REFINE, 99, [&] { return st_RefineFreeEdgeInFace2Body(pzFace, bAllowSplit); });
}

// Without splitting, a joint whose curves both run across the gap is closed by moving both ends to
// the midpoint.
int ax_RefineFreeEdgeInFace(AX_ELEMENT* pzFace)
{
    return ax_RefineFreeEdgeInFace2(pzFace, 0);
}
