/*
 * Reduces the base surface of a trimmed surface to the part its first loop needs.
 * st_CalcTrimmedSurf measures the loop's parameter rectangle with UsedRect, widens it by a margin
 * and decides which of the four sides are worth cutting. A piecewise Bezier surface is first
 * offered to st_ExtractBezierPatches, which picks whole spans; if that yields nothing, a copy is
 * narrowed side by side with CutKeep. Where the rectangle is unusable or no cut is worthwhile, the
 * result is a plain copy, so the base surface itself is never changed or handed out.
 */
#include "nurbs/it/st_CalcTrimmedSurf.h"

#include "nurbs/nf/nf_bezier.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>

namespace {

const char kTag[] = "st_CalcTrimmedSurf";
const char kExtractTag[] = "st_ExtractBezierPatches";

ZB_TOL Triple(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// May be inverted, with umin above umax, which stands for an empty rectangle.
struct Rect {
    double umin, umax, vmin, vmax;
};

// Widens the rectangle by the control points of a parameter curve; false
// when the curve is missing or a weight is below z.
bool WidenByCurve(const NW_CURVE* c, double z, Rect& r)
{
    if (c == nullptr || c->cpnt == nullptr || c->ncpnt < 1)
        return false;
    // The control points stand in for the curve: with positive weights it lies within their hull,
    // so their box can be too large but not too small.
    const int32_t nc = zb::Components(c);
    // The last component is a weight only for a rational curve with more than two components;
    // otherwise the coordinates are used undivided.
    const bool bRat = c->ratflg == 1 && nc > 2;
    for (int32_t i = 0; i < c->ncpnt; ++i) {
        const double* q = c->cpnt + static_cast<int64_t>(i) * nc;
        const double w = bRat ? q[nc - 1] : 1.0;
        // Division by such a weight would give a meaningless point. The rectangle may be half
        // widened by now, so the caller must drop it on false.
        if (std::fabs(w) < z)
            return false;
        const double u = q[0] / w, v = q[1] / w;
        r.umin = std::min(r.umin, u);
        r.umax = std::max(r.umax, u);
        r.vmin = std::min(r.vmin, v);
        r.vmax = std::max(r.vmax, v);
    }
    return true;
}

// The rectangle the first loop uses; false when the whole surface must be
// kept.
bool UsedRect(const NF_TRIM_SF* t, double z, double u0, double u1, double v0, double v1, Rect& r)
{
    // Starts inverted so that the first minimum and maximum take over. Without any loop it stays
    // inverted, which the caller recognises as nothing to cut.
    r = Rect{u1, u0, v1, v0};
    if (t->nloop < 1 || t->loops == nullptr)
        return true;
    // Only the first loop is measured; further loops do not influence the rectangle.
    const NF_TRIM_LOOP& l = t->loops[0];
    if (l.nedge > 0 && l.edges == nullptr)
        return false;
    for (int32_t i = 0; i < l.nedge; ++i) {
        const NF_TRIM_EDGE& e = l.edges[i];
        // An edge on a known surface side pushes that side out to the surface's own limit. Its
        // curve is not read and may be missing.
        if (e.bndkind >= 1 && e.bndside >= 1 && e.bndside <= 4) {
            switch (e.bndside) {
            case 1: r.umin = u0; break;
            case 2: r.umax = u1; break;
            case 3: r.vmin = v0; break;
            default: r.vmax = v1; break;
            }
            continue;
        }
        // A boundary segment without a known side is measured by its curve.
        if (!WidenByCurve(e.uvcrv, z, r))
            return false;
    }
    return true;
}

int PlainCopy(const NF_SURFACE* s, NF_SURFACE** ppzWork, int iCode)
{
    NF_SURFACE* pzCopy = nullptr;
    // The output is written only after success, and iCode lets each caller report its own number
    // for the same failure.
    if (nfCpyNbf(s, &pzCopy) != 0) {
        nfFreNbf(&pzCopy);
        return zb::Fail(kTag, iCode, "nfCpyNbf");
    }
    *ppzWork = pzCopy;
    return 0;
}

// Cuts *ppzSurf at t in direction iDir and keeps the lower or upper part;
// the code of the cut (pushed) on failure, the surface then unchanged.
int CutKeep(const ZB_TOL& zTol, int iDir, double t, bool bKeepUpper, NF_SURFACE** ppzSurf)
{
    NF_SURFACE* pzLow = nullptr;
    NF_SURFACE* pzHigh = nullptr;
    const int rc = nfBrkNb2(&zTol, iDir, t, *ppzSurf, &pzLow, &pzHigh);
    if (rc != 0) {
        nfFreNbf(&pzLow);
        nfFreNbf(&pzHigh);
        return zb::Fail(kTag, rc, "nfBrkNb2");
    }
    // The old surface is released only now, because the cut reads it and a failed cut must leave
    // it in place.
    nfFreNbf(ppzSurf);
    if (bKeepUpper) {
        nfFreNbf(&pzLow);
        *ppzSurf = pzHigh;
    } else {
        nfFreNbf(&pzHigh);
        *ppzSurf = pzLow;
    }
    return 0;
}

} // namespace

extern "C" {

int st_ExtractBezierPatches(const double adTol[3], double dULow, double dUHigh, double g, double dVLow,
                            double dVHigh, double h, const NF_SURFACE* pzSurf, NF_SURFACE** ppzOut)
{
    if (ppzOut == nullptr || pzSurf == nullptr || adTol == nullptr)
        return zb::Fail(kExtractTag, 1, "null pointer");
    // Both directions are brought into one form, with the margin already applied, so that u and v
    // share the two searches below.
    struct Dir {
        const double* knot;
        int32_t ord, cpnt;
        double lo, hi;
    } d[2] = {{pzSurf->uknot, pzSurf->uord, pzSurf->ucpnt, dULow - g, dUHigh + g},
              {pzSurf->vknot, pzSurf->vord, pzSurf->vcpnt, dVLow - h, dVHigh + h}};
    double adRange[4];
    bool bDrops = false;
    for (int k = 0; k < 2; ++k) {
        const int32_t nKnot = d[k].ord + d[k].cpnt;
        // Finds the first knot above the lower limit; the one before it starts the span to keep.
        // For knots 0 (4x), 1 (3x), 2 (3x), 3 (4x) and a limit of 1.07 this is i = 7, so the range
        // starts at knot[6] = 1, and 7 > 4 tells that a span is dropped.
        int32_t i = 1;
        while (i < nKnot && !(d[k].lo < d[k].knot[i]))
            ++i;
        if (i >= nKnot)
            return zb::Fail(kExtractTag, 11 + k, "internal error");
        adRange[2 * k] = d[k].knot[i - 1];
        bDrops = bDrops || i > d[k].ord;
    }
    for (int k = 0; k < 2; ++k) {
        const int32_t nKnot = d[k].ord + d[k].cpnt;
        // The mirror search from the end: for the same knots and an upper limit of 1.93 it stops
        // at j = 6, so the range ends at knot[7] = 2. With ten control points, 6 < 9 means that
        // spans behind it are dropped.
        int32_t j = nKnot - 2;
        while (j >= 0 && !(d[k].hi > d[k].knot[j]))
            --j;
        if (j < 0)
            return zb::Fail(kExtractTag, 13 + k, "internal error");
        adRange[2 * k + 1] = d[k].knot[j + 1];
        bDrops = bDrops || j < d[k].cpnt - 1;
    }
    // The output stays untouched, and the null pointer of the caller then tells that extraction
    // would gain nothing.
    if (!bDrops)
        return 0;
    const ZB_TOL zTol = Triple(adTol);
    NF_SURFACE* pzPiece = nullptr;
    if (nfExtractBezierPatches(&zTol, adRange, pzSurf, &pzPiece) != 0) {
        nfFreNbf(&pzPiece);
        return zb::Fail(kExtractTag, 21, "nfExtractBezierPatches");
    }
    *ppzOut = pzPiece;
    return 0;
}

int st_CalcTrimmedSurf(const double adTol[3], const NF_TRIM_SF* pzTrim, int iLoops, NF_SURFACE** ppzWork)
{
    if (adTol == nullptr || pzTrim == nullptr || pzTrim->srf == nullptr || ppzWork == nullptr)
        return zb::Fail(kTag, 3, "illegal inputs");
    const NF_SURFACE* s = pzTrim->srf;
    if (iLoops == 0)
        return PlainCopy(s, ppzWork, 1);

    const double u0 = s->uknot[0], u1 = s->uknot[s->ucpnt];
    const double v0 = s->vknot[0], v1 = s->vknot[s->vcpnt];
    const double g = 0.01 * (u1 - u0), h = 0.01 * (v1 - v0);
    Rect r;
    if (!UsedRect(pzTrim, adTol[1], u0, u1, v0, v1, r))
        return PlainCopy(s, ppzWork, 1);
    // The margin is clipped so that it does not reach outside the surface.
    const double umin = std::max(u0, r.umin - g), umax = std::min(u1, r.umax + g);
    const double vmin = std::max(v0, r.vmin - h), vmax = std::min(v1, r.vmax + h);
    // A side is cut only if more than one margin's width would fall away. On [0, 3] the margin is
    // 0.03: a loop starting at 1.1 is cut at 1.07, while one starting at 0.05 would remove just
    // 0.02 and leaves the side alone.
    const bool bCutU0 = umin - u0 > g, bCutU1 = u1 - umax > g;
    const bool bCutV0 = vmin - v0 > h, bCutV1 = v1 - vmax > h;
    // The first two comparisons also catch the inverted rectangle of a missing or empty loop.
    if (!(umax > umin && vmin < vmax && (bCutU0 || bCutU1 || bCutV0 || bCutV1)))
        return PlainCopy(s, ppzWork, 1);

    const ZB_TOL zTol = Triple(adTol);
    int iBezier = 0;
    if (nfIsBezierSrf(&zTol, s, &iBezier) != 0)
        return zb::Fail(kTag, 2, "nfIsBezierSrf");
    if (iBezier == 1) {
        // Extraction is only an attempt. Its failure is followed by ordinary cutting, so the
        // errors it pushed are taken off the stack again.
        const int32_t nMark = zb::ErrorMark();
        NF_SURFACE* pzPiece = nullptr;
        // The rectangle goes in without its margin, because the callee adds g and h itself.
        if (st_ExtractBezierPatches(adTol, r.umin, r.umax, g, r.vmin, r.vmax, h, s, &pzPiece) != 0) {
            nfFreNbf(&pzPiece);
            zb::DropErrorsTo(nMark);
        } else if (pzPiece != nullptr) {
            *ppzWork = pzPiece;
            return 0;
        }
    }

    NF_SURFACE* pzWork = nullptr;
    // Cutting needs a surface of its own, since CutKeep frees its input and each cut works on the
    // result of the one before.
    if (nfCpyNbf(s, &pzWork) != 0) {
        nfFreNbf(&pzWork);
        return zb::Fail(kTag, 11, "nfCpyNbf");
    }
    // A failed cut keeps what was cut so far.
    if ((!bCutU0 || CutKeep(zTol, 0, umin, true, &pzWork) == 0) &&
        (!bCutU1 || CutKeep(zTol, 0, umax, false, &pzWork) == 0) &&
        (!bCutV0 || CutKeep(zTol, 1, vmin, true, &pzWork) == 0))
        if (bCutV1)
            CutKeep(zTol, 1, vmax, false, &pzWork);
    *ppzWork = pzWork;
    return 0;
}

} // extern "C"
