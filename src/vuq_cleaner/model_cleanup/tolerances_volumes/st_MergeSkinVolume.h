// Skin volumes gathered per structure feature group: the volumes of every
// skin feature (type 13) of a structure group (types 0, 1, 2, 3, 20) move,
// shell by shell, into one new volume with the group's name, display
// attributes and fill colour.
#ifndef ST_MERGE_SKIN_VOLUME_H
#define ST_MERGE_SKIN_VOLUME_H

#include "hdr/ax_ElementRecord.h"

// Mode 0 nothing; 1 every feature group of the body; 2 its top groups,
// descending through structure groups. A failing group is logged and the
// next taken. 0; 1 null body ("NULL Pointer"); 11, 12 reading the groups
// (mode 1, 2); 13 another mode ("invalid input (fMode)"); 21 a group's type.
int st_MergeSkinVolume(AX_ELEMENT* pzBody, int iMode);
// Every loaded body of the current model; the walk's code.
int ax_MergeSkinVolumeAll(int iMode);

#endif
