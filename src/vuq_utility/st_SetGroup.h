// The recursive step of grouping points by coordinates: points chained
// within a tolerance in x, then within each such set in y, then in z.
#ifndef ST_SET_GROUP_H
#define ST_SET_GROUP_H

// A point and its index in the caller's array.
typedef struct ST_GROUP_RECORD {
    const double* pdPoint; // x, y, z
    int iIndex;
} ST_GROUP_RECORD;

// Sorts the records by coordinate iAxis (0, 1, 2; ties by index) and cuts
// them into runs where each record lies within dTol of the one before. Runs
// of two or more are split again by the next axis; on axis 2 each becomes
// a group: ++*piCounter, written into aiGroups at the records' indexes.
// Entries of ungrouped points are not written. 0, or 1 null argument,
// 2 invalid sorting mode, 21 a deeper step failed.
int st_SetGroup(int iAxis, double dTol, int nCount, ST_GROUP_RECORD* azRecords, int* aiGroups, int* piCounter);

#endif
