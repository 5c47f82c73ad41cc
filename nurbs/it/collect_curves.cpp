/*
 * Joins curve pieces at their ends and keeps each space curve in step with its parameter curve.
 * Combining a patch takes the pieces in stored order, while collecting compares pairs of entries,
 * reverses what runs the wrong way and appends one entry to the other until a pass finds nothing
 * more. The ends are evaluated once and then carried in a side table, so a reversal or join has to
 * update that table together with the curves. Joined entries are left with null curves and
 * squeezed out at the end.
 */
#include "nurbs/it/collect_curves.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_elevate.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/uv/uvCvJoin.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <vector>

namespace {

ZB_TOL Pair(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Index of the weight in a control point, or -1 when none is stored.
int32_t WeightIndex(const NW_CURVE* c)
{
    const int32_t nc = zb::Components(c);
    return (c->dim == 2 && nc == 2) ? -1 : nc - 1;
}

// Gives 1 where no weight is stored, so the caller need not distinguish the two layouts.
double Weight(const NW_CURVE* c, int32_t i)
{
    const int32_t iw = WeightIndex(c);
    return iw < 0 ? 1.0 : c->cpnt[static_cast<int64_t>(i) * zb::Components(c) + iw];
}

// Divides every stored value of the curve by w.
void DivideAll(NW_CURVE* c, double w)
{
    // Coordinates and weight are divided alike, so the points stay put: (4, 0, 0, 2) divided by 2
    // is (2, 0, 0, 1), still the point (2, 0, 0).
    const int64_t n = static_cast<int64_t>(c->ncpnt) * zb::Components(c);
    for (int64_t k = 0; k < n; ++k)
        zbSetDoubleField(&c->chghdr, &c->cpnt[k], c->cpnt[k] / w);
}

int32_t Coordinates(const NW_CURVE* c)
{
    return c->dim == 2 ? 2 : 3;
}

// Concatenates the curves into a new curve on [0, 1] of type 0.
int ConcatPieces(const ZB_TOL& zTol, int32_t n, NW_CURVE** apz, NW_CURVE** ppzOut)
{
    int32_t iMaxOrd = 0;
    for (int32_t i = 0; i < n; ++i)
        iMaxOrd = std::max(iMaxOrd, apz[i]->mord);
    // All pieces need the same order before they are concatenated. The raised curve replaces the
    // piece in the caller's array.
    for (int32_t i = 0; i < n; ++i)
        if (apz[i]->mord < iMaxOrd && nwDupNbs(&zTol, iMaxOrd, &apz[i]) != 0)
            return IT_COMBINE_ORDER;
    NW_CURVE* pzJoined = nullptr;
    if (uvConcat(n, apz, &pzJoined) != 0)
        return IT_COMBINE_CONCAT;
    if (nwStdKnt(&zTol, pzJoined) != 0) {
        nwFreNbs(&pzJoined);
        return IT_COMBINE_NORMALISE;
    }
    zbSetIntField(&pzJoined->chghdr, &pzJoined->type, NW_TYPE_GENERAL);
    *ppzOut = pzJoined;
    return 0;
}

double DistSq(const double a[3], const double b[3])
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
}

struct Ends {
    double xs[3], xe[3], ps[3], pe[3];
    bool done;
};

bool EvalEnds(const IT_PLANE_INT_CURVE& e, Ends& d)
{
    const NW_CURVE* x = e.xyzcv;
    const NW_CURVE* p = e.uvcv;
    if (x == nullptr || p == nullptr)
        return false;
    // Cleared first so that the third component is defined for DistSq even where a plane curve
    // fills in only two.
    std::fill(d.ps, d.ps + 3, 0.0);
    std::fill(d.pe, d.pe + 3, 0.0);
    return nwCvVect(x, x->knot[0], 0, d.xs, nullptr) == 0 &&
           nwCvVect(x, x->knot[x->mord + x->ncpnt - 1], 0, d.xe, nullptr) == 0 &&
           nwCvVect(p, p->knot[0], 0, d.ps, nullptr) == 0 &&
           nwCvVect(p, p->knot[p->mord + p->ncpnt - 1], 0, d.pe, nullptr) == 0;
}

void SwapEnds(Ends& d)
{
    std::swap(d.xs, d.xe);
    std::swap(d.ps, d.pe);
}

// Both curves turn together, otherwise equal parameters would run in opposite directions. The
// stored ends are swapped instead of being evaluated again.
bool ReversePair(IT_PLANE_INT_CURVE& e, Ends& d)
{
    if (reverse_cv(&e.xyzcv) != 0 || reverse_cv(&e.uvcv) != 0)
        return false;
    SwapEnds(d);
    return true;
}

bool IsTwoPointLine(const NW_CURVE* c)
{
    return c != nullptr && c->ncpnt == 2;
}

// Closes the curve exactly at its first control point. A stored weight
// scales the point whatever the rational flag says: the section curves
// carry weights with the flag still unknown (-1).
void CloseAtStart(NW_CURVE* c)
{
    zbSetIntField(&c->chghdr, &c->clsflg, 1);
    const int32_t nc = zb::Components(c);
    const int32_t iw = WeightIndex(c);
    const double w0 = iw < 0 ? 1.0 : c->cpnt[iw];
    const double* first = c->cpnt;
    double* last = c->cpnt + static_cast<int64_t>(c->ncpnt - 1) * nc;
    const double wn = iw < 0 ? 1.0 : last[iw];
    for (int32_t k = 0; k < Coordinates(c) && k < nc; ++k) {
        // Takes the start as a plain point and scales it by the last point's own weight: a start
        // stored as (2, 0, 0, 2) with a last weight of 1 gives (1, 0, 0, 1).
        const double x = w0 != 0.0 ? first[k] / w0 : first[k];
        zbSetDoubleField(&c->chghdr, &last[k], iw >= 0 ? x * wn : x);
    }
    nwFreeCachedData(c);
}

} // namespace

extern "C" {

int reverse_cv(NW_CURVE** ppzCurve)
{
    if (ppzCurve == nullptr || *ppzCurve == nullptr)
        return 1;
    NW_CURVE* pzRev = nullptr;
    if (nwRevNbs(*ppzCurve, &pzRev) != 0) {
        nwFreNbs(&pzRev);
        return 1;
    }
    zbSetIntField(&pzRev->chghdr, &pzRev->type, (*ppzCurve)->type);
    // The old curve is freed only once its reversal exists, so on failure the caller still holds
    // it.
    nwFreNbs(ppzCurve);
    *ppzCurve = pzRev;
    return 0;
}

int join_two_cv(NW_CURVE** ppzA, NW_CURVE** ppzB, const double adTol[3])
{
    if (ppzA == nullptr || ppzB == nullptr || *ppzA == nullptr || *ppzB == nullptr)
        return 1;
    const ZB_TOL zTol = Pair(adTol);
    if ((*ppzA)->mord < (*ppzB)->mord && nwDupNbs(&zTol, (*ppzB)->mord, ppzA) != 0)
        return 1;
    if ((*ppzB)->mord < (*ppzA)->mord && nwDupNbs(&zTol, (*ppzA)->mord, ppzB) != 0)
        return 1;
    NW_CURVE* a = *ppzA;
    NW_CURVE* b = *ppzB;
    const int32_t na = a->ncpnt;
    double wa = Weight(a, na - 1);
    // Bringing a's last and b's first weight to 1 makes the stored joint points equal, not just
    // the points they stand for. A zero weight is not divided by.
    if (wa != 1.0 && wa != 0.0) {
        DivideAll(a, wa);
        wa = 1.0;
    }
    double wb = Weight(b, 0);
    if (wb != wa && wb != 0.0) {
        DivideAll(b, wb);
        wb = 1.0;
    }
    // Make the joint exact at the mean of the two ends.
    double* pa = a->cpnt + static_cast<int64_t>(na - 1) * zb::Components(a);
    double* pb = b->cpnt;
    const int32_t nCoord = std::min(Coordinates(a), Coordinates(b));
    for (int32_t k = 0; k < nCoord; ++k) {
        // The mean is taken of the points and then weighted again: ends at 1 and 1 + 4e-7 both
        // move to 1 + 2e-7.
        const double h = 0.5 * (pb[k] / wb + pa[k] / wa);
        zbSetDoubleField(&a->chghdr, &pa[k], h * wa);
        zbSetDoubleField(&b->chghdr, &pb[k], h * wb);
    }
    NW_CURVE* apz[2] = {a, b};
    NW_CURVE* pzJoined = nullptr;
    if (uvConcat(2, apz, &pzJoined) != 0)
        return 1;
    zbSetIntField(&pzJoined->chghdr, &pzJoined->type, NW_TYPE_GENERAL);
    nwFreNbs(ppzA);
    *ppzA = pzJoined;
    return 0;
}

int combine_curves(IT_PATCH* pzPatch, const double adTol[3])
{
    if (pzPatch == nullptr || pzPatch->ncv <= 0)
        return 0;
    nwFreNbs(&pzPatch->uvcmb);
    nwFreNbs(&pzPatch->xyzcmb);
    if (pzPatch->ncv == 1) {
        // Ownership moves to the combined slots; the piece slots are cleared so that each curve
        // keeps a single owner.
        pzPatch->uvcmb = pzPatch->uvcv[0];
        pzPatch->xyzcmb = pzPatch->xyzcv[0];
        pzPatch->uvcv[0] = nullptr;
        pzPatch->xyzcv[0] = nullptr;
        return 0;
    }
    const ZB_TOL zTol = Pair(adTol);
    int rc = ConcatPieces(zTol, pzPatch->ncv, pzPatch->uvcv, &pzPatch->uvcmb);
    // The space curves are joined only after the parameter curves succeeded; if this second step
    // fails, uvcmb stays set.
    if (rc == 0)
        rc = ConcatPieces(zTol, pzPatch->ncv, pzPatch->xyzcv, &pzPatch->xyzcmb);
    return rc;
}

int collect_curves(const double adTol[3], int32_t* pnCount, IT_PLANE_INT_CURVE* pzArray)
{
    if (pnCount == nullptr || adTol == nullptr)
        return 1;
    const int32_t n = *pnCount;
    if (n < 2)
        return 0;
    if (pzArray == nullptr)
        return 1;
    const double p2 = adTol[0] * adTol[0];
    // Compared as it stands with squared distances, unlike the point tolerance, which is squared
    // above.
    const double z = adTol[1];
    std::vector<Ends> vEnds;
    if (!zb::Resize(vEnds, static_cast<size_t>(n)))
        return 1;
    for (int32_t i = 0; i < n; ++i) {
        const IT_PLANE_INT_CURVE& e = pzArray[i];
        Ends& d = vEnds[i];
        // Entries without a space curve, closed ones and points take no part in the joining, and
        // their ends are not evaluated.
        d.done = e.xyzcv == nullptr || e.xyzcv->clsflg == 1 || e.xyzcv->clsflg == 2 || e.pntflg == 1;
        if (!d.done && !EvalEnds(e, d))
            return 1;
    }

    bool bJoined = true;
    // A join moves the ends of g, so an entry passed over earlier may fit now; hence another pass
    // after each one that joined. Every join retires an entry, which bounds the number of passes.
    while (bJoined) {
        bJoined = false;
        for (int32_t g = 0; g < n; ++g) {
            if (vEnds[g].done)
                continue;
            IT_PLANE_INT_CURVE& eg = pzArray[g];
            Ends& dg = vEnds[g];
            for (int32_t c = g + 1; c < n; ++c) {
                if (vEnds[c].done)
                    continue;
                IT_PLANE_INT_CURVE& ec = pzArray[c];
                Ends& dc = vEnds[c];
                // Meeting in space is not enough: parameter ends 1 apart, as on opposite sides of
                // a unit range, have squared distance 1 and are refused. The last test picks the
                // nearer end of g when both its ends touch c in space.
                if (DistSq(dg.xe, dc.xs) <= p2 && DistSq(dg.pe, dc.ps) < 0.5 &&
                    DistSq(dg.pe, dc.ps) < DistSq(dg.ps, dc.ps)) {
                    // end meets start: as they are
                } else if (DistSq(dg.xs, dc.xs) <= p2 && DistSq(dg.ps, dc.ps) < 0.5) {
                    if (!ReversePair(eg, dg))
                        return 1;
                } else if (DistSq(dg.xe, dc.xe) <= p2 && DistSq(dg.pe, dc.pe) < 0.5 &&
                           DistSq(dg.pe, dc.pe) < DistSq(dg.ps, dc.pe)) {
                    if (!ReversePair(ec, dc))
                        return 1;
                } else if (DistSq(dg.xs, dc.xe) <= p2 && DistSq(dg.ps, dc.pe) < 0.5) {
                    // The start of g meets the end of c; with both reversed, the end of g meets
                    // the start of c.
                    if (!ReversePair(eg, dg) || !ReversePair(ec, dc))
                        return 1;
                } else {
                    continue;
                }
                dc.done = true;
                bJoined = true;
                // A two-point line running back over g adds nothing; g keeps
                // its own ends.
                if (IsTwoPointLine(eg.uvcv) && IsTwoPointLine(ec.uvcv) && DistSq(dg.pe, dc.ps) <= z &&
                    DistSq(dg.ps, dc.pe) <= z) {
                    // The null space curve left here is what makes the compaction below drop the
                    // entry.
                    nwFreNbs(&ec.xyzcv);
                    nwFreNbs(&ec.uvcv);
                    continue;
                }
                // The far end of c becomes the end of g. The join shifts only the joint, so the
                // stored ends stay valid.
                std::copy(dc.xe, dc.xe + 3, dg.xe);
                std::copy(dc.pe, dc.pe + 3, dg.pe);
                if (join_two_cv(&eg.xyzcv, &ec.xyzcv, adTol) != 0 || join_two_cv(&eg.uvcv, &ec.uvcv, adTol) != 0)
                    return 1;
                nwFreNbs(&ec.xyzcv);
                nwFreNbs(&ec.uvcv);
                if (DistSq(dg.xs, dg.xe) <= p2) {
                    dg.done = true;
                    CloseAtStart(eg.xyzcv);
                    // A curve closed in space may still run from one side of the parameter range
                    // to the other. Its parameter curve is closed only if the ends lie within
                    // 0.01, the root of 1e-4.
                    if (DistSq(dg.ps, dg.pe) <= 1e-4)
                        CloseAtStart(eg.uvcv);
                    break;
                }
            }
        }
    }

    // Every entry left now ends where the joins stopped: compact and map the
    // curves onto [0, 1].
    const ZB_TOL zTol = Pair(adTol);
    int32_t nKept = 0;
    for (int32_t i = 0; i < n; ++i) {
        IT_PLANE_INT_CURVE& e = pzArray[i];
        if (e.xyzcv == nullptr && e.pntflg != 1) {
            nwFreNbs(&e.uvcv);
            continue;
        }
        if (e.pntflg != 1) {
            if ((e.xyzcv != nullptr && nwStdKnt(&zTol, e.xyzcv) != 0) ||
                (e.uvcv != nullptr && nwStdKnt(&zTol, e.uvcv) != 0))
                return 1;
        }
        if (nKept != i) {
            // The record is copied with its pointers, so the old slot is cleared to keep two
            // entries from owning one curve.
            pzArray[nKept] = e;
            e.xyzcv = nullptr;
            e.uvcv = nullptr;
        }
        ++nKept;
    }
    *pnCount = nKept;
    return 0;
}

} // extern "C"
