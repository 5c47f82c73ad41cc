// Property keys and kinds of the round-hole attribute (type 504).
#ifndef ST_ROUND_HOLE_KEYS_H
#define ST_ROUND_HOLE_KEYS_H

namespace sphole {

inline constexpr const char* KEY_DIAMETER[2] = {"$RoundHoleDiameter0", "$RoundHoleDiameter1"};
inline constexpr const char* KEY_TERMINAL[2] = {"$RoundHoleTerminal0", "$RoundHoleTerminal1"};
inline constexpr const char* KEY_HOLE_TYPE = "$HoleType";
// Property type word of a point (major type 4).
inline constexpr unsigned PROPTYPE_POINT = 0x10004u;

} // namespace sphole

#endif
