// Code conversions between the NURBS library's numbering of curve and
// surface properties and the kernel interface's (the neutral-file records).
// Each takes the code and the output: 0 converted, 1 null output, 2 a code
// outside the member's table (output not written).
#ifndef AC_CNV_ZB_TO_AX_H
#define AC_CNV_ZB_TO_AX_H

// Curve type: 0, 2 and -1 to 1, 1 to 2, 3 to 6 kept. Records for 1 and 2.
int ac_CnvTypZBtoAX(int iCode, int* piOut);
// Surface type: 0, 9, -1 to 1; 1, 8 to 2; 2 to 4; 3 to 5; 4 to 3; 5 to 6;
// 6 to 7; 7 to 8. Records for 1 and 2.
int ac_CnvSrfTypZBtoAX(int iCode, int* piOut);
// Closed flag: 0, 1, 2, -1 kept. Records for 1 and 2 ("clsflg").
int ac_CnvClsZBtoAX(int iCode, int* piOut);
// Planar flag: 0, -1 to 0; 1 kept. A record for 2 only ("polflg").
int ac_CnvPlnZBtoAX(int iCode, int* piOut);
// Pole flag: 0 to 3 and -1 kept. Records for 1 and 2 ("polflg").
int ac_CnvPolZBtoAX(int iCode, int* piOut);
// Rational flag: 0 to 0; 1, -1 to 1. Records for 1 and 2 ("ratflg").
int ac_CnvRatZBtoAX(int iCode, int* piOut);
// Rotation direction: 0 to 1, 1 to 2, -1 kept; and back. No records.
int ac_CnvRotDirZBtoAX(int iCode, int* piOut);
int ac_CnvRotDirAXtoZB(int iCode, int* piOut);

#endif
