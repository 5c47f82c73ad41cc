// The axis of a vector's least absolute component, ties to the lower axis.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself (0 while refused).
#ifndef ST_GET_WEEKEST_DIRECTION_OF_VECTOR_H
#define ST_GET_WEEKEST_DIRECTION_OF_VECTOR_H



int st_GetWeekestDirectionOfVector(const double adVec[3]);

#endif
