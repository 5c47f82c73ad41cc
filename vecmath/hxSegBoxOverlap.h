// Whether a segment meets an axis-aligned box.
#ifndef HX_SEG_BOX_OVERLAP_H
#define HX_SEG_BOX_OVERLAP_H

extern "C" {

// adBox: minimum corner then maximum corner (x, y, z each), widened by dTol
// on every side. 1 when the segment from adP to adQ meets it, else 0
// (separating axes: the box axes and their cross products with the
// segment's direction).
int hxSegBoxOverlap(double dTol, const double adBox[6], const double adP[3], const double adQ[3]);

} // extern "C"

#endif
