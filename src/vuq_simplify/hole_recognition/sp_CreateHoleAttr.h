// A round-hole attribute (type 504) on the faces of one circular hole.
#ifndef SP_CREATE_HOLE_ATTR_H
#define SP_CREATE_HOLE_ATTR_H

#include "hdr/ax_ElementRecord.h"

// Created under the faces' common body with the next attribute id, every
// face attached, diameters {smallest, largest} and the axis end points T0,
// T1 written (not the hole type); *ppzHole (may be null) the attribute.
// 1 the body look-up failed; 2 no faces, a null array, no common body
// ("Given elements are not in a common body") or no id; 3 creation; 5 an
// attach failed (a face already attached is no failure). A failed creation
// leaves no attribute behind.
int sp_CreateHoleAttr(int nFace, AX_ELEMENT* const* apzFace, const double adDiameter[2], const double adTerminal[6],
                      AX_ELEMENT** ppzHole);

#endif
