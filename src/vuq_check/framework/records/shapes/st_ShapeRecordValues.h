// Value steps of the narrow-surface record (check 139), whose second text
// takes its form from the first: a direction code (1 narrow in U, 2 in V,
// 3 both), then the width in U, in V, or both.
#ifndef ST_SHAPE_RECORD_VALUES_H
#define ST_SHAPE_RECORD_VALUES_H

#include "vuq_check/framework/records/codec/st_ErrorRecordCodec.h"

// The value phase over the reader's texts, failures pushed under the
// reader's name: 31 the data length; 32 "Data length must be 2"; 33 a
// text; 34 "Invalid flag". The flags are handed out with the widths whose
// outputs are given (code 3: only when both are); nothing on a failure.
int st_ReadSurfaceSmallValues(CkRecordReader& zReader, int* pbNarrowU, int* pbNarrowV, double* pdWidthU,
                              double* pdWidthV);

#endif
