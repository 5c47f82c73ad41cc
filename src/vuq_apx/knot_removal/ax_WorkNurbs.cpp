/*
 * Unpacks curve and surface records into plain arrays of knots and four-number control points,
 * gives indexed access to those points, and packs a surface back into a record. A record must be
 * filled by a Get function before its points are read or set, and released by the matching Free
 * function afterwards. The accessors trust the counts stored in the record, so code that removes
 * knots has to keep counts and arrays in step. Failures go through ax_Fail with a code that tells
 * the step.
 */
#include "vuq_apx/knot_removal/ax_WorkNurbs.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <cstring>

namespace {

// Shared by the curve and surface accessors; the return code tells which index was meant.
const char* const RANGE = "index number is out of range";

// Zero-filled doubles from ax_calloc; null when there is no memory.
double* st_Doubles(size_t n)
{
    void* pv = nullptr;
    if (ax_calloc(n, sizeof(double), &pv) != 0)
        return nullptr;
    return static_cast<double*>(pv);
}

// Goes through a void pointer because ax_free takes its address, then clears the caller's pointer
// so that no dangling one remains.
void st_Free(double** ppd)
{
    void* pv = *ppd;
    ax_free(&pv);
    *ppd = nullptr;
}

} // namespace

// The arrays are held in locals until both are filled, and each failure frees what was obtained so
// far. Pointers already in the record are overwritten without being freed, so a filled record has
// to be released before it is used again.
int ax_GetWorkNbc(const NW_CURVE* pzCurve, WORK_NBC* pzWork)
{
    static const char* const NAME = "ax_GetWorkNbc";
    if (pzWork == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int32_t iOrder = 0, nCntrl = 0;
    if (nwGetInt(pzCurve, &iOrder, &nCntrl, nullptr) != 0)
        return ax_Fail(NAME, 12, "nwGetInt");
    pzWork->order = iOrder;
    pzWork->nCntrl = nCntrl;
    // A NURBS curve has order + nCntrl knots: a cubic with 7 control points has 11.
    double* adKnot = st_Doubles(static_cast<size_t>(iOrder) + static_cast<size_t>(nCntrl));
    if (adKnot == nullptr)
        return ax_Fail(NAME, 21, "ax_calloc");
    double* adCntrl = st_Doubles(4 * static_cast<size_t>(nCntrl));
    if (adCntrl == nullptr) {
        st_Free(&adKnot);
        return ax_Fail(NAME, 22, "ax_calloc");
    }
    if (nwGetDbl(pzCurve, adCntrl, adKnot) != 0) {
        st_Free(&adKnot);
        st_Free(&adCntrl);
        return ax_Fail(NAME, 23, "nwGetDbl");
    }
    pzWork->adKnot = adKnot;
    pzWork->adCntrl = adCntrl;
    return 0;
}

int ax_GetWorkNbcCntrl(const WORK_NBC* pzWork, int i, double adPoint[4])
{
    static const char* const NAME = "ax_GetWorkNbcCntrl";
    if (pzWork == nullptr || adPoint == nullptr || pzWork->adCntrl == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (i < 0 || i >= pzWork->nCntrl)
        return ax_Fail(NAME, 2, RANGE);
    std::memcpy(adPoint, pzWork->adCntrl + 4 * static_cast<size_t>(i), 4 * sizeof(double));
    return 0;
}

// The four numbers are stored as given, so a point with weight w must arrive already multiplied by
// it: (1, 2, 3) with weight 0.5 is (0.5, 1, 1.5, 0.5). adPoint must not partly overlap the stored
// point, because memcpy does not allow it.
int ax_SetWorkNbcCntrl(WORK_NBC* pzWork, int i, const double adPoint[4])
{
    static const char* const NAME = "ax_SetWorkNbcCntrl";
    if (pzWork == nullptr || adPoint == nullptr || pzWork->adCntrl == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (i < 0 || i >= pzWork->nCntrl)
        return ax_Fail(NAME, 2, RANGE);
    std::memcpy(pzWork->adCntrl + 4 * static_cast<size_t>(i), adPoint, 4 * sizeof(double));
    return 0;
}

// Works like ax_GetWorkNbc with three arrays. The counts are stored before the allocations, so
// after a later failure they are already new while the pointers are still the old ones.
int ax_GetWorkNbf(const NF_SURFACE* pzSurface, WORK_NBF* pzWork)
{
    static const char* const NAME = "ax_GetWorkNbf";
    if (pzWork == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int32_t iU = 0, iV = 0, nU = 0, nV = 0;
    if (nfGetInt(pzSurface, &iU, &iV, &nU, &nV, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 11, "nfGetInt");
    pzWork->uOrder = iU;
    pzWork->vOrder = iV;
    pzWork->nUCntrl = nU;
    pzWork->nVCntrl = nV;
    double* adU = st_Doubles(static_cast<size_t>(iU) + static_cast<size_t>(nU));
    if (adU == nullptr)
        return ax_Fail(NAME, 21, "ax_calloc");
    double* adV = st_Doubles(static_cast<size_t>(iV) + static_cast<size_t>(nV));
    if (adV == nullptr) {
        st_Free(&adU);
        return ax_Fail(NAME, 22, "ax_calloc");
    }
    // The factors are widened before multiplying, so the product is not formed in 32-bit int.
    double* adCntrl = st_Doubles(4 * static_cast<size_t>(nU) * static_cast<size_t>(nV));
    if (adCntrl == nullptr) {
        st_Free(&adU);
        st_Free(&adV);
        return ax_Fail(NAME, 23, "ax_calloc");
    }
    if (nfGetDbl(pzSurface, adCntrl, adU, adV) != 0) {
        st_Free(&adU);
        st_Free(&adV);
        st_Free(&adCntrl);
        return ax_Fail(NAME, 23, "nwGetDbl");
    }
    pzWork->adUKnot = adU;
    pzWork->adVKnot = adV;
    pzWork->adCntrl = adCntrl;
    return 0;
}

int ax_GetWorkNbfCntrl(const WORK_NBF* pzWork, int iRow, int iCol, double adPoint[4])
{
    static const char* const NAME = "ax_GetWorkNbfCntrl";
    if (pzWork == nullptr || adPoint == nullptr || pzWork->adCntrl == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iRow < 0 || iRow >= pzWork->nUCntrl)
        return ax_Fail(NAME, 2, RANGE);
    if (iCol < 0 || iCol >= pzWork->nVCntrl)
        return ax_Fail(NAME, 3, RANGE);
    // Points of one row lie together, nVCntrl to a row. In a 3 by 2 net, point (2, 1) is number 2
    // * 2 + 1 = 5 and begins at double 20.
    const size_t k = static_cast<size_t>(iRow) * static_cast<size_t>(pzWork->nVCntrl) + static_cast<size_t>(iCol);
    std::memcpy(adPoint, pzWork->adCntrl + 4 * k, 4 * sizeof(double));
    return 0;
}

int ax_SetWorkNbfCntrl(WORK_NBF* pzWork, int iRow, int iCol, const double adPoint[4])
{
    static const char* const NAME = "ax_SetWorkNbfCntrl";
    if (pzWork == nullptr || adPoint == nullptr || pzWork->adCntrl == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iRow < 0 || iRow >= pzWork->nUCntrl)
        return ax_Fail(NAME, 2, RANGE);
    if (iCol < 0 || iCol >= pzWork->nVCntrl)
        return ax_Fail(NAME, 3, RANGE);
    // The row stride is the current nVCntrl. Lowering that count without moving the points would
    // make each row after the first address the wrong ones.
    const size_t k = static_cast<size_t>(iRow) * static_cast<size_t>(pzWork->nVCntrl) + static_cast<size_t>(iCol);
    std::memcpy(pzWork->adCntrl + 4 * k, adPoint, 4 * sizeof(double));
    return 0;
}

// Compares homogeneous coordinates, so the same place with another weight counts as different: (1,
// 2, 3, 1) and (2, 4, 6, 2) are sqrt(15), about 3.87, apart.
int ax_CalcDist4D(const double adA[4], const double adB[4], double* pdDist)
{
    if (adA == nullptr || adB == nullptr || pdDist == nullptr)
        return ax_Fail("ax_CalcDist4D", 1, "NULL pointer");
    double d = 0.0;
    for (int c = 0; c < 4; ++c)
        d += (adA[c] - adB[c]) * (adA[c] - adB[c]);
    *pdDist = std::sqrt(d);
    return 0;
}

// The current counts decide how much of each array is used, so knots and points must be packed to
// the front before this call. The work record is not released here and remains the caller's to
// free.
int ax_GetNurbsSurfaceFromWork(const WORK_NBF* pzWork, NF_SURFACE** ppzSurface)
{
    if (pzWork == nullptr || ppzSurface == nullptr)
        return ax_Fail("ax_GetNurbsSurfaceFromWork", 1, "NULL pointer");
    const int iRc = nfStNURB(pzWork->uOrder, pzWork->vOrder, pzWork->nUCntrl, pzWork->nVCntrl, pzWork->adCntrl,
                             pzWork->adUKnot, pzWork->adVKnot, ppzSurface);
    if (iRc != 0)
        return ax_Fail("ax_GetNurbsSurfaceFromWork", iRc, "nfStNURB");
    return 0;
}

// The counts keep their values, but the null adCntrl makes the point accessors return 1 before
// they look at the index.
void ax_FreeWorkNbc(WORK_NBC* pzWork)
{
    if (pzWork == nullptr)
        return;
    st_Free(&pzWork->adKnot);
    st_Free(&pzWork->adCntrl);
}

// A second call on the same record finds null pointers, since st_Free clears each one.
void ax_FreeWorkNbf(WORK_NBF* pzWork)
{
    if (pzWork == nullptr)
        return;
    st_Free(&pzWork->adUKnot);
    st_Free(&pzWork->adVKnot);
    st_Free(&pzWork->adCntrl);
}
