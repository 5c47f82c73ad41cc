// The parameter pairs a crossing search hands out (ts_malloc), freed on
// every way out.
#ifndef ST_CROSSING_PAIRS_H
#define ST_CROSSING_PAIRS_H

#include "ts_utility/ts_runtime.h"

class StPairs {
public:
    StPairs() = default;
    StPairs(const StPairs&) = delete;
    StPairs& operator=(const StPairs&) = delete;
    ~StPairs()
    {
        void* pv = p;
        ts_free(&pv);
    }
    double* p = nullptr;
};

#endif
