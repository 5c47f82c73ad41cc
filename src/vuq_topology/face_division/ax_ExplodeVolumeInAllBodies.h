// One volume per shell in every body of the current model.
#ifndef AX_EXPLODEVOLUMEINALLBODIES_H
#define AX_EXPLODEVOLUMEINALLBODIES_H

// 0; 1 when the walk over the bodies failed (pushed with erPush).
int ax_ExplodeVolumeInAllBodies();

#endif
