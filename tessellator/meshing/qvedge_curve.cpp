#include "tessellator/meshing/qvedge.h"

namespace QvTess {

namespace {

// The parameter scratch array of the adaptive march: this thread's, reused
// by every call and grown in steps of 100.
struct ParamScratch {
    double* pdParam = nullptr;
    int32_t nCapacity = 0;
};

ParamScratch& Scratch()
{
    thread_local ParamScratch zScratch;
    return zScratch;
}

}  // namespace

void CQvEdge::ReleaseParamScratch() noexcept
{
    ParamScratch& z = Scratch();
    delete[] z.pdParam;
    z.pdParam = nullptr;
    z.nCapacity = 0;
}

int32_t CQvEdge::Tessellate(const EvCurve* /*pzCurve*/, int32_t /*nCurveType*/, const QvTessOption* /*pzOption*/,
                            const QvTessCrit* /*pzCrit*/, int32_t* pnCount, EvPoint3** /*ppzPoints*/,
                            double** /*ppdParams*/, EvBlockPool* /*pzPool*/)
{
    try {
        *pnCount = 0;
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::Tessellate", __FILE__, __LINE__);
    }
}

double CQvEdge::GetMaxChord(const EvCurve* /*pzCurve*/, double /*t0*/, double /*t1*/, double /*dChord*/,
                            EvPoint3* /*pzEnds*/, EvPoint3* /*pzBezier*/)
{
    try {
        throw QV_ERR_INTERNAL;  // not built yet
    } catch (...) {
        PassOn("CQvEdge::GetMaxChord", __FILE__, __LINE__);
    }
}

double st_GetGrevilleParam(const EvCurve* pzCurve, int32_t i)
{
    try {
        const int32_t n = pzCurve->pzPolygon->n;
        const int32_t p = pzCurve->p;
        if (i < 0 || i > n || p < 1) {
            return 0.0;
        }
        const double* U = pzCurve->pzKnot->adKnot;
        double dSum = 0.0;
        for (int32_t j = i + 1; j <= i + p; ++j) {
            dSum += U[j];
        }
        return dSum / p;
    } catch (...) {
        PassOn("st_GetGrevilleParam", __FILE__, __LINE__);
    }
}

int32_t st_GetGrevilleParamSpan(double dTol, const EvCurve* pzCurve, double t)
{
    try {
        const int32_t n = pzCurve->pzPolygon->n;
        const int32_t p = pzCurve->p;
        const double* U = pzCurve->pzKnot->adKnot;
        const double dLo = U[p];
        const double dHi = U[n + 1];
        if (dLo - dTol < t && t <= dLo) {
            return 0;
        }
        if (dHi <= t && t < dHi + dTol) {
            return n;
        }
        if (t < dLo || t > dHi) {
            return -1;
        }
        int32_t a = 0;
        int32_t b = n;
        for (;;) {
            const int32_t iMid = (a + b) / 2;
            if (iMid == a) {
                return a;
            }
            if (st_GetGrevilleParam(pzCurve, iMid) > t) {
                b = iMid;
            } else {
                a = iMid;
            }
        }
    } catch (...) {
        PassOn("st_GetGrevilleParamSpan", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
