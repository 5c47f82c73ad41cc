/*
 * Walks the occurrence tree of a model depth-first and gathers one quantity into a holder object.
 * One holder serves the whole walk: AccumulateOccGvpValue sets its transform, then asks it to take
 * a value from the occurrence, and goes on to the children only if it took none. A holder first
 * tries a property stored on the representation, then lets a second, empty holder of its own kind
 * sum the volumes of the B-rep body. The public functions pick the holder type, start the walk at
 * the root with the identity, and turn a holder without a value into -1.0 or an unset centre.
 */
#include "vuq_element/heal_helper/ax_AccumulateModelGvpValue.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/conversion/ax_HandleElementVolume.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vecmath/hx_matrix.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Raises an exception carrying the place of the call; the KXU_GUARD_RC blocks around its uses turn
// it into their return code.
#define ST_RAISE(msg) throw KxuRuntimeErrorWithMsg((msg), __FILE__, __LINE__)

using Matrix = std::array<double, 16>;
// Matrices are stored row by row, with the translation in elements 3, 7 and 11, as AddValue of the
// coordinate holder reads them.
constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The part of a holder that the tree walk needs, free of the number of values held. The walk
// depends on the order SetTransform, then UpdateValue, for each occurrence.
class GvpValueHolderBase {
public:
    virtual ~GvpValueHolderBase() = default;
    // True means the occurrence gave a value, and the walk then leaves out its children; false
    // sends the walk further down.
    virtual bool UpdateValue(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) = 0;
    virtual const double* GetValue() const = 0;
    // Called once per volume of a body, on the fresh holder and not on the one that collects the
    // model total. A non-zero return makes UpdateValue drop the whole body.
    virtual int AccumulateValueInVolume(AX_ELEMENT* pzVolume) = 0;
    // Merges one value into the running one and marks the holder as filled; how values merge is up
    // to the derived class.
    virtual void AddValue(const double* adValue) = 0;

    bool HasValue() const { return m_bHasValue; }
    void SetTransform(const Matrix& a) { m_adTransform = a; }
    const Matrix& Transform() const { return m_adTransform; }

protected:
    // Tells "nothing found" from a total of zero, which the number alone could not do.
    bool m_bHasValue = false;
    // Takes the occurrence's coordinates to model coordinates. It stays the identity in the
    // holders made by CreateEmptyHolder, as nobody sets it there.
    Matrix m_adTransform = kIdentity;
};

// Holds N doubles: one for a volume or an area, four for a centre with its weight.
template <int N>
class GvpValueHolder : public GvpValueHolderBase {
public:
    explicit GvpValueHolder(bool bLoadedOnly = false) : m_bLoadedOnly(bLoadedOnly) {}
    bool UpdateValue(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc) override;
    const double* GetValue() const override { return m_adValue.data(); }
    // Must return the same concrete type, since the new holder's virtual functions decide what is
    // read from each volume.
    virtual std::unique_ptr<GvpValueHolder<N>> CreateEmptyHolder() const = 0;
    // May leave adValue partly written when it returns false; UpdateValue passes a local buffer
    // and ignores it in that case.
    virtual bool GetValueFromCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep, double* adValue) const = 0;

protected:
    std::array<double, N> m_adValue{};
    bool m_bLoadedOnly;
};

// The walk over a body's volumes hands each to a fresh holder.
template <int N>
int st_AccumulateVolume(AX_ELEMENT* pzVolume, int64_t lHolder)
{
    // The integer has to come from a pointer to exactly GvpValueHolder<N>, as UpdateValue passes
    // it; the cast back does no pointer adjustment for another type.
    return reinterpret_cast<GvpValueHolder<N>*>(static_cast<intptr_t>(lHolder))->AccumulateValueInVolume(pzVolume);
}

// Tries the sources in order of cost and rank: the stored property, then the body's volumes. The
// first that gives a value wins, so the two are never added together for one occurrence.
template <int N>
bool GvpValueHolder<N>::UpdateValue(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc)
{
    return KxuLogReturn("GvpValueHolder<>::UpdateValue", false, __FILE__, __LINE__, [&] {
        const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = pzOcc->GetUsedRepresentation();
        KXU_ASSERT(!pzRep.IsNull());
        // Tested before the stored property, so a representation that is not loaded adds nothing
        // even if it carries a value. The walk still looks at the children.
        if (m_bLoadedOnly && !pzRep->IsLoadedInVuq())
            return false;
        std::array<double, N> adValue{};
        if (GetValueFromCompRep(pzRep, adValue.data())) {
            AddValue(adValue.data());
            return true;
        }
        // Only a B-rep leads to a body with volumes; with other types the walk goes on to the
        // children.
        if (pzRep->GetCompRepTypeName() != "brep")
            return false;
        _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzRep);
        if (pzBody == nullptr)
            return false;
        // The body is summed in its own coordinates in a separate holder. This applies the
        // occurrence transform once, in the AddValue below, and keeps a half-summed body out of
        // the model total when the walk over its volumes fails.
        std::unique_ptr<GvpValueHolder<N>> pzFresh = CreateEmptyHolder();
        if (ax_DoForAllWithData(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VOLUME, st_AccumulateVolume<N>, 1,
                                static_cast<int64_t>(reinterpret_cast<intptr_t>(pzFresh.get()))) != 0)
            return false;
        // A body whose volumes gave nothing counts as no value, so the children still get their
        // turn.
        if (!pzFresh->HasValue())
            return false;
        AddValue(pzFresh->GetValue());
        return true;
    });
}

// Sums one number per volume. A derived class supplies the function that reads it from a volume
// and the key under which a representation stores it.
class GvpSingleValueHolder : public GvpValueHolder<1> {
public:
    using GvpValueHolder<1>::GvpValueHolder;
    typedef int (*VolumeValueFunction)(AX_ELEMENT*, double*);
    virtual VolumeValueFunction GetVolumeValueFunction() const = 0;
    virtual mox::KxmPropertyKey GetPropertyKey() const = 0;

    bool GetValueFromCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep, double* adValue) const override
    {
        return pzRep->GetFloatingPointProperty(GetPropertyKey(), adValue);
    }
    int AccumulateValueInVolume(AX_ELEMENT* pzVolume) override
    {
        // Starts negative, so a function that succeeds without setting the number adds nothing.
        double d = -1.0;
        if (GetVolumeValueFunction()(pzVolume, &d) != 0)
            return ax_Fail("GvpSingleValueHolder::AccumulateValueInVolume", 99, "volume value");
        // Zero and negative results are left out and do not mark the holder as filled. Volumes
        // giving 2.0, -1.0 and 3.0 add up to 5.0.
        if (d > 0.0)
            AddValue(&d);
        return 0;
    }
    // A plain sum that does not use Transform(), so where an occurrence is placed has no effect on
    // its volume or area.
    void AddValue(const double* adValue) override
    {
        m_bHasValue = true;
        m_adValue[0] += adValue[0];
    }
};

// Builds the key of a value nested under the mass property group; the before and after heal
// volumes use top-level keys instead.
mox::KxmPropertyKey st_MassKey(const char* acKey)
{
    return mox::KxmPropertyKey("$MassProperty").GetChildKey(acKey);
}

class GvpVolumeHolder : public GvpSingleValueHolder {
public:
    using GvpSingleValueHolder::GvpSingleValueHolder;
    std::unique_ptr<GvpValueHolder<1>> CreateEmptyHolder() const override
    {
        return std::make_unique<GvpVolumeHolder>();
    }
    VolumeValueFunction GetVolumeValueFunction() const override { return ax_GetVolumeVolume; }
    mox::KxmPropertyKey GetPropertyKey() const override { return st_MassKey("$Volume"); }
};

class GvpVolumeBeforeHealHolder : public GvpVolumeHolder {
public:
    using GvpVolumeHolder::GvpVolumeHolder;
    // Has to be overridden again: the inherited version would make a GvpVolumeHolder, and the
    // body's volumes would then be read with ax_GetVolumeVolume.
    std::unique_ptr<GvpValueHolder<1>> CreateEmptyHolder() const override
    {
        return std::make_unique<GvpVolumeBeforeHealHolder>();
    }
    VolumeValueFunction GetVolumeValueFunction() const override { return ax_GetVolumeVolumeBeforeHeal; }
    // A separate key, so a plain "$Volume" stored on the representation is not taken for the
    // volume before healing.
    mox::KxmPropertyKey GetPropertyKey() const override { return mox::KxmPropertyKey("$VolumeBeforeHeal"); }
};

class GvpVolumeAfterHealHolder : public GvpVolumeHolder {
public:
    using GvpVolumeHolder::GvpVolumeHolder;
    // Overridden for the same reason as in the before-heal holder: the fresh holder must read the
    // after-heal volume.
    std::unique_ptr<GvpValueHolder<1>> CreateEmptyHolder() const override
    {
        return std::make_unique<GvpVolumeAfterHealHolder>();
    }
    VolumeValueFunction GetVolumeValueFunction() const override { return ax_GetVolumeVolumeAfterHeal; }
    mox::KxmPropertyKey GetPropertyKey() const override { return mox::KxmPropertyKey("$VolumeAfterHeal"); }
};

class GvpSurfaceAreaHolder : public GvpSingleValueHolder {
public:
    using GvpSingleValueHolder::GvpSingleValueHolder;
    std::unique_ptr<GvpValueHolder<1>> CreateEmptyHolder() const override
    {
        return std::make_unique<GvpSurfaceAreaHolder>();
    }
    VolumeValueFunction GetVolumeValueFunction() const override { return ax_GetVolumeSurfaceArea; }
    mox::KxmPropertyKey GetPropertyKey() const override { return st_MassKey("$SurfaceArea"); }
};

// Centre x, y, z and the total weight.
class GvpCoordValueHolder : public GvpValueHolder<4> {
public:
    using GvpValueHolder<4>::GvpValueHolder;
    std::unique_ptr<GvpValueHolder<4>> CreateEmptyHolder() const override
    {
        return std::make_unique<GvpCoordValueHolder>();
    }
    bool GetValueFromCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>& pzRep, double* adValue) const override
    {
        // Centre and weight are needed together; a centre without a stored volume is refused, and
        // UpdateValue turns to the body instead.
        if (!pzRep->GetFloatingPoint3Property(st_MassKey("$GravityPoint"), adValue))
            return false;
        return pzRep->GetFloatingPointProperty(st_MassKey("$Volume"), &adValue[3]) && adValue[3] >= 0.0;
    }
    int AccumulateValueInVolume(AX_ELEMENT* pzVolume) override
    {
        double ad[4] = {0, 0, 0, -1};
        int bSet = 0;
        // A volume whose centre or volume can't be read is passed over with 0, so the others still
        // count; the single-value holder ends the walk in that case.
        if (ax_GetVolumeGravityPoint(pzVolume, &bSet, ad) != 0 || ax_GetVolumeVolume(pzVolume, &ad[3]) != 0)
            return 0;
        if (bSet && ad[3] >= 0.0)
            AddValue(ad);
        return 0;
    }
    void AddValue(const double* adValue) override
    {
        m_bHasValue = true;
        // A combined weight below the model tolerance leaves centre and weight as they are,
        // because the averaging below divides by it.
        double t = 0.0;
        ax_GetModelTolerance(ax_GetModel(), 1, &t);
        const double W = m_adValue[3], w = adValue[3];
        if (t > W + w)
            return;
        // The new point goes to model coordinates before it is averaged; the centre held so far is
        // there already.
        const Matrix& m = Transform();
        double adPoint[3];
        for (int r = 0; r < 3; ++r)
            adPoint[r] = m[4 * r] * adValue[0] + m[4 * r + 1] * adValue[1] + m[4 * r + 2] * adValue[2] + m[4 * r + 3];
        // Running weighted mean. With W = 2 at x = 1 and w = 6 at x = 5 the shares are 0.25 and
        // 0.75, which gives x = 4 and a new weight of 8.
        for (int k = 0; k < 3; ++k)
            m_adValue[k] = m_adValue[k] * (W / (W + w)) + adPoint[k] * (w / (W + w));
        m_adValue[3] = W + w;
    }
};

int AccumulateOccGvpValue(const mox::KxmSmartPtr<mox::KxmOccurrence>& pzOcc, const Matrix& adTransform,
                          GvpValueHolderBase* pzHolder)
{
    return KXU_GUARD_RC("AccumulateOccGvpValue", 99, [&] {
        // Each child call overwrites this one transform and nothing restores it, so the
        // occurrence's own UpdateValue has to come before the loop over the children.
        pzHolder->SetTransform(adTransform);
        if (pzHolder->UpdateValue(pzOcc))
            return 0;
        for (const auto& pzChildOccInst : pzOcc->GetChildOccInstList()) {
            KXU_ASSERT(!pzChildOccInst.IsNull());
            const mox::KxmSmartPtr<mox::KxmOccurrence> pzChildOcc = pzChildOccInst->GetChildOccurrence();
            KXU_ASSERT(!pzChildOcc.IsNull());
            // A child without a "$Xform" property keeps its parent's placement.
            Matrix adChild = adTransform;
            double adXform[16];
            // Parent times child, in that order, so a point first passes through the child's own
            // placement and then through those above it.
            if (pzChildOccInst->GetTransformationProperty("$Xform", adXform) &&
                hxMtxPrd(4, 4, 4, adTransform.data(), adXform, adChild.data()) != 0)
                ST_RAISE("hxMtxPrd");
            if (AccumulateOccGvpValue(pzChildOcc, adChild, pzHolder) != 0)
                return 1;
        }
        return 0;
    });
}

int st_StartAccumulateOccGvpValue(_AX_MODEL* pzModel, GvpValueHolderBase* pzHolder)
{
    return KXU_GUARD_RC("st_StartAccumulateOccGvpValue", 99, [&] {
        mox::KxmModelSessionPtr pzQox3Model;
        if (ax_GetModelQox3Model(pzModel, &pzQox3Model) != 0)
            ST_RAISE("ax_GetModelQox3Model");
        KXU_ASSERT(!pzQox3Model.IsNull());
        const mox::KxmSmartPtr<mox::KxmOccTree> pzTree = pzQox3Model->GetModel()->GetCurrentOccTree();
        // A model without an occurrence tree or root is no error: 0 is returned, the holder stays
        // empty and the caller reports that no value was found.
        if (pzTree.IsNull())
            return 0;
        const mox::KxmSmartPtr<mox::KxmOccurrence> pzRoot = pzTree->GetRootOccurrence();
        if (pzRoot.IsNull())
            return 0;
        if (AccumulateOccGvpValue(pzRoot, kIdentity, pzHolder) != 0)
            ST_RAISE("AccumulateOccGvpValue");
        return 0;
    });
}

int st_Single(const char* acName, _AX_MODEL* pzModel, GvpSingleValueHolder* pzHolder, double* pdValue)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        // The output is written even when the walk fails and then holds what was gathered up to
        // that point, so callers must look at the return code first.
        const int rc = st_StartAccumulateOccGvpValue(pzModel, pzHolder);
        *pdValue = pzHolder->HasValue() ? pzHolder->GetValue()[0] : -1.0;
        return rc;
    });
}

// Shared by the four heal volume functions. A null model fails before the output is touched; after
// both checks the output is -1.0 and stays so if the walk fails.
int st_AccumulateModelVolume(_AX_MODEL* pzModel, bool bBeforeHeal, bool bLoadedOnly, double* pdVolume)
{
    return KXU_GUARD_RC("st_AccumulateModelVolume", 99, [&] {
        KXU_ASSERT(pzModel != 0);
        KXU_ASSERT(pdVolume != 0);
        *pdVolume = -1.0;
        GvpVolumeBeforeHealHolder zBefore(bLoadedOnly);
        GvpVolumeAfterHealHolder zAfter(bLoadedOnly);
        // The cast gives both branches a common type, since pointers to two sibling classes do not
        // convert to each other.
        GvpSingleValueHolder* pz = bBeforeHeal ? static_cast<GvpSingleValueHolder*>(&zBefore) : &zAfter;
        if (st_StartAccumulateOccGvpValue(pzModel, pz) != 0)
            ST_RAISE("st_StartAccumulateOccGvpValue");
        *pdVolume = pz->HasValue() ? pz->GetValue()[0] : -1.0;
        return 0;
    });
}

} // namespace

int ax_AccumulateModelGvpVolume(_AX_MODEL* pzModel, double* pdVolume)
{
    return KXU_GUARD_RC("ax_AccumulateModelGvpVolume", 99, [&] {
        KXU_ASSERT(pdVolume != 0);
        GvpVolumeHolder z;
        return st_Single("ax_AccumulateModelGvpVolume", pzModel, &z, pdVolume);
    });
}

int ax_AccumulateModelGvpSurfaceArea(_AX_MODEL* pzModel, double* pdSurfaceArea)
{
    return KXU_GUARD_RC("ax_AccumulateModelGvpSurfaceArea", 99, [&] {
        KXU_ASSERT(pdSurfaceArea != 0);
        GvpSurfaceAreaHolder z;
        return st_Single("ax_AccumulateModelGvpSurfaceArea", pzModel, &z, pdSurfaceArea);
    });
}

// Flag and point are both written whatever the walk returns; an empty holder gives 0 and the
// origin.
int ax_AccumulateModelGvpGravityPoint(_AX_MODEL* pzModel, int* pbIsSet, double adGravityPoint[3])
{
    return KXU_GUARD_RC("ax_AccumulateModelGvpGravityPoint", 99, [&] {
        KXU_ASSERT(pbIsSet != 0);
        KXU_ASSERT(adGravityPoint != 0);
        GvpCoordValueHolder z;
        const int rc = st_StartAccumulateOccGvpValue(pzModel, &z);
        *pbIsSet = z.HasValue() ? 1 : 0;
        for (int k = 0; k < 3; ++k)
            adGravityPoint[k] = z.HasValue() ? z.GetValue()[k] : 0.0;
        return rc;
    });
}

int ax_AccumulateLoadedBodyVolumeBeforeHeal(_AX_MODEL* pzModel, double* pdVolume)
{
    return st_AccumulateModelVolume(pzModel, true, true, pdVolume);
}

int ax_AccumulateLoadedBodyVolumeAfterHeal(_AX_MODEL* pzModel, double* pdVolume)
{
    return st_AccumulateModelVolume(pzModel, false, true, pdVolume);
}

int ax_AccumulateBodyVolumeBeforeHeal(_AX_MODEL* pzModel, double* pdVolume)
{
    return st_AccumulateModelVolume(pzModel, true, false, pdVolume);
}

int ax_AccumulateBodyVolumeAfterHeal(_AX_MODEL* pzModel, double* pdVolume)
{
    return st_AccumulateModelVolume(pzModel, false, false, pdVolume);
}
