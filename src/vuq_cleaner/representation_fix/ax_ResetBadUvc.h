// Throwing away UV geometry that cannot be trusted, so that the UV
// computation builds it again: tests per UV curve chosen by flag bits.
#ifndef AX_RESET_BAD_UVC_H
#define AX_RESET_BAD_UVC_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

enum : int {
    AX_BAD_UVC_OUT_OF_RANGE = 0x01,
    AX_BAD_UVC_REMOVE_ALL = 0x02,
    AX_BAD_UVC_AGAINST_UV3D = 0x04,
    AX_BAD_UVC_AGAINST_3D = 0x08,
    AX_BAD_UVC_TERMINALS = 0x10,
    AX_BAD_UVC_TINY_SPANS = 0x20,
    AX_BAD_UVC_BAD_EDGES = 0x40,
    AX_BAD_UVC_UNUSED = 0x80,
    // The bits of the second form of the step.
    AX_BAD_UVC_SECOND_FORM = 0x3d,
};

// 0; 11 the bad-edge pass failed; 12 the UV-curve pass failed.
int st_ScanBody(AX_ELEMENT* pzBody, int iFlags);
int ax_ResetBadUvcAll(int iFlags);
// Per UV curve; lFlags the flags without 0x40 and 0x80.
int st_ResetBadUvc(AX_ELEMENT* pzUvc, int64_t lFlags);
// An edge curve replaced by the 3D image of the UV curve where that lies on
// the other face's surface and the edge's curve does not lie on this one.
int st_ResetBadEdge(AX_ELEMENT* pzUvc);
// 1 when the 2D curve's box leaves the surface's parameter range by more
// than dUvTol.
int st_CheckUvGeometryOutOfRange(double dUvTol, const NW_CURVE* pz2D, const NF_SURFACE* pzSurface, int* pbOut);

#endif
