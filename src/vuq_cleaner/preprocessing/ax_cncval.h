// Connection of tangent curves: at each vertex of a body where exactly two
// edges meet and continue each other, the two become one edge, whose curve
// is then tidied. Coincident vertices within each face are merged first.
#ifndef AX_CNCVAL_H
#define AX_CNCVAL_H

#include "hdr/ax_ElementRecord.h"

// Modes as the joining reads them: 1 to 4 the tangent connection (the
// full-circle flag 0; 1 and 3 leave two edges unjoined whose other ends
// meet in one vertex; 3 and 4 judge the faces' boundaries strictly), 9
// nothing joined, 0 with the full-circle flag 1 the two half circles
// without uv-curves of one circle; every other combination is refused at
// each vertex with "Invalid flag". Free-edge flag 1: an edge with exactly
// one uv-curve is never joined. The curvature check of the joining is on
// unless QRV_SKIP_CURVATURE_CHECK_IN_CONNECT_TAN_CRV is 1. The body becomes
// the current body. 0; 11 the vertex merging in the faces; 12 the largest
// edge id; 13 the walk over the vertices; 14 the walk over the new edges.
// A vertex or edge that fails is logged and the walk goes on; joins made
// before a failure stay.
int ax_ConnectTangentCrvInBody2(AX_ELEMENT* pzBody, int iMode, int bFullCircle, int bFreeEdge);
// ax_ConnectTangentCrvInBody2(body, mode, 0, free-edge flag) for every
// loaded body of the current model; the walk's result.
int ax_ConnectTangentCrvAll2(int iMode, int bFreeEdge);

// The fixed forms.
int ax_ConnectEdgesForFullCircleInBody(AX_ELEMENT* pzBody);  // mode 0, full circle, free edges kept
int ax_ConnectTangentCrvInBody(AX_ELEMENT* pzBody, int iMode); // full circle 0, free edges kept
int ax_ConnectTangentCrvAll(int iMode);                        // free edges kept
int ax_ConnectTangentCrvAllDefault();                          // mode 1

#endif
