// The axis-aligned min-max box of a plain array of points.
#ifndef GM_CALC_MM_BOX_FROM_POLYGON_H
#define GM_CALC_MM_BOX_FROM_POLYGON_H

// adPoints: nPoint x, y, z triples. adBox: minimum x, y, z, then maximum.
// 0; 1 null box or points ("NULL output pointer"); 2 no point ("no vertex").
int gm_CalcMMBoxFromPolygon(int nPoint, const double* adPoints, double adBox[6]);

#endif
