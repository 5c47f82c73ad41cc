/*
 * Thins a polyline in place by two independent rules: one drops points too close to the last kept
 * one, the other drops middle points that lie near the chord of their neighbours. Both collect the
 * kept points in a scratch block and copy them back at the very end, so an error return leaves the
 * caller's points and count as they were. The first and last points survive in both.
 */
#include "vuq_intersect/surface_surface/int_SsiOptimizeCurve.h"

#include "ts_utility/ts_angle.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The two functions number their errors separately: 11 is a failed allocation in the first and
// illegal input in the second.
enum : int {
    INT_RC_INTERNAL = 99,
    // int_SsiOptimizeCurve1
    OC1_ILLEGAL_INPUT = 1,
    OC1_ALLOC = 11,
    // int_SsiOptimizeCurve2
    OC2_ILLEGAL_INPUT = 11,
    OC2_ALLOC = 15,
    OC2_PROJECTION = 21
};

double st_Dist(const double* a, const double* b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

void st_Copy(const double* adFrom, double* adTo)
{
    std::copy(adFrom, adFrom + 3, adTo);
}

// Copies the kept points back over the front of the array.
void st_WriteBack(const KutAxBlock<double[3]>& zKept, int32_t nKept, double (*aadPnt)[3], int32_t* pnOut)
{
    std::memcpy(aadPnt, zKept.Get(), sizeof(double[3]) * static_cast<size_t>(nKept));
    *pnOut = nKept;
}

int st_Alloc(int32_t nPnt, KutAxBlock<double[3]>* pzBlock)
{
    return ax_calloc(static_cast<size_t>(nPnt), sizeof(double[3]), reinterpret_cast<void**>(pzBlock->Out()));
}

} // namespace

// Distances run from the last kept point, not from the previous one, so small steps add up. With
// dTol 1 and x = 0, 0.6, 1.2, 1.8, the 0.6 is dropped, 1.2 is kept, and the final 1.8 then
// replaces it, leaving 0 and 1.8. At least two points always remain, even if they coincide.
int int_SsiOptimizeCurve1(double dTol, int32_t nPnt, double (*aadPnt)[3], int32_t* pnOut)
{
    static const char* const acName = "int_SsiOptimizeCurve1";
    return KXU_GUARD_RC(acName, static_cast<int>(INT_RC_INTERNAL), [&]() -> int {
        // Written as a negation so that a NaN tolerance is refused too. The count is checked
        // before it is cast to an unsigned size for the allocation.
        if (nPnt < 2 || !(dTol >= 0.0) || aadPnt == nullptr || pnOut == nullptr)
            return ax_Fail(acName, OC1_ILLEGAL_INPUT, "Illegal input");
        KutAxBlock<double[3]> zKept;
        if (st_Alloc(nPnt, &zKept) != 0 || zKept.Get() == nullptr)
            return ax_Fail(acName, OC1_ALLOC, "ax_calloc");
        int32_t nKept = 1;
        st_Copy(aadPnt[0], zKept[0]);
        for (int32_t i = 1; i < nPnt; ++i) {
            if (st_Dist(aadPnt[i], zKept[static_cast<size_t>(nKept - 1)]) > dTol) {
                st_Copy(aadPnt[i], zKept[static_cast<size_t>(nKept++)]);
            } else if (i == nPnt - 1) {
                // The end point survives: beside a lone first point it is
                // the second, otherwise it takes the last kept one's place.
                if (nKept == 1)
                    ++nKept;
                st_Copy(aadPnt[i], zKept[static_cast<size_t>(nKept - 1)]);
            }
        }
        st_WriteBack(zKept, nKept, aadPnt, pnOut);
        return 0;
    });
}

int int_SsiOptimizeCurve2(const double adTol[3], double dTol, int32_t nPnt, double (*aadPnt)[3], int32_t* pnOut)
{
    static const char* const acName = "int_SsiOptimizeCurve2";
    return KXU_GUARD_RC(acName, static_cast<int>(INT_RC_INTERNAL), [&]() -> int {
        if (adTol == nullptr || nPnt < 2 || !(dTol >= 0.0) || aadPnt == nullptr || pnOut == nullptr)
            return ax_Fail(acName, OC2_ILLEGAL_INPUT, "Illegal input");
        KutAxBlock<double[3]> zKept;
        if (st_Alloc(nPnt, &zKept) != 0 || zKept.Get() == nullptr)
            return ax_Fail(acName, OC2_ALLOC, "ax_calloc");
        int32_t nKept = 0;
        st_Copy(aadPnt[0], zKept[static_cast<size_t>(nKept++)]);
        // Triples share their end points: 7 points give (0,1,2), (2,3,4), (4,5,6), while 8 give
        // the same three and leave point 7 to be added after the loop. At most nPnt points are
        // kept, so the block is large enough.
        const int32_t nTriple = nPnt % 2 != 0 ? (nPnt - 1) / 2 : (nPnt - 2) / 2;
        for (int32_t t = 0; t < nTriple; ++t) {
            const double* P0 = aadPnt[2 * t];
            const double* P1 = aadPnt[2 * t + 1];
            const double* P2 = aadPnt[2 * t + 2];
            const double adChord[3] = {P2[0] - P0[0], P2[1] - P0[1], P2[2] - P0[2]};
            double adDir[3] = {0, 0, 0};
            const double g = hxVecNrm(adTol[1], adChord, adDir);
            bool bKeep = false;
            if (g > 0.0 && g > dTol) {
                double dDist = 0.0, s = 0.0;
                if (ax_PntProjLin(P1, P0, adDir, nullptr, &dDist, &s) != 0)
                    return ax_Fail(acName, OC2_PROJECTION, "ax_PntProjLin");
                // Along a unit direction s is a length; dividing by the chord length makes it a
                // fraction of the chord.
                if (g > adTol[1])
                    s /= g;
                // On a chord of length 4, a point 3 along it gives s = 0.75 and is dropped if it
                // lies within dTol of the line. One 5 along gives 1.25 and stays even when exactly
                // on the line, because the path overshoots P2 and turns back there.
                bKeep = s < 0.0 || s > 1.0 || dDist > dTol;
            } else {
                // A chord this short has no reliable direction: its ends
                // almost meet, and the middle point is a turn-back or noise.
                bKeep = st_Dist(P1, P0) > dTol;
            }
            if (bKeep)
                st_Copy(P1, zKept[static_cast<size_t>(nKept++)]);
            // Even-numbered points are kept untested, so one call removes at most every second
            // point, and each chord used for a test has both its ends in the result.
            st_Copy(P2, zKept[static_cast<size_t>(nKept++)]);
        }
        if (nPnt % 2 == 0)
            st_Copy(aadPnt[nPnt - 1], zKept[static_cast<size_t>(nKept++)]);
        st_WriteBack(zKept, nKept, aadPnt, pnOut);
        return 0;
    });
}
