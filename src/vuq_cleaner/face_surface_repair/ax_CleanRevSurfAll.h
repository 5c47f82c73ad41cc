// Surfaces of revolution (and cones, and with switch 79 bit 4 tori) cleaned
// by switch 79 CLEAN_REVSRF: bit 0 recomputes untidy trimmed surfaces through
// the revolution cleaner, keeping points of their first face on the surface;
// bit 1 pulls profile ends just short of the axis onto it.
#ifndef AX_CLEANREVSURFALL_H
#define AX_CLEANREVSURFALL_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 a null body; 2 the trimmed-surface pass; 3 the face pass (recorded).
// Failing elements are logged and passed over.
int ax_CleanRevSurfInBody(AX_ELEMENT* pzBody);
int ax_CleanRevolutionSurfAll();

#endif
