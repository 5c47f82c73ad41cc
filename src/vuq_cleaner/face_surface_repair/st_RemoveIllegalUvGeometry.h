// UV curves whose 2D geometry has a vanishing knot span lose that geometry.
#ifndef ST_REMOVE_ILLEGAL_UV_GEOMETRY_H
#define ST_REMOVE_ILLEGAL_UV_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The smallest difference of consecutive distinct knot values (read with
// the zero tolerance). 0; 1 null input; 2 the zero tolerance; 3 the knots;
// 4 "illegal curve" for fewer than two distinct values.
int st_CalcMinKnotSpanOfUvc(const NW_CURVE* pz2D, double* pdSpan);
// lThreshold: the address of a double. The 2D geometry is removed when its
// smallest span is below the threshold. 0; -100 for a UV curve whose edge
// or face is marked forbid-change (left alone); 1 null data; 10 the mark
// cannot be read; 15 the geometry; 16 the span; 17 the removal.
int st_RemoveOneIllegalUvGeometry(AX_ELEMENT* pzUvc, int64_t lThreshold);
// Every UV curve of every loop of the face (error mode 0). 0; 1 null data;
// 11 the walk.
int st_RemoveIllegalUvGeometryInFace(AX_ELEMENT* pzFace, int64_t lThreshold);

#endif
