/*
 * Looks for one parameter pair at which two curve spans come within a distance d, by halving both
 * parameter intervals and dropping pairs of halves whose boxes lie too far apart. Two recursive
 * searches share the piece, box and flag helpers: the depth-first one computes each box afresh,
 * the other keeps boxes in a binary tree per curve and also tracks when one box lies inside the
 * other. Both try the span ends first, then stop at the first hit, so a caller that wants further
 * crossings must call again on smaller intervals. Results are 0 for a hit, -1 for none and a
 * positive code for a failure that was pushed on the error stack.
 */
#include "gr_geometry/routines/intersection/gr_ItSgSg.h"

#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/analysis/na_curve_projection.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>

namespace {

// Limit for the caller's counter, not for a local one: a counter that enters above zero leaves
// fewer levels.
const int s_nMaxDepth = 1000;

// Hands the code back so that a failing level can push its entry and return in one statement.
int st_Push(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The box layout is minimum x, y, z followed by maximum x, y, z, so this measures corner to
// corner.
double st_Diagonal(const double* adBox)
{
    return st_Dist(adBox, adBox + 3);
}

// The box of one half, and its halves once computed.
struct st_Node {
    double adBox[6];
    // Null means that the half has no box yet; this relies on ts_calloc handing out zeroed nodes.
    st_Node* apChild[2];
};

void st_FreeTree(st_Node** ppNode)
{
    if (*ppNode == nullptr)
        return;
    // The children go first, since their pointers are stored in the node about to be freed.
    st_FreeTree(&(*ppNode)->apChild[0]);
    st_FreeTree(&(*ppNode)->apChild[1]);
    ts_free(reinterpret_cast<void**>(ppNode));
}

// A parameter interval of one knot span with what is known about it. Pieces are copied freely:
// pzNode is only borrowed from the tree, which the roots in gr_ItSgSg own.
struct st_Piece {
    NW_CURVE* pzCurve = nullptr;
    int32_t iSpan = 0;
    double t0 = 0.0, t1 = 0.0;
    // False for the whole span that enters a search; its adBox then holds only zeros and must not
    // be read.
    bool bBox = false;
    double adBox[6] = {0, 0, 0, 0, 0, 0};
    // bSmall judges the parameter width, bTiny the box diagonal. bContained says that the box lies
    // inside the partner's, so it holds for one pairing only.
    bool bSmall = false, bTiny = false, bContained = false;
    st_Node* pzNode = nullptr;
    double Mid() const { return 0.5 * (t0 + t1); }
    // Both ends count as inside, and the ends may come in either order.
    bool Inside(double t) const { return t >= std::min(t0, t1) && t <= std::max(t0, t1); }
};

struct st_Ctx {
    const double* adTol;
    ZB_TOL zTol;
    // d is the distance for near boxes and for hits, c the box size at which the caching search
    // accepts a pair, and a only helps to set the bTiny limit.
    double a, d, c;
    double adRef[2];
    int* piCounter;
};

int st_Box(const st_Ctx& x, st_Piece& p)
{
    double aMinX[3], aMaxX[3], aMinY[3], aMaxY[3], aMinZ[3], aMaxZ[3];
    const int iRc = p.pzCurve->mord <= 4
                        ? nwBoxSeg(&x.zTol, p.iSpan, p.t0, p.t1, p.pzCurve, aMinX, aMaxX, aMinY, aMaxY, aMinZ, aMaxZ)
                        : nwBoxSegExtPnt(&x.zTol, p.iSpan, p.t0, p.t1, p.pzCurve, aMinX, aMaxX, aMinY, aMaxY, aMinZ,
                                         aMaxZ);
    if (iRc != 0)
        return iRc;
    // Each extreme comes back as three values, of which only the coordinate on its own axis goes
    // into the box.
    const double adBox[6] = {aMinX[0], aMinY[1], aMinZ[2], aMaxX[0], aMaxY[1], aMaxZ[2]};
    std::copy(adBox, adBox + 6, p.adBox);
    p.bBox = true;
    return 0;
}

// Near when every axis gap, and the length of the positive gaps, is within d.
bool st_BoxesNear(double d, const double* A, const double* B)
{
    double dSq = 0.0;
    for (int k = 0; k < 3; ++k) {
        // Joint extent less both widths: negative on overlap, else the gap. For [0, 2] and [5, 6]
        // it is 6 - 2 - 1 = 3. With a gap of 4 on a second axis the length is 5, so d = 4.5 passes
        // each axis but fails the final test.
        const double dGap = (std::max(A[k + 3], B[k + 3]) - std::min(A[k], B[k])) - (A[k + 3] - A[k]) -
                            (B[k + 3] - B[k]);
        if (dGap > d)
            return false;
        if (dGap > 0.0)
            dSq += dGap * dGap;
    }
    return std::sqrt(dSq) <= d;
}

bool st_BoxesEqual(double w, const double* A, const double* B)
{
    for (int k = 0; k < 6; ++k)
        if (std::fabs(A[k] - B[k]) > w)
            return false;
    return true;
}

// The closest of the end (and middle) pairs, when closer than d.
int st_FintIntPnt(const st_Ctx& x, bool bMiddles, const st_Piece& A, const st_Piece& B, int* piFound,
                  double adPair[2])
{
    const char* const acName = "st_FintIntPnt";
    *piFound = 0;
    // The middles stand last so that n = 2 leaves them out: 4 pairs are compared without them, 9
    // with them.
    const double adTA[3] = {A.t0, A.t1, A.Mid()}, adTB[3] = {B.t0, B.t1, B.Mid()};
    double aPA[3][3], aPB[3][3];
    const int n = bMiddles ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        if (gr_gtptvc(x.adTol, 0, adTA[i], A.pzCurve, aPA[i], nullptr, nullptr) != 0)
            return st_Push(acName, i < 2 ? 1 : 3, "err in gr_gtptvc()");
        if (gr_gtptvc(x.adTol, 0, adTB[i], B.pzCurve, aPB[i], nullptr, nullptr) != 0)
            return st_Push(acName, i < 2 ? 2 : 4, "err in gr_gtptvc()");
    }
    double dBest = 1e10;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double dd = st_Dist(aPA[i], aPB[j]);
            if (dd < dBest) {
                dBest = dd;
                // Written for each improvement, even if the best pair ends up too far apart, so
                // only *piFound tells whether adPair is a hit.
                adPair[0] = adTA[i];
                adPair[1] = adTB[j];
            }
        }
    if (dBest < x.d)
        *piFound = 1;
    return 0;
}

// Projection of a point onto the curve from dStart; *pbOk 0 when the walk
// found no foot. Positive: failure.
int st_Project(const NW_CURVE* pzCurve, const double adP[3], double dStart, double adFoot[3], double* pdT,
               double* pdDist, int* pbOk)
{
    *pbOk = 0;
    double dDist = 0.0;
    const int iRc = nwCvPrp1(pzCurve, adP, dStart, adFoot, pdT, &dDist, nullptr);
    // A walk without a foot is an ordinary outcome here, so its error entry is cleared and the
    // caller sees only *pbOk at 0.
    if (iRc == -1) {
        erClear();
        return 0;
    }
    if (iRc != 0)
        return iRc;
    *pdDist = st_Dist(adP, adFoot);
    *pbOk = 1;
    return 0;
}

// A piece end that the other piece passes within d, or whose foot projects
// back within d.
int st_CheckCurveTermOnAnother(const st_Ctx& x, const st_Piece& A, const st_Piece& B, int* piFound, double adPair[2])
{
    const char* const acName = "st_CheckCurveTermOnAnother";
    *piFound = 0;
    const st_Piece* apP[2] = {&A, &B};
    for (int p = 0; p < 2; ++p) {
        // X gives the end and Y receives the projection; the second round swaps the roles.
        const st_Piece& X = *apP[p];
        const st_Piece& Y = *apP[1 - p];
        const double adT[2] = {X.t0, X.t1};
        for (int e = 0; e < 2; ++e) {
            double P[3], F[3], G[3], dF = 0.0, dG = 0.0, dDist = 0.0;
            int bOk = 0;
            if (gr_gtptvc(x.adTol, 0, adT[e], X.pzCurve, P, nullptr, nullptr) != 0)
                return st_Push(acName, 1 + p, "err in gr_gtptvc()");
            if (st_Project(Y.pzCurve, P, Y.Mid(), F, &dF, &dDist, &bOk) != 0)
                return st_Push(acName, 3, "err in nwCvPrp1()");
            // The projection is given the curve and a start value but not the piece's limits, so a
            // foot beyond the piece has to be rejected here.
            if (bOk == 0 || !Y.Inside(dF))
                continue;
            double dX = adT[e];
            bool bHit = dDist < x.d;
            if (!bHit) {
                // The end itself is too far away, but the foot may still lie close to another
                // point of X. Projecting it back finds that point, and dDist now measures from the
                // foot to it.
                if (st_Project(X.pzCurve, F, X.Mid(), G, &dG, &dDist, &bOk) != 0)
                    return st_Push(acName, 5, "err in nwCvPrp1()");
                if (bOk != 0 && X.Inside(dG) && dDist < x.d) {
                    bHit = true;
                    dX = dG;
                }
            }
            if (bHit) {
                // Indexing by p keeps curve 1 in slot 0 even when the end belongs to B.
                adPair[p] = dX;
                adPair[1 - p] = dF;
                *piFound = 1;
                return 0;
            }
        }
    }
    return 0;
}

// The middle of X that Y passes within d (pair in X, Y order).
int st_CheckCurveSmallSegOnAnother(const st_Ctx& x, const st_Piece& X, const st_Piece& Y, int* piFound,
                                   double adPair[2])
{
    const char* const acName = "st_CheckCurveSmallSegOnAnother";
    *piFound = 0;
    // Same scheme as for the ends, but for the middle alone and in one direction; the caller swaps
    // the arguments and the pair for the other direction.
    const double m = X.Mid();
    double P[3], F[3], G[3], dF = 0.0, dG = 0.0, dDist = 0.0;
    int bOk = 0;
    if (gr_gtptvc(x.adTol, 0, m, X.pzCurve, P, nullptr, nullptr) != 0)
        return st_Push(acName, 1, "err in gr_gtptvc()");
    if (st_Project(Y.pzCurve, P, Y.Mid(), F, &dF, &dDist, &bOk) != 0)
        return st_Push(acName, 2, "err in nwCvPrp1()");
    if (bOk == 0 || !Y.Inside(dF))
        return 0;
    if (dDist < x.d) {
        adPair[0] = m;
        adPair[1] = dF;
        *piFound = 1;
        return 0;
    }
    if (st_Project(X.pzCurve, F, m, G, &dG, &dDist, &bOk) != 0)
        return st_Push(acName, 4, "err in nwCvPrp1()");
    if (bOk == 0 || !X.Inside(dG))
        return 0;
    if (dDist < x.d) {
        adPair[0] = dG;
        adPair[1] = dF;
        *piFound = 1;
    }
    return 0;
}

// Keeps the counter balanced on every way out of a level.
struct st_Level {
    int* p;
    explicit st_Level(int* pi) : p(pi) { ++*p; }
    ~st_Level() { --*p; }
};

void st_Flags(const st_Ctx& x, int iCurve, st_Piece& p)
{
    // With a reference of 1, halving a span of width 1 gives 0.5, 0.25, 0.125 and 0.0625; only the
    // last is below 0.1 and counts as small.
    p.bSmall = std::fabs(p.t1 - p.t0) < 0.1 * x.adRef[iCurve];
    // Reads adBox, so the box must be filled before the flags are set.
    p.bTiny = st_Diagonal(p.adBox) < std::min(x.a, x.d);
}

void st_Halves(const st_Piece& p, st_Piece aOut[2])
{
    for (int k = 0; k < 2; ++k) {
        // Starts from a blank piece so that the parent's box, flags and node are not taken over by
        // a half.
        aOut[k] = st_Piece();
        aOut[k].pzCurve = p.pzCurve;
        aOut[k].iSpan = p.iSpan;
        aOut[k].t0 = k == 0 ? p.t0 : p.Mid();
        aOut[k].t1 = k == 0 ? p.Mid() : p.t1;
    }
}

// Depth-first search: descends into the first near pair of halves and turns to the next only when
// that one yields nothing.
int df_itSgSg(const st_Ctx& x, bool bOuter, const st_Piece& A, const st_Piece& B, double adPair[2])
{
    const char* const acName = "df_itSgSg";
    const double w = x.adTol[1];
    // Ends the descent once both intervals are narrower than w. The widths are signed, so t0 must
    // not exceed t1: two reversed intervals would end here at once.
    if (0.5 * (A.t1 - A.t0) < 0.5 * w && 0.5 * (B.t1 - B.t0) < 0.5 * w)
        return -1;
    st_Level zLevel(x.piCounter);
    if (*x.piCounter > s_nMaxDepth)
        return st_Push(acName, 1, "number of recursive call over max");
    if (bOuter) {
        int iFound = 0;
        if (st_FintIntPnt(x, false, A, B, &iFound, adPair) != 0)
            return st_Push(acName, 5, "unknown error");
        if (iFound != 0)
            return 0;
    }
    st_Piece aA[2], aB[2];
    int nA = 2, nB = 2;
    // A small piece is kept whole while its partner is halved. Two small pieces never get here, as
    // such a pair is accepted below, so every level halves at least one side.
    if (A.bBox && A.bSmall) {
        aA[0] = A;
        nA = 1;
    } else {
        st_Halves(A, aA);
        for (int k = 0; k < 2; ++k) {
            if (st_Box(x, aA[k]) != 0)
                return st_Push(acName, 12, "err in nwBoxSeg()");
            st_Flags(x, 0, aA[k]);
        }
    }
    if (B.bBox && B.bSmall) {
        aB[0] = B;
        nB = 1;
    } else {
        st_Halves(B, aB);
        for (int k = 0; k < 2; ++k) {
            if (st_Box(x, aB[k]) != 0)
                return st_Push(acName, 13, "err in nwBoxSeg()");
            st_Flags(x, 1, aB[k]);
        }
    }
    for (int i = 0; i < nA; ++i)
        for (int j = 0; j < nB; ++j) {
            if (!st_BoxesNear(x.d, aA[i].adBox, aB[j].adBox))
                continue;
            double adU[6];
            if (hxBxnAdd(3, aA[i].adBox, aB[j].adBox, adU) != 0)
                return st_Push(acName, 14, "err in hxBxnAdd()");
            // Decided by box and interval size alone, without comparing curve points: the middles
            // are an estimate whose error is bounded by the size of the pieces.
            if ((aA[i].bSmall && aB[j].bSmall) || st_Diagonal(adU) < x.d) {
                adPair[0] = aA[i].Mid();
                adPair[1] = aB[j].Mid();
                return 0;
            }
            const int iRc = df_itSgSg(x, false, aA[i], aB[j], adPair);
            // Lets both a hit and a failure through; only -1 moves on to the next pair.
            if (iRc >= 0)
                return iRc;
        }
    return -1;
}

// The parts of a piece: the piece itself, or its halves with their boxes
// taken from (or added to) the cache.
int st_Parts(const st_Ctx& x, int iCurve, const st_Piece& p, bool bSplit, st_Piece aOut[2], int* pn)
{
    // Only a small or contained piece stays whole, and both flags are set after its box is known,
    // so the copied box is valid.
    if (!bSplit) {
        aOut[0] = p;
        *pn = 1;
        st_Flags(x, iCurve, aOut[0]);
        return 0;
    }
    st_Halves(p, aOut);
    *pn = 2;
    for (int k = 0; k < 2; ++k) {
        // A reference into the parent node, so a new child is linked into the tree as it is
        // allocated and is freed with the root on any outcome.
        st_Node*& pzChild = p.pzNode->apChild[k];
        if (pzChild == nullptr) {
            if (st_Box(x, aOut[k]) != 0)
                return iCurve == 0 ? 4 : 6;
            if (ts_calloc(1, sizeof(st_Node), reinterpret_cast<void**>(&pzChild)) != 0)
                return iCurve == 0 ? 5 : 7;
            std::copy(aOut[k].adBox, aOut[k].adBox + 6, pzChild->adBox);
        } else {
            // The same half meets several pieces of the other curve; its box is computed the first
            // time and copied afterwards.
            std::copy(pzChild->adBox, pzChild->adBox + 6, aOut[k].adBox);
            aOut[k].bBox = true;
        }
        aOut[k].pzNode = pzChild;
        st_Flags(x, iCurve, aOut[k]);
    }
    return 0;
}

// Caching search. With c at or above w, boxes alone decide below the top level; with a smaller c,
// points and projections have to confirm a hit.
int st_ItSgSg(const st_Ctx& x, bool bOuter, const st_Piece& A, const st_Piece& B, double adPair[2])
{
    const char* const acName = "st_ItSgSg";
    const double w = x.adTol[1];
    if (0.5 * (A.t1 - A.t0) < 0.5 * w && 0.5 * (B.t1 - B.t0) < 0.5 * w)
        return -1;
    st_Level zLevel(x.piCounter);
    if (*x.piCounter > s_nMaxDepth)
        return st_Push(acName, 1, "number of recursive call over max");
    if (bOuter) {
        int iFound = 0;
        if (st_FintIntPnt(x, false, A, B, &iFound, adPair) != 0)
            return st_Push(acName, 2, "err in st_FintIntPnt()");
        if (iFound != 0)
            return 0;
        double adTerm[2];
        if (st_CheckCurveTermOnAnother(x, A, B, &iFound, adTerm) != 0)
            return st_Push(acName, 3, "err in st_CheckCurveTermOnAnother()");
        // An end hit counts only in the mode with c below w; otherwise the search goes on to the
        // box test against c.
        if (iFound != 0 && x.c < w) {
            adPair[0] = adTerm[0];
            adPair[1] = adTerm[1];
            return 0;
        }
    }
    // A contained piece stays whole so that the larger box around it shrinks first.
    bool bSplitA = !(A.bSmall || A.bContained), bSplitB = !(B.bSmall || B.bContained);
    if (!bSplitA && !bSplitB) {
        // Neither side would be halved, and the same pair would come back unchanged. If one piece
        // is small and the other contained but neither small nor tiny, the contained one is halved
        // after all; otherwise the pair is given up.
        if (A.bSmall && B.bContained) {
            if (B.bSmall || B.bTiny)
                return -1;
            bSplitB = true;
        } else if (B.bSmall) {
            if (!A.bContained || A.bSmall || A.bTiny)
                return -1;
            bSplitA = true;
        } else {
            return -1;
        }
    }
    st_Piece aA[2], aB[2];
    int nA = 0, nB = 0;
    if (const int iRc = st_Parts(x, 0, A, bSplitA, aA, &nA))
        return st_Push(acName, iRc, iRc == 4 ? "err in nwBoxSeg()" : "err in ts_calloc()");
    if (const int iRc = st_Parts(x, 1, B, bSplitB, aB, &nB))
        return st_Push(acName, iRc, iRc == 6 ? "err in nwBoxSeg()" : "err in ts_calloc()");
    for (int i = 0; i < nA; ++i)
        for (int j = 0; j < nB; ++j) {
            st_Piece& pA = aA[i];
            st_Piece& pB = aB[j];
            if (!st_BoxesNear(x.d, pA.adBox, pB.adBox))
                continue;
            // Points are compared, middles included, only once each side is either tiny or was
            // left whole at this level.
            if ((!bSplitA || pA.bTiny) && (!bSplitB || pB.bTiny)) {
                int iFound = 0;
                if (st_FintIntPnt(x, true, pA, pB, &iFound, adPair) != 0)
                    return st_Push(acName, 8, "err in st_FintIntPnt()");
                if (iFound != 0)
                    return 0;
            }
            double adU[6];
            if (hxBxnAdd(3, pA.adBox, pB.adBox, adU) != 0)
                return st_Push(acName, 9, "err in hxBxnAdd()");
            const auto Recurse = [&]() {
                // Works on copies because pA and pB meet other partners in this loop, where
                // containment may differ.
                st_Piece qA = pA, qB = pB;
                qA.bContained = false;
                qB.bContained = false;
                if (!st_BoxesEqual(w, pA.adBox, pB.adBox)) {
                    // If the joint box equals B's, A lies inside B: with A on [0, 1] and B on [0,
                    // 4] the union is [0, 4], so only B is halved next. Equal boxes mark neither
                    // side, and both may be halved.
                    qA.bContained = st_BoxesEqual(w, adU, pB.adBox);
                    qB.bContained = st_BoxesEqual(w, adU, pA.adBox);
                }
                return st_ItSgSg(x, false, qA, qB, adPair);
            };
            if (x.c >= w) {
                if ((pA.bSmall && pB.bSmall) || st_Diagonal(adU) < x.c) {
                    adPair[0] = pA.Mid();
                    adPair[1] = pB.Mid();
                    return 0;
                }
                const int iRc = Recurse();
                if (iRc >= 0)
                    return iRc;
                // Keeps the projection checks below for the mode with c below w.
                continue;
            }
            if (pA.bTiny) {
                int iFound = 0;
                if (st_CheckCurveSmallSegOnAnother(x, pA, pB, &iFound, adPair) != 0)
                    return st_Push(acName, 11, "err in st_CheckCurveSmallSegOnAnother()");
                if (iFound != 0)
                    return 0;
            }
            if (pB.bTiny) {
                int iFound = 0;
                double adBA[2];
                if (st_CheckCurveSmallSegOnAnother(x, pB, pA, &iFound, adBA) != 0)
                    return st_Push(acName, 12, "err in st_CheckCurveSmallSegOnAnother()");
                if (iFound != 0) {
                    // The call had B as its first piece, so the pair is turned back into curve 1,
                    // curve 2 order.
                    adPair[0] = adBA[1];
                    adPair[1] = adBA[0];
                    return 0;
                }
            }
            // Descends if neither piece is tiny, or if one is tiny and the other is small in
            // parameter but still has a large box. In the remaining cases the checks above have
            // had the last word on the pair.
            bool bGo = false;
            if (!pA.bTiny && !pB.bTiny)
                bGo = true;
            else if (pA.bTiny && !pB.bTiny)
                bGo = pB.bSmall;
            else if (pB.bTiny && !pA.bTiny)
                bGo = pA.bSmall;
            if (bGo) {
                const int iRc = Recurse();
                if (iRc >= 0)
                    return iRc;
            }
        }
    return -1;
}

} // namespace

// On -1 or a failure adResult may hold a rejected candidate, so read it only after 0. The counter
// is back at its entry value on return.
int gr_ItSgSg(const double adTol[3], double a, double d, double c, const double adRefLen[2], NW_CURVE* pzCurve1,
              int32_t iSpan1, double t0, double t1, NW_CURVE* pzCurve2, int32_t iSpan2, double s0, double s1,
              int bDepthFirst, double adResult[2], int* piCounter)
{
    const char* const acName = "gr_ItSgSg";
    if (adTol == nullptr || adRefLen == nullptr || pzCurve1 == nullptr || pzCurve2 == nullptr ||
        adResult == nullptr || piCounter == nullptr)
        return st_Push(acName, 2, "NULL pointer");
    // Filled by position: a, d and c must stay in the order of the fields in st_Ctx.
    st_Ctx x{adTol, ZB_TOL{adTol[0], adTol[1], adTol[2]}, a, d, c, {adRefLen[0], adRefLen[1]}, piCounter};
    st_Piece A, B;
    A.pzCurve = pzCurve1;
    A.iSpan = iSpan1;
    A.t0 = t0;
    A.t1 = t1;
    B.pzCurve = pzCurve2;
    B.iSpan = iSpan2;
    B.t0 = s0;
    B.t1 = s1;
    // The depth-first search never touches pzNode, so it runs without any tree.
    if (bDepthFirst != 0)
        return df_itSgSg(x, true, A, B, adResult);
    st_Node* pzRoot1 = nullptr;
    st_Node* pzRoot2 = nullptr;
    if (ts_calloc(1, sizeof(st_Node), reinterpret_cast<void**>(&pzRoot1)) != 0 ||
        ts_calloc(1, sizeof(st_Node), reinterpret_cast<void**>(&pzRoot2)) != 0) {
        // If the first allocation fails, the second is not tried; if the second fails, the first
        // root is the one to release.
        st_FreeTree(&pzRoot1);
        return st_Push(acName, 1, "ts_calloc");
    }
    // The root boxes stay unset: an entering span is always halved first, and only the children's
    // boxes are read.
    A.pzNode = pzRoot1;
    B.pzNode = pzRoot2;
    const int iRc = st_ItSgSg(x, true, A, B, adResult);
    // Freed after hits, misses and failures alike; the result is two plain parameters that do not
    // point into the trees.
    st_FreeTree(&pzRoot1);
    st_FreeTree(&pzRoot2);
    return iRc;
}
