/*
 * Serializes a B-rep comp rep with a block of tolerances in front of its scope. Both static entry
 * points build a st_BrepCompRepSerializer, whose override supplies a BrepScopeSerializer; the
 * OnPreSerializeScope of that class writes or reads the block, depending on the direction of the
 * archive. The B-rep is converted to the object model before a store and adapted back after a
 * load. Sixteen of the tolerances belong to the current model from ax_GetModel, not to the comp
 * rep, so a load changes them for the whole model.
 */
#include "vuq_element/element_ops/brep_records/KelMoxSerializer.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/KelMoxBrepToVuqConverter.h"
#include "vuq_element/conversion/KelVuqBrepToMoxConverter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_qox3/xml/KelMoxCompRepSerializer.h"
#include "vuq_utility/KutLibInfo.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>

namespace vuq {

namespace {

const int MODEL_TOLERANCE_COUNT = 16;

// Scope schemas from 30 on (and 0, an archive without schema) carry the
// body's tolerances after the model's.
const int32_t BODY_TOLERANCE_SCHEMA = 30;
const uint32_t SCHEMA_TOP_BIT = 0x80000000u;

// Masks the top bit, which would otherwise make the schema negative, and compares by tens: 30
// gives 3 >= 3 and is true, 29 gives 2 and is false, and 0x8000001E is masked to 30 and is true.
// Only a schema of exactly 0 takes the early exit; the top bit alone is masked to 0 and gives
// false.
bool st_HasBodyTolerances(const mox::KxmArchive& ar)
{
    const int32_t iSchema = ar.GetObjectSchema(KXM_RUNTIME_CLASS(mox::KxmCompRepScope));
    if (iSchema == 0)
        return true;
    const int32_t iPlain = static_cast<int32_t>(static_cast<uint32_t>(iSchema) & ~SCHEMA_TOP_BIT);
    return iPlain / 10 >= BODY_TOLERANCE_SCHEMA / 10;
}

// A tolerance read from a file: a negative or non-finite one would poison
// every later computation of the model, so the whole block is refused.
double st_ReadTolerance(mox::KxmArchive& ar)
{
    const double d = ar.ReadDouble();
    // Both tests are needed: NaN does not compare less than zero, so only isfinite catches it.
    // Zero passes.
    if (!std::isfinite(d) || d < 0.0)
        throw KxuRuntimeError("tolerance in the archive is negative or not finite", __FILE__, __LINE__);
    return d;
}

// The comp-rep serializer of vuq_qox3 with the tolerance block in front of
// the scope.
class st_BrepCompRepSerializer : public KelMoxCompRepSerializer {
public:
    mox::KxmCompRepScopeSerializer* OnCreateCompRepScopeSerializer(const mox::KxmLibInfoTable& zTable) override
    {
        return new BrepScopeSerializer(zTable, SCOPE_SERIALIZE_MODE);
    }

private:
    static const int32_t SCOPE_SERIALIZE_MODE = 2;
};

} // namespace

BrepScopeSerializer::~BrepScopeSerializer() = default;

void BrepScopeSerializer::OnPreSerializeScope(mox::KxmArchive& ar, const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep)
{
    KXU_GUARD("BrepScopeSerializer::OnPreSerializeScope", [&] {
        _AX_MODEL* pzModel = ax_GetModel();
        if (ar.IsStoring()) {
            // The write order is the format: tolerances 0 to 15, then coincidence, then fit, with
            // no count or tag between them, so the loading branch must read in exactly this
            // sequence.
            for (int i = 0; i < MODEL_TOLERANCE_COUNT; ++i) {
                double d = 0;
                if (ax_GetModelTolerance(pzModel, i, &d) != 0)
                    throw KxuRuntimeErrorWithMsg("ax_GetModelTolerance", __FILE__, __LINE__);
                ar << d;
            }
            _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzRep);
            double dCoinc = 0, dFit = 0;
            if (ax_GetBodyTolCoinc(pzBody, &dCoinc) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyTolCoinc", __FILE__, __LINE__);
            if (ax_GetBodyTolFit(pzBody, &dFit) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyTolFit", __FILE__, __LINE__);
            ar << dCoinc << dFit;
            return;
        }
        // Everything is read and checked before anything is set, so a
        // refused block leaves the model and the body as they were.
        double adModel[MODEL_TOLERANCE_COUNT];
        for (double& d : adModel)
            d = st_ReadTolerance(ar);
        _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzRep);
        const bool bBody = st_HasBodyTolerances(ar);
        double dCoinc = 0, dFit = 0;
        // The two body values are read only when the schema says they are there; otherwise these
        // reads would consume the start of what follows the block.
        if (bBody) {
            dCoinc = st_ReadTolerance(ar);
            dFit = st_ReadTolerance(ar);
        }
        for (int i = 0; i < MODEL_TOLERANCE_COUNT; ++i)
            if (ax_SetModelTolerance(pzModel, i, adModel[i]) != 0)
                throw KxuRuntimeErrorWithMsg("ax_SetModelTolerance", __FILE__, __LINE__);
        // An older archive leaves the body's own tolerances as they are.
        if (!bBody)
            return;
        if (ax_SetBodyTolCoinc(pzBody, dCoinc) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetBodyTolCoinc", __FILE__, __LINE__);
        if (ax_SetBodyTolFit(pzBody, dFit) != 0)
            throw KxuRuntimeErrorWithMsg("ax_SetBodyTolFit", __FILE__, __LINE__);
    });
}

void KelMoxSerializer::StoreBrepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzBrep,
                                               const KutVersionInfo& zVersion)
{
    KXU_GUARD("KelMoxSerializer::StoreBrepByMoxSerialize", [&] {
        KXU_ASSERT(pzFile != 0);
        KXU_ASSERT(!pzBrep.IsNull());
        KelVuqBrepToMoxConverter zConverter;
        // Has to come before the store, because the serializer writes the object model's form of
        // the B-rep.
        zConverter.AdaptCompRepToMoxBeforeSerialize(pzBrep);
        st_BrepCompRepSerializer zSerializer;
        zSerializer.StoreToFile(pzFile, pzBrep, KutLibInfoUtil::GetLibInfoTableForQox(zVersion));
    });
}

void KelMoxSerializer::LoadBrepByMoxSerialize(mox::KxuFile* pzFile, const mox::KxmCompRepPtr& pzBrep,
                                              mox::KelQox3XmlReader* pzReader, const KutVersionInfo& zVersion)
{
    KXU_GUARD("KelMoxSerializer::LoadBrepByMoxSerialize", [&] {
        KXU_ASSERT(pzFile != 0);
        KXU_ASSERT(!pzBrep.IsNull());
        _AX_BODY* pzBody = KelElementCast::GetQox2Body(pzBrep);
        // Checked before the file is read, since OnPreSerializeScope looks up the body again
        // during the load and sets its tolerances.
        KXU_ASSERT(pzBody != 0);
        st_BrepCompRepSerializer zSerializer;
        zSerializer.LoadFromFile(pzFile, pzBrep, KutLibInfoUtil::GetLibInfoTableForQox(zVersion), pzReader);
        // Reached only after a complete load: an exception from LoadFromFile, for instance for a
        // refused tolerance, skips the adaptation.
        KelMoxBrepToVuqAdapter zAdapter;
        zAdapter.AdaptCompRepToVuqAfterDeserialize(pzBrep);
    });
}

} // namespace vuq
