#include "mox_model/ooc/KxmTriangleSet.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/ooc/KxmEpErrorHook.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mox {

namespace {

// Primitive-order walk writing the first min(nAllocatedIndex, n) indices.
template <class FFirst, class FNext>
int64_t ListIndices(int64_t n, int64_t nEnd, int64_t nAllocatedIndex, int64_t* aiIndex, FFirst fnFirst, FNext fnNext)
{
    KXU_ASSERT(nAllocatedIndex == 0 || aiIndex != NULL);
    int64_t i = fnFirst();
    for (int64_t k = 0; k < n && k < nAllocatedIndex; ++k) {
        if (i == nEnd) {
            MogCallEpErrorHook();
            break;
        }
        aiIndex[k] = i;
        i = fnNext(i);
    }
    return n;
}

} // namespace

KxmTriangleSet::KxmTriangleSet(int32_t iMode) : m_iMode(iMode), m_pPolygonVolume(nullptr) {}

KxmTriangleSet::~KxmTriangleSet() = default;

bool KxmTriangleSet::MoveSplitContent(int64_t, int64_t, int64_t)
{
    MogCallEpErrorHook();
    return false;
}

bool KxmTriangleSet::OnSectionsAdded(int64_t, int64_t, int64_t)
{
    MogCallEpErrorHook();
    return false;
}

KxmTriangleSet* KxmTriangleSet::CreateClone() const
{
    return KXU_GUARD("KxmTriangleSet::CreateClone", [&] {
        KxmTriangleSet* pSet = new KxmTriangleSet(m_iMode);
        pSet->CopyPrimitivesFrom(*this);
        return pSet;
    });
}

void KxmTriangleSet::OnAttachToVolume(const KxmSmartPtr<KxmPolygonVolume>& pzVolume)
{
    KXU_GUARD("KxmTriangleSet::OnAttachToVolume", [&] {
        if (pzVolume.IsNull()) {
            MogCallEpErrorHook();
            return;
        }
        m_pPolygonVolume = pzVolume.Get();
        OnCreate();
    });
}

void KxmTriangleSet::OnDetachFromVolume()
{
    KXU_GUARD("KxmTriangleSet::OnDetachFromVolume", [&] {
        if (m_pPolygonVolume == nullptr)
            MogCallEpErrorHook();
        m_pPolygonVolume = nullptr;
    });
}

bool KxmTriangleSet::ValidateEpSection(bool)
{
    return KXU_GUARD("KxmTriangleSet::ValidateEpSection", [&] {
        if (m_pPolygonVolume == nullptr || !IsBuilt()) {
            MogCallEpErrorHook();
            return false;
        }
        return true;
    });
}

uint32_t KxmTriangleSet::GetRequiredIndexSize() const
{
    // Section-number bits (16 compact, 48 wide) and 15 local bits.
    return (m_iMode == 1 ? 16u : 48u) + 15u;
}

int64_t KxmTriangleSet::GetAllPolygonIndex(int64_t nAllocatedIndex, int64_t* aiPolygon) const
{
    return KXU_GUARD("KxmTriangleSet::GetAllPolygonIndex", [&] {
        return ListIndices(
            CountTriangles(), GetEndIndex(), nAllocatedIndex, aiPolygon, [&] { return FirstTriangle(); },
            [&](int64_t i) { return NextTriangle(i); });
    });
}

int64_t KxmTriangleSet::GetAllLoopIndexInPolygon(int64_t, int64_t nAllocatedIndex, int64_t* aiLoop) const
{
    return KXU_GUARD("KxmTriangleSet::GetAllLoopIndexInPolygon", [&]() -> int64_t {
        KXU_ASSERT(nAllocatedIndex == 0 || aiLoop != NULL);
        if (nAllocatedIndex > 0)
            aiLoop[0] = 0;
        return 1;
    });
}

int64_t KxmTriangleSet::GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t, int64_t nAllocatedIndex,
                                                 int64_t* aiTVertex) const
{
    return KXU_GUARD("KxmTriangleSet::GetAllTVertexIndexInLoop", [&]() -> int64_t {
        KXU_ASSERT(nAllocatedIndex == 0 || aiTVertex != NULL);
        int64_t aiVertex[3];
        if (!GetTriangleVertices(iPolygon, aiVertex))
            return 0;
        for (int64_t k = 0; k < 3 && k < nAllocatedIndex; ++k)
            aiTVertex[k] = aiVertex[k];
        return 3;
    });
}

int64_t KxmTriangleSet::GetTVertexVertexIndex(int64_t, int64_t, int64_t iTVertex) const
{
    return iTVertex;
}

int64_t KxmTriangleSet::GetTVertexNormalVectorIndex(int64_t, int64_t, int64_t) const
{
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetTVertexUvParameterIndex(int64_t, int64_t, int64_t) const
{
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetVertexNormalVectorIndex(int64_t) const
{
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const
{
    return KXU_GUARD("KxmTriangleSet::GetAllVertexIndex", [&] {
        return ListIndices(
            CountVertices(), GetEndIndex(), nAllocatedIndex, aiVertex, [&] { return FirstVertex(); },
            [&](int64_t i) { return NextVertex(i); });
    });
}

int64_t KxmTriangleSet::GetAllVectorIndex(int64_t, int64_t*) const
{
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetAllParameterIndex(int64_t, int64_t*) const
{
    MogCallEpErrorHook();
    return 0;
}

int64_t KxmTriangleSet::GetAllTriStripIndex(int64_t, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetTriStrip(int64_t, int64_t, int64_t*, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetTriStripPolygon(int64_t, int64_t, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetAllTriFanIndex(int64_t, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetTriFan(int64_t, int64_t, int64_t*, int64_t*) const { return 0; }
int64_t KxmTriangleSet::GetTriFanPolygon(int64_t, int64_t, int64_t*) const { return 0; }

// The storage carries no attribute columns yet.
bool KxmTriangleSet::GetPolygonDataKey(const char*, int32_t*, int32_t*) const { return false; }
bool KxmTriangleSet::GetPolygonData(int64_t, int32_t, void*) const
{
    MogCallEpErrorHook();
    return false;
}
bool KxmTriangleSet::GetVertexDataKey(const char*, int32_t*, int32_t*) const { return false; }
bool KxmTriangleSet::GetVertexData(int64_t, int32_t, void*) const
{
    MogCallEpErrorHook();
    return false;
}

KxmPolygonSetPoint KxmTriangleSet::GetVertexCoord(int64_t iVertex) const
{
    return KXU_GUARD("KxmTriangleSet::GetVertexCoord", [&] {
        float afPoint[3];
        if (!KxmEpMultiTriangle::GetVertexCoord(iVertex, afPoint))
            return KxmPolygonSetPoint{0.0, 0.0, 0.0};
        return KxmPolygonSetPoint{afPoint[0], afPoint[1], afPoint[2]};
    });
}

KxmPolygonSetPoint KxmTriangleSet::GetVector(int64_t) const
{
    MogCallEpErrorHook();
    return KxmPolygonSetPoint{0.0, 0.0, 1.0};
}

KxmPolygonSetUv KxmTriangleSet::GetParameter(int64_t) const
{
    MogCallEpErrorHook();
    return KxmPolygonSetUv{0.0, 0.0};
}

int64_t KxmTriangleSet::GetAllPolygonGroupIndex(int64_t, int64_t*) const { return 0; }

int64_t KxmTriangleSet::GetAllPolygonIndexInPolygonGroup(int64_t, int64_t, int64_t*) const
{
    MogCallEpErrorHook();
    return 0;
}

void KxmTriangleSet::Transform(double, const double* adTransform)
{
    KXU_GUARD("KxmTriangleSet::Transform", [&] {
        KXU_ASSERT(adTransform != NULL);
        TransformCoordinates(adTransform);
    });
}

// Interim archive form until the section forms exist: a built flag, the
// primary vertex count and coordinates, the triangle count and the corners
// as vertex numbers in that order; reading builds the storage again with the
// creator. Memento and file archives carry the same contents, since there
// are no section elements to carry them.
void KxmTriangleSet::Serialize(KxmArchive& ar, bool)
{
    KXU_GUARD("KxmTriangleSet::Serialize", [&] {
        if (ar.IsStoring()) {
            ar << IsBuilt();
            std::unordered_map<int64_t, uint64_t> mapNumber;
            std::vector<int64_t> vVertex;
            for (int64_t i = FirstVertex(); i < GetEndIndex(); i = NextVertex(i)) {
                mapNumber.emplace(i, vVertex.size());
                vVertex.push_back(i);
            }
            ar.WriteCompactSize(vVertex.size());
            for (int64_t i : vVertex) {
                float af[3] = {0.0f, 0.0f, 0.0f};
                KXU_ASSERT(GetVertexPosition(i, af));
                ar << static_cast<double>(af[0]) << static_cast<double>(af[1]) << static_cast<double>(af[2]);
            }
            std::vector<int64_t> vTriangle;
            for (int64_t t = FirstTriangle(); t < GetEndIndex(); t = NextTriangle(t))
                vTriangle.push_back(t);
            ar.WriteCompactSize(vTriangle.size());
            for (int64_t t : vTriangle) {
                int64_t ai[3];
                KXU_ASSERT(GetTriangleVertexIds(t, ai, true));
                for (int64_t i : ai)
                    ar.WriteCompactSize(mapNumber.at(i));
            }
            return;
        }
        bool bBuilt = false;
        ar >> bBuilt;
        const uint64_t nVertex = ar.ReadCompactSize();
        ar.CheckRemaining(nVertex, 3 * sizeof(double));
        KXU_ASSERT(nVertex <= 2147483647u);
        KxmEpMultiTriangleCreator zCreator(m_iMode == 1, -1, -1);
        for (uint64_t i = 0; i < nVertex; ++i) {
            double ad[3];
            ar >> ad[0] >> ad[1] >> ad[2];
            zCreator.AddVertex(static_cast<float>(ad[0]), static_cast<float>(ad[1]), static_cast<float>(ad[2]), nullptr);
        }
        const uint64_t nTriangle = ar.ReadCompactSize();
        ar.CheckRemaining(nTriangle, 3);
        KXU_ASSERT(nTriangle <= 2147483647u);
        for (uint64_t t = 0; t < nTriangle; ++t) {
            int64_t ai[3];
            for (int64_t& i : ai) {
                const uint64_t n = ar.ReadCompactSize();
                if (n >= nVertex)
                    KXU_THROW("invalid triangle set");
                i = static_cast<int64_t>(n);
            }
            zCreator.AddTriangle(ai[0], ai[1], ai[2], nullptr);
        }
        if (!bBuilt) {
            KXU_ASSERT(nVertex == 0 && nTriangle == 0);
            return;
        }
        if (nVertex == 0) {
            KXU_ASSERT(nTriangle == 0);
            m_bValid = true;
            return;
        }
        if (!zCreator.Create(this, nullptr, nullptr))
            KXU_THROW("invalid triangle set");
        ResetSequentialIndex();
    });
}

} // namespace mox
