// The overlap of two 2D boxes.
#ifndef ST_HX_BOX_INT_2_H
#define ST_HX_BOX_INT_2_H

// Boxes as (u lower, v lower, u upper, v upper). Writes the overlap box
// (larger lower bounds, smaller upper bounds); 0 when both of its extents
// are at least dMargin, -1 otherwise; 99 for a null box (logged).
int st_hxBoxInt2(double dMargin, const double aadBox0[4], const double aadBox1[4], double aadBoxInt[4]);

#endif
