// Adding a legacy property to an instance path.
#ifndef AX_ADD_INSTANCE_PATH_PROPERTY_H
#define AX_ADD_INSTANCE_PATH_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 type not read; 2 not an instance path ("invalid type"); 3 adding.
int ax_AddInstancePathProperty(AX_ELEMENT* pzPath, const char* acName, const char* acValue);

#endif
