// Gap healing by extending narrow portions near poles: kind 2, level 1, the changed faces
// cleaned, then those with a gap mark fitted to their edges.
// bTrim: trim closed free-form surfaces at their seam first (the healing
// step passes 1 when switch TRIM_SURFACE is 0).
#ifndef AX_HEAL_BY_EXTEND_NARROW_PORTION_NEAR_POLE_ALL_H
#define AX_HEAL_BY_EXTEND_NARROW_PORTION_NEAR_POLE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByExtendNarrowPortionNearPoleInBody(AX_ELEMENT* pzBody, int bTrim);
int ax_HealByExtendNarrowPortionNearPoleAll(int bTrim);

#endif
