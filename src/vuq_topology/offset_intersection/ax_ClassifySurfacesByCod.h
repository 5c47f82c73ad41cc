// Grouping of elements described by four points (surfaces by their corner
// points) whose points coincide, in any order.
#ifndef AX_CLASSIFY_SURFACES_BY_COD_H
#define AX_CLASSIFY_SURFACES_BY_COD_H

// adPoints: four points of three doubles per element, element after
// element. Elements whose four points coincide within dTol with the four of
// another element, in any order, share a group: aiGroups (nCount entries)
// gets the group numbers 1, 2, ... of the grouped elements and is not
// written for the others; *pnGroup the number of groups. aiOrder (nCount
// entries, may be null) gets the element indices sorted by their points'
// classes, equal elements in index order.
// 0; 1 "NULL pointer"; 11, 21 "ax_calloc"; 12 the point grouping failed.
// Failures go on the NURBS error stack.
int ax_ClassifySurfacesByCod(double dTol, int nCount, const double* adPoints, int* aiGroups, int* pnGroup,
                             int* aiOrder);
int ax_ClassifySurfacesByCod(double dTol, int nCount, const double* adPoints, int* aiGroups, int* pnGroup);

#endif
