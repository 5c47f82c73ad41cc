// The format-3 separation by volume: every comp rep used by a part
// component gives its volumes (mode 3: all its directly held elements) new
// part components of their own, placed beside the source component
// wherever it is instanced (mode 2: under a new assembly named after it).
// Modes: 0 nothing; 1 rename a lone orphan volume's component; 2 a new
// assembly per source; 3 every child element; 4 names with an index; 5 the
// source's name. 0, or 99 when an exception stopped the step (logged).
#ifndef Q3_SEPARATE_BODY_FOR_VOLUME_ALL_H
#define Q3_SEPARATE_BODY_FOR_VOLUME_ALL_H

#include "hdr/ax_ElementRecord.h"

int q3_SeparateBodyForVolumeAll(int iMode, int iKeepAttribute, int iVolumePropertyToBody);
// With iCollectAll not 0 outside mode 3 a lone element counts as single
// whatever it is, and the other elements go with the first new component.
int q3_SeparateBodyForVolumeAll(int iMode, int iKeepAttribute, int iVolumePropertyToBody, int iCollectAll);

#endif
