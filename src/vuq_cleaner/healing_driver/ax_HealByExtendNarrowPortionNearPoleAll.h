// Gap healing by extending narrow portions near poles; bNoTrim: switch TRIM_SURFACE is 0.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_HEAL_BY_EXTEND_NARROW_PORTION_NEAR_POLE_ALL_H
#define AX_HEAL_BY_EXTEND_NARROW_PORTION_NEAR_POLE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_HealByExtendNarrowPortionNearPoleInBody(AX_ELEMENT* pzBody, int bNoTrim);
int ax_HealByExtendNarrowPortionNearPoleAll(int bNoTrim);

#endif
