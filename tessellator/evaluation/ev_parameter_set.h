// Parameter value sets of the evaluation routines: values over a known
// range hashed into ordered buckets, kept sorted and free of duplicates,
// and an in-place sort of a double array.
#ifndef EV_PARAMETER_SET_H
#define EV_PARAMETER_SET_H

#include "tessellator/evaluation/ev_records.h"

// a + 1 empty buckets.
EvStatus M_UPRINI(int32_t a, double*** pppdBucket, EvBlockPool* pzPool);
// v inserted unless a value within the parameter tolerance is there;
// *pnCount counts insertions. Code 14 when v lies outside [lo, hi].
EvStatus M_UPRHAS(double** ppdBucket, int32_t a, double lo, double v, double hi, int32_t* pnCount,
                  EvBlockPool* pzPool);
// All values in ascending order into adOut.
void M_UPRLST(double* const* ppdBucket, int32_t a, double* adOut);
// Shell sort of ad[0..n].
void M_SRTSHL(double* ad, int32_t n);

#endif
