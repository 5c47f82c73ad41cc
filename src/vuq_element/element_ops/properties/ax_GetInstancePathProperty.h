// Reading the legacy properties of an instance path.
#ifndef AX_GET_INSTANCE_PATH_PROPERTY_H
#define AX_GET_INSTANCE_PATH_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

// The longest value ax_GetInstancePathProperty copies; its buffer holds
// one more for the terminating zero.
enum : int { AX_INSTANCE_PATH_VALUE_LENGTH = 256 };

// As ax_GetAttributeAllProperty.
int ax_GetInstancePathAllProperty(AX_ELEMENT* pzPath, int* pnCount, char*** pppName, char*** pppValue);
// The first property of the name: *pbFound 1, and its value, cut to 256
// characters and to nValue - 1 bytes, with a terminating zero into acValue
// when a buffer of nValue > 0 bytes is given. 0; 1 null found ("NULL
// output"); 11 the properties.
int ax_GetInstancePathProperty(AX_ELEMENT* pzPath, const char* acName, int* pbFound, char* acValue, int nValue);

#endif
