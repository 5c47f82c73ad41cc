// Grouping of coincident points by their coordinates.
#ifndef AX_CLASSIFY_POINTS_BY_COD_H
#define AX_CLASSIFY_POINTS_BY_COD_H

// adPoints: nCount points of three doubles. aiGroups (nCount entries,
// zeroed by the caller) gets group numbers 1, 2, ... for points chained
// within dTol, coordinate by coordinate; points in no group keep 0.
// *pnGroup (optional) the number of groups; aiOrder (optional, nCount
// entries) the point indexes in the grouping's final order.
// 0, or 1 null argument, 11 no memory, 21 the grouping failed.
int ax_ClassifyPointsByCod(double dTol, int nCount, const double* adPoints, int* aiGroups, int* pnGroup,
                           int* aiOrder);

#endif
