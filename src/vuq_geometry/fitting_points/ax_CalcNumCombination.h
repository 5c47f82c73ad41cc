// Binomial coefficients in the integer range.
#ifndef AX_CALC_NUM_COMBINATION_H
#define AX_CALC_NUM_COMBINATION_H

// n over k for 0 <= k <= n. 0; 1 null output ("NULL pointer"); 2
// "Overflow" when min(k, n - k) >= 18 or the value exceeds the int range;
// 3 k or n outside 0 <= k <= n.
int ax_CalcNumCombination(int n, int k, int* piResult);

#endif
