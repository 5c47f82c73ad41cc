// The axis of a vector's largest absolute component.
#ifndef ST_GET_PRIMARY_DIRECTION_OF_VECTOR_H
#define ST_GET_PRIMARY_DIRECTION_OF_VECTOR_H

// y when |y| > |x|, else x; then z when |z| is greater than that. Ties go
// to the lower axis.
int st_GetPrimaryDirectionOfVector(const double adVec[3]);

#endif
