// The primary axis of a vector.
#ifndef ST_GET_PRIMARY_DIRECTION_OF_VECTOR_H
#define ST_GET_PRIMARY_DIRECTION_OF_VECTOR_H

// 0, 1 or 2: the axis of the largest absolute component, the lower axis on
// a tie.
int st_GetPrimaryDirectionOfVector(const double adVector[3]);

#endif
