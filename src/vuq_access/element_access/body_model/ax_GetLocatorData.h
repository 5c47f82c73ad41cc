// The locator attribute (type 35): record 0 the display values, record 1
// symbol type, locator type, sub type, reference and five flag characters.
#ifndef AX_GET_LOCATOR_DATA_H
#define AX_GET_LOCATOR_DATA_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// The flags O, S, K, C and F: 1 when the character is not '0'.
struct AX_LOCATOR_FLAGS {
    int32_t iO;
    int32_t iS;
    int32_t iK;
    int32_t iC;
    int32_t iF;
};

// Every output that is not null gets its field. 1 "NULL pointer", 2
// "ax_GetAttrType", 3 "Not Locator Type Attribute", 4 copy of record 0, 5
// fewer than four fields, 6 copy of record 1, 7 fewer than nine items
// ("sscanf read missing").
int ax_GetLocatorData(AX_ELEMENT* pzAttr, int* piSymbolType, int* piLocatorType, int* piSubType, int* piLayer,
                      int* piDisplay, int* piPick, int* piColor, int* piReference, AX_LOCATOR_FLAGS* pzFlags);

#endif
