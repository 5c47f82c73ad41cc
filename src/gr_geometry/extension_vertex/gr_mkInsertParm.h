// One parameter put into an ascending parameter list.
#ifndef GR_MK_INSERT_PARM_H
#define GR_MK_INSERT_PARM_H

// adParam holds n ascending values and room for one more: t goes after the
// last value not greater than it (first when all are greater).
void gr_mkInsertParm(int n, double t, double* adParam);

#endif
