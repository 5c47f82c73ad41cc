// A 3D NURBS curve read once into plain arrays and evaluated with its first
// derivative, for the parameter-curve builders' dense checks: point and
// tangent at a parameter, and the distance of a point to the curve.
#ifndef UV_CURVE_EVAL_H
#define UV_CURVE_EVAL_H

#include "nurbs/zb/zb_types.h"

#include <vector>

namespace uvcv {

class CurveEval {
public:
    // False for a weight that is not positive or an empty range.
    bool Load(const NW_CURVE* pzCurve);
    double Start() const { return m_pdKnot[m_p]; }
    double End() const { return m_pdKnot[m_n]; }
    // iSide < 0 takes the span on the left of a knot (the left derivative).
    void Eval(double t, int iSide, double adX[3], double adD[3]) const;
    // Distance from the point to the curve over [Start, End]: the nearest of
    // nCoarse + 1 samples refined by Gauss-Newton steps.
    double Distance(const double adP[3], int nCoarse = 8) const;

private:
    int32_t m_p = 0, m_n = 0;
    const double* m_pdKnot = nullptr;
    std::vector<double> m_vdH;  // homogeneous poles, 4 each
};

} // namespace uvcv

#endif
