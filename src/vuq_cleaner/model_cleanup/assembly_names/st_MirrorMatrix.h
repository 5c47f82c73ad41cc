// The mirror of the mirror-copying step, shared by both model forms: the
// reflection S in the plane y = 0 and the products with it.
#ifndef ST_MIRROR_MATRIX_H
#define ST_MIRROR_MATRIX_H

// S = diag(1, -1, 1, 1): a 4x4 matrix, row by row.
constexpr double ST_MIRROR_MATRIX[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// M x S negates the second column, S x M the second row (in place).
inline void st_MirrorFromRight(double adM[16])
{
    for (int r = 0; r < 4; ++r)
        adM[4 * r + 1] = -adM[4 * r + 1];
}
inline void st_MirrorFromLeft(double adM[16])
{
    for (int c = 0; c < 4; ++c)
        adM[4 + c] = -adM[4 + c];
}

#endif
