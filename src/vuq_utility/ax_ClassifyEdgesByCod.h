// Grouping of edges whose end points coincide pairwise, in either direction.
#ifndef AX_CLASSIFY_EDGES_BY_COD_H
#define AX_CLASSIFY_EDGES_BY_COD_H

// adPoints: 2 nCount points of three doubles, the start and end of each
// edge in turn. aiGroups (nCount entries, zeroed by the caller) gets group
// numbers 1, 2, ... for edges that share both end points (within dTol) with
// another edge; *pnGroup the number of groups; aiOrder (optional, nCount
// entries) the edge indexes sorted by their pairs of point groups.
// 0, or 1 null argument, 11 and 21 no memory, 12 point grouping failed.
int ax_ClassifyEdgesByCod(double dTol, int nCount, const double* adPoints, int* aiGroups, int* pnGroup,
                          int* aiOrder);

#endif
