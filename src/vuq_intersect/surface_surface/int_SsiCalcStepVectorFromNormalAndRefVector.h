// The direction in which an intersection curve of two surfaces leaves a
// point: the cross product of the two normals, turned to agree with a
// reference direction; the reference itself where the normals give none.
#ifndef INT_SSI_CALC_STEP_VECTOR_FROM_NORMAL_AND_REF_VECTOR_H
#define INT_SSI_CALC_STEP_VECTOR_FROM_NORMAL_AND_REF_VECTOR_H

// adTol: coincidence, underflow (normalisation), fitting. dAngle (radians):
// normals within it of each other, or of each other's opposite, count as
// parallel. *piStepDir: on entry 1 takes N0 x N1 (any other value N1 x N0);
// on return 1 when that product was kept, -1 when it was reversed to agree
// with adRef. adDir the unit direction; *pbTangent 1 when adDir is the
// normalised reference instead: the normals are parallel, or adRef lies
// more than 60 degrees off the product's line. iReserved must be 0. 0; 1 a
// null argument ("NULL pointer"); 11 the normals do not normalise; 12
// neither the product nor the reference gives a direction.
int int_SsiCalcStepVectorFromNormalAndRefVector(const double adTol[3], double dAngle, const double adN0[3],
                                                const double adN1[3], int* piStepDir, const double adRef[3],
                                                int iReserved, double adDir[3], int* pbTangent);

#endif
