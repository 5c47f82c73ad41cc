// The attribute map conversion: the attribute map file renames component
// attributes. Each entry is three lines: a section line "[SS]", "[SU]",
// "[US]" or "[UU]" (source kind, target kind; S a system attribute named by
// its part-property name such as "PART_NAME", U a user attribute key), the
// source key line and the target key line. Other lines between entries are
// skipped; lines of 1024 bytes or more are skipped with a warning and drop
// the entry they fall in. For every component each entry's value moves from
// its source key to its target key.
#ifndef Q3_CONVERT_ATTRIBUTE_MAP_H
#define Q3_CONVERT_ATTRIBUTE_MAP_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/processing/KfiAttributeDataHolder.h"

#include <string>

class KfiAttributeConverter;
class KfiAttributeEditErrorHandlerBase;

// Reads the map file into creation rules (one per complete entry, refused
// by the converter when its target was taken already) and one deletion rule
// of the sources of the accepted entries, added last. 0; 99 after a logged
// failure (no map set, a file that cannot be opened or read: the rules
// added so far stay, no deletion rule is added).
int st_MakeAttributeEditRuleFromMappingFile(KfiAttributeConverter* pzConverter,
                                            KfiAttributeEditErrorHandlerBase* pzError);

// The whole current model: the map's rules over every component, then the
// system and the user attributes of every body. 0; 1 the map file could
// not be read (nothing converted, logged); 99.
int q3_ConvertAttributeMap();
// The per-owner conversions of the body. 0; 99.
int q3_ConvertBodyAttributeMap(AX_ELEMENT* pzBody);
// q3_ConvertBodyAttributeMap for every loaded body: the walk's result.
int q3_ConvertAllBodyAttributeMap();
// The map's rules over every component only. 0; 1 as above; 99.
int q3_ConvertModelAttributeMap();
// Copies, in every component, the value of the source key into the target
// key (a component without the source gets an empty value, which with
// bKeepTargetIfBlank does not replace an existing target); the source
// stays. Equal keys: nothing, 0. 0; 99.
int ax_ReplaceAttributeInModel(const attr_edit::AttributeKey& zSource, const attr_edit::AttributeKey& zTarget,
                               bool bKeepTargetIfBlank);
// The property key of the configuration row of the system attribute name;
// false when no row has it. Null arguments fail "acSysAttrKey" and
// "pstrSysPropKey".
bool ax_ConvertSystemAttributeKeyToOwnerPropertyKey(const char* acSysAttrKey, std::string* pstrSysPropKey);

#endif
