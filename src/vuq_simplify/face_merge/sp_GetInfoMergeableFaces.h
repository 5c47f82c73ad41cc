// The reading of a mergeable-faces attribute lives with the attribute's
// other functions.
#ifndef SP_GET_INFO_MERGEABLE_FACES_H
#define SP_GET_INFO_MERGEABLE_FACES_H

#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"

#endif
