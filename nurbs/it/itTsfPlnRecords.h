// Working records of the trimmed-surface and plane intersection: the patch
// tree the surface is subdivided in, the result entries handed to the caller,
// the loop crossings of the trimming step and the prepared plane, with their
// constructors and the working tolerances.
//
// A tolerance triple is (point tolerance, underflow tolerance, fitting
// tolerance), the order of ZB_TOL.
#ifndef IT_TSF_PLN_RECORDS_H
#define IT_TSF_PLN_RECORDS_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

// Tolerance pair handed to itPlnCrv by the whole family.
#define IT_PLN_CRV_PNTTOL 2e-7
#define IT_PLN_CRV_UNDFLW 1e-14

// Boundary numbering of a patch: u = u0, u = u1, v = v0, v = v1.
enum { IT_BND_U0 = 0, IT_BND_U1 = 1, IT_BND_V0 = 2, IT_BND_V1 = 3 };

// Boundary flags.
enum { IT_BND_UNSEEN = -1, IT_BND_NO_CROSSING = 0, IT_BND_CROSSING = 1 };

// Split direction: at a u value, at a v value, or not chosen.
enum { IT_SPLIT_NONE = -1, IT_SPLIT_AT_V = 0, IT_SPLIT_AT_U = 1 };

// One node of the patch tree. Owns its surface, its pieces, its combined
// curves and its children: freeing the root frees the tree. A caller that
// lends a surface clears `surf` before freeing the node.
typedef struct IT_PATCH {
    NF_SURFACE* surf;
    int32_t ncross;        // boundaries whose flag is 1
    int32_t bndflg[4];     // IT_BND_UNSEEN, IT_BND_NO_CROSSING, IT_BND_CROSSING
    double bndpnt[4][3];   // stored crossing of each boundary with flag 1
    double bndprm[4][2];   // (u0, t), (u1, t), (t, v0), (t, v1)
    int32_t ncv;           // piece count
    NW_CURVE** uvcv;       // parameter-curve pieces (2D), owned
    NW_CURVE** xyzcv;      // space-curve pieces, parallel to uvcv, owned
    NW_CURVE* uvcmb;       // pieces joined into one parameter curve
    NW_CURVE* xyzcmb;      // pieces joined into one space curve
    int32_t spldir;        // IT_SPLIT_*
    double splprm;
    struct IT_PATCH* child1;  // lower parameter side of the split
    struct IT_PATCH* child2;
} IT_PATCH;

// One entry of the result array. An in-plane loop segment runs from
// (loop i, segment j, 0.0) to (i, j, 1.0); an isolated point has -1, -1,
// -1.0 at both ends. The entry owns its two curves.
typedef struct IT_PLANE_INT_CURVE {
    int32_t bgnloop;
    int32_t bgnseg;
    double bgnprm;
    int32_t endloop;
    int32_t endseg;
    double endprm;
    NW_CURVE* xyzcv;
    void* reserved;  // always null
    NW_CURVE* uvcv;
    int32_t pntflg;  // 1: the entry is the single point `pnt`
    double pnt[3];
} IT_PLANE_INT_CURVE;

// A crossing of a curve with a trimming-loop segment.
typedef struct IT_LOOP_CROSSING {
    int32_t loop;
    int32_t seg;
    double segprm;  // on the segment's curve
    double othprm;  // on the other curve
    double uv[2];
    int32_t mark;
} IT_LOOP_CROSSING;

// Record of the parameter-space curve intersection.
typedef struct IT_UV_INT_REC {
    double t1;  // on the first curve
    double t2;  // on the second curve
    double u;
    double v;
} IT_UV_INT_REC;

// The plane prepared for the intersection; owns its three forms.
typedef struct IT_PLANE_DATA {
    double normal[3];  // taken as given, expected of unit length
    double offset;     // -(normal . origin): distance of P is normal . P + offset
    NF_PLANE* plane;
    NF_PLANE* upper;   // moved by +x along the normal
    NF_PLANE* lower;   // moved by -x
} IT_PLANE_DATA;

// New node holding the surface (taken over), or null when out of memory.
IT_PATCH* alloc_patch(NF_SURFACE* pzSurf);
// Frees the tree (null accepted); returns null.
IT_PATCH* free_patch(IT_PATCH* pzPatch);
// Appends a piece pair; 0, or 1 when out of memory (nothing added).
int add_inter_cv(IT_PATCH* pzPatch, NW_CURVE* pzUvCv, NW_CURVE* pzXyzCv);

// Moves the combined curves of every node with pieces (pre-order) into new
// entries at the end of the array, grown one entry at a time.
void st_GatherPatchCurves(IT_PATCH* pzPatch, int32_t* pnCount, IT_PLANE_INT_CURVE** ppzArray);
// Appends one entry (capacity 10 at first, grown by 10); 0, or 1 when out of
// memory. adPnt is read only when iPntFlg is set.
int st_AppendResultCurve(NW_CURVE* pzUvCv, NW_CURVE* pzXyzCv, int32_t iBgnLoop, int32_t iBgnSeg, double dBgnPrm,
                         int32_t iEndLoop, int32_t iEndSeg, double dEndPrm, int32_t iPntFlg, const double adPnt[3],
                         IT_PLANE_INT_CURVE** ppzArray, int32_t* pnCapacity, int32_t* pnCount);
// Appends n crossings made from the records; 0, or 1 when out of memory.
int st_AppendCrossings(int32_t iLoop, int32_t iSeg, int32_t n, const IT_UV_INT_REC* pzRecs, int32_t iMark,
                       IT_LOOP_CROSSING** ppzArray, int32_t* pnCount, int32_t* pnCapacity);

// Fills the plane data for distance x: 0; 1 "null pointer"; 2, 3, 4
// "ac_CreatePlane" (plane, upper, lower). The caller frees the record with
// st_FreePlaneData on every path.
int st_AllocPlaneData(double x, const NF_PLANE* pzPlane, IT_PLANE_DATA* pzData);
void st_FreePlaneData(IT_PLANE_DATA* pzData);
// Signed distance of a point; 1 when |distance| <= dTol, else 0.
int plane_dist(const IT_PLANE_DATA* pzData, const double adPnt[3], double dTol, double* pdDist);

// Working triple from the given one, and the itPlnCrv pair. pzPlane is not
// read.
void st_SetWorkTolerance(const double adGiven[3], const NF_PLANE* pzPlane, double* pdPlnCrvPntTol,
                         double* pdPlnCrvUndflw, double adWork[3]);

} // extern "C"

#endif
