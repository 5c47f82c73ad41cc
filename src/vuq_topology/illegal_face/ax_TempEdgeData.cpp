/*
 * Walks two chains of curves side by side and cuts them into pieces that match entry by entry in
 * two arrays. st_SetBreakData drives the walk, forward on side one and backward on side two. At
 * each step st_CheckNextElm fetches both current curves, st_GetRelationType decides which of them
 * reaches further, and st_SetTempElm files the pieces. What remains after a cut waits in the next
 * entry's curve slot for the following step. A Walk carries this state and owns the arrays until
 * success hands them to the caller.
 */
#include "vuq_topology/illegal_face/ax_TempEdgeData.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

double Dist(const double a[3], const double b[3])
{
    return std::hypot(std::hypot(a[0] - b[0], a[1] - b[1]), a[2] - b[2]);
}

// Side one runs along its elements of direction +1, side two (walked from
// its last element) along those of direction -1.
bool Against(int iSide, int iDir)
{
    // Side two is gone through from its last element, so there an element of direction 1 runs
    // against the walk. Such a curve is reversed before it is compared and its piece is reversed
    // back when stored.
    return iSide == 1 ? iDir != 1 : iDir == 1;
}

// State of one pairing run. k is the next entry to fill and serves p1 and p2 alike, which keeps
// the two arrays in step. Until entry k is filled, its pzCurve may hold a pending curve in walking
// direction; once filled, it holds the piece in the element's own direction. az1 and az2 belong to
// the caller and are only read.
struct Walk {
    const char* acName = "";
    bool bUvc = false;
    double t = 0.0;
    double adTol[3] = {0, 0, 0};
    double dTol0 = 0.0;
    int bTerminal = 0;
    int n1 = 0, n2 = 0;
    const AX_SIDE_ENTRY* az1 = nullptr;
    const AX_SIDE_ENTRY* az2 = nullptr;
    int nEntry = 0;
    TempEdgeData* p1 = nullptr;
    TempEdgeData* p2 = nullptr;
    AX_ELEMENT** ppzRest = nullptr;
    int nRest = 0;
    std::vector<char> vListed1, vListed2;
    int k = 0;
    bool bFirstInside = false;
    // The working curves of the last step, for the terminal check.
    CurvePtr zLast1, zLast2;

    // Every early return relies on this to release what was built so far. Pointers handed to the
    // caller are nulled first and so are skipped here.
    ~Walk()
    {
        FreeArrays();
        void* pv = ppzRest;
        if (pv != nullptr)
            ax_free(&pv);
    }
    void FreeArrays()
    {
        // The range goes up to nEntry - 1 and not to k - 1, because a pending curve may sit in
        // entry k behind the finished ones.
        if (p1 != nullptr)
            ax_FreeTempEdgeData(nEntry - 1, &p1);
        if (p2 != nullptr)
            ax_FreeTempEdgeData(nEntry - 1, &p2);
    }
    const AX_SIDE_ENTRY& Chain(int iSide, int i) const { return iSide == 1 ? az1[i] : az2[i]; }
    TempEdgeData* Pieces(int iSide) const { return iSide == 1 ? p1 : p2; }
    void List(int iSide, int i)
    {
        std::vector<char>& v = iSide == 1 ? vListed1 : vListed2;
        // An element can come up twice, for example when a two-loop walk returns to the element it
        // started in. Listing it once also keeps nRest within the n1 + n2 slots of ppzRest.
        if (v[static_cast<size_t>(i)])
            return;
        v[static_cast<size_t>(i)] = 1;
        ppzRest[nRest++] = Chain(iSide, i).pzElement;
    }
};

// The working curve of chain element i, running in walking direction: the
// rest pending in piece entry k when there is one (taken over), else a copy
// of the element's curve, reversed where the walk runs against it.
int st_GetCurrentCurveGeometry(Walk* pz, int iSide, int i, CurvePtr* pzOut)
{
    TempEdgeData& z = pz->Pieces(iSide)[pz->k];
    // A pending curve already runs in walking direction, so it is not reversed again. Clearing the
    // slot moves ownership to pzOut and leaves entry k free for a new curve.
    if (z.pzCurve != nullptr) {
        pzOut->reset(z.pzCurve);
        z.pzCurve = nullptr;
        return 0;
    }
    const AX_SIDE_ENTRY& e = pz->Chain(iSide, i);
    if (e.pzCurve == nullptr)
        return 1;
    NW_CURVE* pzNew = nullptr;
    const int iRc = Against(iSide, e.iDirection) ? nwRevNbs(e.pzCurve, &pzNew) : nwCpyNbs(e.pzCurve, &pzNew);
    if (iRc != 0 || pzNew == nullptr) {
        if (pzNew != nullptr)
            nwFreNbs(&pzNew);
        return 2;
    }
    pzOut->reset(pzNew);
    return 0;
}

// The vertex at the end of chain element i along the walk.
int st_GetEndVertex(const Walk& z, int iSide, int i, AX_ELEMENT** ppzVertex)
{
    *ppzVertex = nullptr;
    const AX_SIDE_ENTRY& e = z.Chain(iSide, i);
    AX_ELEMENT* pzEdge = e.pzElement;
    // In UV mode the chain element is a UV curve, so the vertices are read from the edge it
    // belongs to.
    if (z.bUvc && ax_GetUvcEdge(e.pzElement, &pzEdge) != 0)
        return 1;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (pzEdge == nullptr || ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
        return 2;
    *ppzVertex = Against(iSide, e.iDirection) ? pzStart : pzEnd;
    return 0;
}

int st_GetEndTerminal(const double adTol[3], NW_CURVE* pz, double E[3])
{
    double S[3];
    return gm_GetNbcTerminals(adTol, pz, 0, S, E, nullptr, nullptr);
}

int st_Length(const double adTol[3], NW_CURVE* pz, double* pdLength)
{
    int bShort = 0, iPrecise = 0;
    return gm_IsShortCurve2(adTol, adTol[2], pz, 1, 0.0, 0.0, 1, &bShort, pdLength, &iPrecise);
}

// Both ends lie on each other within t: the relation follows the lengths,
// or 1 when the two curves lie on each other.
int st_CheckDuplicateType4CurveWith2CoincidentTerminals(const double adTol[3], double t, NW_CURVE* c1,
                                                        NW_CURVE* c2, int* piRelation)
{
    static const char* const NAME = "st_CheckDuplicateType4CurveWith2CoincidentTerminals";
    *piRelation = 1;
    double L1 = 0.0, L2 = 0.0;
    if (st_Length(adTol, c1, &L1) != 0 || st_Length(adTol, c2, &L2) != 0)
        return ax_Fail(NAME, 1, "gm_IsShortCurve");
    // With adTol[2] = 0.001 and t = 0.1 the limit is 0.202: lengths 10 and 10.15 count as equal,
    // while 10 and 12 go on to the check whether the curves lie on each other. If they do not, the
    // longer one is cut, here side two by relation 2.
    if (std::fabs(L1 - L2) <= 2.0 * adTol[2] + 2.0 * t)
        return 0;
    int bOn = 0;
    double dGap = 0.0;
    if (ax_CheckOnNbs4SliverFace(adTol, t, c1, c2, &bOn, &dGap) != 0)
        return ax_Fail(NAME, 2, "ax_CheckOnNbs4SliverFace");
    if (!bOn)
        *piRelation = L1 > L2 ? 3 : 2;
    return 0;
}

// The relation of the working curves c1 and c2 and the parameter of the cut.
int st_GetRelationType(const Walk& z, NW_CURVE* c1, NW_CURVE* c2, int* piRelation, double* pdParam)
{
    static const char* const NAME = "st_GetRelationType";
    const double t = z.t;
    const double* adTol = z.adTol;
    *piRelation = 0;
    *pdParam = 0.0;
    double E1[3], E2[3];
    if (st_GetEndTerminal(adTol, c1, E1) != 0)
        return ax_Fail(NAME, 11, "st_GetEndTerminal");
    if (st_GetEndTerminal(adTol, c2, E2) != 0)
        return ax_Fail(NAME, 12, "st_GetEndTerminal");
    // Ends closer than t need no cut, so the projections below are skipped and the parameter stays
    // 0.
    if (Dist(E1, E2) < t) {
        *piRelation = 1;
        return 0;
    }
    // Each end is projected onto the other curve. a is the distance from E1's projection to the
    // end of c2, b that from E2's projection to the end of c1. Example with t = 0.1: c1 runs
    // straight from 0 to 10 and c2 along it from 0 to 6. E1 projects to 6, so a is 0; E2 also
    // projects to 6, so b is 4. That gives relation 3: c1 reaches further and is cut at u1, the
    // parameter of point 6.
    double u2 = 0, d2 = 0, P2[3], u1 = 0, d1 = 0, P1[3];
    if (ax_cvprp0(adTol, adTol[2], c2, E1, &u2, P2, &d2) != 0)
        return ax_Fail(NAME, 25, "ax_cvprp0");
    if (ax_cvprp0(adTol, adTol[2], c1, E2, &u1, P1, &d1) != 0)
        return ax_Fail(NAME, 26, "ax_cvprp0");
    const double a = Dist(P2, E2), b = Dist(P1, E1);
    int iRel = 0;
    double dChosen = 0.0;
    // Both ends project onto the other curve's end although they are at least t apart, so the
    // projections cannot tell which curve reaches further and the lengths decide.
    if (a < t && b < t) {
        if (st_CheckDuplicateType4CurveWith2CoincidentTerminals(adTol, t, c1, c2, &iRel) != 0)
            return ax_Fail("st_CheckDuplicateType4CurveWith2CoincidentTerminals", 27,
                           "st_CheckDuplicateType4CurveWith2CoincidentTerminals");
        dChosen = iRel == 1 ? std::min(d1, d2) : (iRel == 3 ? d1 : d2);
    } else if (a < t) {
        iRel = 3;
    } else if (b < t) {
        iRel = 2;
    } else {
        int f1 = 0, f2 = 0;
        if (gm_CheckNbcOpnCls(adTol, z.dTol0, c1, &f1) != 0)
            return ax_Fail(NAME, 23, "gm_CheckNbcOpnCls");
        if (gm_CheckNbcOpnCls(adTol, z.dTol0, c2, &f2) != 0)
            return ax_Fail(NAME, 24, "gm_CheckNbcOpnCls");
        // Neither projection reaches an end. If just one curve has a nonzero flag, that curve is
        // cut; otherwise it is the curve that passes closer to the other's end, with side one
        // taken on a tie.
        if (f1 != 0 && f2 == 0)
            iRel = 3;
        else if (f1 == 0 && f2 != 0)
            iRel = 2;
        else
            iRel = d1 <= d2 ? 3 : 2;
    }
    if (iRel == 2 || iRel == 3) {
        double S[3], E[3];
        if (gm_GetNbcTerminals(adTol, iRel == 2 ? c2 : c1, 0, S, E, nullptr, nullptr) != 0)
            return ax_Fail(NAME, iRel == 2 ? 32 : 31, "gm_GetNbcTerminals");
        // A cut at the start of a curve would leave no first piece, so 2 becomes 4 and 3 becomes
        // 5, and the other side's element is passed over. Example with t = 0.1: c1 runs from 0 to
        // 0.05 and c2 from 0 to 8. Relation 2 would cut c2 at 0.05, which is within t of its
        // start, so side one's element is skipped.
        if (Dist(S, iRel == 2 ? P2 : P1) < t)
            iRel = iRel == 2 ? 4 : 5;
        dChosen = iRel == 3 || iRel == 5 ? d1 : d2;
    }
    // A nearest point is found even for curves that lie far apart. With bTerminal set, a gap above
    // adTol[1] + t turns the relation into 0, which ends the walk; without it the relation stands
    // whatever the gap.
    if (z.bTerminal && iRel != 1 && dChosen > adTol[1] + t)
        iRel = 0;
    if (z.bTerminal && iRel == 1 && a < t && b < t && dChosen > adTol[1] + t)
        iRel = 0;
    *piRelation = iRel;
    *pdParam = iRel == 3 || iRel == 5 ? u1 : u2;
    return 0;
}

// The piece's curve in the element's orientation; the walk's curve goes.
int st_StoreBack(CurvePtr zWalk, bool bAgainst, NW_CURVE** ppzStored)
{
    // The curve comes in by value: it is either passed on as it is, or freed on return once its
    // reversed copy exists.
    if (!bAgainst) {
        *ppzStored = zWalk.release();
        return 0;
    }
    NW_CURVE* pzRev = nullptr;
    if (nwRevNbs(zWalk.get(), &pzRev) != 0 || pzRev == nullptr) {
        if (pzRev != nullptr)
            nwFreNbs(&pzRev);
        return 1;
    }
    *ppzStored = pzRev;
    return 0;
}

bool EndsAtBreak(uint32_t u)
{
    // A first or middle piece stops at a cut, so the next piece on that side is taken to begin at
    // one.
    return u == AX_TEMP_EDGE_FIRST || u == AX_TEMP_EDGE_MIDDLE;
}

// Entry k of both sides from the working curves and the relation.
int st_SetTempElm(Walk* pz, int iRel, double u, int i1, int i2, CurvePtr z1, CurvePtr z2, AX_ELEMENT* pzV1,
                  AX_ELEMENT* pzV2)
{
    static const char* const NAME = "st_SetTempElm";
    if (!z1 || !z2)
        return ax_Fail(NAME, 1, "NULL pointer");
    // Relations 0, 4 and 5 fill no entry; st_CheckNextElm returns before this call for them.
    if (iRel < 1 || iRel > 3)
        return ax_Fail(NAME, 24, "Internal error");
    const int k = pz->k;
    const AX_SIDE_ENTRY& e1 = pz->az1[i1];
    const AX_SIDE_ENTRY& e2 = pz->az2[i2];
    TempEdgeData& r1 = pz->p1[k];
    TempEdgeData& r2 = pz->p2[k];
    const bool bAg1 = Against(1, e1.iDirection), bAg2 = Against(2, e2.iDirection);
    const ZB_TOL zTol{pz->adTol[0], pz->adTol[1], pz->adTol[2]};
    // Relations 1 and 3 end both pieces at the vertex where they meet; in
    // relation 2 the cut of side two faces side one's end vertex.
    AX_ELEMENT* pzVertex = iRel == 3 ? pzV2 : pzV1;
    const bool bPrev1 = k > 0 && EndsAtBreak(pz->p1[k - 1].uDivision);
    // bFirstInside stands in for a previous entry: when a two-loop walk starts within an element
    // of side two, its first piece already begins at a break.
    const bool bPrev2 = (k > 0 && EndsAtBreak(pz->p2[k - 1].uDivision)) || pz->bFirstInside;
    for (int iSide = 1; iSide <= 2; ++iSide) {
        TempEdgeData& r = iSide == 1 ? r1 : r2;
        const AX_SIDE_ENTRY& e = iSide == 1 ? e1 : e2;
        r.pzElement = e.pzElement;
        r.iSign = e.iDirection;
        // Below, only the vertex at the walking end is set. That is the start vertex of an element
        // the walk runs against; the opposite one stays null from ax_calloc.
        r.dDistance = -1.0;
        (Against(iSide, e.iDirection) ? r.pzStartVertex : r.pzEndVertex) = pzVertex;
    }
    const bool bCut1 = iRel == 3, bCut2 = iRel == 2;
    CurvePtr zRest;
    if (bCut1 || bCut2) {
        // u belongs to the curve in walking direction, so the cut must come before st_StoreBack,
        // which may reverse it. The part up to the cut becomes this entry's piece, and the
        // remainder is kept for the next step.
        CurvePtr& zCut = bCut1 ? z1 : z2;
        NW_CURVE* pzA = nullptr;
        NW_CURVE* pzB = nullptr;
        if (nwBrkNb3(&zTol, u, zCut.get(), &pzA, &pzB) != 0 || pzA == nullptr || pzB == nullptr) {
            if (pzA != nullptr)
                nwFreNbs(&pzA);
            if (pzB != nullptr)
                nwFreNbs(&pzB);
            return ax_Fail(NAME, bCut1 ? 22 : 26, "nwBrkNb3");
        }
        zCut.reset(pzA);
        zRest.reset(pzB);
    }
    if (st_StoreBack(std::move(z1), bAg1, &r1.pzCurve) != 0)
        return ax_Fail(NAME, 21, "nwRevNbs");
    if (st_StoreBack(std::move(z2), bAg2, &r2.pzCurve) != 0)
        return ax_Fail(NAME, 23, "nwRevNbs");
    // Example: an element of side one from 0 to 10 faces elements ending at 3, 6 and 10. Relations
    // 3, 3 and 1 mark its pieces FIRST, MIDDLE and LAST, while each of the three facing elements
    // is WHOLE.
    r1.uDivision = bCut1 ? (bPrev1 ? AX_TEMP_EDGE_MIDDLE : AX_TEMP_EDGE_FIRST)
                         : (bPrev1 ? AX_TEMP_EDGE_LAST : AX_TEMP_EDGE_WHOLE);
    r2.uDivision = bCut2 ? (bPrev2 ? AX_TEMP_EDGE_MIDDLE : AX_TEMP_EDGE_FIRST)
                         : (bPrev2 ? AX_TEMP_EDGE_LAST : AX_TEMP_EDGE_WHOLE);
    if (zRest) {
        // The remainder is stored without reversing it back, since the next step expects walking
        // direction. The check keeps the write inside the array.
        if (k + 1 >= pz->nEntry)
            return ax_Fail(NAME, 28, "Internal error");
        (bCut1 ? pz->p1 : pz->p2)[k + 1].pzCurve = zRest.release();
    }
    return 0;
}

// One pairing step at i1, i2: *piAction 0 nothing paired (the walk ends),
// 1 to 3 entry k filled by that relation, 4 or 5 an element passed over.
int st_CheckNextElm(Walk* pz, int i1, int i2, int* piAction)
{
    static const char* const NAME = "st_CheckNextElm";
    *piAction = 0;
    CurvePtr z1, z2;
    if (st_GetCurrentCurveGeometry(pz, 1, i1, &z1) != 0)
        return ax_Fail(NAME, 11, "st_GetCurrentCurveGeometry");
    if (st_GetCurrentCurveGeometry(pz, 2, i2, &z2) != 0)
        return ax_Fail(NAME, 12, "st_GetCurrentCurveGeometry");
    AX_ELEMENT* pzV1 = nullptr;
    AX_ELEMENT* pzV2 = nullptr;
    if (st_GetEndVertex(*pz, 1, i1, &pzV1) != 0)
        return ax_Fail(NAME, 13, "st_GetEndVertex");
    if (st_GetEndVertex(*pz, 2, i2, &pzV2) != 0)
        return ax_Fail(NAME, 14, "st_GetEndVertex");
    int iRel = 1;
    double u = 0.0;
    // A shared end vertex settles the pairing as relation 1 without any geometry. Two null
    // vertices do not count as shared and go through the measurement.
    if (pzV1 == nullptr || pzV1 != pzV2) {
        if (st_GetRelationType(*pz, z1.get(), z2.get(), &iRel, &u) != 0)
            return ax_Fail(NAME, 16, "st_GetRelationType");
    }
    *piAction = iRel;
    // Any pending curve was taken out of entry k at the top of this step, so the slot written here
    // is empty and no curve is lost.
    if (iRel == 4 || iRel == 5) {
        // The curve of the side that stays waits in entry k for the next
        // step; the passed-over element's curve goes.
        if (iRel == 4)
            pz->p2[pz->k].pzCurve = z2.release();
        else
            pz->p1[pz->k].pzCurve = z1.release();
        return 0;
    }
    if (iRel == 0)
        return 0;
    // The terminal check after the walk measures against copies.
    NW_CURVE* pzC1 = nullptr;
    NW_CURVE* pzC2 = nullptr;
    if (nwCpyNbs(z1.get(), &pzC1) == 0)
        pz->zLast1.reset(pzC1);
    if (nwCpyNbs(z2.get(), &pzC2) == 0)
        pz->zLast2.reset(pzC2);
    erClear();
    if (st_SetTempElm(pz, iRel, u, i1, i2, std::move(z1), std::move(z2), pzV1, pzV2) != 0)
        return ax_Fail(NAME, 21, "st_SetTempElm");
    return 0;
}

// The end of curve c meets curve o: the ends lie within t, or c's end lies
// within underflow + t of o.
int st_CheckCurveTerminal(const Walk& z, NW_CURVE* c, NW_CURVE* o, bool* pbMeets)
{
    *pbMeets = false;
    double Ec[3], Eo[3];
    if (st_GetEndTerminal(z.adTol, c, Ec) != 0 || st_GetEndTerminal(z.adTol, o, Eo) != 0)
        return 1;
    if (Dist(Ec, Eo) < z.t) {
        *pbMeets = true;
        return 0;
    }
    double u = 0, d = 0, P[3];
    if (ax_cvprp0(z.adTol, z.adTol[2], o, Ec, &u, P, &d) != 0)
        return 2;
    *pbMeets = d <= z.adTol[1] + z.t;
    return 0;
}

// The two-loop start: where side one's start lies on side two. *pi2 the
// element, *pbInside when it lies inside that element (its part from the
// start onward then pending in piece entry 0); *pbFound 0 when nowhere.
int st_FindTwoLoopStart(Walk* pz, int* pi2, bool* pbInside, bool* pbFound)
{
    const char* acName = pz->acName;
    *pbFound = false;
    *pbInside = false;
    CurvePtr z1;
    if (st_GetCurrentCurveGeometry(pz, 1, 0, &z1) != 0)
        return ax_Fail(acName, 31, "st_GetCurrentCurveGeometry");
    double S[3], E[3];
    if (gm_GetNbcTerminals(pz->adTol, z1.get(), 0, S, E, nullptr, nullptr) != 0)
        return ax_Fail(acName, 33, "gm_GetNbcTerminals");
    // The first element's curve goes back to its source: it is built again
    // in the first step.
    int iBest = -1;
    // Starting at t with a strict comparison means that only an element closer than t can be
    // chosen, and that the first one scanned wins a tie.
    double dBest = pz->t, uBest = 0.0;
    for (int i = pz->n2 - 1; i >= 0; --i) {
        CurvePtr z2;
        if (st_GetCurrentCurveGeometry(pz, 2, i, &z2) != 0)
            return ax_Fail(acName, 34, "st_GetNearestEdgeFromPnt");
        double S2[3], E2[3];
        if (gm_GetNbcTerminals(pz->adTol, z2.get(), 0, S2, E2, nullptr, nullptr) != 0)
            return ax_Fail(acName, 34, "st_GetNearestEdgeFromPnt");
        // A matching start wins at once, even over a closer point recorded earlier. Where S lies
        // on the joint of two elements, the one scanned first records its end as a candidate, and
        // the next one's start then replaces it, which avoids a cut at the joint.
        if (Dist(S2, S) < pz->t) {
            *pi2 = i;
            *pbFound = true;
            return 0;
        }
        double u = 0, d = 0, P[3];
        if (ax_cvprp0(pz->adTol, pz->adTol[2], z2.get(), S, &u, P, &d) != 0)
            return ax_Fail(acName, 34, "st_GetNearestEdgeFromPnt");
        if (d < dBest) {
            dBest = d;
            iBest = i;
            uBest = u;
        }
    }
    if (iBest < 0)
        return 0;
    *pi2 = iBest;
    *pbFound = true;
    *pbInside = true;
    CurvePtr z2;
    if (st_GetCurrentCurveGeometry(pz, 2, iBest, &z2) != 0)
        return ax_Fail(acName, 35, "st_GetCurrentCurveGeometry");
    int bOk = 0;
    if (gm_CheckResultOfBreakingNbc(pz->adTol, pz->adTol[0], z2.get(), uBest, &bOk) != 0)
        return ax_Fail(acName, 36, "gm_CheckResultOfBreakingNbc");
    // If the check rejects the cut, or nwBrkNb4 returns -1, z2 keeps the whole element and the
    // walk begins with that. The part before the start is freed with zA, as the walk fetches the
    // element afresh when it comes round to it.
    if (bOk) {
        const ZB_TOL zTol{pz->adTol[0], pz->adTol[1], pz->adTol[2]};
        int iDegenerate = 0;
        NW_CURVE* pzA = nullptr;
        NW_CURVE* pzB = nullptr;
        const int iRc = nwBrkNb4(&zTol, uBest, z2.get(), &iDegenerate, &pzA, &pzB);
        CurvePtr zA(pzA), zB(pzB);
        if (iRc == 0 && zB) {
            z2 = std::move(zB);
        } else if (iRc == -1) {
            erClear();
        } else {
            return ax_Fail(acName, 37, "nwBrkNb4");
        }
    }
    pz->p2[0].pzCurve = z2.release();
    return 0;
}

int st_SetBreakData(const char* acName, bool bUvc, double dTol, int iLoops, int n1, const AX_SIDE_ENTRY* az1,
                    int n2, const AX_SIDE_ENTRY* az2, int bTerminal, int* pbPaired, int* pnPair,
                    TempEdgeData** ppz1, TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest)
{
    if (pbPaired == nullptr || pnPair == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbPaired = 0;
    *pnPair = 0;
    // The outputs are cleared before the remaining checks, so a later failure or an unpaired
    // result leaves no stale counts or pointers with the caller.
    if (pnRest != nullptr)
        *pnRest = 0;
    if (pppzRest != nullptr)
        *pppzRest = nullptr;
    if (ppz1 == nullptr || ppz2 == nullptr)
        return ax_Fail(acName, bUvc ? 3 : 2, "NULL pointer");
    *ppz1 = *ppz2 = nullptr;
    if (iLoops != 1 && iLoops != 2)
        return ax_Fail(acName, 2, "Error Number of Loops");
    if (n1 <= 0 || n2 <= 0 || az1 == nullptr || az2 == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    Walk z;
    z.acName = acName;
    z.bUvc = bUvc;
    z.t = dTol;
    z.bTerminal = bTerminal;
    z.n1 = n1;
    z.n2 = n2;
    z.az1 = az1;
    z.az2 = az2;
    if (ax_GetTol(z.adTol) != 0)
        return ax_Fail(acName, 5, "ax_GetTol");
    if (ax_GetTolByIndex(0, &z.dTol0) != 0)
        return ax_Fail(acName, 5, "ax_GetTolByIndex");
    // Each filled entry uses up at least one element of a side, so n1 + n2 entries are enough. A
    // two-loop walk may visit its starting element twice, which takes one more.
    z.nEntry = n1 + n2 + (iLoops == 2 ? 1 : 0);
    void* pv = nullptr;
    if (ax_calloc(static_cast<size_t>(z.nEntry), sizeof(TempEdgeData), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 11, "ax_calloc");
    z.p1 = static_cast<TempEdgeData*>(pv);
    pv = nullptr;
    if (ax_calloc(static_cast<size_t>(z.nEntry), sizeof(TempEdgeData), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 12, "ax_calloc");
    z.p2 = static_cast<TempEdgeData*>(pv);
    pv = nullptr;
    if (ax_calloc(static_cast<size_t>(n1 + n2), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        return ax_Fail(acName, 13, "ax_calloc");
    z.ppzRest = static_cast<AX_ELEMENT**>(pv);
    z.vListed1.assign(static_cast<size_t>(n1), 0);
    z.vListed2.assign(static_cast<size_t>(n2), 0);

    int i1 = 0, i2 = n2 - 1;
    // With two loops i2 wraps around and cannot mark the end, so nPassed is counted against nLimit
    // instead.
    int nLimit = n2, nPassed = 0;
    bool bInside = false;
    if (iLoops == 2) {
        bool bFound = false;
        if (st_FindTwoLoopStart(&z, &i2, &bInside, &bFound) != 0)
            return ax_Fail(acName, 31, "st_GetNearestEdgeFromPnt");
        if (!bFound)
            return 0;
        // The element containing the start comes up twice: first from the start onward, and once
        // more at the end for the part before it.
        if (bInside)
            nLimit = n2 + 1;
        z.bFirstInside = bInside;
    }
    const int iStepFail = iLoops == 1 ? 21 : 41;
    bool bStopped = false;
    while (i1 < n1 && (iLoops == 1 ? i2 >= 0 : nPassed < nLimit)) {
        int iAction = 0;
        if (st_CheckNextElm(&z, i1, i2, &iAction) != 0)
            return ax_Fail(acName, iStepFail, "st_CheckNextElm");
        if (iAction == 0) {
            bStopped = true;
            break;
        }
        // Relations 4 and 5 list the skipped element as left over and do not advance k, so the
        // curve waiting in entry k meets the next element of the other side.
        if (iAction == 4) {
            z.List(1, i1);
            ++i1;
            continue;
        }
        int nStep2 = 0;
        if (iAction == 5) {
            z.List(2, i2);
            nStep2 = 1;
        } else {
            // Only the first filled entry begins at the walk's start; later ones look at the entry
            // before them.
            z.bFirstInside = false;
            ++z.k;
            // Relation 1 finishes the elements of both sides, 2 only that of side one and 3 only
            // that of side two. The cut element stays current, with its remainder pending.
            if (iAction == 1 || iAction == 2)
                ++i1;
            if (iAction == 1 || iAction == 3)
                nStep2 = 1;
        }
        if (nStep2 != 0) {
            ++nPassed;
            --i2;
            if (iLoops == 2 && i2 < 0)
                i2 = n2 - 1;
        }
    }
    // A walk that stops early gives no partial result: *pbPaired stays 0 and the entries filled so
    // far are freed with z.
    if (bStopped)
        return 0;
    const int k = z.k;
    if (k > 0) {
        // No further piece follows the last entry, so its mark must not announce one: MIDDLE
        // becomes LAST and FIRST becomes WHOLE. Only the mark changes, not the curve. Side two is
        // left alone when the walk began inside an element, because the other part of that element
        // may be the first piece.
        auto Unbreak = [](TempEdgeData& r) {
            if (r.uDivision == AX_TEMP_EDGE_MIDDLE)
                r.uDivision = AX_TEMP_EDGE_LAST;
            else if (r.uDivision == AX_TEMP_EDGE_FIRST)
                r.uDivision = AX_TEMP_EDGE_WHOLE;
        };
        Unbreak(z.p1[k - 1]);
        if (!bInside)
            Unbreak(z.p2[k - 1]);
    }
    // Elements after the walk's end are left over, but for the element of
    // the last piece, whose rest is pending there.
    std::vector<int> v1, v2;
    // The test on k guards the index k - 1 when nothing was paired.
    for (int i = i1; i < n1; ++i)
        if (k == 0 || az1[i].pzElement != z.p1[k - 1].pzElement)
            v1.push_back(i);
    if (iLoops == 1) {
        for (int i = i2; i >= 0; --i)
            if (k == 0 || az2[i].pzElement != z.p2[k - 1].pzElement)
                v2.push_back(i);
    } else {
        // This follows the same wrapped order as the walk. With nLimit = n2 + 1 an element can
        // turn up twice, and List keeps it once.
        for (int j = nPassed, i = i2; j < nLimit; ++j, i = i == 0 ? n2 - 1 : i - 1)
            if (k == 0 || az2[i].pzElement != z.p2[k - 1].pzElement)
                v2.push_back(i);
    }
    if (k == 0 && bTerminal && iLoops == 1 && z.zLast1 && z.zLast2) {
        for (int iSide = 1; iSide <= 2; ++iSide)
            for (int i : iSide == 1 ? v1 : v2) {
                z.k = 0;
                TempEdgeData& r = z.Pieces(iSide)[0];
                NW_CURVE* pzPending = r.pzCurve;
                r.pzCurve = nullptr;
                CurvePtr c;
                bool bMeets = false;
                const int iRc = st_GetCurrentCurveGeometry(&z, iSide, i, &c);
                r.pzCurve = pzPending;
                if (iRc != 0 ||
                    st_CheckCurveTerminal(z, c.get(), (iSide == 1 ? z.zLast2 : z.zLast1).get(), &bMeets) != 0) {
                    ax_ErrorClearHere(acName, 51, "st_CheckCurveTerminal");
                    continue;
                }
                if (!bMeets)
                    return 0;
            }
    }
    for (int i : v1)
        z.List(1, i);
    for (int i : v2)
        z.List(2, i);

    *pbPaired = 1;
    *pnPair = k;
    *ppz1 = z.p1;
    *ppz2 = z.p2;
    // From here the caller owns both arrays; without the nulls the destructor of z would free them
    // as well.
    z.p1 = z.p2 = nullptr;
    if (pnRest != nullptr)
        *pnRest = z.nRest;
    // If the caller does not ask for the list, it stays with z and is freed there.
    if (pppzRest != nullptr) {
        *pppzRest = z.ppzRest;
        z.ppzRest = nullptr;
    }
    return 0;
}

} // namespace

// Pairs chains of edges. A return of 0 does not by itself mean success: when the walk finds no
// start or stops early, *pbPaired is 0 and both arrays are null.
int ax_SetBreakData(double dTol, int iLoops, int n1, const AX_SIDE_ENTRY* az1, int n2, const AX_SIDE_ENTRY* az2,
                    int bTerminal, int* pbPaired, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2,
                    int* pnRest, AX_ELEMENT*** pppzRest)
{
    return st_SetBreakData("ax_SetBreakData", false, dTol, iLoops, n1, az1, n2, az2, bTerminal, pbPaired, pnPair,
                           ppz1, ppz2, pnRest, pppzRest);
}

// The same walk for chains of UV curves, whose end vertices are looked up through their edges.
int ax_SetBreakDataUvc(double dTol, int iLoops, int n1, const AX_SIDE_ENTRY* az1, int n2, const AX_SIDE_ENTRY* az2,
                       int bTerminal, int* pbPaired, int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2,
                       int* pnRest, AX_ELEMENT*** pppzRest)
{
    return st_SetBreakData("ax_SetBreakDataUvc", true, dTol, iLoops, n1, az1, n2, az2, bTerminal, pbPaired, pnPair,
                           ppz1, ppz2, pnRest, pppzRest);
}

int ax_FreeTempEdgeData(int iLast, TempEdgeData** ppz)
{
    if (ppz == nullptr)
        return ax_Fail("ax_FreeTempEdgeData", 1, "NULL pointer");
    if (*ppz == nullptr)
        return 0;
    // iLast is the last index to look at, not a count. The remainder of a final cut can sit at
    // index *pnPair, so a range that ends at *pnPair - 1 does not reach it.
    for (int i = 0; i <= iLast; ++i)
        if ((*ppz)[i].pzCurve != nullptr)
            nwFreNbs(&(*ppz)[i].pzCurve);
    ax_free(reinterpret_cast<void**>(ppz));
    return 0;
}

int ax_FreeTempUvcData(int iLast, TempEdgeData** ppz)
{
    if (ppz == nullptr)
        return ax_Fail("ax_FreeTempUvcData", 1, "NULL pointer");
    return ax_FreeTempEdgeData(iLast, ppz);
}
