/*
 * Defines the defaulted destructor of KelCompRepReader outside its header.
 */
#include "vuq_qox3/KelCompRepReader.h"

namespace mox {

KelCompRepReader::~KelCompRepReader() = default;

} // namespace mox
