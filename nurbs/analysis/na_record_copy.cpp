/*
 * Builds a fresh curve or surface record from the defining numbers of another one. Both routines
 * work alike: the output is nulled, the counts are checked, the allocator makes the record, and
 * integers and knots are written through the change-header setters of the new record. The caller
 * receives the copy only after its last knot is in place; a null array met on the way frees the
 * half-filled record and leaves the output null.
 */
#include "nurbs/analysis/na_record_copy.h"

#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cstring>

extern "C" {

int nwCpyNURBS(const NW_CURVE* pzCurve, NW_CURVE** ppzCopy)
{
    static const char* const kName = "nwCpyNURBS";
    // Tested before the source, because the next step already writes through ppzCopy.
    if (ppzCopy == nullptr)
        return zb::Fail(kName, 1, "  illegal inputs ( orgcvp )        ");
    *ppzCopy = nullptr;
    if (pzCurve == nullptr)
        return zb::Fail(kName, 1, "  illegal inputs ( orgcvp )        ");
    // Four points of order 4 pass, three do not; the test against 2 also stops a single point of
    // order 1, which the second test would let through.
    if (pzCurve->ncpnt < 2 || pzCurve->ncpnt < pzCurve->mord)
        return zb::Fail(kName, 2, "  illegal inputs ( mord or ncpnt ) ");
    NW_CURVE* pz = nullptr;
    if (nwAlcNbs2(pzCurve->mord, pzCurve->ncpnt, pzCurve->dim, pzCurve->ratflg, &pz) != 0)
        return zb::Fail(kName, 3, "  err in nwAlcNbs2()               ");
    ZB_CHANGE_HEADER* h = &pz->chghdr;
    // dim and ratflg are missing from this list because the allocator has already been given them.
    zbSetIntField(h, &pz->type, pzCurve->type);
    zbSetIntField(h, &pz->clsflg, pzCurve->clsflg);
    zbSetIntField(h, &pz->plnflg, pzCurve->plnflg);
    zbSetIntField(h, &pz->mord, pzCurve->mord);
    zbSetIntField(h, &pz->ncpnt, pzCurve->ncpnt);
    // The arrays are tested after the allocation, so from here on every failure has to free the
    // new record first.
    if (pzCurve->cpnt == nullptr) {
        nwFreNbs(&pz);
        return zb::Fail(kName, 4, "  illegal inputs ( cpnt )          ");
    }
    // Through the access rule: a 2D source reads z 0 and w 1, and what the
    // copy's layout does not store is dropped.
    for (int32_t i = 0; i < pzCurve->ncpnt; ++i) {
        double a[4];
        nwGetXYZW(pzCurve, i, a);
        nwStXYZW(pz, i, a);
    }
    if (pzCurve->knot == nullptr) {
        nwFreNbs(&pz);
        return zb::Fail(kName, 5, "  illegal inputs ( knot )          ");
    }
    for (int32_t i = 0; i < pzCurve->mord + pzCurve->ncpnt; ++i)
        zbSetDoubleField(h, &pz->knot[i], pzCurve->knot[i]);
    *ppzCopy = pz;
    return 0;
}

int nfCpyNURBS(const NF_SURFACE* pzSurface, NF_SURFACE** ppzCopy)
{
    static const char* const kName = "nfCpyNURBS";
    if (ppzCopy == nullptr)
        return zb::Fail(kName, 1, "illegal inputs ( orgsfp )");
    *ppzCopy = nullptr;
    const NF_SURFACE* s = pzSurface;
    if (s == nullptr)
        return zb::Fail(kName, 1, "illegal inputs ( orgsfp )");
    if (s->ucpnt < 2 || s->ucpnt < s->uord)
        return zb::Fail(kName, 2, "illegal inputs ( uord or ucpnt )");
    if (s->vcpnt < 2 || s->vcpnt < s->vord)
        return zb::Fail(kName, 3, "illegal inputs ( vord or vcpnt )");
    NF_SURFACE* pz = nullptr;
    if (nfAlcNbf(s->uord, s->vord, s->ucpnt, s->vcpnt, &pz) != 0)
        return zb::Fail(kName, 4, "err in nfAlcNbf()");
    ZB_CHANGE_HEADER* h = &pz->chghdr;
    zbSetIntField(h, &pz->type, s->type);
    zbSetIntField(h, &pz->uclsflg, s->uclsflg);
    zbSetIntField(h, &pz->vclsflg, s->vclsflg);
    zbSetIntField(h, &pz->upolflg, s->upolflg);
    zbSetIntField(h, &pz->vpolflg, s->vpolflg);
    // Unlike the curve allocator, nfAlcNbf is given no rational flags, so they must be copied
    // here.
    zbSetIntField(h, &pz->uratflg, s->uratflg);
    zbSetIntField(h, &pz->vratflg, s->vratflg);
    zbSetIntField(h, &pz->uord, s->uord);
    zbSetIntField(h, &pz->vord, s->vord);
    zbSetIntField(h, &pz->ucpnt, s->ucpnt);
    zbSetIntField(h, &pz->vcpnt, s->vcpnt);
    // One array to move: source, target, length in doubles, and the code and text to report when
    // the source is null.
    struct Run {
        const double* from;
        double* to;
        size_t n;
        int code;
        const char* comment;
    };
    // The order of the rows decides which null array is reported first. Each pole takes four
    // doubles whatever the rational flags say, so a 4 x 4 patch moves 64; the casts come before
    // the product so that it is formed in size_t and not in 32 bits.
    const Run aRun[3] = {
        {s->cpnt, pz->cpnt, static_cast<size_t>(s->ucpnt) * static_cast<size_t>(s->vcpnt) * 4, 5,
         "illegal inputs ( cpnt )"},
        {s->uknot, pz->uknot, static_cast<size_t>(s->ucpnt + s->uord), 6, "illegal inputs ( uknot )"},
        {s->vknot, pz->vknot, static_cast<size_t>(s->vcpnt + s->vord), 7, "illegal inputs ( vknot )"},
    };
    for (const Run& r : aRun) {
        if (r.from == nullptr) {
            nfFreNbf(&pz);
            return zb::Fail(kName, r.code, r.comment);
        }
        for (size_t i = 0; i < r.n; ++i)
            zbSetDoubleField(h, &r.to[i], r.from[i]);
    }
    *ppzCopy = pz;
    return 0;
}

} // extern "C"
