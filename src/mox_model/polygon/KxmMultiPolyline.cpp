/*
 * Stores a set of polylines in up to three arrays: coordinates, vertex indices and the begin
 * position of each polyline. A polyline is the half-open run from its begin to the begin of the
 * next one, or to the end of the array for the last. Building is append-only:
 * InitializePolylineSet picks the layout, AddPolyline opens a run, and the vertex methods extend
 * the newest run. The Get methods resolve a run through VertexEnd and report the full count even
 * when they copy less. Serialization and cloning take the arrays whole, placeholder entries
 * included, so indices stay valid without renumbering.
 */
#include "mox_model/polygon/KxmMultiPolyline.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/archive/MogTransform.h"
#include "mox_model/polygon/KxmCheckedVector.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cmath>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmMultiPolyline, KxmCompRepChildElement)

namespace {

// Does no range check itself: ReserveVertex asserts n >= 0 first, and GetAllCoordInPolyline clamps
// its count at zero before converting.
size_t At(int64_t i)
{
    return static_cast<size_t>(i);
}

void WriteIndexArray(KxmArchive& ar, const std::vector<uint64_t>& v)
{
    ar.WriteCompactSize(v.size());
    for (uint64_t n : v)
        ar.WriteCompactSize(n);
}

void ReadIndexArray(KxmArchive& ar, std::vector<uint64_t>& v)
{
    const uint64_t n = ar.ReadCompactSize();
    // A stored index takes at least one byte, so the count is held against the remaining bytes
    // before it sizes the vector.
    ar.CheckRemaining(n, 1);
    v.resize(At(static_cast<int64_t>(n)));
    for (uint64_t& i : v)
        i = ar.ReadCompactSize();
}

} // namespace

// Starts as an empty point-array set. Only the coordinates and begins get a placeholder; the
// vertex indices stay empty because this layout does not use them.
KxmMultiPolyline::KxmMultiPolyline()
    : KxmCompRepChildElement(), m_eType(KXM_POLYLINE_SET_TYPE_POINT_ARRAY), m_ucReferenceFlag(0), m_iReferenceNumber(0)
{
    m_zCoordinates.assign(1, KxmPolygonSetPoint{0.0, 0.0, 0.0});
    m_zPolylineBegins.assign(1, 0);
}

KxmMultiPolyline::~KxmMultiPolyline() = default;

// Announces a change of the arrays. The editing methods call it before they write, so the
// notifications go out while the old contents are still in place.
void KxmMultiPolyline::PrepareArrayChange()
{
    PrepareChange();
    NotifyPreShapeChange();
}

void KxmMultiPolyline::InitializePolylineSet(int32_t eType)
{
    KXU_GUARD("KxmMultiPolyline::InitializePolylineSet", [&] {
        PrepareChange();
        // The type must be set before Clear, which reads it to decide whether the vertex indices
        // need a placeholder.
        m_eType = eType;
        Clear();
    });
}

void KxmMultiPolyline::Clear()
{
    KXU_GUARD("KxmMultiPolyline::Clear", [&] {
        PrepareArrayChange();
        // resize keeps an entry 0 that already exists; the zero point is used only when the array
        // was empty.
        m_zCoordinates.resize(1, KxmPolygonSetPoint{0.0, 0.0, 0.0});
        PrepareArrayChange();
        m_zPolylineBegins.assign(1, 0);
        PrepareArrayChange();
        // In the index layout the placeholder makes the first real entry land at position 1, which
        // is also the begin that the first AddPolyline records. In the point layout the array
        // stays empty.
        if (m_eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
            m_zVertexIndices.assign(1, 0);
        else
            m_zVertexIndices.clear();
    });
}

// Records the current size of the array that holds the runs, so the next vertex appended becomes
// the first of the new polyline. With the placeholder and two points stored, the begin is 3. A
// polyline that gets no vertices shares its begin with the next one and has a count of zero. An
// unknown type throws before the begins are touched.
int64_t KxmMultiPolyline::AddPolyline()
{
    return KXU_GUARD("KxmMultiPolyline::AddPolyline", [&] {
        uint64_t nBegin = 0;
        if (m_eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY)
            nBegin = m_zCoordinates.size();
        else if (m_eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
            nBegin = m_zVertexIndices.size();
        else
            KXU_THROW("Invalid container type");
        PrepareArrayChange();
        m_zPolylineBegins.push_back(nBegin);
        return static_cast<int64_t>(m_zPolylineBegins.size()) - 1;
    });
}

// Only the coordinate is appended: the last polyline ends at the end of the array, so it grows
// without any update of the begins. AddPolyline has to come first, since a point added earlier
// lies ahead of every begin and belongs to no polyline.
int64_t KxmMultiPolyline::AddVertexForLastPolyline(const KxmPolygonSetPoint& point)
{
    return KXU_GUARD("KxmMultiPolyline::AddVertexForLastPolyline", [&] {
        KXU_ASSERT(GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_POINT_ARRAY);
        PrepareArrayChange();
        m_zCoordinates.push_back(point);
        return static_cast<int64_t>(m_zCoordinates.size()) - 1;
    });
}

// Grows the pool without touching a polyline. The returned index is the value to hand to
// AddVertexForLastPolyline(uint64_t), and it may be used several times.
int64_t KxmMultiPolyline::AddVertex(const KxmPolygonSetPoint& point)
{
    return KXU_GUARD("KxmMultiPolyline::AddVertex", [&] {
        KXU_ASSERT(GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
        PrepareArrayChange();
        m_zCoordinates.push_back(point);
        return static_cast<int64_t>(m_zCoordinates.size()) - 1;
    });
}

// The index is stored as given and is resolved against the pool later, by the checked access in
// GetAllCoordInPolyline. As in the point layout, AddPolyline must have opened the run first.
void KxmMultiPolyline::AddVertexForLastPolyline(uint64_t iVertex)
{
    KXU_GUARD("KxmMultiPolyline::AddVertexForLastPolyline", [&] {
        KXU_ASSERT(GetPolylineSetType() == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY);
        PrepareArrayChange();
        m_zVertexIndices.push_back(iVertex);
    });
}

// n is the wanted total of vertices, not an increment, and the extra one makes room for the
// placeholder. In the index layout the same figure serves both the pool and the vertex indices.
// Contents do not change, so no change is announced.
void KxmMultiPolyline::ReserveVertex(int64_t n)
{
    KXU_GUARD("KxmMultiPolyline::ReserveVertex", [&] {
        KXU_ASSERT(n >= 0);
        m_zCoordinates.reserve(At(n + 1));
        if (m_eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
            m_zVertexIndices.reserve(At(n + 1));
    });
}

int64_t KxmMultiPolyline::GetAllPolylineIndex(int64_t nAllocatedIndex, int64_t* aiPolyline) const
{
    return KXU_GUARD("KxmMultiPolyline::GetAllPolylineIndex", [&] {
        // The range starts at 1 to skip the placeholder: begins of size 3 give polylines 1 and 2
        // and a count of 2.
        return MogCopyIndexRange(1, static_cast<int64_t>(m_zPolylineBegins.size()), nAllocatedIndex, aiPolyline);
    });
}

// Covers the whole coordinate array, so in the index layout it also lists pool vertices that no
// polyline refers to.
int64_t KxmMultiPolyline::GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const
{
    return KXU_GUARD("KxmMultiPolyline::GetAllVertexIndex", [&] {
        return MogCopyIndexRange(1, static_cast<int64_t>(m_zCoordinates.size()), nAllocatedIndex, aiVertex);
    });
}

// One past the last position of a polyline, counted in coordinates or in vertex indices depending
// on the layout. With begins {0, 1, 3} and four coordinates, polyline 1 ends at 3 and polyline 2
// at 4. An index beyond the last polyline is not refused here; the caller's checked read of the
// begin comes first for that reason.
int64_t KxmMultiPolyline::VertexEnd(int64_t iPolyline) const
{
    if (iPolyline + 1 < static_cast<int64_t>(m_zPolylineBegins.size()))
        return static_cast<int64_t>(MogCheckedAt(m_zPolylineBegins, iPolyline + 1));
    if (m_eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY)
        return static_cast<int64_t>(m_zCoordinates.size());
    if (m_eType == KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
        return static_cast<int64_t>(m_zVertexIndices.size());
    KXU_THROW("Invalid container type");
}

// Returns the full vertex count whatever nAllocatedIndex is, so a call with 0 and a null buffer
// asks for the size. In the point layout the positions of the run are themselves the vertex
// indices; in the index layout each position is looked up in m_zVertexIndices.
int64_t KxmMultiPolyline::GetAllVertexIndexInPolyline(int64_t iPolyline, int64_t nAllocatedIndex,
                                                      int64_t* aiVertex) const
{
    return KXU_GUARD("KxmMultiPolyline::GetAllVertexIndexInPolyline", [&]() -> int64_t {
        KXU_ASSERT(iPolyline > 0);
        const int64_t iTVtxBegin = static_cast<int64_t>(MogCheckedAt(m_zPolylineBegins, iPolyline));
        const int64_t iTVtxEnd = VertexEnd(iPolyline);
        if (m_eType == KXM_POLYLINE_SET_TYPE_POINT_ARRAY)
            return MogCopyIndexRange(iTVtxBegin, iTVtxEnd, nAllocatedIndex, aiVertex);
        if (m_eType != KXM_POLYLINE_SET_TYPE_INDEX_ARRAY)
            KXU_THROW("Unexpected container type.");
        // Begins can come from an archive, so their order is checked before the difference is used
        // as a count.
        KXU_ASSERT(iTVtxBegin <= iTVtxEnd);
        KXU_ASSERT(nAllocatedIndex == 0 || aiVertex != NULL);
        for (int64_t k = 0; k < iTVtxEnd - iTVtxBegin && k < nAllocatedIndex; ++k)
            aiVertex[k] = static_cast<int64_t>(MogCheckedAt(m_zVertexIndices, iTVtxBegin + k));
        return iTVtxEnd - iTVtxBegin;
    });
}

// Asks for the count first, then fetches the indices and looks each one up in the coordinates. The
// result is the full count, so a value above nAllocatedIndex tells the caller that the copy was
// cut short.
int64_t KxmMultiPolyline::GetAllCoordInPolyline(int64_t iPolyline, int64_t nAllocatedIndex,
                                                KxmPolygonSetPoint* aPoint) const
{
    return KXU_GUARD("KxmMultiPolyline::GetAllCoordInPolyline", [&] {
        KXU_ASSERT(iPolyline > 0);
        const int64_t n = GetAllVertexIndexInPolyline(iPolyline, 0, nullptr);
        KXU_ASSERT(nAllocatedIndex == 0 || aPoint != NULL);
        // Only what is copied is fetched: stored begins may claim far more.
        const int64_t nCopy = std::max<int64_t>(0, std::min(n, nAllocatedIndex));
        std::vector<int64_t> vVertex(At(nCopy));
        GetAllVertexIndexInPolyline(iPolyline, nCopy, vVertex.data());
        for (int64_t k = 0; k < nCopy; ++k)
            aPoint[k] = MogCheckedAt(m_zCoordinates, vVertex[At(k)]);
        return n;
    });
}

KxmPolygonSetPoint KxmMultiPolyline::GetVertexCoord(int64_t iVertex) const
{
    return KXU_GUARD("KxmMultiPolyline::GetVertexCoord", [&] { return MogCheckedAt(m_zCoordinates, iVertex); });
}

// Bit length of the largest array size, placeholder included. It measures the size and not the
// highest index: a largest array of 8 entries shifts through 8, 4, 2, 1 and gives 4 bits, although
// index 7 alone would fit in 3.
uint32_t KxmMultiPolyline::GetRequiredIndexSizeForVuqInternalUse() const
{
    return KXU_GUARD("KxmMultiPolyline::GetRequiredIndexSizeForVuqInternalUse", [&] {
        uint64_t nMax = std::max({static_cast<uint64_t>(m_zCoordinates.size()),
                                  static_cast<uint64_t>(m_zVertexIndices.size()),
                                  static_cast<uint64_t>(m_zPolylineBegins.size())});
        uint32_t nBits = 0;
        for (; nMax != 0; nMax >>= 1)
            ++nBits;
        return nBits;
    });
}

void KxmMultiPolyline::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmMultiPolyline::SerializeContents", [&] {
        // The element part comes first in both directions; the fields after it must be read in
        // exactly the order in which they are written.
        KxmElement::SerializeContents(ar);
        if (ar.IsStoring()) {
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_eType));
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_zCoordinates.size()));
            for (const KxmPolygonSetPoint& p : m_zCoordinates)
                ar << p[0] << p[1] << p[2];
            WriteIndexArray(ar, m_zVertexIndices);
            WriteIndexArray(ar, m_zPolylineBegins);
            // Ends the storing half; everything below runs only when loading.
            return;
        }
        m_eType = static_cast<int32_t>(ar.ReadCompactUInt32());
        const uint32_t nPoint = ar.ReadCompactUInt32();
        // A point takes 24 bytes, so a count of 2 needs 48 bytes left before the array is resized.
        ar.CheckRemaining(nPoint, 3 * sizeof(double));
        m_zCoordinates.resize(nPoint);
        for (KxmPolygonSetPoint& p : m_zCoordinates)
            ar >> p[0] >> p[1] >> p[2];
        ReadIndexArray(ar, m_zVertexIndices);
        ReadIndexArray(ar, m_zPolylineBegins);
    });
}

// Only coordinates move; vertex indices and begins refer to positions in the arrays and stay
// valid. The properties follow once the coordinates are done.
void KxmMultiPolyline::OnTransform(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmMultiPolyline::OnTransform", [&] {
        KXU_ASSERT(adTransform != NULL);
        PrepareArrayChange();
        for (KxmPolygonSetPoint& p : m_zCoordinates) {
            // Source and destination are the same point, so the old values are copied out;
            // otherwise a coordinate already written could feed into the next one.
            const KxmPolygonSetPoint zOld = p;
            MogTransformCoord(dZeroTol, adTransform, zOld.data(), p.data());
        }
        TransformProperties(dZeroTol, adTransform);
        OnPostTransformProperties(dZeroTol, adTransform);
    });
}

KxmSmartPtr<KxmCompRepChildElement> KxmMultiPolyline::OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                                         KxmElementMap* pzCloneListener)
{
    return KXU_GUARD("KxmMultiPolyline::OnCreateCloneInto", [&] {
        // Creating the clone with the same type matters because the copied begins count
        // coordinates in one layout and vertex indices in the other.
        KxmSmartPtr<KxmMultiPolyline> pzNew = MogCreateMultiPolyline(pzNewOwner, m_eType);
        pzNew->PrepareArrayChange();
        pzNew->m_zCoordinates = m_zCoordinates;
        pzNew->m_zVertexIndices = m_zVertexIndices;
        pzNew->m_zPolylineBegins = m_zPolylineBegins;
        pzNew->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(this));
        // The listener is optional. It receives the pair of original and clone, so the clone can
        // be found from the original afterwards.
        if (pzCloneListener != nullptr)
            pzCloneListener->InsertElement(KxmSmartPtr<KxmElement>(this), KxmSmartPtr<KxmElement>(pzNew.Get()));
        return KxmSmartPtr<KxmCompRepChildElement>(pzNew.Get());
    });
}

KxmCompRepElementKind KxmMultiPolyline::GetCompRepElementKind() const
{
    return KXM_COMP_REP_MULTI_POLYLINE;
}

KxmSmartPtr<KxmCompRepScope> KxmMultiPolyline::FindBelongingCompRepScope() const
{
    return KxmSmartPtr<KxmCompRepScope>(GetOwnerCompRepScopePointer());
}

} // namespace mox
