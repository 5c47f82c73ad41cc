// The binomial coefficient as a double, by additions only, so that it stays
// exact while the values fit the mantissa.
#ifndef AX_CALC_NUM_COMBINATION_DB_H
#define AX_CALC_NUM_COMBINATION_DB_H

// *pdValue = n over k; 0 for k < 0 or k > n. 0; 1 "NULL pointer"; 11 no
// memory for the work row.
int ax_CalcNumCombinationDb(int n, int k, double* pdValue);

#endif
