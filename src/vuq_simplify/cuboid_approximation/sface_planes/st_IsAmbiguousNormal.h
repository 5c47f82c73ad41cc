// Whether a normal leans too far from its primary axis to be classed by it.
#ifndef ST_IS_AMBIGUOUS_NORMAL_H
#define ST_IS_AMBIGUOUS_NORMAL_H

// True when the largest absolute component is below model tolerance 1, or
// when another component is more than tan(42.5 degrees) times the largest
// (within 2.5 degrees of a diagonal between two axes). False after a
// failure, such as a tolerance that cannot be read (logged).
bool st_IsAmbiguousNormal(const double adNormal[3]);

#endif
