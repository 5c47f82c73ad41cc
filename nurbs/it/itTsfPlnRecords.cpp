/*
 * Keeps the patch tree, the growing arrays of result curves and loop crossings, and the prepared
 * plane used when a surface is cut by a plane. Nodes collect piece curves through add_inter_cv;
 * the gather walk later moves their combined curves into result entries, so it has to run before
 * free_patch. The arrays are malloc blocks whose pointer and count stay with the caller, who
 * releases them with free. An append raises its count last, so a failed one leaves the earlier
 * entries as they were. st_AllocPlaneData must fill a plane record before plane_dist reads it.
 */
#include "nurbs/it/itTsfPlnRecords.h"

#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_break.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// realloc that leaves the block alone on failure; sizes checked for overflow.
template <typename T> bool Grow(T** ppBlock, int64_t nNew)
{
    // Dividing the maximum instead of multiplying nNew keeps the test itself from wrapping around.
    if (nNew <= 0 || static_cast<uint64_t>(nNew) > std::numeric_limits<size_t>::max() / sizeof(T))
        return false;
    // A null block makes realloc act as malloc, so first allocations can come through here too.
    // New slots hold indeterminate bytes, and entries are moved bytewise, so T has to be a plain C
    // struct.
    void* p = std::realloc(*ppBlock, static_cast<size_t>(nNew) * sizeof(T));
    if (p == nullptr)
        return false;
    *ppBlock = static_cast<T*>(p);
    return true;
}

// Appends the node's combined curves as one entry; false when out of memory.
bool GatherOne(IT_PATCH* pzPatch, int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray)
{
    if (*pnCount == std::numeric_limits<int32_t>::max())
        return false;
    IT_PLANE_INT_CURVE* pzArray = *ppzArray;
    if (pzArray == nullptr) {
        pzArray = static_cast<IT_PLANE_INT_CURVE*>(std::malloc(sizeof(IT_PLANE_INT_CURVE)));
        if (pzArray == nullptr)
            return false;
    } else if (!Grow(&pzArray, static_cast<int64_t>(*pnCount) + 1)) {
        return false;
    }
    *ppzArray = pzArray;
    // Taken after the growth, because realloc may have moved the block.
    IT_PLANE_INT_CURVE& e = pzArray[*pnCount];
    // The ends are set by the trimming step; start as an isolated point would.
    e.bgnloop = e.endloop = -1;
    e.bgnseg = e.endseg = -1;
    e.bgnprm = e.endprm = -1.0;
    e.xyzcv = pzPatch->xyzcmb;
    e.reserved = nullptr;
    e.uvcv = pzPatch->uvcmb;
    e.pntflg = 0;
    e.pnt[0] = e.pnt[1] = e.pnt[2] = 0.0;
    int iDegn = 0;
    // A failing nwCvDegn counts as not degenerate, so the entry stays an ordinary curve with
    // pntflg 0.
    if (e.xyzcv != nullptr && nwCvDegn(e.xyzcv, &iDegn) == 0 && iDegn != 0) {
        zbSetIntField(&e.xyzcv->chghdr, &e.xyzcv->type, NW_TYPE_LINE);
        if (e.uvcv != nullptr)
            zbSetIntField(&e.uvcv->chghdr, &e.uvcv->type, NW_TYPE_LINE);
        e.pntflg = 1;
        const NW_CURVE* c = e.xyzcv;
        const int32_t nc = zb::Components(c);
        const bool bRat = c->ratflg != 0;
        const int32_t nXyz = c->dim == 2 ? 2 : 3;
        // All of a degenerate curve lies at one place, so its first control point gives the
        // position. In the rational case the last component is the weight: (10, 12, 14, 2) gives
        // (5, 6, 7). A zero weight leaves the coordinates undivided, and a 2D curve keeps the 0.0
        // set above as its third coordinate.
        const double w = bRat ? c->cpnt[nc - 1] : 1.0;
        for (int32_t k = 0; k < nXyz; ++k)
            e.pnt[k] = (bRat && w != 0.0) ? c->cpnt[k] / w : c->cpnt[k];
    }
    ++*pnCount;
    // The entry owns the curves from here on. Without clearing these, free_patch would free them a
    // second time.
    pzPatch->xyzcmb = nullptr;
    pzPatch->uvcmb = nullptr;
    return true;
}

// Pre-order walk; false when an entry could not be added (its subtree is
// then skipped, the enclosing levels go on).
bool Gather(IT_PATCH* pzPatch, int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray)
{
    if (pzPatch == nullptr)
        return true;
    // The test is on the piece count, not on the combined curves, so a node with pieces but no
    // combined curves still yields an entry with null curves.
    if (pzPatch->ncv != 0 && !GatherOne(pzPatch, pnCount, ppzArray))
        return false;
    Gather(pzPatch->child1, pnCount, ppzArray);
    Gather(pzPatch->child2, pnCount, ppzArray);
    return true;
}

} // namespace

extern "C" {

// On failure the surface is not taken over and stays with the caller. The flags and split
// direction are set explicitly because the zeros from memset would read as IT_BND_NO_CROSSING and
// IT_SPLIT_AT_V.
IT_PATCH* alloc_patch(NF_SURFACE* pzSurf)
{
    IT_PATCH* p = static_cast<IT_PATCH*>(std::malloc(sizeof(IT_PATCH)));
    if (p == nullptr)
        return nullptr;
    std::memset(p, 0, sizeof(IT_PATCH));
    p->surf = pzSurf;
    p->ncross = 0;
    for (int k = 0; k < 4; ++k)
        p->bndflg[k] = IT_BND_UNSEEN;
    p->spldir = IT_SPLIT_NONE;
    p->ncv = 0;
    return p;
}

// Recurses into both children, so stack use follows the depth of the tree. The null result lets a
// caller clear its pointer in the same statement.
IT_PATCH* free_patch(IT_PATCH* pzPatch)
{
    if (pzPatch == nullptr)
        return nullptr;
    if (pzPatch->surf != nullptr)
        nfFreNbf(&pzPatch->surf);
    // ncv bounds the loop, so a spare slot left by a half-failed add_inter_cv is never read. Null
    // curves inside the count are skipped.
    for (int32_t i = 0; i < pzPatch->ncv; ++i) {
        if (pzPatch->uvcv != nullptr && pzPatch->uvcv[i] != nullptr)
            nwFreNbs(&pzPatch->uvcv[i]);
        if (pzPatch->xyzcv != nullptr && pzPatch->xyzcv[i] != nullptr)
            nwFreNbs(&pzPatch->xyzcv[i]);
    }
    std::free(pzPatch->uvcv);
    std::free(pzPatch->xyzcv);
    if (pzPatch->uvcmb != nullptr)
        nwFreNbs(&pzPatch->uvcmb);
    if (pzPatch->xyzcmb != nullptr)
        nwFreNbs(&pzPatch->xyzcmb);
    free_patch(pzPatch->child1);
    free_patch(pzPatch->child2);
    std::free(pzPatch);
    return nullptr;
}

// Grows both arrays by one slot per call. On failure the two curves still belong to the caller; on
// success the node owns them, and either may be null.
int add_inter_cv(IT_PATCH* pzPatch, NW_CURVE* pzUvCv, NW_CURVE* pzXyzCv)
{
    if (pzPatch == nullptr || pzPatch->ncv < 0 || pzPatch->ncv == std::numeric_limits<int32_t>::max())
        return 1;
    const int64_t n = static_cast<int64_t>(pzPatch->ncv) + 1;
    // Each array is grown on its own; a grown first array with a failed
    // second one is still consistent (it only has a spare slot).
    if (!Grow(&pzPatch->uvcv, n) || !Grow(&pzPatch->xyzcv, n))
        return 1;
    pzPatch->uvcv[pzPatch->ncv] = pzUvCv;
    pzPatch->xyzcv[pzPatch->ncv] = pzXyzCv;
    ++pzPatch->ncv;
    return 0;
}

// The count must match the entries already in the array, since new ones are written from that
// index on. Nodes whose entry could not be added keep their combined curves, which free_patch then
// releases.
void st_GatherPatchCurves(IT_PATCH* pzPatch, int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray)
{
    if (pnCount == nullptr || ppzArray == nullptr || *pnCount < 0)
        return;
    Gather(pzPatch, pnCount, ppzArray);
}

// Takes over both curves on success; on failure they remain the caller's. Pointer, capacity and
// count belong together and must be passed back unchanged between calls.
int st_AppendResultCurve(NW_CURVE* pzUvCv, NW_CURVE* pzXyzCv, int32_t iBgnLoop, int32_t iBgnSeg, double dBgnPrm,
                         int32_t iEndLoop, int32_t iEndSeg, double dEndPrm, int32_t iPntFlg, const double adPnt[3],
                         IT_PLANE_INT_CURVE** ppzArray, int32_t* pnCapacity, int32_t* pnCount)
{
    if (ppzArray == nullptr || pnCapacity == nullptr || pnCount == nullptr || *pnCount < 0 ||
        *pnCount == std::numeric_limits<int32_t>::max())
        return 1;
    if (*ppzArray == nullptr) {
        // A positive capacity given with a null array is used as the size of the first block; zero
        // or less becomes 10.
        const int32_t nCap = *pnCapacity <= 0 ? 10 : *pnCapacity;
        // A count past the capacity would write beyond the new block.
        if (*pnCount >= nCap)
            return 1;
        IT_PLANE_INT_CURVE* p = nullptr;
        if (!Grow(&p, nCap))
            return 1;
        *ppzArray = p;
        *pnCapacity = nCap;
    } else if (static_cast<int64_t>(*pnCount) + 1 > *pnCapacity) {
        // Computed in 64 bits so that the limit test sees the true sum. Starting from capacity 0,
        // the first append allocates 10 slots and the eleventh makes it 20.
        const int64_t nCap = static_cast<int64_t>(*pnCapacity) + 10;
        if (nCap > std::numeric_limits<int32_t>::max() || !Grow(ppzArray, nCap))
            return 1;
        *pnCapacity = static_cast<int32_t>(nCap);
    }
    // One step of 10 may not reach a count that was already past the capacity: count 15 with
    // capacity 3 grows to 13 and is still refused here.
    if (*pnCount >= *pnCapacity)
        return 1;
    IT_PLANE_INT_CURVE& e = (*ppzArray)[*pnCount];
    e.bgnloop = iBgnLoop;
    e.bgnseg = iBgnSeg;
    e.bgnprm = dBgnPrm;
    e.endloop = iEndLoop;
    e.endseg = iEndSeg;
    e.endprm = dEndPrm;
    e.xyzcv = pzXyzCv;
    e.reserved = nullptr;
    e.uvcv = pzUvCv;
    e.pntflg = iPntFlg;
    // The point stays zero when the flag is unset, or when it is set but adPnt is null.
    e.pnt[0] = e.pnt[1] = e.pnt[2] = 0.0;
    if (iPntFlg != 0 && adPnt != nullptr)
        std::memcpy(e.pnt, adPnt, sizeof(e.pnt));
    ++*pnCount;
    return 0;
}

int st_AppendCrossings(int32_t iLoop, int32_t iSeg, int32_t n, const IT_UV_INT_REC* pzRecs, int32_t iMark,
                       IT_LOOP_CROSSING** ppzArray, int32_t* pnCount, int32_t* pnCapacity)
{
    if (ppzArray == nullptr || pnCount == nullptr || pnCapacity == nullptr || *pnCount < 0 || n < 0)
        return 1;
    // Zero records succeed before pzRecs is looked at, so a null record pointer is accepted then
    // and nothing is allocated.
    if (n == 0)
        return 0;
    if (pzRecs == nullptr)
        return 1;
    const int64_t nNeed = static_cast<int64_t>(*pnCount) + n;
    if (nNeed > std::numeric_limits<int32_t>::max())
        return 1;
    if (*ppzArray == nullptr) {
        // With capacity 0 and two records the first block has 12 slots.
        int64_t nCap = *pnCapacity < n ? static_cast<int64_t>(n) + 10 : *pnCapacity;
        // The count may already stand above zero with no array.
        if (nCap < nNeed)
            nCap = nNeed + 10;
        if (nCap > std::numeric_limits<int32_t>::max())
            return 1;
        IT_LOOP_CROSSING* p = nullptr;
        if (!Grow(&p, nCap))
            return 1;
        *ppzArray = p;
        *pnCapacity = static_cast<int32_t>(nCap);
    } else if (nNeed > *pnCapacity) {
        // The 10 spare slots cover the need unless the count exceeds the capacity by more than 10,
        // which the next test catches.
        int64_t nCap = static_cast<int64_t>(*pnCapacity) + n + 10;
        if (nCap < nNeed)
            nCap = nNeed + 10;
        if (nCap > std::numeric_limits<int32_t>::max() || !Grow(ppzArray, nCap))
            return 1;
        *pnCapacity = static_cast<int32_t>(nCap);
    }
    for (int32_t k = 0; k < n; ++k) {
        IT_LOOP_CROSSING& c = (*ppzArray)[*pnCount + k];
        c.loop = iLoop;
        c.seg = iSeg;
        // The loop segment is the second curve of the record, hence t2 here and t1 for the other
        // curve. A record {0.1, 0.2, 0.3, 0.4} gives segprm 0.2, othprm 0.1 and uv (0.3, 0.4).
        c.segprm = pzRecs[k].t2;
        c.othprm = pzRecs[k].t1;
        c.uv[0] = pzRecs[k].u;
        c.uv[1] = pzRecs[k].v;
        c.mark = iMark;
    }
    *pnCount += n;
    return 0;
}

int st_AllocPlaneData(double x, const NF_PLANE* pzPlane, IT_PLANE_DATA* pzData)
{
    static const char kName[] = "st_AllocPlaneData";
    if (pzData == nullptr || pzPlane == nullptr)
        return zb::Fail(kName, 1, "null pointer");
    // Nulled before the first creation, so after a failure part way the record holds just the
    // planes already made.
    pzData->plane = pzData->upper = pzData->lower = nullptr;
    const double* n = pzPlane->n_vec;
    for (int k = 0; k < 3; ++k)
        pzData->normal[k] = n[k];
    // An origin (0, 0, 2) with normal (0, 0, 1) gives offset -2.
    pzData->offset = -(n[0] * pzPlane->origin[0] + n[1] * pzPlane->origin[1] + n[2] * pzPlane->origin[2]);
    if (ac_CreatePlane(pzPlane->origin, pzPlane->u_vec, pzPlane->v_vec, n, -1.0, -1.0, -1.0, -1.0,
                       &pzData->plane) != 0)
        return zb::Fail(kName, 2, "ac_CreatePlane");
    // Origins of the shifted planes: with that plane and x = 0.1 they lie at z = 2.1 and z = 1.9.
    // A negative x swaps upper and lower.
    double o[3];
    for (int k = 0; k < 3; ++k)
        o[k] = pzPlane->origin[k] + x * n[k];
    if (ac_CreatePlane(o, pzPlane->u_vec, pzPlane->v_vec, n, -1.0, -1.0, -1.0, -1.0, &pzData->upper) != 0)
        return zb::Fail(kName, 3, "ac_CreatePlane");
    for (int k = 0; k < 3; ++k)
        o[k] = pzPlane->origin[k] - x * n[k];
    if (ac_CreatePlane(o, pzPlane->u_vec, pzPlane->v_vec, n, -1.0, -1.0, -1.0, -1.0, &pzData->lower) != 0)
        return zb::Fail(kName, 4, "ac_CreatePlane");
    return 0;
}

void st_FreePlaneData(IT_PLANE_DATA* pzData)
{
    if (pzData == nullptr)
        return;
    // nfFreGeo takes the address of a void pointer, so each plane goes through a local copy; the
    // record's own fields have to be nulled separately at the end.
    void* p = pzData->plane;
    nfFreGeo(&p);
    p = pzData->upper;
    nfFreGeo(&p);
    p = pzData->lower;
    nfFreGeo(&p);
    pzData->plane = pzData->upper = pzData->lower = nullptr;
}

int plane_dist(const IT_PLANE_DATA* pzData, const double adPnt[3], double dTol, double* pdDist)
{
    const double* n = pzData->normal;
    // The value is a true distance only for a unit normal. With offset -2 and normal (0, 0, 1), a
    // point at z = 2.5 gives 0.5, positive on the side the normal points to.
    const double f = n[0] * adPnt[0] + n[1] * adPnt[1] + n[2] * adPnt[2] + pzData->offset;
    if (pdDist != nullptr)
        *pdDist = f;
    return std::fabs(f) <= dTol ? 1 : 0;
}

void st_SetWorkTolerance(const double adGiven[3], const NF_PLANE* /*pzPlane*/, double* pdPlnCrvPntTol,
                         double* pdPlnCrvUndflw, double adWork[3])
{
    if (pdPlnCrvPntTol != nullptr)
        *pdPlnCrvPntTol = IT_PLN_CRV_PNTTOL;
    if (pdPlnCrvUndflw != nullptr)
        *pdPlnCrvUndflw = IT_PLN_CRV_UNDFLW;
    // The pair above is already written, so a caller wanting nothing else may pass null triples.
    if (adGiven == nullptr || adWork == nullptr)
        return;
    // The raised point tolerance feeds the other two: underflow is capped at a quarter of its
    // square, and fitting is never finer than it. Given (1e-6, 1e-12, 1e-5), p stays 1e-6 and the
    // underflow drops to 2.5e-13.
    const double p = std::max(adGiven[0], IT_PLN_CRV_PNTTOL);
    adWork[0] = p;
    adWork[1] = std::min(adGiven[1], p * p * 0.25);
    adWork[2] = std::max(adGiven[2], p);
}

} // extern "C"
