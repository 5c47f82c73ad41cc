// The process-wide current body and the body accessors that the list layer
// needs. The current body stays until the next successful ax_SetCurrentBody;
// kernel clearing does not reset it.
#ifndef AX_CURRENT_BODY_H
#define AX_CURRENT_BODY_H

#include "hdr/ax_ElementRecord.h"

namespace mox {
class KxmCompRep;
}

// Called with the new current body; a non-zero answer is reported and
// otherwise ignored.
typedef int (*AX_BODY_CALLBACK)(_AX_BODY* pzBody);

// Its id goes to *ax_GetCurrentBodyIdPtr(). 1 (not logged, nothing changed)
// for a null body; 99 on an exception; 0.
int ax_SetCurrentBody(_AX_BODY* pzBody);
// 1 (not logged, *ppzBody unchanged) when there is none.
int ax_GetCurrentBody(_AX_BODY** ppzBody);
// No current body, its id -1: kernel initialisation and clearing, so that no
// body record outlives its model as the current body.
void ax_ClearCurrentBodyForVuqInternalUse();
// Null removes the callback.
void ax_SetCallBackForBody(AX_BODY_CALLBACK pfCallback);

// 0, 1 or 2 (see _AX_BODY::iLoadF); 1 null body, 2 null flag.
int ax_GetBodyLoadF(_AX_BODY* pzBody, int* piLoadF);
// The name of the body's object-model body: *piLength (when given) its
// length in bytes, copied into acBuffer (when given with nBuffer non-zero)
// as far as whole characters fit; an empty text without a name. 1 null body,
// 99 when the body has no object-model body or the copy fails.
int ax_GetBodyName2(_AX_BODY* pzBody, int nBuffer, int* piLength, char* acBuffer);
// ax_GetBodyName2 into a buffer of 80 bytes; 99 for null arguments.
int ax_GetBodyName(_AX_BODY* pzBody, char* acBuffer);
// The comp rep paired with the body, as a counted reference; a deleted one
// is unpaired and null returned. 99 for null arguments and for a handle
// that is no body record.
int ax_GetBodyQox3CompRep(_AX_BODY* pzBody, mox::KxmSmartPtr<mox::KxmCompRep>* ppzRep);

#endif
