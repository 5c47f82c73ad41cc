// Helpers of the parameter-curve interpolations (private header): cubic
// basis values at a simple knot, surface parameter ranges, and holders that
// free a curve or a block on every way out.
#ifndef UV_INTERP_INTERNAL_H
#define UV_INTERP_INTERNAL_H

#include "nurbs/uv/uv_pass_table.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_types.h"
#include "vecmath/hx_memory.h"

#include <cmath>

namespace uv {

// At the knot k[2] of the five knots k[0] .. k[4] around it, the three
// cubic basis functions that are nonzero there: a (the one ending at k[3]),
// b and c (the one starting at k[1]). False when a knot difference they
// divide by is below dTol in magnitude.
inline bool CubicBasisAtKnot(const double k[5], double dTol, double* pdA, double* pdB, double* pdC)
{
    const double d30 = k[3] - k[0], d31 = k[3] - k[1], d41 = k[4] - k[1];
    if (std::fabs(d30) < dTol || std::fabs(d31) < dTol || std::fabs(d41) < dTol)
        return false;
    const double d32 = k[3] - k[2], d21 = k[2] - k[1];
    *pdA = d32 * d32 / (d31 * d30);
    *pdC = d21 * d21 / (d41 * d31);
    *pdB = (k[4] - k[2]) * d21 / (d41 * d31) + (k[2] - k[0]) * d32 / (d31 * d30);
    return true;
}

// Parameter ranges of a surface (knot order - 1 to knot count in each
// direction): u low, u high, v low, v high.
inline void SurfaceRange(const NF_SURFACE* pz, double adRange[4])
{
    adRange[0] = pz->uknot[pz->uord - 1];
    adRange[1] = pz->uknot[pz->ucpnt];
    adRange[2] = pz->vknot[pz->vord - 1];
    adRange[3] = pz->vknot[pz->vcpnt];
}

// Owns a curve until released.
class CurveHolder {
public:
    explicit CurveHolder(NW_CURVE* pz = nullptr) : m_pz(pz) {}
    ~CurveHolder() { nwFreNbs(&m_pz); }
    CurveHolder(const CurveHolder&) = delete;
    CurveHolder& operator=(const CurveHolder&) = delete;
    NW_CURVE* Get() const { return m_pz; }
    NW_CURVE** Out() { return &m_pz; }
    NW_CURVE* Release()
    {
        NW_CURVE* pz = m_pz;
        m_pz = nullptr;
        return pz;
    }

private:
    NW_CURVE* m_pz;
};

// Owns a block of hxMemAlc (a table, an array) until released.
template <class T>
class BlockHolder {
public:
    explicit BlockHolder(T* p = nullptr) : m_p(p) {}
    ~BlockHolder() { hxMemFre(reinterpret_cast<void**>(&m_p)); }
    BlockHolder(const BlockHolder&) = delete;
    BlockHolder& operator=(const BlockHolder&) = delete;
    T* Get() const { return m_p; }
    T** Out() { return &m_p; }
    T* Release()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    T* m_p;
};

// Pieces of a cut passing-point table (each a table) and their array.
class PieceHolder {
public:
    PieceHolder() = default;
    ~PieceHolder() { Free(); }
    PieceHolder(const PieceHolder&) = delete;
    PieceHolder& operator=(const PieceHolder&) = delete;
    void Free()
    {
        if (m_apz != nullptr)
            for (int32_t i = 0; i < m_n; ++i)
                hxMemFre(reinterpret_cast<void**>(&m_apz[i]));
        hxMemFre(reinterpret_cast<void**>(&m_apz));
        m_n = 0;
    }
    int32_t m_n = 0;
    UV_PASS_TABLE** m_apz = nullptr;
};

} // namespace uv

#endif
