// The side of seam UV curves: on a surface closed in a direction the seam
// is one line in space but two in the parameter plane (the start and the
// end parameter of that direction). A UV curve flagged as a seam (5 in v,
// 6 in u) is put onto the line its loop comes from, exactly, and gets that
// side's flag (11/12 v start/end, 13/14 u start/end).
#ifndef AX_MAINTAIN_UV_OF_SEAM_H
#define AX_MAINTAIN_UV_OF_SEAM_H

#include "hdr/ax_ElementRecord.h"

// Every UV curve of the loop with flag 5 or 6. The side comes from the
// nearest UV curve before it in the loop with another flag (or, after a
// degenerate predecessor, from the ones after it): the end of that curve
// facing this one lies near the start or the end line (within the band
// that the gap tolerance covers on the surface). Without such a
// reference the curve's own control points must all lie near one seam
// line; the side then follows the other use of its edge on the face, or
// the loop's direction. A curve not on the seam, or on a surface no longer
// closed that way, gets flag 0. Rebuilt 2D curves get iStatus. 0, or the
// first failing step's code: 1 null loop; 2 the walk; 3 a UV curve's data;
// 4 tolerances or surface; 5 "cannot determine"; 6 "internal logic error";
// 7 "zero or negative weight"; 8 storing; 21 "internal error".
int ax_MaintainUVOfSeam(AX_ELEMENT* pzLoop, int iStatus);

#endif
