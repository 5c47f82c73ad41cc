/*
 * Rejects inverted boxes and a negative tolerance, takes the overlap verdict from hxBxnInt, and
 * builds the common box one axis at a time.
 */
#include "vuq_geometry/interface/plane_box/gm_BoxXBox.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_box.h"

namespace {

bool st_IsInverted(const double* adBox)
{
    return adBox == nullptr || adBox[0] > adBox[3] || adBox[1] > adBox[4] || adBox[2] > adBox[5];
}

} // namespace

int gm_BoxXBox(double dTol, const double adBox1[6], const double adBox2[6], int* piOverlap, double adCommon[6])
{
    static const char* const acName = "gm_BoxXBox";
    if (st_IsInverted(adBox1))
        return ax_Fail(acName, 11, "Wrong input for the first box");
    if (st_IsInverted(adBox2))
        return ax_Fail(acName, 12, "Wrong input for the second box");
    // Written as a negation so that a NaN tolerance is rejected too.
    if (!(dTol >= 0.0))
        return ax_Fail(acName, 13, "Wrong input - tolerance must be non-negative");
    const int iOverlap = hxBxnInt(dTol, 3, adBox1, adBox2) != 0 ? 1 : 0;
    if (piOverlap != nullptr)
        *piOverlap = iOverlap;
    if (iOverlap == 1 && adCommon != nullptr)
        for (int k = 0; k < 3; ++k) {
            const double dMin1 = adBox1[k], dMax1 = adBox1[k + 3], dMin2 = adBox2[k], dMax2 = adBox2[k + 3];
            // Box 1's bound is used if it lies in box 2's interval, otherwise box 2's: [0, 2] and
            // [1, 3] give [1, 2]. Intervals apart by less than dTol, such as [0, 1] and [1.05, 2],
            // give box 2's.
            adCommon[k] = dMin1 >= dMin2 && dMin1 <= dMax2 ? dMin1 : dMin2;
            adCommon[k + 3] = dMax1 >= dMin2 && dMax1 <= dMax2 ? dMax1 : dMax2;
        }
    return 0;
}
