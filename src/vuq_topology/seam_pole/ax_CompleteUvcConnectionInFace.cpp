#include "vuq_topology/seam_pole/ax_CompleteUvcConnectionInFace.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_element/element_ops/brep_records/ax_dblpcl.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_topology/seam_pole/ax_JudgeUvcDirection.h"
#include "vuq_topology/seam_pole/st_TopologyLists.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/zb/er_stack.h"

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
    NW_CURVE* pzCurve = nullptr;
    AX_ELEMENT* pzStart = nullptr;  // the edge's vertices
    AX_ELEMENT* pzEnd = nullptr;
};

bool Read(AX_ELEMENT* pzUvc, Uvc* pz)
{
    pz->pz = pzUvc;
    return ax_GetUvcEdge(pzUvc, &pz->pzEdge) == 0 && pz->pzEdge != nullptr &&
           ax_GetEdgeGeometryPtr(pz->pzEdge, &pz->pzCurve) == 0 && pz->pzCurve != nullptr &&
           ax_GetEdgeVertices(pz->pzEdge, &pz->pzStart, &pz->pzEnd) == 0;
}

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

bool IsClosedCurve(const double adTol[3], NW_CURVE* pzCurve, bool* pbClosed)
{
    int iFlag = 0;
    if (gm_CheckNbcOpnCls(adTol, adTol[2], pzCurve, &iFlag) != 0)
        return false;
    *pbClosed = iFlag == 1 || iFlag == 2;
    return true;
}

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
    Uvc z;
    Point s, e;
    if (!Read(pzUvc, &z) || !CurveEnds(adTol, z.pzCurve, &s, &e))
        return false;
    const bool bAlong = Flag(pzUvc) == 1;
    *pzLoopStart = bAlong ? s : e;
    *pzLoopEnd = bAlong ? e : s;
    return true;
}

// The worst gap at P's two joints with P's flag inverted. Negative: P's
// flag unknown; 1e10 is never returned as a gap.
int GapByInverse(const double adTol[3], AX_ELEMENT* pzP, double* pdGap)
{
    if (Flag(pzP) == 0)
        return ax_Fail("st_CheckGapByInverseDirFlag", 12, "Unknown Direction");
    Point ps, pe, ns, ne, rs, re;
    if (!LoopEnds(adTol, pzP, &ps, &pe))
        return ax_Fail("st_CheckGapByInverseDirFlag", 11, "st_GetLoopEnds");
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

int Decide(const double adTol[3], AX_ELEMENT* pzU, AX_ELEMENT* pzP, bool bForce, int nLoop, int iDepth);

// The flags of U and its predecessor P from the end points of their edge
// curves.
int DecideByGeometry(const double adTol[3], const Uvc& u, const Uvc& p, int nLoop, int iDepth)
{
    static const char* const NAME_PAIR = "st_CheckDirectionOfThisAndPrev";
    Point us, ue, ps, pe;
    if (!CurveEnds(adTol, u.pzCurve, &us, &ue) || !CurveEnds(adTol, p.pzCurve, &ps, &pe))
        return ax_Fail(NAME_PAIR, 21, "ax_gtcvep");
    double L = 0.0;
    if (ax_CalculateCurveLengthByPassPoints(adTol, p.pzCurve, &L) != 0)
        return ax_Fail(NAME_PAIR, 22, "ax_clcvln");
    bool bPClosed = false;
    if (!IsClosedCurve(adTol, p.pzCurve, &bPClosed))
        return ax_Fail(NAME_PAIR, 23, "gm_CheckNbcOpnCls");
    const double tol = adTol[0], lt = adTol[2];
    const int iU = Flag(u.pz), iP = Flag(p.pz);

    if (iP != 0) {
        const Point& pj = iP == 1 ? pe : ps;
        const Point& pi = iP == 1 ? ps : pe;
        const double D = Distance(us, pj), H = Distance(ue, pj);
        const double dMin = std::min(D, H), dMax = std::max(D, H);
        const bool bLooksWrong = std::min(Distance(us, pi), Distance(ue, pi)) < 0.5 * dMin ||
                                 (dMin > 0.5 * L && dMin > 0.5 * dMax);
        // Loops are short rings; the depth bound only guards bad input.
        if (!bPClosed && L >= lt && nLoop > 2 && bLooksWrong && iDepth < 8) {
            double g1 = 0.0;
            if (int iRc = GapByInverse(adTol, p.pz, &g1); iRc != 0)
                return ax_Fail(NAME_PAIR, iRc, "st_CheckGapByInverseDirFlag");
            AX_ELEMENT* pzR = Prev(p.pz);
            if (g1 < dMin - tol) {
                if (SetFlag(p.pz, 0) != 0 || SetFlag(pzR, 0) != 0)
                    return 14;
                if (int iRc = Decide(adTol, u.pz, p.pz, true, nLoop, iDepth + 1); iRc > 0)
                    return iRc;
                if (int iRc = Decide(adTol, p.pz, pzR, true, nLoop, iDepth + 1); iRc > 0)
                    return iRc;
                return 0;
            }
            double g2 = 0.0;
            if (int iRc = GapByTwoInverse(adTol, p.pz, &g2); iRc != 0)
                return ax_Fail(NAME_PAIR, iRc, "st_CheckGapByTwoInverseDirFlag");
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
            return -3;
        }
        return SetFlag(u.pz, D < H ? 1 : -1);
    }
    if (iU != 0) {
        if (bPClosed)
            return 0;
        const Point& ui = iU == 1 ? us : ue;
        return SetFlag(p.pz, Distance(ps, ui) < Distance(pe, ui) ? -1 : 1);
    }
    const double v = Distance(ps, us), I = Distance(ps, ue), Q = Distance(pe, us), X = Distance(pe, ue);
    if (bPClosed || L < lt)
        return SetFlag(u.pz, v < I ? 1 : -1);
    if (nLoop > 2) {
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
    if (pzU == pzP)
        return -1;
    Uvc u, p;
    if (!Read(pzU, &u) || !Read(pzP, &p))
        return ax_Fail(NAME_PAIR, 11, "ax_GetUvcEdge");
    bool bClosed = false;
    if (!IsClosedCurve(adTol, u.pzCurve, &bClosed))
        return ax_Fail(NAME_PAIR, 12, "gm_CheckNbcOpnCls");
    if (bClosed)
        return -2;
    if (Flag(pzU) != 0 && Flag(pzP) != 0)
        return 0;

    auto set = [&](int iU, int iP) { return SetFlag(pzU, iU) != 0 || SetFlag(pzP, iP) != 0 ? 14 : 0; };
    const bool bBoth = u.pzStart != nullptr && ((u.pzStart == p.pzStart && u.pzEnd == p.pzEnd) ||
                                                (u.pzStart == p.pzEnd && u.pzEnd == p.pzStart));
    if (bBoth) {
        if (!bForce)
            return -3;
    } else if (u.pzStart != nullptr && u.pzStart == p.pzStart) {
        return set(1, -1);
    } else if (u.pzStart != nullptr && u.pzStart == p.pzEnd) {
        return set(1, 1);
    } else if (u.pzEnd != nullptr && u.pzEnd == p.pzStart) {
        return set(-1, -1);
    } else if (u.pzEnd != nullptr && u.pzEnd == p.pzEnd) {
        return set(-1, 1);
    }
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
    if ((u.pzStart == nullptr || u.pzEnd == nullptr) && *plLastId < 0) {
        int iMax = 0;
        if (ax_mxvxid2(&iMax) != 0)
            return ax_Fail(NAME_ATTACH, 12, "ax_mxvxid2");
        *plLastId = iMax;
    }
    int iLayer = 0;
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_GetEdgeCurve(u.pzEdge, &pzCurveElement) == 0 && pzCurveElement != nullptr)
        ax_GetCurveLayer(pzCurveElement, &iLayer);
    Point s, e;
    if (!CurveEnds(adTol, u.pzCurve, &s, &e))
        return ax_Fail(NAME_ATTACH, 13, "gm_GetNbcTerminals");

    // bAtLoopStart: the joint with the predecessor, else with the successor.
    for (bool bAtLoopStart : {true, false}) {
        if (!Read(pzU, &u))
            return ax_Fail(NAME_ATTACH, 11, "ax_GetUvcEdge");
        const bool bAlong = Flag(pzU) == 1;
        // U's edge end at this joint: start when it is U's loop-start and U
        // runs along, or U's loop-end and U runs against.
        const bool bEdgeStart = bAtLoopStart == bAlong;
        AX_ELEMENT* pzMine = bEdgeStart ? u.pzStart : u.pzEnd;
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
        if (pzMine == nullptr) {
            if (pzTheirs == nullptr) {
                const Point& pt = bEdgeStart ? s : e;
                const int iId = *plLastId + 1;
                if (ax_AddVertex(iId, iLayer, 0, 0, 0, -1, pt.data(), &pzTheirs) != 0 || pzTheirs == nullptr)
                    return ax_Fail(NAME_ATTACH, 21, "ax_AddVertex");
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
    return 0;
}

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

int ax_CheckUvcDirectionSimple(AX_ELEMENT* pzLoop)
{
    static const char* const NAME_SIMPLE = "ax_CheckUvcDirectionSimple";
    std::vector<AX_ELEMENT*> vUvc;
    if (pzLoop == nullptr || !st_topo::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME_SIMPLE, 11, "ax_gnuvlp");
    const int n = static_cast<int>(vUvc.size());
    if (n == 0)
        return 0;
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
    double dBest = 1e10;
    for (int i = 0; i < n; ++i) {
        double dGap = 1e10;
        if (!GapOf(adTol, vUvc[i], vUvc[(i + n - 1) % n], &dGap))
            return ax_Fail(NAME_SIMPLE, 31, "st_GetSmallestGapOfUvc");
        if (dGap < dBest)
            dBest = dGap, iStart = i;
    }
    int nUndecided = 0;
    for (int k = 0; k < n; ++k) {
        const int i = (iStart + k) % n;
        const int iRc = Decide(adTol, vUvc[i], vUvc[(i + n - 1) % n], n == 2, n, 0);
        if (iRc < 0)
            erClear();
        else if (iRc > 0)
            ax_Warn(NAME_SIMPLE, iRc, "st_CheckDirectionOfThisAndPrev");
        nUndecided += iRc == -3;
    }
    if (nUndecided > 0) {
        for (int k = 0; k < n; ++k) {
            const int i = (iStart + k) % n;
            if (int iRc = Decide(adTol, vUvc[i], vUvc[(i + n - 1) % n], true, n, 0); iRc != 0)
                ax_Warn(NAME_SIMPLE, iRc, "st_CheckDirectionOfThisAndPrev");
        }
    }
    return 0;
}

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
    int32_t lLast = plMaxVertexId != nullptr ? *plMaxVertexId : -1;
    std::vector<AX_ELEMENT*> vLoop;
    if (!st_topo::ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return ax_Fail(NAME, 3, "ax_DoForAllWithData");
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (CompleteLoop(adTol, pzLoop, &lLast) != 0) {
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

int ax_CompleteUvcConnectionInFace2(AX_ELEMENT* pzFace, int32_t* plMaxVertexId)
{
    return KXU_GUARD_RC("ax_CompleteUvcConnectionInFace2", 99,
                        [&] { return st_CompleteUvcConnectionInFace2Body(pzFace, plMaxVertexId); });
}
