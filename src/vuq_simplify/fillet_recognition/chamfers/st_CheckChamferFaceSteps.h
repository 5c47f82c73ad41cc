// Steps of the chamfer face check that have answers of their own (private
// to the chamfer recognition and its tests).
#ifndef ST_CHECK_CHAMFER_FACE_STEPS_H
#define ST_CHECK_CHAMFER_FACE_STEPS_H

#include <vector>

// Sorted insert of a sample value: not inserted when a neighbour in the
// table is strictly less than dTol away (an equal value never is).
// *pbAdded tells whether it went in.
void st_AddToParamTable(double dTol, std::vector<double>* pvTable, double dValue, int* pbAdded);

// The leg lengths of a chamfer of the width whose two sides meet it at
// the angles (radians, between the face normals): h = width / (cot a1 +
// cot a2), legs h / sin a1 and h / sin a2. 0; 21 a sine below dZero
// ("invalid angle between surfaces"); -1 a cotangent sum below dZero (the
// sample's convexity is then 0).
int st_ChamferLegLengths(double dZero, double dWidth, const double adAngle[2], double adLength[2]);

#endif
