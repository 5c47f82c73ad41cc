// Human-readable dump of NURBS records with everything hanging from them.
// Every line starts with " # " so that a dump can sit as comment lines in
// other text; nothing reads it back. Functions return 0 or a code after one
// error-stack entry.
#ifndef ZB_DUMP_H
#define ZB_DUMP_H

#include <cstdio>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Appends the dump to the file at the path; an empty (or null) path writes to
// standard output. 0; 1 the file cannot be opened; 2 the dump failed; 3 the
// dump did not reach the file (a write, the flush or the close failed). The
// surface entry nfDbgNbf answers the same codes.
int nwDbgNbs(const char* acPath, const NW_CURVE* pzCurve);
int nwDbNbFp(FILE* pFile, const NW_CURVE* pzCurve);
int nwDbgDBR(const NW_DEBOOR* pzDeBoor, FILE* pFile);
int nwDbgPlc(const NW_POLYCURVE* pzPoly, FILE* pFile);
int nwDbgMmb(const NW_MMBOX* pzBox, FILE* pFile);
// The geometry heading and the analytic-form block for the type.
int nwDbgCGm(const NW_CURVE* pzCurve, FILE* pFile, int iType);
int nwDbgLin(const NW_LINE* pzLine, FILE* pFile);
int nwDbgCir(const NW_CIRCLE* pzCircle, FILE* pFile);
int nwDbgEll(const NW_ELLIPSE* pzEllipse, FILE* pFile);
int nwDbgPar(const NW_PARABOLA* pzParabola, FILE* pFile);
int nwDbgHyp(const NW_HYPERBOLA* pzHyperbola, FILE* pFile);

// Surfaces in the same format; boundary and profile curves nest curve blocks.
int nfDbgNbf(const char* acPath, const NF_SURFACE* pzSurface);
int nfDbNbFp(FILE* pFile, const NF_SURFACE* pzSurface);
// The records hanging off a surface: 1 for no record, 2 for no file.
int nfDbgDBR(const NF_DEBOOR* pzDeBoor, FILE* pFile);
int nfDbgPlf(const NF_POLYSURFACE* pzPoly, FILE* pFile);
int nfDbgMmb(const NF_MMBOX* pzBox, FILE* pFile);
// The geometry heading and the form block for the type: 1 for no file, 2 to
// 10 when the form of type 1 to 9 cannot be written; an unknown type is
// logged and answers 0.
int nfDbgSGm(const NF_SURFACE* pzSurface, FILE* pFile, int iType);
// Form dumps: 1 no record, 2 no file, 3 the profile curve cannot be written.
int nfDbgPln(const NF_PLANE* pzForm, FILE* pFile);
int nfDbgCyl(const NF_CYLINDER* pzForm, FILE* pFile);
int nfDbgCon(const NF_CONE* pzForm, FILE* pFile);
int nfDbgSph(const NF_SPHERE* pzForm, FILE* pFile);
int nfDbgTrs(const NF_TORUS* pzForm, FILE* pFile);
int nfDbgRvf(const NF_REVOLUTION* pzForm, FILE* pFile);
int nfDbgTcl(const NF_TABCYL* pzForm, FILE* pFile);
int nfDbgInfPln(const NF_INFINITE_PLANE* pzForm, FILE* pFile);
int nfDbgHelix(const NF_HELIX* pzForm, FILE* pFile);

} // extern "C"

#endif
