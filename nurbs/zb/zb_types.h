// Plain records of the NURBS library: curves, surfaces, volumes, their
// analytic and polynomial forms, min-max boxes, de Boor work areas and the
// tolerance record. Member order is part of the contract (evaluation indexes
// the arrays directly, callers pass the thread context as a tolerance record).
#ifndef ZB_TYPES_H
#define ZB_TYPES_H

#include <cstdint>

extern "C" {

#define ZB_MAXORD 25

// Analytic-form codes of curves (`type` of NW_CURVE and of curve forms).
#define NW_TYPE_GENERAL 0
#define NW_TYPE_LINE 1
#define NW_TYPE_POLYLINE 2
#define NW_TYPE_CIRCLE 3
#define NW_TYPE_ELLIPSE 4
#define NW_TYPE_PARABOLA 5
#define NW_TYPE_HYPERBOLA 6

// Analytic-form codes of surfaces.
#define NF_TYPE_GENERAL 0
#define NF_TYPE_PLANE 1
#define NF_TYPE_CYLINDER 2
#define NF_TYPE_CONE 3
#define NF_TYPE_SPHERE 4
#define NF_TYPE_TORUS 5
#define NF_TYPE_REVOLUTION 6
#define NF_TYPE_TABCYL 7
#define NF_TYPE_INFINITE_PLANE 8
#define NF_TYPE_HELIX 9

// Tolerance record taken first by the geometric functions. The thread
// context starts with the same three numbers, so it may be passed instead.
typedef struct ZB_TOL {
    double pnttol;  // point coincidence
    double undflw;  // underflow of parameters and weights, at most pnttol^2
    double fittol;  // fitting
} ZB_TOL;

// Tells the object model of the first change of a record it holds.
typedef struct ZB_CHANGE_HEADER {
    void* owner;          // object-model object holding the record, or null
    unsigned char dirty;  // 1: changed since the owner last cleared it
} ZB_CHANGE_HEADER;

// Installed by the undo manager; called under the notification lock.
typedef void (*ZB_GEOM_CHANGE_HOOK)(ZB_CHANGE_HEADER* pzHeader);

// Growable per-thread scratch block for de Boor work areas.
typedef struct ZB_THREAD_LOCAL_BUFFER {
    uint64_t capacity;  // bytes
    void* memory;       // owned
    int32_t inuse;
} ZB_THREAD_LOCAL_BUFFER;

// De Boor work area of a curve: one block, arrays behind the header.
typedef struct NW_DEBOOR {
    int32_t mord;
    int32_t ncpnt;
    double* bxfunc;  // mord x ncpnt, entry (k, j) at k + j*mord
    double* bdfunc;  // mord x ncpnt, entry (d, j) at d + j*mord
    double* pt;      // mord triples: point and derivatives
    double* qt;      // mord quadruples: homogeneous point and derivatives
} NW_DEBOOR;

// De Boor work area of a surface: one block, arrays behind the header.
typedef struct NF_DEBOOR {
    int32_t uord;
    int32_t vord;
    int32_t ucpnt;
    int32_t vcpnt;
    double* ubxfunc;  // uord x ucpnt, entry (k, i) at k + i*uord
    double* vbxfunc;  // vord x vcpnt
    double* ubdfunc;  // uord x ucpnt, derivatives of the full-order basis
    double* vbdfunc;  // vord x vcpnt
    double* pt;       // uord x vord triples, entry (k, l) at l + k*vord
    double* qt;       // uord x vord quadruples, same indexing
} NF_DEBOOR;

// Polynomial form of a curve: one block (record, segments, coefficients).
typedef struct NW_POLYSEGMENT {
    double tbgn;
    double tend;
    double* coef;  // deg + 1 quadruples (x, y, z, w), lowest power first
} NW_POLYSEGMENT;

typedef struct NW_POLYCURVE {
    int32_t nseg;
    int32_t deg;
    int32_t ratflg;  // -1 after allocation
    // Segment of the latest evaluation, a guess for the next one: readers of
    // the form share it and touch it only through relaxed atomics. Sits in
    // what was padding, so the other members keep their places; 0 after
    // allocation, not copied.
    mutable int32_t hint;
    NW_POLYSEGMENT* seg;
} NW_POLYCURVE;

// Polynomial form of a surface: one block (record, patches, coefficients).
typedef struct NF_POLYPATCH {
    double ubgn;
    double uend;
    double vbgn;
    double vend;
    double* coef;  // (udeg+1) x (vdeg+1) quadruples, row r col c at c + r*(vdeg+1)
} NF_POLYPATCH;

typedef struct NF_POLYSURFACE {
    int32_t useg;
    int32_t vseg;
    int32_t udeg;
    int32_t vdeg;
    int32_t uratflg;  // -1 after allocation
    int32_t vratflg;  // -1 after allocation
    NF_POLYPATCH* pch;  // patch (i, j) at i + j*useg
} NF_POLYSURFACE;

typedef NW_POLYCURVE NW_PLCURV;
typedef NF_POLYSURFACE NF_PLSURF;

// Min-max boxes per segment (curve) or patch (surface): one block each.
typedef struct NW_MMBOX {
    int32_t nseg;
    double* minpnt;  // nseg triples
    double* maxpnt;  // nseg triples
} NW_MMBOX;

typedef struct NF_MMBOX {
    int32_t useg;
    int32_t vseg;
    double* minpnt;  // useg*vseg triples, patch (i, j) at i + j*useg
    double* maxpnt;
} NF_MMBOX;

typedef struct NW_CURVE {
    int32_t type;
    int32_t clsflg;
    int32_t plnflg;
    int32_t dim;
    int32_t ratflg;
    int32_t mord;
    int32_t ncpnt;
    double* knot;  // mord + ncpnt knots, in the record's block
    double* cpnt;  // ncpnt points of nwCalCmpCtp(dim, ratflg) numbers
    NW_DEBOOR* deBoorCox;
    NW_POLYCURVE* plcurv;
    NW_MMBOX* mmbox;
    void* cvgeom;  // analytic-form record selected by `type`, or null
    ZB_CHANGE_HEADER chghdr;
} NW_CURVE;

typedef struct NF_SURFACE {
    int32_t type;
    int32_t uclsflg;
    int32_t vclsflg;
    int32_t upolflg;
    int32_t vpolflg;
    int32_t uratflg;
    int32_t vratflg;
    int32_t uord;
    int32_t vord;
    int32_t ucpnt;
    int32_t vcpnt;
    double* uknot;
    double* vknot;
    double* cpnt;  // ucpnt*vcpnt quadruples, point (i, j) at (i + j*ucpnt)*4
    NF_DEBOOR* deBoorCox;
    NF_POLYSURFACE* plsurf;
    NF_MMBOX* mmbox;
    NW_CURVE* u0bndcv;
    NW_CURVE* u1bndcv;
    NW_CURVE* v0bndcv;
    NW_CURVE* v1bndcv;
    int32_t rotprm;  // rotation parameter, -1 when not set
    int32_t nrmdir;  // normal direction, -1 when not set
    void* sfgeom;    // analytic-form record selected by `type`, or null
    ZB_CHANGE_HEADER chghdr;
} NF_SURFACE;

typedef struct NV_VOLUME {
    int32_t uord;
    int32_t vord;
    int32_t word;
    int32_t ucpnt;
    int32_t vcpnt;
    int32_t wcpnt;
    double* uknot;
    double* vknot;
    double* wknot;
    double* cpnt;  // point (i, j, k) at (i + (j + k*vcpnt)*ucpnt)*4
} NV_VOLUME;

// Analytic forms of curves.
typedef struct NW_LINE {
    int32_t type;
    double origin[3];
    double dirvec[3];
    double tbgn;
    double tend;
    ZB_CHANGE_HEADER chghdr;
} NW_LINE;

typedef struct NW_CIRCLE {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double rad;
    double bgnang;
    double endang;
    ZB_CHANGE_HEADER chghdr;
} NW_CIRCLE;

typedef struct NW_ELLIPSE {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double u_rad;
    double v_rad;
    double bgnang;
    double endang;
    ZB_CHANGE_HEADER chghdr;
} NW_ELLIPSE;

typedef struct NW_PARABOLA {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double alpha;
    double tbgn;
    double tend;
    ZB_CHANGE_HEADER chghdr;
} NW_PARABOLA;

typedef struct NW_HYPERBOLA {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double alpha;
    double beta;
    double bgnang;
    double endang;
    ZB_CHANGE_HEADER chghdr;
} NW_HYPERBOLA;

// Analytic forms of surfaces.
typedef struct NF_PLANE {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double n_vec[3];
    double ubgn;
    double uend;
    double vbgn;
    double vend;
    ZB_CHANGE_HEADER chghdr;
} NF_PLANE;

typedef struct NF_CYLINDER {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double n_vec[3];
    double rad;
    double bgnang;
    double endang;
    double botheight;
    double topheight;
    ZB_CHANGE_HEADER chghdr;
} NF_CYLINDER;

typedef struct NF_CONE {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double n_vec[3];
    double apxang;
    double bgnang;
    double endang;
    double botheight;
    double topheight;
    ZB_CHANGE_HEADER chghdr;
} NF_CONE;

typedef struct NF_SPHERE {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double n_vec[3];
    double rad;
    double bgnang;
    double endang;
    double topang;
    double botang;
    ZB_CHANGE_HEADER chghdr;
} NF_SPHERE;

typedef struct NF_TORUS {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double n_vec[3];
    double majrad;
    double minrad;
    double bgnang;
    double endang;
    double topang;
    double botang;
    ZB_CHANGE_HEADER chghdr;
} NF_TORUS;

typedef struct NF_REVOLUTION {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double n_vec[3];
    NW_CURVE* prfcrv;  // owned profile curve
    double topprm;
    double botprm;
    double bgnang;
    double endang;
    ZB_CHANGE_HEADER chghdr;
} NF_REVOLUTION;

typedef struct NF_TABCYL {
    int32_t type;
    double swpvec[3];
    NW_CURVE* prfcrv;  // owned profile curve
    double topprm;
    double botprm;
    double bgnheight;
    double endheight;
    ZB_CHANGE_HEADER chghdr;
} NF_TABCYL;

typedef struct NF_INFINITE_PLANE {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double n_vec[3];
    ZB_CHANGE_HEADER chghdr;
} NF_INFINITE_PLANE;

typedef struct NF_HELIX {
    int32_t type;
    double origin[3];
    double u_vec[3];
    double v_vec[3];
    double n_vec[3];
    NW_CURVE* prfcrv;  // owned profile curve
    double topprm;
    double botprm;
    double bgnang;
    double endang;
    double pitch;
    ZB_CHANGE_HEADER chghdr;
} NF_HELIX;

} // extern "C"

#endif
