// Temporary parts of the current model: a part component kept under a root
// key among the model's temporary components, so that neither the top
// occurrence trees nor the writers of the model see it.
#ifndef Q3_CREATE_TEMPORARY_BODY_H
#define Q3_CREATE_TEMPORARY_BODY_H

#include "hdr/ax_ElementRecord.h"

// A part component under the key with one B-rep comp rep, whose new empty
// body (id above the largest) is *ppzPart; the current body is left as it
// was. 0; 1 a null argument or an empty key; 2 the key is in use; 99 a
// failed step (nothing is left under the key then).
int q3_CreateTemporaryBody(const char* acRootKey, _AX_BODY** ppzPart);
// Deletes the components under the key with everything in their parts; a
// current body among them is reset first (no body is current then). An
// unknown key is no failure. 0; 1 a null key; 99 a failed step.
int q3_DeleteTemporaryComponent(const char* acRootKey);

#endif
