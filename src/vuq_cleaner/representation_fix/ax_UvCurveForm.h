// The form of UV curves' 2D curves: Bezier form, and a highest order kept.
#ifndef AX_UV_CURVE_FORM_H
#define AX_UV_CURVE_FORM_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// Rational flags of the body's UV curves recalculated first (11), then every
// UV curve's 2D curve that is not a cubic Bezier curve already is brought
// into Bezier form (12 when the walk fails).
int ax_CnvUvCrvIntoBezierAll();
int ax_CnvUvCrvIntoBezierInBody(AX_ELEMENT* pzBody);
// 11, 12 reads, 21, 22 copy and knots, 31 to 33 the attachment.
int st_CnvUvCrvIntoBezier(AX_ELEMENT* pzUvc);

// UV curves whose 2D curve has an order above iMaxOrder lose their 2D
// geometry. 1 "iMaxOrder is too small." below 4; 10 the walk failed.
int ax_RemoveHighOrderUvcAll(int iMaxOrder);
int ax_RemoveHighOrderUvcInBody(AX_ELEMENT* pzBody, int iMaxOrder);
// lMaxOrder: the highest order kept. 1 the 2D geometry query, 2 the order
// query or the removal.
int st_RemoveHighOrderUvc(AX_ELEMENT* pzUvc, int64_t lMaxOrder);

#endif
