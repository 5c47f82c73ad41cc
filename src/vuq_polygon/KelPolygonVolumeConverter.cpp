#include "vuq_polygon/KelPolygonVolumeConverter.h"

#include "vuq_element/ax_AllocateMeshNData.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmMeshNPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace vuq {

namespace {

using mox::KxmSmartPtr;

#define ST_RAISE(msg) throw KxuRuntimeErrorWithMsg((msg), __FILE__, __LINE__)

enum : int { ST_LAYER = 0, ST_DISPLAY = 1, ST_PICK = 2, ST_TRANSPARENCY = 3, ST_COLOR = 4, ST_ATTR_COUNT = 8 };

template <class F>
std::vector<int64_t> st_List(F&& fn)
{
    const int64_t n = fn(0, nullptr);
    std::vector<int64_t> v(static_cast<size_t>(n > 0 ? n : 0));
    if (!v.empty())
        fn(static_cast<int64_t>(v.size()), v.data());
    return v;
}

template <class T>
T* st_Block(size_t n)
{
    void* pv = nullptr;
    if (n == 0)
        return nullptr;
    if (ax_calloc(n, sizeof(T), &pv) != 0 || pv == nullptr)
        ST_RAISE("ax_calloc");
    return static_cast<T*>(pv);
}

// The mesh set of a default set, the volume unchanged.
mox::KxmMeshNPolygonSet* st_CopyDefaultPolygonSetToMeshNPolygonSet(
    const KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume)
{
    const mox::KxmDefaultPolygonSet* pzDefaultPolygonSet = pzPolygonVolume->GetDefaultPolygonSet();
    KXU_ASSERT(pzDefaultPolygonSet != 0);
    const mox::KxmDefaultPolygonSet& zSet = *pzDefaultPolygonSet;
    const std::vector<int64_t> viPolygon =
        st_List([&](int64_t n, int64_t* ai) { return zSet.GetAllPolygonIndex(n, ai); });
    const std::vector<int64_t> viVertex = st_List([&](int64_t n, int64_t* ai) { return zSet.GetAllVertexIndex(n, ai); });
    const bool fNormals = zSet.GetNormalVectorMode() == 1;
    std::unique_ptr<mox::KxmMeshNPolygonSet> pzMesh(new mox::KxmMeshNPolygonSet(fNormals ? 1 : 2));

    std::map<int64_t, int32_t> mnPosition;
    double* adPoint = st_Block<double>(3 * viVertex.size());
    pzMesh->SetVertexData(adPoint);
    double* adNormal = fNormals ? st_Block<double>(3 * viVertex.size()) : nullptr;
    if (adNormal != nullptr)
        pzMesh->SetNormalVectorData(adNormal);
    for (size_t i = 0; i < viVertex.size(); ++i) {
        const mox::KxmPolygonSetPoint p = zSet.GetVertexCoord(viVertex[i]);
        std::memcpy(adPoint + 3 * i, p.data(), 3 * sizeof(double));
        if (adNormal != nullptr) {
            const mox::KxmPolygonSetPoint v = zSet.GetVector(viVertex[i]);
            std::memcpy(adNormal + 3 * i, v.data(), 3 * sizeof(double));
        }
        mnPosition[viVertex[i]] = static_cast<int32_t>(i);
    }
    pzMesh->SetVertexCount(static_cast<int32_t>(viVertex.size()));

    mox::KxmMeshNPolygon* pPolygons = nullptr;
    if (ax_AllocateMeshNPolygon(static_cast<int>(viPolygon.size()), &pPolygons) != 0)
        ST_RAISE("ax_AllocateMeshNPolygon");
    pzMesh->SetPolygonData(pPolygons);
    pzMesh->SetPolygonCount(static_cast<int32_t>(viPolygon.size()));
    std::map<int64_t, size_t> mnPolygon;
    for (size_t j = 0; j < viPolygon.size(); ++j) {
        mnPolygon[viPolygon[j]] = j;
        mox::KxmMeshNPolygon& zPolygon = pPolygons[j];
        // Absent values stay absent (-1); the unused slots are 0.
        for (int a = 0; a < ST_ATTR_COUNT; ++a)
            zPolygon.aiAttr[a] = a <= ST_COLOR ? -1 : 0;
        const std::vector<int64_t> viLoop =
            st_List([&](int64_t n, int64_t* ai) { return zSet.GetAllLoopIndexInPolygon(viPolygon[j], n, ai); });
        if (ax_AllocateMeshNLoop(static_cast<int>(viLoop.size()), &zPolygon.pLoop) != 0)
            ST_RAISE("ax_AllocateMeshNLoop");
        zPolygon.nLoop = static_cast<int32_t>(viLoop.size());
        for (size_t k = 0; k < viLoop.size(); ++k) {
            const std::vector<int64_t> viTVertex = st_List(
                [&](int64_t n, int64_t* ai) { return zSet.GetAllTVertexIndexInLoop(viPolygon[j], viLoop[k], n, ai); });
            int32_t* aiPosition = st_Block<int32_t>(viTVertex.size());
            zPolygon.pLoop[k].aiVertex = aiPosition;
            zPolygon.pLoop[k].nVertex = static_cast<int32_t>(viTVertex.size());
            for (size_t t = 0; t < viTVertex.size(); ++t) {
                const auto it = mnPosition.find(zSet.GetTVertexVertexIndex(viPolygon[j], viLoop[k], viTVertex[t]));
                if (it == mnPosition.end())
                    ST_RAISE("GetTVertexVertexIndex");
                aiPosition[t] = it->second;
            }
        }
    }
    for (const KxmSmartPtr<mox::KxmPolygonFace>& pzFace : pzPolygonVolume->CollectFaces()) {
        int32_t iLayer = -1, iPick = -1, iDisplay = -1;
        const bool fLayer = pzFace->GetIntegerProperty("$Layer", &iLayer);
        const bool fPick = pzFace->GetIntegerProperty("$Pick", &iPick);
        const bool fDisplay = pzFace->GetIntegerProperty("$Display", &iDisplay);
        int iColor = -1, iTransparency = -1;
        if (ax_GetQox2ColorIdAndTransparencyFromMoxElement(KxmSmartPtr<mox::KxmElement>(pzFace.Get()), &iColor,
                                                           &iTransparency) != 0)
            ST_RAISE("ax_ConvertMaterialColorToQox2ColorId");
        const std::vector<int64_t> viGroup = st_List([&](int64_t n, int64_t* ai) {
            return zSet.GetAllPolygonIndexInPolygonGroup(static_cast<int64_t>(pzFace->GetPolygonGroupIndex()), n, ai);
        });
        for (int64_t iPolygon : viGroup) {
            const auto it = mnPolygon.find(iPolygon);
            if (it == mnPolygon.end())
                continue; // a group member the set does not list
            int32_t* ai = pPolygons[it->second].aiAttr;
            ai[ST_LAYER] = fLayer ? iLayer : -1;
            ai[ST_COLOR] = iColor;
            ai[ST_TRANSPARENCY] = iColor >= 0 ? iTransparency : -1;
            ai[ST_PICK] = fPick ? iPick : -1;
            ai[ST_DISPLAY] = fDisplay ? iDisplay : -1;
        }
    }
    return pzMesh.release();
}

} // namespace

void KelPolygonVolumeConverter::ConvertDefaultPolygonSetToMeshNPolygonSet(
    const KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume)
{
    KXU_GUARD("KelPolygonVolumeConverter::ConvertDefaultPolygonSetToMeshNPolygonSet", [&] {
        KXU_ASSERT(!pzPolygonVolume.IsNull());
        mox::KxmMeshNPolygonSet* pzMesh = st_CopyDefaultPolygonSetToMeshNPolygonSet(pzPolygonVolume);
        pzPolygonVolume->ReplacePolygonSetByMeshNPolygonSet(pzMesh);
    });
}

void KelPolygonVolumeConverter::ConvertMeshNPolygonSetToDefaultPolygonSet(
    const KxmSmartPtr<mox::KxmPolygonVolume>& pzPolygonVolume)
{
    KXU_GUARD("KelPolygonVolumeConverter::ConvertMeshNPolygonSetToDefaultPolygonSet", [&] {
        KXU_ASSERT(!pzPolygonVolume.IsNull());
        const mox::KxmMeshNPolygonSet* pzMeshNPolygonSet = pzPolygonVolume->GetMeshNPolygonSet();
        KXU_ASSERT(pzMeshNPolygonSet != 0);
        const mox::KxmMeshNPolygonSet& zMesh = *pzMeshNPolygonSet;
        const bool fNormals = zMesh.GetNormalVectorMode() == 1 && zMesh.GetNormalVectorArray() != nullptr;
        std::unique_ptr<mox::KxmDefaultPolygonSet> pzSet(new mox::KxmDefaultPolygonSet(fNormals ? 1 : 2, 2));
        std::vector<int64_t> viVertex(static_cast<size_t>(zMesh.GetVertexCount()));
        const double* adPoint = zMesh.GetVertexArray();
        for (int32_t i = 0; i < zMesh.GetVertexCount(); ++i) {
            viVertex[static_cast<size_t>(i)] =
                pzSet->AddVertex({adPoint[3 * i], adPoint[3 * i + 1], adPoint[3 * i + 2]});
            if (fNormals) {
                const double* ad = zMesh.GetNormalVectorArray() + 3 * i;
                pzSet->AddVector({ad[0], ad[1], ad[2]});
            }
        }
        // Polygons by their attribute key, compared as the bytes of five
        // little-endian integers.
        std::map<std::array<uint8_t, 20>, std::vector<int64_t>> mvKey;
        const mox::KxmMeshNPolygon* pPolygons = zMesh.GetPolygonArray();
        for (int32_t p = 0; p < zMesh.GetPolygonCount(); ++p) {
            const mox::KxmMeshNPolygon& z = pPolygons[p];
            if (z.nLoop <= 0)
                continue;
            int64_t iNew = -1;
            for (int32_t k = 0; k < z.nLoop; ++k) {
                std::vector<int64_t> vi;
                for (int32_t t = 0; t < z.pLoop[k].nVertex; ++t) {
                    const int32_t iPos = z.pLoop[k].aiVertex[t];
                    if (iPos < 0 || iPos >= zMesh.GetVertexCount())
                        ST_RAISE("vertex position out of range");
                    vi.push_back(viVertex[static_cast<size_t>(iPos)]);
                }
                if (k == 0)
                    iNew = pzSet->AddPolygon(static_cast<int64_t>(vi.size()), vi.data(), nullptr, nullptr);
                else
                    pzSet->AddInnerLoopToLastPolygon(static_cast<int64_t>(vi.size()), vi.data(), nullptr, nullptr);
            }
            const int32_t aiKey[5] = {z.aiAttr[ST_COLOR], z.aiAttr[ST_LAYER], z.aiAttr[ST_PICK], z.aiAttr[ST_DISPLAY],
                                      z.aiAttr[ST_TRANSPARENCY]};
            std::array<uint8_t, 20> key{};
            for (int i = 0; i < 5; ++i)
                for (int b = 0; b < 4; ++b)
                    key[static_cast<size_t>(4 * i + b)] =
                        static_cast<uint8_t>(static_cast<uint32_t>(aiKey[i]) >> (8 * b));
            mvKey[key].push_back(iNew);
        }
        std::vector<std::pair<int64_t, std::array<int32_t, 5>>> vGroup;
        for (const auto& kv : mvKey) {
            std::array<int32_t, 5> ai{};
            for (int i = 0; i < 5; ++i) {
                uint32_t u = 0;
                for (int b = 0; b < 4; ++b)
                    u |= static_cast<uint32_t>(kv.first[static_cast<size_t>(4 * i + b)]) << (8 * b);
                ai[static_cast<size_t>(i)] = static_cast<int32_t>(u);
            }
            vGroup.emplace_back(pzSet->AddPolygonGroup(kv.second), ai);
        }
        pzPolygonVolume->ReplacePolygonSetByDefaultPolygonSet(pzSet.release());
        for (const auto& g : vGroup) {
            const KxmSmartPtr<mox::KxmPolygonFace> pzFace = pzPolygonVolume->CreateFace(static_cast<uint64_t>(g.first));
            const int32_t iColor = g.second[0], iLayer = g.second[1], iPick = g.second[2], iDisplay = g.second[3],
                          iTransparency = g.second[4];
            if (iLayer >= 0)
                pzFace->SetIntegerProperty("$Layer", iLayer);
            if (iDisplay >= 0)
                pzFace->SetIntegerProperty("$Display", iDisplay);
            if (iPick >= 0)
                pzFace->SetIntegerProperty("$Pick", iPick);
            if (iColor >= 0 && ax_SetQox2ColorIdAndTransparencyToMoxElement(KxmSmartPtr<mox::KxmElement>(pzFace.Get()),
                                                                            iColor, iTransparency) != 0)
                ST_RAISE("ax_ConvertQox2ColorIdToMaterialColor");
        }
    });
}

} // namespace vuq
