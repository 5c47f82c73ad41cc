// Face uses of a volume turned to one direction: a use against the wanted
// direction gets its face's trimmed surface reversed (the face first given
// a trimmed surface of its own when it shares one), so the geometry the
// shell encloses stays as it was. Switch 55 CHANGE_FACE_DIR chooses the
// direction (units digit 1: +1, 2: -1) and the turn (tens digit, the turn
// type of ax_ReverseSurface).
#ifndef AX_ALIGN_FACE_DIR_ALL_H
#define AX_ALIGN_FACE_DIR_ALL_H

#include "hdr/ax_ElementRecord.h"

// One face use. 0 (also for a use without direction, warned "tface
// direction was not set", or without face or trimmed surface); 1 null
// wanted pointer; 2 wanted 0 ("invalid input"); 3 the use's direction; 11
// its face; 12 the trimmed surface; 21, 41 counting the trimmed surface's
// faces; 31 copying its geometry; 32 its ranges; 33 replacing the face's
// surface; 34 the new trimmed surface; 42 still shared; 43 the reversal.
int st_MaintainTFaceDirection(AX_ELEMENT* pzTFace, const int* piWanted);
// Every face use of every shell of the volume (failing uses and shells
// are logged and passed over); the walk's code.
int ax_ChangeFaceDirectionInVolume(int iWanted, AX_ELEMENT* pzVolume);
// Every volume of the body, direction and turn from switch 55; a volume
// refused ("Invalid value for CHANGE_FACE_DIR", 1) or failing (11) is
// logged and passed over. 1 null body.
int ax_AlignFaceDirInBody(AX_ELEMENT* pzBody);
int ax_AlignFaceDirAll();

#endif
