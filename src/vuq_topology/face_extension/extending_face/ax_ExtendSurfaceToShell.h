// Extension of a face's surface until it reaches a shell. Not built yet:
// the call refuses and the surface stays as it is.
#ifndef AX_EXTEND_SURFACE_TO_SHELL_H
#define AX_EXTEND_SURFACE_TO_SHELL_H

#include "hdr/ax_ElementRecord.h"

// apzEdge: edges of the face out of which a one-sided extension grows;
// apzShellFace: the faces to reach. AX_RC_NOT_AVAILABLE (pushed); 1 a null
// face.
int ax_ExtendSurfaceToShell(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge, int nShellFace,
                            AX_ELEMENT* const* apzShellFace, double dLength, int bAllDirection, int iExtendMode,
                            int bRetrim);

// The length by which the face's surface must grow, out of its edges
// apzEdge, to reach the UV curves apzUvc of other faces. Not built yet:
// AX_RC_NOT_AVAILABLE (pushed), *pdLength -1; 1 a null face or output.
int ax_GetExtendSurfaceLengthToUvcs(AX_ELEMENT* pzFace, int nEdge, AX_ELEMENT* const* apzEdge, int nUvc,
                                    AX_ELEMENT* const* apzUvc, double* pdLength);

#endif
