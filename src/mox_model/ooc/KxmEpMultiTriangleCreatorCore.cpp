// Hot path of the triangle storage: optimised in every build type, so that
// debug builds still handle meshes of a million triangles in seconds.
#if defined(__GNUC__) && !defined(__clang__) && !defined(__OPTIMIZE__)
#pragma GCC optimize("O2")
#endif
#include "mox_model/ooc/KxmEpMultiTriangleCreatorCore.h"

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMedianSelect.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpPrimitiveId.h"
#include "mox_model/ooc/KxmEpSection.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mox {

namespace {

constexpr int64_t BLOCK = 65536;

uint32_t BitLength(uint64_t n)
{
    uint32_t k = 0;
    while (n != 0) {
        ++k;
        n >>= 1;
    }
    return k;
}

#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline void Widen(float* afBox, const float* afPoint)
{
    #pragma GCC unroll 3
    for (int j = 0; j < 3; ++j) {
        afBox[j] = std::min(afBox[j], afPoint[j]);
        afBox[j + 3] = std::max(afBox[j + 3], afPoint[j]);
    }
}

void EmptyBox(float* afBox)
{
    const float fMax = std::numeric_limits<float>::max();
    afBox[0] = afBox[1] = afBox[2] = fMax;
    afBox[3] = afBox[4] = afBox[5] = -fMax;
}

// Reserve counts from truncated float products, kept inside one section.
size_t Reserve(double d)
{
    return static_cast<size_t>(std::min(d, 32767.0));
}

template <class T>
void GrowRowTo(std::vector<T>& v, size_t n)
{
    if (n > v.capacity())
        v.reserve(n);
}

// The largest vertex or triangle number that the counters hold.
template <class TIndex>
constexpr int64_t MaxIndex()
{
    return static_cast<int64_t>(std::numeric_limits<TIndex>::max());
}

} // namespace

template <class TIndex>
KxmEpMultiTriangleCreatorCore<TIndex>::KxmEpMultiTriangleCreatorCore(bool bCompactId, int64_t nMaxTriangle, int64_t nMaxVertex)
    : m_bCompactId(bCompactId), m_nMaxTriangle(nMaxTriangle), m_nMaxVertex(nMaxVertex), m_nFrozenTriangle(-1),
      m_nFrozenVertex(-1), m_nTriangle(0), m_nVertex(0), m_nVertexRoom(0), m_nTriangleRoom(0), m_pzTarget(nullptr), m_bCreated(false), m_bBulkPath(true), m_bBulkUsed(false)
{
    static_assert(static_cast<size_t>(BLOCK) == PAGE, "the inline adds fill the same pages");
}

template <class TIndex>
KxmEpMultiTriangleCreatorCore<TIndex>::~KxmEpMultiTriangleCreatorCore() = default;

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::SetAttributeDefinitions(const KxmEpAttributeDefinitionList& vVertexAttribute,
                                                          const KxmEpAttributeDefinitionList& vVertexWork,
                                                          const KxmEpAttributeDefinitionList& vTriangleAttribute,
                                                          const KxmEpAttributeDefinitionList& vTriangleWork)
{
    for (const std::vector<Column>& v : m_avColumn)
        if (!v.empty())
            return false;
    if (m_nFrozenVertex >= 0 || m_nVertex > 0 || m_nTriangle > 0)
        return MogEpFail();
    const KxmEpAttributeDefinitionList* apv[4] = {&vVertexAttribute, &vVertexWork, &vTriangleAttribute, &vTriangleWork};
    for (int c = 0; c < 4; ++c) {
        for (const KxmEpAttributeDefinition& zDefinition : *apv[c]) {
            Column zColumn;
            zColumn.zDefinition = zDefinition;
            const bool bAttribute = c % 2 == 0;
            zColumn.nSize = bAttribute ? KxmEpAdditionalData::GetAttributeTypeSize(zDefinition.iTypeOrSize)
                                       : zDefinition.iTypeOrSize;
            if (zColumn.nSize < 0) {
                for (std::vector<Column>& v : m_avColumn)
                    v.clear();
                return MogEpFail();
            }
            m_avColumn[c].push_back(std::move(zColumn));
        }
    }
    return true;
}

// A record must hold exactly the flag byte and the column's value: any
// other length is refused rather than written past its block.
template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::StoreValues(std::vector<Column>& vColumn, const KxmEpAttributeValueList* pvValue,
                                              int64_t i)
{
    if (pvValue == nullptr)
        return true;
    if (pvValue->size() > vColumn.size())
        return MogEpFail();
    const size_t b = static_cast<size_t>(i / BLOCK);
    const size_t s = static_cast<size_t>(i % BLOCK);
    for (size_t j = 0; j < pvValue->size(); ++j) {
        Column& zColumn = vColumn[j];
        const std::vector<uint8_t>& vBytes = (*pvValue)[j].vBytes;
        const size_t m = static_cast<size_t>(zColumn.nSize) + 1;
        if (vBytes.size() != m)
            return MogEpFail();
        if (zColumn.vBlock.empty())
            zColumn.vBlock.reserve(static_cast<size_t>(BLOCK));
        while (zColumn.vBlock.size() <= b)
            zColumn.vBlock.emplace_back(static_cast<size_t>(BLOCK) * m, 0);
        if (zColumn.vBlock[b].size() < (s + 1) * m)
            return MogEpFail();
        std::memcpy(&zColumn.vBlock[b][s * m], vBytes.data(), m);
    }
    return true;
}

template <class TIndex>
void KxmEpMultiTriangleCreatorCore<TIndex>::UpdateRoom()
{
    m_nVertexRoom = 0;
    if (m_nFrozenVertex < 0 && !m_vVertexBlock.empty())
        m_nVertexRoom = std::min(BLOCK - static_cast<int64_t>(m_vVertexBlock.back().size()),
                                 MaxIndex<TIndex>() - static_cast<int64_t>(m_nVertex));
    m_nTriangleRoom = 0;
    if (m_nFrozenTriangle < 0 && !m_vTriangleBlock.empty())
        m_nTriangleRoom = std::min(BLOCK - static_cast<int64_t>(m_vTriangleBlock.back().size()),
                                   MaxIndex<TIndex>() - static_cast<int64_t>(m_nTriangle));
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::AppendVertex(float fX, float fY, float fZ, int64_t* piVertex,
                                                         const KxmEpAttributeValueList* pvAttribute,
                                                         const KxmEpAttributeValueList* pvWork)
{
    if (piVertex != nullptr)
        *piVertex = -1;
    if (m_nFrozenVertex >= 0 || m_nVertex == MaxIndex<TIndex>())
        return MogEpFail();
    const int64_t c = m_nVertex;
    // Appended pages fill as they go: every entry is written once.
    if (m_vVertexBlock.empty() || m_vVertexBlock.back().size() == static_cast<size_t>(BLOCK)) {
        if (m_vVertexBlock.empty())
            m_vVertexBlock.reserve(static_cast<size_t>(BLOCK));
        m_vVertexBlock.emplace_back();
        m_vVertexBlock.back().reserve(static_cast<size_t>(BLOCK));
    }
    VertexPage& vBlock = m_vVertexBlock.back();
    vBlock.push_back({fX, fY, fZ});
    if ((pvAttribute != nullptr || pvWork != nullptr) &&
        (!StoreValues(m_avColumn[0], pvAttribute, c) || !StoreValues(m_avColumn[1], pvWork, c))) {
        vBlock.pop_back();
        UpdateRoom();
        return false;
    }
    if (piVertex != nullptr)
        *piVertex = c;
    ++m_nVertex;
    UpdateRoom();
    return true;
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::AppendTriangle(TIndex iA, TIndex iB, TIndex iC, int64_t* piTriangle,
                                                           const KxmEpAttributeValueList* pvAttribute,
                                                           const KxmEpAttributeValueList* pvWork)
{
    if (piTriangle != nullptr)
        *piTriangle = -1;
    if (m_nFrozenTriangle >= 0 || m_nTriangle == MaxIndex<TIndex>())
        return MogEpFail();
    const int64_t c = m_nTriangle;
    if (m_vTriangleBlock.empty() || m_vTriangleBlock.back().size() == static_cast<size_t>(BLOCK)) {
        if (m_vTriangleBlock.empty())
            m_vTriangleBlock.reserve(static_cast<size_t>(BLOCK));
        m_vTriangleBlock.emplace_back();
        m_vTriangleBlock.back().reserve(static_cast<size_t>(BLOCK));
    }
    TrianglePage& vBlock = m_vTriangleBlock.back();
    vBlock.push_back({iA, iB, iC});
    if ((pvAttribute != nullptr || pvWork != nullptr) &&
        (!StoreValues(m_avColumn[2], pvAttribute, c) || !StoreValues(m_avColumn[3], pvWork, c))) {
        vBlock.pop_back();
        UpdateRoom();
        return false;
    }
    if (piTriangle != nullptr)
        *piTriangle = c;
    ++m_nTriangle;
    UpdateRoom();
    return true;
}

template <class TIndex>
void KxmEpMultiTriangleCreatorCore<TIndex>::AllocateStore(std::vector<Column>& vColumn, int64_t n)
{
    for (Column& zColumn : vColumn) {
        const size_t m = static_cast<size_t>(zColumn.nSize) + 1;
        zColumn.vBlock.clear();
        for (int64_t r = n; r > 0; r -= BLOCK)
            zColumn.vBlock.emplace_back(static_cast<size_t>(std::min(r, BLOCK)) * m, 0);
    }
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::SetCounts(int64_t nTriangle, int64_t nVertex)
{
    if (m_nFrozenVertex >= 0 || nVertex <= 0 || nTriangle < 0 || m_nVertex > 0 || m_nTriangle > 0 ||
        nTriangle > MaxIndex<TIndex>() || nVertex > MaxIndex<TIndex>())
        return MogEpFail();
    m_nFrozenTriangle = static_cast<TIndex>(nTriangle);
    m_nFrozenVertex = static_cast<TIndex>(nVertex);
    UpdateRoom();
    m_vTriangleBlock.clear();
    for (int64_t r = nTriangle; r > 0; r -= BLOCK)
        m_vTriangleBlock.emplace_back(static_cast<size_t>(std::min(r, BLOCK)), std::array<TIndex, 3>{-1, -1, -1});
    m_vVertexBlock.clear();
    for (int64_t r = nVertex; r > 0; r -= BLOCK)
        m_vVertexBlock.emplace_back(static_cast<size_t>(std::min(r, BLOCK)), std::array<float, 3>{0.0f, 0.0f, 0.0f});
    AllocateStore(m_avColumn[0], nVertex);
    AllocateStore(m_avColumn[1], nVertex);
    AllocateStore(m_avColumn[2], nTriangle);
    AllocateStore(m_avColumn[3], nTriangle);
    return true;
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::SetVertex(int64_t iVertex, float fX, float fY, float fZ,
                                            const KxmEpAttributeValueList* pvAttribute,
                                            const KxmEpAttributeValueList* pvWork)
{
    if (iVertex < 0 || iVertex > MaxIndex<TIndex>() || iVertex >= m_nFrozenVertex ||
        static_cast<size_t>(iVertex / BLOCK) >= m_vVertexBlock.size() ||
        m_vVertexBlock[static_cast<size_t>(iVertex / BLOCK)].size() < static_cast<size_t>(iVertex % BLOCK + 1))
        return MogEpFail();
    float* af = m_vVertexBlock[static_cast<size_t>(iVertex / BLOCK)][static_cast<size_t>(iVertex % BLOCK)].data();
    af[0] = fX;
    af[1] = fY;
    af[2] = fZ;
    return StoreValues(m_avColumn[0], pvAttribute, iVertex) && StoreValues(m_avColumn[1], pvWork, iVertex);
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::SetTriangle(int64_t iTriangle, int64_t iA, int64_t iB, int64_t iC,
                                              const KxmEpAttributeValueList* pvAttribute,
                                              const KxmEpAttributeValueList* pvWork)
{
    for (int64_t i : {iA, iB, iC})
        if (i < 0 || i > MaxIndex<TIndex>() || i >= m_nFrozenVertex)
            return MogEpFail();
    if (iTriangle < 0 || iTriangle > MaxIndex<TIndex>() || iTriangle >= m_nFrozenTriangle ||
        static_cast<size_t>(iTriangle / BLOCK) >= m_vTriangleBlock.size() ||
        m_vTriangleBlock[static_cast<size_t>(iTriangle / BLOCK)].size() < static_cast<size_t>(iTriangle % BLOCK + 1))
        return MogEpFail();
    TIndex* ai = m_vTriangleBlock[static_cast<size_t>(iTriangle / BLOCK)][static_cast<size_t>(iTriangle % BLOCK)].data();
    ai[0] = static_cast<TIndex>(iA);
    ai[1] = static_cast<TIndex>(iB);
    ai[2] = static_cast<TIndex>(iC);
    return StoreValues(m_avColumn[2], pvAttribute, iTriangle) && StoreValues(m_avColumn[3], pvWork, iTriangle);
}

template <class TIndex>
const float* KxmEpMultiTriangleCreatorCore<TIndex>::VertexAt(int64_t i) const
{
    return m_vVertexBlock[static_cast<size_t>(i / BLOCK)][static_cast<size_t>(i % BLOCK)].data();
}

template <class TIndex>
void KxmEpMultiTriangleCreatorCore<TIndex>::BoxOf(int64_t f, int64_t l, float* afBox) const
{
    // Widen's rule (a coordinate replaces a bound only when it is smaller
    // or larger) on accumulators the compiler keeps in registers.
    const float fMax = std::numeric_limits<float>::max();
    const PermutedVertex* pz = m_vPermutation.data();
#if defined(__SSE2__)
    // The same rule lane by lane: minps and maxps keep their second operand
    // unless the first is smaller or larger (the fourth lane is not used).
    // Four runs of the range go side by side; joined in their order, each
    // keeping the earlier bound unless the later one is smaller or larger,
    // they give the bounds of one run over the whole range, -0 against +0
    // included.
    static_assert(sizeof(PermutedVertex) >= 4 * sizeof(float), "a vertex holds four lanes");
    const int64_t q = (l - f) / 4;
    const PermutedVertex* pz0 = pz + f;
    const PermutedVertex* pz1 = pz0 + q;
    const PermutedVertex* pz2 = pz1 + q;
    const PermutedVertex* pz3 = pz2 + q;
    __m128 zMin0 = _mm_set1_ps(fMax), zMax0 = _mm_set1_ps(-fMax);
    __m128 zMin1 = zMin0, zMax1 = zMax0, zMin2 = zMin0, zMax2 = zMax0, zMin3 = zMin0, zMax3 = zMax0;
    for (int64_t i = 0; i < q; ++i) {
        const __m128 z0 = _mm_loadu_ps(pz0[i].af);
        const __m128 z1 = _mm_loadu_ps(pz1[i].af);
        const __m128 z2 = _mm_loadu_ps(pz2[i].af);
        const __m128 z3 = _mm_loadu_ps(pz3[i].af);
        zMin0 = _mm_min_ps(z0, zMin0);
        zMax0 = _mm_max_ps(z0, zMax0);
        zMin1 = _mm_min_ps(z1, zMin1);
        zMax1 = _mm_max_ps(z1, zMax1);
        zMin2 = _mm_min_ps(z2, zMin2);
        zMax2 = _mm_max_ps(z2, zMax2);
        zMin3 = _mm_min_ps(z3, zMin3);
        zMax3 = _mm_max_ps(z3, zMax3);
    }
    for (int64_t i = f + 4 * q; i < l; ++i) {
        const __m128 z = _mm_loadu_ps(pz[i].af);
        zMin3 = _mm_min_ps(z, zMin3);
        zMax3 = _mm_max_ps(z, zMax3);
    }
    const __m128 zMin = _mm_min_ps(zMin3, _mm_min_ps(zMin2, _mm_min_ps(zMin1, zMin0)));
    const __m128 zMax = _mm_max_ps(zMax3, _mm_max_ps(zMax2, _mm_max_ps(zMax1, zMax0)));
    float afLane[2][4];
    _mm_storeu_ps(afLane[0], zMin);
    _mm_storeu_ps(afLane[1], zMax);
    for (int j = 0; j < 3; ++j) {
        afBox[j] = afLane[0][j];
        afBox[j + 3] = afLane[1][j];
    }
#else
    float a0 = fMax, a1 = fMax, a2 = fMax, b0 = -fMax, b1 = -fMax, b2 = -fMax;
    for (int64_t i = f; i < l; ++i) {
        const float* af = pz[i].af;
        a0 = af[0] < a0 ? af[0] : a0;
        a1 = af[1] < a1 ? af[1] : a1;
        a2 = af[2] < a2 ? af[2] : a2;
        b0 = b0 < af[0] ? af[0] : b0;
        b1 = b1 < af[1] ? af[1] : b1;
        b2 = b2 < af[2] ? af[2] : b2;
    }
    afBox[0] = a0;
    afBox[1] = a1;
    afBox[2] = a2;
    afBox[3] = b0;
    afBox[4] = b1;
    afBox[5] = b2;
#endif
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::Split(int32_t nDepth, int64_t iNode, int64_t nWidth, int64_t f, int64_t l,
                                                  const float* afBox)
{
    int iAxis = nDepth % 3;
    if (l - f >= 2) {
        const float afExtent[3] = {afBox[3] - afBox[0], afBox[4] - afBox[1], afBox[5] - afBox[2]};
        iAxis = afExtent[1] > afExtent[0] ? 1 : 0;
        if (afExtent[2] > afExtent[iAxis])
            iAxis = 2;
    }
    if (nWidth <= 1)
        return MogEpFail();
    const int64_t nHalf = nWidth / 2;
    const int64_t iLeft = iNode - nHalf;
    std::vector<int32_t>& vAxis = m_pzTarget->m_viSplitAxis;
    if (iLeft + 1 < 0 || static_cast<size_t>(iLeft + 1) >= vAxis.size())
        return MogEpFail();
    vAxis[static_cast<size_t>(iLeft + 1)] = iAxis;
    const int64_t m = (f + l) / 2;
    PermutedVertex* pz = m_vPermutation.data();
    if (iAxis == 0)
        KxmEpSelectMedian<0>(pz, f, l, m);
    else if (iAxis == 1)
        KxmEpSelectMedian<1>(pz, f, l, m);
    else
        KxmEpSelectMedian<2>(pz, f, l, m);
    // The two halves keep their order from here on: their boxes are those
    // that the halves' own splits would compute.
    float aafHalf[2][6];
    BoxOf(f, m, aafHalf[0]);
    BoxOf(m, l, aafHalf[1]);
    if (nHalf == 1) {
        const int64_t aiSection[2] = {iLeft, iNode};
        const int64_t aiRange[3] = {f, m, l};
        for (int h = 0; h < 2; ++h) {
            if (aiRange[h + 1] - aiRange[h] > 32767)
                return MogEpFail();
            KxmEpSection* pzSection = m_pzTarget->GetSection(aiSection[h]);
            if (pzSection == nullptr)
                return MogEpFail();
            std::memcpy(pzSection->m_afBox, aafHalf[h], sizeof(aafHalf[h]));
            // Sections take consecutive ranges of the permutation, in order.
            m_viShareStart[static_cast<size_t>(aiSection[h]) + 1] = aiRange[h + 1];
        }
        return true;
    }
    return Split(nDepth + 1, iLeft, nHalf, f, m, aafHalf[0]) && Split(nDepth + 1, iNode, nHalf, m, l, aafHalf[1]);
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::FillColumns(std::vector<Column>& vColumn, uint32_t nKind, bool bAttribute,
                                              const std::vector<int64_t>& vId)
{
    for (Column& zColumn : vColumn) {
        int32_t iColumn = -1;
        const bool bAdded =
            bAttribute
                ? m_pzTarget->AddAttributeColumn(nKind, zColumn.zDefinition.strName.c_str(),
                                                 zColumn.zDefinition.iTypeOrSize, &iColumn)
                : m_pzTarget->AddWorkColumn(nKind, zColumn.zDefinition.strName.c_str(), zColumn.nSize, &iColumn);
        if (!bAdded)
            return MogEpFail();
        const size_t m = static_cast<size_t>(zColumn.nSize) + 1;
        for (size_t l = 0; l < vId.size(); ++l) {
            const size_t b = l / static_cast<size_t>(BLOCK);
            const size_t o = (l % static_cast<size_t>(BLOCK)) * m;
            if (b >= zColumn.vBlock.size() || zColumn.vBlock[b].size() < o + m || vId[l] < 0)
                continue;
            const uint8_t* p = &zColumn.vBlock[b][o];
            if ((p[0] & 1) == 0)
                continue;
            // An element without ring copies takes its state and value in
            // one write; a vertex with copies goes through the ring.
            const KxmEpPrimitiveRef zVertex = nKind == KXM_EP_VERTEX ? m_pzTarget->FindVertex(vId[l]) : KxmEpPrimitiveRef();
            if (nKind != KXM_EP_VERTEX || (!zVertex.IsEmpty() && static_cast<KxmEpSectionVertex*>(zVertex.pRecord)->iLink == 0)) {
                KxmEpSection* pzSection = m_pzTarget->GetSection(m_pzTarget->SectionOf(vId[l]));
                KxmEpOutOfCoreAdditionalData* pzColumns = m_pzTarget->GetColumns(pzSection, bAttribute ? 0 : 1, nKind);
                KxmEpAdditionalData* pzData = pzColumns != nullptr ? pzColumns->GetDataForWrite() : nullptr;
                const uint32_t iRow = static_cast<uint32_t>(MogEpLocalOf(vId[l]));
                if (pzData == nullptr ||
                    (zColumn.nSize > 0 && !pzData->SetValue(iRow, static_cast<uint32_t>(iColumn), p + 1)) ||
                    !pzData->SetState(iRow, static_cast<uint32_t>(iColumn), p[0] >> 1))
                    return MogEpFail();
                continue;
            }
            const bool bFlag = bAttribute ? m_pzTarget->SetAttributeFlagValue(nKind, vId[l], iColumn, p[0] >> 1)
                                          : m_pzTarget->SetWorkFlagValue(nKind, vId[l], iColumn, p[0] >> 1);
            if (!bFlag)
                return MogEpFail();
            if (zColumn.nSize > 0) {
                const bool bValue = bAttribute ? m_pzTarget->SetAttributeValue(nKind, vId[l], iColumn, p + 1)
                                               : m_pzTarget->SetWorkValue(nKind, vId[l], iColumn, p + 1);
                if (!bValue)
                    return MogEpFail();
            }
        }
    }
    return true;
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::Fill(std::vector<int64_t>& vVertexId, std::vector<int64_t>* pvTriangleId)
{
    KxmEpMultiTriangle& z = *m_pzTarget;
    const int64_t T = m_nFrozenTriangle;
    const int64_t V = m_nFrozenVertex;
    const int64_t nSection = z.GetSectionCount();
    const double r = T > 0 ? static_cast<double>(static_cast<float>(T) / static_cast<float>(V)) : 2.0;
    auto fnShare = [&](int64_t s) { return m_viShareStart[static_cast<size_t>(s) + 1] - m_viShareStart[static_cast<size_t>(s)]; };
    const bool bFloat = z.HasFloatCoordinates();
    const bool bDouble = z.HasDoubleCoordinates();
    // The identifier list holds each vertex's section until it holds its
    // identifier.
    vVertexId.resize(static_cast<size_t>(V));
    const PermutedVertex* pzPermuted = m_vPermutation.data();
    for (int64_t s = 0; s < nSection; ++s)
        for (int64_t k = m_viShareStart[static_cast<size_t>(s)]; k < m_viShareStart[static_cast<size_t>(s) + 1]; ++k)
            vVertexId[static_cast<size_t>(pzPermuted[k].i)] = s;
    // The sections hold the vertex sets now: the copy of the coordinates
    // goes before the rows take their room.
    decltype(m_vPermutation)().swap(m_vPermutation);
    // Group the triangles by the section of their first corner, in index
    // order within each group. A triangle's entry in the identifier list
    // holds, until the triangles are built, the identifier it gets when its
    // group is built in one pass (the group's j-th triangle gets local index
    // j), or -2 - its place in the grouped order for a group too large for
    // that.
    KxmEpBulkTriangles zGroups;
    zGroups.viGroupStart.assign(static_cast<size_t>(nSection) + 1, 0);
    auto fnCorners = [&](int64_t i) {
        return m_vTriangleBlock[static_cast<size_t>(i / BLOCK)][static_cast<size_t>(i % BLOCK)].data();
    };
    // (The triangles are read page by page, here and below.) A run of
    // triangles in one group is counted in hand.
    {
        int64_t* pnGroup = zGroups.viGroupStart.data() + 1;
        const int64_t* piSection = vVertexId.data();
        int64_t sRun = 0, nRun = 0;
        for (int64_t i0 = 0; i0 < T; i0 += BLOCK) {
            const std::array<TIndex, 3>* pai = m_vTriangleBlock[static_cast<size_t>(i0 / BLOCK)].data();
            const int64_t n = std::min(BLOCK, T - i0);
            for (int64_t t = 0; t < n; ++t) {
                const TIndex iA = pai[t][0];
                if (iA < 0)
                    continue;
                const int64_t s = piSection[static_cast<size_t>(iA)];
                if (s != sRun) {
                    pnGroup[static_cast<size_t>(sRun)] += nRun;
                    sRun = s;
                    nRun = 0;
                }
                ++nRun;
            }
        }
        pnGroup[static_cast<size_t>(sRun)] += nRun;
    }
    // Rows sized close to what a section takes: its share, the placeholder
    // and an eighth for copies; its triangles; about one and a half edges
    // per triangle. The one-pass build adds what a section it builds lacks;
    // the sections left to the editing path get more room after it.
    for (int64_t s = 0; s < nSection; ++s) {
        KxmEpSection& zSection = *z.GetSection(s);
        const int64_t n = fnShare(s);
        const int64_t g = zGroups.viGroupStart[static_cast<size_t>(s) + 1];
        const size_t nVertex = Reserve(static_cast<double>(n + 1 + n / 8));
        zSection.m_vVertex.reserve(nVertex);
        if (bFloat)
            zSection.m_vfPosition.reserve(3 * nVertex);
        if (bDouble)
            zSection.m_vdPosition.reserve(3 * nVertex);
        zSection.m_vExternal.reserve(Reserve(0.25 * static_cast<double>(n)));
        const size_t nEdge = Reserve(static_cast<double>(g + g / 2 + n / 8 + 8));
        zSection.m_vEdge.reserve(nEdge);
        zSection.m_vEdgeCorner.reserve(nEdge);
        zSection.m_vTriangle.reserve(Reserve(static_cast<double>(g)));
        zSection.m_vTriangleCorner.reserve(Reserve(static_cast<double>(g)));
    }
    auto fnReserveLeft = [&](int64_t s) {
        KxmEpSection& zSection = *z.GetSection(s);
        const double n = static_cast<double>(fnShare(s));
        GrowRowTo(zSection.m_vVertex, Reserve(1.38 * n));
        if (bFloat)
            GrowRowTo(zSection.m_vfPosition, 3 * Reserve(1.38 * n));
        if (bDouble)
            GrowRowTo(zSection.m_vdPosition, 3 * Reserve(1.38 * n));
        GrowRowTo(zSection.m_vExternal, Reserve(0.25 * n));
        const size_t nEdge = Reserve(r * 1.5 * 1.2 * n);
        GrowRowTo(zSection.m_vEdge, nEdge);
        GrowRowTo(zSection.m_vEdgeCorner, nEdge);
        const size_t nTriangle = Reserve(1.2 * r * n);
        GrowRowTo(zSection.m_vTriangle, nTriangle);
        GrowRowTo(zSection.m_vTriangleCorner, nTriangle);
    };
    // Each section takes its share of vertices after its placeholder, in
    // index order: the rows take their room once and each vertex is
    // appended to its section's rows (written once, no zeroing first).
    // Each cursor also keeps the bounds of its section's vertices in row
    // order (Widen's rule), for the boxes of the one-pass build.
    struct Cursor {
        KxmEpSection* pzSection;
        uint32_t iSlot;
        float afBound[6];
    };
    std::vector<Cursor> vzCursor(static_cast<size_t>(nSection));
    bool bOnlyPlaceholders = true;
    for (int64_t s = 0; s < nSection; ++s) {
        KxmEpSection& zSection = *z.GetSection(s);
        const size_t nShare = static_cast<size_t>(fnShare(s));
        Cursor& zCursor = vzCursor[static_cast<size_t>(s)];
        zCursor.pzSection = &zSection;
        zCursor.iSlot = static_cast<uint32_t>(zSection.m_vVertex.size());
        EmptyBox(zCursor.afBound);
        bOnlyPlaceholders = bOnlyPlaceholders && zCursor.iSlot == 1 && zSection.m_vVertex[0].iEdge == KXM_EP_ID_DELETED;
        GrowRowTo(zSection.m_vVertex, zSection.m_vVertex.size() + nShare);
        if (bFloat)
            GrowRowTo(zSection.m_vfPosition, zSection.m_vfPosition.size() + 3 * nShare);
        if (bDouble)
            GrowRowTo(zSection.m_vdPosition, zSection.m_vdPosition.size() + 3 * nShare);
        zSection.m_anLive[0] += fnShare(s);
    }
    // One loop for each kind of coordinates the target keeps.
    auto fnPlace = [&](auto bFloatAs, auto bDoubleAs) {
        constexpr bool bWithFloat = decltype(bFloatAs)::value;
        constexpr bool bWithDouble = decltype(bDoubleAs)::value;
        int64_t* piVertexId = vVertexId.data();
        Cursor* pzCursor = vzCursor.data();
        for (int64_t i0 = 0; i0 < V; i0 += BLOCK) {
            const std::array<float, 3>* paf = m_vVertexBlock[static_cast<size_t>(i0 / BLOCK)].data();
            const int64_t n = std::min(BLOCK, V - i0);
            for (int64_t t = 0; t < n; ++t) {
                int64_t& iVertexId = piVertexId[static_cast<size_t>(i0 + t)];
                const int64_t s = iVertexId;
                Cursor& zCursor = pzCursor[static_cast<size_t>(s)];
                KxmEpSection& zSection = *zCursor.pzSection;
                // (The slot is the row's next one: its room is there.)
                const uint32_t k = zCursor.iSlot++;
                const int64_t iId = MogEpMakeId(s, static_cast<int64_t>(k) & 0xFFFF);
                // Written field by field in the row: a record put together
                // elsewhere and copied in costs a stalled load per vertex.
                KxmEpSectionVertex& zVertex = zSection.m_vVertex.emplace_back();
                zVertex.iFirst = iId;
                zVertex.iLink = 0;
                zVertex.iEdge = KXM_EP_ID_NONE;
                zVertex.pvEdge = nullptr;
                iVertexId = iId;
                const float* af = paf[t].data();
                if (bWithFloat) {
                    zSection.m_vfPosition.push_back(af[0]);
                    zSection.m_vfPosition.push_back(af[1]);
                    zSection.m_vfPosition.push_back(af[2]);
                }
                if (bWithDouble) {
                    zSection.m_vdPosition.push_back(af[0]);
                    zSection.m_vdPosition.push_back(af[1]);
                    zSection.m_vdPosition.push_back(af[2]);
                }
                Widen(zCursor.afBound, af);
            }
        }
    };
    if (bFloat && bDouble)
        fnPlace(std::true_type(), std::true_type());
    else if (bFloat)
        fnPlace(std::true_type(), std::false_type());
    else if (bDouble)
        fnPlace(std::false_type(), std::true_type());
    else
        fnPlace(std::false_type(), std::false_type());
    // The rows held only their placeholders before: the bounds cover every
    // live record.
    if (bOnlyPlaceholders) {
        zGroups.vfVertexBound.resize(6 * static_cast<size_t>(nSection));
        for (int64_t s = 0; s < nSection; ++s)
            std::copy_n(vzCursor[static_cast<size_t>(s)].afBound, 6, &zGroups.vfVertexBound[6 * static_cast<size_t>(s)]);
    }
    std::vector<VertexPage>().swap(m_vVertexBlock);
    z.m_anTotal[0] = V;
    z.m_bValid = true;
    std::vector<int64_t> vLocalTriangleId;
    std::vector<int64_t>& vTriangleId = pvTriangleId != nullptr ? *pvTriangleId : vLocalTriangleId;
    // Corners as vertex numbers counted section by section in local order.
    const bool bDense = V <= std::numeric_limits<int32_t>::max() / 2;
    // While the groups are built in one pass, each triangle keeps only the
    // section of its group (a quarter of the identifier's room, at the
    // build's peak); its identifier follows from the group's order after
    // the pass has given its scratch back. 0xFFFF: not added.
    const bool bGroupOnly = bDense && m_bBulkPath && nSection < 0xFFFF;
    constexpr uint16_t NO_GROUP = 0xFFFF;
    // (Each entry is written by the grouping pass.)
    std::vector<uint16_t, KxmEpUnzeroedAllocator<uint16_t>> vnTriangleGroup;
    if (bGroupOnly)
        vnTriangleGroup.resize(static_cast<size_t>(T));
    else
        vTriangleId.assign(static_cast<size_t>(T), -1);
    auto fnSectionOf = [](int64_t iId) { return iId >> KXM_EP_LOCAL_BITS; };
    for (int64_t s = 0; s < nSection; ++s)
        zGroups.viGroupStart[static_cast<size_t>(s) + 1] += zGroups.viGroupStart[static_cast<size_t>(s)];
    const int64_t nGrouped = zGroups.viGroupStart.back();
    std::vector<int64_t> viVertexStart(static_cast<size_t>(nSection) + 1, 0);
    for (int64_t s = 0; s < nSection; ++s)
        viVertexStart[static_cast<size_t>(s) + 1] = viVertexStart[static_cast<size_t>(s)] + fnShare(s);
    // The dense number of a vertex is its identifier plus the offset of the
    // identifier's section.
    std::vector<int64_t> viDenseOffset(static_cast<size_t>(nSection) + 1);
    for (int64_t s = 0; s <= nSection; ++s)
        viDenseOffset[static_cast<size_t>(s)] = viVertexStart[static_cast<size_t>(s)] - 1 - MogEpMakeId(s, 0);
    if (bDense) {
        zGroups.viCorner.resize(3 * static_cast<size_t>(nGrouped));
        zGroups.vnCorner.assign(static_cast<size_t>(V), 0);
    }
    // The identifier of the triangle that takes place p of group s.
    auto fnGroupedId = [&](int64_t s, int64_t p) {
        const int64_t j = p - zGroups.viGroupStart[static_cast<size_t>(s)];
        const bool bLocal = zGroups.viGroupStart[static_cast<size_t>(s) + 1] - zGroups.viGroupStart[static_cast<size_t>(s)] <
                            KXM_EP_SECTION_SIZE;
        return bLocal ? MogEpMakeId(s, j) : -2 - p;
    };
    {
        std::vector<int64_t> viAt(zGroups.viGroupStart.begin(), zGroups.viGroupStart.end() - 1);
        // One loop for each way of keeping the groups, none asking per
        // triangle (the groups are kept by section only when dense).
        auto fnGroup = [&](auto bGroupOnlyAs, auto bDenseAs) {
            constexpr bool bByGroup = decltype(bGroupOnlyAs)::value;
            constexpr bool bByDense = decltype(bDenseAs)::value;
            const int64_t* piVertexId = vVertexId.data();
            const int64_t* piDenseOffset = viDenseOffset.data();
            int64_t* piAt = viAt.data();
            uint16_t* pnGroup = vnTriangleGroup.data();
            int32_t* piCorners = zGroups.viCorner.data();
            int32_t* pnCorner = zGroups.vnCorner.data();
            for (int64_t i0 = 0; i0 < T; i0 += BLOCK) {
                const std::array<TIndex, 3>* pai = m_vTriangleBlock[static_cast<size_t>(i0 / BLOCK)].data();
                const int64_t n = std::min(BLOCK, T - i0);
                for (int64_t t = 0; t < n; ++t) {
                    const size_t i = static_cast<size_t>(i0 + t);
                    const TIndex* ai = pai[t].data();
                    if (ai[0] < 0) {
                        if (bByGroup)
                            pnGroup[i] = NO_GROUP;
                        continue;
                    }
                    // (A first corner in range has the other two in range.)
                    const int64_t iFirst = piVertexId[static_cast<size_t>(ai[0])];
                    const int64_t s = fnSectionOf(iFirst);
                    const int64_t p = piAt[static_cast<size_t>(s)]++;
                    if (bByGroup)
                        pnGroup[i] = static_cast<uint16_t>(s);
                    else
                        vTriangleId[i] = fnGroupedId(s, p);
                    if (bByDense) {
                        const int64_t aiId[3] = {iFirst, piVertexId[static_cast<size_t>(ai[1])],
                                                 piVertexId[static_cast<size_t>(ai[2])]};
                        int32_t* piCorner = piCorners + 3 * static_cast<size_t>(p);
                        #pragma GCC unroll 3
                        for (int k = 0; k < 3; ++k) {
                            const int32_t d =
                                static_cast<int32_t>(aiId[k] + piDenseOffset[static_cast<size_t>(fnSectionOf(aiId[k]))]);
                            piCorner[k] = d;
                            ++pnCorner[static_cast<size_t>(d)];
                        }
                    }
                }
            }
        };
        if (bGroupOnly)
            fnGroup(std::true_type(), std::true_type());
        else if (bDense)
            fnGroup(std::false_type(), std::true_type());
        else
            fnGroup(std::false_type(), std::false_type());
    }
    // The grouped corners stand for the triangles from here on.
    if (bDense)
        std::vector<TrianglePage>().swap(m_vTriangleBlock);
    z.m_bBulkLoading = true;
    z.AcquireSectionHold();
    const int64_t nBuilt = bDense && m_bBulkPath ? z.BulkAddTriangles(zGroups) : 0;
    m_bBulkUsed = nBuilt > 0;
    std::vector<int32_t>().swap(zGroups.vnCorner);
    if (nBuilt == nSection)
        KxmEpScratchVector<int32_t>().swap(zGroups.viCorner);
    if (bGroupOnly) {
        // (Appended in order: each entry is written once.)
        vTriangleId.reserve(static_cast<size_t>(T));
        // Each group's identifiers run from that of its first place, up by
        // one or (for a group too large to be local) down by one.
        struct NextId {
            int64_t iNext;
            int64_t nStep;
        };
        std::vector<NextId> vzNext(static_cast<size_t>(nSection));
        for (int64_t s = 0; s < nSection; ++s) {
            const int64_t p = zGroups.viGroupStart[static_cast<size_t>(s)];
            const bool bLocal = zGroups.viGroupStart[static_cast<size_t>(s) + 1] - p < KXM_EP_SECTION_SIZE;
            vzNext[static_cast<size_t>(s)] = {fnGroupedId(s, p), bLocal ? 1 : -1};
        }
        for (int64_t i = 0; i < T; ++i) {
            const uint16_t s = vnTriangleGroup[static_cast<size_t>(i)];
            int64_t iId = -1;
            if (s != NO_GROUP) {
                NextId& zNext = vzNext[s];
                iId = zNext.iNext;
                zNext.iNext += zNext.nStep;
            }
            vTriangleId.push_back(iId);
        }
        decltype(vnTriangleGroup)().swap(vnTriangleGroup);
    }
    // The groups built in one pass hold their identifiers; those of the
    // others go through the general path, in grouped order.
    std::vector<int64_t> viSource;
    const int64_t iFirstLeft = zGroups.viGroupStart[static_cast<size_t>(nBuilt)];
    if (nBuilt < nSection) {
        viSource.resize(static_cast<size_t>(nGrouped - iFirstLeft));
        for (int64_t i = 0; i < T; ++i) {
            int64_t& iId = vTriangleId[static_cast<size_t>(i)];
            if (iId == -1 || (iId >= 0 && iId / KXM_EP_SECTION_SIZE < nBuilt))
                continue;
            const int64_t p = iId >= 0 ? zGroups.viGroupStart[static_cast<size_t>(iId / KXM_EP_SECTION_SIZE)] + MogEpLocalOf(iId)
                                       : -2 - iId;
            viSource[static_cast<size_t>(p - iFirstLeft)] = i;
            iId = -1;
        }
    }
    for (int64_t s = nBuilt; s < nSection; ++s)
        fnReserveLeft(s);
    bool bOk = true;
    for (int64_t s = nBuilt; s < nSection && bOk; ++s) {
        // One edit scope per section.
        KxmEpMultiTriangleEditScope zScope(&z);
        for (int64_t p = zGroups.viGroupStart[static_cast<size_t>(s)]; p < zGroups.viGroupStart[static_cast<size_t>(s) + 1]; ++p) {
            const int64_t i = viSource[static_cast<size_t>(p - iFirstLeft)];
            int64_t aiVertex[3];
            for (int k = 0; k < 3; ++k) {
                if (!bDense) {
                    aiVertex[k] = vVertexId[static_cast<size_t>(fnCorners(i)[k])];
                    continue;
                }
                // The vertex of a dense number: its section's range holds it.
                const int64_t d = zGroups.viCorner[3 * static_cast<size_t>(p) + static_cast<size_t>(k)];
                const int64_t x = std::upper_bound(viVertexStart.begin() + 1, viVertexStart.end(), d) - viVertexStart.begin() - 1;
                aiVertex[k] = MogEpMakeId(x, d - viVertexStart[static_cast<size_t>(x)] + 1);
            }
            int64_t iTriangle = -1;
            if (!z.AddTriangle(aiVertex, &iTriangle)) {
                bOk = false;
                break;
            }
            vTriangleId[static_cast<size_t>(i)] = iTriangle;
        }
    }
    z.m_bBulkLoading = false;
    z.ReleaseSectionHold();
    if (!bOk)
        return MogEpFail();
    return FillColumns(m_avColumn[0], KXM_EP_VERTEX, true, vVertexId) &&
           FillColumns(m_avColumn[1], KXM_EP_VERTEX, false, vVertexId) &&
           FillColumns(m_avColumn[2], KXM_EP_TRIANGLE, true, vTriangleId) &&
           FillColumns(m_avColumn[3], KXM_EP_TRIANGLE, false, vTriangleId);
}

template <class TIndex>
bool KxmEpMultiTriangleCreatorCore<TIndex>::Create(KxmEpMultiTriangle* pzTarget, std::vector<int64_t>* pvVertexId,
                                         std::vector<int64_t>* pvTriangleId)
{
    if (m_bCreated)
        return MogEpFail();
    if (m_nFrozenVertex < 0) {
        if (m_nVertex < 1)
            return MogEpFail();
        m_nFrozenTriangle = m_nTriangle;
        m_nFrozenVertex = m_nVertex;
        UpdateRoom();
    }
    if ((m_nMaxTriangle >= 0 && m_nFrozenTriangle > m_nMaxTriangle) ||
        (m_nMaxVertex >= 0 && m_nFrozenVertex > m_nMaxVertex))
        return MogEpFail();
    if (pzTarget == nullptr || pzTarget->IsDataValid())
        return MogEpFail();
    // A build that failed after the geometry was released cannot run again.
    if (m_vVertexBlock.empty() || (m_nFrozenTriangle > 0 && m_vTriangleBlock.empty()))
        return MogEpFail();
    if (pvVertexId != nullptr)
        pvVertexId->clear();
    if (pvTriangleId != nullptr)
        pvTriangleId->clear();
    // Unsigned, as wide as the counters: 2 V cannot overflow.
    typedef std::make_unsigned_t<TIndex> TCount;
    const TCount T = static_cast<TCount>(m_nFrozenTriangle);
    const TCount V = static_cast<TCount>(m_nFrozenVertex);
    // A corner outside the vertices rejects the whole input (a triangle
    // that was never set has three negative corners and is left out).
    // (Block by block, without a branch per corner: a negative corner is
    // out of range as unsigned.)
    for (TCount i0 = 0; i0 < T; i0 += static_cast<TCount>(BLOCK)) {
        const std::array<TIndex, 3>* pai = m_vTriangleBlock[static_cast<size_t>(i0 / BLOCK)].data();
        const size_t n = static_cast<size_t>(std::min(static_cast<TCount>(BLOCK), static_cast<TCount>(T - i0)));
        bool bBad = false;
        size_t i = 0;
#if defined(__SSE2__)
        // Four 32-bit triangles at a time, on the same rule said another
        // way: a corner past the last vertex, or a triangle whose corners
        // are not all negative nor all not negative. Bit 3 t + k of the
        // sign mask is corner k of triangle t; 0x6DB picks the pairs of
        // neighbours within a triangle.
        if constexpr (std::is_same<TIndex, int32_t>::value) {
            const __m128i zLast = _mm_set1_epi32(static_cast<int32_t>(V - 1));
            __m128i zPast = _mm_setzero_si128();
            int nMixed = 0;
            const char* pc = reinterpret_cast<const char*>(pai);
            static_assert(sizeof(std::array<TIndex, 3>) == 3 * sizeof(TIndex), "corners lie side by side");
            for (; i + 4 <= n; i += 4, pc += 48) {
                const __m128i z0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pc));
                const __m128i z1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pc + 16));
                const __m128i z2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pc + 32));
                zPast = _mm_or_si128(zPast, _mm_or_si128(_mm_cmpgt_epi32(z0, zLast),
                                                         _mm_or_si128(_mm_cmpgt_epi32(z1, zLast), _mm_cmpgt_epi32(z2, zLast))));
                const int nSign = _mm_movemask_ps(_mm_castsi128_ps(z0)) | (_mm_movemask_ps(_mm_castsi128_ps(z1)) << 4) |
                                  (_mm_movemask_ps(_mm_castsi128_ps(z2)) << 8);
                nMixed |= (nSign ^ (nSign >> 1)) & 0x6DB;
            }
            bBad = nMixed != 0 || _mm_movemask_epi8(zPast) != 0;
        }
#endif
        for (; i < n; ++i) {
            const TIndex* ai = pai[i].data();
            const bool bOut = (static_cast<TCount>(ai[0]) >= V) | (static_cast<TCount>(ai[1]) >= V) | (static_cast<TCount>(ai[2]) >= V);
            const bool bUnset = (ai[0] & ai[1] & ai[2]) < 0;
            bBad |= bOut & !bUnset;
        }
        if (bBad)
            return MogEpFail();
    }
    m_pzTarget = pzTarget;
    const TCount n = std::max(T, static_cast<TCount>(2 * V)) / 3200;
    const uint32_t k = std::max(1u, BitLength(n));
    const int32_t nWidth = m_bCompactId ? 16 : 48;
    if (static_cast<uint32_t>(nWidth) < k)
        return MogEpFail();
    const int64_t nSection = int64_t(1) << k;
    pzTarget->ResetSections(nSection);
    pzTarget->m_nLevel = static_cast<int32_t>(k);
    pzTarget->m_nSectionBits = nWidth;
    pzTarget->m_iSectionMask = (int64_t(1) << nWidth) - 1;
    // The partition works on a copy of the coordinates, which then stands
    // for the vertices.
    // (Page by page; every entry is written once.)
    m_vPermutation.resize(static_cast<size_t>(V));
    PermutedVertex* pzPermuted = m_vPermutation.data();
    for (TCount i0 = 0; i0 < V; i0 += static_cast<TCount>(BLOCK)) {
        const std::array<float, 3>* paf = m_vVertexBlock[static_cast<size_t>(i0 / BLOCK)].data();
        const size_t n = static_cast<size_t>(std::min(static_cast<TCount>(BLOCK), static_cast<TCount>(V - i0)));
        for (size_t i = 0; i < n; ++i) {
            PermutedVertex& zVertex = pzPermuted[static_cast<size_t>(i0) + i];
            std::memcpy(zVertex.af, paf[i].data(), sizeof(zVertex.af));
            zVertex.i = static_cast<TIndex>(static_cast<size_t>(i0) + i);
        }
    }
    m_viShareStart.assign(static_cast<size_t>(nSection) + 1, 0);
    float afBox[6];
    BoxOf(0, static_cast<int64_t>(V), afBox);
    std::vector<int64_t> vLocalVertexId;
    std::vector<int64_t>& vVertexId = pvVertexId != nullptr ? *pvVertexId : vLocalVertexId;
    if (!Split(0, nSection - 1, nSection, 0, static_cast<int64_t>(V), afBox)) {
        std::vector<VertexPage>().swap(m_vVertexBlock);
        return false;
    }
    if (!Fill(vVertexId, pvTriangleId))
        return false;
    std::vector<TrianglePage>().swap(m_vTriangleBlock);
    decltype(m_vPermutation)().swap(m_vPermutation);
    std::vector<int64_t>().swap(m_viShareStart);
    m_bCreated = true;
    pzTarget->OnCreate();
    if (pzTarget->GetEditScopeDepth() == 0)
        pzTarget->FreeDirtyCaches();
    m_pzTarget = nullptr;
    return true;
}

template class KxmEpMultiTriangleCreatorCore<int32_t>;
template class KxmEpMultiTriangleCreatorCore<int64_t>;

} // namespace mox
