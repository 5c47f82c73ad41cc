// Test support of the body operations: bodies made the way the kernel
// makes them (ax_addbdy: a part component, a B-rep comp rep bound to the
// body through the shared BodyOperation, an occurrence tree), filled with
// the cube of BrepBodyTestSupport.h, and the relations the operations must
// keep (same shape under a matrix, edge uses).
#ifndef BODY_OPERATION_TEST_SUPPORT_H
#define BODY_OPERATION_TEST_SUPPORT_H

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"

#include "vuq_list/ax_CurrentBody.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_qox3/xml/KelCompRepUnloadedData.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepTFace.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmCompRepUnloadedData.h"
#include "mox_model/rep/KxmCompRepUnloadedDataFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace axtest {

// The records of the error stack, one per line, for failure messages.
inline std::string ErrorStackText()
{
    std::string strText;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
        const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
        strText += std::string("\n  ") + e.acName + " " + std::to_string(e.iCode) + ": " + e.acComment;
    }
    return strText;
}

// The bodies of the current model, in list order.
inline std::vector<_AX_BODY*> ModelBodies()
{
    std::vector<_AX_BODY*> v;
    for (AX_ELEMENT* p : BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY))
        v.push_back(static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(p)));
    return v;
}

// The sorted vertex coordinates of a body, each mapped by the matrix when
// one is given, rounded to 1e-9.
inline std::vector<std::array<double, 3>> VertexPoints(_AX_BODY* pzBody, const double* adMatrix = nullptr)
{
    std::vector<std::array<double, 3>> v;
    for (AX_ELEMENT* p : BrepListOf(pzBody, AX_LIST_BODY_VERTEX)) {
        const double* ad = BrepObjectOf<mox::KxmBrepVertex>(p)->GetPoint()->GetCoord();
        std::array<double, 3> a = {ad[0], ad[1], ad[2]};
        if (adMatrix != nullptr) {
            double adH[4];
            for (int r = 0; r < 4; ++r)
                adH[r] = adMatrix[4 * r] * ad[0] + adMatrix[4 * r + 1] * ad[1] + adMatrix[4 * r + 2] * ad[2] +
                         adMatrix[4 * r + 3];
            a = {adH[0] / adH[3], adH[1] / adH[3], adH[2] / adH[3]};
        }
        for (double& d : a)
            d = std::round(d * 1e9) / 1e9 + 0.0;
        v.push_back(a);
    }
    std::sort(v.begin(), v.end());
    return v;
}

// The counts of the body's element lists: vertices, edges, trimmed
// surfaces, loops, faces, shells, volumes.
inline std::array<int, 7> BodyCounts(_AX_BODY* pzBody)
{
    return {BrepCount(pzBody, AX_LIST_BODY_VERTEX), BrepCount(pzBody, AX_LIST_BODY_EDGE),
            BrepCount(pzBody, AX_LIST_BODY_TSUR),   BrepCount(pzBody, AX_LIST_BODY_LOOP),
            BrepCount(pzBody, AX_LIST_BODY_FACE),   BrepCount(pzBody, AX_LIST_BODY_SHELL),
            BrepCount(pzBody, AX_LIST_BODY_VOLUME)};
}

inline const std::array<int, 7>& CubeCounts()
{
    static const std::array<int, 7> a = {8, 12, 6, 6, 6, 1, 1};
    return a;
}

// The cubes of AddCube in a body, one per volume: the lowest corner and the
// edge length of the vertices the volume's faces reach.
struct BrepCube {
    BrepPoint3 o;
    double d;
    bool operator==(const BrepCube& z) const { return o == z.o && d == z.d; }
};

inline std::vector<BrepCube> CubesOf(_AX_BODY* pzBody)
{
    std::vector<BrepCube> v;
    for (AX_ELEMENT* pVolume : BrepListOf(pzBody, AX_LIST_BODY_VOLUME)) {
        std::vector<BrepPoint3> vPoint;
        for (AX_ELEMENT* pShell : BrepListOf(pVolume, AX_LIST_VOLUME_SHELL))
            for (AX_ELEMENT* pTFace : BrepListOf(pShell, AX_LIST_SHELL_TFACE))
                for (AX_ELEMENT* pLoop :
                     BrepListOf(BrepHandleOf(BrepObjectOf<mox::KxmBrepTFace>(pTFace)->GetFace()), AX_LIST_FACE_LOOP))
                    for (AX_ELEMENT* pUvc : BrepListOf(pLoop, AX_LIST_LOOP_UVC))
                        vPoint.push_back(BrepBodyBuilder::PointOf(
                            BrepHandleOf(BrepObjectOf<mox::KxmBrepTEdge>(pUvc)->GetEdge()->GetStartVertex())));
        if (vPoint.empty())
            continue;
        BrepPoint3 o = vPoint[0], m = vPoint[0];
        for (const BrepPoint3& p : vPoint)
            for (int k = 0; k < 3; ++k) {
                o[k] = std::min(o[k], p[k]);
                m[k] = std::max(m[k], p[k]);
            }
        v.push_back({o, m[0] - o[0]});
    }
    return v;
}

// Unloaded content of a B-rep comp rep that stands in for the neutral-file
// data of the kernel: it keeps the body's cubes in memory and builds them
// again on load. Saves and loads are counted; with s_bFailLoad a load
// throws.
class TstCubeData : public vuq::KelCompRepUnloadedData {
public:
    bool CanKeepPersistId() const override { return false; }
    void OnSave(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep) override
    {
        ++s_nSave;
        m_vCube = CubesOf(vuq::KelElementCast::GetQox2Body(pzRep));
    }
    void OnLoad(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep) override
    {
        ++s_nLoad;
        if (s_bFailLoad)
            throw std::runtime_error("the data cannot be read");
        BrepBodyBuilder zBuilder(vuq::KelElementCast::GetQox2Body(pzRep));
        for (const BrepCube& zCube : m_vCube)
            AddCube(zBuilder, zCube.o, zCube.d);
    }
    mox::KxmCompRepUnloadedDataFactory* CreateFactory() const override;
    const std::vector<BrepCube>& Cubes() const { return m_vCube; }

    static inline int s_nSave = 0;
    static inline int s_nLoad = 0;
    static inline bool s_bFailLoad = false;

private:
    std::vector<BrepCube> m_vCube;
};

// Makes TstCubeData of a neutral-file version (legacy 2.0 by default).
class TstCubeDataFactory : public mox::KxmCompRepUnloadedDataFactory {
public:
    explicit TstCubeDataFactory(const KutVersionInfo& zVersion = KutVersionInfo(2, 0, 0, 0)) : m_zVersion(zVersion) {}
    mox::KxmCompRepUnloadedData* CreateData(mox::KxmSmartPtr<mox::KxmCompRep> pzRep) override
    {
        std::unique_ptr<TstCubeData> pzData(new TstCubeData);
        pzData->SetFileVersion(m_zVersion);
        pzData->Save(pzRep, GetAuxiliaryObject());
        return pzData.release();
    }

private:
    KutVersionInfo m_zVersion;
};

inline mox::KxmCompRepUnloadedDataFactory* TstCubeData::CreateFactory() const
{
    return new TstCubeDataFactory(GetFileVersion());
}

// The kernel model of BrepBodyFixture; NewKernelBody() gives its bodies
// the next free id.
class KernelBodyFixture : public BrepBodyFixture {
protected:
    // A new empty body of the next free id, current.
    _AX_BODY* NewKernelBody()
    {
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_addbdy(0, -1, 0, &pzBody));
        // ax_addbdy stores the id it was given; the next free one is wanted.
        int iMax = 0;
        for (_AX_BODY* p : ModelBodies())
            iMax = std::max(iMax, BrepIdOf(p));
        EXPECT_EQ(0, ax_setidx(pzBody, iMax + 1));
        return pzBody;
    }
    // The body's comp rep, unloaded into TstCubeData of the version.
    static void UnloadCubes(_AX_BODY* pzBody, const KutVersionInfo& zVersion = KutVersionInfo(2, 0, 0, 0))
    {
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        ASSERT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        TstCubeDataFactory zFactory(zVersion);
        pzRep->UnloadToTemporaryFile(&zFactory);
        ASSERT_FALSE(pzRep->IsLoadedInVuq());
    }
    void SetUp() override
    {
        BrepBodyFixture::SetUp();
        TstCubeData::s_nSave = 0;
        TstCubeData::s_nLoad = 0;
        TstCubeData::s_bFailLoad = false;
    }
    // A new body holding the unit cube (or the cube at o of edge d).
    _AX_BODY* NewCubeBody(const BrepPoint3& o = {0, 0, 0}, double d = 1.0, BrepHandles* pzHandles = nullptr)
    {
        _AX_BODY* pzBody = NewKernelBody();
        BrepBodyBuilder zBuilder(pzBody);
        BrepHandles zCube = AddCube(zBuilder, o, d);
        if (pzHandles != nullptr)
            *pzHandles = zCube;
        return pzBody;
    }
};

} // namespace axtest

#endif
