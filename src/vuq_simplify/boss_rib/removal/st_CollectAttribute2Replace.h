// The attributes of face A's features that name face B and so must follow B
// when B is replaced: bosses of A (A not planar) that list B; ribs of A
// whose spine holds B but not A; general steps with A among their walls;
// grooves with A among their walls and B among their bottoms. Added to
// *psetAttr. 0; 99 (logged).
#ifndef ST_COLLECT_ATTRIBUTE_2_REPLACE_H
#define ST_COLLECT_ATTRIBUTE_2_REPLACE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

int st_CollectAttribute2Replace(AX_ELEMENT* pzFaceA, AX_ELEMENT* pzFaceB, st_ElementIdSet* psetAttr);

#endif
