// Operations on axis-aligned 2D and 3D boxes and the 2D frame of an axis
// plane.
#include "vuq_simplify/cuboid_utilities/helpers/KspACGeometryHelpers.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"

#include <algorithm>
#include <cmath>

// Works on boxes stored as flat arrays, minima first and then maxima, so coordinate k pairs with
// index k plus the dimension. The functions share no state and don't check that minima lie below
// maxima; disjoint boxes intersect to an inverted one. Bodies run inside KXU_GUARD_RC with a
// fallback result, except the overlap test, which answers null itself.
int st_hxBoxInt(const double aadBox0[6], const double aadBox1[6], double aadBoxInt[6])
{
    return KXU_GUARD_RC("st_hxBoxInt", 99, [&] {
        AX_CHECK(aadBox0 && aadBox1 && aadBoxInt);
        for (int k = 0; k < 3; ++k) {
            aadBoxInt[k] = std::max(aadBox0[k], aadBox1[k]);
            aadBoxInt[3 + k] = std::min(aadBox0[3 + k], aadBox1[3 + k]);
        }
        return 0;
    });
}

int st_hxBoxInt2(double dTol, const double aadBox0[4], const double aadBox1[4], double aadBoxInt[4])
{
    return KXU_GUARD_RC("st_hxBoxInt2", 99, [&] {
        AX_CHECK(aadBox0 && aadBox1 && aadBoxInt);
        for (int k = 0; k < 2; ++k) {
            aadBoxInt[k] = std::max(aadBox0[k], aadBox1[k]);
            aadBoxInt[2 + k] = std::min(aadBox0[2 + k], aadBox1[2 + k]);
        }
        // Disjoint boxes give a negative extent, so a dTol of 0 rejects them but still accepts
        // boxes that just touch.
        if (dTol > aadBoxInt[2] - aadBoxInt[0] || dTol > aadBoxInt[3] - aadBoxInt[1])
            return -1;
        return 0;
    });
}

int BoxShrink2(double dAmount, double aadBox[4])
{
    return KXU_GUARD_RC("BoxShrink2", 99, [&] {
        AX_CHECK(aadBox);
        // The minima move first and the maxima are then tested against the moved minima, which
        // keeps the box from inverting. For 0..1.5 and an amount of 1 the minimum goes to 1, and
        // the maximum stays because 1 is not below 0.5.
        for (int k = 0; k < 2; ++k)
            if (aadBox[2 + k] > aadBox[k] + dAmount)
                aadBox[k] += dAmount;
        for (int k = 0; k < 2; ++k)
            if (aadBox[k] < aadBox[2 + k] - dAmount)
                aadBox[2 + k] -= dAmount;
        return 0;
    });
}

int BoxIncludePnt2(double dTol, const double aadBox[4], const double adPnt[2], int* piResult)
{
    return KXU_GUARD_RC("BoxIncludePnt2", 99, [&] {
        AX_CHECK(aadBox && adPnt);
        AX_CHECK(piResult);
        for (int k = 0; k < 2; ++k) {
            if (adPnt[k] < aadBox[k] - dTol || adPnt[k] > aadBox[2 + k] + dTol) {
                *piResult = 1;
                return 0;
            }
        }
        for (int k = 0; k < 2; ++k) {
            // The first loop has ruled out points outside, so one coordinate strictly between its
            // limits is enough for 0. For the box 0..1 and dTol 0.1, (1.1, 0.5) gives 0 and (1.1,
            // 1.1) falls through to -1.
            if (adPnt[k] > aadBox[k] - dTol && adPnt[k] < aadBox[2 + k] + dTol) {
                *piResult = 0;
                return 0;
            }
        }
        *piResult = -1;
        return 0;
    });
}

int IsOverlappingBoxN(double dTol, int n, const double* adBox0, const double* adBox1)
{
    if (adBox0 == nullptr || adBox1 == nullptr || n < 1)
        return 0;
    for (int i = 0; i < n; ++i) {
        // The common span exceeds the summed lengths by exactly the gap. For 0..1 and 1.05..2 that
        // is 2 against 1.95, a gap of 0.05.
        const double dSpan = std::max(adBox0[n + i], adBox1[n + i]) - std::min(adBox0[i], adBox1[i]);
        const double dSum = (adBox0[n + i] - adBox0[i]) + (adBox1[n + i] - adBox1[i]);
        if (dSpan > dSum + dTol)
            return 0;
    }
    return 1;
}

bool IsBoxOnSideOfRefBox2(const double aadBox2BeChecked[4], const double aadBoxRef[4])
{
    return KXU_GUARD_RC("IsBoxOnSideOfRefBox2", false, [&] {
        AX_CHECK(aadBox2BeChecked && aadBoxRef);
        double dTol = 0.0;
        if (ax_GetTolByIndex(0, &dTol) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // s picks the minimum or maximum side and j the coordinate. The extent along that side is
        // not compared.
        for (int s = 0; s < 2; ++s) {
            for (int j = 0; j < 2; ++j) {
                const double dSide = aadBoxRef[2 * s + j];
                if (std::fabs(aadBox2BeChecked[j] - dSide) < dTol && std::fabs(aadBox2BeChecked[2 + j] - dSide) < dTol)
                    return true;
            }
        }
        return false;
    });
}

int Get2DBoxFrom3DAndAxis(const double aadBox3D[6], int eAxis, double aadBox2D[4])
{
    return KXU_GUARD_RC("Get2DBoxFrom3DAndAxis", 99, [&] {
        AX_CHECK(aadBox3D && aadBox2D);
        AX_CHECK(eAxis >= 0 && eAxis <= 2);
        // The cyclic order matters: axis 1 gives u = 2 and v = 0, so z comes before x.
        const int u = (eAxis + 1) % 3, v = (eAxis + 2) % 3;
        aadBox2D[0] = aadBox3D[u];
        aadBox2D[1] = aadBox3D[v];
        aadBox2D[2] = aadBox3D[3 + u];
        aadBox2D[3] = aadBox3D[3 + v];
        return 0;
    });
}
