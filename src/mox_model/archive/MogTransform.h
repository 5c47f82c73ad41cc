// Points and directions through a 4 x 4 matrix (16 doubles, row-major, the
// point taken as a column vector on the right) with guarded division.
#ifndef MOG_TRANSFORM_H
#define MOG_TRANSFORM_H

namespace mox {

// Divides by the transformed weight. A weight below dZeroTol (degenerate) is
// replaced by dZeroTol, or by dZeroTol times a coordinate when larger, so it
// gives a large finite point and a "Too small weight" warning on the error
// stack instead of an overflow. Tolerance 0 and weight 0 throw
// "dDivisor > 0.0".
void MogTransformCoord(double dZeroTol, const double* adXform, const double* adOldCoord, double* adNewCoord);

// Writes the unit direction and returns the length of the transformed one;
// throws "direction becomes 0-length" when that length is below dZeroTol
// (with dZeroTol 0 a zero result returns 0 and leaves adNewDir untouched).
double MogTransformDirection(double dZeroTol, const double* adXform, const double* adOldDir, double* adNewDir);

} // namespace mox

#endif
