// Thinning of a face's sampling candidates to k points spread evenly in 3D
// (the precise mode of face sampling). Private to face sampling.
#ifndef ST_REDUCE_SAMPLING_POINT2_H
#define ST_REDUCE_SAMPLING_POINT2_H

#include <array>
#include <vector>

namespace vuq_sampling {

using P3 = std::array<double, 3>;
using P2 = std::array<double, 2>;

// Writes k of the candidates (v3d[i] with vUv[i]) to ad3d (k x 3) and adUv
// (k x 2, may be null) in the order chosen: at most one per cubic cell
// first, then farthest-point choice, then a stride that wraps. 0; -1 fewer
// candidates than k, or fewer chosen ("unexpected status"); 99 an
// exception (no candidates or the two vectors differ: "Invalid number").
int st_ReduceSamplingPoint2(const double adTol[3], int k, const std::vector<P3>& v3d, const std::vector<P2>& vUv,
                            double* ad3d, double* adUv);

} // namespace vuq_sampling

#endif
