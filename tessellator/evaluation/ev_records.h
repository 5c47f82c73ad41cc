// The tessellator's own NURBS records and what every evaluation routine
// shares: the block pool their arrays live in, the last-error state, the
// settings and the overflow pre-check. Sizes are last indexes (count - 1).
// Each routine is named by an eight-character tag that is also its error
// tag, returns 0 or 1 and reports through the last error before it fails.
#ifndef EV_RECORDS_H
#define EV_RECORDS_H

#include <cstdint>

using EvStatus = int16_t;

struct EvPoint3 {
    double x, y, z;
};

// Weighted form (w·x, w·y, w·z, w). z of kEvNoZ marks a planar point, w of
// kEvNoWeight a point without weight, whose first three members stand as
// they are.
struct EvWeightedPoint {
    double x, y, z, w;
};

constexpr double kEvNoZ = 1.7976931348623157e308;
constexpr double kEvNoWeight = -1.7976931348623157e308;

struct EvKnotVector {
    int32_t m;
    double* adKnot;
};
struct EvControlPolygon {
    int32_t n;
    EvWeightedPoint* pzPoint;
};
// Row i holds the nv + 1 points of the i-th u index.
struct EvControlNet {
    int32_t nu;
    int32_t nv;
    EvWeightedPoint** ppzRow;
};
// m = n + p + 1. Empty: no polygon, degree -1, no knot vector.
struct EvCurve {
    EvControlPolygon* pzPolygon;
    int16_t p;
    EvKnotVector* pzKnot;
};
struct EvSurface {
    EvControlNet* pzNet;
    int16_t pu;
    int16_t pv;
    EvKnotVector* pzKnotU;
    EvKnotVector* pzKnotV;
};

// Owns every block listed in it; a block goes to the front of the list of
// its kind. Declare, EvInitPool, allocate, EvReleasePool.
constexpr int kEvPoolLists = 37;
struct EvPoolNode {
    void* pBlock;
    EvPoolNode* pzNext;
};
struct EvBlockPool {
    EvPoolNode* apzHead[kEvPoolLists];
};

enum EvPoolList : int {
    EV_LIST_F1D = 0,
    EV_LIST_I1D = 2,
    EV_LIST_R1D = 5,
    EV_LIST_R1P = 6,
    EV_LIST_R3D_TOP = 7,
    EV_LIST_P1D = 9,
    EV_LIST_P2D_ROWS = 10,
    EV_LIST_C1D = 12,
    EV_LIST_C2D_ROWS = 13,
    EV_LIST_CURVE = 15,
    EV_LIST_CURVE_ARRAY = 16,
    EV_LIST_SURFACE = 19,
    EV_LIST_SURFACE_ARRAY = 20,
    EV_LIST_SU3_ROWS = 21,
    EV_LIST_POLYGON = 22,
    EV_LIST_NET = 23,
    EV_LIST_KNOTS = 24,
};

// Error codes of the last-error state.
enum EvErrorCode : int32_t {
    EV_OK = 0,
    EV_ERR_DEGREE = 3,
    EV_ERR_RANGE = 6,
    EV_ERR_INCONSISTENT = 7,
    EV_ERR_TOO_SMALL = 9,
    EV_ERR_OVERFLOW = 11,
    EV_ERR_NO_CONVERGENCE = 12,
    EV_ERR_SELECTOR = 13,
    EV_ERR_SIZES = 14,
    EV_ERR_MEMORY = 15,
    EV_ERR_ZERO_LENGTH = 17,
    EV_ERR_DERIVATIVE_ORDER = 20,
};

struct EvLastError {
    int32_t iCode;
    const char* acTag;
};

struct EvSettings {
    double dDistTol = 1e-7;
    double dParamTol = 1e-12;
    double dParallelTol = 1e-12;
    double dPivotTol = 1e-9;
    double dFitTol = 1e-12;
    double dMinWeight = 0.01;
    double dMaxWeight = 20.0;
    int32_t nIterLimit = 50;
};

// The calling thread's state: a run keeps its own, and runs on other
// threads do not see it.
EvSettings& EvGetSettings();
void EvSetError(int32_t iCode, const char* acTag);
int32_t EvGetError();
EvLastError EvGetLastError();
void EvClearError();

extern const EvPoint3 kEvZeroVector;

// 1 when a op b would overflow or underflow a double: op 1 a + b, 2 a - b,
// 3 a * b, 4 a / b; any other op always.
int EvOverflowCheck(double a, double b, int iOp);

// Cartesian form of a weighted point.
EvPoint3 EvToCartesian(const EvWeightedPoint& z);

#endif
