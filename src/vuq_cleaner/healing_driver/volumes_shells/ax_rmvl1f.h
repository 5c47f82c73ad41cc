// Volumes of one face suppressed, in a body or in all loaded bodies: the
// volume goes, its face stays in the body (and in the volume's groups).
#ifndef AX_RMVL1F_H
#define AX_RMVL1F_H

#include "hdr/ax_ElementRecord.h"

// One volume. 0 (also when it is kept: an original volume, not one shell
// or not one face use); 1 the shells; 2 the face uses; 3 deleting; 11 its
// groups; 21 the first face use; 22 its face; 23 the face's id; 31 the
// face could not join a group, also when its body cannot be made current
// (the volume is kept).
int st_RemoveVolWith1Face(AX_ELEMENT* pzVolume);
// Every volume of the body over a snapshot; failing volumes are logged and
// passed over. The walk's code.
int ax_RemoveVolWith1FaceInBody(AX_ELEMENT* pzBody);
int ax_rmvl1f();

#endif
