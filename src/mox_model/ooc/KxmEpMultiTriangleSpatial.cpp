// Spatial queries of the triangle storage. Sections whose box lies farther
// than the search radius are skipped whole; the radius of the last search
// seeds the next one.
#include "mox_model/ooc/KxmEpMultiTriangle.h"

#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mox {

namespace {

constexpr int MAX_SEARCHES = 1000;

bool Fail()
{
    MogCallEpErrorHook();
    return false;
}

double SquaredDistanceToBox(const float* afPoint, const float* afBox)
{
    double d = 0.0;
    for (int j = 0; j < 3; ++j) {
        const double dBelow = static_cast<double>(afBox[j]) - afPoint[j];
        const double dAbove = static_cast<double>(afPoint[j]) - afBox[j + 3];
        const double dOut = dBelow > 0 ? dBelow : (dAbove > 0 ? dAbove : 0.0);
        d += dOut * dOut;
    }
    return d;
}

double Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

// The closest point by the Voronoi regions of the triangle (vertices, edges,
// face); a degenerate triangle falls back to its nearest edge or corner.
double KxmEpMultiTriangle::SquaredDistanceToTriangle(const float* afPoint, const float* afTriangle, bool* pbInside)
{
    double a[3], b[3], c[3], p[3];
    for (int j = 0; j < 3; ++j) {
        a[j] = afTriangle[j];
        b[j] = afTriangle[3 + j];
        c[j] = afTriangle[6 + j];
        p[j] = afPoint[j];
    }
    double ab[3], ac[3], ap[3], q[3];
    for (int j = 0; j < 3; ++j) {
        ab[j] = b[j] - a[j];
        ac[j] = c[j] - a[j];
        ap[j] = p[j] - a[j];
    }
    bool bInside = false;
    auto fnAt = [&](double u, double v) {
        for (int j = 0; j < 3; ++j)
            q[j] = a[j] + u * ab[j] + v * ac[j];
    };
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    double bp[3], cp[3];
    for (int j = 0; j < 3; ++j) {
        bp[j] = p[j] - b[j];
        cp[j] = p[j] - c[j];
    }
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp), d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    const double vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
    if (d1 <= 0 && d2 <= 0) {
        fnAt(0, 0);
    } else if (d3 >= 0 && d4 <= d3) {
        fnAt(1, 0);
    } else if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        fnAt(d1 / (d1 - d3), 0);
    } else if (d6 >= 0 && d5 <= d6) {
        fnAt(0, 1);
    } else if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        fnAt(0, d2 / (d2 - d6));
    } else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        for (int j = 0; j < 3; ++j)
            q[j] = b[j] + w * (c[j] - b[j]);
    } else {
        const double dSum = va + vb + vc;
        if (dSum == 0.0) {
            fnAt(0, 0);
        } else {
            fnAt(vb / dSum, vc / dSum);
            bInside = true;
        }
    }
    if (pbInside != nullptr)
        *pbInside = bInside;
    double d = 0.0;
    for (int j = 0; j < 3; ++j)
        d += (p[j] - q[j]) * (p[j] - q[j]);
    return d;
}

double KxmEpMultiTriangle::SquaredDistanceOf(uint32_t nKind, int64_t iId, const float* afPoint, bool* pbInside) const
{
    float af[9];
    if (nKind == KXM_EP_VERTEX) {
        if (!GetVertexPosition(iId, af))
            return -1.0;
        double d = 0.0;
        for (int j = 0; j < 3; ++j)
            d += (static_cast<double>(af[j]) - afPoint[j]) * (static_cast<double>(af[j]) - afPoint[j]);
        return d;
    }
    if (!GetTrianglePositions(iId, af))
        return -1.0;
    return SquaredDistanceToTriangle(afPoint, af, pbInside);
}

// Primary vertices only: a copy stands at its master's position and would
// only repeat it.
bool KxmEpMultiTriangle::InSphere(uint32_t nKind, const float* afPoint, float fRadius, std::vector<int64_t>& vOut) const
{
    vOut.clear();
    if (afPoint == nullptr)
        return Fail();
    if (fRadius < 0.0f)
        return true;
    const double dRadius2 = static_cast<double>(fRadius) * fRadius;
    for (int64_t s = 0; s < GetSectionCount(); ++s) {
        const KxmEpSection& z = *m_vpzSection[static_cast<size_t>(s)];
        if (z.m_anLive[nKind] == 0 || SquaredDistanceToBox(afPoint, z.m_afBox) > dRadius2)
            continue;
        const uint32_t n = z.GetSlotCount(nKind);
        for (uint32_t l = 0; l < n; ++l) {
            const int64_t iId = MogEpMakeId(s, l);
            if (nKind == KXM_EP_VERTEX ? !IsValidVertex(iId) : !z.IsTriangleLive(l))
                continue;
            const double d = SquaredDistanceOf(nKind, iId, afPoint, nullptr);
            if (d < 0.0)
                return Fail();
            if (d <= dRadius2)
                vOut.push_back(iId);
        }
    }
    return true;
}

bool KxmEpMultiTriangle::FindVerticesInSphere(const float* afPoint, float fRadius, std::vector<int64_t>& vVertex) const
{
    return InSphere(KXM_EP_VERTEX, afPoint, fRadius, vVertex);
}

bool KxmEpMultiTriangle::FindTrianglesInSphere(const float* afPoint, float fRadius,
                                               std::vector<int64_t>& vTriangle) const
{
    return InSphere(KXM_EP_TRIANGLE, afPoint, fRadius, vTriangle);
}

bool KxmEpMultiTriangle::Nearest(uint32_t nKind, const float* afPoint, float* pfDistance, int64_t* piId,
                                 bool* pbInside)
{
    if (afPoint == nullptr || pfDistance == nullptr || piId == nullptr || GetTotal(nKind) <= 0)
        return Fail();
    float& fCacheRadius = nKind == KXM_EP_VERTEX ? m_fVertexSearchRadius : m_fTriangleSearchRadius;
    uint32_t& nCacheCount = nKind == KXM_EP_VERTEX ? m_nVertexSearchCount : m_nTriangleSearchCount;
    float fRadius = fCacheRadius > 0.000001f && nCacheCount != 0 ? 1.2f * fCacheRadius / nCacheCount : 0.1f;
    std::vector<int64_t> vCandidate;
    for (int n = 0; n < MAX_SEARCHES; ++n, fRadius *= 2.0f) {
        if (!InSphere(nKind, afPoint, fRadius, vCandidate))
            return false;
        if (vCandidate.empty())
            continue;
        double dBest = std::numeric_limits<double>::max();
        for (int64_t i : vCandidate) {
            bool bInside = false;
            const double d = SquaredDistanceOf(nKind, i, afPoint, &bInside);
            // A later primitive at equal distance replaces an earlier one.
            if (d <= dBest) {
                dBest = d;
                *piId = i;
                if (pbInside != nullptr)
                    *pbInside = bInside;
            }
        }
        const float fFound = static_cast<float>(std::sqrt(dBest));
        *pfDistance = fFound;
        if (nCacheCount == 1)
            fCacheRadius = fFound > fCacheRadius ? 0.75f * fFound + 0.25f * fCacheRadius
                                                 : 0.25f * fFound + 0.75f * fCacheRadius;
        else
            fCacheRadius = fFound;
        nCacheCount = 1;
        return true;
    }
    return Fail();
}

bool KxmEpMultiTriangle::FindNearestVertex(const float* afPoint, float* pfDistance, int64_t* piVertex)
{
    return Nearest(KXM_EP_VERTEX, afPoint, pfDistance, piVertex, nullptr);
}

bool KxmEpMultiTriangle::FindNearestTriangle(const float* afPoint, float* pfDistance, int64_t* piTriangle,
                                             bool* pbInside)
{
    return Nearest(KXM_EP_TRIANGLE, afPoint, pfDistance, piTriangle, pbInside);
}

bool KxmEpMultiTriangle::NearestK(uint32_t nKind, const float* afPoint, uint32_t nLeast, uint32_t nMost,
                                  std::vector<int64_t>& vOut)
{
    vOut.clear();
    if (nMost < nLeast || afPoint == nullptr)
        return Fail();
    if (nLeast == 0)
        return true;
    if (GetTotal(nKind) < static_cast<int64_t>(nLeast))
        return Fail();
    float& fCacheRadius = nKind == KXM_EP_VERTEX ? m_fVertexSearchRadius : m_fTriangleSearchRadius;
    uint32_t& nCacheCount = nKind == KXM_EP_VERTEX ? m_nVertexSearchCount : m_nTriangleSearchCount;
    float fRadius = fCacheRadius > 0.000001f && nCacheCount != 0 ? fCacheRadius * 1.2f * nLeast / nCacheCount : 0.1f;
    std::vector<int64_t> vCandidate;
    for (int n = 0; n < MAX_SEARCHES; ++n) {
        if (!InSphere(nKind, afPoint, fRadius, vCandidate))
            return false;
        const size_t c = vCandidate.size();
        if (c < nLeast) {
            fRadius *= 30 * c < nLeast ? 6.0f : (3 * c < nLeast ? 2.0f : 1.5f);
            continue;
        }
        if (c <= nMost) {
            vOut.swap(vCandidate);
            fCacheRadius = fRadius;
            nCacheCount = static_cast<uint32_t>(c);
            return true;
        }
        std::vector<std::pair<double, int64_t>> vSorted;
        vSorted.reserve(c);
        for (int64_t i : vCandidate)
            vSorted.emplace_back(SquaredDistanceOf(nKind, i, afPoint, nullptr), i);
        std::sort(vSorted.begin(), vSorted.end());
        for (uint32_t k = 0; k < nLeast; ++k)
            vOut.push_back(vSorted[k].second);
        fCacheRadius = static_cast<float>(std::sqrt(vSorted[nLeast - 1].first));
        nCacheCount = nLeast;
        return true;
    }
    return Fail();
}

bool KxmEpMultiTriangle::FindNearestVertices(const float* afPoint, uint32_t nLeast, uint32_t nMost,
                                             std::vector<int64_t>& vVertex)
{
    return NearestK(KXM_EP_VERTEX, afPoint, nLeast, nMost, vVertex);
}

bool KxmEpMultiTriangle::FindNearestTriangles(const float* afPoint, uint32_t nLeast, uint32_t nMost,
                                              std::vector<int64_t>& vTriangle)
{
    return NearestK(KXM_EP_TRIANGLE, afPoint, nLeast, nMost, vTriangle);
}

} // namespace mox
