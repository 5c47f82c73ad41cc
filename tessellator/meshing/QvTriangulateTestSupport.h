// Fixture of the face triangulation tests: a model with known tolerances, a
// run's body in the slot and a bare face whose uv points the test sets.
#ifndef TESSELLATOR_MESHING_QVTRIANGULATETESTSUPPORT_H
#define TESSELLATOR_MESHING_QVTRIANGULATETESTSUPPORT_H

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qvtritest {

constexpr double kTolCoinc = 0.01;
constexpr double kTolZero = 1e-6;  // 100 x: 1e-4, the graph's "big" distance

class FaceFixture : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 0, kTolCoinc));
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 1, kTolZero));
        m_pBody = std::make_unique<QvTess::CQvBody>();
        m_pFace = std::make_unique<QvTess::CQvFace>();
    }
    void TearDown() override
    {
        m_pFace.reset();
        m_pBody.reset();
        QvTess::BodySlot() = nullptr;
        erClear();
        KernelModelFixture::TearDown();
    }
    // Face points at the uv positions, each with its own body point (z 0)
    // when bWith3d; the index of the first.
    int32_t AddUv(const std::vector<QvTess::QvUvPair>& vUv, bool bWith3d = false)
    {
        std::vector<int32_t> vi;
        for (const QvTess::QvUvPair& z : vUv)
            vi.push_back(bWith3d ? m_pBody->AddPoint(EvPoint3{z[0], z[1], 0.0}) : -1);
        std::vector<int32_t> viFirst(vUv.size());
        m_pFace->AddUvPnt(static_cast<int32_t>(vUv.size()), vUv.data(), vi.data(), viFirst.data());
        return viFirst.empty() ? -1 : viFirst[0];
    }

    std::unique_ptr<QvTess::CQvBody> m_pBody;
    std::unique_ptr<QvTess::CQvFace> m_pFace;
};

}  // namespace qvtritest

#endif
