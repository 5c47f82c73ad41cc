// Faces grouped by the common axis of their surfaces.
#ifndef SP_CLASSIFY_FACES_BY_CONCENTRIC_SURFACE_H
#define SP_CLASSIFY_FACES_BY_CONCENTRIC_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// Groups the cylinder and cone faces (with bWithTorus also torus faces)
// whose axes coincide within dDistTol and dAngleTol degrees, in order of
// creation. Outputs (ax_calloc, the caller's; each may be null and is then
// not handed out): the number of faces per group, each group's faces (an
// array of face arrays), a point on each group's axis and its direction (3
// doubles per group), and the faces without an axis (both of their outputs
// given). 0; 99 after an error record ("piNumGroup != 0" for a null count).
int sp_ClassifyFacesByConcentricSurface(const double adTol[3], double dDistTol, double dAngleTol, int nFace,
                                        AX_ELEMENT* const* apzFace, int bWithTorus, int* piNumGroup,
                                        int** ppnGroupFace, AX_ELEMENT**** ppapzGroupFace, double** ppdAxisPoint,
                                        double** ppdAxisDir, int* pnOtherFace, AX_ELEMENT*** ppzOtherFace);

#endif
