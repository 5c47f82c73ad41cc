// Test support for the point tree: archive round trips through memory,
// reproducible random points, a brute-force neighbour search and point
// clouds made from arrays.
#ifndef KXM_EP_POINT_TEST_SUPPORT_H
#define KXM_EP_POINT_TEST_SUPPORT_H

#include "mox_model/ooc/KxmEpArchiveTestSupport.h"
#include "mox_model/ooc/KxmEpPointReader.h"
#include "mox_model/ooc/KxmPointCloud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

// n points, x y z each, uniform in [fLo, fHi).
inline std::vector<float> QrvRandomPoints(size_t n, uint32_t nSeed, float fLo = 0.0f, float fHi = 1.0f)
{
    std::mt19937 gen(nSeed);
    std::uniform_real_distribution<float> dist(fLo, fHi);
    std::vector<float> v(3 * n);
    for (float& f : v)
        f = dist(gen);
    return v;
}

inline float QrvDist2(const float* a, const float* b)
{
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return dx * dx + dy * dy + dz * dz;
}

// Indices of the points within fRadius of q, ascending.
inline std::vector<uint32_t> QrvBruteInRadius(const float* afCoords, size_t n, const float* q, float fRadius)
{
    std::vector<uint32_t> v;
    for (size_t i = 0; i < n; ++i)
        if (QrvDist2(afCoords + 3 * i, q) <= fRadius * fRadius)
            v.push_back(static_cast<uint32_t>(i));
    return v;
}

// The k nearest squared distances, ascending.
inline std::vector<float> QrvBruteNearest(const float* afCoords, size_t n, const float* q, size_t k)
{
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = QrvDist2(afCoords + 3 * i, q);
    std::partial_sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(k, n)), v.end());
    v.resize(std::min(k, n));
    return v;
}

// A leaf's nearest points as its contract states them, for a set or a
// node: radius searches from fRadius, doubled while they hold less than a
// third of nMin, else widened by half, up to fMaxRadius; a radius holding
// nMin to nMax points gives them in search order, one holding more gives
// the nMin first by (squared distance, index) and the distance of the last.
template <class T>
bool QrvWideningNearest(T& z, const float* q, uint32_t nMin, uint32_t nMax, float fRadius, float fMaxRadius,
                        std::vector<uint32_t>& vn, float* pfRadius)
{
    vn.clear();
    *pfRadius = 0.0f;
    if (fRadius > fMaxRadius)
        return false;
    if (nMin == 0)
        return true;
    if (z.GetPointCount() == 0)
        return false;
    bool bAtMax = fRadius >= fMaxRadius;
    for (;;) {
        if (!z.FindInRadius(q, fRadius, vn))
            return false;
        const size_t k = vn.size();
        if (k >= nMin && k <= nMax) {
            *pfRadius = fRadius;
            return true;
        }
        if (k > nMax) {
            const float* af = z.GetCoordinates();
            std::vector<std::pair<float, uint32_t>> v;
            for (uint32_t i : vn)
                v.emplace_back(QrvDist2(af + 3 * size_t(i), q), i);
            std::sort(v.begin(), v.end());
            vn.resize(nMin);
            for (uint32_t j = 0; j < nMin; ++j)
                vn[j] = v[j].second;
            *pfRadius = std::sqrt(v[nMin - 1].first);
            return true;
        }
        if (bAtMax) {
            vn.clear();
            return false;
        }
        fRadius = 3 * k < nMin ? fRadius * 2 : fRadius * 1.5f;
        if (fRadius <= 0.0f)
            fRadius = fMaxRadius;
        if (fRadius >= fMaxRadius) {
            fRadius = fMaxRadius;
            bAtMax = true;
        }
    }
}

// A reader over arrays in memory, delivering at most nBatch per call.
class QrvArrayPointReader : public mox::KxmEpPointReader {
public:
    std::vector<float> vfCoords;
    std::vector<float> vfNormals;
    std::vector<unsigned char> vbyColours;
    bool bHasBox = false;
    float afBox[6] = {0, 0, 0, 0, 0, 0};
    uint32_t nBatch = 65536;
    int nCalls = 0;

    bool HasNormal() override { return !vfNormals.empty(); }
    bool HasColor() override { return !vbyColours.empty(); }
    bool HasSourceIndex(uint32_t) override { return true; }
    int64_t GetPointCount() override { return static_cast<int64_t>(vfCoords.size() / 3); }
    bool GetBoundingBox(float* af) override
    {
        if (bHasBox)
            std::copy(afBox, afBox + 6, af);
        return bHasBox;
    }
    bool ReadPoints(uint32_t* pnCount, float* afPoints, float* afNormals, unsigned char* abColours, uint64_t* anIndices,
                    unsigned char* pbEnd) override
    {
        ++nCalls;
        const size_t nTotal = vfCoords.size() / 3;
        const size_t n = std::min<size_t>({*pnCount, nBatch, nTotal - m_nAt});
        std::copy_n(vfCoords.begin() + 3 * m_nAt, 3 * n, afPoints);
        if (afNormals != nullptr)
            std::copy_n(vfNormals.begin() + 3 * m_nAt, 3 * n, afNormals);
        if (abColours != nullptr)
            std::copy_n(vbyColours.begin() + 4 * m_nAt, 4 * n, abColours);
        for (size_t k = 0; k < n; ++k)
            anIndices[k] = m_nAt + k;
        m_nAt += n;
        *pnCount = static_cast<uint32_t>(n);
        *pbEnd = m_nAt == nTotal ? 1 : 0;
        return true;
    }

private:
    size_t m_nAt = 0;
};

// A point cloud made from the reader's points; making it must succeed.
inline std::unique_ptr<mox::KxmPointCloud> QrvCloud(QrvArrayPointReader& zReader)
{
    std::unique_ptr<mox::KxmPointCloud> pz(new mox::KxmPointCloud());
    EXPECT_TRUE(pz->CreateFromReader(&zReader));
    return pz;
}

inline std::unique_ptr<mox::KxmPointCloud> QrvCloud(const std::vector<float>& vfCoords)
{
    QrvArrayPointReader zReader;
    zReader.vfCoords = vfCoords;
    return QrvCloud(zReader);
}

#endif
