/*
 * Holds a polygon mesh in C arrays that the set owns: coordinates, normals and UV values per
 * vertex, loops hanging off polygons, vertex indices off loops, polygon indices off faces. Handing
 * over polygons, loops, faces or index arrays sets their count to zero, so the count is given
 * afterwards, and polygons come before loops, loops before their indices. Setters and clearing
 * methods count from 0, as do the stored indices, while queries use numbers from 1. Groups of
 * polygons with equal attributes are built on the first query and dropped when polygons or
 * attributes change.
 */
#include "mox_model/polygon/KxmMeshNPolygonSet.h"

#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "vecmath/hx_matrix.h"
#include "vecmath/hx_transform.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

namespace mox {

namespace {

// Returns null for a missing source or a count of zero or less, and callers then set the count of
// the copy to zero where it has one of its own. The bytes are copied as they are, so pointers
// inside the elements still lead into the source until the caller replaces them.
template <class T>
T* CopyArray(const T* pSource, int64_t n)
{
    if (pSource == nullptr || n <= 0)
        return nullptr;
    T* p = static_cast<T*>(MogCallocMemory(static_cast<uint64_t>(n), sizeof(T)));
    KXU_ASSERT(p != NULL);
    std::memcpy(p, pSource, static_cast<size_t>(n) * sizeof(T));
    return p;
}

// Only the local copy of the pointer is passed on, so the caller has to reset its own.
void FreeArray(void* p)
{
    if (p != nullptr)
        MogFreeMemory(&p);
}

// The arrays the set owns hang off each other: loops off polygons, vertex
// indices off loops, polygon indices off faces.
void FreeLoops(KxmMeshNLoop* pLoops, int32_t nLoop)
{
    // The inner arrays go first, as their pointers are stored in the outer one. The count decides
    // how many are released, so callers pass it before they set it to zero.
    for (int32_t l = 0; pLoops != nullptr && l < nLoop; ++l)
        FreeArray(pLoops[l].aiVertex);
    FreeArray(pLoops);
}

void FreePolygons(KxmMeshNPolygon* pPolygons, int32_t nPolygon)
{
    for (int32_t p = 0; pPolygons != nullptr && p < nPolygon; ++p)
        FreeLoops(pPolygons[p].pLoop, pPolygons[p].nLoop);
    FreeArray(pPolygons);
}

void FreeFaces(KxmMeshNFace* pFaces, int32_t nFace)
{
    for (int32_t f = 0; pFaces != nullptr && f < nFace; ++f)
        FreeArray(pFaces[f].aiPolygon);
    FreeArray(pFaces);
}

} // namespace

KxmMeshNPolygonSet::KxmMeshNPolygonSet(int32_t eNormalVectorMode)
    : m_eNormalVectorMode(eNormalVectorMode), m_eDataType(KXM_POLYGON_SET_TYPE_TRIANGULATED), m_adTolerance{0.0, 0.0},
      m_nVertex(0), m_adCoordinates(nullptr), m_adNormals(nullptr), m_adParameters(nullptr), m_nPolygon(0),
      m_pPolygons(nullptr), m_nFace(0), m_pFaces(nullptr)
{
}

KxmMeshNPolygonSet::~KxmMeshNPolygonSet()
{
    ReleaseAll();
}

// Can be called again, since pointers and counts are reset together. The normal vector mode, the
// data type and the tolerances stay as they are.
void KxmMeshNPolygonSet::ReleaseAll()
{
    FreeArray(m_adCoordinates);
    FreeArray(m_adNormals);
    FreeArray(m_adParameters);
    m_adCoordinates = m_adNormals = m_adParameters = nullptr;
    m_nVertex = 0;
    FreePolygons(m_pPolygons, m_nPolygon);
    m_pPolygons = nullptr;
    m_nPolygon = 0;
    FreeFaces(m_pFaces, m_nFace);
    m_pFaces = nullptr;
    m_nFace = 0;
    m_vvPolygonGroup.clear();
}

// Deep copy that the caller owns. Each level is first copied as raw structs and then given its own
// inner arrays, so the clone shares no array with this set.
KxmMeshNPolygonSet* KxmMeshNPolygonSet::CreateClone() const
{
    return KXU_GUARD("KxmMeshNPolygonSet::CreateClone", [&] {
        KxmMeshNPolygonSet* pSet = new KxmMeshNPolygonSet(m_eNormalVectorMode);
        pSet->m_eDataType = m_eDataType;
        pSet->m_adTolerance[0] = m_adTolerance[0];
        pSet->m_adTolerance[1] = m_adTolerance[1];
        // The cached groups hold only polygon numbers, which are the same in the clone.
        pSet->m_vvPolygonGroup = m_vvPolygonGroup;
        pSet->m_nVertex = m_nVertex;
        pSet->m_adCoordinates = CopyArray(m_adCoordinates, 3 * int64_t(m_nVertex));
        pSet->m_adNormals = CopyArray(m_adNormals, 3 * int64_t(m_nVertex));
        pSet->m_adParameters = CopyArray(m_adParameters, 2 * int64_t(m_nVertex));
        pSet->m_pPolygons = CopyArray(m_pPolygons, m_nPolygon);
        // Count and array have to agree, or the loop below would run over a null array.
        pSet->m_nPolygon = pSet->m_pPolygons != nullptr ? m_nPolygon : 0;
        for (int32_t p = 0; p < pSet->m_nPolygon; ++p) {
            KxmMeshNPolygon& zPolygon = pSet->m_pPolygons[p];
            // Replaces the pointer that came with the raw copy and still belongs to the source; if
            // it were kept, both sets would release the same loops.
            zPolygon.pLoop = CopyArray(m_pPolygons[p].pLoop, m_pPolygons[p].nLoop);
            if (zPolygon.pLoop == nullptr)
                zPolygon.nLoop = 0;
            for (int32_t l = 0; l < zPolygon.nLoop; ++l) {
                KxmMeshNLoop& zLoop = zPolygon.pLoop[l];
                zLoop.aiVertex = CopyArray(m_pPolygons[p].pLoop[l].aiVertex, zLoop.nVertex);
                if (zLoop.aiVertex == nullptr)
                    zLoop.nVertex = 0;
            }
        }
        pSet->m_pFaces = CopyArray(m_pFaces, m_nFace);
        pSet->m_nFace = pSet->m_pFaces != nullptr ? m_nFace : 0;
        for (int32_t f = 0; f < pSet->m_nFace; ++f) {
            KxmMeshNFace& zFace = pSet->m_pFaces[f];
            zFace.aiPolygon = CopyArray(m_pFaces[f].aiPolygon, zFace.nPolygon);
            if (zFace.aiPolygon == nullptr)
                zFace.nPolygon = 0;
        }
        return pSet;
    });
}

// Normals lie in one array parallel to the vertices, so one per vertex or none at all is what it
// can express.
bool KxmMeshNPolygonSet::IsSupportedNormalVectorMode(int32_t eMode) const
{
    return eMode == KXM_NORM_VEC_MODE_PER_VERTEX || eMode == KXM_NORM_VEC_MODE_NONE;
}

// Takes ownership of an array of three doubles per vertex, which is later released with
// MogFreeMemory. The vertex count is left alone, as normals and UV values use it too.
void KxmMeshNPolygonSet::SetVertexData(double* adCoordinates)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetVertexData", [&] {
        FreeArray(m_adCoordinates);
        m_adCoordinates = adCoordinates;
    });
}

// Also switches the mode, because the normal index queries refuse to answer in any other.
void KxmMeshNPolygonSet::SetNormalVectorData(double* adNormals)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetNormalVectorData", [&] {
        FreeArray(m_adNormals);
        m_adNormals = adNormals;
        m_eNormalVectorMode = KXM_NORM_VEC_MODE_PER_VERTEX;
    });
}

void KxmMeshNPolygonSet::SetUVData(double* adParameters)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetUVData", [&] {
        FreeArray(m_adParameters);
        m_adParameters = adParameters;
    });
}

// Takes ownership of the array and of what hangs off it. The count has to be set again before a
// polygon can be reached, and the groups are dropped because they list polygon numbers.
void KxmMeshNPolygonSet::SetPolygonData(KxmMeshNPolygon* pPolygons)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetPolygonData", [&] {
        // Handing in the array already held must not release it; only the count starts over.
        if (pPolygons != m_pPolygons)
            FreePolygons(m_pPolygons, m_nPolygon);
        m_pPolygons = pPolygons;
        m_nPolygon = 0;
        m_vvPolygonGroup.clear();
    });
}

// The polygon must lie below the current polygon count, so that count is set first. The polygon
// has no loops until SetLoopCount is called.
void KxmMeshNPolygonSet::SetLoopData(int32_t iPolygon, KxmMeshNLoop* pLoops)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetLoopData", [&] {
        KXU_ASSERT(0 <= iPolygon && iPolygon < m_nPolygon);
        KxmMeshNPolygon& zPolygon = m_pPolygons[iPolygon];
        if (pLoops != zPolygon.pLoop)
            FreeLoops(zPolygon.pLoop, zPolygon.nLoop);
        m_pPolygons[iPolygon].pLoop = pLoops;
        m_pPolygons[iPolygon].nLoop = 0;
    });
}

// n must not exceed the length of the array given to SetLoopData, because reading and releasing
// both run over n entries.
void KxmMeshNPolygonSet::SetLoopCount(int32_t iPolygon, int32_t n)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetLoopCount", [&] {
        KXU_ASSERT(0 <= iPolygon && iPolygon < m_nPolygon);
        m_pPolygons[iPolygon].nLoop = n;
    });
}

void KxmMeshNPolygonSet::SetVertexIndexArrayInLoop(int32_t iPolygon, int32_t iLoop, int32_t* aiVertex)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetVertexIndexArrayInLoop", [&] {
        // Loop counts from 1 and checks both numbers. The cast only lifts the const of that
        // accessor, as this method may change the set.
        KxmMeshNLoop& zLoop = const_cast<KxmMeshNLoop&>(Loop(iPolygon + 1, iLoop + 1));
        if (aiVertex != zLoop.aiVertex)
            FreeArray(zLoop.aiVertex);
        zLoop.aiVertex = aiVertex;
        zLoop.nVertex = 0;
    });
}

void KxmMeshNPolygonSet::SetLoopVertexCount(int32_t iPolygon, int32_t iLoop, int32_t n)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetLoopVertexCount", [&] {
        const_cast<KxmMeshNLoop&>(Loop(iPolygon + 1, iLoop + 1)).nVertex = n;
    });
}

// Faces follow the pattern of polygons: the old ones are released with their old count before it
// is set to zero.
void KxmMeshNPolygonSet::SetFaceData(KxmMeshNFace* pFaces)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetFaceData", [&] {
        if (pFaces != m_pFaces)
            FreeFaces(m_pFaces, m_nFace);
        m_pFaces = pFaces;
        m_nFace = 0;
    });
}

void KxmMeshNPolygonSet::SetPolygonIndexArrayInFace(int32_t iFace, int32_t* aiPolygon)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetPolygonIndexArrayInFace", [&] {
        KXU_ASSERT(0 <= iFace && iFace < m_nFace);
        FreeArray(m_pFaces[iFace].aiPolygon);
        m_pFaces[iFace].aiPolygon = aiPolygon;
        m_pFaces[iFace].nPolygon = 0;
    });
}

// Drops the groups because attributes form their keys; the next group query builds them again.
void KxmMeshNPolygonSet::SetPolygonAttrData(int32_t iPolygon, int32_t iAttr, int32_t iValue)
{
    KXU_GUARD("KxmMeshNPolygonSet::SetPolygonAttrData", [&] {
        KXU_ASSERT(0 <= iPolygon && iPolygon < m_nPolygon);
        KXU_ASSERT(0 <= iAttr && iAttr < 8);
        m_pPolygons[iPolygon].aiAttr[iAttr] = iValue;
        m_vvPolygonGroup.clear();
    });
}

void KxmMeshNPolygonSet::ClearVertexData()
{
    KXU_GUARD("KxmMeshNPolygonSet::ClearVertexData", [&] {
        FreeArray(m_adCoordinates);
        m_adCoordinates = nullptr;
        // Coordinates, normals and UV values share m_nVertex, so it falls to zero only with the
        // last of them; otherwise the size of the remaining arrays would be lost.
        if (m_adNormals == nullptr && m_adParameters == nullptr)
            m_nVertex = 0;
    });
}

void KxmMeshNPolygonSet::ClearNormalVectorData()
{
    KXU_GUARD("KxmMeshNPolygonSet::ClearNormalVectorData", [&] {
        FreeArray(m_adNormals);
        m_adNormals = nullptr;
        // Without the array, the per-vertex mode would promise normals that are gone.
        if (m_eNormalVectorMode == KXM_NORM_VEC_MODE_PER_VERTEX)
            m_eNormalVectorMode = KXM_NORM_VEC_MODE_NONE;
        if (m_adCoordinates == nullptr && m_adParameters == nullptr)
            m_nVertex = 0;
    });
}

void KxmMeshNPolygonSet::ClearUVData()
{
    KXU_GUARD("KxmMeshNPolygonSet::ClearUVData", [&] {
        FreeArray(m_adParameters);
        m_adParameters = nullptr;
        if (m_adCoordinates == nullptr && m_adNormals == nullptr)
            m_nVertex = 0;
    });
}

void KxmMeshNPolygonSet::ClearPolygonData()
{
    KXU_GUARD("KxmMeshNPolygonSet::ClearPolygonData", [&] {
        FreePolygons(m_pPolygons, m_nPolygon);
        m_pPolygons = nullptr;
        m_nPolygon = 0;
        ClearPolygonGroupList();
    });
}

// The polygon itself stays, without loops, so the numbers of the others do not shift.
void KxmMeshNPolygonSet::ClearLoopData(int32_t iPolygon)
{
    KXU_GUARD("KxmMeshNPolygonSet::ClearLoopData", [&] {
        KXU_ASSERT(0 <= iPolygon && iPolygon < m_nPolygon);
        FreeLoops(m_pPolygons[iPolygon].pLoop, m_pPolygons[iPolygon].nLoop);
        m_pPolygons[iPolygon].pLoop = nullptr;
        m_pPolygons[iPolygon].nLoop = 0;
    });
}

// Releases the vertex indices of one loop, not the coordinates, which the overload without
// arguments clears.
void KxmMeshNPolygonSet::ClearVertexData(int32_t iPolygon, int32_t iLoop)
{
    KXU_GUARD("KxmMeshNPolygonSet::ClearVertexData", [&] {
        KxmMeshNLoop& zLoop = const_cast<KxmMeshNLoop&>(Loop(iPolygon + 1, iLoop + 1));
        FreeArray(zLoop.aiVertex);
        zLoop.aiVertex = nullptr;
        zLoop.nVertex = 0;
    });
}

void KxmMeshNPolygonSet::ClearFaceData()
{
    KXU_GUARD("KxmMeshNPolygonSet::ClearFaceData", [&] {
        FreeFaces(m_pFaces, m_nFace);
        m_pFaces = nullptr;
        m_nFace = 0;
    });
}

void KxmMeshNPolygonSet::ClearPolygonIndexArray(int32_t iFace)
{
    KXU_GUARD("KxmMeshNPolygonSet::ClearPolygonIndexArray", [&] {
        KXU_ASSERT(0 <= iFace && iFace < m_nFace);
        FreeArray(m_pFaces[iFace].aiPolygon);
        m_pFaces[iFace].aiPolygon = nullptr;
        m_pFaces[iFace].nPolygon = 0;
    });
}

// Numbers from callers are checked against the counts before they index.
const KxmMeshNPolygon& KxmMeshNPolygonSet::Polygon(int64_t iPolygon) const
{
    // The number is compared at its full 64 bits before it is reduced by one and used, so 0 and
    // values above the count stop here.
    KXU_ASSERT(1 <= iPolygon && iPolygon <= m_nPolygon && m_pPolygons != NULL);
    return m_pPolygons[iPolygon - 1];
}

const KxmMeshNLoop& KxmMeshNPolygonSet::Loop(int64_t iPolygon, int64_t iLoop) const
{
    const KxmMeshNPolygon& zPolygon = Polygon(iPolygon);
    KXU_ASSERT(1 <= iLoop && iLoop <= zPolygon.nLoop && zPolygon.pLoop != NULL);
    return zPolygon.pLoop[iLoop - 1];
}

// Number of bits needed for the largest of four totals: vertices, loop entries, polygons and
// loops, each enlarged by one or more. One triangle gives 3 + 1, 3 + 1, 1 + 1 and 1 + 1; the
// largest is 4, binary 100, so the result is 3. An empty set gives 1.
uint32_t KxmMeshNPolygonSet::GetRequiredIndexSize() const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetRequiredIndexSize", [&] {
        uint64_t nTVertex = 0;
        uint64_t nLoop = 0;
        for (int32_t p = 0; m_pPolygons != nullptr && p < m_nPolygon; ++p) {
            nLoop += static_cast<uint64_t>(m_pPolygons[p].nLoop) + 1;
            for (int32_t l = 0; m_pPolygons[p].pLoop != nullptr && l < m_pPolygons[p].nLoop; ++l)
                nTVertex += static_cast<uint64_t>(m_pPolygons[p].pLoop[l].nVertex) + 1;
        }
        uint64_t nMax = std::max({static_cast<uint64_t>(m_nVertex) + 1, nTVertex,
                                  static_cast<uint64_t>(m_nPolygon) + 1, nLoop});
        uint32_t nBits = 0;
        for (; nMax != 0; nMax >>= 1)
            ++nBits;
        return nBits;
    });
}

int64_t KxmMeshNPolygonSet::GetAllPolygonIndex(int64_t nAllocatedIndex, int64_t* aiPolygon) const
{
    // The end of the range is one past the last number, so an empty set passes 1 and 1.
    return KXU_GUARD("KxmMeshNPolygonSet::GetAllPolygonIndex",
                     [&] { return MogCopyIndexRange(1, int64_t(m_nPolygon) + 1, nAllocatedIndex, aiPolygon); });
}

int64_t KxmMeshNPolygonSet::GetAllLoopIndexInPolygon(int64_t iPolygon, int64_t nAllocatedIndex, int64_t* aiLoop) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetAllLoopIndexInPolygon", [&] {
        return MogCopyIndexRange(1, int64_t(Polygon(iPolygon).nLoop) + 1, nAllocatedIndex, aiLoop);
    });
}

int64_t KxmMeshNPolygonSet::GetAllTVertexIndexInLoop(int64_t iPolygon, int64_t iLoop, int64_t nAllocatedIndex,
                                                     int64_t* aiTVertex) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetAllTVertexIndexInLoop", [&] {
        return MogCopyIndexRange(1, int64_t(Loop(iPolygon, iLoop).nVertex) + 1, nAllocatedIndex, aiTVertex);
    });
}

int64_t KxmMeshNPolygonSet::GetTVertexVertexIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetTVertexVertexIndex", [&] {
        const KxmMeshNLoop& zLoop = Loop(iPolygon, iLoop);
        KXU_ASSERT(1 <= iTVertex && iTVertex <= zLoop.nVertex && zLoop.aiVertex != NULL);
        // A stored index of 0 is vertex 1 to the caller.
        return int64_t(zLoop.aiVertex[iTVertex - 1]) + 1;
    });
}

// A normal has the number of its vertex, as both arrays run in parallel, so the vertex number is
// looked up first.
int64_t KxmMeshNPolygonSet::GetTVertexNormalVectorIndex(int64_t iPolygon, int64_t iLoop, int64_t iTVertex) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetTVertexNormalVectorIndex", [&] {
        if (m_eNormalVectorMode != KXM_NORM_VEC_MODE_PER_VERTEX)
            KXU_THROW("Invalid normal vector mode.");
        return GetVertexNormalVectorIndex(GetTVertexVertexIndex(iPolygon, iLoop, iTVertex));
    });
}

// Throws on each call, unlike the strip and fan queries, which answer that there is nothing.
int64_t KxmMeshNPolygonSet::GetTVertexUvParameterIndex(int64_t, int64_t, int64_t) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetTVertexUvParameterIndex",
                     [&]() -> int64_t { KXU_THROW("Not implemented for KxmMeshNPolygonSet."); });
}

int64_t KxmMeshNPolygonSet::GetVertexNormalVectorIndex(int64_t iVertex) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetVertexNormalVectorIndex", [&] {
        KXU_ASSERT(GetNormalVectorMode() == KXM_NORM_VEC_MODE_PER_VERTEX);
        return iVertex;
    });
}

int64_t KxmMeshNPolygonSet::GetAllVertexIndex(int64_t nAllocatedIndex, int64_t* aiVertex) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetAllVertexIndex", [&] {
        // m_nVertex may still be set for normals or UV values after the coordinates were cleared,
        // so the array decides whether there are vertices.
        return MogCopyIndexRange(1, m_adCoordinates != nullptr ? int64_t(m_nVertex) + 1 : 1, nAllocatedIndex,
                                 aiVertex);
    });
}

int64_t KxmMeshNPolygonSet::GetAllVectorIndex(int64_t nAllocatedIndex, int64_t* aiVector) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetAllVectorIndex", [&] {
        return MogCopyIndexRange(1, m_adNormals != nullptr ? int64_t(m_nVertex) + 1 : 1, nAllocatedIndex, aiVector);
    });
}

int64_t KxmMeshNPolygonSet::GetAllParameterIndex(int64_t, int64_t*) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetAllParameterIndex",
                     [&]() -> int64_t { KXU_THROW("Not implemented for KxmMeshNPolygonSet."); });
}

// The set offers no strips, fans or additional data. Zero or false tells this to the caller, and
// the output arguments are not written.
int64_t KxmMeshNPolygonSet::GetAllTriStripIndex(int64_t, int64_t*) const { return 0; }
int64_t KxmMeshNPolygonSet::GetTriStrip(int64_t, int64_t, int64_t*, int64_t*) const { return 0; }
int64_t KxmMeshNPolygonSet::GetTriStripPolygon(int64_t, int64_t, int64_t*) const { return 0; }
int64_t KxmMeshNPolygonSet::GetAllTriFanIndex(int64_t, int64_t*) const { return 0; }
int64_t KxmMeshNPolygonSet::GetTriFan(int64_t, int64_t, int64_t*, int64_t*) const { return 0; }
int64_t KxmMeshNPolygonSet::GetTriFanPolygon(int64_t, int64_t, int64_t*) const { return 0; }
bool KxmMeshNPolygonSet::GetPolygonDataKey(const char*, int32_t*, int32_t*) const { return false; }
bool KxmMeshNPolygonSet::GetPolygonData(int64_t, int32_t, void*) const { return false; }
bool KxmMeshNPolygonSet::GetVertexDataKey(const char*, int32_t*, int32_t*) const { return false; }
bool KxmMeshNPolygonSet::GetVertexData(int64_t, int32_t, void*) const { return false; }

KxmPolygonSetPoint KxmMeshNPolygonSet::GetVertexCoord(int64_t iVertex) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetVertexCoord", [&] {
        KXU_ASSERT(1 <= iVertex && iVertex <= m_nVertex && m_adCoordinates != NULL);
        const double* p = m_adCoordinates + 3 * (iVertex - 1);
        return KxmPolygonSetPoint{p[0], p[1], p[2]};
    });
}

KxmPolygonSetPoint KxmMeshNPolygonSet::GetVector(int64_t iVector) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetVector", [&] {
        KXU_ASSERT(1 <= iVector && iVector <= m_nVertex && m_adNormals != NULL);
        const double* p = m_adNormals + 3 * (iVector - 1);
        return KxmPolygonSetPoint{p[0], p[1], p[2]};
    });
}

KxmPolygonSetUv KxmMeshNPolygonSet::GetParameter(int64_t) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetParameter",
                     [&]() -> KxmPolygonSetUv { KXU_THROW("Not implemented for KxmMeshNPolygonSet."); });
}

// Called from const queries, so the list is a cache that they may fill. Attributes 5 to 7 are not
// part of the key and do not separate polygons.
void KxmMeshNPolygonSet::BuildPolygonGroupList() const
{
    // Key bytes: attributes 4, 0, 2, 1, 3 as little-endian 32-bit values,
    // ordered as memcmp orders them.
    std::map<std::array<uint8_t, 20>, std::vector<int32_t>> mapGroup;
    static const int aiOrder[5] = {4, 0, 2, 1, 3};
    for (int32_t p = 0; m_pPolygons != nullptr && p < m_nPolygon; ++p) {
        std::array<uint8_t, 20> aKey{};
        for (int k = 0; k < 5; ++k) {
            // The lowest byte comes first and weighs most in the comparison, so the order is not
            // numeric: 256 is 00 01 00 00 and comes before 1, which is 01 00 00 00. The unsigned
            // type lets negative attributes be split by plain shifts.
            const uint32_t u = static_cast<uint32_t>(m_pPolygons[p].aiAttr[aiOrder[k]]);
            for (int b = 0; b < 4; ++b)
                aKey[static_cast<size_t>(4 * k + b)] = static_cast<uint8_t>(u >> (8 * b));
        }
        // Polygons are visited in ascending order, so the 1-based numbers within a group ascend
        // too.
        mapGroup[aKey].push_back(p + 1);
    }
    m_vvPolygonGroup.clear();
    for (auto& entry : mapGroup)
        m_vvPolygonGroup.push_back(std::move(entry.second));
}

int64_t KxmMeshNPolygonSet::GetAllPolygonGroupIndex(int64_t nAllocatedIndex, int64_t* aiPolygonGroup) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetAllPolygonGroupIndex", [&] {
        // Empty stands for not built yet. A set without polygons goes through this each time, with
        // nothing to sort.
        if (m_vvPolygonGroup.empty())
            BuildPolygonGroupList();
        return MogCopyIndexRange(1, static_cast<int64_t>(m_vvPolygonGroup.size()) + 1, nAllocatedIndex,
                                 aiPolygonGroup);
    });
}

// Returns the full size of the group even if the array is shorter, so a call with 0 and null asks
// for the size alone.
int64_t KxmMeshNPolygonSet::GetAllPolygonIndexInPolygonGroup(int64_t iPolygonGroup, int64_t nAllocatedIndex,
                                                             int64_t* aiPolygon) const
{
    return KXU_GUARD("KxmMeshNPolygonSet::GetAllPolygonIndexInPolygonGroup", [&] {
        // A caller that has not listed the groups yet gets the same answer.
        if (m_vvPolygonGroup.empty())
            BuildPolygonGroupList();
        KXU_ASSERT(1 <= iPolygonGroup && iPolygonGroup <= static_cast<int64_t>(m_vvPolygonGroup.size()));
        const std::vector<int32_t>& vGroup = m_vvPolygonGroup[static_cast<size_t>(iPolygonGroup - 1)];
        if (nAllocatedIndex != 0)
            KXU_ASSERT(aiPolygon != NULL);
        const int64_t n = static_cast<int64_t>(vGroup.size());
        for (int64_t i = 0; i < n && i < nAllocatedIndex; ++i)
            aiPolygon[i] = vGroup[static_cast<size_t>(i)];
        return n;
    });
}

// Changes points, normals and, where needed, loop directions in place; faces, groups and UV values
// are not touched. The first argument is ignored.
void KxmMeshNPolygonSet::Transform(double, const double* adTransform)
{
    KXU_GUARD("KxmMeshNPolygonSet::Transform", [&] {
        KXU_ASSERT(adTransform != NULL);
        auto fnApply = [&](double* p, double dW) {
            // The fourth component decides whether a translation counts: 1 for points, 0 for
            // normals, which have a direction but no place.
            const double adIn[4] = {p[0], p[1], p[2], dW};
            double adOut[4];
            KXU_ASSERT(hxMtxPrd(4, 4, 1, adTransform, adIn, adOut) == 0);
            std::copy(adOut, adOut + 3, p);
        };
        for (int32_t i = 0; m_adCoordinates != nullptr && i < m_nVertex; ++i)
            fnApply(m_adCoordinates + 3 * i, 1.0);
        for (int32_t i = 0; m_adNormals != nullptr && i < m_nVertex; ++i)
            fnApply(m_adNormals + 3 * i, 0.0);
        int iHandedness = 0;
        const int iRc = hxGetSystemHandednessType(adTransform, &iHandedness);
        if (iRc != 0) {
            // Coordinates and normals are already transformed here. The failure goes to
            // KxuErrorLog instead of being thrown, and the loops keep their order.
            KxuErrorLog::ErrorClear("KxmMeshNPolygonSet::Transform", iRc, "hxGetSystemHandednessType", __FILE__,
                                    __LINE__);
            return;
        }
        if (iHandedness != -1)
            return;
        for (int32_t p = 0; m_pPolygons != nullptr && p < m_nPolygon; ++p)
            for (int32_t l = 0; m_pPolygons[p].pLoop != nullptr && l < m_pPolygons[p].nLoop; ++l) {
                // A mirroring matrix turns the sense of each loop round, and reversing the indices
                // restores it: 0 1 2 becomes 2 1 0.
                KxmMeshNLoop& zLoop = m_pPolygons[p].pLoop[l];
                if (zLoop.aiVertex != nullptr)
                    std::reverse(zLoop.aiVertex, zLoop.aiVertex + zLoop.nVertex);
            }
    });
}

} // namespace mox
