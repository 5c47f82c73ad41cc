/*
 * Runs Newton's method on a polynomial, taking value and derivative from ax_Evaluate in each
 * round. *pdRoot follows the current finite iterate, so a failing exit still leaves a usable
 * number there.
 */
#include "vuq_topology/offset_intersection/ax_Newton_Polynomial.h"

#include "vuq_topology/offset_intersection/ax_Evaluate.h"

#include "nurbs/zb/er_stack.h"

#include <cmath>

namespace {

const char* const NEWTON = "ax_Newton_Polynomial";

int st_Fail(int iCode, const char* acComment)
{
    erPush(NEWTON, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

} // namespace

int ax_Newton_Polynomial(double dTol, int n, int nMaxIter, const double* c, double dStart, double* pdRoot)
{
    if (pdRoot == nullptr)
        return st_Fail(1, "NULL pointer");
    double d = dStart;
    *pdRoot = d;
    for (int i = 0; i < nMaxIter; ++i) {
        double dValue = 0.0, dDerivative = 0.0;
        if (ax_Evaluate(d, n, c, &dValue, &dDerivative) != 0)
            return st_Fail(1, "ax_Evaluate");
        // Decided before the step but acted on after it, so the returned d is one step past the
        // value that passed the test.
        const bool bRoot = std::fabs(dValue) < dTol;
        // A flat or overflowing step would leave the finite numbers and
        // never come back: stop at the last finite value instead.
        if (dDerivative == 0.0 || !std::isfinite(dDerivative) || !std::isfinite(dValue)) {
            if (bRoot)
                return 0;
            return st_Fail(2, "Zero derivative");
        }
        const double dNext = d - dValue / dDerivative;
        // A tiny derivative can overflow the quotient of two finite numbers; leaving before the
        // assignment keeps the previous d.
        if (!std::isfinite(dNext))
            return st_Fail(2, "Zero derivative");
        d = dNext;
        *pdRoot = d;
        if (bRoot)
            return 0;
    }
    return st_Fail(2, "Not Converge");
}
