/*
 * Allocates, deep-copies and frees the curve, surface and volume records, and keeps the change
 * state of curves and surfaces. An allocator checks the counts, lays out the arrays and hands over
 * the record as its last step. A copy allocates through it, fills in the data and stores the
 * result when all has succeeded; on failure it frees the partial copy through the normal release.
 * Curve and surface releases drop the cached and attached data before the record itself. Failures
 * push an entry on the thread's error stack and return its code, so a nested failure leaves the
 * inner entry below the outer one.
 */
#include "nurbs/zb/zb_record.h"

#include <cstring>

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_forms.h"
#include "vecmath/hx_memory.h"

namespace {

// Turns the status of hxMemAlc into a null result, so callers have one thing to test.
void* Alloc(size_t nCount, size_t nSize)
{
    void* p = nullptr;
    if (hxMemAlc(nCount, nSize, &p) != 0)
        return nullptr;
    return p;
}

// hxMemFre is given the address of the local parameter, so the caller's own pointer is left as it
// was and must be cleared there.
void Free(void* p)
{
    hxMemFre(&p);
}

// Count checks shared by allocation, copy and raw access: at least 2 points
// and no fewer than the order; a non-positive order is refused as well,
// since it would size the knot vector below the point count.
bool BadCounts(int32_t iOrder, int32_t nCount)
{
    // Order 4 with 3 points is refused, order 4 with 4 points passes. Counts that pass are
    // positive, which the later casts to size_t depend on.
    return iOrder < 1 || nCount < 2 || nCount < iOrder;
}

// A knot vector has order plus point count entries, so order 4 with 5 points gives 9. Both are
// widened before the addition, which therefore cannot overflow int32_t.
size_t KnotCount(int32_t iOrder, int32_t nCount)
{
    return static_cast<size_t>(iOrder) + static_cast<size_t>(nCount);
}

void PushCopy(int iCode, const char* acComment)
{
    // The comments of the curve copy begin with two blanks.
    char ac[ER_COMMENT_SIZE];
    std::strcpy(ac, "  ");
    // Two blanks, at most size - 3 characters and the terminator that strncat adds fill the buffer
    // exactly; longer comments are cut.
    std::strncat(ac, acComment, sizeof(ac) - 3);
    erPush("nwCpyNbs", static_cast<uint32_t>(iCode), ac);
}

} // namespace

extern "C" {

// A new record starts dirty, so changes made while it is being filled are not reported. Reports
// begin once the flag has been cleared.
void zbInitChangeHeader(ZB_CHANGE_HEADER* pzHeader)
{
    if (pzHeader == nullptr)
        return;
    pzHeader->owner = nullptr;
    pzHeader->dirty = 1;
}

// Reports only the step from clean to dirty; further changes stay silent until the flag is cleared
// again. The flag is set before the notification, so a nested call for the same header returns at
// once.
void zbMarkChanged(ZB_CHANGE_HEADER* pzHeader)
{
    if (pzHeader == nullptr || pzHeader->dirty != 0)
        return;
    pzHeader->dirty = 1;
    zbNotifyGeomChange(pzHeader);
}

// The change is marked before the value is stored, so code run by the notification still finds the
// old value. A null header skips the marking but not the store.
void zbSetIntField(ZB_CHANGE_HEADER* pzHeader, int32_t* piField, int32_t iValue)
{
    if (piField == nullptr)
        return;
    if (*piField != iValue)
        zbMarkChanged(pzHeader);
    *piField = iValue;
}

// Compares by value, so replacing 0.0 with -0.0 is stored without being marked as a change.
void zbSetDoubleField(ZB_CHANGE_HEADER* pzHeader, double* pdField, double dValue)
{
    if (pdField == nullptr)
        return;
    // Unequal or unordered: a NaN on either side is a change.
    if (!(*pdField == dValue))
        zbMarkChanged(pzHeader);
    *pdField = dValue;
}

// pField is the address of the pointer field, not the pointer in it. The field may have any object
// pointer type, so it is read and written as bytes through memcpy.
void zbSetPointerField(ZB_CHANGE_HEADER* pzHeader, void* pField, const void* pValue)
{
    if (pField == nullptr)
        return;
    void* pOld = nullptr;
    std::memcpy(&pOld, pField, sizeof(void*));
    if (pOld != pValue)
        zbMarkChanged(pzHeader);
    std::memcpy(pField, &pValue, sizeof(void*));
}

// Stores the owner alone: the dirty flag is untouched and nothing is reported.
void nwSetChangeOwner(NW_CURVE* pzCurve, void* pOwner)
{
    if (pzCurve != nullptr)
        pzCurve->chghdr.owner = pOwner;
}

void nfSetChangeOwner(NF_SURFACE* pzSurface, void* pOwner)
{
    if (pzSurface != nullptr)
        pzSurface->chghdr.owner = pOwner;
}

// Writes the flag directly, so setting it reports nothing, unlike zbMarkChanged. Clearing it arms
// the next report. Any nonzero value is stored as 1, and the stored flag is returned, or 0 for a
// null curve.
int nwSetChangeFlag(NW_CURVE* pzCurve, int iFlag)
{
    if (pzCurve == nullptr)
        return 0;
    pzCurve->chghdr.dirty = iFlag != 0 ? 1 : 0;
    return pzCurve->chghdr.dirty;
}

void nfSetChangeFlag(NF_SURFACE* pzSurface, int iFlag)
{
    if (pzSurface != nullptr)
        pzSurface->chghdr.dirty = iFlag != 0 ? 1 : 0;
}

// Gives 2 numbers for a plain 2D point, 3 for a rational one, and 4 for every other dim, whatever
// ratflg says. A ratflg of -1 counts as rational, and a dim of -1 leads to 4.
int nwCalCmpCtp(int32_t dim, int32_t ratflg, int32_t* pnComponent)
{
    if (pnComponent == nullptr) {
        erPush("nwCalCmpCtp", 1, "illegal inputs");
        return 1;
    }
    *pnComponent = 4;
    if (dim == 2)
        *pnComponent = ratflg != 0 ? 3 : 2;
    return 0;
}

// A null result pointer is caught by nwCalCmpCtp, so that case leaves two entries, code 1 and then
// code 2.
int nwGetCmpCtp(const NW_CURVE* pzCurve, int32_t* pnComponent)
{
    if (pzCurve == nullptr) {
        erPush("nwGetCmpCtp", 1, "illegal inputs");
        return 1;
    }
    if (nwCalCmpCtp(pzCurve->dim, pzCurve->ratflg, pnComponent) != 0) {
        erPush("nwGetCmpCtp", 2, "err in nwCalCmpCtp()");
        return 2;
    }
    return 0;
}

// Uses two blocks: the record with its knots behind it, and the control points apart. For mord 4,
// ncpnt 5, dim 2 and ratflg 0 that is 9 knots in the first and 5 * 2 doubles in the second.
int nwAlcNbs2(int32_t mord, int32_t ncpnt, int32_t dim, int32_t ratflg, NW_CURVE** ppzCurve)
{
    // Cleared before the checks, so a caller finds null after any failure.
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (ppzCurve == nullptr || BadCounts(mord, ncpnt)) {
        erPush("nwAlcNbs2", 1, "illegal inputs ( mord or ncpnt )");
        return 1;
    }
    int32_t nComponent = 0;
    if (nwCalCmpCtp(dim, ratflg, &nComponent) != 0) {
        erPush("nwAlcNbs2", 2, "err in nwCalCmpCtp()");
        return 2;
    }
    const size_t nKnot = KnotCount(mord, ncpnt);
    char* p = static_cast<char*>(Alloc(1, sizeof(NW_CURVE) + nKnot * sizeof(double)));
    if (p == nullptr) {
        erPush("nwAlcNbs2", 3, "can't alloc flags and knots data area");
        return 3;
    }
    double* pdPoint = static_cast<double*>(Alloc(static_cast<size_t>(ncpnt) * static_cast<size_t>(nComponent),
                                                 sizeof(double)));
    if (pdPoint == nullptr) {
        // The first block is not yet reachable from outside, so it has to be given back here.
        Free(p);
        erPush("nwAlcNbs2", 4, "can't alloc ctl pnts data area");
        return 4;
    }
    NW_CURVE* pz = reinterpret_cast<NW_CURVE*>(p);
    zbInitChangeHeader(&pz->chghdr);
    pz->type = -1;
    pz->clsflg = -1;
    pz->plnflg = -1;
    pz->dim = dim;
    pz->ratflg = ratflg;
    pz->mord = mord;
    pz->ncpnt = ncpnt;
    // Points into the record's own block and must not be freed by itself; cpnt is a separate block
    // and must be.
    pz->knot = reinterpret_cast<double*>(p + sizeof(NW_CURVE));
    pz->cpnt = pdPoint;
    // nwFreNbs reads these pointers, so they must be null even when a copy is abandoned halfway.
    pz->deBoorCox = nullptr;
    pz->plcurv = nullptr;
    pz->mmbox = nullptr;
    pz->cvgeom = nullptr;
    *ppzCurve = pz;
    return 0;
}

int nwAlcNbs(int32_t mord, int32_t ncpnt, NW_CURVE** ppzCurve)
{
    // An unset dim reserves 4 numbers for a point, the largest size, so the area is big enough
    // whichever dim is filled in later.
    return nwAlcNbs2(mord, ncpnt, -1, -1, ppzCurve);
}

// One block holds the record, the points, the u knots and the v knots, in that order. Points take
// 4 doubles whatever the flags say. Orders 4 and 4 with 4 by 4 points need 64 + 8 + 8 = 80
// doubles.
int nfAlcNbf(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, NF_SURFACE** ppzSurface)
{
    if (ppzSurface != nullptr)
        *ppzSurface = nullptr;
    if (BadCounts(uord, ucpnt)) {
        erPush("nfAlcNbf", 1, "illegal inputs ( uord or ucpnt )");
        return 1;
    }
    // A null result pointer is reported here, as code 2, after the u counts have passed.
    if (BadCounts(vord, vcpnt) || ppzSurface == nullptr) {
        erPush("nfAlcNbf", 2, "illegal inputs ( vord or vcpnt )");
        return 2;
    }
    const size_t nPoint = static_cast<size_t>(ucpnt) * static_cast<size_t>(vcpnt) * 4;
    const size_t nU = KnotCount(uord, ucpnt);
    const size_t nV = KnotCount(vord, vcpnt);
    char* p = static_cast<char*>(Alloc(1, sizeof(NF_SURFACE) + (nPoint + nU + nV) * sizeof(double)));
    if (p == nullptr) {
        erPush("nfAlcNbf", 3, "can't alloc surf data area");
        return 3;
    }
    NF_SURFACE* pz = reinterpret_cast<NF_SURFACE*>(p);
    zbInitChangeHeader(&pz->chghdr);
    pz->type = -1;
    pz->uclsflg = pz->vclsflg = -1;
    pz->upolflg = pz->vpolflg = -1;
    pz->uratflg = pz->vratflg = -1;
    pz->uord = uord;
    pz->vord = vord;
    pz->ucpnt = ucpnt;
    pz->vcpnt = vcpnt;
    pz->cpnt = reinterpret_cast<double*>(p + sizeof(NF_SURFACE));
    // Follows the order of the sizes summed above; the knot arrays have no blocks of their own.
    // The boundary, cache and form pointers are not set in this function, which counts on Alloc
    // for zeroed memory, since nfFreNbf reads them.
    pz->uknot = pz->cpnt + nPoint;
    pz->vknot = pz->uknot + nU;
    pz->rotprm = -1;
    pz->nrmdir = -1;
    // Entered once the record is complete; nfFreNbf takes it out again before freeing the block.
    zbRegisterSurface(pz);
    *ppzSurface = pz;
    return 0;
}

// Lays out one block like a surface, with a third knot vector at the end. Orders of 2 with 2 by 2
// by 2 points need 32 + 4 + 4 + 4 = 44 doubles. A volume has no change header set up and is not
// registered.
int nvAlcNbv(int32_t uord, int32_t vord, int32_t word, int32_t ucpnt, int32_t vcpnt, int32_t wcpnt,
             NV_VOLUME** ppzVolume)
{
    // Pushed under the surface allocator's name, as the library always did.
    if (ppzVolume == nullptr) {
        erPush("nfAlcNbf", 1, "illegal inputs ( volpp == NULL )");
        return 1;
    }
    *ppzVolume = nullptr;
    if (BadCounts(uord, ucpnt)) {
        erPush("nfAlcNbf", 2, "illegal inputs ( uord or ucpnt )");
        return 2;
    }
    if (BadCounts(vord, vcpnt)) {
        erPush("nfAlcNbf", 3, "illegal inputs ( vord or vcpnt )");
        return 3;
    }
    if (BadCounts(word, wcpnt)) {
        erPush("nfAlcNbf", 4, "illegal inputs ( word or wcpnt )");
        return 4;
    }
    const size_t nPoint = static_cast<size_t>(ucpnt) * static_cast<size_t>(vcpnt) * static_cast<size_t>(wcpnt) * 4;
    const size_t nU = KnotCount(uord, ucpnt);
    const size_t nV = KnotCount(vord, vcpnt);
    const size_t nW = KnotCount(word, wcpnt);
    char* p = static_cast<char*>(Alloc(1, sizeof(NV_VOLUME) + (nPoint + nU + nV + nW) * sizeof(double)));
    if (p == nullptr) {
        erPush("nfAlcNbf", 10, "can't alloc volume data area");
        return 10;
    }
    NV_VOLUME* pz = reinterpret_cast<NV_VOLUME*>(p);
    pz->uord = uord;
    pz->vord = vord;
    pz->word = word;
    pz->ucpnt = ucpnt;
    pz->vcpnt = vcpnt;
    pz->wcpnt = wcpnt;
    pz->cpnt = reinterpret_cast<double*>(p + sizeof(NV_VOLUME));
    pz->uknot = pz->cpnt + nPoint;
    pz->vknot = pz->uknot + nU;
    pz->wknot = pz->vknot + nV;
    *ppzVolume = pz;
    return 0;
}

// Makes a copy that shares no arrays with its source. The change header is new, so the copy has no
// owner and starts dirty, and the de Boor area is left null instead of being copied.
int nwCpyNbs(const NW_CURVE* pzCurve, NW_CURVE** ppzCopy)
{
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (pzCurve == nullptr || ppzCopy == nullptr) {
        PushCopy(1, "illegal inputs ( orgcvp )");
        return 1;
    }
    if (BadCounts(pzCurve->mord, pzCurve->ncpnt)) {
        PushCopy(2, "illegal inputs ( mord or ncpnt )");
        return 2;
    }
    NW_CURVE* pz = nullptr;
    if (nwAlcNbs2(pzCurve->mord, pzCurve->ncpnt, pzCurve->dim, pzCurve->ratflg, &pz) != 0) {
        PushCopy(3, "err in nwAlcNbs2()");
        return 3;
    }
    // Usable at any later step, because the allocator has nulled what is not yet filled. The
    // caller's pointer is still null at that point and stays so.
    auto fail = [&](int iCode, const char* ac) {
        nwFreNbs(&pz);
        PushCopy(iCode, ac);
        return iCode;
    };
    pz->type = pzCurve->type;
    pz->clsflg = pzCurve->clsflg;
    pz->plnflg = pzCurve->plnflg;
    if (pzCurve->cpnt == nullptr)
        return fail(4, "illegal inputs ( cpnt )");
    int32_t nComponent = 0;
    if (nwGetCmpCtp(pzCurve, &nComponent) != 0)
        return fail(9, "err in nwGetCmpCtp()");
    // The target was sized from the same dim and ratflg, so the component count read from the
    // source fits it.
    std::memcpy(pz->cpnt, pzCurve->cpnt,
                static_cast<size_t>(pz->ncpnt) * static_cast<size_t>(nComponent) * sizeof(double));
    if (pzCurve->knot == nullptr)
        return fail(5, "illegal inputs ( knot )");
    std::memcpy(pz->knot, pzCurve->knot, KnotCount(pz->mord, pz->ncpnt) * sizeof(double));
    // The polynomial form, box and analytic form are optional: null in the source stays null in
    // the copy, but a failed copy of one that exists abandons the whole curve.
    if (pzCurve->plcurv != nullptr && nwCpyCvp(pzCurve->plcurv, &pz->plcurv) != 0)
        return fail(6, "err in nwCpyCvP()");
    if (pzCurve->mmbox != nullptr && nwCpyMMB(pzCurve->mmbox, &pz->mmbox) != 0)
        return fail(7, "err in nwCpyMMB()");
    if (pzCurve->cvgeom != nullptr && nwCpyNbsGeo(pzCurve, &pz->cvgeom) != 0)
        return fail(8, "err in nwCpyNbsGeo()");
    *ppzCopy = pz;
    return 0;
}

// Works like the curve copy: new header, no owner, de Boor area left out. The boundary curves are
// copied in full, with their own attached data.
int nfCpyNbf(const NF_SURFACE* pzSurface, NF_SURFACE** ppzCopy)
{
    if (ppzCopy != nullptr)
        *ppzCopy = nullptr;
    if (pzSurface == nullptr || ppzCopy == nullptr) {
        erPush("nfCpyNbf", 1, "illegal inputs ( orgsfp )");
        return 1;
    }
    if (BadCounts(pzSurface->uord, pzSurface->ucpnt)) {
        erPush("nfCpyNbf", 2, "illegal inputs ( uord or ucpnt )");
        return 2;
    }
    if (BadCounts(pzSurface->vord, pzSurface->vcpnt)) {
        erPush("nfCpyNbf", 3, "illegal inputs ( vord or vcpnt )");
        return 3;
    }
    NF_SURFACE* pz = nullptr;
    if (nfAlcNbf(pzSurface->uord, pzSurface->vord, pzSurface->ucpnt, pzSurface->vcpnt, &pz) != 0) {
        erPush("nfCpyNbf", 4, "err in nfAlcNbf()");
        return 4;
    }
    auto fail = [&](int iCode, const char* ac) {
        nfFreNbf(&pz);
        erPush("nfCpyNbf", static_cast<uint32_t>(iCode), ac);
        return iCode;
    };
    pz->type = pzSurface->type;
    pz->uclsflg = pzSurface->uclsflg;
    pz->vclsflg = pzSurface->vclsflg;
    pz->upolflg = pzSurface->upolflg;
    pz->vpolflg = pzSurface->vpolflg;
    pz->uratflg = pzSurface->uratflg;
    pz->vratflg = pzSurface->vratflg;
    if (pzSurface->cpnt == nullptr)
        return fail(5, "illegal inputs ( cpnt )");
    std::memcpy(pz->cpnt, pzSurface->cpnt,
                static_cast<size_t>(pz->ucpnt) * static_cast<size_t>(pz->vcpnt) * 4 * sizeof(double));
    if (pzSurface->uknot == nullptr)
        return fail(6, "illegal inputs ( uknot )");
    std::memcpy(pz->uknot, pzSurface->uknot, KnotCount(pz->uord, pz->ucpnt) * sizeof(double));
    if (pzSurface->vknot == nullptr)
        return fail(7, "illegal inputs ( vknot )");
    std::memcpy(pz->vknot, pzSurface->vknot, KnotCount(pz->vord, pz->vcpnt) * sizeof(double));
    NW_CURVE* const* apSource[4] = {&pzSurface->u0bndcv, &pzSurface->u1bndcv, &pzSurface->v0bndcv,
                                    &pzSurface->v1bndcv};
    NW_CURVE** apTarget[4] = {&pz->u0bndcv, &pz->u1bndcv, &pz->v0bndcv, &pz->v1bndcv};
    // The position in the table selects the code: 8 and 9 for the u boundaries, 10 and 11 for the
    // v boundaries.
    for (int i = 0; i < 4; ++i) {
        if (*apSource[i] != nullptr && nwCpyNbs(*apSource[i], apTarget[i]) != 0)
            return fail(8 + i, "err in nwCpyNbs()");
    }
    if (pzSurface->plsurf != nullptr) {
        // The copy goes on without a polynomial form; only the entries of
        // that attempt are removed, the caller's stay.
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        // nfCpySfP nulls its result first, so a failed attempt leaves plsurf null.
        if (nfCpySfP(pzSurface->plsurf, &pz->plsurf) != 0)
            erClearTo(nKeep);
    }
    if (pzSurface->mmbox != nullptr && nfCpyMMB(pzSurface->mmbox, &pz->mmbox) != 0)
        return fail(13, "err in nfCpyMMB()");
    pz->rotprm = pzSurface->rotprm;
    pz->nrmdir = pzSurface->nrmdir;
    if (pzSurface->sfgeom != nullptr && nfCpyNbfGeo(pzSurface, &pz->sfgeom) != 0)
        return fail(14, "err in nfCpyNbfGeo()");
    *ppzCopy = pz;
    return 0;
}

// Unlike the curve and surface copies, a null source and a null result pointer have codes of their
// own, 1 and 2.
int nvCpyNbv(const NV_VOLUME* pzVolume, NV_VOLUME** ppzCopy)
{
    if (pzVolume == nullptr) {
        erPush("nvCpyNbv", 1, "illegal inputs ( orgvolp )");
        return 1;
    }
    if (ppzCopy == nullptr) {
        erPush("nvCpyNbv", 2, "illegal inputs ( cpyvolpp )");
        return 2;
    }
    *ppzCopy = nullptr;
    if (BadCounts(pzVolume->uord, pzVolume->ucpnt)) {
        erPush("nvCpyNbv", 3, "illegal inputs ( uord or ucpnt )");
        return 3;
    }
    if (BadCounts(pzVolume->vord, pzVolume->vcpnt)) {
        erPush("nvCpyNbv", 4, "illegal inputs ( vord or vcpnt )");
        return 4;
    }
    if (BadCounts(pzVolume->word, pzVolume->wcpnt)) {
        erPush("nvCpyNbv", 5, "illegal inputs ( word or wcpnt )");
        return 5;
    }
    NV_VOLUME* pz = nullptr;
    if (nvAlcNbv(pzVolume->uord, pzVolume->vord, pzVolume->word, pzVolume->ucpnt, pzVolume->vcpnt,
                 pzVolume->wcpnt, &pz) != 0) {
        // Names the surface allocator because nvAlcNbv pushes its entries under that name.
        erPush("nvCpyNbv", 10, "err in nfAlcNbf()");
        return 10;
    }
    auto fail = [&](int iCode, const char* ac) {
        nvFreNbv(&pz);
        erPush("nvCpyNbv", static_cast<uint32_t>(iCode), ac);
        return iCode;
    };
    if (pzVolume->cpnt == nullptr)
        return fail(11, "illegal inputs ( cpnt )");
    std::memcpy(pz->cpnt, pzVolume->cpnt,
                static_cast<size_t>(pz->ucpnt) * static_cast<size_t>(pz->vcpnt) * static_cast<size_t>(pz->wcpnt) *
                    4 * sizeof(double));
    // All three knot pointers are checked before the first knot vector is copied.
    if (pzVolume->uknot == nullptr)
        return fail(12, "illegal inputs ( uknot )");
    if (pzVolume->vknot == nullptr)
        return fail(13, "illegal inputs ( vknot )");
    if (pzVolume->wknot == nullptr)
        return fail(14, "illegal inputs ( wknot )");
    std::memcpy(pz->uknot, pzVolume->uknot, KnotCount(pz->uord, pz->ucpnt) * sizeof(double));
    std::memcpy(pz->vknot, pzVolume->vknot, KnotCount(pz->vord, pz->vcpnt) * sizeof(double));
    std::memcpy(pz->wknot, pzVolume->wknot, KnotCount(pz->word, pz->wcpnt) * sizeof(double));
    *ppzCopy = pz;
    return 0;
}

// Drops the data hanging off a curve but keeps its points and knots. With iWithForm at 0 the
// analytic form stays attached as well.
int nwFreeCachedData2(NW_CURVE* pzCurve, int iWithForm)
{
    if (pzCurve == nullptr) {
        erPush("nwFreeCachedData2", 5, "NULL curve pointer");
        return 5;
    }
    NW_DEBOOR* pzDbr = pzCurve->deBoorCox;
    NW_POLYCURVE* pzPoly = pzCurve->plcurv;
    NW_MMBOX* pzBox = pzCurve->mmbox;
    // Detached before the releases, so the curve holds no pointer to freed memory, even if one of
    // them fails and the function returns early.
    pzCurve->deBoorCox = nullptr;
    pzCurve->plcurv = nullptr;
    pzCurve->mmbox = nullptr;
    if (nwFreDBR(&pzDbr) != 0) {
        erPush("nwFreeCachedData2", 1, "err in nwFreDBR()");
        return 1;
    }
    if (nwFreCrP(&pzPoly) != 0) {
        erPush("nwFreeCachedData2", 2, "err in nwFreCrP()");
        return 2;
    }
    if (nwFreMMB(&pzBox) != 0) {
        erPush("nwFreeCachedData2", 3, "err in nwFreMMB()");
        return 3;
    }
    if (iWithForm != 0 && pzCurve->cvgeom != nullptr) {
        void* pForm = pzCurve->cvgeom;
        // The form is detached just before its release, and therefore stays on the curve when an
        // earlier release fails.
        pzCurve->cvgeom = nullptr;
        if (nwFreGeo(&pForm) != 0) {
            erPush("nwFreeCachedData2", 4, "err in nwFreGeo()");
            return 4;
        }
    }
    return 0;
}

int nwFreeCachedData(NW_CURVE* pzCurve)
{
    return nwFreeCachedData2(pzCurve, 1);
}

// The surface counterpart always drops the form too. Boundary curves are complete records, so they
// go through nwFreNbs, which releases their own attached data.
int nfFreeCachedData(NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr) {
        erPush("nfFreeCachedData", 9, "NULL surface pointer");
        return 9;
    }
    NF_DEBOOR* pzDbr = pzSurface->deBoorCox;
    NF_POLYSURFACE* pzPoly = pzSurface->plsurf;
    NF_MMBOX* pzBox = pzSurface->mmbox;
    NW_CURVE* apCurve[4] = {pzSurface->u0bndcv, pzSurface->u1bndcv, pzSurface->v0bndcv, pzSurface->v1bndcv};
    void* pForm = pzSurface->sfgeom;
    pzSurface->deBoorCox = nullptr;
    pzSurface->plsurf = nullptr;
    pzSurface->mmbox = nullptr;
    pzSurface->u0bndcv = pzSurface->u1bndcv = pzSurface->v0bndcv = pzSurface->v1bndcv = nullptr;
    pzSurface->sfgeom = nullptr;
    if (nfFreDBR(&pzDbr) != 0) {
        erPush("nfFreeCachedData", 1, "err in nfFreDBR()");
        return 1;
    }
    if (nfFreSfP(&pzPoly) != 0) {
        erPush("nfFreeCachedData", 2, "err in nfFreSfP()");
        return 2;
    }
    if (nfFreMMB(&pzBox) != 0) {
        erPush("nfFreeCachedData", 3, "err in nfFreMMB()");
        return 3;
    }
    for (int i = 0; i < 4; ++i) {
        if (nwFreNbs(&apCurve[i]) != 0) {
            // Codes 5 to 8 tell which boundary curve failed. The form keeps code 4 although it is
            // released after them.
            erPush("nfFreeCachedData", static_cast<uint32_t>(5 + i), "err in nwFreNbs()");
            return 5 + i;
        }
    }
    if (nfFreGeo(&pForm) != 0) {
        erPush("nfFreeCachedData", 4, "err in nfFreGeo()");
        return 4;
    }
    return 0;
}

// The caller's pointer is cleared before anything else, so it does not dangle if a later step
// fails. A null curve counts as success.
int nwFreNbs(NW_CURVE** ppzCurve)
{
    if (ppzCurve == nullptr || *ppzCurve == nullptr)
        return 0;
    NW_CURVE* pz = *ppzCurve;
    *ppzCurve = nullptr;
    if (nwFreeCachedData(pz) != 0) {
        erPush("nwFreNbs", 1, "err in nwFreeCachedData()");
        return 1;
    }
    // Reports the loss of a clean curve. This has to come before the record is freed, since the
    // header lies inside it.
    zbMarkChanged(&pz->chghdr);
    // The points are a separate block; the knots go with the record.
    Free(pz->cpnt);
    pz->cpnt = nullptr;
    Free(pz);
    return 0;
}

int nfFreNbf(NF_SURFACE** ppzSurface)
{
    if (ppzSurface == nullptr || *ppzSurface == nullptr)
        return 0;
    NF_SURFACE* pz = *ppzSurface;
    *ppzSurface = nullptr;
    // These arrays lie inside the record's block, so nulling the fields frees nothing; it marks
    // the change. On a clean surface the first field that was set triggers the report, and the
    // others then find the flag already dirty.
    zbSetPointerField(&pz->chghdr, &pz->uknot, nullptr);
    zbSetPointerField(&pz->chghdr, &pz->vknot, nullptr);
    zbSetPointerField(&pz->chghdr, &pz->cpnt, nullptr);
    if (nfFreeCachedData(pz) != 0) {
        erPush("nfFreNbf", 1, "err in nfFreeCachedData()");
        return 1;
    }
    // Taken off the register while the address is still valid, so no entry is left pointing to
    // freed memory.
    zbForgetSurface(pz);
    Free(pz);
    return 0;
}

// Points and knots share the record's block and a volume has no cached data here, so a single free
// is enough and nothing is reported.
int nvFreNbv(NV_VOLUME** ppzVolume)
{
    if (ppzVolume == nullptr)
        return 0;
    Free(*ppzVolume);
    *ppzVolume = nullptr;
    return 0;
}

} // extern "C"
