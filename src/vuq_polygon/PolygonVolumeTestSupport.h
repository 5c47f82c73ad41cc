// Test helper: polygon volumes built by hand in a comp rep, in either set
// kind, with the face values and the polygon attributes that the converter
// translates.
#ifndef VUQ_POLYGON_VOLUME_TEST_SUPPORT_H
#define VUQ_POLYGON_VOLUME_TEST_SUPPORT_H

#include "hdr/testing/SessionArchive.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace polytest {

using mox::KxmSmartPtr;

// A polygon of the mesh form: loops of 0-based positions and the five
// attributes layer, display, pick, transparency, colour id.
struct MeshPolygon {
    // Each inner vector is one loop. AddMeshVolume copies the loops in the order given, so {{0, 1,
    // 2}} becomes one loop of three vertices.
    std::vector<std::vector<int32_t>> vviLoop;
    // AddMeshVolume copies this array as raw bytes into the polygon record, so its length and
    // element type must match the record's aiAttr.
    int32_t aiAttr[5];
};

// The values a face of the default form carries; -1 means absent.
struct FaceValues {
    int32_t iLayer = -1, iPick = -1, iDisplay = -1;
};

// Only values from 0 up are written. 0 is therefore a real value, and a face left at the defaults
// gets no property at all, which FaceInteger then reports as -1.
inline void SetFaceValues(const KxmSmartPtr<mox::KxmPolygonFace>& pzFace, const FaceValues& z)
{
    if (z.iLayer >= 0)
        pzFace->SetProperty(mox::KxmPropertyKey("$Layer"), mox::KxmPropertyValue(z.iLayer));
    if (z.iPick >= 0)
        pzFace->SetProperty(mox::KxmPropertyKey("$Pick"), mox::KxmPropertyValue(z.iPick));
    if (z.iDisplay >= 0)
        pzFace->SetProperty(mox::KxmPropertyKey("$Display"), mox::KxmPropertyValue(z.iDisplay));
}

// An integer property of a face, -1 when absent.
inline int32_t FaceInteger(const KxmSmartPtr<mox::KxmPolygonFace>& pzFace, const char* acKey)
{
    // GetProperty returning false is what tells an absent property from a stored one; a property
    // that really holds -1 would look absent here.
    mox::KxmPropertyValue z;
    if (!pzFace->GetProperty(mox::KxmPropertyKey(acKey), &z))
        return -1;
    return z.GetInteger();
}

// A default-set volume: the points (with vectors x 10 in normal mode 1),
// one polygon per entry of vviPolygon (first loop outer) and one face per
// entry of vviFace (polygon indices from 1) with its values.
inline KxmSmartPtr<mox::KxmPolygonVolume> AddDefaultVolume(
    const KxmSmartPtr<mox::KxmCompRep>& pzRep, const std::vector<mox::KxmPolygonSetPoint>& vPoint,
    const std::vector<std::vector<std::vector<int64_t>>>& vvviPolygon, const std::vector<std::vector<int64_t>>& vviFace,
    const std::vector<FaceValues>& vzFace, int32_t iNormalMode = 2)
{
    // The set is filled in a fixed order: vertices and vectors, then polygons, then groups and
    // faces, because each step names the previous ones by index. The loops are passed on
    // unchanged, so they must already hold the set's own vertex indices.
    KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = mox::MogCreatePolygonVolume(pzRep);
    mox::KxmDefaultPolygonSet* pzSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(iNormalMode, 2);
    // In mode 1 each point is followed by its vector, so both lists run in step and the n-th
    // vector belongs to the n-th vertex. The point {1, 0, 2} gets the vector {10, 0, 20}, which
    // lets a test tell which vertex a vector came from.
    for (const mox::KxmPolygonSetPoint& p : vPoint) {
        pzSet->AddVertex(p);
        if (iNormalMode == 1)
            pzSet->AddVector({p[0] * 10, p[1] * 10, p[2] * 10});
    }
    // Mode 0: every t-vertex names the one vector.
    if (iNormalMode == 0)
        pzSet->AddVector({0, 0, 1});
    std::vector<int64_t> viNormal;
    for (const auto& vviLoop : vvviPolygon)
        for (size_t k = 0; k < vviLoop.size(); ++k) {
            const int64_t n = static_cast<int64_t>(vviLoop[k].size());
            // One vector index per corner, each 1 because mode 0 added a single vector. A loop of
            // four vertices gets {1, 1, 1, 1}.
            viNormal.assign(vviLoop[k].size(), 1);
            // Outside mode 0 no indices are passed. The pointer is valid only until viNormal is
            // assigned again for the next loop.
            const int64_t* aiNormal = iNormalMode == 0 ? viNormal.data() : nullptr;
            // An inner loop goes to whichever polygon was added last, so the outer loop must come
            // first and the loops of one polygon must follow each other directly.
            if (k == 0)
                pzSet->AddPolygon(n, vviLoop[k].data(), aiNormal, nullptr);
            else
                pzSet->AddInnerLoopToLastPolygon(n, vviLoop[k].data(), aiNormal, nullptr);
        }
    for (size_t f = 0; f < vviFace.size(); ++f) {
        // The group must exist before its face, since the face is created from the index that
        // AddPolygonGroup returns.
        const int64_t iGroup = pzSet->AddPolygonGroup(vviFace[f]);
        const KxmSmartPtr<mox::KxmPolygonFace> pzFace = pzVolume->CreateFace(static_cast<uint64_t>(iGroup));
        // vzFace may be shorter than vviFace. With three groups and one entry, faces two and three
        // are created without values.
        if (f < vzFace.size())
            SetFaceValues(pzFace, vzFace[f]);
    }
    return pzVolume;
}

// A mesh-set volume of the points (normals x 10 in mode 1) and polygons.
inline KxmSmartPtr<mox::KxmPolygonVolume> AddMeshVolume(const KxmSmartPtr<mox::KxmCompRep>& pzRep,
                                                        const std::vector<mox::KxmPolygonSetPoint>& vPoint,
                                                        const std::vector<MeshPolygon>& vzPolygon,
                                                        int32_t iNormalMode = 2)
{
    KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = mox::MogCreatePolygonVolume(pzRep);
    mox::KxmMeshNPolygonSet* pzSet = pzVolume->InitializePolygonSetByMeshNPolygonSet(iNormalMode);
    // Three doubles per point and one spare, so that an empty point list still asks for a block of
    // nonzero size; two points ask for 7 doubles. Nothing allocated in this function is freed
    // here: the arrays are handed to the set.
    double* adPoint = static_cast<double*>(MogCallocMemory(3 * vPoint.size() + 1, sizeof(double)));
    // Point i lands at offset 3 * i, so point 2 fills elements 6 to 8.
    for (size_t i = 0; i < vPoint.size(); ++i)
        std::memcpy(adPoint + 3 * i, vPoint[i].data(), 3 * sizeof(double));
    pzSet->SetVertexData(adPoint);
    if (iNormalMode == 1) {
        double* adNormal = static_cast<double*>(MogCallocMemory(3 * vPoint.size() + 1, sizeof(double)));
        // The normals are computed from adPoint after it was handed to the set, so the block must
        // still be readable through this pointer.
        for (size_t i = 0; i < 3 * vPoint.size(); ++i)
            adNormal[i] = adPoint[i] * 10;
        pzSet->SetNormalVectorData(adNormal);
    }
    pzSet->SetVertexCount(static_cast<int32_t>(vPoint.size()));
    auto* pPolygons =
        static_cast<mox::KxmMeshNPolygon*>(MogCallocMemory(vzPolygon.size() + 1, sizeof(mox::KxmMeshNPolygon)));
    // The polygon array is handed over before it is filled. The loop below writes through the same
    // pointer, which relies on the set keeping this block.
    pzSet->SetPolygonData(pPolygons);
    pzSet->SetPolygonCount(static_cast<int32_t>(vzPolygon.size()));
    for (size_t p = 0; p < vzPolygon.size(); ++p) {
        const MeshPolygon& z = vzPolygon[p];
        std::memcpy(pPolygons[p].aiAttr, z.aiAttr, sizeof(z.aiAttr));
        const size_t nLoop = z.vviLoop.size();
        // Each polygon has its own loop block, again with one spare entry so that a polygon
        // without loops does not ask for zero bytes.
        pPolygons[p].pLoop = static_cast<mox::KxmMeshNLoop*>(MogCallocMemory(nLoop + 1, sizeof(mox::KxmMeshNLoop)));
        pPolygons[p].nLoop = static_cast<int32_t>(nLoop);
        for (size_t k = 0; k < nLoop; ++k) {
            const std::vector<int32_t>& vi = z.vviLoop[k];
            // Each loop gets its own block of positions. They are copied as they are, 0-based and
            // without a range check, unlike the indices from 1 of the default set.
            auto* ai = static_cast<int32_t*>(MogCallocMemory(vi.size() + 1, sizeof(int32_t)));
            std::memcpy(ai, vi.data(), vi.size() * sizeof(int32_t));
            pPolygons[p].pLoop[k].aiVertex = ai;
            pPolygons[p].pLoop[k].nVertex = static_cast<int32_t>(vi.size());
        }
    }
    return pzVolume;
}

// A session with one component holding a comp rep of the given type name.
class PolygonRepModel {
public:
    // The session comes first because the object family that the rep is created in and the model
    // that makes the component are both taken from it.
    explicit PolygonRepModel(const char* acTypeName = "PolygonRep") : m_pzSession(QrvNewMoxSession())
    {
        m_pzRep = mox::MogCreateObject<mox::KxmCompRep>(m_pzSession->GetObjectFamily());
        m_pzRep->SetCompRepTypeName(acTypeName);
        m_pzComponent = m_pzSession->GetModel()->CreateComponent(3);
        m_pzComponent->GetComponentScope()->AddRepresentation(m_pzRep);
    }
    // Both object pointers let go before the session is reset, so this class holds no object of
    // the session past that point.
    ~PolygonRepModel()
    {
        m_pzRep = nullptr;
        m_pzComponent = nullptr;
        m_pzSession.Reset();
    }
    // A copy would share the session, and the first destructor to run would reset its pointer
    // while the other object still used the same model.
    PolygonRepModel(const PolygonRepModel&) = delete;
    PolygonRepModel& operator=(const PolygonRepModel&) = delete;

    const KxmSmartPtr<mox::KxmCompRep>& Rep() const { return m_pzRep; }

    // The volumes of the rep in scope order.
    std::vector<mox::KxmPolygonVolume*> Volumes() const
    {
        // The smart pointers in v end with this function, so the returned raw pointers own nothing
        // and are usable only while the rep still holds its volumes.
        std::vector<KxmSmartPtr<mox::KxmElement>> v;
        mox::MogGetCompRepAllPolygonVolume(m_pzRep, &v);
        std::vector<mox::KxmPolygonVolume*> vp;
        // The cast is unchecked and rests on the call above delivering polygon volumes and no
        // other elements.
        for (const auto& pz : v)
            vp.push_back(static_cast<mox::KxmPolygonVolume*>(pz.Get()));
        return vp;
    }

    // AddDefaultVolume and AddMeshVolume in this rep.
    KxmSmartPtr<mox::KxmPolygonVolume> AddDefaultVolume(
        const std::vector<mox::KxmPolygonSetPoint>& vPoint,
        const std::vector<std::vector<std::vector<int64_t>>>& vvviPolygon,
        const std::vector<std::vector<int64_t>>& vviFace, const std::vector<FaceValues>& vzFace,
        int32_t iNormalMode = 2);
    KxmSmartPtr<mox::KxmPolygonVolume> AddMeshVolume(const std::vector<mox::KxmPolygonSetPoint>& vPoint,
                                                     const std::vector<MeshPolygon>& vzPolygon,
                                                     int32_t iNormalMode = 2);

private:
    // Declared before the two object pointers, so it is constructed first and destroyed last.
    mox::KxmModelSessionPtr m_pzSession;
    KxmSmartPtr<mox::KxmCompRep> m_pzRep;
    KxmSmartPtr<mox::KxmComponent> m_pzComponent;
};

inline KxmSmartPtr<mox::KxmPolygonVolume> PolygonRepModel::AddDefaultVolume(
    const std::vector<mox::KxmPolygonSetPoint>& vPoint,
    const std::vector<std::vector<std::vector<int64_t>>>& vvviPolygon,
    const std::vector<std::vector<int64_t>>& vviFace, const std::vector<FaceValues>& vzFace, int32_t iNormalMode)
{
    // The qualification is needed: inside the class the plain name finds the member itself and
    // hides the free function.
    return polytest::AddDefaultVolume(m_pzRep, vPoint, vvviPolygon, vviFace, vzFace, iNormalMode);
}

inline KxmSmartPtr<mox::KxmPolygonVolume> PolygonRepModel::AddMeshVolume(
    const std::vector<mox::KxmPolygonSetPoint>& vPoint, const std::vector<MeshPolygon>& vzPolygon, int32_t iNormalMode)
{
    return polytest::AddMeshVolume(m_pzRep, vPoint, vzPolygon, iNormalMode);
}

// Coordinates of the vertices of a default set in index order.
inline std::vector<mox::KxmPolygonSetPoint> AllCoords(const mox::KxmDefaultPolygonSet& zSet)
{
    // Called with size 0 and a null pointer, the set returns the number of indices; the second
    // call fills an array of that size. The other readers below work the same way.
    std::vector<int64_t> vi(static_cast<size_t>(zSet.GetAllVertexIndex(0, nullptr)));
    if (!vi.empty())
        zSet.GetAllVertexIndex(static_cast<int64_t>(vi.size()), vi.data());
    std::vector<mox::KxmPolygonSetPoint> v;
    // The returned indices are used as they come, not replaced by a count from 1, so gaps in the
    // numbering would do no harm.
    for (int64_t i : vi)
        v.push_back(zSet.GetVertexCoord(i));
    return v;
}

// The vertex indices of each loop of a polygon of a default set.
inline std::vector<std::vector<int64_t>> PolygonLoops(const mox::KxmDefaultPolygonSet& zSet, int64_t iPolygon)
{
    std::vector<int64_t> viLoop(static_cast<size_t>(zSet.GetAllLoopIndexInPolygon(iPolygon, 0, nullptr)));
    if (!viLoop.empty())
        zSet.GetAllLoopIndexInPolygon(iPolygon, static_cast<int64_t>(viLoop.size()), viLoop.data());
    std::vector<std::vector<int64_t>> vvi;
    for (int64_t iLoop : viLoop) {
        // A loop holds t-vertices, which are resolved to vertex indices one by one below. No check
        // for an empty loop is needed, since the second call would then merely repeat the counting
        // call with size 0.
        std::vector<int64_t> viT(static_cast<size_t>(zSet.GetAllTVertexIndexInLoop(iPolygon, iLoop, 0, nullptr)));
        zSet.GetAllTVertexIndexInLoop(iPolygon, iLoop, static_cast<int64_t>(viT.size()), viT.data());
        std::vector<int64_t> vi;
        for (int64_t t : viT)
            vi.push_back(zSet.GetTVertexVertexIndex(iPolygon, iLoop, t));
        vvi.push_back(vi);
    }
    return vvi;
}

// The polygons of a face's group.
inline std::vector<int64_t> FacePolygons(const mox::KxmDefaultPolygonSet& zSet,
                                         const KxmSmartPtr<mox::KxmPolygonFace>& pzFace)
{
    // The index goes back to the signed type that the set uses, undoing the cast made when
    // AddDefaultVolume created the face.
    const int64_t iGroup = static_cast<int64_t>(pzFace->GetPolygonGroupIndex());
    std::vector<int64_t> vi(static_cast<size_t>(zSet.GetAllPolygonIndexInPolygonGroup(iGroup, 0, nullptr)));
    if (!vi.empty())
        zSet.GetAllPolygonIndexInPolygonGroup(iGroup, static_cast<int64_t>(vi.size()), vi.data());
    return vi;
}

} // namespace polytest

#endif
