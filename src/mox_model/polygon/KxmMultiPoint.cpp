/*
 * Keeps a set of points behind one owned implementation object and a type number, and runs edits,
 * conversions, archiving, transformation and copying through that pair. The typed getters compare
 * the type number before they cast, so the number and the class of the object must agree. A change
 * to an existing element is announced through PrepareShapeChange before the points are touched or
 * the object is swapped; loading swaps it without the announcement. Conversion to a cloud pulls
 * the points through the small reader classes, while conversion to an array copies them out of the
 * cloud one by one.
 */
#include "mox_model/polygon/KxmMultiPoint.h"

#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/polygon/MogHandleCompRep.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/ooc/KxmEpPointReader.h"
#include "mox_model/ooc/KxmPointCloud.h"
#include "mox_model/polygon/KxmPointArray.h"
#include "mox_model/polygon/KxmPointArrayWithAttr.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace mox {

KXM_IMPLEMENT_DYNCREATE(KxmMultiPoint, KxmCompRepChildElement)

namespace {

// The first schema whose archives carry the type and the implementation.
const int32_t TYPED_FORM_SCHEMA = 50;

// Feeds a point array to a new point cloud from a read position; the
// indices delivered are positions in the array.
class LC_PointReaderFromArrayBase : public KxmEpPointReader {
public:
    // The position starts at 0 and only moves forward, so a reader delivers its array once. The
    // count is fixed here, so the array must not change size while the reader is in use.
    explicit LC_PointReaderFromArrayBase(uint64_t nPoint) : m_nPosition(0), m_nPoint(nPoint) {}
    int64_t GetPointCount() override { return static_cast<int64_t>(m_nPoint); }
    bool GetBoundingBox(float*) override { return false; }
    bool ReadPoints(uint32_t* pnCount, float* afPoints, float* afNormals, unsigned char* abColours,
                    uint64_t* anIndices, unsigned char* pbEnd) override
    {
        // The count, the indices and the end flag are required. The point, normal and colour
        // buffers may each be null and are then skipped.
        if (pnCount == nullptr || anIndices == nullptr || pbEnd == nullptr)
            return false;
        // A request for no points only asks whether the end has been reached; the position stays
        // where it is.
        if (*pnCount == 0) {
            *pbEnd = m_nPosition >= m_nPoint ? 1 : 0;
            return true;
        }
        // The minimum is taken in 64 bits and cannot exceed the requested count, so the narrowing
        // loses nothing. With 10 points and requests of 4, the calls deliver 4, 4 and 2, and the
        // end flag is set on the third.
        const uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(*pnCount, m_nPoint - m_nPosition));
        *pnCount = n;
        *pbEnd = m_nPosition + n == m_nPoint ? 1 : 0;
        for (uint32_t k = 0; k < n; ++k) {
            const uint64_t i = m_nPosition + k;
            if (afPoints != nullptr) {
                const KxmPointArrayPoint p = Point(i);
                // Coordinates are narrowed from double to float here, so digits beyond float
                // precision are lost on the way into a cloud: 16777217 arrives as 16777216.
                for (int j = 0; j < 3; ++j)
                    afPoints[3 * k + j] = static_cast<float>(p[static_cast<size_t>(j)]);
            }
            if (afNormals != nullptr) {
                const KxmPointArrayPoint nv = Normal(i);
                for (int j = 0; j < 3; ++j)
                    afNormals[3 * k + j] = static_cast<float>(nv[static_cast<size_t>(j)]);
            }
            // Colours take four bytes per point: Colour fills the first three and the fourth is
            // set to 255.
            if (abColours != nullptr) {
                Colour(i, abColours + 4 * k);
                abColours[4 * k + 3] = 255;
            }
            anIndices[k] = i;
        }
        // Advancing only after the whole block is copied keeps m_nPosition + k valid as the array
        // position throughout the loop.
        m_nPosition += n;
        return true;
    }

protected:
    virtual KxmPointArrayPoint Point(uint64_t i) const = 0;
    // ReadPoints asks for normals and colours whenever the caller passes a buffer, whatever
    // HasNormal and HasColor say, so these defaults fill it with zeros instead of leaving it
    // unset.
    virtual KxmPointArrayPoint Normal(uint64_t) const { return KxmPointArrayPoint{0.0, 0.0, 0.0}; }
    virtual void Colour(uint64_t, unsigned char* ab) const { ab[0] = ab[1] = ab[2] = 0; }

private:
    uint64_t m_nPosition;
    uint64_t m_nPoint;
};

// Reads a plain array, which has positions only. It holds a reference, so the array must outlive
// the reader.
class LC_PointCloudReaderFromArray : public LC_PointReaderFromArrayBase {
public:
    explicit LC_PointCloudReaderFromArray(const KxmPointArray& zArray)
        : LC_PointReaderFromArrayBase(zArray.GetPointVec().size()), m_zArray(zArray)
    {
    }
    bool HasNormal() override { return false; }
    bool HasColor() override { return false; }

protected:
    KxmPointArrayPoint Point(uint64_t i) const override { return m_zArray.GetPointVec()[static_cast<size_t>(i)]; }

private:
    const KxmPointArray& m_zArray;
};

// Reads an array with attributes and passes on its normals and colours. Intensity has no place in
// the reader's output, so it is dropped on the way to a cloud.
class LC_PointCloudReaderFromArrayAttr : public LC_PointReaderFromArrayBase {
public:
    explicit LC_PointCloudReaderFromArrayAttr(const KxmPointArrayWithAttr& zArray)
        : LC_PointReaderFromArrayBase(zArray.GetSize()), m_zArray(zArray)
    {
    }
    bool HasNormal() override { return m_zArray.HasNormal(); }
    bool HasColor() override { return m_zArray.HasColor(); }

protected:
    KxmPointArrayPoint Point(uint64_t i) const override { return m_zArray.GetPoint(i); }
    KxmPointArrayPoint Normal(uint64_t i) const override
    {
        // The check keeps GetNormal from being called on an array that was built without normals;
        // the caller's buffer then receives zeros.
        return m_zArray.HasNormal() ? m_zArray.GetNormal(i) : KxmPointArrayPoint{0.0, 0.0, 0.0};
    }
    void Colour(uint64_t i, unsigned char* ab) const override
    {
        if (m_zArray.HasColor())
            m_zArray.GetColor(i, ab);
        else
            ab[0] = ab[1] = ab[2] = 0;
    }

private:
    const KxmPointArrayWithAttr& m_zArray;
};

} // namespace

// The type and the implementation are set as a matching pair from the start, so a new element can
// take points at once.
KxmMultiPoint::KxmMultiPoint()
    : KxmCompRepChildElement(), m_eType(ARRAY_ATTR_TYPE),
      m_pzMultiPointImpl(new KxmPointArrayWithAttr(false, false, false)), m_ucReferenceFlag(0), m_iReferenceNumber(0)
{
}

// Defined here and not in the header because the header only forward-declares KxmMultiPointImpl,
// and the unique_ptr needs the complete class to delete it.
KxmMultiPoint::~KxmMultiPoint() = default;

// Must run before the points change, so that whatever PrepareChange and NotifyPreShapeChange
// trigger still meets the old state.
void KxmMultiPoint::PrepareShapeChange()
{
    PrepareChange();
    NotifyPreShapeChange();
}

// Takes ownership of pImpl and deletes the previous implementation, so pointers handed out earlier
// by the getters or the Initialize methods dangle afterwards. eType must name the real class of
// pImpl, since later static_casts rely on it.
void KxmMultiPoint::Install(KxmMultiPointImpl* pImpl, int32_t eType)
{
    m_pzMultiPointImpl.reset(pImpl);
    m_eType = eType;
}

void KxmMultiPoint::AddPoint(const double* adXyz)
{
    KXU_GUARD("KxmMultiPoint::AddPoint", [&] {
        if (!m_pzMultiPointImpl)
            return;
        // The change is announced for each single point. Code that adds many points can fetch the
        // array once through GetPointArrayWithAttr and fill it directly.
        PrepareShapeChange();
        m_pzMultiPointImpl->AddPoint(adXyz);
    });
}

void KxmMultiPoint::ReservePoint(uint64_t n)
{
    KXU_GUARD("KxmMultiPoint::ReservePoint", [&] {
        if (!m_pzMultiPointImpl)
            return;
        PrepareShapeChange();
        m_pzMultiPointImpl->ReservePoint(n);
    });
}

uint64_t KxmMultiPoint::GetAllPoint(uint64_t nMax, double* adXyz) const
{
    return KXU_GUARD("KxmMultiPoint::GetAllPoint", [&]() -> uint64_t {
        return m_pzMultiPointImpl ? m_pzMultiPointImpl->GetAllPoint(nMax, adXyz) : 0;
    });
}

uint32_t KxmMultiPoint::GetRequiredIndexSizeForVuqInternalUse() const
{
    return KXU_GUARD("KxmMultiPoint::GetRequiredIndexSizeForVuqInternalUse", [&]() -> uint32_t {
        return m_pzMultiPointImpl ? m_pzMultiPointImpl->GetRequiredIndexSizeForVuqInternalUse() : 0;
    });
}

const KxmPointArrayWithAttr* KxmMultiPoint::GetPointArrayWithAttr() const
{
    // The static_cast rests on Install setting type and object together. A plain array
    // (ARRAY_TYPE) also gives null here, not just a cloud.
    return m_eType == ARRAY_ATTR_TYPE ? static_cast<const KxmPointArrayWithAttr*>(m_pzMultiPointImpl.get()) : nullptr;
}

KxmPointArrayWithAttr* KxmMultiPoint::GetPointArrayWithAttr()
{
    return KXU_GUARD("KxmMultiPoint::GetPointArrayWithAttr", [&]() -> KxmPointArrayWithAttr* {
        if (m_eType != ARRAY_ATTR_TYPE)
            return nullptr;
        // The caller may write through the returned pointer, so the change is announced now, even
        // if nothing is written in the end. Use the const overload for reading.
        PrepareShapeChange();
        return static_cast<KxmPointArrayWithAttr*>(m_pzMultiPointImpl.get());
    });
}

KxmPointArrayWithAttr* KxmMultiPoint::InitializeMultiPointByPointArray(bool bHasColor, bool bHasIntensity,
                                                                       bool bHasNormal)
{
    return KXU_GUARD("KxmMultiPoint::InitializeMultiPointByPointArray", [&] {
        // The new array is built before the old one goes.
        std::unique_ptr<KxmPointArrayWithAttr> pNew(new KxmPointArrayWithAttr(bHasColor, bHasIntensity, bHasNormal));
        PrepareShapeChange();
        // The raw pointer is kept because release empties pNew. The element owns the array; the
        // caller only borrows it until the next replacement.
        KxmPointArrayWithAttr* pArray = pNew.get();
        Install(pNew.release(), ARRAY_ATTR_TYPE);
        return pArray;
    });
}

const KxmPointCloud* KxmMultiPoint::GetPointCloud() const
{
    return m_eType == CLOUD_TYPE ? static_cast<const KxmPointCloud*>(m_pzMultiPointImpl.get()) : nullptr;
}

KxmPointCloud* KxmMultiPoint::GetPointCloud()
{
    return KXU_GUARD("KxmMultiPoint::GetPointCloud", [&]() -> KxmPointCloud* {
        if (m_eType != CLOUD_TYPE)
            return nullptr;
        PrepareShapeChange();
        return static_cast<KxmPointCloud*>(m_pzMultiPointImpl.get());
    });
}

KxmPointCloud* KxmMultiPoint::InitializeMultiPointByPointCloud()
{
    return KXU_GUARD("KxmMultiPoint::InitializeMultiPointByPointCloud", [&] {
        std::unique_ptr<KxmPointCloud> pNew(new KxmPointCloud);
        PrepareShapeChange();
        KxmPointCloud* pCloud = pNew.get();
        Install(pNew.release(), CLOUD_TYPE);
        return pCloud;
    });
}

// Leaves out PrepareShapeChange because the element is being filled from an archive. The returned
// cloud is empty and already owned by the element, ready to be read into.
KxmPointCloud* KxmMultiPoint::InitializeMultiPointByPointCloud_UsedOnlyForSerialize()
{
    return KXU_GUARD("KxmMultiPoint::InitializeMultiPointByPointCloud_UsedOnlyForSerialize", [&] {
        KxmPointCloud* pCloud = new KxmPointCloud;
        Install(pCloud, CLOUD_TYPE);
        return pCloud;
    });
}

void KxmMultiPoint::ConvertToArrayType()
{
    KXU_GUARD("KxmMultiPoint::ConvertToArrayType", [&] {
        const int32_t eType = m_eType;
        KXU_ASSERT(eType == ARRAY_TYPE || eType == ARRAY_ATTR_TYPE || eType == CLOUD_TYPE);
        // Both array types are left alone, so a plain array stays plain and GetPointArrayWithAttr
        // still returns null for it after this call.
        if (eType != CLOUD_TYPE)
            return;
        PrepareShapeChange();
        KxmPointCloud* pPointCloud = dynamic_cast<KxmPointCloud*>(m_pzMultiPointImpl.get());
        KXU_ASSERT(pPointCloud != NULL);
        // The first call, with a maximum of 0, only fetches the count; the second fills a buffer
        // of three doubles per point, so 10 points need 30.
        const uint64_t n = pPointCloud->GetAllPoint(0, nullptr);
        std::vector<double> vXyz(static_cast<size_t>(3 * n));
        if (n > 0)
            pPointCloud->GetAllPoint(n, vXyz.data());
        const bool bHasColor = pPointCloud->HasColor();
        const bool bHasNormal = pPointCloud->HasNormal();
        // The new array gets colour and normal storage only if the cloud has them. Intensity is
        // off, since it is not read from the cloud, and the 1.0f passed below is just a filler.
        std::unique_ptr<KxmPointArrayWithAttr> pArray(new KxmPointArrayWithAttr(bHasColor, false, bHasNormal));
        pArray->ReservePoint(n);
        for (uint64_t i = 0; i < n; ++i) {
            unsigned char abColour[4] = {0, 0, 0, 255};
            float afNormal[3] = {0.0f, 0.0f, 0.0f};
            if (bHasColor)
                pPointCloud->GetPointColor(i, abColour);
            if (bHasNormal)
                pPointCloud->GetPointNormal(i, afNormal);
            // The cloud gives normals as floats while AddPointWithAttr takes doubles, so they are
            // widened here.
            const double adNormal[3] = {afNormal[0], afNormal[1], afNormal[2]};
            pArray->AddPointWithAttr(vXyz.data() + 3 * i, abColour, 1.0f, adNormal);
        }
        // The cloud is deleted at this point, so all reads from it must be finished. Until then
        // the element still holds the cloud.
        Install(pArray.release(), ARRAY_ATTR_TYPE);
    });
}

void KxmMultiPoint::ConvertToCloudType()
{
    KXU_GUARD("KxmMultiPoint::ConvertToCloudType", [&] {
        const int32_t eType = m_eType;
        KXU_ASSERT(eType == ARRAY_TYPE || eType == ARRAY_ATTR_TYPE || eType == CLOUD_TYPE);
        if (eType == CLOUD_TYPE)
            return;
        PrepareShapeChange();
        // The readers refer to the current array without copying it, so that array must stay
        // installed until CreateFromReader has returned.
        std::unique_ptr<KxmEpPointReader> pReader;
        if (eType == ARRAY_TYPE) {
            const KxmPointArray* pPointArray = dynamic_cast<const KxmPointArray*>(m_pzMultiPointImpl.get());
            KXU_ASSERT(pPointArray != NULL);
            pReader.reset(new LC_PointCloudReaderFromArray(*pPointArray));
        } else {
            const KxmPointArrayWithAttr* pPointArrayAttr =
                dynamic_cast<const KxmPointArrayWithAttr*>(m_pzMultiPointImpl.get());
            KXU_ASSERT(pPointArrayAttr != NULL);
            pReader.reset(new LC_PointCloudReaderFromArrayAttr(*pPointArrayAttr));
        }
        std::unique_ptr<KxmPointCloud> pCloud(new KxmPointCloud);
        const bool bOk = pCloud->CreateFromReader(pReader.get());
        // A failed build stops here, before Install, so the element keeps its array and its type.
        KXU_ASSERT(bOk);
        Install(pCloud.release(), CLOUD_TYPE);
    });
}

// The first archive form: the element part, then bare points with no type. Storing goes through
// GetAllPoint, so a cloud or an array with attributes is also written as positions only, and
// loading gives an array without attributes.
void KxmMultiPoint::SerializeContents_MOXver1(KxmArchive& ar)
{
    KxmElement::SerializeContents(ar);
    if (ar.IsStoring()) {
        KxmPointArrayPointVec vPoint(static_cast<size_t>(m_pzMultiPointImpl->GetAllPoint(0, nullptr)));
        // Writes straight into the point vector, treating its elements as consecutive x, y, z
        // doubles. The emptiness check keeps vPoint[0] from being used when there are no points.
        if (!vPoint.empty())
            m_pzMultiPointImpl->GetAllPoint(vPoint.size(), vPoint[0].data());
        MogWritePointVec(ar, vPoint);
        return;
    }
    KxmPointArrayPointVec vPoint;
    MogReadPointVec(ar, vPoint);
    std::unique_ptr<KxmPointArrayWithAttr> pNew(new KxmPointArrayWithAttr(false, false, false));
    pNew->SwapPointVec_OnlyForSerialize(vPoint);
    Install(pNew.release(), ARRAY_ATTR_TYPE);
}

void KxmMultiPoint::SerializeContents(KxmArchive& ar)
{
    KXU_GUARD("KxmMultiPoint::SerializeContents", [&] {
        if (!m_pzMultiPointImpl)
            KXU_THROW("m_pzMultiPointImpl.Get() != NULL");
        // Masking off the top bit makes the schema non-negative for the comparison below.
        const int32_t iSchema = ar.GetObjectSchema(KXM_RUNTIME_CLASS(KxmMultiPoint)) & 0x7FFFFFFF;
        // A file of schema 49 takes the first form and one of schema 50 the typed form. Undo
        // mementos take the typed form whatever their schema, so undo keeps attributes and clouds.
        if (!ar.IsMementoMode() && iSchema < TYPED_FORM_SCHEMA) {
            SerializeContents_MOXver1(ar);
            return;
        }
        KxmElement::SerializeContents(ar);
        if (ar.IsStoring()) {
            // The type is written ahead of the implementation because loading needs it to choose
            // the class to create. The enum values are therefore part of the archive format and
            // must keep their numbers.
            ar.WriteCompactUInt32(static_cast<uint32_t>(m_eType));
            if (m_eType == ARRAY_TYPE)
                ar << *static_cast<const KxmPointArray*>(m_pzMultiPointImpl.get());
            else if (m_eType == CLOUD_TYPE)
                ar << *static_cast<const KxmPointCloud*>(m_pzMultiPointImpl.get());
            else if (m_eType == ARRAY_ATTR_TYPE)
                ar << *static_cast<const KxmPointArrayWithAttr*>(m_pzMultiPointImpl.get());
            return;
        }
        const int32_t eType = static_cast<int32_t>(ar.ReadCompactUInt32());
        m_pzMultiPointImpl.reset();
        if (eType == ARRAY_TYPE) {
            // Loading never leaves a plain array: its points move into an
            // array with attributes.
            KxmPointArray zTemp;
            ar >> zTemp;
            std::unique_ptr<KxmPointArrayWithAttr> pNew(new KxmPointArrayWithAttr(false, false, false));
            // The points are swapped out of the temporary array, not copied, so zTemp is left with
            // the new array's empty vector.
            pNew->SwapPointVec_OnlyForSerialize(zTemp.GetPointVecForMoxInternalUse());
            Install(pNew.release(), ARRAY_ATTR_TYPE);
        } else if (eType == ARRAY_ATTR_TYPE) {
            // The attribute flags given here are only a start; reading the archive into the array
            // sets the stored ones.
            Install(new KxmPointArrayWithAttr(false, false, false), ARRAY_ATTR_TYPE);
            ar >> *static_cast<KxmPointArrayWithAttr*>(m_pzMultiPointImpl.get());
        } else if (eType == CLOUD_TYPE) {
            ar >> *InitializeMultiPointByPointCloud_UsedOnlyForSerialize();
        } else {
            // An unknown type number gives an empty array, and nothing further is read for it.
            Install(new KxmPointArrayWithAttr(false, false, false), ARRAY_ATTR_TYPE);
        }
    });
}

void KxmMultiPoint::OnTransform(double dZeroTol, const double* adTransform)
{
    KXU_GUARD("KxmMultiPoint::OnTransform", [&] {
        if (m_pzMultiPointImpl) {
            PrepareShapeChange();
            KxmMultiPointImpl* pTransformed = m_pzMultiPointImpl->Transform(dZeroTol, adTransform);
            KXU_ASSERT(pTransformed != NULL);
            // Transform may work in place and return the same object. Resetting to that pointer
            // would delete the object still in use, so only a different one replaces it. The type
            // number is not updated, so a replacement must be of the same class.
            if (pTransformed != m_pzMultiPointImpl.get())
                m_pzMultiPointImpl.reset(pTransformed);
        }
        // Properties are transformed even when there is no implementation, and the follow-up call
        // comes after points and properties are both done.
        TransformProperties(dZeroTol, adTransform);
        OnPostTransformProperties(dZeroTol, adTransform);
    });
}

std::unique_ptr<KxmMultiPointImpl> KxmMultiPoint::CloneImplementation() const
{
    KXU_ASSERT(m_pzMultiPointImpl != NULL);
    return std::unique_ptr<KxmMultiPointImpl>(m_pzMultiPointImpl->CreateClone());
}

void KxmMultiPoint::CreateCloneIntoImpl(KxmMultiPoint& zNew, std::unique_ptr<KxmMultiPointImpl> pCopy,
                                        KxmElementMap* pzElementMap) const
{
    zNew.PrepareShapeChange();
    // The copy has the same class as the source, so the source's type number is passed along with
    // it. The reference flag and number stay at the new element's 0.
    zNew.Install(pCopy.release(), m_eType);
    // The const_cast is needed because the smart pointer takes a non-const element.
    zNew.CopyPropertiesFrom(KxmSmartPtr<KxmElement>(const_cast<KxmMultiPoint*>(this)));
    if (pzElementMap != nullptr)
        pzElementMap->InsertElement(KxmSmartPtr<KxmElement>(const_cast<KxmMultiPoint*>(this)),
                                    KxmSmartPtr<KxmElement>(&zNew));
}

// The copy is made before the new element: when there is none, the target
// representation is left without an element that nobody would hand out.
KxmSmartPtr<KxmCompRepChildElement> KxmMultiPoint::OnCreateCloneInto(const KxmSmartPtr<KxmCompRep>& pzNewOwner,
                                                                      KxmElementMap* pzCloneListener)
{
    return KXU_GUARD("KxmMultiPoint::OnCreateCloneInto", [&] {
        std::unique_ptr<KxmMultiPointImpl> pCopy = CloneImplementation();
        if (!pCopy)
            return KxmSmartPtr<KxmCompRepChildElement>();
        KxmSmartPtr<KxmMultiPoint> pzNew = MogCreateMultiPoint(pzNewOwner);
        CreateCloneIntoImpl(*pzNew, std::move(pCopy), pzCloneListener);
        return KxmSmartPtr<KxmCompRepChildElement>(pzNew.Get());
    });
}

KxmSmartPtr<KxmMultiPoint> KxmMultiPoint::Duplicate(KxmModelSession* pzSession, KxmElementMap* pzElementMap) const
{
    return KXU_GUARD("KxmMultiPoint::Duplicate", [&] {
        // Copying the points first, as in OnCreateCloneInto, means a failed copy returns null
        // before any new element exists.
        std::unique_ptr<KxmMultiPointImpl> pCopy = CloneImplementation();
        if (!pCopy)
            return KxmSmartPtr<KxmMultiPoint>();
        KxmObjectFamily* pzFamily = pzSession != nullptr ? pzSession->GetObjectFamily() : GetObjectFamily();
        KxmSmartPtr<KxmMultiPoint> pzNew = MogCreateObject<KxmMultiPoint>(pzFamily);
        KXU_ASSERT(!pzNew.IsNull());
        CreateCloneIntoImpl(*pzNew, std::move(pCopy), pzElementMap);
        return pzNew;
    });
}

KxmCompRepElementKind KxmMultiPoint::GetCompRepElementKind() const
{
    return KXM_COMP_REP_MULTI_POINT;
}

KxmSmartPtr<KxmCompRepScope> KxmMultiPoint::FindBelongingCompRepScope() const
{
    // Null for an element in no representation, such as one made by Duplicate.
    return KxmSmartPtr<KxmCompRepScope>(GetOwnerCompRepScopePointer());
}

} // namespace mox
