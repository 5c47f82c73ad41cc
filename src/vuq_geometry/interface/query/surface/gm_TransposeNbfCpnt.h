// A surface's control-point array (points of four doubles) turned in place
// between the stored order and the other one (gr_TransposeNbfCpntToNew and
// ToOld, whose codes they return).
#ifndef GM_TRANSPOSE_NBF_CPNT_H
#define GM_TRANSPOSE_NBF_CPNT_H

#include <cstdint>

// m x n points: (i, k) moves from k m + i to i n + k.
int gm_TransposeNbfCpntToNew(int32_t m, int32_t n, double* adPoints);
// The reverse move.
int gm_TransposeNbfCpntToOld(int32_t m, int32_t n, double* adPoints);

#endif
