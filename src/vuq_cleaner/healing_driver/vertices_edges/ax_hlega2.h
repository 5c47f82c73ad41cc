// Gaps between edges and their faces healed, in a body or in all loaded
// bodies: every face healed by the healer of its surface kind, then the
// seams of the closed cylinders, cones and spheres whose surfaces the
// healing changed moved again, and the edges the healing marked removable
// taken out with the faces they left without loops.
#ifndef AX_HLEGA2_H
#define AX_HLEGA2_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 the calculation tolerances; 11 the face healing; 12 the seam
// adjustment ended by an exception; 13 the clean-up of removable edges and
// empty faces; 99 an exception. The surface-modify callback is removed on
// every path; a failed seam test or adjustment of one surface is logged.
int ax_HealEdgeOnFaceInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model, each made current, error mode 0.
int ax_hlega2();

#endif
