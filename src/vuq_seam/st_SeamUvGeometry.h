// The 2D curves of the uv-curves of a traced loop, where they are known
// without computing: a seam edge runs along the iso-line at the start or
// end of the closed parameter (its side from the boundary flag), and an
// edge of the old face keeps its old 2D curve, moved by whole periods into
// the surface's range. A 2D curve whose ends do not meet the edge's ends on
// the surface is not given: the uv-curve step computes it.
#ifndef ST_SEAM_UV_GEOMETRY_H
#define ST_SEAM_UV_GEOMETRY_H

#include "vuq_seam/sm_SeamInfo.h"

// pzSeam for a seam edge's uv-curve, else pzOldUvc the uv-curve it
// follows. Nothing is given on any failure; never fails the trace.
void st_SetSeamUvGeometry(AX_ELEMENT* pzFace, AX_ELEMENT* pzUvc, const SM_SEAM_INFO* pzSeam, AX_ELEMENT* pzOldUvc);

#endif
