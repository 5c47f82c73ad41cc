/*
 * Moves one boundary of a surface onto a curve in three steps. The control points are first read
 * out as curves that run across the boundary, then ftCvPtF4 moves the boundary end of each one to
 * the control point of the same index on the target curve, and finally the moved points are
 * written back into a new surface with the input's knots. Each step hands its result on only when
 * it has succeeded; until then a local owner frees the partial work on every return.
 */
#include "nurbs/ft/ftAdjSrfBndToCrv.h"
#include "nurbs/zb/zb_record_checks.h"

#include "nurbs/ft/ftCvPtF4.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstdlib>

using zb::Fail;

namespace {

inline bool st_SoundAny(const NW_CURVE* pz) { return nwIsSoundRecord(pz); }
inline bool st_SoundAny(const NF_SURFACE* pz) { return nfIsSoundRecord(pz); }

// The extracting, moving and rebuilding helpers all report under this name, so an entry that
// carries it has to be told apart by its text.
const char* const kIsoName = "ap_ExtractCptIsoCurve";



// Frees the first n curves and the array when it goes out of scope. Setting p to null releases the
// array to someone else, because ap_FreeCrvArray returns at once for a null array, whatever n
// says.
struct ArrayOwner {
    int32_t n = 0;
    NW_CURVE** p = nullptr;
    ~ArrayOwner() { ap_FreeCrvArray(n, &p); }
};

// Slots start as null, so a partly filled array can be told from a full one. At least one slot is
// requested because calloc may return null for size 0, which callers would take for lack of
// memory.
NW_CURVE** NewArray(int32_t n)
{
    return static_cast<NW_CURVE**>(std::calloc(static_cast<size_t>(n > 0 ? n : 1), sizeof(NW_CURVE*)));
}

} // namespace

extern "C" int ap_FreeCrvArray(int32_t nCurve, NW_CURVE*** pppzCurve)
{
    if (pppzCurve == nullptr)
        return Fail("ap_FreeCrvArray", 1, "NULL pointer");
    if (*pppzCurve == nullptr)
        return 0;
    for (int32_t i = 0; i < nCurve; ++i)
        nwFreNbs(&(*pppzCurve)[i]);
    std::free(*pppzCurve);
    *pppzCurve = nullptr;
    return 0;
}

extern "C" int ap_ExtractCptIsoCurve(const NF_SURFACE* pzSurface, int iFlag, int32_t* pnCurve,
                                     NW_CURVE*** pppzCurve, int* piEnd)
{
    if (!st_SoundAny(pzSurface))
        return Fail(kIsoName, 1, "NULL pointer of input surface");
    if (pnCurve == nullptr || pppzCurve == nullptr || piEnd == nullptr)
        return Fail(kIsoName, 2, "NULL pointer for output");
    *pnCurve = 0;
    *pppzCurve = nullptr;
    if (iFlag < 1 || iFlag > 4)
        return Fail(kIsoName, 11, "illegal boundary flag");
    const NF_SURFACE* s = pzSurface;
    const bool bRows = iFlag <= 2;  // curves along u, one per v index
    const int32_t nCurve = bRows ? s->vcpnt : s->ucpnt;
    const int32_t k = bRows ? s->uord : s->vord, n = bRows ? s->ucpnt : s->vcpnt;
    // The knots are only read: the surface is the caller's and may be shared.
    const double* adKnot = bRows ? s->uknot : s->vknot;
    ArrayOwner zArray;
    zArray.p = NewArray(nCurve);
    if (zArray.p == nullptr)
        return Fail(kIsoName, 12, "memory allocation error");
    for (int32_t j = 0; j < nCurve; ++j) {
        if (nwAlcNbs2(k, n, -1, -1, &zArray.p[j]) != 0)
            return Fail(kIsoName, 13, "error in nwAlcNbs2()");
        // The count grows only after a successful allocation, so an early return frees exactly the
        // curves made so far.
        zArray.n = j + 1;
        NW_CURVE* c = zArray.p[j];
        for (int32_t i = 0; i < k + n; ++i)
            c->knot[i] = adKnot[i];
        for (int32_t i = 0; i < n; ++i) {
            // Points are stored with u fastest, so point (i, j) sits at i + j * ucpnt. With ucpnt
            // = 6, point 1 of row 2 is read from 1 + 2 * 6 = 13, and point 1 of column 2 from 2 +
            // 1 * 6 = 8.
            const int32_t iSrc = bRows ? i + j * s->ucpnt : j + i * s->ucpnt;
            nwStXYZW(c, i, &s->cpnt[4 * static_cast<size_t>(iSrc)]);
        }
    }
    *pnCurve = nCurve;
    *pppzCurve = zArray.p;
    *piEnd = iFlag == 1 || iFlag == 3 ? 1 : 2;
    // The caller now owns the curves and the array, and gives them back through ap_FreeCrvArray
    // with the same count.
    zArray.p = nullptr;
    return 0;
}

extern "C" int ap_AdjustCptIsoCurveEnds(const double adPair[2], int32_t nCurve, NW_CURVE* const* apzCurve, int iEnd,
                                        const NW_CURVE* pzRef, NW_CURVE*** pppzOut)
{
    if (apzCurve == nullptr || !st_SoundAny(pzRef) || adPair == nullptr)
        return Fail(kIsoName, 1, "NULL pointer of input");
    if (pppzOut == nullptr)
        return Fail(kIsoName, 2, "NULL pointer for output");
    *pppzOut = nullptr;
    // Iso-curve i is paired with reference point i, so the counts must agree.
    if (nCurve != pzRef->ncpnt)
        return Fail(kIsoName, 3, "internal error");
    ArrayOwner zArray;
    zArray.p = NewArray(nCurve);
    if (zArray.p == nullptr)
        return Fail(kIsoName, 11, "memory allocation error");
    zArray.n = nCurve;
    for (int32_t i = 0; i < nCurve; ++i) {
        double ad[4];
        nwGetXYZW(pzRef, i, ad);
        // The negated comparison also refuses a NaN weight. The separate test for 0 still protects
        // the division below when adPair[1] is 0 or negative.
        if (!(std::fabs(ad[3]) >= adPair[1]) || ad[3] == 0.0)
            return Fail(kIsoName, 12, "zero weight in the reference curve");
        // The target is the point itself, not its weighted form: (2, 4, 0) with weight 2 gives (1,
        // 2, 0).
        const double adTarget[3] = {ad[0] / ad[3], ad[1] / ad[3], ad[2] / ad[3]};
        if (ftCvPtF4(apzCurve[i], iEnd, adTarget, 0, adPair, &zArray.p[i]) != 0)
            return Fail(kIsoName, 13, "error in ftCvPtF4()");
    }
    *pppzOut = zArray.p;
    zArray.p = nullptr;
    return 0;
}

extern "C" int ap_MakeSurfaceFromCptIsoCurve(const NF_SURFACE* pzSurface, int32_t nCurve, NW_CURVE* const* apzCurve,
                                             int iFlag, NF_SURFACE** ppzOut)
{
    if (!st_SoundAny(pzSurface) || apzCurve == nullptr)
        return Fail(kIsoName, 1, "NULL pointer of input");
    if (ppzOut == nullptr)
        return Fail(kIsoName, 2, "NULL pointer for output");
    *ppzOut = nullptr;
    const NF_SURFACE* s = pzSurface;
    NF_SURFACE* o = nullptr;
    if (nfAlcNbf(s->uord, s->vord, s->ucpnt, s->vcpnt, &o) != 0)
        return Fail(kIsoName, 11, "error in nfAlcNbf()");
    // Holds the new surface while the flag and the curves are still being checked, so the refusals
    // below do not leak it.
    struct SurfaceOwner {
        NF_SURFACE* p;
        ~SurfaceOwner() { nfFreNbf(&p); }
    } zOut{o};
    for (int32_t i = 0; i < s->uord + s->ucpnt; ++i)
        o->uknot[i] = s->uknot[i];
    for (int32_t i = 0; i < s->vord + s->vcpnt; ++i)
        o->vknot[i] = s->vknot[i];
    if (iFlag < 1 || iFlag > 4)
        return Fail(kIsoName, 12, "unknown error.");
    const bool bRows = iFlag <= 2;
    const int32_t nExpected = bRows ? s->vcpnt : s->ucpnt, nAlong = bRows ? s->ucpnt : s->vcpnt;
    // Each curve fills one row or column of the input's size: another count
    // would leave points unset or write past the block.
    if (nCurve != nExpected)
        return Fail(kIsoName, 12, "unknown error.");
    // Only points are taken from the curves. The knots already come from the input surface, so
    // each curve must be expressed on those knots to keep its shape.
    for (int32_t j = 0; j < nCurve; ++j) {
        const NW_CURVE* c = apzCurve[j];
        if (!st_SoundAny(c) || c->ncpnt != nAlong)
            return Fail(kIsoName, 12, "unknown error.");
        for (int32_t k = 0; k < nAlong; ++k) {
            const int32_t iDst = bRows ? k + j * s->ucpnt : j + k * s->ucpnt;
            nwGetXYZW(c, k, &o->cpnt[4 * static_cast<size_t>(iDst)]);
        }
    }
    *ppzOut = zOut.p;
    zOut.p = nullptr;
    return 0;
}

extern "C" int ftAdjSrfBndToCrv(const double adPair[2], const NF_SURFACE* pzSurface, int iFlag,
                                const NW_CURVE* pzCurve, NF_SURFACE** ppzOut)
{
    static const char* const kName = "ftAdjSrfBndToCrv";
    if (ppzOut != nullptr)
        *ppzOut = nullptr;
    if (!st_SoundAny(pzSurface) || ppzOut == nullptr)
        return Fail(kName, 1, "No input NURBS surface ?");
    if (iFlag < 1 || iFlag > 4)
        return Fail(kName, 2, "boundary flag not 1-4.");
    if (!st_SoundAny(pzCurve) || adPair == nullptr)
        return Fail(kName, 3, "No input NURBS curve ?");
    // A boundary at fixed u runs along v, hence the comparison with the v order and count. For a
    // surface of 6 by 5 points, flag 1 gives 5 iso-curves of 6 points, one for each of the curve's
    // 5 points. Knots are not compared, so the caller must supply a curve on the boundary's knots.
    if (iFlag <= 2 && (pzCurve->mord != pzSurface->vord || pzCurve->ncpnt != pzSurface->vcpnt))
        return Fail(kName, 4, "given curve not boundary?");
    if (iFlag >= 3 && (pzCurve->mord != pzSurface->uord || pzCurve->ncpnt != pzSurface->ucpnt))
        return Fail(kName, 5, "given curve not boundary?");
    ArrayOwner zIso, zMoved;
    int iEnd = 0;
    if (ap_ExtractCptIsoCurve(pzSurface, iFlag, &zIso.n, &zIso.p, &iEnd) != 0)
        return Fail(kName, 11, "unknown error.");
    if (zIso.n != pzCurve->ncpnt)
        return Fail(kName, 12, "unknown error.");
    if (ap_AdjustCptIsoCurveEnds(adPair, zIso.n, zIso.p, iEnd, pzCurve, &zMoved.p) != 0)
        return Fail(kName, 13, "unknown error.");
    // The moving step leaves its output null on failure, so the count is needed only from here on,
    // for the rebuild and for the clean-up.
    zMoved.n = zIso.n;
    if (ap_MakeSurfaceFromCptIsoCurve(pzSurface, zMoved.n, zMoved.p, iFlag, ppzOut) != 0)
        return Fail(kName, 14, "unknown error.");
    return 0;
}
