// Working maps of one cuboid approximation run, handed between its steps.
#ifndef KSP_AC_DRIVER_DATA_H
#define KSP_AC_DRIVER_DATA_H

#include <cstdint>
#include <map>

// Face index to relation kind: 1 a fillet face, 2 a face with a related
// fillet-corner attribute.
using ST_FILLET_RELATION_MAP = std::map<int32_t, int>;
// S-face id to the kind the exclusion gave it; read by the trimmed-plane
// builder.
using ST_SFACE_EXCLUSION_MAP = std::map<int32_t, int>;

#endif
