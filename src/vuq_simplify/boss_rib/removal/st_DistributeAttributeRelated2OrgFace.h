// The boss and rib attributes that name the old face through the new
// face's neighbours are handed over to the new face. 0; 99.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_DISTRIBUTE_ATTRIBUTE_RELATED2_ORG_FACE_H
#define ST_DISTRIBUTE_ATTRIBUTE_RELATED2_ORG_FACE_H

#include "hdr/ax_ElementRecord.h"

int st_DistributeAttributeRelated2OrgFace(AX_ELEMENT* pzOldFace, AX_ELEMENT* pzNewFace);

#endif
