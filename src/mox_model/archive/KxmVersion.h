// Identity of the object-model library and the schema its classes are
// written with.
#ifndef KXM_VERSION_H
#define KXM_VERSION_H

#include <cstdint>
#include <map>
#include <string>

namespace mox {

// Library name -> version of the library that wrote an archive.
using KxmLibInfoTable = std::map<std::string, int32_t>;

const char* MogGetLibraryName();
int32_t MogGetLibraryVersion();
uint32_t MogGetCurrentSchema();

// Schema of the object-model classes in an archive with this table; throws
// when the table has no "MOX" entry.
uint32_t MogGetSchemaFromLibInfoTable(const KxmLibInfoTable& zLibInfoTable);

} // namespace mox

#endif
