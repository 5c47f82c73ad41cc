// The curve parameters a sampler allocated with ax_calloc, freed on every
// way out.
#ifndef ST_SAMPLE_ARRAY_H
#define ST_SAMPLE_ARRAY_H

#include "vuq_utility/ax_Memory.h"

struct st_SampleArray {
    int n = 0;
    double* ad = nullptr;
    st_SampleArray() = default;
    st_SampleArray(const st_SampleArray&) = delete;
    st_SampleArray& operator=(const st_SampleArray&) = delete;
    ~st_SampleArray()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

#endif
