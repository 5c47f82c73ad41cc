/*
 * Takes the scale out of the instances' "$Xform" matrices and hands it down as an accumulated
 * factor. st_GetScale reads an instance's scale, st_UnscaleInstance rewrites its matrix, and
 * ScaleOccTreeBuilder joins the two and supplies the matching scale matrix. q3_UnScalePart gives
 * the verifier, the builder and a handler for top instances to the shared rebuild routine.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_UnScalePart.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceBaseOccTreeBuilder.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_InstanceScale.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"

#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <memory>

namespace {

const char* const XFORM = "$Xform";

class InstanceScaleVerifier : public vuq::KelOccTreeOccInstVisitor {
public:
    bool OnOccInstFound(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst) override
    {
        return !st_IsScaled(st_GetScale(pzInst));
    }
};

class ScaleOccTreeBuilder : public vuq::InstanceBaseOccTreeBuilder<double> {
public:
    ScaleOccTreeBuilder() : InstanceBaseOccTreeBuilder<double>(std::make_unique<vuq::UnscalingContextStorage>()) {}

    // The scale has to be read first, because st_UnscaleInstance overwrites the matrix it comes
    // from. The result is the factor for what lies below: scale 3 under a parent at 2 gives 6.
    double ModifyInstance(double dParentScale, const vuq::OccInstPtr& pzInst) override
    {
        const double dScale = st_GetScale(pzInst);
        st_UnscaleInstance(pzInst, dScale, dParentScale);
        return dScale * dParentScale;
    }
    bool GetMatrix(double dScale, double* adMatrix) override
    {
        std::fill(adMatrix, adMatrix + 16, 0.0);
        adMatrix[0] = adMatrix[5] = adMatrix[10] = dScale;
        adMatrix[15] = 1.0;
        return st_IsScaled(dScale);
    }
    void TransformOccTreeAttributes(double /*dScale*/, const vuq::OccTreePtr& /*pzNewTree*/) override {}
};

} // namespace

double st_GetScale(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst)
{
    return KXU_GUARD("st_GetScale", [&] {
        KXU_ASSERT(! pzInst.IsNull());
        double aadMatrix[4][4];
        if (!pzInst->GetTransformationProperty(XFORM, &aadMatrix[0][0]))
            return 1.0;
        for (int i = 0; i < 3; ++i)
            KXU_ASSERT(fabs(aadMatrix[3][i]) < TOL_FOR_SCALE);
        KXU_ASSERT(fabs(aadMatrix[3][3] - 1.0) < TOL_FOR_SCALE);
        // Rounding noise within the tolerance is cleared, in the local copy only, so that
        // st_ScaleOfMatrix gets an exact last row.
        aadMatrix[3][0] = aadMatrix[3][1] = aadMatrix[3][2] = 0.0;
        aadMatrix[3][3] = 1.0;
        return st_ScaleOfMatrix(&aadMatrix[0][0], vuq::st_ZeroTolerance());
    });
}

void st_UnscaleInstance(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst, double dScale, double dParentScale)
{
    KXU_GUARD("st_UnscaleInstance", [&] {
        KXU_ASSERT(! pzInst.IsNull());
        KXU_ASSERT(dScale > 0.0);
        double adM[16];
        if (!pzInst->GetTransformationProperty(XFORM, adM))
            return;
        if (dScale < vuq::st_ZeroTolerance())
            AX_RAISE("Invalid Matrix");
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                adM[4 * r + c] /= dScale;
            // With parent scale 2, scale 3 and translation 5, local 1 lay at 2 * (3 * 1 + 5) = 16.
            // The translation becomes 10 and the geometry is scaled by 6, which gives 16 again.
            adM[4 * r + 3] *= dParentScale;
        }
        pzInst->SetTransformationProperty(XFORM, adM);
    });
}

int q3_UnScalePart()
{
    InstanceScaleVerifier zVerifier;
    ScaleOccTreeBuilder zBuilder;
    return vuq::st_RunOccTreeRebuild<double>(
        "q3_UnScalePart", zVerifier, zBuilder,
        [](const vuq::OccInstPtr& pzTopInst) {
            // A top instance has no parent, so 1.0 leaves its translation unchanged.
            const double dScale = st_GetScale(pzTopInst);
            if (st_IsScaled(dScale))
                st_UnscaleInstance(pzTopInst, dScale, 1.0);
            return dScale;
        },
        nullptr);
}
