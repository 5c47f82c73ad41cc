// A 3D displacement as parameter steps along the two tangents of a surface.
#ifndef NA_NF_UV_STEP_H
#define NA_NF_UV_STEP_H

extern "C" {

// (du, dv) with du Su + dv Sv the part of V in the tangent plane. -1 for
// parallel tangents, or for one vanishing tangent unless the flag for the
// other is set (the step then runs along that one); 1 when both vanish.
int nfUVStep2_2(const double adV[3], const double adSu[3], const double adSv[3], int iAllowVOnly, int iAllowUOnly,
                double* pdDu, double* pdDv);
int nfUVStep2(const double adV[3], const double adSu[3], const double adSv[3], double* pdDu, double* pdDv);
// As nfUVStep2 with both steps clamped to [-1, 1]; any failure is 11.
int nfUVStep(const double adV[3], const double adSu[3], const double adSv[3], double* pdDu, double* pdDv);

} // extern "C"

#endif
