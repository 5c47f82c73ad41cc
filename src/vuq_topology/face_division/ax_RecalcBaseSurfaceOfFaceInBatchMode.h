// The base surface of a face recalculated as a rectangular surface fitted to
// the face in the given mode (0, 1, 3, 4); *pbDone 1 when it was replaced.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself, outputs cleared, so that callers log and go on.
#ifndef AX_RECALCBASESURFACEOFFACEINBATCHMODE_H
#define AX_RECALCBASESURFACEOFFACEINBATCHMODE_H

#include "hdr/ax_ElementRecord.h"

int ax_RecalcBaseSurfaceOfFaceInBatchMode(const double adTol[3], AX_ELEMENT* pzFace, int iMode, int iOption,
                                          int* pbDone);

#endif
