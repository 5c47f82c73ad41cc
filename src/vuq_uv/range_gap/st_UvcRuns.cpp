/*
 * Cuts parts out of a UV curve, evaluates its end points and joins parts end to end, so that a
 * curve can be rebuilt from the stretches that are kept. A part too short to trim yields no curve,
 * and appending accepts that as nothing to add.
 */
#include "vuq_uv/range_gap/st_UvcRuns.h"

#include "vuq_utility/ax_Memory.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/nw/nw_split.h"

#include <algorithm>

namespace vuq_range_gap {

UvSamples::~UvSamples()
{
    void* p = pdPoint;
    ax_free(&p);
    p = pdParam;
    ax_free(&p);
}

int st_TrimUvPart(const double adTol[3], const NW_CURVE* pz, double t0, double t1, NW_CURVE** ppz)
{
    const double a = std::max(t0, pz->knot[pz->mord - 1]), b = std::min(t1, pz->knot[pz->ncpnt]);
    // Returns success without writing *ppz, so the caller must set it to null beforehand to
    // recognise an absent part.
    if (!(b - a > adTol[1]))
        return 0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    return nwTrmNbs(&zTol, a, b, pz, ppz) != 0 || *ppz == nullptr ? 1 : 0;
}

int st_UvPointsAt(const double adTol[3], const NW_CURVE* pz, double t0, double t1, double a[3], double b[3])
{
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwGtPtVc(&zTol, 0, t0, pz, a, nullptr, nullptr) != 0)
        return 1;
    if (nwGtPtVc(&zTol, 0, t1, pz, b, nullptr, nullptr) != 0)
        return 2;
    return 0;
}

bool st_AppendPiece(const double adTol[3], na::CurveHolder* pzResult, na::CurveHolder* pzPiece)
{
    if (pzPiece->Get() == nullptr)
        return true;
    // The first piece is handed over rather than joined, which leaves its holder without it.
    if (pzResult->Get() == nullptr) {
        pzResult->Reset(pzPiece->Release());
        return true;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    NW_CURVE* pzJoined = nullptr;
    if (nwConNbs(&zTol, pzResult->Get(), pzPiece->Get(), &pzJoined) != 0 || pzJoined == nullptr)
        return false;
    // Replaced only after a successful join, so a failure keeps the old result.
    pzResult->Reset(pzJoined);
    return true;
}

} // namespace vuq_range_gap
