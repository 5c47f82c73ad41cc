/*
 * Keeps a bounding box for each knot patch of a surface, taken from the control points that shape
 * the patch. nfSetMMB attaches the storage through nfAtcMMB and fills it, and nfSfGetMMB later
 * reads one box by knot span, so it needs a filled surface. With positive weights a patch lies in
 * the convex hull of its control points, hence inside its box. nfCkParPch stands apart and flags
 * patches whose knot spans have no length.
 */
#include "nurbs/it/nfSetMMB.h"

#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>

using zb::Fail;

extern "C" {

// piCreated ends as 1 when storage was attached, 0 when the surface already had it and -1 on
// error.
int nfAtcMMB(NF_SURFACE* pzSrf, int32_t* piCreated)
{
    constexpr const char* kName = "nfAtcMMB";
    if (piCreated != nullptr)
        *piCreated = -1;
    if (pzSrf == nullptr || piCreated == nullptr)
        return Fail(kName, 1, "illegal inputs ( surfp )");
    if (pzSrf->ucpnt < 2 || pzSrf->ucpnt < pzSrf->uord)
        return Fail(kName, 2, "illegal inputs ( uord or ucpnt )");
    if (pzSrf->vcpnt < 2 || pzSrf->vcpnt < pzSrf->vord)
        return Fail(kName, 3, "illegal inputs ( vord or vcpnt )");
    if (pzSrf->mmbox != nullptr) {
        *piCreated = 0;
        return 0;
    }
    NF_MMBOX* pzBox = nullptr;
    // One box per knot span, empty spans included: 6 control points of order 4 give 3 segments.
    if (nfAlcMMB(pzSrf->ucpnt - pzSrf->uord + 1, pzSrf->vcpnt - pzSrf->vord + 1, &pzBox) != 0)
        return Fail(kName, 4, "err in nfAlcMMB()");
    pzSrf->mmbox = pzBox;
    *piCreated = 1;
    return 0;
}

int nfSetMMB(const ZB_TOL* pzTol, NF_SURFACE* pzSrf)
{
    constexpr const char* kName = "nfSetMMB";
    if (pzSrf == nullptr || pzTol == nullptr)
        return Fail(kName, 3, "illegal input (srfp = NULL)");
    int32_t iCreated = -1;
    if (nfAtcMMB(pzSrf, &iCreated) != 0)
        return Fail(kName, 5, "err in nwAtcMMB()");
    // Existing boxes are never refilled, so after a control point change the old ones must be
    // removed first.
    if (iCreated == 0)
        return Fail(kName, 6, "minmaxbox already exist");
    NF_MMBOX* pzBox = pzSrf->mmbox;
    const int32_t nu = pzBox->useg, nv = pzBox->vseg;
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            // The inverted start values let the first point replace both bounds, provided
            // coordinates stay within 1e16 in size.
            double lo[3] = {1e16, 1e16, 1e16}, hi[3] = {-1e16, -1e16, -1e16};
            // Segment i depends on uord consecutive control points: with order 4, segment 2 uses
            // points 2 to 5.
            for (int32_t k = i; k < i + pzSrf->uord; ++k)
                for (int32_t l = j; l < j + pzSrf->vord; ++l) {
                    // Points are stored as four doubles with u running fastest. The coordinates
                    // carry the weight, so they are divided by it below.
                    const double* q = pzSrf->cpnt + 4 * (static_cast<size_t>(k) + static_cast<size_t>(l) * pzSrf->ucpnt);
                    if (std::fabs(q[3]) < pzTol->undflw)
                        return Fail(kName, 10, "illegal weight ( =< 0 )");
                    for (int c = 0; c < 3; ++c) {
                        const double x = q[c] / q[3];
                        lo[c] = std::min(lo[c], x);
                        hi[c] = std::max(hi[c], x);
                    }
                }
            // nfSfGetMMB uses the same layout, three doubles per box with u fastest; change both
            // together.
            const size_t e = 3 * (static_cast<size_t>(i) + static_cast<size_t>(j) * nu);
            std::copy(lo, lo + 3, pzBox->minpnt + e);
            std::copy(hi, hi + 3, pzBox->maxpnt + e);
        }
    return 0;
}

int nfSfGetMMB(const NF_SURFACE* pzSrf, int32_t ku, int32_t kv, double adMin[3], double adMax[3])
{
    constexpr const char* kName = "nfSfGetMMB";
    if (pzSrf == nullptr || adMin == nullptr || adMax == nullptr)
        return Fail(kName, 3, "illegal input (crvp = NULL)");
    const NF_MMBOX* pzBox = pzSrf->mmbox;
    if (pzBox == nullptr)
        return Fail(kName, 4, "no minmax box data");
    // Knot spans count from the start of the knot vector and segments from the first span in the
    // domain: with order 4, ku = 3 is segment 0.
    const int32_t i = ku - pzSrf->uord + 1, j = kv - pzSrf->vord + 1;
    if (i < 0 || i >= pzBox->useg)
        return Fail(kName, 5, "illlegal segment number");
    if (j < 0 || j >= pzBox->vseg)
        return Fail(kName, 6, "illlegal segment number");
    const size_t e = 3 * (static_cast<size_t>(i) + static_cast<size_t>(j) * pzBox->useg);
    std::copy(pzBox->minpnt + e, pzBox->minpnt + e + 3, adMin);
    std::copy(pzBox->maxpnt + e, pzBox->maxpnt + e + 3, adMax);
    return 0;
}

int nfCkParPch(const ZB_TOL* pzTol, const NF_SURFACE* pzSrf, int32_t ku, int32_t kv, int32_t* piUDegen,
               int32_t* piVDegen)
{
    if (piUDegen != nullptr)
        *piUDegen = 0;
    if (piVDegen != nullptr)
        *piVDegen = 0;
    if (pzSrf == nullptr || pzTol == nullptr || piUDegen == nullptr || piVDegen == nullptr)
        return Fail("nfCkParPch", 3, "inllegal input (srfp = NULL)");
    // The length is measured in the parameter, not in space, so a repeated knot sets the flag. The
    // caller must pass ku and kv whose next knot exists.
    if (pzSrf->uknot[ku + 1] - pzSrf->uknot[ku] < pzTol->undflw)
        *piUDegen = 1;
    if (pzSrf->vknot[kv + 1] - pzSrf->vknot[kv] < pzTol->undflw)
        *piVDegen = 1;
    return 0;
}

} // extern "C"
