// The axis along which a vector mostly points.
#ifndef ST_GET_PRIMARY_DIRECTION_OF_VECTOR_H
#define ST_GET_PRIMARY_DIRECTION_OF_VECTOR_H

// The index of the largest absolute component: y when |y| > |x| else x,
// then z when |z| is greater than that (the lower axis on a tie).
int st_GetPrimaryDirectionOfVector(const double adVec[3]);

#endif
