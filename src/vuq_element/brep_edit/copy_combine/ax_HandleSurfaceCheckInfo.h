// The result of the surface self-intersection check kept on a trimmed
// surface, so that the check is not repeated: the integer property
// "$CheckedSelfIntSurf" of its object-model element holds the status the
// check stored; absent means not checked.
#ifndef AX_HANDLE_SURFACE_CHECK_INFO_H
#define AX_HANDLE_SURFACE_CHECK_INFO_H

#include "hdr/ax_ElementRecord.h"

// Each returns 0, or 99 for a null output, a null, wrong-kind or deleted
// trimmed surface ("pzTSur != 0") or another exception.

// *pbExist 1 and *peStatus the stored status when marked; 0 and 0 otherwise
// ("pbExist != 0", "peStatus != 0").
int ax_CheckedInfoOfSelfIntSurfaceIsMarked(AX_ELEMENT* pzTSur, int* pbExist, int* peStatus);
// A status other than 0 is stored; 0 removes the mark.
int ax_SetCheckedInfoOfSelfIntSurface(AX_ELEMENT* pzTSur, int eStatus);
int ax_RemoveCheckedInfoOfSelfIntSurface(AX_ELEMENT* pzTSur);

#endif
