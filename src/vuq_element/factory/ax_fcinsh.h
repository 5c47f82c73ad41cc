// The faces of a shell as signed face ids: the face's id times the
// direction of the shell's use of it (the plain id for a use without
// direction), in face-use order. The array comes from ax_calloc and is
// freed with ax_free; a null or all-ones (-1) array pointer asks for the
// count alone.
#ifndef AX_FCINSH_H
#define AX_FCINSH_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The shell by id in the current body. 1 "Invalid shell index"; else the
// code of ax_fcinsh2.
int ax_fcinsh(int iShellId, int* pnTFace, int32_t** ppiFaceIds);
// 0; 1 null shell or count ("NULL pointer"); 2 the face uses; 3 the
// allocation; 4 a face use's face; 5 a face's id; 6 a face use's direction.
int ax_fcinsh2(AX_ELEMENT* pzShell, int* pnTFace, int32_t** ppiFaceIds);

#endif
