// Patch grid of the rough foot-point search (uvSrchIniPnt2): one cell per
// pair of distinct knot spans, optionally halved or quartered, each patch
// with its own sample counts, shrunk around its best sample between passes.
// adPair = (pnttol, undflw). Routines return 0 or a code pushed under their
// own name.
#ifndef UV_SURF_PATCH_H
#define UV_SURF_PATCH_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Divide flags of a search: patches per cell.
#define UV_DIVIDE_NONE 0      // one patch
#define UV_DIVIDE_U 1         // halves in u
#define UV_DIVIDE_V 2         // halves in v
#define UV_DIVIDE_QUARTERS 3  // four patches

// Search states.
#define UV_SRCH_NONE 0    // no sample evaluated yet
#define UV_SRCH_NEAR 1    // a nearest sample is known
#define UV_SRCH_SECOND 2  // a second candidate within 4 times its distance

#define UV_SRCH_FAR 1e16

typedef struct UV_NEAR_SAMPLE {
    double dist;
    double u;
    double v;
    double xyz[3];
    double step[4];  // du, dv of its patch, stored twice
} UV_NEAR_SAMPLE;

typedef struct UV_SURF_PATCH {
    double u0;
    double v0;
    double u1;
    double v1;
    int32_t iu;  // knot spans of the cell
    int32_t iv;
    double ulen;  // largest of three iso-curve lengths along u
    double vlen;
    int32_t nu;  // sample intervals; nu + 1 by nv + 1 samples
    int32_t nv;
    int32_t far;  // 1: no longer sampled
    double dmin;
    double ubest;
    double vbest;
    double pbest[3];
} UV_SURF_PATCH;

typedef struct UV_WHOLE_SURF {
    NF_SURFACE* srfp;  // borrowed
    int32_t nuknot;    // distinct knot values of the parameter range
    double* uknot;     // owned
    int32_t nvknot;
    double* vknot;       // owned
    int32_t npatch;      // patches made so far
    int32_t maxpatch;    // room of the patch array
    UV_SURF_PATCH** patch;  // array and patches owned
    int32_t state;          // UV_SRCH_*
    double dmin;
    UV_NEAR_SAMPLE best;
    UV_NEAR_SAMPLE second;
} UV_WHOLE_SURF;

// Distinct knot values of the parameter range in direction eUV (0 u, 1 v); a
// knot within undflw of the last kept value is the same value. *padKnot is a
// new block (hxMemFre).
int st_GetNbfKnots(double undflw, const NF_SURFACE* pzSrf, int eUV, int32_t* pnKnot, double** padKnot);

// Knot arrays, divide flag and an empty patch array; prepares the surface's
// polynomial form. Release with st_FreeWholeSurf.
int st_InitWholeSurf(const double adPair[2], NF_SURFACE* pzSrf, int32_t* piDivide, UV_WHOLE_SURF* pzWhole);
// Frees the knot arrays, the patches and the patch array; the record stays.
void st_FreeWholeSurf(UV_WHOLE_SURF* pzWhole);

int st_CheckPatchLength(const double adPair[2], const NF_SURFACE* pzSrf, double u0, double u1, double v0, double v1,
                        double* pdULen, double* pdVLen);
// iDir 1: the curve of constant u (runs over v), 2: of constant v.
int st_CalcIsoCurveLength(const double adPair[2], const NF_SURFACE* pzSrf, int iDir, double dFixed, double t0,
                          double t1, double* pdLen);
// First sample counts from the orders, rationality and the patch's lengths.
int st_CheckPatchDivideNum(const double adPair[2], const NF_SURFACE* pzSrf, UV_SURF_PATCH* pzPatch);
// Shrinks every patch around its best sample, sets new counts, marks far ones.
int st_ResizeAllPatch(const double adPair[2], double dTol, UV_WHOLE_SURF* pzWhole);

// One patch for cell (iu, iv): a new record (hxMemFre).
int st_InitPatch(const double adPair[2], const UV_WHOLE_SURF* pzWhole, int32_t iu, int32_t iv,
                 UV_SURF_PATCH** ppzPatch);
// Halves: iFlag 1 in u, 2 in v; two new records.
int st_InitPatchHalves(const double adPair[2], const UV_WHOLE_SURF* pzWhole, int iFlag, int32_t iu, int32_t iv,
                       UV_SURF_PATCH* apzPatch[2]);
// Quarters, in the order [u0, um] x [vm, v1], [u0, um] x [v0, vm],
// [um, u1] x [vm, v1], [um, u1] x [v0, vm]; four new records.
int st_InitPatchQuarters(const double adPair[2], const UV_WHOLE_SURF* pzWhole, int32_t iu, int32_t iv,
                         UV_SURF_PATCH* apzPatch[4]);

} // extern "C"

#endif
