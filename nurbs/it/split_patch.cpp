/*
 * Splits a patch in two along a line of constant u or v. Unless the caller has set the direction,
 * Choose picks the line from the crossings known on the four boundaries. nfBrkNb2 then cuts the
 * surface, each half is wrapped in a new patch, and Distribute passes the boundary results on. The
 * children are linked last, so a failure leaves the parent without any, though the chosen split
 * may stay recorded in it.
 */
#include "nurbs/it/split_patch.h"

#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <utility>

namespace {

// Cartesian control point (i, j); the homogeneous values as they are when the
// weight vanishes.
void CartesianPoint(const NF_SURFACE* s, int32_t i, int32_t j, double p[3])
{
    // u runs fastest: with ucpnt = 3, point (2, 1) is number 5 and starts at value 20. The 64-bit
    // index keeps the product from overflowing.
    const double* q = s->cpnt + (static_cast<int64_t>(i) + static_cast<int64_t>(j) * s->ucpnt) * 4;
    const double w = q[3] != 0.0 ? q[3] : 1.0;
    for (int k = 0; k < 3; ++k)
        p[k] = q[k] / w;
}

double FirstKnot(const NF_SURFACE* s, int iDir)
{
    return iDir == 0 ? s->uknot[0] : s->vknot[0];
}

double LastKnot(const NF_SURFACE* s, int iDir)
{
    return iDir == 0 ? s->uknot[s->ucpnt + s->uord - 1] : s->vknot[s->vcpnt + s->vord - 1];
}

bool HasCrossing(const IT_PATCH* p, int k)
{
    return p->bndflg[k] == IT_BND_CROSSING;
}

// The crossing of boundary k along its boundary: v on the u boundaries, u on
// the v boundaries.
double CrossingParam(const IT_PATCH* p, int k)
{
    // Relies on the codes of both u boundaries being at most IT_BND_U1 and those of the v
    // boundaries being above it.
    return k <= IT_BND_U1 ? p->bndprm[k][1] : p->bndprm[k][0];
}

// Sets spldir and splprm from the pattern of crossings. spldir must be IT_SPLIT_NONE on entry,
// because the last step tests it to see whether a line was found.
void Choose(IT_PATCH* p, double u0, double u1, double v0, double v1)
{
    const bool c0 = HasCrossing(p, IT_BND_U0), c1 = HasCrossing(p, IT_BND_U1);
    const bool c2 = HasCrossing(p, IT_BND_V0), c3 = HasCrossing(p, IT_BND_V1);
    auto AtU = [p](double u) { p->spldir = IT_SPLIT_AT_U; p->splprm = u; };
    auto AtV = [p](double v) { p->spldir = IT_SPLIT_AT_V; p->splprm = v; };

    // Nothing to separate, so the direction that is longer in space is halved.
    if (!c0 && !c1 && !c2 && !c3) {
        if (st_CalcMeanPolygonLength(p->surf, 0) > st_CalcMeanPolygonLength(p->surf, 1))
            AtU(0.5 * (u0 + u1));
        else
            AtV(0.5 * (v0 + v1));
        return;
    }
    // One crossing on each v boundary: a cut at the middle of v leaves one in each half.
    if (!c0 && !c1 && c2 && c3) {
        AtV(0.5 * (v0 + v1));
        return;
    }
    if (c0 && c1 && !c2 && !c3) {
        AtU(0.5 * (u0 + u1));
        return;
    }
    if (c0 && c1 && c2 && c3) {
        // Sorted, so that no gap below gets a negative width.
        double lo = CrossingParam(p, IT_BND_U0), hi = CrossingParam(p, IT_BND_U1);
        if (lo > hi)
            std::swap(lo, hi);
        double ulo = CrossingParam(p, IT_BND_V0), uhi = CrossingParam(p, IT_BND_V1);
        if (ulo > uhi)
            std::swap(ulo, uhi);
        // Gaps in their order of preference: a later one wins only when
        // strictly larger.
        const struct {
            bool bU;
            double a, b;
        } gaps[6] = {{true, u0, ulo}, {false, v0, lo}, {true, ulo, uhi},
                     {false, lo, hi}, {true, uhi, u1}, {false, hi, v1}};
        // On a unit range with u crossings at 0.2 and 0.3 and v crossings at 0.4 and 0.5, the gaps
        // are 0.2, 0.4, 0.1, 0.1, 0.7 and 0.5. The fifth wins and the cut is at u = 0.65.
        int iBest = 0;
        for (int g = 1; g < 6; ++g)
            if (gaps[g].b - gaps[g].a > gaps[iBest].b - gaps[iBest].a)
                iBest = g;
        const double m = 0.5 * (gaps[iBest].a + gaps[iBest].b);
        if (gaps[iBest].bU)
            AtU(m);
        else
            AtV(m);
        return;
    }
    static const int aiOpposite[4] = {IT_BND_U1, IT_BND_U0, IT_BND_V1, IT_BND_V0};
    // Only the first boundary without a crossing is considered. If the opposite one has a
    // crossing, the wider side of it is halved: at v = 0.2 of 0 to 1 the cut is at v = 0.6.
    for (int k = 0; k < 4; ++k) {
        if (HasCrossing(p, k))
            continue;
        const int o = aiOpposite[k];
        if (HasCrossing(p, o)) {
            const double t = CrossingParam(p, o);
            if (k <= IT_BND_U1)
                AtV(t - v0 > v1 - t ? 0.5 * (v0 + t) : 0.5 * (t + v1));
            else
                AtU(t - u0 > u1 - t ? 0.5 * (u0 + t) : 0.5 * (t + u1));
        }
        break;
    }
    // Reached with no line when that pair is empty, as with a single crossing on a v boundary. The
    // longer parameter range is halved then.
    if (p->spldir == IT_SPLIT_NONE) {
        if (u1 - u0 > v1 - v0)
            AtU(0.5 * (u0 + u1));
        else
            AtV(0.5 * (v0 + v1));
    }
}

// Also counts the crossing in the receiver, so a boundary must not be copied to the same child
// twice.
void CopyBoundary(const IT_PATCH* from, int k, IT_PATCH* to)
{
    to->bndflg[k] = from->bndflg[k];
    for (int i = 0; i < 3; ++i)
        to->bndpnt[k][i] = from->bndpnt[k][i];
    to->bndprm[k][0] = from->bndprm[k][0];
    to->bndprm[k][1] = from->bndprm[k][1];
    if (from->bndflg[k] == IT_BND_CROSSING)
        ++to->ncross;
}

void Distribute(const IT_PATCH* p, IT_PATCH* c1, IT_PATCH* c2)
{
    const bool bU = p->spldir == IT_SPLIT_AT_U;
    const int kLow = bU ? IT_BND_U0 : IT_BND_V0;
    const int kHigh = bU ? IT_BND_U1 : IT_BND_V1;
    CopyBoundary(p, kLow, c1);
    CopyBoundary(p, kHigh, c2);
    // c1's high and c2's low boundary lie on the split line: left unexamined
    // as alloc_patch set them.
    const int aiCut[2] = {bU ? IT_BND_V0 : IT_BND_U0, bU ? IT_BND_V1 : IT_BND_U1};
    for (int k : aiCut) {
        if (p->bndflg[k] != IT_BND_CROSSING) {
            CopyBoundary(p, k, c1);
            CopyBoundary(p, k, c2);
            continue;
        }
        const double t = CrossingParam(p, k);
        c1->bndflg[k] = IT_BND_NO_CROSSING;
        c2->bndflg[k] = IT_BND_NO_CROSSING;
        // The crossing goes to the half that contains it, and the other keeps the no-crossing
        // mark. With a cut at 0.5, one at 0.3 goes to c1 alone, while one exactly at 0.5 goes to
        // both.
        if (t <= p->splprm)
            CopyBoundary(p, k, c1);
        if (t >= p->splprm)
            CopyBoundary(p, k, c2);
    }
}

} // namespace

extern "C" {

// Adds the chord lengths between neighbouring control points along u (iFlag 0) or v and averages
// over the rows. An empty surface gives 0, which split_patch refuses as too short for a tolerance
// of zero or more.
double st_CalcMeanPolygonLength(const NF_SURFACE* pzSurf, int iFlag)
{
    if (pzSurf == nullptr || pzSurf->cpnt == nullptr || pzSurf->ucpnt < 1 || pzSurf->vcpnt < 1)
        return 0.0;
    const int32_t nu = pzSurf->ucpnt, nv = pzSurf->vcpnt;
    const int32_t nRows = iFlag == 0 ? nv : nu;
    const int32_t nAlong = iFlag == 0 ? nu : nv;
    double dSum = 0.0;
    for (int32_t r = 0; r < nRows; ++r) {
        double a[3], b[3];
        CartesianPoint(pzSurf, iFlag == 0 ? 0 : r, iFlag == 0 ? r : 0, a);
        for (int32_t k = 1; k < nAlong; ++k) {
            CartesianPoint(pzSurf, iFlag == 0 ? k : r, iFlag == 0 ? r : k, b);
            dSum += std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                              (b[2] - a[2]) * (b[2] - a[2]));
            a[0] = b[0];
            a[1] = b[1];
            a[2] = b[2];
        }
    }
    return dSum / nRows;
}

int split_patch(IT_PATCH* pzPatch, const double adTol[3])
{
    // A patch that already has a child is refused, so existing children are not overwritten.
    if (pzPatch == nullptr || pzPatch->surf == nullptr || adTol == nullptr || pzPatch->child1 != nullptr ||
        pzPatch->child2 != nullptr)
        return IT_SPLIT_REFUSED;
    const NF_SURFACE* s = pzPatch->surf;
    const double u0 = FirstKnot(s, 0), u1 = LastKnot(s, 0);
    const double v0 = FirstKnot(s, 1), v1 = LastKnot(s, 1);
    // A direction set beforehand is kept together with its splprm; any other value is reset for
    // Choose.
    if (pzPatch->spldir != IT_SPLIT_AT_U && pzPatch->spldir != IT_SPLIT_AT_V) {
        pzPatch->spldir = IT_SPLIT_NONE;
        Choose(pzPatch, u0, u1, v0, v1);
    }

    const bool bU = pzPatch->spldir == IT_SPLIT_AT_U;
    const double p = adTol[0];
    // Both limits are measured across the cut: with adTol[0] = 0.001 a mean length of 0.002 is
    // already refused.
    if (2.0 * p >= st_CalcMeanPolygonLength(s, bU ? 0 : 1) || (bU ? u1 - u0 : v1 - v0) <= 2e-4)
        return IT_SPLIT_REFUSED;

    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NF_SURFACE* pzLow = nullptr;
    NF_SURFACE* pzHigh = nullptr;
    if (nfBrkNb2(&zTol, bU ? 0 : 1, pzPatch->splprm, s, &pzLow, &pzHigh) != 0) {
        // One half may exist even though the cut failed.
        nfFreNbf(&pzLow);
        nfFreNbf(&pzHigh);
        return IT_SPLIT_REFUSED;
    }
    IT_PATCH* pzC1 = alloc_patch(pzLow);
    if (pzC1 == nullptr) {
        nfFreNbf(&pzLow);
        nfFreNbf(&pzHigh);
        return IT_SPLIT_NO_MEMORY;
    }
    IT_PATCH* pzC2 = alloc_patch(pzHigh);
    if (pzC2 == nullptr) {
        // pzC1 holds the low surface by now, so it is released through the patch; the high one
        // still belongs to this function.
        free_patch(pzC1);
        nfFreNbf(&pzHigh);
        return IT_SPLIT_NO_MEMORY;
    }
    Distribute(pzPatch, pzC1, pzC2);
    pzPatch->child1 = pzC1;
    pzPatch->child2 = pzC2;
    return IT_SPLIT_DONE;
}

} // extern "C"
