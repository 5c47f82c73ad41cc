// The part properties that the structure sections of the processing log
// write for an assembly or a body, as attribute pairs.
#ifndef ST_LOG_PART_PROPERTIES_H
#define ST_LOG_PART_PROPERTIES_H

#include "hdr/ax_ElementRecord.h"

#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<const char*, std::string>> ST_LOG_ATTRIBUTES;

// Appends partName, partNumber, nativeFilename, targetFilename and
// configName, each only when the element has it; one that cannot be read is
// reported and left out.
void st_AddPartProperties(AX_ELEMENT* pzElement, ST_LOG_ATTRIBUTES* pvecAttr);

// ax_LogOpenTag2 over the pairs.
int st_LogOpenTagWithAttributes(const char* acTag, const ST_LOG_ATTRIBUTES& vecAttr, int bClose);

#endif
