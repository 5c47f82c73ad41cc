// Dividing a face that wraps round its closed surface into two faces at an
// iso-parameter line: in u when iDivideU is set, else in v when iDivideV
// is set, trying 0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9 of the
// surface's range in turn. With iTrim the base surface of each new face is
// trimmed to it afterwards (with margin when iMargin is set, and once more
// without when the margin leaves it closed).
//
// The face is replaced by the two new faces; the handle given is gone
// after a division. An attempt that fails leaves the face whole but keeps
// the edges it broke: the next fraction starts from that face, and a face
// that cannot be divided comes back with those extra edges.
#ifndef AX_DIVIDEFACEASCLOSEDSURFACE_H
#define AX_DIVIDEFACEASCLOSEDSURFACE_H

#include "hdr/ax_ElementRecord.h"

// *piDivided the division count (non-zero when divided); apzFace (may be
// null) the two faces. 0; 1 "Given face is not closed"; 2 "Given face is
// too illegal to divide by trusting uv curves" or "Given face cannot be
// divided."; the failing step's code otherwise.
int ax_DivideFaceAsClosedSurface(AX_ELEMENT* pzFace, int iMargin, int iTrim, int iDivideU, int iDivideV,
                                 int* piDivided, AX_ELEMENT* apzFace[2]);
// Divides in the directions in which the face's surface is closed.
int ax_DivideFaceWithClosedSurface(AX_ELEMENT* pzFace, int iMargin, int iTrim, int* piDivided,
                                   AX_ELEMENT* apzFace[2]);
// The same with trimming, with a margin unless switch 247
// NO_MARGIN_TO_DIVIDE_FACE is set.
int ax_devfac(AX_ELEMENT* pzFace, int* piDivided, AX_ELEMENT* apzFace[2]);

#endif
