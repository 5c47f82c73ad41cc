// Surfaces of revolution (forms 2 to 6) reversed so that their normal
// direction flag reads 1 (0 for the lemon part of a torus).
#ifndef AX_FIX_NORMAL_DIRECTION_OF_REVOLUTION_ALL_H
#define AX_FIX_NORMAL_DIRECTION_OF_REVOLUTION_ALL_H
#include "hdr/ax_ElementRecord.h"
// 0 (also for other forms and non-analytic surfaces); 1 null; 11
// tolerances; 12 geometry; 13 form; 14 analytic data; 21 normal flag; 22
// torus data; 23 lemon test; 25 reversal.
int st_FixNormalDirectionOfRevolution(AX_ELEMENT* pzTSur);
// An unloaded body is loaded for the walk and saved back afterwards. 0; 1
// null body; 2 load flag; 3 loading failed; 21 walk failed.
int ax_FixNormalDirectionOfRevolutionInBody(AX_ELEMENT* pzBody);
int ax_FixNormalDirectionOfRevolutionAll();
#endif
