// The new faces of seam creation: traced from the seam infos, then the
// old face's untouched loops handed to the new faces that contain them.
#ifndef SM_CREATE_NEW_SEAM_FACE_VUQ_H
#define SM_CREATE_NEW_SEAM_FACE_VUQ_H

#include "vuq_seam/sm_SeamInfo.h"

// *pppzFace from ax_calloc (room for twice the seams; ax_free), handed out
// also after a failure of a later trace with the faces traced before it.
// 0; 1 null argument; 10 allocation; 20 next direction; 30 a trace; 40
// inner loops.
int sm_CreateNewSeamFaceVuq(const double adTol[3], AX_ELEMENT* pzFace, int iSavedForm, SM_SEAM_INFO_LIST* pzList,
                            int* pn, AX_ELEMENT*** pppzFace);

#endif
