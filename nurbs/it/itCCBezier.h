// Bezier pieces of a curve for the curve-curve subdivision searches: each
// knot span as its own control polygon (homogeneous points), halved by de
// Casteljau on the stack instead of splitting NW_CURVE records.
#ifndef IT_CC_BEZIER_H
#define IT_CC_BEZIER_H

#include "nurbs/zb/zb_types.h"

#include <vector>

namespace itcc {

struct Piece {
    int32_t ord = 0;
    double t0 = 0.0;  // parameter range on the curve it came from
    double t1 = 0.0;
    double pw[ZB_MAXORD][4];  // x w, y w, z w, w
};

// One piece per knot span of positive width. False (and nothing handed out)
// when the curve is not clamped at both ends, has bad counts or a weight
// that is not positive: the pieces' polygons would not enclose the curve.
bool SplitIntoPieces(const NW_CURVE* pz, std::vector<Piece>* pv);

// The two halves at the middle of the piece's range.
void Halve(const Piece& z, Piece* pzLo, Piece* pzHi);

// Cartesian control point k.
void Point(const Piece& z, int32_t k, double adOut[3]);

// Box of the first nDim Cartesian coordinates of the control polygon.
void PolygonBox(const Piece& z, int32_t nDim, double adLo[3], double adHi[3]);

} // namespace itcc

#endif
