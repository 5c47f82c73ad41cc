// What the fitting's least-squares steps share about their sparse systems:
// the holder that frees a matrix on every way out, the size above which a
// dense solve is not tried, and the drop threshold of the sparse products.
#ifndef ST_FITTING_SPARSE_H
#define ST_FITTING_SPARSE_H

#include "vecmath/hx_sparse.h"

#include <cstdint>

class st_SparseHolder {
public:
    st_SparseHolder() = default;
    st_SparseHolder(const st_SparseHolder&) = delete;
    st_SparseHolder& operator=(const st_SparseHolder&) = delete;
    ~st_SparseHolder()
    {
        if (m.index != nullptr)
            hxSMtxFree(&m);
    }
    HX_SMTX m{0, nullptr, nullptr};
};

// Unknowns beyond which the dense Gauss solve is not tried.
constexpr int32_t kFittingDenseLimit = 2500;
// Entries below this are dropped from sparse sums and products.
constexpr double kFittingDrop = 1e-15;

#endif
