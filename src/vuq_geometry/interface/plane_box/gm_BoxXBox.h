// Whether two axis-aligned boxes overlap within a tolerance, and their
// common box.
#ifndef GM_BOX_X_BOX_H
#define GM_BOX_X_BOX_H

// Boxes: three minimum then three maximum coordinates. *piOverlap
// (optional): 1 overlap, 0 not. adCommon (optional) is written when they
// overlap. 0; 11 "Wrong input for the first box"; 12 "Wrong input for the
// second box"; 13 "Wrong input - tolerance must be non-negative".
int gm_BoxXBox(double dTol, const double adBox1[6], const double adBox2[6], int* piOverlap, double adCommon[6]);

#endif
