/*
 * Tests the pieces of a curve chain against one another and collects where they meet, as piece
 * indices and curve parameters. Boxes are built once for the pieces; a pair j < k whose boxes meet
 * then goes through the two-curve test, with flags naming the ends the two share. If that finds
 * nothing next to a free end of an open chain, the free end is projected onto its neighbour. On
 * request the hits are judged against the uncut curve. What remains is appended to one growing
 * result that owns both lists until the caller receives them.
 */
#include "gr_geometry/routines/intersection/gr_CheckIntersectionInConnectedCrvs2.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/intersection/gr_CheckIntersectionOf2Curves.h"
#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/intersection/gr_GetParamRange.h"
#include "gr_geometry/routines/intersection/gr_NurbsAnalysisServices.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/vm/vm_obb.h"
#include "ts_utility/ts_array.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

template <class T>
void st_Free(T** pp)
{
    ts_free(reinterpret_cast<void**>(pp));
}

// A is taken to run into B, so A's end and B's start are their joint. With bFirst the start of A
// is projected onto B, with bLast the end of B onto A; that gives at most two pairs, each stored
// as (parameter on A, parameter on B). A list handed out belongs to the caller, even when the
// return code is not 0.
int st_CheckTerminalIntersectionOf2Curves(const double adTol[3], double d, NW_CURVE* pzA, NW_CURVE* pzB,
                                          int bFirst, int bLast, int32_t* pn, double** ppdPairs)
{
    const char* const acName = "st_CheckTerminalIntersectionOf2Curves";
    if (pn == nullptr || ppdPairs == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    *pn = 0;
    *ppdPairs = nullptr;
    double aAs[3], aAe[3], aBs[3], aBe[3];
    if (gr_GetNbcTerminals(adTol, pzA, 0, aAs, aAe, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 11, "gr_GetNbcTerminals");
    if (gr_GetNbcTerminals(adTol, pzB, 0, aBs, aBe, nullptr, nullptr) != 0)
        return GR_FAIL(acName, 12, "gr_GetNbcTerminals");
    double adPair[4];
    int32_t n = 0;
    int iRc = 0;
    if (bFirst) {
        double t = 0.0, d0 = 0.0, aFoot[3];
        if (gr_cvprp0(adTol, adTol[2], pzB, aAs, &t, aFoot, &d0) != 0) {
            iRc = GR_FAIL(acName, 31, "gr_cvprp0");
        } else if (d0 < d && st_Dist(aFoot, aBs) > d) {
            double tA = 0.0;
            if (ac_GetNbcStartParam(pzA, &tA) != 0) {
                iRc = GR_FAIL(acName, 32, "ac_GetNbcStartParam");
            } else {
                adPair[2 * n] = tA;
                adPair[2 * n + 1] = t;
                ++n;
            }
        }
    }
    // A failure in the first half skips this one. The index n decides the slot: it is 1 if the
    // first half found a pair, and this pair then goes to adPair[2] and adPair[3].
    if (iRc == 0 && bLast) {
        double t = 0.0, d0 = 0.0, aFoot[3];
        if (gr_cvprp0(adTol, adTol[2], pzA, aBe, &t, aFoot, &d0) != 0) {
            iRc = GR_FAIL(acName, 41, "gr_cvprp0");
        } else if (d0 < d && st_Dist(aFoot, aAe) > d) {
            double tB = 0.0;
            if (ac_GetNbcEndParam(pzB, &tB) != 0) {
                iRc = GR_FAIL(acName, 42, "ac_GetNbcEndParam");
            } else {
                adPair[2 * n] = t;
                adPair[2 * n + 1] = tB;
                ++n;
            }
        }
    }
    // A pair found before a later step failed is still handed out.
    if (n > 0) {
        double* pd = nullptr;
        if (ts_calloc(static_cast<size_t>(2 * n), sizeof(double), reinterpret_cast<void**>(&pd)) != 0)
            return GR_FAIL(acName, 51, "ts_calloc");
        std::copy(adPair, adPair + 2 * n, pd);
        *pn = n;
        *ppdPairs = pd;
    }
    return iRc;
}

// Runs the full two-curve test and falls back on the projection of free ends when it finds
// nothing. On code 11 *ppdPairs may already hold a list, because the two-curve test can hand out
// pairs together with an error; the caller has to free it.
int st_CheckIntersection(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                         double dModelTol3, double d, double r, int bLocalResolution, int32_t nPiece,
                         NW_CURVE** apzPiece, int bClosed, int32_t j, int32_t k, int32_t* pn, double** ppdPairs)
{
    const char* const acName = "st_CheckIntersection";
    *pn = 0;
    *ppdPairs = nullptr;
    if (k <= j)
        return GR_FAIL(acName, 1, "iId1 must be larger than iId0");
    // The flag index is 2 * (end of piece j) + (end of piece k), with 0 for a start and 1 for an
    // end. Neighbours set index 2, end of j to start of k. A closed chain of two pieces sets both
    // index 2 and index 1 for its one pair.
    ConnectionFlags zFlags{{0, 0, 0, 0}};
    if (k == j + 1)
        zFlags.aiFlag[2 * 1 + 0] = 1;
    if (bClosed && j == 0 && k == nPiece - 1)
        zFlags.aiFlag[2 * 0 + 1] = 1;
    if (gr_CheckIntersectionOf2Curves2(pzCtx, adTol, dModelTol0, dModelTol3, d, r, apzPiece[j], apzPiece[k], zFlags,
                                       bLocalResolution, pn, ppdPairs) != 0)
        return GR_FAIL(acName, 11, "gr_CheckIntersectionOf2Curves2");
    if (*pn > 0)
        return 0;
    // The projection step sets the pointer to null first thing, so a list left here has to be
    // released before.
    st_Free(ppdPairs);
    *pn = 0;
    // A closed chain has no free end to project.
    if (GrgGeometryRoutines::GetCurveIntersectionOptions(pzCtx)[GR_CIO_ROUGH_ESTIMATE_MODE] != 0 || bClosed)
        return 0;
    // With three pieces the pair (0, 1) sets bFirst, (1, 2) sets bLast and (0, 2) neither. With
    // two pieces the pair (0, 1) sets both.
    const int bFirst = j == 0 && k == 1;
    const int bLast = j == nPiece - 2 && k == nPiece - 1;
    if (!bFirst && !bLast)
        return 0;
    // An error here is cleared and the result stays 0, so a pair found before the error still
    // counts as a normal hit.
    if (const int iRc =
            st_CheckTerminalIntersectionOf2Curves(adTol, d, apzPiece[j], apzPiece[k], bFirst, bLast, pn, ppdPairs))
        gr_ErrorClear(acName, iRc, "st_CheckTerminalIntersectionOf2Curves", __FILE__, __LINE__);
    return 0;
}

// Both parameters, though they come from two different pieces, are evaluated on the one curve
// given. This holds only if the pieces keep the parameters of the uncut curve.
int st_CalcLineDistBetweenIntPoint(const double adTol[3], NW_CURVE* pzCurve, const double* adPair, double* pdDist)
{
    double a[3], b[3];
    if (gr_gtptvc(adTol, 0, adPair[0], pzCurve, a, nullptr, nullptr) != 0 ||
        gr_gtptvc(adTol, 0, adPair[1], pzCurve, b, nullptr, nullptr) != 0)
        return GR_FAIL("st_CalcLineDistBetweenIntPoint", 11, "gr_gtptvc");
    *pdDist = st_Dist(a, b);
    return 0;
}

// Length of [t0, t1]; an empty stretch is 0 without asking the library.
int st_Length(const double adTol[3], NW_CURVE* pzCurve, double t0, double t1, double* pdLen)
{
    *pdLen = 0.0;
    // This also answers 0 when t1 lies before t0, which happens if a parameter falls slightly
    // outside the curve's range.
    if (t1 - t0 <= adTol[1])
        return 0;
    int bShort = 0;
    return gr_IsShortCurve(adTol, adTol[2], pzCurve, 0, t0, t1, &bShort, pdLen);
}

// On a closed curve the shorter way round counts. For a unit square with parameters 0 to 4 the
// pair (0.5, 3.5) is 3 apart directly but 0.5 + 0.5 = 1 through the seam, so the result is 1.
int st_CalcDistAlongCrv(const double adTol[3], NW_CURVE* pzCurve, int bClosed, const double* adPair, double* pdDist)
{
    const char* const acName = "st_CalcDistAlongCrv";
    const double lo = std::min(adPair[0], adPair[1]), hi = std::max(adPair[0], adPair[1]);
    double dIn = 0.0;
    if (st_Length(adTol, pzCurve, lo, hi, &dIn) != 0)
        return GR_FAIL(acName, 11, "gr_IsShortCurve");
    *pdDist = dIn;
    if (!bClosed)
        return 0;
    double t0 = 0.0, t1 = 0.0;
    if (gr_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return GR_FAIL(acName, 12, "gr_GetCurveParamRange");
    double dHead = 0.0, dTail = 0.0;
    if (st_Length(adTol, pzCurve, t0, lo, &dHead) != 0)
        return GR_FAIL(acName, 21, "gr_IsShortCurve");
    if (st_Length(adTol, pzCurve, hi, t1, &dTail) != 0)
        return GR_FAIL(acName, 22, "gr_IsShortCurve");
    *pdDist = std::min(dIn, dHead + dTail);
    return 0;
}

// Drops the pairs that are merely neighbours along the curve. A pair whose
// distances cannot be measured is not proven: it is dropped, counted, and
// the others are still judged.
void st_ValidateSelfIntPoint(const double adTol[3], NW_CURVE* pzCurve, int bClosed, int32_t* pn, double* adPairs,
                             int32_t* pnFailed)
{
    const char* const acName = "st_ValidateSelfIntPoint";
    // Going backwards means that closing a gap moves only pairs that have been judged already.
    for (int32_t i = *pn - 1; i >= 0; --i) {
        double* p = adPairs + 2 * i;
        double dChord = 0.0, dAlong = 0.0;
        bool bDrop = false;
        if (int iRc = st_CalcLineDistBetweenIntPoint(adTol, pzCurve, p, &dChord)) {
            gr_ErrorClear(acName, iRc, "st_CalcLineDistBetweenIntPoint", __FILE__, __LINE__);
            bDrop = true;
            ++*pnFailed;
        } else if (int iRc2 = st_CalcDistAlongCrv(adTol, pzCurve, bClosed, p, &dAlong)) {
            gr_ErrorClear(acName, iRc2, "st_CalcDistAlongCrv", __FILE__, __LINE__);
            bDrop = true;
            ++*pnFailed;
        } else {
            // The same place reached twice along nothing is no crossing either.
            bDrop = 4.0 * dChord > dAlong || dAlong <= adTol[1];
        }
        if (bDrop) {
            std::copy(adPairs + 2 * (i + 1), adPairs + 2 * *pn, p);
            --*pn;
        }
    }
}

// Both counters are in intersections, while each array holds two values per intersection. The
// destructor frees whatever has not been handed over, which covers the early returns of the scan.
struct st_Result {
    int32_t nCap = 0;
    int32_t nTotal = 0;
    int32_t* piIndex = nullptr;
    double* pdPairs = nullptr;
    st_Result() = default;
    st_Result(const st_Result&) = delete;
    st_Result& operator=(const st_Result&) = delete;
    ~st_Result()
    {
        st_Free(&piIndex);
        st_Free(&pdPairs);
    }
};

// Copies the batch, so the caller still owns adNew. The first batch gets exactly its size and
// later growth takes twice the need: 2 entries give capacity 2, and one more needs 3 and raises it
// to 6, or 12 values per array.
int st_AddIntersectionData(int32_t j, int32_t k, int32_t nNew, const double* adNew, st_Result* pz)
{
    const char* const acName = "st_AddIntersectionData";
    if (adNew == nullptr || pz == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    // The sum is formed in 64 bits so that the limit test below sees the true value instead of an
    // overflowed one.
    const int64_t nNeed = static_cast<int64_t>(pz->nTotal) + nNew;
    if (pz->piIndex == nullptr || pz->pdPairs == nullptr) {
        if (ts_calloc(static_cast<size_t>(2 * nNeed), sizeof(int32_t), reinterpret_cast<void**>(&pz->piIndex)) != 0)
            return GR_FAIL(acName, 11, "ts_calloc");
        if (ts_calloc(static_cast<size_t>(2 * nNeed), sizeof(double), reinterpret_cast<void**>(&pz->pdPairs)) != 0)
            return GR_FAIL(acName, 12, "ts_calloc");
        pz->nCap = static_cast<int32_t>(nNeed);
    } else if (nNeed > pz->nCap) {
        // Entries are two values each; the doubled capacity must still fit.
        if (4 * nNeed > std::numeric_limits<int32_t>::max())
            return GR_FAIL(acName, 13, "ts_realloc");
        const int32_t nCap = static_cast<int32_t>(2 * nNeed);
        if (ts_realloc(2 * pz->nCap, sizeof(int32_t), 2 * nCap, reinterpret_cast<void**>(&pz->piIndex)) != 0)
            return GR_FAIL(acName, 13, "ts_realloc");
        if (ts_realloc(2 * pz->nCap, sizeof(double), 2 * nCap, reinterpret_cast<void**>(&pz->pdPairs)) != 0)
            return GR_FAIL(acName, 14, "ts_realloc");
        // The capacity is raised only after both arrays have grown; if the second call fails, the
        // old number is still valid for both.
        pz->nCap = nCap;
    }
    for (int32_t i = 0; i < nNew; ++i) {
        pz->piIndex[2 * pz->nTotal] = j;
        pz->piIndex[2 * pz->nTotal + 1] = k;
        pz->pdPairs[2 * pz->nTotal] = adNew[2 * i];
        pz->pdPairs[2 * pz->nTotal + 1] = adNew[2 * i + 1];
        ++pz->nTotal;
    }
    return 0;
}

} // namespace

// Both lists are null on an error return, and *pn is written only on success. Pieces are compared
// with each other, never with themselves.
int gr_CheckIntersectionInConnectedCrvs3(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                         double dModelTol3, double d, double r, int32_t nPiece, NW_CURVE** apzPiece,
                                         int bValidate, NW_CURVE* pzUncut, int bClosed, int bLocalResolution,
                                         int32_t nLimit, int32_t* pn, int32_t** ppiIndex, double** ppdPairs,
                                         int32_t* pnFailed)
{
    const char* const acName = "gr_CheckIntersectionInConnectedCrvs2";
    if (ppiIndex != nullptr)
        *ppiIndex = nullptr;
    if (ppdPairs != nullptr)
        *ppdPairs = nullptr;
    if (pnFailed != nullptr)
        *pnFailed = 0;
    if (apzPiece == nullptr || pn == nullptr || adTol == nullptr || (bValidate == 1 && pzUncut == nullptr) ||
        nPiece < 0)
        return GR_FAIL(acName, 1, "NULL pointer");
    for (int32_t i = 0; i < nPiece; ++i)
        if (apzPiece[i] == nullptr)
            return GR_FAIL(acName, 1, "NULL pointer");
    if (bValidate != 0 && pzUncut == nullptr)
        return GR_FAIL(acName, 1, "NULL pointer");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    VM_OBB* azBox = nullptr;
    if (nPiece > 0 &&
        ts_calloc(static_cast<size_t>(nPiece), sizeof(VM_OBB), reinterpret_cast<void**>(&azBox)) != 0)
        return GR_FAIL(acName, 3, "ts_calloc");
    // From here on the guard frees the boxes on every return, including the error returns inside
    // the loops.
    struct BoxFree {
        VM_OBB** pp;
        ~BoxFree() { st_Free(pp); }
    } zBoxFree{&azBox};
    for (int32_t i = 0; i < nPiece; ++i)
        if (vmOBBNbc(&zTol, d, apzPiece[i], &azBox[i]) != 0)
            return GR_FAIL(acName, 4, "vmOBBNbc");
    st_Result zRes;
    int32_t nFailed = 0;
    for (int32_t j = 0; j < nPiece; ++j) {
        for (int32_t k = j + 1; k < nPiece; ++k) {
            int iMeet = 0;
            // The box test spares the costly curve test for pieces that lie apart; d is passed
            // here as well as to the box construction, so pieces within reach of each other are
            // not lost.
            if (vmOBBsInt(d, &azBox[j], &azBox[k], &iMeet) != 0)
                return GR_FAIL(acName, 11, "vmOBBsInt");
            if (iMeet == 0)
                continue;
            int32_t n = 0;
            double* pd = nullptr;
            if (int iRc = st_CheckIntersection(pzCtx, adTol, dModelTol0, dModelTol3, d, r, bLocalResolution, nPiece,
                                               apzPiece, bClosed, j, k, &n, &pd)) {
                // One failed pair of pieces leaves out only itself.
                gr_ErrorClear(acName, iRc, "st_CheckIntersection", __FILE__, __LINE__);
                // The failed test may have left a list behind, and it is discarded with the error.
                st_Free(&pd);
                n = 0;
                ++nFailed;
            }
            // Validation can bring n down to 0, hence the second test of n before appending.
            if (n > 0 && bValidate != 0)
                st_ValidateSelfIntPoint(adTol, pzUncut, bClosed, &n, pd, &nFailed);
            if (n > 0) {
                if (st_AddIntersectionData(j, k, n, pd, &zRes) != 0) {
                    st_Free(&pd);
                    return GR_FAIL(acName, 13, "st_AddIntersectionData");
                }
            }
            st_Free(&pd);
            // Only the row of piece j ends here; the next j still runs until its first pair with
            // meeting boxes has been tested. The total can therefore exceed nLimit: with nLimit 1,
            // a batch of two is kept whole and ends the row.
            if (zRes.nTotal > nLimit)
                break;
        }
    }
    *pn = zRes.nTotal;
    if (pnFailed != nullptr)
        *pnFailed = nFailed;
    // Clearing the member passes ownership on. A list the caller did not ask for stays in zRes and
    // is freed with it.
    if (ppiIndex != nullptr) {
        *ppiIndex = zRes.piIndex;
        zRes.piIndex = nullptr;
    }
    if (ppdPairs != nullptr) {
        *ppdPairs = zRes.pdPairs;
        zRes.pdPairs = nullptr;
    }
    return 0;
}

int gr_CheckIntersectionInConnectedCrvs2(const GrgGeometryRoutines* pzCtx, const double adTol[3], double dModelTol0,
                                         double dModelTol3, double d, double r, int32_t nPiece, NW_CURVE** apzPiece,
                                         int bValidate, NW_CURVE* pzUncut, int bClosed, int bLocalResolution,
                                         int32_t nLimit, int32_t* pn, int32_t** ppiIndex, double** ppdPairs)
{
    // Without the counter, the caller cannot tell from the result that some pair was left out.
    return gr_CheckIntersectionInConnectedCrvs3(pzCtx, adTol, dModelTol0, dModelTol3, d, r, nPiece, apzPiece,
                                                bValidate, pzUncut, bClosed, bLocalResolution, nLimit, pn, ppiIndex,
                                                ppdPairs, nullptr);
}
