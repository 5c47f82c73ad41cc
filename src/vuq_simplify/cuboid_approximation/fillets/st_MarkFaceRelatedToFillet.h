// The mark of a face that the cuboid approximation treats with a fillet.
#ifndef ST_MARK_FACE_RELATED_TO_FILLET_H
#define ST_MARK_FACE_RELATED_TO_FILLET_H

#include "hdr/ax_ElementRecord.h"

struct SP_APPROXIMATE_CUBOID_OPTION;

inline constexpr const char* ST_KEY_FILLET_RELATED_FACE = "$CA_FilletRelatedFace";
// Values of the mark.
enum : int { ST_FILLET_RELATED_FACE = 1, ST_FILLET_RELATED_CORNER = 2 };

// Sets the face's "$CA_FilletRelatedFace" to the value; a fillet face (1)
// is then kept from being taken for a fillet corner when its shape is a
// plain strip (st_MarkDividedFilletAsNonFilletCorner, whose failure is not
// reported). 0; 99 (a null or non-face handle, logged).
int st_MarkFaceRelatedToFillet(const SP_APPROXIMATE_CUBOID_OPTION* pzOpt, AX_ELEMENT* pzFace, int iValue);

#endif
