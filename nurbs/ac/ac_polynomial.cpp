/*
 * Manages two caches that hang off a NURBS record: a polynomial form with power coefficients for
 * each segment or patch, and the work area that de Boor evaluation fills. The Prepare functions
 * read the orders, ask the Check functions whether a form is attached, and then build it, drop it
 * or leave it alone. The readers copy out of what is already there and build nothing, so
 * preparation or an evaluation has to come first. Both caches belong to the record, and the free
 * functions here release the polynomial form alone.
 */
#include "nurbs/ac/ac_polynomial.h"

#include "nurbs/nf/nf_poly.h"
#include "nurbs/nw/nw_poly.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"

#include <cstring>

namespace {

using zb::Fail;

// Largest trinomial coefficient per order, as the size rule has it (the last
// two entries are the rule's own numbers, not the exact coefficients).
const double kGrowth[16] = {1,    1,     2,     6,     12,    30,     90,     210,
                            560,  1680,  4200,  11550, 34650, 90090,  252300, 756800};

// The four-number cells of a de Boor table lie inside its sizes.
bool InTable(int row, int col, int32_t nRow, int32_t nCol)
{
    // Indexes count from 0, so with 3 rows row 2 passes and row 3 is refused. Negative values must
    // be stopped here because callers then widen the row to size_t, where -1 would become a huge
    // offset.
    return row >= 0 && col >= 0 && row < nRow && col < nCol;
}

} // namespace

// Looks at the pointer alone: 1 says that a form is attached, not that it was compared with the
// present control points or knots.
extern "C" int ac_CheckNbfPolynomial(const NF_SURFACE* pzSrf, int* piHas)
{
    if (pzSrf == nullptr)
        return Fail("ac_CheckNbfPolynomial", 1, "NULL pointer");
    if (piHas == nullptr)
        return Fail("ac_CheckNbfPolynomial", 2, "NULL pointer");
    *piHas = pzSrf->plsurf != nullptr ? 1 : 0;
    return 0;
}

extern "C" int ac_CheckNbcPolynomial(const NW_CURVE* pzCrv, int* piHas)
{
    if (pzCrv == nullptr)
        return Fail("ac_CheckNbcPolynomial", 1, "NULL pointer");
    if (piHas == nullptr)
        return Fail("ac_CheckNbcPolynomial", 2, "NULL pointer");
    *piHas = pzCrv->plcurv != nullptr ? 1 : 0;
    return 0;
}

// Brings the cached form in line with the size rule. Calling it again on an unchanged surface does
// nothing, since a wanted form that is present and an unwanted one that is absent both fall
// through to 0.
extern "C" int ac_PrepareNbfPolynomial(NF_SURFACE* pzSrf)
{
    static const char* const kName = "ac_PrepareNbfPolynomial";
    int32_t uord = 0, vord = 0;
    // The surface is not checked for null before this call; a refusal by nfGetInt is pushed with
    // its own code and comes back as 10.
    const int iGet = nfGetInt(pzSrf, &uord, &vord, nullptr, nullptr, nullptr, nullptr);
    if (iGet != 0) {
        erPush(kName, static_cast<uint32_t>(iGet), "nfGetInt");
        return 10;
    }
    int iHas = 0;
    if (ac_CheckNbfPolynomial(pzSrf, &iHas) != 0)
        return Fail(kName, 11, "ac_CheckNbfPolynomial");
    // Orders below 1 must leave here, because the orders index kGrowth next. The return code 12 is
    // shared with a failed release below; the pushed text tells the two apart.
    if (uord < 1 || vord < 1) {
        erPush(kName, 0, "invalid order");
        return 12;
    }
    // The order tests come first so that && keeps the index inside the 16 entries. Orders 12 and
    // 11 give 34650 * 11550 = 400207500 and are wanted; 12 and 12 give 1200622500, above 1e9, and
    // are not.
    const bool bWanted = uord <= 15 && vord <= 15 && kGrowth[uord] * kGrowth[vord] <= 1e9;
    if (iHas != 0 && !bWanted) {
        if (ac_FreeNbfPol(pzSrf) != 0)
            return Fail(kName, 12, "ac_FreeNbfPol");
    } else if (iHas == 0 && bWanted) {
        if (nfStPlsf(pzSrf) != 0)
            return Fail(kName, 13, "nfStPlsf");
    }
    return 0;
}

// Same scheme as for surfaces, but the order alone decides: 20 still gets a form, 21 loses one it
// has.
extern "C" int ac_PrepareNbcPolynomial(NW_CURVE* pzCrv)
{
    static const char* const kName = "ac_PrepareNbcPolynomial";
    int32_t mord = 0;
    const int iGet = nwGetInt(pzCrv, &mord, nullptr, nullptr);
    if (iGet != 0) {
        erPush(kName, static_cast<uint32_t>(iGet), "nwGetInt");
        return 10;
    }
    int iHas = 0;
    if (ac_CheckNbcPolynomial(pzCrv, &iHas) != 0)
        return Fail(kName, 11, "ac_CheckNbcPolynomial");
    if (iHas != 0 && mord > 20) {
        if (ac_FreeNbcPol(pzCrv) != 0)
            return Fail(kName, 12, "nwFreCvP");
    } else if (iHas == 0 && mord <= 20) {
        if (nwStPlcv(pzCrv) != 0)
            return Fail(kName, 13, "nwStPlcv");
    }
    return 0;
}

extern "C" int ac_FreeNbfPol(NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr)
        return Fail("ac_FreeNbfPol", 1, "NULL input");
    // Cached data, not geometry: dropping it notifies nobody.
    NF_POLYSURFACE* pz = pzSrf->plsurf;
    // The record lets go of the form before it is released, so it never points at freed memory.
    // The local copy may be null, as the release is called whether or not a form was attached.
    pzSrf->plsurf = nullptr;
    nfFreSfP(&pz);
    return 0;
}

extern "C" int ac_FreeNbcPol(NW_CURVE* pzCrv)
{
    if (pzCrv == nullptr)
        return Fail("ac_FreeNbcPol", 1, "NULL input");
    NW_POLYCURVE* pz = pzCrv->plcurv;
    pzCrv->plcurv = nullptr;
    nwFreCrP(&pz);
    return 0;
}

// The outputs stay unwritten when there is no form. A stored rational flag other than 0 is
// reported as 1.
extern "C" int ac_GetNbcPolInt(const NW_CURVE* pzCrv, int* pnSeg, int* piDeg, int* piRat)
{
    if (pzCrv == nullptr)
        return Fail("ac_GetNbcPolInt", 1, "NULL pointer");
    if (pnSeg == nullptr || piDeg == nullptr || piRat == nullptr)
        return Fail("ac_GetNbcPolInt", 2, "NULL pointer");
    const NW_POLYCURVE* pz = pzCrv->plcurv;
    if (pz == nullptr)
        return -1;
    *pnSeg = pz->nseg;
    *piDeg = pz->deg;
    *piRat = pz->ratflg != 0 ? 1 : 0;
    return 0;
}

// The caller's array needs deg + 1 rows, so ask ac_GetNbcPolInt for the degree first; nothing here
// can check its size.
extern "C" int ac_GetNbcPolDbl(const NW_CURVE* pzCrv, int iSeg, double* pdBgn, double* pdEnd, double adCoef[][4])
{
    if (pzCrv == nullptr)
        return Fail("ac_GetNbcPolDbl", 1, "NULL pointer");
    if (pdBgn == nullptr || pdEnd == nullptr || adCoef == nullptr)
        return Fail("ac_GetNbcPolDbl", 2, "NULL pointer");
    const NW_POLYCURVE* pz = pzCrv->plcurv;
    if (pz == nullptr)
        return -1;
    if (iSeg < 0 || iSeg >= pz->nseg)
        return Fail("ac_GetNbcPolDbl", 3, "No given Segment");
    const NW_POLYSEGMENT& zSeg = pz->seg[iSeg];
    *pdBgn = zSeg.tbgn;
    *pdEnd = zSeg.tend;
    // Rows are contiguous in both arrays, so one copy does it: a cubic segment moves 4 * 4 = 16
    // doubles.
    std::memcpy(adCoef, zSeg.coef, sizeof(double) * 4 * (pz->deg + 1));
    return 0;
}

extern "C" int ac_GetNbfPolInt(const NF_SURFACE* pzSrf, int* pnUSeg, int* pnVSeg, int* piUDeg, int* piVDeg,
                               int* piURat, int* piVRat)
{
    if (pzSrf == nullptr)
        return Fail("ac_GetNbfPolInt", 1, "NULL pointer");
    if (pnUSeg == nullptr || pnVSeg == nullptr || piUDeg == nullptr || piVDeg == nullptr || piURat == nullptr ||
        piVRat == nullptr)
        return Fail("ac_GetNbfPolInt", 2, "NULL pointer");
    const NF_POLYSURFACE* pz = pzSrf->plsurf;
    if (pz == nullptr)
        return -1;
    *pnUSeg = pz->useg;
    *pnVSeg = pz->vseg;
    *piUDeg = pz->udeg;
    *piVDeg = pz->vdeg;
    *piURat = pz->uratflg != 0 ? 1 : 0;
    *piVRat = pz->vratflg != 0 ? 1 : 0;
    return 0;
}

extern "C" int ac_GetNbfPolDbl(const NF_SURFACE* pzSrf, int iu, int iv, double* pdUBgn, double* pdUEnd,
                               double* pdVBgn, double* pdVEnd, double adCoef[][4])
{
    if (pzSrf == nullptr)
        return Fail("ac_GetNbfPolDbl", 1, "NULL pointer");
    if (pdUBgn == nullptr || pdUEnd == nullptr || pdVBgn == nullptr || pdVEnd == nullptr || adCoef == nullptr)
        return Fail("ac_GetNbfPolDbl", 2, "NULL pointer");
    const NF_POLYSURFACE* pz = pzSrf->plsurf;
    if (pz == nullptr)
        return -1;
    if (iu < 0 || iu >= pz->useg)
        return Fail("ac_GetNbfPolDbl", 3, "No given Segment");
    if (iv < 0 || iv >= pz->vseg)
        return Fail("ac_GetNbfPolDbl", 4, "No given Segment");
    // Patches are stored with u running fastest. With 3 segments in u, patch (1, 2) is number 1 +
    // 2 * 3 = 7.
    const NF_POLYPATCH& zPch = pz->pch[iu + static_cast<size_t>(iv) * pz->useg];
    *pdUBgn = zPch.ubgn;
    *pdUEnd = zPch.uend;
    *pdVBgn = zPch.vbgn;
    *pdVEnd = zPch.vend;
    // The stored matrix has udeg + 1 rows of vdeg + 1 entries, highest powers first, while the
    // output runs u fastest from the lowest. For degrees 2 and 1, output (1, 0) is entry 1 and
    // comes from stored entry (1 - 0) + (2 - 1) * 2 = 3.
    const int nRow = pz->udeg + 1;
    const int nCol = pz->vdeg + 1;
    for (int j = 0; j < nCol; ++j)
        for (int i = 0; i < nRow; ++i)
            std::memcpy(adCoef[i + j * nRow], zPch.coef + ((pz->vdeg - j) + static_cast<size_t>(pz->udeg - i) * nCol) * 4,
                        4 * sizeof(double));
    return 0;
}

// Returns 0 in all cases; a null surface or one without a cache gives a null area, so the caller
// has to test the pointer and not the code.
extern "C" int ac_GetNbfDeBoorPtr(const NF_SURFACE* pzSrf, NF_DEBOOR** ppzArea)
{
    if (ppzArea != nullptr)
        *ppzArea = pzSrf != nullptr ? pzSrf->deBoorCox : nullptr;
    return 0;
}

namespace {

// Common reader of the basis tables and their derivatives. Rows stand for control points and
// columns for the order; the direction is checked before the pointers, so a bad uv gives 1 even
// with a null area.
int DeBoorTable(const char* acName, const NF_DEBOOR* pzArea, bool bDeriv, int uv, int row, int col, double* pdOut)
{
    if (uv != 0 && uv != 1)
        return Fail(acName, 1, "Unknown U or V");
    if (pzArea == nullptr || pdOut == nullptr)
        return Fail(acName, 2, "NULL pointer");
    const int32_t nOrd = uv == 0 ? pzArea->uord : pzArea->vord;
    const int32_t nCpnt = uv == 0 ? pzArea->ucpnt : pzArea->vcpnt;
    if (!InTable(row, col, nCpnt, nOrd))
        return Fail(acName, 3, "invalid index");
    const double* ad = uv == 0 ? (bDeriv ? pzArea->ubdfunc : pzArea->ubxfunc) : (bDeriv ? pzArea->vbdfunc : pzArea->vbxfunc);
    *pdOut = ad[col + static_cast<size_t>(row) * nOrd];
    return 0;
}

} // namespace

extern "C" int ac_GetNbfDeBoorFunc(const NF_DEBOOR* pzArea, int uv, int row, int col, double* pdOut)
{
    return DeBoorTable("ac_GetNbfDeBoorFunc", pzArea, false, uv, row, col, pdOut);
}

extern "C" int ac_GetNbfDeBoorDFunc(const NF_DEBOOR* pzArea, int uv, int row, int col, double* pdOut)
{
    return DeBoorTable("ac_GetNbfDeBoorDFunc", pzArea, true, uv, row, col, pdOut);
}

extern "C" int ac_GetNbfDeBoorDeriv3(const NF_DEBOOR* pzArea, int row, int col, double adOut[3])
{
    if (pzArea == nullptr || adOut == nullptr)
        return Fail("ac_GetNbfDeBoorDeriv3", 1, "NULL pointer");
    if (!InTable(row, col, pzArea->uord, pzArea->vord))
        return Fail("ac_GetNbfDeBoorDeriv3", 2, "invalid index");
    // One triple per pair of indexes, with col running fastest over vord. For orders 3 and 2,
    // entry (1, 0) is triple 2 and starts at double 6.
    std::memcpy(adOut, pzArea->pt + (col + static_cast<size_t>(row) * pzArea->vord) * 3, 3 * sizeof(double));
    return 0;
}

extern "C" int ac_GetNbfDeBoorDeriv4(const NF_DEBOOR* pzArea, int row, int col, double adOut[4])
{
    if (pzArea == nullptr || adOut == nullptr)
        return Fail("ac_GetNbfDeBoorDeriv4", 1, "NULL pointer");
    if (!InTable(row, col, pzArea->uord, pzArea->vord))
        return Fail("ac_GetNbfDeBoorDeriv4", 2, "invalid index");
    std::memcpy(adOut, pzArea->qt + (col + static_cast<size_t>(row) * pzArea->vord) * 4, 4 * sizeof(double));
    return 0;
}

// Zeroes the numbers but keeps the work area attached, so pointers got from ac_GetNbfDeBoorPtr
// stay usable. A surface without one counts as already cleared.
extern "C" int ac_ClearNbfDeBoor(NF_SURFACE* pzSrf)
{
    if (pzSrf == nullptr)
        return Fail("ac_ClearNbfDeBoor", 1, "NULL Input");
    NF_DEBOOR* pz = pzSrf->deBoorCox;
    if (pz == nullptr)
        return 0;
    // Lengths must match the tables' layout. Orders 3 and 2 with 3 and 2 points give 9 and 4 basis
    // values and 6 index pairs, hence 18 doubles in pt and 24 in qt.
    const size_t nU = static_cast<size_t>(pz->uord) * pz->ucpnt;
    const size_t nV = static_cast<size_t>(pz->vord) * pz->vcpnt;
    const size_t nUV = static_cast<size_t>(pz->uord) * pz->vord;
    std::memset(pz->ubxfunc, 0, nU * sizeof(double));
    std::memset(pz->ubdfunc, 0, nU * sizeof(double));
    std::memset(pz->vbxfunc, 0, nV * sizeof(double));
    std::memset(pz->vbdfunc, 0, nV * sizeof(double));
    std::memset(pz->pt, 0, 3 * nUV * sizeof(double));
    std::memset(pz->qt, 0, 4 * nUV * sizeof(double));
    return 0;
}

extern "C" int ac_GetNbcCodOrd(const NW_CURVE* pzCrv, int index, double adOut[3])
{
    if (pzCrv == nullptr)
        return Fail("ac_GetNbcCodOrd", 1, "NULL pointer");
    if (adOut == nullptr)
        return Fail("ac_GetNbcCodOrd", 2, "NULL pointer");
    // The index is tested before the cache, so a bad index gives 3 even on a curve that has no
    // work area.
    if (index < 0 || index >= pzCrv->mord)
        return Fail("ac_GetNbcCodOrd", 3, "huge index");
    if (pzCrv->deBoorCox == nullptr)
        return Fail("ac_GetNbcCodOrd", 4, "no de Boor work area");
    std::memcpy(adOut, pzCrv->deBoorCox->pt + 3 * static_cast<size_t>(index), 3 * sizeof(double));
    return 0;
}
