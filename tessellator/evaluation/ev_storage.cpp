/*
 * Allocates, resizes, copies and frees the arrays and records of curves and surfaces, with
 * ownership held by a block pool. Requests go through st_Raw, and a block is usable once st_Link
 * has put it in the pool list of its kind; the free routines search that same list. Records are
 * built from separately listed blocks, so a build that fails half way leaves its finished parts to
 * EvReleasePool. A pool must go through EvInitPool before its first use. Failures return null or 1
 * with the last error set.
 */
#include "tessellator/evaluation/ev_storage.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Requests left until one is made to fail; 0 means off. Per thread, like the last error.
thread_local int tnFailAfter = 0;

// One request to the system allocator for n elements of size s; n from a
// last index, so -1 asks for an empty array (one element is kept).
void* st_Raw(int64_t n, size_t s)
{
    // The count stops at 0 after the failure, so exactly one request fails and the next ones go
    // through again.
    if (tnFailAfter > 0 && --tnFailAfter == 0)
        return nullptr;
    // malloc may return null for zero bytes, which the callers would take for lack of memory.
    if (n < 1)
        n = 1;
    // Dividing avoids the overflow that n * s could have; a wrapped product would give a block
    // that is too small.
    if (static_cast<uint64_t>(n) > std::numeric_limits<size_t>::max() / s)
        return nullptr;
    return std::malloc(static_cast<size_t>(n) * s);
}

// count of a last index, or -1 when the index is below -1.
int64_t st_Count(int32_t a)
{
    // The sum is taken in 64 bits, so the largest int32_t does not overflow. An index of 7 gives
    // 8, and -1 gives 0.
    return a < -1 ? -1 : static_cast<int64_t>(a) + 1;
}

// Nodes also count as requests for EvFailAllocationAfter, so one plain block costs two.
EvPoolNode* st_Node()
{
    return static_cast<EvPoolNode*>(st_Raw(1, sizeof(EvPoolNode)));
}

// Cannot fail. The callers therefore obtain blocks and nodes first and link last, and up to that
// point they must free them themselves.
void st_Link(EvBlockPool* pzPool, int iList, EvPoolNode* pzNode, void* pBlock)
{
    pzNode->pBlock = pBlock;
    pzNode->pzNext = pzPool->apzHead[iList];
    pzPool->apzHead[iList] = pzNode;
}

// A block of n elements of size s, listed in iList; null (code 15, acTag)
// when the block or its node cannot be had, 14 for a size below -1.
void* st_Block(EvBlockPool* pzPool, int iList, int32_t a, size_t s, const char* acTag)
{
    const int64_t n = st_Count(a);
    if (n < 0) {
        EvSetError(EV_ERR_SIZES, acTag);
        return nullptr;
    }
    // The contents are not initialized. The node is requested only after the block, so a null node
    // stands for either failure, and free accepts a null p.
    void* p = st_Raw(n, s);
    EvPoolNode* pzNode = p != nullptr ? st_Node() : nullptr;
    if (pzNode == nullptr) {
        std::free(p);
        EvSetError(EV_ERR_MEMORY, acTag);
        return nullptr;
    }
    st_Link(pzPool, iList, pzNode, p);
    return p;
}

// Unlinks and frees the node of p and p itself; false when p is not listed.
bool st_Free(EvBlockPool* pzPool, int iList, const void* p)
{
    if (p == nullptr)
        return false;
    // ppz points at the link that leads to the node, so the head needs no special case. The search
    // is linear from the newest block. A block from another pool or list is not found and stays
    // untouched.
    for (EvPoolNode** ppz = &pzPool->apzHead[iList]; *ppz != nullptr; ppz = &(*ppz)->pzNext) {
        if ((*ppz)->pBlock == p) {
            EvPoolNode* pzNode = *ppz;
            *ppz = pzNode->pzNext;
            std::free(pzNode->pBlock);
            std::free(pzNode);
            return true;
        }
    }
    return false;
}

// Rows into one data block; the data block and then the row array are
// listed only when all four allocations succeeded.
template <class T>
T** st_Get2D(EvBlockPool* pzPool, int iDataList, int iRowList, int32_t c, int32_t a, const char* acTag)
{
    const int64_t nRows = st_Count(c), nCols = st_Count(a);
    if (nRows < 0 || nCols < 0) {
        EvSetError(EV_ERR_SIZES, acTag);
        return nullptr;
    }
    // An empty dimension still gets one element, so ppRow[0] exists; st_Free2D depends on it. Last
    // indexes c = 2 and a = 3 give 3 rows of 4, 12 elements in one block, with row 1 starting at
    // element 4.
    const int64_t nRowsAlloc = std::max<int64_t>(nRows, 1), nColsAlloc = std::max<int64_t>(nCols, 1);
    if (nRowsAlloc > std::numeric_limits<int64_t>::max() / nColsAlloc) {
        EvSetError(EV_ERR_MEMORY, acTag);
        return nullptr;
    }
    T* pData = static_cast<T*>(st_Raw(nRowsAlloc * nColsAlloc, sizeof(T)));
    T** ppRow = pData != nullptr ? static_cast<T**>(st_Raw(nRowsAlloc, sizeof(T*))) : nullptr;
    EvPoolNode* pzDataNode = ppRow != nullptr ? st_Node() : nullptr;
    EvPoolNode* pzRowNode = pzDataNode != nullptr ? st_Node() : nullptr;
    // Each request is skipped once an earlier one failed, so this one test covers all four.
    if (pzRowNode == nullptr) {
        std::free(pzDataNode);
        std::free(ppRow);
        std::free(pData);
        EvSetError(EV_ERR_MEMORY, acTag);
        return nullptr;
    }
    for (int64_t i = 0; i < nRowsAlloc; ++i)
        ppRow[i] = pData + i * nColsAlloc;
    st_Link(pzPool, iDataList, pzDataNode, pData);
    st_Link(pzPool, iRowList, pzRowNode, ppRow);
    return ppRow;
}

template <class T>
void st_Free2D(EvBlockPool* pzPool, int iDataList, int iRowList, T** ppRow)
{
    if (ppRow == nullptr)
        return;
    // The data block is known only through the first row pointer, which must be read before the
    // row array is freed. Row 0 must therefore still point at the start of the block, and ppRow
    // must be a live array.
    T* pData = ppRow[0];
    if (st_Free(pzPool, iRowList, ppRow))
        st_Free(pzPool, iDataList, pData);
}

// The new array is obtained before the old one is freed, so on failure *pp is still valid. The
// common part is copied: from last index 3 to 7, elements 0 to 3 are kept and 4 to 7 are
// uninitialized. Other pointers into the old array are stale afterwards. aOld must be the true
// last index, as that much is read.
template <class T, class Get, class Fre>
EvStatus st_Resize1D(T** pp, int32_t aOld, int32_t aNew, EvBlockPool* pzPool, Get get, Fre fre)
{
    T* pNew = get(aNew, pzPool);
    if (pNew == nullptr)
        return 1;
    if (*pp != nullptr && aOld >= 0 && aNew >= 0)
        std::memcpy(pNew, *pp, static_cast<size_t>(std::min(aOld, aNew) + 1) * sizeof(T));
    fre(*pp, pzPool);
    *pp = pNew;
    return 0;
}

// Copies row by row because the row length may change. Rows and columns beyond the old size are
// uninitialized, and a failed request leaves the old array in place.
template <class T, class Get, class Fre>
EvStatus st_Resize2D(T*** ppp, int32_t cOld, int32_t aOld, int32_t cNew, int32_t aNew, EvBlockPool* pzPool, Get get,
                     Fre fre)
{
    T** ppNew = get(cNew, aNew, pzPool);
    if (ppNew == nullptr)
        return 1;
    if (*ppp != nullptr) {
        const int32_t c = std::min(cOld, cNew), a = std::min(aOld, aNew);
        for (int32_t i = 0; i <= c; ++i)
            if (a >= 0)
                std::memcpy(ppNew[i], (*ppp)[i], static_cast<size_t>(a + 1) * sizeof(T));
    }
    fre(*ppp, pzPool);
    *ppp = ppNew;
    return 0;
}

} // namespace

// With n = 1 the next request of the calling thread fails; 0 or less switches this off.
void EvFailAllocationAfter(int n)
{
    tnFailAfter = n > 0 ? n : 0;
}

// Sets the heads without freeing anything, so a pool that still lists blocks would lose them.
// st_Link reads the head, so this has to run before the first allocation.
void EvInitPool(EvBlockPool* pzPool)
{
    std::fill(pzPool->apzHead, pzPool->apzHead + kEvPoolLists, nullptr);
}

// Blocks are freed one by one without looking inside them, so the order of the lists does not
// matter even where records point at arrays. The heads end up null: the pool can be used again,
// and a second release does nothing.
void EvReleasePool(EvBlockPool* pzPool)
{
    for (EvPoolNode*& pzHead : pzPool->apzHead) {
        while (pzHead != nullptr) {
            EvPoolNode* pzNode = pzHead;
            pzHead = pzNode->pzNext;
            std::free(pzNode->pBlock);
            std::free(pzNode);
        }
    }
}

// As in the getters below, a is a last index: 7 gives 8 elements and -1 an empty array. The tag
// names the getter in the last error.
int16_t* S_GETF1D(int32_t a, EvBlockPool* pzPool)
{
    return static_cast<int16_t*>(st_Block(pzPool, EV_LIST_F1D, a, sizeof(int16_t), "S_GETF1D"));
}
int32_t* S_GETI1D(int32_t a, EvBlockPool* pzPool)
{
    return static_cast<int32_t*>(st_Block(pzPool, EV_LIST_I1D, a, sizeof(int32_t), "S_GETI1D"));
}
double* S_GETR1D(int32_t a, EvBlockPool* pzPool)
{
    return static_cast<double*>(st_Block(pzPool, EV_LIST_R1D, a, sizeof(double), "S_GETR1D"));
}
void** S_GETR1P(int32_t a, EvBlockPool* pzPool)
{
    return static_cast<void**>(st_Block(pzPool, EV_LIST_R1P, a, sizeof(void*), "S_GETR1P"));
}
EvPoint3* S_GETP1D(int32_t a, EvBlockPool* pzPool)
{
    return static_cast<EvPoint3*>(st_Block(pzPool, EV_LIST_P1D, a, sizeof(EvPoint3), "S_GETP1D"));
}
EvWeightedPoint* S_GETC1D(int32_t a, EvBlockPool* pzPool)
{
    return static_cast<EvWeightedPoint*>(st_Block(pzPool, EV_LIST_C1D, a, sizeof(EvWeightedPoint), "S_GETC1D"));
}
// The data block goes into the list of S_GETR1D and the row array into that of S_GETR1P, so
// S_FRER2D must search those two.
double** S_GETR2D(int32_t c, int32_t a, EvBlockPool* pzPool)
{
    return st_Get2D<double>(pzPool, EV_LIST_R1D, EV_LIST_R1P, c, a, "S_GETR2D");
}
EvPoint3** S_GETP2D(int32_t c, int32_t a, EvBlockPool* pzPool)
{
    return st_Get2D<EvPoint3>(pzPool, EV_LIST_P1D, EV_LIST_P2D_ROWS, c, a, "S_GETP2D");
}
EvWeightedPoint** S_GETC2D(int32_t c, int32_t a, EvBlockPool* pzPool)
{
    return st_Get2D<EvWeightedPoint>(pzPool, EV_LIST_C1D, EV_LIST_C2D_ROWS, c, a, "S_GETC2D");
}

// One data block under two levels of pointers; element [i][j][k] sits at (i * n2 + j) * n3 + k.
// Last indexes 1, 2, 3 give 2 * 3 * 4 = 24 doubles, and [1][2][3] is number 23, the last.
double*** S_GETR3D(int32_t c, int32_t a, int32_t b, EvBlockPool* pzPool)
{
    static const char* const acTag = "S_GETR3D";
    const int64_t nc = st_Count(c), na = st_Count(a), nb = st_Count(b);
    if (nc < 0 || na < 0 || nb < 0) {
        EvSetError(EV_ERR_SIZES, acTag);
        return nullptr;
    }
    const int64_t n1 = std::max<int64_t>(nc, 1), n2 = std::max<int64_t>(na, 1), n3 = std::max<int64_t>(nb, 1);
    const int64_t nMax = std::numeric_limits<int32_t>::max();
    double* pData = nullptr;
    double** ppSecond = nullptr;
    double*** pppFirst = nullptr;
    EvPoolNode* apzNode[3] = {nullptr, nullptr, nullptr};
    // n1 * n2 is at most 2^62 and fits; the division keeps the product with n3 from overflowing.
    if (n1 * n2 <= nMax && n1 * n2 <= std::numeric_limits<int64_t>::max() / n3) {
        pData = static_cast<double*>(st_Raw(n1 * n2 * n3, sizeof(double)));
        ppSecond = pData != nullptr ? static_cast<double**>(st_Raw(n1 * n2, sizeof(double*))) : nullptr;
        pppFirst = ppSecond != nullptr ? static_cast<double***>(st_Raw(n1, sizeof(double**))) : nullptr;
        // Stops at the first node that fails, so the remaining entries stay null and can be freed
        // without harm.
        for (int k = 0; k < 3 && pppFirst != nullptr && (k == 0 || apzNode[k - 1] != nullptr); ++k)
            apzNode[k] = st_Node();
    }
    if (apzNode[0] == nullptr || apzNode[1] == nullptr || apzNode[2] == nullptr) {
        for (EvPoolNode* pz : apzNode)
            std::free(pz);
        std::free(pppFirst);
        std::free(ppSecond);
        std::free(pData);
        EvSetError(EV_ERR_MEMORY, acTag);
        return nullptr;
    }
    for (int64_t i = 0; i < n1; ++i) {
        pppFirst[i] = ppSecond + i * n2;
        for (int64_t j = 0; j < n2; ++j)
            ppSecond[i * n2 + j] = pData + (i * n2 + j) * n3;
    }
    st_Link(pzPool, EV_LIST_R1D, apzNode[0], pData);
    st_Link(pzPool, EV_LIST_R1P, apzNode[1], ppSecond);
    st_Link(pzPool, EV_LIST_R3D_TOP, apzNode[2], pppFirst);
    return pppFirst;
}

// The last index 0 means one record. Its members are uninitialized, so it needs U_CUREMK or a full
// assignment before U_CUREMP may read it.
EvCurve* S_GETCUS(EvBlockPool* pzPool)
{
    return static_cast<EvCurve*>(st_Block(pzPool, EV_LIST_CURVE, 0, sizeof(EvCurve), "S_GETCUS"));
}
EvSurface* S_GETSUS(EvBlockPool* pzPool)
{
    return static_cast<EvSurface*>(st_Block(pzPool, EV_LIST_SURFACE, 0, sizeof(EvSurface), "S_GETSUS"));
}
EvControlPolygon* S_GETPOS(EvBlockPool* pzPool)
{
    return static_cast<EvControlPolygon*>(
        st_Block(pzPool, EV_LIST_POLYGON, 0, sizeof(EvControlPolygon), "S_GETPOS"));
}
EvControlNet* S_GETNES(EvBlockPool* pzPool)
{
    return static_cast<EvControlNet*>(st_Block(pzPool, EV_LIST_NET, 0, sizeof(EvControlNet), "S_GETNES"));
}
EvKnotVector* S_GETKNS(EvBlockPool* pzPool)
{
    return static_cast<EvKnotVector*>(st_Block(pzPool, EV_LIST_KNOTS, 0, sizeof(EvKnotVector), "S_GETKNS"));
}

// The header and the points are two blocks in two lists. When the points fail, the header stays in
// the pool until it is released.
EvControlPolygon* S_GETPOL(int32_t n, EvBlockPool* pzPool)
{
    EvControlPolygon* pz = S_GETPOS(pzPool);
    if (pz == nullptr)
        return nullptr;
    pz->n = n;
    pz->pzPoint = S_GETC1D(n, pzPool);
    return pz->pzPoint != nullptr ? pz : nullptr;
}

EvKnotVector* S_GETKNT(int32_t m, EvBlockPool* pzPool)
{
    EvKnotVector* pz = S_GETKNS(pzPool);
    if (pz == nullptr)
        return nullptr;
    pz->m = m;
    pz->adKnot = S_GETR1D(m, pzPool);
    return pz->adKnot != nullptr ? pz : nullptr;
}

EvControlNet* S_GETNET(int32_t nu, int32_t nv, EvBlockPool* pzPool)
{
    EvControlNet* pz = S_GETNES(pzPool);
    if (pz == nullptr)
        return nullptr;
    pz->nu = nu;
    pz->nv = nv;
    pz->ppzRow = S_GETC2D(nu, nv, pzPool);
    return pz->ppzRow != nullptr ? pz : nullptr;
}

// Builds the parts in order and stops at the first null; parts already made stay in the pool. The
// sizes are taken as given, so the caller must pass m = n + p + 1. A full curve takes ten
// requests: five blocks and their nodes.
EvCurve* S_GETCUR(int32_t n, int16_t p, int32_t m, EvBlockPool* pzPool)
{
    EvControlPolygon* pzPolygon = S_GETPOL(n, pzPool);
    EvKnotVector* pzKnot = pzPolygon != nullptr ? S_GETKNT(m, pzPool) : nullptr;
    EvCurve* pz = pzKnot != nullptr ? S_GETCUS(pzPool) : nullptr;
    if (pz == nullptr)
        return nullptr;
    pz->pzPolygon = pzPolygon;
    pz->p = p;
    pz->pzKnot = pzKnot;
    return pz;
}

// Works like S_GETCUR, with the same rule for the sizes in both directions and for parts left over
// after a failure.
EvSurface* S_GETSUR(int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv, EvBlockPool* pzPool)
{
    EvControlNet* pzNet = S_GETNET(nu, nv, pzPool);
    EvKnotVector* pzU = pzNet != nullptr ? S_GETKNT(mu, pzPool) : nullptr;
    EvKnotVector* pzV = pzU != nullptr ? S_GETKNT(mv, pzPool) : nullptr;
    EvSurface* pz = pzV != nullptr ? S_GETSUS(pzPool) : nullptr;
    if (pz == nullptr)
        return nullptr;
    pz->pzNet = pzNet;
    pz->pu = pu;
    pz->pv = pv;
    pz->pzKnotU = pzU;
    pz->pzKnotV = pzV;
    return pz;
}

// nCount is a last index, so 2 gives three curves. The array is listed only when it is full; on
// failure it is freed here, and the last error names the getter that failed.
EvCurve** S_GETCU2(int32_t n, int16_t p, int32_t m, int32_t nCount, EvBlockPool* pzPool)
{
    static const char* const acTag = "S_GETCU2";
    const int64_t nc = st_Count(nCount);
    if (nc < 0) {
        EvSetError(EV_ERR_SIZES, acTag);
        return nullptr;
    }
    EvCurve** ppz = static_cast<EvCurve**>(st_Raw(nc, sizeof(EvCurve*)));
    EvPoolNode* pzNode = ppz != nullptr ? st_Node() : nullptr;
    if (pzNode == nullptr) {
        std::free(ppz);
        EvSetError(EV_ERR_MEMORY, acTag);
        return nullptr;
    }
    for (int64_t i = 0; i < nc; ++i) {
        ppz[i] = S_GETCUR(n, p, m, pzPool);
        if (ppz[i] == nullptr) {
            // The curves made so far stay in the pool.
            std::free(pzNode);
            std::free(ppz);
            return nullptr;
        }
    }
    st_Link(pzPool, EV_LIST_CURVE_ARRAY, pzNode, ppz);
    return ppz;
}

// Here the array is listed first, so after a failure it stays in the pool, partly filled. Unless
// bEmpty is 1 the members of the surfaces are uninitialized.
EvSurface** S_GETSU1(int32_t nCount, int bEmpty, EvBlockPool* pzPool)
{
    EvSurface** ppz = static_cast<EvSurface**>(
        st_Block(pzPool, EV_LIST_SURFACE_ARRAY, nCount, sizeof(EvSurface*), "S_GETSU1"));
    if (ppz == nullptr)
        return nullptr;
    for (int32_t i = 0; i <= nCount; ++i) {
        ppz[i] = S_GETSUS(pzPool);
        if (ppz[i] == nullptr)
            return nullptr;
        if (bEmpty == 1)
            U_SUREMK(ppz[i]);
    }
    return ppz;
}

// Makes a grid of surfaces of equal size, reached as [row][column], with c and a as last indexes.
// An empty dimension counts as one here: c = -1 and a = 2 still build three surfaces.
EvSurface*** S_GETSU3(int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv, int32_t c, int32_t a,
                      EvBlockPool* pzPool)
{
    static const char* const acTag = "S_GETSU3";
    const int64_t nRows = st_Count(c), nCols = st_Count(a);
    if (nRows < 0 || nCols < 0) {
        EvSetError(EV_ERR_SIZES, acTag);
        return nullptr;
    }
    const int64_t n1 = std::max<int64_t>(nRows, 1), n2 = std::max<int64_t>(nCols, 1);
    EvSurface** ppData = n1 <= std::numeric_limits<int32_t>::max() / n2
                             ? static_cast<EvSurface**>(st_Raw(n1 * n2, sizeof(EvSurface*)))
                             : nullptr;
    EvSurface*** pppRow = ppData != nullptr ? static_cast<EvSurface***>(st_Raw(n1, sizeof(EvSurface**))) : nullptr;
    EvPoolNode* pzDataNode = pppRow != nullptr ? st_Node() : nullptr;
    EvPoolNode* pzRowNode = pzDataNode != nullptr ? st_Node() : nullptr;
    if (pzRowNode == nullptr) {
        std::free(pzDataNode);
        std::free(pppRow);
        std::free(ppData);
        EvSetError(EV_ERR_MEMORY, acTag);
        return nullptr;
    }
    // Surfaces made before a failure stay in the pool; the two arrays are not yet listed and must
    // be freed by hand.
    for (int64_t i = 0; i < n1 * n2; ++i) {
        ppData[i] = S_GETSUR(nu, nv, pu, pv, mu, mv, pzPool);
        if (ppData[i] == nullptr) {
            std::free(pzRowNode);
            std::free(pzDataNode);
            std::free(pppRow);
            std::free(ppData);
            return nullptr;
        }
    }
    for (int64_t i = 0; i < n1; ++i)
        pppRow[i] = ppData + i * n2;
    st_Link(pzPool, EV_LIST_SURFACE_ARRAY, pzDataNode, ppData);
    st_Link(pzPool, EV_LIST_SU3_ROWS, pzRowNode, pppRow);
    return pppRow;
}

// As in the free routines below, a null pointer or one not in this list of this pool is ignored
// without an error.
void S_FREI1D(int32_t* p, EvBlockPool* pzPool)
{
    st_Free(pzPool, EV_LIST_I1D, p);
}
void S_FRER1D(double* p, EvBlockPool* pzPool)
{
    st_Free(pzPool, EV_LIST_R1D, p);
}
void S_FREP1D(EvPoint3* p, EvBlockPool* pzPool)
{
    st_Free(pzPool, EV_LIST_P1D, p);
}
void S_FRER1P(void** p, EvBlockPool* pzPool)
{
    st_Free(pzPool, EV_LIST_R1P, p);
}
void S_FREC1D(EvWeightedPoint* p, EvBlockPool* pzPool)
{
    st_Free(pzPool, EV_LIST_C1D, p);
}
// Frees the header but not the points, so the caller must fetch pzPoint beforehand.
void S_FREPOS(EvControlPolygon* p, EvBlockPool* pzPool)
{
    st_Free(pzPool, EV_LIST_POLYGON, p);
}
void S_FRENES(EvControlNet* p, EvBlockPool* pzPool)
{
    st_Free(pzPool, EV_LIST_NET, p);
}
void S_FREKNS(EvKnotVector* p, EvBlockPool* pzPool)
{
    st_Free(pzPool, EV_LIST_KNOTS, p);
}
void S_FRER2D(double** pp, EvBlockPool* pzPool)
{
    st_Free2D(pzPool, EV_LIST_R1D, EV_LIST_R1P, pp);
}
void S_FREC2D(EvWeightedPoint** pp, EvBlockPool* pzPool)
{
    st_Free2D(pzPool, EV_LIST_C1D, EV_LIST_C2D_ROWS, pp);
}

void S_FRECUR(EvCurve* pzCurve, EvBlockPool* pzPool)
{
    if (pzCurve == nullptr)
        return;
    // The array pointers live in the headers, so they are read before the headers are freed.
    EvControlPolygon* pzPolygon = pzCurve->pzPolygon;
    EvKnotVector* pzKnot = pzCurve->pzKnot;
    EvWeightedPoint* pzPoint = pzPolygon != nullptr ? pzPolygon->pzPoint : nullptr;
    double* adKnot = pzKnot != nullptr ? pzKnot->adKnot : nullptr;
    S_FREPOS(pzPolygon, pzPool);
    S_FREC1D(pzPoint, pzPool);
    S_FREKNS(pzKnot, pzPool);
    S_FRER1D(adKnot, pzPool);
    // The record stays; it must not point at what was freed.
    U_CUREMK(pzCurve);
}

void S_FRESUR(EvSurface* pzSurface, EvBlockPool* pzPool)
{
    if (pzSurface == nullptr)
        return;
    // Read first for the same reason as in S_FRECUR: freeing a header loses the way to its array.
    EvControlNet* pzNet = pzSurface->pzNet;
    EvWeightedPoint** ppzRow = pzNet != nullptr ? pzNet->ppzRow : nullptr;
    EvKnotVector* pzU = pzSurface->pzKnotU;
    EvKnotVector* pzV = pzSurface->pzKnotV;
    double* adU = pzU != nullptr ? pzU->adKnot : nullptr;
    double* adV = pzV != nullptr ? pzV->adKnot : nullptr;
    S_FRENES(pzNet, pzPool);
    S_FREC2D(ppzRow, pzPool);
    S_FREKNS(pzU, pzPool);
    S_FRER1D(adU, pzPool);
    S_FREKNS(pzV, pzPool);
    S_FRER1D(adV, pzPool);
    U_SUREMK(pzSurface);
}

// Returns 1 with the old array still in place; the last error then carries the tag of the getter.
EvStatus S_RESR1D(double** pp, int32_t aOld, int32_t aNew, EvBlockPool* pzPool)
{
    return st_Resize1D(pp, aOld, aNew, pzPool, S_GETR1D, S_FRER1D);
}
EvStatus S_RESC1D(EvWeightedPoint** pp, int32_t aOld, int32_t aNew, EvBlockPool* pzPool)
{
    return st_Resize1D(pp, aOld, aNew, pzPool, S_GETC1D, S_FREC1D);
}
EvStatus S_RESP1D(EvPoint3** pp, int32_t aOld, int32_t aNew, EvBlockPool* pzPool)
{
    return st_Resize1D(pp, aOld, aNew, pzPool, S_GETP1D, S_FREP1D);
}
EvStatus S_RESR2D(double*** ppp, int32_t cOld, int32_t aOld, int32_t cNew, int32_t aNew, EvBlockPool* pzPool)
{
    return st_Resize2D(ppp, cOld, aOld, cNew, aNew, pzPool, S_GETR2D, S_FRER2D);
}
EvStatus S_RESC2D(EvWeightedPoint*** ppp, int32_t cOld, int32_t aOld, int32_t cNew, int32_t aNew,
                  EvBlockPool* pzPool)
{
    return st_Resize2D(ppp, cOld, aOld, cNew, aNew, pzPool, S_GETC2D, S_FREC2D);
}

// Frees nothing. The old parts stay in their pool, so use this on a new record or after freeing.
void U_CUREMK(EvCurve* pzCurve)
{
    pzCurve->pzPolygon = nullptr;
    pzCurve->p = -1;
    pzCurve->pzKnot = nullptr;
}

// One missing part is enough to count as empty, so a false result means that both headers may be
// dereferenced.
bool U_CUREMP(const EvCurve* pzCurve)
{
    return pzCurve->pzPolygon == nullptr || pzCurve->pzKnot == nullptr || pzCurve->p == -1;
}

// The record is written only when all parts exist, so on failure it keeps its old contents. Parts
// it held before are replaced, not freed.
EvStatus U_CURSTO(EvCurve* pzCurve, int32_t n, int16_t p, int32_t m, EvBlockPool* pzPool)
{
    EvControlPolygon* pzPolygon = S_GETPOL(n, pzPool);
    EvKnotVector* pzKnot = pzPolygon != nullptr ? S_GETKNT(m, pzPool) : nullptr;
    if (pzKnot == nullptr)
        return 1;
    pzCurve->pzPolygon = pzPolygon;
    pzCurve->p = p;
    pzCurve->pzKnot = pzKnot;
    return 0;
}

// The current sizes serve as the capacity, and the curve must not be empty. A refusal sets the
// last error, which a caller that merely asks has to clear, as st_Deliver does.
EvStatus U_CURCAP(const EvCurve* pzCurve, int32_t n, int32_t m, const char* acTag)
{
    if (pzCurve->pzPolygon->n < n || pzCurve->pzKnot->m < m) {
        EvSetError(EV_ERR_TOO_SMALL, acTag);
        return 1;
    }
    return 0;
}

// An empty curve gets storage; another one is reused if it is large enough and never grows. Since
// the size is the only record of capacity, shrinking gives room away: after n went from 7 to 6, a
// request for 7 fails although the array would hold it.
EvStatus U_CURPRE(EvCurve* pzCurve, int32_t n, int16_t p, int32_t m, const char* acTag, EvBlockPool* pzPool)
{
    if (U_CUREMP(pzCurve))
        return U_CURSTO(pzCurve, n, p, m, pzPool);
    if (U_CURCAP(pzCurve, n, m, acTag) != 0)
        return 1;
    pzCurve->pzPolygon->n = n;
    pzCurve->pzKnot->m = m;
    pzCurve->p = p;
    return 0;
}

// An empty source empties the target without freeing its parts. Otherwise U_CURPRE decides between
// new storage and reuse, and a target that is too small is refused before anything is copied.
EvStatus U_CURCOP(const EvCurve* pzSource, EvCurve* pzTarget, EvBlockPool* pzPool)
{
    if (pzSource == pzTarget)
        return 0;
    if (U_CUREMP(pzSource)) {
        U_CUREMK(pzTarget);
        return 0;
    }
    const int32_t n = pzSource->pzPolygon->n, m = pzSource->pzKnot->m;
    if (U_CURPRE(pzTarget, n, pzSource->p, m, "U_CURCOP", pzPool) != 0)
        return 1;
    // memmove allows the two records to share or overlap their arrays.
    if (n >= 0)
        std::memmove(pzTarget->pzPolygon->pzPoint, pzSource->pzPolygon->pzPoint,
                     static_cast<size_t>(n + 1) * sizeof(EvWeightedPoint));
    if (m >= 0)
        std::memmove(pzTarget->pzKnot->adKnot, pzSource->pzKnot->adKnot, static_cast<size_t>(m + 1) * sizeof(double));
    return 0;
}

// As with U_CUREMK, nothing is freed.
void U_SUREMK(EvSurface* pzSurface)
{
    pzSurface->pzNet = nullptr;
    pzSurface->pu = -1;
    pzSurface->pv = -1;
    pzSurface->pzKnotU = nullptr;
    pzSurface->pzKnotV = nullptr;
}

bool U_SUREMP(const EvSurface* pzSurface)
{
    return pzSurface->pzNet == nullptr || pzSurface->pzKnotU == nullptr || pzSurface->pzKnotV == nullptr ||
           pzSurface->pu == -1 || pzSurface->pv == -1;
}

// Follows U_CURSTO: the surface is written only after the net and both knot vectors exist.
EvStatus U_SURSTO(EvSurface* pzSurface, int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv,
                  EvBlockPool* pzPool)
{
    EvControlNet* pzNet = S_GETNET(nu, nv, pzPool);
    EvKnotVector* pzU = pzNet != nullptr ? S_GETKNT(mu, pzPool) : nullptr;
    EvKnotVector* pzV = pzU != nullptr ? S_GETKNT(mv, pzPool) : nullptr;
    if (pzV == nullptr)
        return 1;
    pzSurface->pzNet = pzNet;
    pzSurface->pu = pu;
    pzSurface->pv = pv;
    pzSurface->pzKnotU = pzU;
    pzSurface->pzKnotV = pzV;
    return 0;
}

// Each of the four sizes must fit by itself; a net with fewer rows but longer ones is refused even
// if its total is large enough.
EvStatus U_SURCAP(const EvSurface* pzSurface, int32_t nu, int32_t nv, int32_t mu, int32_t mv, const char* acTag)
{
    if (pzSurface->pzNet->nu < nu || pzSurface->pzNet->nv < nv || pzSurface->pzKnotU->m < mu ||
        pzSurface->pzKnotV->m < mv) {
        EvSetError(EV_ERR_TOO_SMALL, acTag);
        return 1;
    }
    return 0;
}

// Changes the sizes but not the row pointers, so rows keep their original spacing in the data
// block. Call it only after U_SURCAP has agreed.
void U_SURSIZ(EvSurface* pzSurface, int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv)
{
    pzSurface->pzNet->nu = nu;
    pzSurface->pzNet->nv = nv;
    pzSurface->pu = pu;
    pzSurface->pv = pv;
    pzSurface->pzKnotU->m = mu;
    pzSurface->pzKnotV->m = mv;
}

// Same rule as U_CURPRE: allocate when empty, otherwise reuse or fail, with the room above the new
// sizes forgotten.
EvStatus U_SURPRE(EvSurface* pzSurface, int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv,
                  const char* acTag, EvBlockPool* pzPool)
{
    if (U_SUREMP(pzSurface))
        return U_SURSTO(pzSurface, nu, nv, pu, pv, mu, mv, pzPool);
    if (U_SURCAP(pzSurface, nu, nv, mu, mv, acTag) != 0)
        return 1;
    U_SURSIZ(pzSurface, nu, nv, pu, pv, mu, mv);
    return 0;
}

// An empty source empties the target and still returns 0, so success does not mean that the target
// has parts.
EvStatus U_SURCOP(const EvSurface* pzSource, EvSurface* pzTarget, EvBlockPool* pzPool)
{
    if (pzSource == pzTarget)
        return 0;
    if (U_SUREMP(pzSource)) {
        U_SUREMK(pzTarget);
        return 0;
    }
    const EvControlNet& zNet = *pzSource->pzNet;
    const int32_t mu = pzSource->pzKnotU->m, mv = pzSource->pzKnotV->m;
    if (U_SURPRE(pzTarget, zNet.nu, zNet.nv, pzSource->pu, pzSource->pv, mu, mv, "U_SURCOP", pzPool) != 0)
        return 1;
    // The target's rows may be longer than the source's: copy row by row.
    for (int32_t i = 0; i <= zNet.nu; ++i)
        if (zNet.nv >= 0)
            std::memmove(pzTarget->pzNet->ppzRow[i], zNet.ppzRow[i],
                         static_cast<size_t>(zNet.nv + 1) * sizeof(EvWeightedPoint));
    if (mu >= 0)
        std::memmove(pzTarget->pzKnotU->adKnot, pzSource->pzKnotU->adKnot, static_cast<size_t>(mu + 1) * sizeof(double));
    if (mv >= 0)
        std::memmove(pzTarget->pzKnotV->adKnot, pzSource->pzKnotV->adKnot, static_cast<size_t>(mv + 1) * sizeof(double));
    return 0;
}

// Writes the first and last u knot, then the first and last v knot. The surface must not be empty
// and needs at least one knot in each direction.
void U_SURRNG(const EvSurface* pzSurface, double adRange[4])
{
    const EvKnotVector& u = *pzSurface->pzKnotU;
    const EvKnotVector& v = *pzSurface->pzKnotV;
    adRange[0] = u.adKnot[0];
    adRange[1] = u.adKnot[u.m];
    adRange[2] = v.adKnot[0];
    adRange[3] = v.adKnot[v.m];
}
