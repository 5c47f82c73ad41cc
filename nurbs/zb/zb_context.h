// Per-thread context of the NURBS library. Every thread gets its own copy, so
// tolerances and the error stack of one thread never leak into another.
// Parallel loops copy the caller's context into each worker and give the
// worker its defaults again at the end.
#ifndef ZB_CONTEXT_H
#define ZB_CONTEXT_H

#include <cstdint>

#include "nurbs/zb/zb_types.h"

extern "C" {

#define ER_STACK_CAPACITY 50
#define ER_NAME_SIZE 35
#define ER_COMMENT_SIZE 300
#define ER_FILENAME_SIZE 256

#define ZB_CIRCLE_MAX_ANGLES 100

typedef void (*ER_PRINT_CALLBACK)(void* pUser, const char* acLine);

typedef struct ER_STACK_ENTRY {
    char acName[ER_NAME_SIZE];
    int32_t iCode;
    char acComment[ER_COMMENT_SIZE];
} ER_STACK_ENTRY;

typedef struct ER_STACK {
    char acFileName[ER_FILENAME_SIZE];
    int32_t nEntry;
    ER_STACK_ENTRY aEntry[ER_STACK_CAPACITY];
    ER_PRINT_CALLBACK pfCallback;
    void* pUser;
    int32_t iImmediate;
} ER_STACK;

// Settings of the revolution constructors.
typedef struct ZB_REVOLUTION_SETTINGS {
    double maxang;   // 2*pi
    int32_t cptype;  // 0 exact rational, 5 degree-5 approximation
    int32_t nbound;  // segment boundaries, 4: at most 3 segments
} ZB_REVOLUTION_SETTINGS;

// Settings of the circle constructors.
typedef struct ZB_CIRCLE_SETTINGS {
    double angle[ZB_CIRCLE_MAX_ANGLES];  // segment boundary angles
    double stepang;                      // degrees, used while the table is rebuilt
    int32_t cptype;
    int32_t nangle;  // boundary angles in use
} ZB_CIRCLE_SETTINGS;

typedef struct ZB_CONIC_STATE {
    double value;  // -1.0
    uint32_t count;
} ZB_CONIC_STATE;

// Settings of the point projection; a tolerance of -1 means pnttol serves.
typedef struct ZB_PROJECTION_SETTINGS {
    double tol;
    int32_t setting;
} ZB_PROJECTION_SETTINGS;

// Parameter-curve settings; each thread has its own copy.
typedef struct UV_CURVE_SETTINGS {
    int32_t maxrnd;  // 15: rounds after which the driver gives up
    int32_t lmtrnd;  // 5: rounds after which its size limit applies
    int32_t chdmod;  // chord lengths: 0 in the (u, v) plane, 1 in 3D
    int32_t plnfst;  // 1: planar projection before the boundary path
    int32_t altmod;  // 1: a failed driver retries with the other chdmod
    int32_t nbsflg;  // end-vector lengths: 1 parameter steps, 0 chords
    int32_t parmth;  // 0: the parameterisation method flag
    int32_t pspmod;  // 0: the mode flag of curves through passing points
} UV_CURVE_SETTINGS;

// Chain record of the parameter-curve chain in progress. The surface is
// borrowed; "same surface" means same address and same generation.
typedef struct UV_CHAIN_STATE {
    NF_SURFACE* srfp;
    uint64_t srfgen;
    int32_t origin;  // 0: last end point computed by the library, else given
} UV_CHAIN_STATE;

// Reference for the next call of the point-sequence parameters.
typedef struct UV_REF_FOR_NEXT {
    NF_SURFACE* srfp;  // borrowed
    double u;
    double v;
    uint64_t srfgen;
} UV_REF_FOR_NEXT;

// Pole and seam block of the passing-point computation, written on the
// first piece of a chain and read by the continuing ones.
typedef struct UV_PASS_POINT_BLOCK {
    double useamrange[2];
    double urange[2];
    double vseamrange[2];
    double vrange[2];
    int32_t upole;
    int32_t vpole;
    int32_t useam;
    int32_t vseam;
    double lastuv[2];  // running (u, v) of the last mapped point
} UV_PASS_POINT_BLOCK;

// One struct: a new setting is one member here plus one line in the defaults
// (zb_context.cpp); copy and reset pick it up by themselves.
typedef struct ZB_THREAD_CONTEXT {
    // Tolerance block; starts with the members of ZB_TOL so that the context
    // may be passed where a tolerance record is expected.
    ZB_TOL zTol;
    double prmtol;   // min(undflw * 1e5, 1e-7)
    double zerotol;  // undflw
    double poletol;
    double seamtol;
    double scrone;   // scratch cells for implied weight and z of 2D curves
    double scrzero;

    ZB_GEOM_CHANGE_HOOK pfGeomChangeHook;
    ZB_REVOLUTION_SETTINGS zRevolution;
    ZB_CIRCLE_SETTINGS zCircle;

    // Never copied between contexts.
    ZB_THREAD_LOCAL_BUFFER zNwBuffer;
    ZB_THREAD_LOCAL_BUFFER zNfBuffer;

    ER_STACK zErStack;

    uint32_t uiFitParam;
    uint32_t uiDumpCounter;
    ZB_CONIC_STATE zConic;
    int32_t iProjectionSwitch;
    ZB_PROJECTION_SETTINGS zProjection;
    // Parameter curves.
    int32_t iUvChainNext;  // 0: the next curve starts a chain, 1: continues it
    double adUvLastUV[2];  // end of the last parameter curve of the chain
    UV_CHAIN_STATE zUvChain;
    int32_t iUvSelfIntSwitch;   // uvSetOption4
    int32_t iUvBndRangeRefine;  // uvSetOption3
    UV_REF_FOR_NEXT zUvRefForNext;
    UV_PASS_POINT_BLOCK zUvPassBlock;
    UV_CURVE_SETTINGS zUvSettings;
    int32_t iCasualFlag;  // casual healing: 0 off, 1 on (ac_SetCasualFlag)

    int32_t iOwnerThreadId;
} ZB_THREAD_CONTEXT;

// The calling thread's context, created with defaults on first use.
ZB_THREAD_CONTEXT* zbGetThreadContext(void);
ZB_THREAD_CONTEXT* zbGetThreadPrivate(void);
// The same pointer, typed for the tolerance argument of geometric functions.
ZB_TOL* zbGetThreadTol(void);

// Gives a context its defaults, error stack included (ER_IMMEDIATELY re-read);
// its work buffers stay with it.
void zbSetDefaultThreadContext(ZB_THREAD_CONTEXT* pzContext);

// Per-thread storage is what Linux offers, so this answers 1.
int zbCheckWindowsVersion(void);

// New context: a copy of the source (error stack included) or the defaults;
// work buffers empty. Null when out of memory.
ZB_THREAD_CONTEXT* zbAllocThreadPrivate(const ZB_THREAD_CONTEXT* pzSource);
void zbFreeThreadPrivate(ZB_THREAD_CONTEXT** ppzContext);

// Every member but the work buffers; a null source gives the defaults.
void zbCopyThreadPrivate(const ZB_THREAD_CONTEXT* pzSource, ZB_THREAD_CONTEXT* pzTarget);
// The same, but the target keeps its error stack.
void zbCopyThreadPrivateSettings(const ZB_THREAD_CONTEXT* pzSource, ZB_THREAD_CONTEXT* pzTarget);
// Name used by the kernel's initialisation for zbCopyThreadPrivateSettings.
void zbResetThreadContext(const ZB_THREAD_CONTEXT* pzSource, ZB_THREAD_CONTEXT* pzTarget);

// Work buffers: one user at a time; memory is kept for the next use.
void* zbAllocThreadLocalBufferMemory(ZB_THREAD_LOCAL_BUFFER* pzBuffer, uint64_t nSize);
void zbFreeThreadLocalBufferMemory(ZB_THREAD_LOCAL_BUFFER* pzBuffer, void** ppBlock);
ZB_THREAD_LOCAL_BUFFER* zbGetNwThreadLocalBuffer(void);
ZB_THREAD_LOCAL_BUFFER* zbGetNfThreadLocalBuffer(void);

double zbGetPntTol(void);
double zbGetUflTol(void);
double zbGetFitTol(void);
double zbGetPrmTol(void);
double zbGetZeroTol(void);
double zbGetPoleTol(void);
double zbGetSeamTol(void);
// Scratch cells reset to 1.0 and 0 at each call.
double* zbGetScratchOne(void);
double* zbGetScratchZero(void);

// Geometry-change hook of the calling thread (null: none).
ZB_GEOM_CHANGE_HOOK zbSetGeomChangeHook(ZB_GEOM_CHANGE_HOOK pfHook);
int zbHasGeomChangeHook(void);
// Calls the hook, if any, under the process-wide notification lock.
void zbNotifyGeomChange(ZB_CHANGE_HEADER* pzHeader);

void zbGetVectorOperationSupport(int* piFirst, int* piSecond);

// Addresses of the module blocks in the calling thread's context.
ZB_REVOLUTION_SETTINGS* zbGetRevolutionSettings(void);
ZB_CIRCLE_SETTINGS* zbGetCircleSettings(void);
ER_STACK* zbGetErrorStack(void);
uint32_t* zbGetFitParam(void);
uint32_t* zbGetDumpCounter(void);
ZB_CONIC_STATE* zbGetConicState(void);
int32_t* zbGetProjectionSwitch(void);
ZB_PROJECTION_SETTINGS* zbGetProjectionSettings(void);
UV_CURVE_SETTINGS* zbGetUvCurveSettings(void);
UV_CHAIN_STATE* zbGetUvChainState(void);
UV_REF_FOR_NEXT* zbGetRefForNext(void);
UV_PASS_POINT_BLOCK* zbGetPassPointBlock(void);
int32_t* zbGetOwnerThreadId(void);
int zbIsOwnerThread(void);

// Generation numbers of surface records: every surface that nfAlcNbf makes
// gets a new number, never reused in the process; 0 for a surface the
// allocator did not make (or one already freed). An address may come back
// for a new surface, its number does not.
void zbRegisterSurface(const NF_SURFACE* pzSurface);
// Called when the surface is freed: forgets its number and clears the
// calling thread's chain state and reference when they name it.
void zbForgetSurface(const NF_SURFACE* pzSurface);
uint64_t zbGetSurfaceGeneration(const NF_SURFACE* pzSurface);

} // extern "C"

#endif
