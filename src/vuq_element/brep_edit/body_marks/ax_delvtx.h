// Deleting points, vertices and curves. A vertex goes only when no edge end
// uses it: first the attributes that depend on it and the element
// references to it, then its entry in the body's id table and list, its
// point, and the vertex itself.
#ifndef AX_DELVTX_H
#define AX_DELVTX_H

#include "hdr/ax_ElementRecord.h"

// *ppzPoint null afterwards; a null handle is nothing to do. 1 null address
// ("NULL input"); 2 a handle of no live point; 99.
int ax_delpnt(AX_ELEMENT** ppzPoint);
// *ppzVertex null afterwards. 1 "Vertex is not isolated" (nothing changes),
// or a null address or handle of no live vertex ("NULL pointer"); the code
// of the body look-up, of the dependent attributes, of the body's list or of
// ax_delpnt; 99.
int ax_delvtx(AX_ELEMENT** ppzVertex);
// The curve's NURBS record is freed and the curve element deleted; *ppzCurve
// null afterwards. 1 null address or handle of no live curve; 99.
int ax_delcrv(AX_ELEMENT** ppzCurve);

#endif
