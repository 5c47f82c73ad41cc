// The detection around faces with regrouping lives with the rest of the
// detection of mergeable faces.
#ifndef SP_CHECK_ALL_MERGEABLE_FACE_AROUND_FACES_H
#define SP_CHECK_ALL_MERGEABLE_FACE_AROUND_FACES_H

#include "vuq_simplify/face_merge/sp_CheckMergeableFaces.h"

#endif
