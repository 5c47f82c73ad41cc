#include "vuq_topology/offset_intersection/ax_Evaluate.h"

int ax_Evaluate(double x, int n, const double* c, double* pdValue, double* pdDerivative)
{
    if (n < 0 || c == nullptr || pdValue == nullptr || pdDerivative == nullptr)
        return 1;
    if (n == 0) {
        *pdValue = c[0];
        *pdDerivative = 0.0;
        return 0;
    }
    // a runs through the value's Horner sums, b through the derivative's.
    double a = c[0], b = c[0];
    for (int i = 1; i < n; ++i) {
        a = a * x + c[i];
        b = b * x + a;
    }
    *pdValue = a * x + c[n];
    *pdDerivative = b;
    return 0;
}
