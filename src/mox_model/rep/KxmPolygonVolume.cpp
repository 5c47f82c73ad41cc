/*
 * Holds one polygon set of a changeable kind, default, mesh-N or triangle, together with the faces
 * that refer to its polygon groups by index. The set's pointer and its type number are kept in
 * step, and the type decides how the set is fetched, cloned and archived. Sets are owned by the
 * volume: installing takes ownership, and the Initialize and Replace calls delete the former set
 * first. Accessors that hand out a set for change announce the change beforehand. Archiving has a
 * current form and an older one that knows only default sets; section elements of triangle sets
 * follow later, in a delayed step.
 */
#include "mox_model/rep/KxmPolygonVolume.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/ooc/KxmEpMultiTriangleCreator.h"
#include "mox_model/ooc/KxmEpMultiTrianglePrimitiveVisitor.h"
#include "mox_model/ooc/KxmMultiTriangleVertexMap.h"
#include "mox_model/ooc/KxmTriangleSet.h"
#include "mox_model/ooc/KxmTriangleSetSection.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/polygon/KxmPolygonSetReader.h"
#include "mox_model/polygon/KxmPolygonSetWriter.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmRUHObserverForBackNet.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmPolygonVolume, KxmCompRepChildElement)

namespace {

// Archives of this schema on write the current form.
constexpr int32_t CURRENT_FORM_SCHEMA = 50;

// The group key of a mesh-N polygon leads with attribute 4, compared byte by
// byte in little-endian order: the ordinal's bytes stored most significant
// first keep the groups in their order.
int32_t st_GroupOrdinalKey(uint32_t uOrdinal)
{
    // Reverses the four bytes. Ordinal 1 becomes 0x01000000, in memory 00 00 00 01, and ordinal
    // 256 becomes 0x00010000, in memory 00 00 01 00, so 1 sorts before 256. Unreversed, 256 would
    // be 00 01 00 00 and sort before 1, which is 01 00 00 00.
    const uint32_t uKey =
        (uOrdinal >> 24) | ((uOrdinal >> 8) & 0xFF00u) | ((uOrdinal << 8) & 0xFF0000u) | (uOrdinal << 24);
    return static_cast<int32_t>(uKey);
}

// The count is converted to unsigned, so it must not be negative; callers check that first. The
// memory starts as zeros, and the code below counts on it wherever it skips an entry.
template <class T>
T* st_CallocArray(int64_t n)
{
    return static_cast<T*>(MogCallocMemory(static_cast<uint64_t>(n), sizeof(T)));
}

// A mesh-N set is archived in the default form, which carries its vertices,
// per-vertex normals, polygons with their loops and its polygon groups. This
// makes the mesh-N set of that content again: the attributes the groups came
// from are not in the stream, so each polygon takes its group's ordinal as
// its key, which gives the same groups in the same order (and the same bytes
// when written again). Faces, UV parameters and tolerances have no place in
// the stream.
std::unique_ptr<KxmMeshNPolygonSet> st_MeshNFromDefaultForm(const KxmDefaultPolygonSet& zRead)
{
    // Only normals per vertex can be carried over. With another mode in the stream the new set is
    // made without normals.
    const int32_t eMode = zRead.GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_VERTEX ? KXM_NORM_VEC_MODE_PER_VERTEX
                                                                                        : KXM_NORM_VEC_MODE_NONE;
    std::unique_ptr<KxmMeshNPolygonSet> pzSet(new KxmMeshNPolygonSet(eMode));

    // Called with 0 and null, the function returns just the count; a second call fills an array of
    // that size. The same pair of calls is used below for polygons, loops, loop vertices and
    // groups.
    const int64_t nVertex = zRead.GetAllVertexIndex(0, nullptr);
    KXU_ASSERT(0 <= nVertex && nVertex <= INT32_MAX);
    std::vector<int64_t> viVertex(static_cast<size_t>(nVertex));
    zRead.GetAllVertexIndex(nVertex, viVertex.data());
    // Maps the indices of the set read to dense positions in the new arrays. Indices 0, 2 and 5,
    // for example, become 0, 1 and 2, and the loops below are translated with this map.
    std::map<int64_t, int32_t> mapVertex;
    if (nVertex > 0) {
        double* adCoord = st_CallocArray<double>(3 * nVertex);
        // The array is handed over before it is filled, and the coordinates are then written
        // through adCoord. This relies on the set keeping this very array and not a copy; the same
        // holds for the normals and for the vertex indices of the loops.
        pzSet->SetVertexData(adCoord);
        for (int64_t k = 0; k < nVertex; ++k) {
            const KxmPolygonSetPoint point = zRead.GetVertexCoord(viVertex[static_cast<size_t>(k)]);
            std::copy(point.begin(), point.end(), adCoord + 3 * k);
            mapVertex[viVertex[static_cast<size_t>(k)]] = static_cast<int32_t>(k);
        }
        if (eMode == KXM_NORM_VEC_MODE_PER_VERTEX && zRead.GetAllVectorIndex(0, nullptr) > 0) {
            double* adNormal = st_CallocArray<double>(3 * nVertex);
            pzSet->SetNormalVectorData(adNormal);
            for (int64_t k = 0; k < nVertex; ++k) {
                const int64_t iVector = zRead.GetVertexNormalVectorIndex(viVertex[static_cast<size_t>(k)]);
                // A vertex without a valid normal keeps the zero vector from the allocation, so
                // the array stays parallel to the vertices.
                if (!zRead.IsValidVectorIndex(iVector))
                    continue;
                const KxmPolygonSetPoint vector = zRead.GetVector(iVector);
                std::copy(vector.begin(), vector.end(), adNormal + 3 * k);
            }
        }
        pzSet->SetVertexCount(static_cast<int32_t>(nVertex));
    }

    const int64_t nPolygon = zRead.GetAllPolygonIndex(0, nullptr);
    KXU_ASSERT(0 <= nPolygon && nPolygon <= INT32_MAX);
    std::vector<int64_t> viPolygon(static_cast<size_t>(nPolygon));
    zRead.GetAllPolygonIndex(nPolygon, viPolygon.data());
    std::map<int64_t, int32_t> mapPolygon;
    if (nPolygon > 0) {
        // Array and count are in place before the loop, which addresses the polygons by number
        // while attaching their loops.
        pzSet->SetPolygonData(st_CallocArray<KxmMeshNPolygon>(nPolygon));
        pzSet->SetPolygonCount(static_cast<int32_t>(nPolygon));
    }
    for (int32_t p = 0; p < static_cast<int32_t>(nPolygon); ++p) {
        const int64_t iPolygon = viPolygon[static_cast<size_t>(p)];
        // Entered before the loops are looked at, so that a polygon without loops can still be
        // found when the groups are assigned.
        mapPolygon[iPolygon] = p;
        const int64_t nLoop = zRead.GetAllLoopIndexInPolygon(iPolygon, 0, nullptr);
        KXU_ASSERT(0 <= nLoop && nLoop <= INT32_MAX);
        if (nLoop == 0)
            continue;
        std::vector<int64_t> viLoop(static_cast<size_t>(nLoop));
        zRead.GetAllLoopIndexInPolygon(iPolygon, nLoop, viLoop.data());
        pzSet->SetLoopData(p, st_CallocArray<KxmMeshNLoop>(nLoop));
        pzSet->SetLoopCount(p, static_cast<int32_t>(nLoop));
        for (int32_t l = 0; l < static_cast<int32_t>(nLoop); ++l) {
            const int64_t iLoop = viLoop[static_cast<size_t>(l)];
            const int64_t nTVertex = zRead.GetAllTVertexIndexInLoop(iPolygon, iLoop, 0, nullptr);
            KXU_ASSERT(0 <= nTVertex && nTVertex <= INT32_MAX);
            if (nTVertex == 0)
                continue;
            std::vector<int64_t> viTVertex(static_cast<size_t>(nTVertex));
            zRead.GetAllTVertexIndexInLoop(iPolygon, iLoop, nTVertex, viTVertex.data());
            int32_t* aiVertex = st_CallocArray<int32_t>(nTVertex);
            pzSet->SetVertexIndexArrayInLoop(p, l, aiVertex);
            for (int64_t t = 0; t < nTVertex; ++t) {
                const int64_t iVertex = zRead.GetTVertexVertexIndex(iPolygon, iLoop, viTVertex[static_cast<size_t>(t)]);
                // A loop may only name vertices listed at the start. An index missing from the map
                // means the contents contradict themselves, and the conversion fails instead of
                // storing a wrong position.
                const auto it = mapVertex.find(iVertex);
                KXU_ASSERT(it != mapVertex.end());
                aiVertex[t] = it->second;
            }
            pzSet->SetLoopVertexCount(p, l, static_cast<int32_t>(nTVertex));
        }
    }

    const int64_t nGroup = zRead.GetAllPolygonGroupIndex(0, nullptr);
    KXU_ASSERT(0 <= nGroup && nGroup <= INT32_MAX);
    std::vector<int64_t> viGroup(static_cast<size_t>(nGroup));
    zRead.GetAllPolygonGroupIndex(nGroup, viGroup.data());
    for (int64_t g = 0; g < nGroup; ++g) {
        const int64_t iGroup = viGroup[static_cast<size_t>(g)];
        const int64_t nMember = zRead.GetAllPolygonIndexInPolygonGroup(iGroup, 0, nullptr);
        // A negative count is treated as no members, since converted to size_t it would ask for an
        // enormous vector.
        std::vector<int64_t> viMember(static_cast<size_t>(std::max<int64_t>(nMember, 0)));
        zRead.GetAllPolygonIndexInPolygonGroup(iGroup, static_cast<int64_t>(viMember.size()), viMember.data());
        for (int64_t iMember : viMember) {
            const auto it = mapPolygon.find(iMember);
            KXU_ASSERT(it != mapPolygon.end());
            // The key is made from the position g in the list and not from the stored index
            // iGroup: groups with indices 3 and 7 get the ordinals 0 and 1.
            pzSet->SetPolygonAttrData(it->second, 4, st_GroupOrdinalKey(static_cast<uint32_t>(g)));
        }
    }
    return pzSet;
}

// Copies each vertex of a triangle set into a default set and records the
// new index under the triangle vertex id.
class st_VertexVisitor : public KxmEpMultiTrianglePrimitiveVisitor {
public:
    st_VertexVisitor(KxmDefaultPolygonSet* pSet, KxmMultiTriangleVertexMap* pMap) : m_pSet(pSet), m_pMap(pMap)
    {
        // OnVertex reads the point it is given, so the visit must be asked to supply coordinates.
        m_bVertexWithCoord = true;
    }
    // Returns 0 to go on, and 1 when the map does not accept the entry. A vertex missing from the
    // map would later leave a triangle without its corner.
    int OnVertex(int64_t iVertex, const float* afPoint) override
    {
        const int64_t iNew = m_pSet->AddVertex({afPoint[0], afPoint[1], afPoint[2]});
        return m_pMap->Set(iVertex, iNew) ? 0 : 1;
    }

private:
    KxmDefaultPolygonSet* m_pSet;
    KxmMultiTriangleVertexMap* m_pMap;
};

// Adds each triangle as a three-vertex polygon through the vertex map.
class st_TriangleVisitor : public KxmEpMultiTrianglePrimitiveVisitor {
public:
    st_TriangleVisitor(KxmDefaultPolygonSet* pSet, KxmMultiTriangleVertexMap* pMap) : m_pSet(pSet), m_pMap(pMap)
    {
        m_bTriangleWithVertex = true;
    }
    // Needs the map filled by a complete visit of the vertices. The three corners are looked up
    // before the polygon is added, so a missing one ends with 1 and leaves no partial polygon.
    int OnTriangle(int64_t, const int64_t* aiVertex, const float*, const float*, const float*) override
    {
        int64_t aiNew[3];
        for (int i = 0; i < 3; ++i) {
            if (!m_pMap->Has(aiVertex[i]))
                return 1;
            aiNew[i] = m_pMap->Get(aiVertex[i]);
        }
        m_pSet->AddPolygon(3, aiNew, nullptr, nullptr);
        return 0;
    }

private:
    KxmDefaultPolygonSet* m_pSet;
    KxmMultiTriangleVertexMap* m_pMap;
};

} // namespace

KxmPolygonVolume::KxmPolygonVolume()
    : KxmCompRepChildElement(), m_zFaceListRUH(this), m_ePolygonSetType(NULL_TYPE), m_pzPolygonSet(nullptr),
      m_iUnloadedFlag(0)
{
}

KxmPolygonVolume::~KxmPolygonVolume()
{
    // Destruction goes on whatever fails; each failure is logged and cleared.
    auto fnQuietly = [](const std::function<void()>& fnStep) {
        // An exception leaving a destructor would end the program. Each step has its own try
        // block, so a failure while removing faces does not keep the polygon set from being
        // deleted.
        try {
            fnStep();
        } catch (const KxuException&) {
            KxuErrorLog::ErrorClear("KxmPolygonVolume::~KxmPolygonVolume", 0, "unexpected KxmException", __FILE__,
                                    __LINE__);
        } catch (...) {
            KxuErrorLog::ErrorClear("KxmPolygonVolume::~KxmPolygonVolume", 0, "unexpected exception", __FILE__,
                                    __LINE__);
        }
    };
    // Faces go first and then the set, through the variant that sends no change notices, because
    // the volume is already being destroyed.
    fnQuietly([&] { RemoveAllFaces(); });
    fnQuietly([&] { DeletePolygonSetImplForSerialize(); });
    // Faces that could not be removed leave quietly with the ring.
}

// ---- the polygon set ----------------------------------------------------------

void KxmPolygonVolume::InstallPolygonSet(KxmPolygonSet* pzSet, int32_t eType)
{
    // Takes ownership of pzSet. A set still installed is overwritten and not freed, so callers
    // delete it first or pass a new volume. A null pointer gives NULL_TYPE whatever eType says,
    // which keeps the rule that a type other than NULL_TYPE comes with a set.
    PrepareChange();
    m_ePolygonSetType = pzSet != nullptr ? eType : static_cast<int32_t>(NULL_TYPE);
    PrepareChange();
    NotifyPreShapeChange();
    m_pzPolygonSet = pzSet;
    if (pzSet != nullptr && eType == TRIANGLE_TYPE)
        static_cast<KxmTriangleSet*>(pzSet)->OnAttachToVolume(KxmSmartPtr<KxmPolygonVolume>(this));
}

// Deletes the set with change notices and leaves the faces alone. A triangle set is detached
// first, while both it and the volume are still complete. Without a set, only the notices are
// sent.
void KxmPolygonVolume::DeletePolygonSetImpl()
{
    PrepareChange();
    NotifyPreShapeChange();
    if (m_ePolygonSetType == TRIANGLE_TYPE && m_pzPolygonSet != nullptr)
        static_cast<KxmTriangleSet*>(m_pzPolygonSet)->OnDetachFromVolume();
    if (m_pzPolygonSet != nullptr) {
        delete m_pzPolygonSet;
        PrepareChange();
        NotifyPreShapeChange();
        m_pzPolygonSet = nullptr;
        PrepareChange();
        m_ePolygonSetType = NULL_TYPE;
    }
}

// Sends no notices, for use during destruction. The members are cleared before the delete, so
// anything that reaches the volume while the set is being destroyed finds no set instead of a
// dying one.
void KxmPolygonVolume::DeletePolygonSetImplForSerialize()
{
    if (m_ePolygonSetType == TRIANGLE_TYPE && m_pzPolygonSet != nullptr)
        static_cast<KxmTriangleSet*>(m_pzPolygonSet)->OnDetachFromVolume();
    if (m_pzPolygonSet != nullptr) {
        KxmPolygonSet* pzSet = m_pzPolygonSet;
        m_pzPolygonSet = nullptr;
        m_ePolygonSetType = NULL_TYPE;
        delete pzSet;
    }
}

void KxmPolygonVolume::RemoveAllFaces()
{
    // Each face's reference is released: faces nobody else holds go.
    if (!m_zFaceListRUH.IsEmpty())
        m_zFaceListRUH.RemoveAll(true);
}

// Removes the faces as well, because their group indices refer to the set that goes. The
// Initialize calls and two of the Replace calls come through here and so start without faces.
void KxmPolygonVolume::DeletePolygonSet()
{
    KXU_GUARD("KxmPolygonVolume::DeletePolygonSet", [&] {
        DeletePolygonSetImpl();
        RemoveAllFaces();
    });
}

// The former set and the faces are gone before the new set is made. The returned pointer still
// belongs to the volume and is valid only until the set is replaced or deleted.
KxmDefaultPolygonSet* KxmPolygonVolume::InitializePolygonSetByDefaultPolygonSet(int32_t eMode1, int32_t eMode2)
{
    return KXU_GUARD("KxmPolygonVolume::InitializePolygonSetByDefaultPolygonSet", [&] {
        DeletePolygonSet();
        KxmDefaultPolygonSet* pzSet = new KxmDefaultPolygonSet(eMode1, eMode2);
        InstallPolygonSet(pzSet, DEFAULT_TYPE);
        return pzSet;
    });
}

KxmMeshNPolygonSet* KxmPolygonVolume::InitializePolygonSetByMeshNPolygonSet(int32_t eMode)
{
    return KXU_GUARD("KxmPolygonVolume::InitializePolygonSetByMeshNPolygonSet", [&] {
        DeletePolygonSet();
        KxmMeshNPolygonSet* pzSet = new KxmMeshNPolygonSet(eMode);
        InstallPolygonSet(pzSet, MESH_N_TYPE);
        return pzSet;
    });
}

KxmTriangleSet* KxmPolygonVolume::InitializePolygonSetByTriangleSet()
{
    return KXU_GUARD("KxmPolygonVolume::InitializePolygonSetByTriangleSet", [&] {
        DeletePolygonSet();
        KxmTriangleSet* pzSet = new KxmTriangleSet(1);
        InstallPolygonSet(pzSet, TRIANGLE_TYPE);
        return pzSet;
    });
}

// The pointer is taken into pzOwned at once, so pzSet is freed if deleting the former set throws.
// Unlike the other two Replace calls this one keeps the faces, whose group indices then refer to
// the new set. It must not be given the set already installed, since that one is deleted first;
// null leaves the volume empty.
void KxmPolygonVolume::ReplacePolygonSetByDefaultPolygonSet(KxmDefaultPolygonSet* pzSet)
{
    KXU_GUARD("KxmPolygonVolume::ReplacePolygonSetByDefaultPolygonSet", [&] {
        std::unique_ptr<KxmDefaultPolygonSet> pzOwned(pzSet);
        if (m_pzPolygonSet != nullptr)
            DeletePolygonSetImpl();
        InstallPolygonSet(pzOwned.release(), DEFAULT_TYPE);
    });
}

void KxmPolygonVolume::ReplacePolygonSetByMeshNPolygonSet(KxmMeshNPolygonSet* pzSet)
{
    KXU_GUARD("KxmPolygonVolume::ReplacePolygonSetByMeshNPolygonSet", [&] {
        std::unique_ptr<KxmMeshNPolygonSet> pzOwned(pzSet);
        DeletePolygonSet();
        InstallPolygonSet(pzOwned.release(), MESH_N_TYPE);
    });
}

void KxmPolygonVolume::ReplacePolygonSetByTriangleSet(KxmTriangleSet* pzSet)
{
    KXU_GUARD("KxmPolygonVolume::ReplacePolygonSetByTriangleSet", [&] {
        std::unique_ptr<KxmTriangleSet> pzOwned(pzSet);
        DeletePolygonSet();
        InstallPolygonSet(pzOwned.release(), TRIANGLE_TYPE);
    });
}

// Hands out the set for changing, so the change is announced before the pointer is known to the
// caller. The notices go out even when the set is of another kind and the result is null.
KxmDefaultPolygonSet* KxmPolygonVolume::GetDefaultPolygonSet()
{
    return KXU_GUARD("KxmPolygonVolume::GetDefaultPolygonSet", [&]() -> KxmDefaultPolygonSet* {
        PrepareChange();
        NotifyPreShapeChange();
        return m_ePolygonSetType == DEFAULT_TYPE ? dynamic_cast<KxmDefaultPolygonSet*>(m_pzPolygonSet) : nullptr;
    });
}

KxmMeshNPolygonSet* KxmPolygonVolume::GetMeshNPolygonSet()
{
    return KXU_GUARD("KxmPolygonVolume::GetMeshNPolygonSet", [&]() -> KxmMeshNPolygonSet* {
        PrepareChange();
        NotifyPreShapeChange();
        return m_ePolygonSetType == MESH_N_TYPE ? dynamic_cast<KxmMeshNPolygonSet*>(m_pzPolygonSet) : nullptr;
    });
}

KxmTriangleSet* KxmPolygonVolume::GetTriangleSet()
{
    return KXU_GUARD("KxmPolygonVolume::GetTriangleSet", [&]() -> KxmTriangleSet* {
        PrepareChange();
        NotifyPreShapeChange();
        return m_ePolygonSetType == TRIANGLE_TYPE ? dynamic_cast<KxmTriangleSet*>(m_pzPolygonSet) : nullptr;
    });
}

// Sends no notices and is const, so the set can be read without marking the volume as changed. The
// result is null for the other kinds.
const KxmTriangleSet* KxmPolygonVolume::GetTriangleSetReadOnly() const
{
    return m_ePolygonSetType == TRIANGLE_TYPE ? dynamic_cast<const KxmTriangleSet*>(m_pzPolygonSet) : nullptr;
}

// ---- faces --------------------------------------------------------------------

KxmSmartPtr<KxmPolygonFace> KxmPolygonVolume::CreateFace(uint64_t nGroupIndex)
{
    return KXU_GUARD("KxmPolygonVolume::CreateFace", [&] {
        // With the flag at 0 a face needs an installed set, so a set must come before its faces.
        // With another value the face is made without touching the set.
        if (m_iUnloadedFlag == 0) {
            KxmPolygonSet* pzSet = m_pzPolygonSet;
            KXU_ASSERT(pzSet != NULL);
            pzSet->GetAllPolygonIndexInPolygonGroup(static_cast<int64_t>(nGroupIndex), 0, nullptr);
        }
        KxmSmartPtr<KxmPolygonFace> pzFace;
        MogCreateObjectByRuntimeClass(GetObjectFamily(), KXM_RUNTIME_CLASS(KxmPolygonFace)).DynamicCast(pzFace);
        KXU_ASSERT(!pzFace.IsNull());
        pzFace->PrepareChange();
        // The index is set before the face enters the ring, because the insertion tells the back
        // net, and whoever looks at the face then should find its group.
        pzFace->SetPolygonGroupIndexForMoxInternalUse(nGroupIndex);
        // The ring prepares both sides, counts the face and tells the back net.
        m_zFaceListRUH.Insert(nullptr, &pzFace->GetVolumeRUHForMoxInternalUse());
        return pzFace;
    });
}

// Returns smart pointers in a separate vector, so callers can delete faces while going through the
// result without disturbing the ring they iterate.
std::vector<KxmSmartPtr<KxmPolygonFace>> KxmPolygonVolume::CollectFaces() const
{
    return KXU_GUARD("KxmPolygonVolume::CollectFaces", [&] { return m_zFaceListRUH.CollectMembers(); });
}

// ---- conversions --------------------------------------------------------------

void KxmPolygonVolume::ConvertToTriangleSetType()
{
    KXU_GUARD("KxmPolygonVolume::ConvertToTriangleSetType", [&] {
        // A volume without a set and one that already holds a triangle set are both refused; the
        // conversion is not a silent no-op.
        if (NULL_TYPE == m_ePolygonSetType || TRIANGLE_TYPE == m_ePolygonSetType)
            KXU_THROW("NULL_TYPE != m_ePolygonSetType.Get() && TRIANGLE_TYPE != m_ePolygonSetType.Get()");
        KxmPolygonSet* pzSet = m_pzPolygonSet;
        KXU_ASSERT(pzSet != NULL);
        KXU_ASSERT(pzSet->GetDataType() == KXM_POLYGON_SET_TYPE_TRIANGULATED);
        const int64_t nPolygon = pzSet->GetAllPolygonIndex(0, nullptr);
        // Without polygons there is nothing to build, so an empty triangle set is installed.
        // Vertices that no polygon uses are dropped in this case.
        if (nPolygon <= 0) {
            InitializePolygonSetByTriangleSet();
            return;
        }
        std::vector<int64_t> vPolygon(static_cast<size_t>(nPolygon));
        pzSet->GetAllPolygonIndex(nPolygon, vPolygon.data());
        const int64_t nVertex = pzSet->GetAllVertexIndex(0, nullptr);
        std::vector<int64_t> vVertex(static_cast<size_t>(nVertex > 0 ? nVertex : 0));
        if (nVertex > 0)
            pzSet->GetAllVertexIndex(nVertex, vVertex.data());

        KxmEpMultiTriangleCreator zCreator(false, -1, -1);
        std::map<int64_t, int64_t> mapVertex;
        // The creator gives its own indices, which the map links to the old ones. Coordinates are
        // narrowed from double to float here, so a value such as 0.1 changes slightly and
        // converting back does not restore it.
        for (int64_t iVertex : vVertex) {
            const KxmPolygonSetPoint p = pzSet->GetVertexCoord(iVertex);
            int64_t iIndex = -1;
            const bool bRet = zCreator.AddVertex(static_cast<float>(p[0]), static_cast<float>(p[1]),
                                                 static_cast<float>(p[2]), &iIndex);
            KXU_ASSERT(bRet);
            mapVertex[iVertex] = iIndex;
        }
        for (int64_t iPolygon : vPolygon) {
            int64_t iLoop = 0;
            const int64_t nAllLoopNum = pzSet->GetAllLoopIndexInPolygon(iPolygon, 0, nullptr);
            // Checked before the next call, which writes into the single variable iLoop. The check
            // for three vertices below protects the array of three in the same way.
            KXU_ASSERT(nAllLoopNum == 1);
            pzSet->GetAllLoopIndexInPolygon(iPolygon, 1, &iLoop);
            int64_t aiTVertex[3];
            const int64_t nAllTVertexNum = pzSet->GetAllTVertexIndexInLoop(iPolygon, iLoop, 0, nullptr);
            KXU_ASSERT(nAllTVertexNum == 3);
            pzSet->GetAllTVertexIndexInLoop(iPolygon, iLoop, 3, aiTVertex);
            int64_t aiIndex[3];
            for (int i = 0; i < 3; ++i) {
                const auto it = mapVertex.find(pzSet->GetTVertexVertexIndex(iPolygon, iLoop, aiTVertex[i]));
                KXU_ASSERT(it != mapVertex.end());
                aiIndex[i] = it->second;
            }
            const bool bRet = zCreator.AddTriangle(aiIndex[0], aiIndex[1], aiIndex[2], nullptr);
            KXU_ASSERT(bRet);
        }
        mapVertex.clear();
        std::unique_ptr<KxmTriangleSet> pzSetNew(new KxmTriangleSet(1));
        // Either failure empties the pointer, so the check below throws. The former set is
        // replaced only after that, so a failed conversion leaves the volume with the set it had.
        // A successful one drops the faces, as the replacement removes them.
        if (!zCreator.Build(pzSetNew.get(), nullptr, nullptr) || !pzSetNew->FinishBuild())
            pzSetNew.reset();
        KXU_ASSERT(pzSetNew != NULL);
        ReplacePolygonSetByTriangleSet(pzSetNew.release());
    });
}

// Rebuilds the triangles as three-cornered polygons in a new default set. Positions and corner
// indices are carried over, and the faces stay because the replacement used here leaves them in
// place.
void KxmPolygonVolume::ConvertTriangleSetTypeToDefaultPolygonSetType()
{
    KXU_GUARD("KxmPolygonVolume::ConvertTriangleSetTypeToDefaultPolygonSetType", [&] {
        const KxmTriangleSet* pzTriSet = GetTriangleSetReadOnly();
        KXU_ASSERT(pzTriSet != NULL);
        std::unique_ptr<KxmDefaultPolygonSet> pzSet(new KxmDefaultPolygonSet(2, 2));
        {
            // The map and the visitors refer to the triangle set. The inner block ends them before
            // the replacement below deletes that set.
            KxmMultiTriangleVertexMap zMap(pzTriSet, 0, 8);
            st_VertexVisitor zVertexVisitor(pzSet.get(), &zMap);
            st_TriangleVisitor zTriangleVisitor(pzSet.get(), &zMap);
            // The order matters: the first visit fills the map, the second looks the corners up in
            // it. If the first fails, the second is not started.
            if (!pzTriSet->Visit(&zVertexVisitor) || !pzTriSet->Visit(&zTriangleVisitor))
                pzSet.reset();
            KXU_ASSERT(pzSet != NULL);
        }
        ReplacePolygonSetByDefaultPolygonSet(pzSet.release());
    });
}

// ---- copies and transformation ----------------------------------------------

KxmSmartPtr<KxmCompRepChildElement> KxmPolygonVolume::CreateCloneIntoImpl(KxmPolygonVolume* pzSource,
                                                                           const KxmSmartPtr<KxmPolygonVolume>& pzDest,
                                                                           KxmElementMap* pzCloneListener)
{
    return KXU_GUARD("KxmPolygonVolume::CreateCloneIntoImpl", [&] {
        KXU_ASSERT(pzSource != NULL);
        KXU_ASSERT(!pzDest.IsNull());
        // Each getter returns null unless the type matches, so at most one of the three pointers
        // is set. With none set, the destination is left without a set.
        KxmDefaultPolygonSet* pzDefault = pzSource->GetDefaultPolygonSet();
        KxmMeshNPolygonSet* pzMeshN = pzSource->GetMeshNPolygonSet();
        KxmTriangleSet* pzTriangle = pzSource->GetTriangleSet();
        if (pzDefault != nullptr) {
            // The destination must come without a set, because installing does not free one. Both
            // callers pass a volume they have just created.
            pzDest->InstallPolygonSet(pzDefault->CreateClone(), DEFAULT_TYPE);
        } else if (pzMeshN != nullptr) {
            pzDest->InstallPolygonSet(pzMeshN->CreateClone(), MESH_N_TYPE);
        } else if (pzTriangle != nullptr) {
            KxmTriangleSet* pzClone = pzTriangle->CreateClone();
            KXU_ASSERT(pzClone != NULL);
            pzDest->InstallPolygonSet(pzClone, TRIANGLE_TYPE);
        }
        const KxmSmartPtr<KxmElement> pzSourceElement(pzSource);
        pzDest->CopyPropertiesFrom(pzSourceElement);
        if (pzCloneListener != nullptr)
            pzCloneListener->InsertElement(pzSourceElement, KxmSmartPtr<KxmElement>(pzDest.Get()));
        // The faces come after the set, because CreateFace needs one installed. The group indices
        // can be reused unchanged, as the destination holds a clone of the same set. The listener,
        // if given, receives a pair for the volume and one for each face.
        for (const KxmSmartPtr<KxmPolygonFace>& pzFace : pzSource->CollectFaces()) {
            KxmSmartPtr<KxmPolygonFace> pzNewFace = pzDest->CreateFace(pzFace->GetPolygonGroupIndex());
            pzNewFace->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pzFace.Get()));
            if (pzCloneListener != nullptr)
                pzCloneListener->InsertElement(KxmSmartPtr<KxmElement>(pzFace.Get()),
                                               KxmSmartPtr<KxmElement>(pzNewFace.Get()));
        }
        return KxmSmartPtr<KxmCompRepChildElement>(pzDest.Get());
    });
}

KxmSmartPtr<KxmCompRepChildElement> KxmPolygonVolume::OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                                         KxmElementMap* pzCloneListener)
{
    return KXU_GUARD("KxmPolygonVolume::OnCreateCloneInto", [&] {
        // The new volume already belongs to the new owner's scope when the contents are copied in.
        KxmSmartPtr<KxmPolygonVolume> pzNew = MogCreatePolygonVolume(pzNewOwner);
        return CreateCloneIntoImpl(this, pzNew, pzCloneListener);
    });
}

KxmSmartPtr<KxmPolygonVolume> KxmPolygonVolume::Duplicate(const KxuRefCountPtr<KxmModelSession>& pzSession,
                                                          KxmElementMap* pzCloneListener)
{
    return KXU_GUARD("KxmPolygonVolume::Duplicate", [&] {
        // Without a session the copy is made in this volume's own object family. Unlike
        // OnCreateCloneInto, this does not enter the copy in the scope of a representation; the
        // caller gets a loose volume.
        KxmObjectFamily* pzFamily = !pzSession.IsNull() ? pzSession->GetObjectFamily() : GetObjectFamily();
        KxmSmartPtr<KxmPolygonVolume> pzNew = MogCreateObject<KxmPolygonVolume>(pzFamily);
        KXU_ASSERT(!pzNew.IsNull());
        CreateCloneIntoImpl(this, pzNew, pzCloneListener);
        return pzNew;
    });
}

void KxmPolygonVolume::Transform(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmPolygonVolume::Transform", [&] { OnTransform(dZeroTol, adTransform); });
}

void KxmPolygonVolume::OnTransform(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmPolygonVolume::OnTransform", [&] {
        // The properties of the volume and of each face, once each.
        KxmCompRepChildElement::OnTransform(dZeroTol, adTransform);
        // Announced before the coordinates change. A volume without a set still has its properties
        // transformed above.
        PrepareChange();
        NotifyPreShapeChange();
        if (m_pzPolygonSet != nullptr)
            m_pzPolygonSet->Transform(dZeroTol, adTransform);
    });
}

void KxmPolygonVolume::OnDeleteElement()
{
    KXU_GUARD("KxmPolygonVolume::OnDeleteElement", [&] {
        // Holds a reference for the whole call, so the volume cannot vanish while its faces and
        // its set are being taken away and the base class still has work to do.
        const KxmSmartPtr<KxmPolygonVolume> pzSelf(this);
        {
            // The vector keeps the faces alive while they are deleted one by one. The block
            // releases it before the polygon set goes.
            const std::vector<KxmSmartPtr<KxmPolygonFace>> vzFaces = CollectFaces();
            for (const KxmSmartPtr<KxmPolygonFace>& pzFace : vzFaces)
                pzFace->DeleteElement();
        }
        DeletePolygonSet();
        KxmCompRepChildElement::OnDeleteElement();
    });
}

// ---- back-net node ------------------------------------------------------------

KxmCompRepElementKind KxmPolygonVolume::GetCompRepElementKind() const
{
    return KXM_COMP_REP_POLYGON_VOLUME;
}

KxmSmartPtr<KxmCompRepScope> KxmPolygonVolume::FindBelongingCompRepScope() const
{
    return KxmSmartPtr<KxmCompRepScope>(GetOwnerCompRepScopePointer());
}

// Reports the faces as the elements below this one; the polygon set is not an element and does not
// appear.
void KxmPolygonVolume::CollectElementsBelowForMoxInternalUse(std::vector<KxmSmartPtr<KxmElement>>& vzBelow) const
{
    for (const KxmSmartPtr<KxmPolygonFace>& pzFace : m_zFaceListRUH.CollectMembers())
        vzBelow.push_back(KxmSmartPtr<KxmElement>(pzFace.Get()));
}

// ---- archiving ----------------------------------------------------------------

bool KxmPolygonVolume::IsCurrentForm(KxmArchive& ar) const
{
    // The mask clears the top bit, which would make the signed number negative and fail the
    // comparison. 0x80000032, for example, is compared as 50 and counts as the current form.
    // Memento archives use that form whatever their schema.
    const int32_t iSchema = ar.GetObjectSchema(KXM_RUNTIME_CLASS(KxmPolygonVolume)) & 0x7FFFFFFF;
    return ar.IsMementoMode() || iSchema >= CURRENT_FORM_SCHEMA;
}

void KxmPolygonVolume::ReadDefaultPolygonSet(KxmArchive& ar)
{
    // The set is installed before it is read, so if the stream fails halfway the volume already
    // owns it and deletes it later.
    KxmDefaultPolygonSet* pzSet = new KxmDefaultPolygonSet(2, 2);
    m_pzPolygonSet = pzSet;
    m_ePolygonSetType = DEFAULT_TYPE;
    ar >> *pzSet;
}

void KxmPolygonVolume::ReadMeshNPolygonSet(KxmArchive& ar)
{
    // Read into a local default set first, as the stream holds that form. The volume receives only
    // the finished mesh-N set, so a failure in reading or converting leaves it without one.
    KxmDefaultPolygonSet zRead(2, 2);
    ar >> zRead;
    m_pzPolygonSet = st_MeshNFromDefaultForm(zRead).release();
    m_ePolygonSetType = MESH_N_TYPE;
}

void KxmPolygonVolume::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmPolygonVolume::SerializeContents", [&] {
        if (IsCurrentForm(ar))
            SerializeContentsCurrent(ar);
        else
            SerializeContentsMoxLibVersion1(ar);
    });
}

// Writes or reads the base contents, the type number, the set and the flag, in that order. Both
// directions must be changed together.
void KxmPolygonVolume::SerializeContentsCurrent(KxmArchive& ar)
{
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
        // The reader decides from this number whether a set follows and of which kind. That is why
        // the type must be NULL_TYPE whenever no set is installed: otherwise the flag written next
        // would be read as the start of a set.
        ar.WriteCompactUInt32(static_cast<uint32_t>(m_ePolygonSetType));
        if (m_ePolygonSetType == DEFAULT_TYPE && m_pzPolygonSet != nullptr) {
            KxmPolygonSetArchiveWriter zWriter(ar);
            zWriter.WritePolygonSet(m_pzPolygonSet);
        } else if (m_ePolygonSetType == TRIANGLE_TYPE && m_pzPolygonSet != nullptr) {
            static_cast<KxmTriangleSet*>(m_pzPolygonSet)->Serialize(ar, !ar.IsMementoMode());
        } else if (m_ePolygonSetType == MESH_N_TYPE && m_pzPolygonSet != nullptr) {
            // Stored in the default form, as the old form does, so that the
            // volume never comes back without its set.
            KxmPolygonSetArchiveWriter zWriter(ar);
            zWriter.WritePolygonSet(m_pzPolygonSet);
        }
        ar.WriteCompactUInt32(static_cast<uint32_t>(m_iUnloadedFlag));
        return;
    }
    const int32_t eType = static_cast<int32_t>(ar.ReadCompactUInt32());
    // Reading needs an empty volume, since the pointer is overwritten below without freeing what
    // it held.
    if (m_pzPolygonSet != nullptr)
        KXU_THROW("m_pzPolygonSet.Get() == NULL");
    switch (eType) {
    case NULL_TYPE: m_ePolygonSetType = NULL_TYPE; break;
    case DEFAULT_TYPE: ReadDefaultPolygonSet(ar); break;
    case MESH_N_TYPE: ReadMeshNPolygonSet(ar); break;
    case TRIANGLE_TYPE: {
        KxmTriangleSet* pzSet = new KxmTriangleSet(1);
        m_pzPolygonSet = pzSet;
        m_ePolygonSetType = TRIANGLE_TYPE;
        // The volume is attached before the set reads its contents, so the set already knows where
        // it belongs while loading.
        pzSet->OnAttachToVolume(KxmSmartPtr<KxmPolygonVolume>(this));
        pzSet->Serialize(ar, !ar.IsMementoMode());
        break;
    }
    // The length of an unknown set cannot be told, so it cannot be skipped to reach the flag, and
    // reading stops here.
    default: KXU_THROW("invalid polygon set type");
    }
    m_iUnloadedFlag = static_cast<int32_t>(ar.ReadCompactUInt32());
}

void KxmPolygonVolume::SerializeContentsMoxLibVersion1(KxmArchive& ar)
{
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
        // This form knows only no set or a default set. A mesh-N or triangle set is written with
        // DEFAULT_TYPE and comes back as a default set, whereas the current form restores its
        // kind.
        const int32_t eWritten = m_ePolygonSetType == NULL_TYPE ? static_cast<int32_t>(NULL_TYPE)
                                                                : static_cast<int32_t>(DEFAULT_TYPE);
        ar.WriteCompactUInt32(static_cast<uint32_t>(eWritten));
        if (m_pzPolygonSet != nullptr) {
            // Any kind goes through the interface in the default form.
            KxmPolygonSetArchiveWriter zWriter(ar);
            zWriter.WritePolygonSet(m_pzPolygonSet);
        }
        ar.WriteCompactUInt32(static_cast<uint32_t>(m_iUnloadedFlag));
        return;
    }
    const int32_t eType = static_cast<int32_t>(ar.ReadCompactUInt32());
    if (m_pzPolygonSet != nullptr)
        KXU_THROW("m_pzPolygonSet.Get() == NULL");
    if (eType == DEFAULT_TYPE)
        ReadDefaultPolygonSet(ar);
    else if (eType == NULL_TYPE)
        m_ePolygonSetType = NULL_TYPE;
    else
        KXU_THROW("invalid polygon set type");
    m_iUnloadedFlag = static_cast<int32_t>(ar.ReadCompactUInt32());
}

void KxmPolygonVolume::SerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmPolygonVolume::SerializeRelations", [&] {
        KxmCompRepChildElement::SerializeRelations(ar);
        m_zFaceListRUH.Serialize(ar);
        // The section elements are postponed to a later step of the archive. The callback is
        // static and takes a plain pointer, so the volume passes itself as the data.
        if (IsCurrentForm(ar))
            ar.AddDelaySerialize(&KxmPolygonVolume::SerializeTriangleSetRelations, this);
    });
}

// Delayed callback, registered for storing and loading alike. Volumes of other kinds write and
// read nothing here, so the type must already be restored when it runs on loading.
void KxmPolygonVolume::SerializeTriangleSetRelations(void* pData, KxmArchive& ar)
{
    KxmPolygonVolume* pThis = static_cast<KxmPolygonVolume*>(pData);
    if (pThis->m_ePolygonSetType != TRIANGLE_TYPE || ar.IsSerializeContentsPhase())
        return;
    KxmTriangleSet* pzSet = dynamic_cast<KxmTriangleSet*>(pThis->m_pzPolygonSet);
    // The set's section elements: their count, the volume, each element.
    // File archives carry none: their storage holds the sections, and the
    // set makes its elements again when it validates.
    if (ar.IsStoring()) {
        // Stays empty outside memento mode, so a file gets the count 0 followed by the volume
        // alone.
        std::vector<KxmSmartPtr<KxmTriangleSetSection>> vpElement;
        if (pzSet != nullptr && ar.IsMementoMode())
            vpElement = pzSet->GetSectionElements();
        // In collect mode no count is written, but the references below are still passed to the
        // archive.
        if (!ar.IsCollectMode())
            ar.WriteCompactSize(vpElement.size());
        ar << KxmSmartPtr<KxmObject>(pThis);
        for (const KxmSmartPtr<KxmTriangleSetSection>& pzElement : vpElement)
            ar << KxmSmartPtr<KxmObject>(pzElement.Get());
        return;
    }
    const uint64_t nSection = ar.ReadCompactSize();
    // The count comes from the stream, so it is compared with what is left, at one byte or more
    // per element, before memory is reserved for it. A damaged count then fails instead of asking
    // for a huge vector.
    ar.CheckRemaining(nSection, 1);
    KxmSmartPtr<KxmObject> pzVolume;
    // Read only to move past the reference written when storing; the volume itself is already
    // known from pData.
    ar >> pzVolume;
    std::vector<KxmSmartPtr<KxmTriangleSetSection>> vpElement;
    vpElement.reserve(static_cast<size_t>(nSection));
    for (uint64_t i = 0; i < nSection; ++i) {
        KxmSmartPtr<KxmObject> pzObject;
        ar >> pzObject;
        // An object of another class becomes a null entry, so the vector keeps as many entries as
        // the count says.
        vpElement.push_back(KxmSmartPtr<KxmTriangleSetSection>(dynamic_cast<KxmTriangleSetSection*>(pzObject.Get())));
    }
    // A count of 0 from a file leaves the set alone, to make its elements when it validates. In a
    // memento, 0 is a real state and is passed on as an empty list.
    if (pzSet != nullptr && (nSection != 0 || ar.IsMementoMode()))
        pzSet->SetSectionElementsForMoxInternalUse(vpElement);
}

void KxmPolygonVolume::OnPostSerializeRelations(KxmArchive& ar)
{
    KXU_GUARD("KxmPolygonVolume::OnPostSerializeRelations", [&] {
        KxmCompRepChildElement::OnPostSerializeRelations(ar);
        if (ar.IsStoring() || !IsCurrentForm(ar))
            return;
        // Done after the relations are read, and only when loading the current form. The set is
        // told whether the data came from a memento, where its section elements were restored
        // rather than left to be made.
        if (m_ePolygonSetType == TRIANGLE_TYPE && m_pzPolygonSet != nullptr)
            static_cast<KxmTriangleSet*>(m_pzPolygonSet)->ValidateEpSection(ar.IsMementoMode());
    });
}

// ---- free functions -------------------------------------------------------------

KxmSmartPtr<KxmPolygonVolume> MogCreatePolygonVolume(const KxmSmartPtr<KxmCompRep>& pzOwner)
{
    // Creates the volume in the owner's object family and then enters it in the scope of that
    // representation. An owner without a scope is refused, so a volume returned from here has been
    // added to one.
    return KXU_GUARD("MogCreatePolygonVolume", [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        KxmSmartPtr<KxmPolygonVolume> pzVolume = MogCreateObject<KxmPolygonVolume>(pzOwner->GetObjectFamily());
        KXU_ASSERT(!pzVolume.IsNull());
        KxmSmartPtr<KxmCompRepScope> pzScope = pzOwner->GetCompRepScope();
        KXU_ASSERT(!pzScope.IsNull());
        pzScope->AddChildElement(KxmSmartPtr<KxmCompRepChildElement>(pzVolume.Get()));
        return pzVolume;
    });
}

// Refuses to store a bare set pointer. A set goes through its volume, which writes the type number
// in front so that the reader knows what to create.
KxmArchive& operator<<(KxmArchive& ar, KxmPolygonSet*)
{
    return KXU_GUARD("<< KxmPolygonSetPtr", [&]() -> KxmArchive& {
        KXU_ASSERT(0);
        return ar;
    });
}

// The counterpart for loading refuses as well, as no type number would tell which kind of set to
// make.
KxmArchive& operator>>(KxmArchive& ar, KxmPolygonSet*&)
{
    return KXU_GUARD(">> KxmPolygonSetPtr", [&]() -> KxmArchive& {
        KXU_ASSERT(0);
        return ar;
    });
}

} // namespace mox
