/*
 * Stores curve and surface intersection points in one growable block ordered by curve parameter.
 * Insertion makes room, finds the place by t, then walks outward from it in both directions while
 * the records stay near in space, asking the coincidence test about each; a hit refuses the point,
 * otherwise the tail moves up by one. Removal makes the same walks but marks the hits and closes
 * the gaps afterwards. Reserving changes the capacity and leaves the count alone, so room has to
 * exist before the count is raised.
 */
#include "nurbs/it/itIntPntArray.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/zb/zb_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using zb::Fail;

double Dist(const double* a, const double* b)
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

bool Near(const ZB_TOL* pzTol, const IT_INT_PNT& a, const IT_INT_PNT& b)
{
    // Both sides are squared, which spares a square root; a distance of exactly pnttol still
    // counts as near.
    return st_CalcIntPntSquaredDistance(&a, &b) <= pzTol->pnttol * pzTol->pnttol;
}

// Records before the first whose t is not smaller than t.
int32_t Position(const IT_INT_PNT_ARRAY* pz, double t)
{
    // An equal t stops the scan, so a new record lands before stored ones of the same parameter:
    // for 0.2, 0.5, 0.7 and t = 0.5 the result is 1.
    int32_t p = 0;
    while (p < pz->count && pz->records[p].t < t)
        ++p;
    return p;
}

} // namespace

int st_ReserveIntPntArray(IT_INT_PNT_ARRAY* pzArray, int32_t n)
{
    constexpr const char* kName = "st_ReserveIntPntArray";
    if (pzArray == nullptr)
        return Fail(kName, 1, "NULL input");
    // This also catches an array whose records were detached while its count stayed above zero;
    // the count must be reset to 0 before such an array is filled again.
    if (pzArray->capacity < pzArray->count)
        return Fail(kName, 2, "invalid condition");
    if (pzArray->capacity >= n)
        return 0;
    // The doubling is done in 64 bits so that it cannot overflow before the limit test. Capacity 4
    // with n = 5 gives 8; capacity 8 with n = 40 gives 40.
    const int64_t nNew = std::max<int64_t>(2 * static_cast<int64_t>(pzArray->capacity), n);
    if (nNew > INT32_MAX)
        return Fail(kName, 10, "realloc");
    // The result goes into a local first: when realloc fails the old block is still valid, and the
    // array must keep pointing to it.
    void* p = std::realloc(pzArray->records, static_cast<size_t>(nNew) * sizeof(IT_INT_PNT));
    if (p == nullptr)
        return Fail(kName, 10, "realloc");
    pzArray->records = static_cast<IT_INT_PNT*>(p);
    pzArray->capacity = static_cast<int32_t>(nNew);
    return 0;
}

int st_SetIntPntArraySize(IT_INT_PNT_ARRAY* pzArray, int32_t n)
{
    if (pzArray == nullptr)
        return Fail("st_SetIntPntArraySize", 1, "NULL input");
    if (n < 0 || n > pzArray->capacity)
        return Fail("st_SetIntPntArraySize", 2, "wrong input");
    // Raising the count exposes whatever the block holds there, so the new records have to be
    // written beforehand, as the insertion does.
    pzArray->count = n;
    return 0;
}

IT_INT_PNT* st_DetachIntPntArray(IT_INT_PNT_ARRAY* pzArray)
{
    if (pzArray == nullptr)
        return nullptr;
    IT_INT_PNT* p = pzArray->records;
    pzArray->records = nullptr;
    pzArray->capacity = 0;
    return p;
}

void st_FreeIntPntArray(IT_INT_PNT_ARRAY* pzArray)
{
    // Detaching clears the pointer, so a second call frees null, which does nothing. The count is
    // left as it was.
    std::free(st_DetachIntPntArray(pzArray));
}

double st_CalcIntPntSquaredDistance(const IT_INT_PNT* pzA, const IT_INT_PNT* pzB)
{
    double s = 0.0;
    for (int c = 0; c < 3; ++c)
        s += (pzA->pnt[c] - pzB->pnt[c]) * (pzA->pnt[c] - pzB->pnt[c]);
    return s;
}

void st_SetIntPntFromPointData(IT_INT_PNT* pzOut, const IT_POINT_DATA* pzData)
{
    std::copy(pzData->pnt, pzData->pnt + 3, pzOut->pnt);
    pzOut->u = pzData->u;
    pzOut->v = pzData->v;
    pzOut->t = pzData->t;
}

// One intersection, not two close ones: the curve and the surface half way
// between the two records stay within pnttol of both.
int st_IsIntPntCoincident(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, const NF_SURFACE* pzSrf, const IT_INT_PNT* pzA,
                          const IT_INT_PNT* pzB, int* piCoincident)
{
    constexpr const char* kName = "st_IsIntPntCoincident";
    *piCoincident = 0;
    // The cheap test comes first and spares the evaluations for records that are plainly apart.
    if (!Near(pzTol, *pzA, *pzB))
        return 0;
    double c[3];
    if (nwGtPtVc(pzTol, 0, 0.5 * (pzA->t + pzB->t), pzCrv, c, nullptr, nullptr) != 0)
        return Fail(kName, 1, "nwGtPtVc");
    // The two distances are summed, so the half-way point must lie nearly on the short segment
    // between the records. A curve that leaves and comes back to the same place fails here.
    if (Dist(pzA->pnt, c) + Dist(pzB->pnt, c) > pzTol->pnttol)
        return 0;
    // The surface is compared with itself at the stored (u, v) pairs, not with pnt, so the gap
    // between curve and surface does not enter the sum.
    double sm[3], sa[3], sb[3];
    if (nfSfVect(pzSrf, 0.5 * (pzA->u + pzB->u), 0.5 * (pzA->v + pzB->v), 0, sm, nullptr, nullptr) != 0)
        return Fail(kName, 2, "nfSfVect");
    if (nfSfVect(pzSrf, pzA->u, pzA->v, 0, sa, nullptr, nullptr) != 0)
        return Fail(kName, 3, "nfSfVect");
    if (nfSfVect(pzSrf, pzB->u, pzB->v, 0, sb, nullptr, nullptr) != 0)
        return Fail(kName, 4, "nfSfVect");
    if (Dist(sa, sm) + Dist(sb, sm) <= pzTol->pnttol)
        *piCoincident = 1;
    return 0;
}

int st_InsertIntPointToSortedArray(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, const NF_SURFACE* pzSrf,
                                   const IT_INT_PNT* pzPoint, IT_INT_PNT_ARRAY* pzArray)
{
    constexpr const char* kName = "st_InsertIntPointToSortedArray";
    if (pzPoint == nullptr || pzArray == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "NULL input");
    // Room is made before the search, so a refused point may still have enlarged the block.
    if (st_ReserveIntPntArray(pzArray, pzArray->count + 1) != 0)
        return Fail(kName, 2, "st_ReserveIntPntArray");
    const int32_t p = Position(pzArray, pzPoint->t);
    for (int32_t k = p; k < pzArray->count && Near(pzTol, pzArray->records[k], *pzPoint); ++k) {
        int iSame = 0;
        if (st_IsIntPntCoincident(pzTol, pzCrv, pzSrf, &pzArray->records[k], pzPoint, &iSame) != 0)
            return Fail(kName, 10, "st_IsIntPntCoincident");
        if (iSame != 0)
            return -1;
    }
    for (int32_t k = p - 1; k >= 0 && Near(pzTol, pzArray->records[k], *pzPoint); --k) {
        int iSame = 0;
        if (st_IsIntPntCoincident(pzTol, pzCrv, pzSrf, &pzArray->records[k], pzPoint, &iSame) != 0)
            return Fail(kName, 11, "st_IsIntPntCoincident");
        if (iSame != 0)
            return -1;
    }
    const IT_INT_PNT zNew = *pzPoint;
    // The source and target ranges overlap by all but one record; copying from the back moves each
    // record before its slot is overwritten.
    std::copy_backward(pzArray->records + p, pzArray->records + pzArray->count,
                       pzArray->records + pzArray->count + 1);
    pzArray->records[p] = zNew;
    if (st_SetIntPntArraySize(pzArray, pzArray->count + 1) != 0)
        return Fail(kName, 20, "st_SetIntPntArraySize");
    return 0;
}

int st_RemoveCoincidentIntPointFromSortedArray(const ZB_TOL* pzTol, const NW_CURVE* pzCrv, const NF_SURFACE* pzSrf,
                                               const IT_INT_PNT* pzPoint, IT_INT_PNT_ARRAY* pzArray)
{
    constexpr const char* kName = "st_RemoveCoincidentIntPointFromSortedArray";
    if (pzPoint == nullptr || pzArray == nullptr || pzTol == nullptr)
        return Fail(kName, 1, "NULL input");
    const int32_t n = pzArray->count;
    if (n == 0)
        return 0;
    // Hits are only marked during the walks, so the indices stay valid and a failed evaluation
    // leaves the array as it was.
    std::vector<char> vDrop;
    if (!zb::Resize(vDrop, static_cast<size_t>(n)))
        return Fail(kName, 12, "inconsistent status");
    const int32_t p = Position(pzArray, pzPoint->t);
    int32_t nDrop = 0;
    for (int32_t k = p - 1; k >= 0 && Near(pzTol, pzArray->records[k], *pzPoint); --k) {
        int iSame = 0;
        if (st_IsIntPntCoincident(pzTol, pzCrv, pzSrf, &pzArray->records[k], pzPoint, &iSame) != 0)
            return Fail(kName, 11, "st_IsIntPntCoincident");
        if (iSame != 0)
            vDrop[k] = 1, ++nDrop;
    }
    for (int32_t k = p; k < n && Near(pzTol, pzArray->records[k], *pzPoint); ++k) {
        int iSame = 0;
        if (st_IsIntPntCoincident(pzTol, pzCrv, pzSrf, &pzArray->records[k], pzPoint, &iSame) != 0)
            return Fail(kName, 10, "st_IsIntPntCoincident");
        if (iSame != 0)
            vDrop[k] = 1, ++nDrop;
    }
    // The write index m cannot pass k, so the records close up in place and keep their order: with
    // the middle one of three marked, the third moves to slot 1 and m ends at 2.
    int32_t m = 0;
    for (int32_t k = 0; k < n; ++k)
        if (vDrop[k] == 0)
            pzArray->records[m++] = pzArray->records[k];
    if (m != n - nDrop)
        return Fail(kName, 12, "inconsistent status");
    if (st_SetIntPntArraySize(pzArray, m) != 0)
        return Fail(kName, 20, "st_SetIntPntArraySize");
    return 0;
}
