// Allocation from an evaluation block pool, single-block frees, resizing,
// and the operations that make, size, copy and release curve and surface
// records. Allocators return null after code 15 with their own tag; the
// composite ones leave the tag of the allocator that failed.
#ifndef EV_STORAGE_H
#define EV_STORAGE_H

#include "tessellator/evaluation/ev_records.h"

void EvInitPool(EvBlockPool* pzPool);
// Frees every block, list 0 to 36, each from its front; the pool is empty
// and can be used again.
void EvReleasePool(EvBlockPool* pzPool);

int16_t* S_GETF1D(int32_t a, EvBlockPool* pzPool);
int32_t* S_GETI1D(int32_t a, EvBlockPool* pzPool);
double* S_GETR1D(int32_t a, EvBlockPool* pzPool);
void** S_GETR1P(int32_t a, EvBlockPool* pzPool);
EvPoint3* S_GETP1D(int32_t a, EvBlockPool* pzPool);
EvWeightedPoint* S_GETC1D(int32_t a, EvBlockPool* pzPool);
// c + 1 rows of a + 1 elements in one block; row i starts at i(a + 1).
double** S_GETR2D(int32_t c, int32_t a, EvBlockPool* pzPool);
EvPoint3** S_GETP2D(int32_t c, int32_t a, EvBlockPool* pzPool);
EvWeightedPoint** S_GETC2D(int32_t c, int32_t a, EvBlockPool* pzPool);
// [i][j][k] at (i(a + 1) + j)(b + 1) + k of one data block.
double*** S_GETR3D(int32_t c, int32_t a, int32_t b, EvBlockPool* pzPool);
// Bare records: make them empty or fill them before use.
EvCurve* S_GETCUS(EvBlockPool* pzPool);
EvSurface* S_GETSUS(EvBlockPool* pzPool);
EvControlPolygon* S_GETPOS(EvBlockPool* pzPool);
EvControlNet* S_GETNES(EvBlockPool* pzPool);
EvKnotVector* S_GETKNS(EvBlockPool* pzPool);
EvControlPolygon* S_GETPOL(int32_t n, EvBlockPool* pzPool);
EvKnotVector* S_GETKNT(int32_t m, EvBlockPool* pzPool);
EvControlNet* S_GETNET(int32_t nu, int32_t nv, EvBlockPool* pzPool);
EvCurve* S_GETCUR(int32_t n, int16_t p, int32_t m, EvBlockPool* pzPool);
EvSurface* S_GETSUR(int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv, EvBlockPool* pzPool);
// count + 1 curves of the same sizes.
EvCurve** S_GETCU2(int32_t n, int16_t p, int32_t m, int32_t nCount, EvBlockPool* pzPool);
// count + 1 bare surface records; bEmpty 1 makes each empty.
EvSurface** S_GETSU1(int32_t nCount, int bEmpty, EvBlockPool* pzPool);
// (c + 1) rows of (a + 1) surfaces, each with its net and knot vectors.
EvSurface*** S_GETSU3(int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv, int32_t c, int32_t a,
                      EvBlockPool* pzPool);

// Single-block frees: the node holding the pointer is unlinked and both are
// freed; a pointer not in its list is ignored.
void S_FREI1D(int32_t* p, EvBlockPool* pzPool);
void S_FRER1D(double* p, EvBlockPool* pzPool);
void S_FREP1D(EvPoint3* p, EvBlockPool* pzPool);
void S_FRER1P(void** p, EvBlockPool* pzPool);
void S_FREC1D(EvWeightedPoint* p, EvBlockPool* pzPool);
void S_FREPOS(EvControlPolygon* p, EvBlockPool* pzPool);
void S_FRENES(EvControlNet* p, EvBlockPool* pzPool);
void S_FREKNS(EvKnotVector* p, EvBlockPool* pzPool);
// Two-dimensional arrays: the row array, then the data block it starts at.
void S_FRER2D(double** pp, EvBlockPool* pzPool);
void S_FREC2D(EvWeightedPoint** pp, EvBlockPool* pzPool);
// A record's arrays and sub-records; the record itself stays.
void S_FRECUR(EvCurve* pzCurve, EvBlockPool* pzPool);
void S_FRESUR(EvSurface* pzSurface, EvBlockPool* pzPool);

// Resizing keeps the elements both sizes hold; on a failed allocation the
// old array stays and the status is 1.
EvStatus S_RESR1D(double** pp, int32_t aOld, int32_t aNew, EvBlockPool* pzPool);
EvStatus S_RESC1D(EvWeightedPoint** pp, int32_t aOld, int32_t aNew, EvBlockPool* pzPool);
EvStatus S_RESP1D(EvPoint3** pp, int32_t aOld, int32_t aNew, EvBlockPool* pzPool);
EvStatus S_RESR2D(double*** ppp, int32_t cOld, int32_t aOld, int32_t cNew, int32_t aNew, EvBlockPool* pzPool);
EvStatus S_RESC2D(EvWeightedPoint*** ppp, int32_t cOld, int32_t aOld, int32_t cNew, int32_t aNew,
                  EvBlockPool* pzPool);

// Curve records.
void U_CUREMK(EvCurve* pzCurve);
bool U_CUREMP(const EvCurve* pzCurve);
// Storage (n, p, m) from the pool into the record; 1 when an allocation failed.
EvStatus U_CURSTO(EvCurve* pzCurve, int32_t n, int16_t p, int32_t m, EvBlockPool* pzPool);
// 0 when the record has room for n and m, else code 9 under acTag.
EvStatus U_CURCAP(const EvCurve* pzCurve, int32_t n, int32_t m, const char* acTag);
// An empty curve gets storage; a filled one must have room, then takes
// the last indexes and the degree, its arrays staying in place.
EvStatus U_CURPRE(EvCurve* pzCurve, int32_t n, int16_t p, int32_t m, const char* acTag, EvBlockPool* pzPool);
EvStatus U_CURCOP(const EvCurve* pzSource, EvCurve* pzTarget, EvBlockPool* pzPool);

// Surface records.
void U_SUREMK(EvSurface* pzSurface);
bool U_SUREMP(const EvSurface* pzSurface);
EvStatus U_SURSTO(EvSurface* pzSurface, int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv,
                  EvBlockPool* pzPool);
EvStatus U_SURCAP(const EvSurface* pzSurface, int32_t nu, int32_t nv, int32_t mu, int32_t mv, const char* acTag);
void U_SURSIZ(EvSurface* pzSurface, int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv);
EvStatus U_SURPRE(EvSurface* pzSurface, int32_t nu, int32_t nv, int16_t pu, int16_t pv, int32_t mu, int32_t mv,
                  const char* acTag, EvBlockPool* pzPool);
EvStatus U_SURCOP(const EvSurface* pzSource, EvSurface* pzTarget, EvBlockPool* pzPool);
// First u knot, last u knot, first v knot, last v knot.
void U_SURRNG(const EvSurface* pzSurface, double adRange[4]);

// Owns a pool for one scope: released on every way out.
class EvScopedPool {
public:
    EvScopedPool() { EvInitPool(&m_zPool); }
    EvScopedPool(const EvScopedPool&) = delete;
    EvScopedPool& operator=(const EvScopedPool&) = delete;
    ~EvScopedPool() { EvReleasePool(&m_zPool); }
    EvBlockPool* Get() { return &m_zPool; }

private:
    EvBlockPool m_zPool;
};

// Test aid: the n-th allocation from now on (1 the next) fails on the
// calling thread; 0 switches it off.
void EvFailAllocationAfter(int n);

#endif
