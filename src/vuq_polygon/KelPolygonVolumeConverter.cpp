/*
 * Converts a polygon volume between a default polygon set, which is addressed by indexes and
 * carries attributes on faces, and a mesh set, which is addressed by array positions and carries
 * attributes on each polygon. It also merges the volumes of a comp rep into one. Going to the mesh
 * form, vertex indexes become positions and face properties are spread over the polygons; going
 * back, polygons with equal attributes are gathered into one group with one face. Merging collects
 * the sources in a default set, turns that into a mesh set on request, and deletes the sources
 * last. New sets are filled before they replace old ones, so a failure while building leaves the
 * source data in place.
 */
#include "vuq_polygon/KelPolygonVolumeConverter.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyType.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vuq {

namespace {

using mox::KxmDefaultPolygonSet;
using mox::KxmMeshNPolygonSet;
using mox::KxmPolygonFace;
using mox::KxmPolygonVolume;
using mox::KxmSmartPtr;
using mox::KXM_PROPTYPE_COLOR;
using mox::KXM_PROPTYPE_INTEGER;

// Slots of aiAttr in a mesh polygon. The copy to the mesh form fills slots up to ST_COLOR with -1
// and the rest with 0, so ST_COLOR has to stay the highest slot that carries a value.
enum : int { ST_LAYER = 0, ST_DISPLAY = 1, ST_PICK = 2, ST_TRANSPARENCY = 3, ST_COLOR = 4, ST_ATTR_COUNT = 8 };
// ST_NO_NORMALS and ST_NO_UV are both 2 but go to different parameters of the default set, normals
// first and UV second.
enum : int32_t { ST_NORMALS_PER_VERTEX = 1, ST_NO_NORMALS = 2, ST_NO_UV = 2 };

// Property keys on a face. Transparency has a slot in the mesh polygon but no key here, because on
// a face it is part of the colour.
const char* const s_acLayer = "$Layer";
const char* const s_acDisplay = "$Display";
const char* const s_acPick = "$Pick";
const char* const s_acColor = "$Color";

// File and line are those of this function for every caller, so the text has to tell which check
// failed.
[[noreturn]] void st_Raise(const char* acText)
{
    throw KxuRuntimeErrorWithMsg(acText, __FILE__, __LINE__);
}

// Runs the two-step query of the index getters: a call with 0 and null yields the count, a second
// call fills a buffer of that size. A count of zero or less gives an empty list without the second
// call. The set must not change between the two calls.
template <class F>
std::vector<int64_t> st_List(F&& fn)
{
    const int64_t n = fn(0, nullptr);
    std::vector<int64_t> v(static_cast<size_t>(n > 0 ? n : 0));
    if (!v.empty())
        fn(static_cast<int64_t>(v.size()), v.data());
    return v;
}

// A block that the mesh set takes over (the set frees it).
template <class T>
T* st_Block(size_t n)
{
    // An empty block is a null pointer, so readers of a mesh set have to accept null together with
    // a count of 0.
    return n == 0 ? nullptr : static_cast<T*>(MogCallocMemory(n, sizeof(T)));
}

// The sets as they are, without announcing a change of the volume.
const KxmDefaultPolygonSet* st_DefaultSetOf(const KxmPolygonVolume& zVolume)
{
    // The type is checked before the cast, so null means that the volume holds another kind of
    // set. The combiner uses this to sort its sources.
    return zVolume.GetPolygonSetType() == KxmPolygonVolume::DEFAULT_TYPE
               ? static_cast<const KxmDefaultPolygonSet*>(zVolume.GetPolygonSet())
               : nullptr;
}

const KxmMeshNPolygonSet* st_MeshSetOf(const KxmPolygonVolume& zVolume)
{
    return zVolume.GetPolygonSetType() == KxmPolygonVolume::MESH_N_TYPE
               ? static_cast<const KxmMeshNPolygonSet*>(zVolume.GetPolygonSet())
               : nullptr;
}

// A mesh set in mode 1 without its normal array has nothing to hand on.
bool st_HasVertexNormals(const KxmMeshNPolygonSet& zMesh)
{
    // The mode alone is not enough, because st_AppendMeshNPolygonSet does pointer arithmetic on
    // the array without testing it again.
    return zMesh.GetNormalVectorMode() == ST_NORMALS_PER_VERTEX && zMesh.GetNormalVectorArray() != nullptr;
}

// An integer face property; false when absent.
bool st_GetIntegerProperty(const KxmPolygonFace& zFace, const char* acKey, int32_t* piValue)
{
    // On a false return *piValue is untouched, so the caller's -1 survives. A property that exists
    // with another type is an error and does not count as absent.
    mox::KxmPropertyValue zValue;
    if (!zFace.GetProperty(mox::KxmPropertyKey(acKey), &zValue))
        return false;
    if (zValue.GetPropertyMajorType() != KXM_PROPTYPE_INTEGER)
        st_Raise("GetPropertyMajorType() == KXM_PROPTYPE_INTEGER");
    *piValue = zValue.GetInteger();
    return true;
}

// "$Color" of a container as colour id and transparency; the caller knows
// that the container has it.
void st_GetQox2ColorIdAndTransparency(const mox::KxmPropertyContainer* pzPropertyContainer, int32_t* piColor,
                                      int32_t* piTransparency)
{
    KXU_GUARD("st_GetQox2ColorIdAndTransparency", [&] {
        KXU_ASSERT(pzPropertyContainer != 0);
        KXU_ASSERT(piColor != 0);
        KXU_ASSERT(piTransparency != 0);
        mox::KxmPropertyValue zValue;
        pzPropertyContainer->GetProperty(mox::KxmPropertyKey(s_acColor), &zValue);
        if (zValue.GetPropertyMajorType() != KXM_PROPTYPE_COLOR)
            st_Raise("GetPropertyMajorType() == KXM_PROPTYPE_COLOR");
        const mox::KxmMaterialColor* pzColor = zValue.GetMaterialColor();
        KXU_ASSERT(pzColor != 0);
        // Results go to locals first, so the caller's two values change together or, when a
        // conversion fails, not at all.
        int iColor = -1, iTransparency = -1;
        if (ax_ConvertMaterialColorToQox2ColorId(pzColor->GetValue(), &iColor) != 0)
            st_Raise("ax_ConvertMaterialColorToQox2ColorId");
        if (ax_ConvertMaterialColorToQox2Transparency(pzColor->GetValue(), &iTransparency) != 0)
            st_Raise("ax_ConvertMaterialColorToQox2Transparency");
        *piColor = iColor;
        *piTransparency = iTransparency;
    });
}

// "$Color" from numbers; nothing for a negative colour id.
void st_RestoreMaterialColor(const KxmSmartPtr<mox::KxmElement>& pzKxmElement, int32_t iColor, int32_t iTransparency)
{
    KXU_GUARD("st_RestoreMaterialColor", [&] {
        KXU_ASSERT(!pzKxmElement.IsNull());
        if (iColor < 0)
            return;
        AX_MATERIAL_COLOR zDefinition{};
        // A colour may come without a transparency (-1), which is passed on as 0. For example,
        // colour 5 with transparency -1 is converted as 5 and 0.
        if (ax_ConvertQox2ColorIdToMaterialColor(iColor, iTransparency < 0 ? 0 : iTransparency, &zDefinition) != 0)
            st_Raise("ax_ConvertQox2ColorIdToMaterialColor");
        mox::KxmModelSession* pzSession = pzKxmElement->GetModelSessionPointer();
        KXU_ASSERT(pzSession != 0);
        mox::KxmMaterialColor* pzShared = pzSession->GetMaterialColorInstanceFor(zDefinition);
        KXU_ASSERT(pzShared != 0);
        pzKxmElement->SetProperty(mox::KxmPropertyKey(s_acColor), mox::KxmPropertyValue(pzShared));
    });
}

// The mesh set of a default set, the volume unchanged.
KxmMeshNPolygonSet* st_CopyDefaultPolygonSetToMeshNPolygonSet(const KxmSmartPtr<KxmPolygonVolume>& pzPolygonVolume)
{
    return KXU_GUARD("st_CopyDefaultPolygonSetToMeshNPolygonSet", [&] {
        KXU_ASSERT(!pzPolygonVolume.IsNull());
        const KxmDefaultPolygonSet* pzDefaultPolygonSet = st_DefaultSetOf(*pzPolygonVolume);
        KXU_ASSERT(pzDefaultPolygonSet != 0);
        const KxmDefaultPolygonSet& zSet = *pzDefaultPolygonSet;
        const std::vector<int64_t> viPolygon =
            st_List([&](int64_t n, int64_t* ai) { return zSet.GetAllPolygonIndex(n, ai); });
        const std::vector<int64_t> viVertex =
            st_List([&](int64_t n, int64_t* ai) { return zSet.GetAllVertexIndex(n, ai); });
        const bool bNormals = zSet.GetNormalVectorMode() == ST_NORMALS_PER_VERTEX;
        // Held here until the end, so that a throw on the way deletes the half-filled set.
        std::unique_ptr<KxmMeshNPolygonSet> pzMesh(
            new KxmMeshNPolygonSet(bNormals ? ST_NORMALS_PER_VERTEX : ST_NO_NORMALS));

        // Position in the vertex array by vertex index of the default set.
        std::map<int64_t, int32_t> mnPosition;
        // Three doubles per vertex. The block is given to the mesh set at once, so a later throw
        // leaves it with an owner.
        double* adPoint = st_Block<double>(3 * viVertex.size());
        pzMesh->SetVertexData(adPoint);
        // Without vertices this is null even in the per-vertex mode. The mesh set then has mode 1
        // but no normal array, which st_HasVertexNormals reports as no normals.
        double* adNormal = bNormals ? st_Block<double>(3 * viVertex.size()) : nullptr;
        if (adNormal != nullptr)
            pzMesh->SetNormalVectorData(adNormal);
        for (size_t i = 0; i < viVertex.size(); ++i) {
            const mox::KxmPolygonSetPoint p = zSet.GetVertexCoord(viVertex[i]);
            std::memcpy(adPoint + 3 * i, p.data(), 3 * sizeof(double));
            if (adNormal != nullptr) {
                // The normal is looked up with the index of the vertex itself, so this relies on
                // vectors and vertices of the default set being numbered alike.
                const mox::KxmPolygonSetPoint v = zSet.GetVector(viVertex[i]);
                std::memcpy(adNormal + 3 * i, v.data(), 3 * sizeof(double));
            }
            mnPosition[viVertex[i]] = static_cast<int32_t>(i);
        }
        pzMesh->SetVertexCount(static_cast<int32_t>(viVertex.size()));

        mox::KxmMeshNPolygon* pPolygons = st_Block<mox::KxmMeshNPolygon>(viPolygon.size());
        pzMesh->SetPolygonData(pPolygons);
        pzMesh->SetPolygonCount(static_cast<int32_t>(viPolygon.size()));
        // Position in the polygon array by polygon index, needed below to reach polygons from the
        // groups of the faces.
        std::map<int64_t, size_t> mnPolygon;
        for (size_t j = 0; j < viPolygon.size(); ++j) {
            mnPolygon[viPolygon[j]] = j;
            mox::KxmMeshNPolygon& zPolygon = pPolygons[j];
            // A polygon of no face has no values: absent (-1), unused slots 0.
            for (int a = 0; a < ST_ATTR_COUNT; ++a)
                zPolygon.aiAttr[a] = a <= ST_COLOR ? -1 : 0;
            // Loop order is kept, because the way back takes loop 0 as the polygon itself and the
            // others as its inner loops. A polygon without loops stays in the array with a null
            // pLoop and nLoop 0.
            const std::vector<int64_t> viLoop =
                st_List([&](int64_t n, int64_t* ai) { return zSet.GetAllLoopIndexInPolygon(viPolygon[j], n, ai); });
            zPolygon.pLoop = st_Block<mox::KxmMeshNLoop>(viLoop.size());
            zPolygon.nLoop = static_cast<int32_t>(viLoop.size());
            for (size_t k = 0; k < viLoop.size(); ++k) {
                const std::vector<int64_t> viTVertex = st_List([&](int64_t n, int64_t* ai) {
                    return zSet.GetAllTVertexIndexInLoop(viPolygon[j], viLoop[k], n, ai);
                });
                int32_t* aiPosition = st_Block<int32_t>(viTVertex.size());
                zPolygon.pLoop[k].aiVertex = aiPosition;
                zPolygon.pLoop[k].nVertex = static_cast<int32_t>(viTVertex.size());
                for (size_t t = 0; t < viTVertex.size(); ++t) {
                    // A loop refers to a vertex through a TVertex, so there is one more step from
                    // TVertex to vertex index before the position is known. An index that the set
                    // did not list cannot be expressed in the mesh form and raises.
                    const auto it = mnPosition.find(zSet.GetTVertexVertexIndex(viPolygon[j], viLoop[k], viTVertex[t]));
                    if (it == mnPosition.end())
                        st_Raise("GetTVertexVertexIndex");
                    aiPosition[t] = it->second;
                }
            }
        }
        // Attributes move from the faces to the polygons of their groups. Polygons that no face
        // reaches keep the -1 set above.
        for (const KxmSmartPtr<KxmPolygonFace>& pzFace : pzPolygonVolume->CollectFaces()) {
            int32_t iLayer = -1, iPick = -1, iDisplay = -1, iColor = -1, iTransparency = -1;
            const bool bLayer = st_GetIntegerProperty(*pzFace, s_acLayer, &iLayer);
            // The presence test with a null value is the condition that
            // st_GetQox2ColorIdAndTransparency expects. Without a colour both values stay -1.
            if (pzFace->GetProperty(mox::KxmPropertyKey(s_acColor), nullptr))
                st_GetQox2ColorIdAndTransparency(pzFace.Get(), &iColor, &iTransparency);
            const bool bPick = st_GetIntegerProperty(*pzFace, s_acPick, &iPick);
            const bool bDisplay = st_GetIntegerProperty(*pzFace, s_acDisplay, &iDisplay);
            const std::vector<int64_t> viGroup = st_List([&](int64_t n, int64_t* ai) {
                return zSet.GetAllPolygonIndexInPolygonGroup(static_cast<int64_t>(pzFace->GetPolygonGroupIndex()), n,
                                                             ai);
            });
            for (int64_t iPolygon : viGroup) {
                const auto it = mnPolygon.find(iPolygon);
                if (it == mnPolygon.end())
                    continue; // a group member the set does not list
                // A polygon of several faces keeps the values of the last.
                int32_t* ai = pPolygons[it->second].aiAttr;
                // All five slots are written, absent ones as -1, so values of two faces do not
                // mix. If one face gives a polygon layer 3 and colour 5 and a later one only layer
                // 7, it ends with layer 7 and colour -1.
                ai[ST_LAYER] = bLayer ? iLayer : -1;
                ai[ST_COLOR] = iColor;
                ai[ST_TRANSPARENCY] = iTransparency;
                ai[ST_PICK] = bPick ? iPick : -1;
                ai[ST_DISPLAY] = bDisplay ? iDisplay : -1;
            }
        }
        return pzMesh.release();
    });
}

// Attribute key of a mesh polygon: colour id, layer, pick, display,
// transparency as little-endian bytes, ordered as bytes.
typedef std::array<uint8_t, 20> st_AttrKey;

// Byte order differs from number order: colour 256 gives 00 01 00 00 and sorts before colour 1
// with 01 00 00 00, while -1 gives FF FF FF FF and sorts last. This decides the order in which
// groups and faces are created, so changing the layout changes that order.
st_AttrKey st_KeyOf(const mox::KxmMeshNPolygon& z)
{
    const int32_t aiKey[5] = {z.aiAttr[ST_COLOR], z.aiAttr[ST_LAYER], z.aiAttr[ST_PICK], z.aiAttr[ST_DISPLAY],
                              z.aiAttr[ST_TRANSPARENCY]};
    st_AttrKey key{};
    for (size_t i = 0; i < 5; ++i)
        for (size_t b = 0; b < 4; ++b)
            key[4 * i + b] = static_cast<uint8_t>(static_cast<uint32_t>(aiKey[i]) >> (8 * b));
    return key;
}

// Reverses st_KeyOf for one value. Here i is the place in the key (0 colour, 1 layer, 2 pick, 3
// display, 4 transparency), not an ST_ slot. Bytes 2C 01 00 00 give 44 + 256 = 300, and four FF
// bytes give -1 again.
int32_t st_KeyValue(const st_AttrKey& key, size_t i)
{
    uint32_t u = 0;
    for (size_t b = 0; b < 4; ++b)
        u |= static_cast<uint32_t>(key[4 * i + b]) << (8 * b);
    return static_cast<int32_t>(u);
}

// One polygon group (of the destination set) per attribute key, in key order.
typedef std::vector<std::pair<int64_t, st_AttrKey>> st_KeyGroups;

// Appends the vertices (with their normals when asked) and the polygons of a
// mesh set to a default set and adds one group per attribute key; polygons
// without loops are dropped.
st_KeyGroups st_AppendMeshNPolygonSet(const KxmMeshNPolygonSet& zMesh, bool bNormals, KxmDefaultPolygonSet& zSet)
{
    const int32_t nVertex = zMesh.GetVertexCount();
    const double* adPoint = zMesh.GetVertexArray();
    if (nVertex > 0 && adPoint == nullptr)
        st_Raise("pzMeshNPolygonSet->GetVertexArray() != 0");
    // Destination index by mesh position. The index returned by AddVertex is kept because
    // positions start at 0 in each mesh, while the destination may already contain other vertices.
    std::vector<int64_t> viVertex(static_cast<size_t>(nVertex > 0 ? nVertex : 0));
    for (size_t i = 0; i < viVertex.size(); ++i) {
        viVertex[i] = zSet.AddVertex({adPoint[3 * i], adPoint[3 * i + 1], adPoint[3 * i + 2]});
        if (bNormals) {
            const double* ad = zMesh.GetNormalVectorArray() + 3 * i;
            // One vector directly after each vertex keeps the two numberings in step, as the
            // lookup of a normal by vertex index requires.
            zSet.AddVector({ad[0], ad[1], ad[2]});
        }
    }
    // Collects the new polygon indexes by attributes, so polygons that agree in all five values
    // share a group even when they are far apart in the array.
    std::map<st_AttrKey, std::vector<int64_t>> mviKey;
    const mox::KxmMeshNPolygon* pPolygons = zMesh.GetPolygonArray();
    // A null polygon array counts as no polygons, whatever the count says.
    const int32_t nPolygon = pPolygons != nullptr ? zMesh.GetPolygonCount() : 0;
    std::vector<int64_t> vi;
    for (int32_t p = 0; p < nPolygon; ++p) {
        const mox::KxmMeshNPolygon& z = pPolygons[p];
        if (z.nLoop <= 0 || z.pLoop == nullptr)
            continue;
        int64_t iNew = 0;
        for (int32_t k = 0; k < z.nLoop; ++k) {
            const mox::KxmMeshNLoop& zLoop = z.pLoop[k];
            vi.clear();
            for (int32_t t = 0; t < zLoop.nVertex; ++t) {
                // A missing vertex array is mapped to -1, so it fails the same range test as a bad
                // position. Valid positions are 0 to nVertex - 1.
                const int32_t iPos = zLoop.aiVertex != nullptr ? zLoop.aiVertex[t] : -1;
                if (iPos < 0 || iPos >= nVertex)
                    st_Raise("vertex position out of range");
                vi.push_back(viVertex[static_cast<size_t>(iPos)]);
            }
            // Inner loops attach to the polygon added last, so all loops of one polygon must be
            // added before the next polygon starts. Only loop 0 yields the index that goes into
            // the group.
            if (k == 0)
                iNew = zSet.AddPolygon(static_cast<int64_t>(vi.size()), vi.data(), nullptr, nullptr);
            else
                zSet.AddInnerLoopToLastPolygon(static_cast<int64_t>(vi.size()), vi.data(), nullptr, nullptr);
        }
        mviKey[st_KeyOf(z)].push_back(iNew);
    }
    // Groups are made after all polygons exist, since each one is added with its complete member
    // list.
    st_KeyGroups vGroup;
    for (const auto& kv : mviKey)
        vGroup.emplace_back(zSet.AddPolygonGroup(kv.second), kv.first);
    return vGroup;
}

// One face per key group, with the values the key holds.
void st_CreateKeyFaces(const KxmSmartPtr<KxmPolygonVolume>& pzVolume, const st_KeyGroups& vGroup)
{
    // Negative values mean absent and create no property, which undoes the -1 written on the way
    // to the mesh form. A key with colour 5, layer -1, pick 0, display 1 and transparency -1 gives
    // a face with $Pick 0, $Display 1 and a $Color made from 5 and 0, but no $Layer.
    for (const auto& g : vGroup) {
        const KxmSmartPtr<KxmPolygonFace> pzFace = pzVolume->CreateFace(static_cast<uint64_t>(g.first));
        const int32_t iColor = st_KeyValue(g.second, 0), iLayer = st_KeyValue(g.second, 1),
                      iPick = st_KeyValue(g.second, 2), iDisplay = st_KeyValue(g.second, 3),
                      iTransparency = st_KeyValue(g.second, 4);
        if (iLayer >= 0)
            pzFace->SetProperty(mox::KxmPropertyKey(s_acLayer), mox::KxmPropertyValue(iLayer));
        if (iDisplay >= 0)
            pzFace->SetProperty(mox::KxmPropertyKey(s_acDisplay), mox::KxmPropertyValue(iDisplay));
        if (iPick >= 0)
            pzFace->SetProperty(mox::KxmPropertyKey(s_acPick), mox::KxmPropertyValue(iPick));
        st_RestoreMaterialColor(KxmSmartPtr<mox::KxmElement>(pzFace.Get()), iColor, iTransparency);
    }
}

// Precondition is a volume that holds a mesh set. If reading the mesh raises, the volume still has
// its old set.
void st_ConvertMeshNPolygonSetToDefaultPolygonSet(const KxmSmartPtr<KxmPolygonVolume>& pzPolygonVolume)
{
    KXU_GUARD("st_ConvertMeshNPolygonSetToDefaultPolygonSet", [&] {
        KXU_ASSERT(!pzPolygonVolume.IsNull());
        const KxmMeshNPolygonSet* pzMeshNPolygonSet = st_MeshSetOf(*pzPolygonVolume);
        KXU_ASSERT(pzMeshNPolygonSet != 0);
        const bool bNormals = st_HasVertexNormals(*pzMeshNPolygonSet);
        std::unique_ptr<KxmDefaultPolygonSet> pzSet(
            new KxmDefaultPolygonSet(bNormals ? ST_NORMALS_PER_VERTEX : ST_NO_NORMALS, ST_NO_UV));
        const st_KeyGroups vGroup = st_AppendMeshNPolygonSet(*pzMeshNPolygonSet, bNormals, *pzSet);
        // The volume takes over the new set here. The faces follow only now because their group
        // indexes belong to the new set, and vGroup holds its own copy of the attribute values, so
        // the mesh is no longer needed.
        pzPolygonVolume->ReplacePolygonSetByDefaultPolygonSet(pzSet.release());
        st_CreateKeyFaces(pzPolygonVolume, vGroup);
    });
}

// ---- combining ----

class st_PolygonVolumeInCompRepCombiner {
public:
    typedef std::vector<KxmSmartPtr<KxmPolygonVolume>> VolumeList;

    explicit st_PolygonVolumeInCompRepCombiner(const KxmSmartPtr<mox::KxmCompRep>& pzTargetRep)
        : m_pzTargetRep(pzTargetRep)
    {
    }
    virtual ~st_PolygonVolumeInCompRepCombiner() = default;

    // The new volume, in the mesh form when asked; null when there was
    // nothing to combine.
    KxmSmartPtr<KxmPolygonVolume> CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(bool bMeshForm);

    void SetCombiningPolygonVolumeNormalVecMode(const VolumeList& vDefault, const VolumeList& vMesh);
    void CombineIntoSingleDefaultPolygonSet(const VolumeList& vDefault, const VolumeList& vMesh,
                                            const KxmSmartPtr<KxmPolygonVolume>& pzDstPolygonVolume);
    void AddDataDefaultPolygonSetToDefaultPolygonSet(const KxmSmartPtr<KxmPolygonVolume>& pzSrcDefPolySetPolygonVolume,
                                                     const KxmSmartPtr<KxmPolygonVolume>& pzDstDefPolySetPolygonVolume);
    void AddDataMeshNPolygonSetToDefaultPolygonSet(const KxmSmartPtr<KxmPolygonVolume>& pzSrcMshPolySetPolygonVolume,
                                                   const KxmSmartPtr<KxmPolygonVolume>& pzDstPolygonVolume);

private:
    KxmSmartPtr<mox::KxmCompRep> m_pzTargetRep;
    // True when every source can supply a normal per vertex.
    // SetCombiningPolygonVolumeNormalVecMode sets it, and it stays fixed while data is added.
    bool m_bPerVertexNormals = false;
};

KxmSmartPtr<KxmPolygonVolume> st_PolygonVolumeInCompRepCombiner::CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(
    bool bMeshForm)
{
    return KXU_GUARD("st_PolygonVolumeInCompRepCombiner::CombinePolygonVolumeInCompRepToOneWithDefaultPolySet", [&] {
        KXU_ASSERT(!m_pzTargetRep.IsNull());
        std::vector<KxmSmartPtr<mox::KxmElement>> vAll;
        // The sources are gathered before the new volume is created, so the new volume cannot end
        // up among its own sources.
        mox::MogGetCompRepAllPolygonVolume(m_pzTargetRep, &vAll);
        VolumeList vDefault, vMesh;
        for (const KxmSmartPtr<mox::KxmElement>& pzElement : vAll) {
            if (pzElement.IsNull())
                continue;
            // The cast is unchecked and relies on the query delivering polygon volumes only.
            const KxmSmartPtr<KxmPolygonVolume> pz(static_cast<KxmPolygonVolume*>(pzElement.Get()));
            // A volume with neither kind of set goes into neither list, so it is not merged and
            // not deleted at the end.
            if (st_DefaultSetOf(*pz) != nullptr)
                vDefault.push_back(pz);
            else if (st_MeshSetOf(*pz) != nullptr)
                vMesh.push_back(pz);
        }
        // A single source is enough to go on; it is then rebuilt as a new volume and deleted like
        // the others.
        if (vDefault.empty() && vMesh.empty())
            return KxmSmartPtr<KxmPolygonVolume>();

        // Everything is built before anything is replaced: until the old
        // volumes go, a failure takes only the new volume away again.
        KxmSmartPtr<KxmPolygonVolume> pzNew = mox::MogCreatePolygonVolume(m_pzTargetRep);
        try {
            // The order is fixed: the mode is needed to initialize the set, and the set must exist
            // before data is added.
            SetCombiningPolygonVolumeNormalVecMode(vDefault, vMesh);
            pzNew->InitializePolygonSetByDefaultPolygonSet(m_bPerVertexNormals ? ST_NORMALS_PER_VERTEX
                                                                                : ST_NO_NORMALS,
                                                           ST_NO_UV);
            CombineIntoSingleDefaultPolygonSet(vDefault, vMesh, pzNew);
            // The mesh form is made from the finished default set. It happens inside the try
            // block, so a failed conversion also removes the new volume and keeps the sources.
            if (bMeshForm)
                KelPolygonVolumeConverter().ConvertDefaultPolygonSetToMeshNPolygonSet(pzNew);
        } catch (...) {
            // The failure that got here is the one to report; a failing
            // deletion has logged itself under its own name.
            try {
                pzNew->DeleteElement();
            } catch (...) {
            }
            throw;
        }
        // This stands outside the try block on purpose: once a source is gone, the new volume
        // holds the remaining copy of its data and must not be taken away by a later failure.
        for (const VolumeList* pv : {&vDefault, &vMesh})
            for (const KxmSmartPtr<KxmPolygonVolume>& pz : *pv)
                pz->DeleteElement();
        return pzNew;
    });
}

void st_PolygonVolumeInCompRepCombiner::SetCombiningPolygonVolumeNormalVecMode(const VolumeList& vDefault,
                                                                              const VolumeList& vMesh)
{
    KXU_GUARD("st_PolygonVolumeInCompRepCombiner::SetCombiningPolygonVolumeNormalVecMode", [&] {
        // Starts as true, and the first source without vertex normals clears it. With three
        // sources that have normals and one that has none, the result has none, because one set
        // has a single mode for all its vertices.
        m_bPerVertexNormals = true;
        for (const KxmSmartPtr<KxmPolygonVolume>& pz : vDefault) {
            const KxmDefaultPolygonSet* pzSet = st_DefaultSetOf(*pz);
            if (pzSet == nullptr || pzSet->GetNormalVectorMode() != ST_NORMALS_PER_VERTEX) {
                m_bPerVertexNormals = false;
                return;
            }
        }
        for (const KxmSmartPtr<KxmPolygonVolume>& pz : vMesh) {
            const KxmMeshNPolygonSet* pzSet = st_MeshSetOf(*pz);
            if (pzSet == nullptr || !st_HasVertexNormals(*pzSet)) {
                m_bPerVertexNormals = false;
                return;
            }
        }
    });
}

void st_PolygonVolumeInCompRepCombiner::CombineIntoSingleDefaultPolygonSet(
    const VolumeList& vDefault, const VolumeList& vMesh, const KxmSmartPtr<KxmPolygonVolume>& pzDstPolygonVolume)
{
    // Default sources come first, then mesh sources, so vertices, polygons and faces of the result
    // follow this order and not that of the comp rep.
    KXU_GUARD("st_PolygonVolumeInCompRepCombiner::CombineIntoSingleDefaultPolygonSet", [&] {
        for (const KxmSmartPtr<KxmPolygonVolume>& pz : vDefault)
            AddDataDefaultPolygonSetToDefaultPolygonSet(pz, pzDstPolygonVolume);
        for (const KxmSmartPtr<KxmPolygonVolume>& pz : vMesh)
            AddDataMeshNPolygonSetToDefaultPolygonSet(pz, pzDstPolygonVolume);
    });
}

void st_PolygonVolumeInCompRepCombiner::AddDataDefaultPolygonSetToDefaultPolygonSet(
    const KxmSmartPtr<KxmPolygonVolume>& pzSrcDefPolySetPolygonVolume,
    const KxmSmartPtr<KxmPolygonVolume>& pzDstDefPolySetPolygonVolume)
{
    KXU_GUARD("st_PolygonVolumeInCompRepCombiner::AddDataDefaultPolygonSetToDefaultPolygonSet", [&] {
        KXU_ASSERT(!pzSrcDefPolySetPolygonVolume.IsNull());
        KXU_ASSERT(!pzDstDefPolySetPolygonVolume.IsNull());
        const KxmDefaultPolygonSet* pzSrcDefaultPolygonSet = st_DefaultSetOf(*pzSrcDefPolySetPolygonVolume);
        KXU_ASSERT(pzSrcDefaultPolygonSet != 0);
        // The destination is fetched through the accessor of the volume and not through
        // st_DefaultSetOf, because it is about to be changed.
        KxmDefaultPolygonSet* pzDstDefaultPolygonSet = pzDstDefPolySetPolygonVolume->GetDefaultPolygonSet();
        KXU_ASSERT(pzDstDefaultPolygonSet != 0);
        const KxmDefaultPolygonSet& zSrc = *pzSrcDefaultPolygonSet;
        KxmDefaultPolygonSet& zDst = *pzDstDefaultPolygonSet;

        // Destination index by source index. The map is local to one source, since two sources may
        // use the same index for different vertices.
        std::map<int64_t, int64_t> mnVertex;
        for (int64_t iVertex : st_List([&](int64_t n, int64_t* ai) { return zSrc.GetAllVertexIndex(n, ai); })) {
            mnVertex[iVertex] = zDst.AddVertex(zSrc.GetVertexCoord(iVertex));
            if (m_bPerVertexNormals)
                zDst.AddVector(zSrc.GetVector(iVertex));
        }
        // Gets an entry only when loop 0 is added, so a polygon without loops is missing here and
        // is skipped when the groups are copied.
        std::map<int64_t, int64_t> mnPolygon;
        std::vector<int64_t> vi;
        for (int64_t iPolygon : st_List([&](int64_t n, int64_t* ai) { return zSrc.GetAllPolygonIndex(n, ai); })) {
            const std::vector<int64_t> viLoop =
                st_List([&](int64_t n, int64_t* ai) { return zSrc.GetAllLoopIndexInPolygon(iPolygon, n, ai); });
            for (size_t k = 0; k < viLoop.size(); ++k) {
                vi.clear();
                for (int64_t iTVertex : st_List([&](int64_t n, int64_t* ai) {
                         return zSrc.GetAllTVertexIndexInLoop(iPolygon, viLoop[k], n, ai);
                     })) {
                    const auto it = mnVertex.find(zSrc.GetTVertexVertexIndex(iPolygon, viLoop[k], iTVertex));
                    if (it == mnVertex.end())
                        st_Raise("GetTVertexVertexIndex");
                    vi.push_back(it->second);
                }
                if (k == 0)
                    mnPolygon[iPolygon] = zDst.AddPolygon(static_cast<int64_t>(vi.size()), vi.data(), nullptr, nullptr);
                else
                    zDst.AddInnerLoopToLastPolygon(static_cast<int64_t>(vi.size()), vi.data(), nullptr, nullptr);
            }
        }
        // The properties that are carried over; others on the source face are not. The colour is
        // copied as a property value, so unlike in the mesh form it does not pass through a colour
        // id, and its transparency comes with it.
        const char* const aacKey[] = {s_acLayer, s_acColor, s_acPick, s_acDisplay};
        for (const KxmSmartPtr<KxmPolygonFace>& pzFace : pzSrcDefPolySetPolygonVolume->CollectFaces()) {
            // Members that were not copied (polygons without loops) are left out.
            vi.clear();
            for (int64_t iPolygon : st_List([&](int64_t n, int64_t* ai) {
                     return zSrc.GetAllPolygonIndexInPolygonGroup(static_cast<int64_t>(pzFace->GetPolygonGroupIndex()),
                                                                  n, ai);
                 })) {
                const auto it = mnPolygon.find(iPolygon);
                if (it != mnPolygon.end())
                    vi.push_back(it->second);
            }
            // Each source face gets its own group and face, even when no members are left or when
            // its values equal those of another face. Polygons that belong to no face are still
            // copied but get no group.
            const int64_t iGroup = zDst.AddPolygonGroup(vi);
            const KxmSmartPtr<KxmPolygonFace> pzNewFace =
                pzDstDefPolySetPolygonVolume->CreateFace(static_cast<uint64_t>(iGroup));
            for (const char* acKey : aacKey) {
                mox::KxmPropertyValue zValue;
                if (pzFace->GetProperty(mox::KxmPropertyKey(acKey), &zValue))
                    pzNewFace->SetProperty(mox::KxmPropertyKey(acKey), zValue);
            }
        }
    });
}

void st_PolygonVolumeInCompRepCombiner::AddDataMeshNPolygonSetToDefaultPolygonSet(
    const KxmSmartPtr<KxmPolygonVolume>& pzSrcMshPolySetPolygonVolume,
    const KxmSmartPtr<KxmPolygonVolume>& pzDstPolygonVolume)
{
    KXU_GUARD("st_PolygonVolumeInCompRepCombiner::AddDataMeshNPolygonSetToDefaultPolygonSet", [&] {
        KXU_ASSERT(!pzSrcMshPolySetPolygonVolume.IsNull());
        KXU_ASSERT(!pzDstPolygonVolume.IsNull());
        const KxmMeshNPolygonSet* pzSrcMeshNPolygonSet = st_MeshSetOf(*pzSrcMshPolySetPolygonVolume);
        KXU_ASSERT(pzSrcMeshNPolygonSet != 0);
        KxmDefaultPolygonSet* pzDstDefaultPolygonSet = pzDstPolygonVolume->GetDefaultPolygonSet();
        KXU_ASSERT(pzDstDefaultPolygonSet != 0);
        // Attributes come from the mesh polygons, not from faces of the source. Grouping works
        // within one source, so two meshes with the same attribute values yield two separate
        // faces.
        const st_KeyGroups vGroup =
            st_AppendMeshNPolygonSet(*pzSrcMeshNPolygonSet, m_bPerVertexNormals, *pzDstDefaultPolygonSet);
        st_CreateKeyFaces(pzDstPolygonVolume, vGroup);
    });
}

} // namespace

void KelPolygonVolumeConverter::ConvertDefaultPolygonSetToMeshNPolygonSet(
    const KxmSmartPtr<KxmPolygonVolume>& pzPolygonVolume)
{
    KXU_GUARD("KelPolygonVolumeConverter::ConvertDefaultPolygonSetToMeshNPolygonSet", [&] {
        KXU_ASSERT(!pzPolygonVolume.IsNull());
        // The copy is complete before the volume is touched, so a failure in it leaves the default
        // set in place. The raw pointer is owned here only until the next call takes it over.
        KxmMeshNPolygonSet* pzMesh = st_CopyDefaultPolygonSetToMeshNPolygonSet(pzPolygonVolume);
        pzPolygonVolume->ReplacePolygonSetByMeshNPolygonSet(pzMesh);
    });
}

// The reverse is not exact: polygons without loops are dropped, and faces are formed anew from
// equal attribute values, so former faces with the same values become one.
void KelPolygonVolumeConverter::ConvertMeshNPolygonSetToDefaultPolygonSet(
    const KxmSmartPtr<KxmPolygonVolume>& pzPolygonVolume)
{
    KXU_GUARD("KelPolygonVolumeConverter::ConvertMeshNPolygonSetToDefaultPolygonSet", [&] {
        KXU_ASSERT(!pzPolygonVolume.IsNull());
        st_ConvertMeshNPolygonSetToDefaultPolygonSet(pzPolygonVolume);
    });
}

// Returns null when the comp rep has no volume with a default or mesh set. Otherwise the former
// volumes are deleted, and pointers to them should not be used after the call.
KxmSmartPtr<KxmPolygonVolume> KelPolygonVolumeConverter::CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(
    const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    return KXU_GUARD("KelPolygonVolumeConverter::CombinePolygonVolumeInCompRepToOneWithDefaultPolySet", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        return st_PolygonVolumeInCompRepCombiner(pzCompRep).CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(false);
    });
}

KxmSmartPtr<KxmPolygonVolume> KelPolygonVolumeConverter::CombinePolygonVolumeInCompRepToOneWithMeshNPolySet(
    const KxmSmartPtr<mox::KxmCompRep>& pzCompRep)
{
    return KXU_GUARD("KelPolygonVolumeConverter::CombinePolygonVolumeInCompRepToOneWithMeshNPolySet", [&] {
        KXU_ASSERT(!pzCompRep.IsNull());
        // The flag adds the conversion to the mesh form as a last step. Attributes then sit on the
        // polygons, and a polygon shared by several faces keeps only the values of the last one.
        return st_PolygonVolumeInCompRepCombiner(pzCompRep).CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(true);
    });
}

} // namespace vuq
