// The class of the face across the uv curve of a fillet face (codes 0 to
// 5), the edge's length and the face across.
// A least form until its own work is built: it refuses.
#ifndef SP_NEIGHBORISFILLET_H
#define SP_NEIGHBORISFILLET_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_NeighborIsFillet(const double adTol[3], AX_ELEMENT* pzFilletFace, AX_ELEMENT* pzUvc, int* piClass,
                        double* pdEdgeLength, AX_ELEMENT** ppzFaceAcross);

#endif
